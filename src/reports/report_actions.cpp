#include "reports/report_actions.h"

#include "app/language.h"
#include "project/project_controller.h"
#include "project/project_file.h"
#include "reports/report_renderer.h"
#include "reports/report_template.h"
#include "reports/report_templates.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace veltrix {

// Where a report's template is and what its saved file is called.
struct ReportKind {
    const char* templateName; // in the ini folder
    const char* pdfSuffix;    // after the project name, in the reports folder
    const char* title;        // as the template prints it, for the document's properties
};

namespace {

const ReportKind kAuditor{"AuditorReport.fr3", "_Auditor_Report.pdf", "Ventilation audit report"};
const ReportKind kProduct{"ProductReport.fr3", "_Products_Report.pdf", "Product report"};

// Whether the template at `path` is the one the program ships under `name`, unchanged.
bool isShippedTemplate(const QString& path, const QString& name) {
    const QByteArray shipped = reports::defaultTemplate(name);
    QFile file(path);
    if (shipped.isEmpty() || file.size() != shipped.size() || !file.open(QIODevice::ReadOnly)) return false;
    return file.readAll() == shipped;
}

// Replaces the file in one step: a viewer that has the old one open, or a failure half-way, never
// leaves a truncated report behind.
bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// What a viewer and an archive show of a report: its kind and project, the dwelling it is about, the
// installer who made it, and the client and place it is looked up by.
reports::DocumentProperties propertiesOf(const ReportKind& kind, const reports::ReportInputs& in) {
    auto info = [&](const char* name) { return in.generalInfo.value(QLatin1String(name)).simplified(); };
    const QString title = QLatin1String(kind.title);
    QStringList address;
    for (const QString& part : {info("clientstreet") + QLatin1Char(' ') + info("cleienthousnr"),
                                info("clientpostcode") + QLatin1Char(' ') + info("clientcity")})
        if (!part.trimmed().isEmpty()) address << part.trimmed();
    reports::DocumentProperties p;
    p.title =
        in.projectName.trimmed().isEmpty() ? title : title + QStringLiteral(": ") + in.projectName.trimmed();
    p.subject = address.isEmpty() ? title : title + QStringLiteral(", ") + address.join(QStringLiteral(", "));
    p.author = info("installername");
    p.keywords = {info("cnameprename"), info("clientpostcode"), info("clientcity")};
    return p;
}

} // namespace

ReportActions::ReportActions(Session& session, MainFrame& frame, ReportingPageModel& page,
                             const StartPageModel& lists, const GeneralInfoModel& generalInfo,
                             MeasurementPagesModel& measurements, ProjectController& projects,
                             Launcher& launcher, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_s(session), m_projects(projects), m_launcher(launcher), m_dialogs(dialogs),
      m_frame(frame), m_page(page), m_lists(lists), m_generalInfo(generalInfo), m_measurements(measurements) {
    // Each pair of buttons shares a handler; the tag says whether to preview or to save.
    page.on(page.btnGenerateAuditorReport, Event::Click,
            [this]() { btnGenerateAuditorReportClick(kPreview); });
    page.on(page.btnSaveAuditorReport, Event::Click, [this]() { btnGenerateAuditorReportClick(kSave); });
    page.on(page.BitBtn2, Event::Click, [this]() { BitBtn2Click(kPreview); });
    page.on(page.btnSaveProductReport, Event::Click, [this]() { BitBtn2Click(kSave); });
    page.on(page.btnOpenReport, Event::Click, [this]() { btnOpenReportClick(); });
    page.on(page.BitBtn5, Event::Click,
            [this]() { m_s.tasks.spawn(QStringLiteral("BitBtn5Click"), BitBtn5Click()); });
    page.on(page.BitBtn3, Event::Click, [this]() { BitBtn3Click(); });
}

QString ReportActions::auditorReportName(const QString& projectName) {
    return projectName + QLatin1String(kAuditor.pdfSuffix);
}

QString ReportActions::productReportName(const QString& projectName) {
    return projectName + QLatin1String(kProduct.pdfSuffix);
}

QString ReportActions::projectName() const {
    return m_frame.dspProjectNaam.text();
}

reports::ReportInputs ReportActions::inputs() const {
    reports::ReportInputs in;
    const QStringList& names = reports::generalInfoNames();
    const auto fields = m_generalInfo.fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        in.generalInfo.insert(names.at(qsizetype(i)), fields[i]->text());
    in.projectName = projectName();
    in.balanceTolerance = reports::balanceTolerance(m_s.settings);
    return in;
}

void ReportActions::btnGenerateAuditorReportClick(int tag) {
    const Project& project = m_projects.project();
    reports::MeasuredTotals totals = reports::wholeMeasuredTotals(project);
    // The report prints what the measurement pages' total fields show, so the whole numbers go there
    // first; they keep them until those pages next show the totals with a decimal.
    m_measurements.totalmeasref.setText(totals.units);
    totals.units = m_measurements.totalmeasref.text();
    m_measurements.totaalvalverooms.setText(totals.valves);
    totals.valves = m_measurements.totaalvalverooms.text();
    makeReport(kAuditor, tag, [&]() { return reports::auditorReportTexts(project, inputs(), totals); });
}

void ReportActions::BitBtn2Click(int tag) {
    const Project& project = m_projects.project();
    makeReport(kProduct, tag, [&]() { return reports::productReportTexts(project, inputs()); });
}

void ReportActions::makeReport(const ReportKind& kind, int tag,
                               const std::function<reports::ObjectTexts()>& texts) {
    const QString templatePath = m_s.folders.sIniFolder + QLatin1String(kind.templateName);
    if (!QFileInfo(templatePath).isFile()) {
        m_s.message.error(QStringLiteral("Reportfile Missing ") + templatePath);
        return;
    }
    const QString pdfName = projectName() + QLatin1String(kind.pdfSuffix);
    // The project name becomes a file name in the reports folder and must stay one.
    const QString unsafe = unsafeNameReason(pdfName);
    if (tag == kSave && !unsafe.isEmpty()) {
        m_s.message.error(QStringLiteral("Project name ") + unsafe +
                          QStringLiteral(": can not be used as a file name, no report saved"));
        return;
    }

    QString why;
    std::optional<reports::ReportTemplate> report = reports::ReportTemplate::load(templatePath, &why);
    if (!report) {
        m_s.message.error(QStringLiteral("Report template could not be read: ") + why);
        return;
    }
    // The shipped template's labels read in the window's language; a template the user changed is
    // printed as it is.
    if (isShippedTemplate(templatePath, QLatin1String(kind.templateName)))
        reports::translateLabels(*report, &Language::text);
    const QStringList missing = reports::fillReport(*report, texts());
    // One rendering serves both: what the preview shows is what a save writes, byte for byte.
    const QByteArray pdf = reports::renderPdf(*report, propertiesOf(kind, inputs()));
    // A template without some objects still gives a report; the person learns what it lacks.
    if (!missing.isEmpty())
        m_s.message.attention(QStringLiteral("Report template lacks the objects: ") +
                              missing.join(QStringLiteral(", ")));

    if (tag != kSave) {
        if (pdf.isEmpty()) {
            m_s.message.error(QStringLiteral("Error Creating report ") + pdfName);
            return;
        }
        // A name that could not be saved is still a fair suggestion without its directory parts.
        emit previewRequested(pdf, unsafe.isEmpty() ? pdfName : QFileInfo(pdfName).fileName());
        return;
    }
    const QString pdfPath = m_s.folders.sReportFolder + pdfName;
    if (pdf.isEmpty() || !writeFileAtomically(pdfPath, pdf)) {
        m_s.message.error(QStringLiteral("Error Creating report file  ") + pdfPath);
        return;
    }
    m_projects.refreshFileLists();
    // The person learns where the file went, and an earlier error no longer reads as this save's.
    // What an incomplete template lacks is the more useful news, so that stays said.
    if (missing.isEmpty()) m_s.message.success(QStringLiteral("Report saved: ") + pdfPath);
}

void ReportActions::btnOpenReportClick() {
    const QString file = m_lists.FileListBox2.currentItem();
    if (file.isEmpty() || !unsafeNameReason(file).isEmpty()) return;
    m_launcher.openFile(m_s.folders.sReportFolder + file);
}

QCoro::Task<> ReportActions::BitBtn5Click() {
    // The file is the one chosen when asked, whatever the list shows by the time it is answered.
    const QString file = m_lists.FileListBox2.currentItem();
    if (file.isEmpty() || !unsafeNameReason(file).isEmpty()) co_return;
    const bool yes = co_await m_dialogs.askYesNo(QStringLiteral("Do you want to delete the file ") + file +
                                                     QStringLiteral("?"),
                                                 QStringLiteral("Attention0"));
    if (!yes) co_return;
    if (!QFile::remove(m_s.folders.sReportFolder + file))
        m_s.message.error(QStringLiteral("ERROR report file could not be deleted: ") + file);
    m_projects.refreshFileLists();
}

void ReportActions::BitBtn3Click() {
    // The desktop opens a folder in its file browser.
    m_launcher.openFile(m_s.folders.sReportFolder);
}

} // namespace veltrix
