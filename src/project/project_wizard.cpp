#include "project/project_wizard.h"

#include "app/numbers.h"
#include "app/scope_exit.h"
#include "link/frame.h"
#include "link/scan_pass.h"
#include "project/project_controller.h"
#include "project/project_records.h"

#include <algorithm>

namespace veltrix {

namespace {

constexpr int kScanCycles = 5;
constexpr qint64 kScanCycleMs = 3000;
// The cycle's wait is cut in slices so that the list of sites in use grows while it runs.
constexpr qint64 kScanSliceMs = 500;

} // namespace

QString ProjectWizard::instructionVideoKey() {
    return QStringLiteral("InstructionVideo");
}

ProjectWizard::ProjectWizard(LinkSession& link, ProjectController& projects, Launcher& launcher,
                             QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_projects(projects), m_launcher(launcher) {
    // The wizard's pages and the project countries, so that turning pages works without a view too.
    Field& wizard = field("Wizzard");
    if (wizard.items().isEmpty())
        wizard.setItems({QStringLiteral("Start"), QStringLiteral("refresh units"),
                         QStringLiteral("exhaust boxes"), QStringLiteral("upload to products"),
                         QStringLiteral("extraction valves"), QStringLiteral("finetuning + reporting")});
    Field& country = field("CountrycodeSelection");
    if (country.items().isEmpty()) {
        country.setItems({QStringLiteral("be"), QStringLiteral("nl")});
        country.setIndex(0);
    }
    // Every page change, whether from a click on a tab or from a handler turning the page.
    connect(&wizard, &Field::indexChanged, this, [this]() { WizzardChange(); });

    for (const char* hidden : {"pProjectName", "pScanSiteNumbers", "pCountryCode"})
        field(hidden).setVisible(false);

    FieldRegistry& f = m_s.main;
    f.setHandler(QStringLiteral("btnStartNewProjectClick"), [this]() { btnStartNewProjectClick(); });
    f.setHandler(QStringLiteral("BitBtn50Click"), [this]() { BitBtn50Click(); });
    f.setHandler(QStringLiteral("btnNextProjectStepClick"), [this]() {
        m_s.tasks.spawn(QStringLiteral("btnNextProjectStepClick"), btnNextProjectStepClick());
    });
    f.setHandler(QStringLiteral("dspProjectNameKeyPress"), [this]() { dspProjectNameKeyUp(); });
    f.setHandler(QStringLiteral("btnScanSiteNumbers2Click"), [this]() {
        m_s.tasks.spawn(QStringLiteral("btnScanSiteNumbersClick"),
                        btnScanSiteNumbersClick(QStringLiteral("btnScanSiteNumbers2")));
    });
    // The products page's "scan" runs the same scan with its own button.
    f.setHandler(QStringLiteral("btnScanSiteNumbersClick"), [this]() {
        m_s.tasks.spawn(QStringLiteral("btnScanSiteNumbersClick"),
                        btnScanSiteNumbersClick(QStringLiteral("btnScanSiteNumbers")));
    });
    f.setHandler(QStringLiteral("btnPreviousClick"), [this]() { btnPreviousClick(); });
    f.setHandler(QStringLiteral("btnScanDoneClick"), [this]() { btnScanDoneClick(); });
    f.setHandler(QStringLiteral("BelgiumClick"), [this]() { BelgiumClick(); });
    f.setHandler(QStringLiteral("NetherlandsClick"), [this]() { NetherlandsClick(); });
    f.setHandler(QStringLiteral("CountrycodeSelectionExit"), [this]() { CountrycodeSelectionExit(); });
    // A combo reports a new choice as a change; leaving it after choosing means the same here.
    f.setHandler(QStringLiteral("CountrycodeSelectionChange"), [this]() { CountrycodeSelectionExit(); });
    f.setHandler(QStringLiteral("BitBtn53Click"), [this]() { BitBtn53Click(); });
    f.setHandler(QStringLiteral("btnCountryNextClick"), [this]() { btnCountryNextClick(); });
    f.setHandler(QStringLiteral("btnInstructionVideoClick"), [this]() { btnInstructionVideoClick(); });
}

void ProjectWizard::showPanels(std::initializer_list<const char*> shown,
                               std::initializer_list<const char*> hidden) {
    for (const char* name : hidden)
        field(name).setVisible(false);
    for (const char* name : shown)
        field(name).setVisible(true);
}

void ProjectWizard::btnStartNewProjectClick() {
    field("dspProjectName").setText(QString());
    showPanels({"pProjectName"}, {"pOpenProject", "pScanSiteNumbers", "btnStartNewProject", "pManuals"});
    // The view gives dspProjectName the keyboard focus when its panel appears.
}

void ProjectWizard::BitBtn50Click() {
    showPanels({"btnStartNewProject", "pOpenProject", "pManuals"}, {"pProjectName", "pScanSiteNumbers"});
}

QCoro::Task<> ProjectWizard::btnNextProjectStepClick() {
    const QString name = field("dspProjectName").text();
    if (name.isEmpty()) co_return;
    // The name is checked, and an existing file of that name asked about, before anything is
    // cleared: a refusal leaves the current project and its name as they are.
    const QString path = co_await m_projects.confirmProjectFile(name, true);
    if (path.isEmpty()) co_return;
    m_projects.ClearRoomsClick();
    field("dspProjectNaam").setText(name);
    field("dspFileName").setText(name);
    // Without its file the project is not started: the name panel stays for another name.
    if (!m_projects.writeProject(path)) co_return;
    showPanels({"pScanSiteNumbers"}, {"pProjectName"});
    co_await btnScanSiteNumbersClick(QStringLiteral("btnScanSiteNumbers2"));
    emit m_projects.firstRoomIndexReset();
}

void ProjectWizard::showSitesInUse() {
    QList<int> sites = m_l.answers.SiteNrsInUse2;
    std::sort(sites.begin(), sites.end());
    sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
    QStringList items;
    for (int site : sites)
        items << zeroPad(site);
    Field& list = field("SiteNrsInUse2");
    if (list.items() != items) list.setItems(items);
}

QCoro::Task<> ProjectWizard::btnScanSiteNumbersClick(QString scanButton) {
    auto run = m_s.seq.begin();
    Field& button = m_s.main[scanButton];
    Field& done = field("btnScanDone");
    done.setEnabled(false);
    field("dspSugestedSiteNr").setText(QString());
    m_l.answers.SiteNrsInUse.clear();
    m_l.answers.SiteNrsInUse2.clear();
    field("SiteNrsInUse").setItems({});
    field("SiteNrsInUse2").setItems({});

    // A scan started while another runs takes over: the older one ends after its current cycle
    // and leaves the filters, the button and the suggestion to the newer one.
    const auto boxes = m_l.fields.filterBoxes();
    if (m_scansRunning == 0)
        for (int i = 0; i < 3; ++i)
            m_savedFilters[i] = boxes[i]->checked();
    ++m_scansRunning;
    const int generation = ++m_scanGeneration;
    for (Field* box : boxes)
        box->setChecked(true);
    button.setEnabled(false);
    m_bScanStop = false;
    {
        ScopeExit restore([&]() {
            --m_scansRunning;
            if (generation != m_scanGeneration) return;
            for (int i = 0; i < 3; ++i)
                boxes[i]->setChecked(m_savedFilters[i]);
            button.setEnabled(true);
            button.setText(QStringLiteral("Scan"));
            showSitesInUse();
        });
        bool closing = false;
        for (int c = 0; c < kScanCycles && !closing; ++c) {
            if (m_bScanStop || generation != m_scanGeneration) break;
            m_s.message.attention(QStringLiteral("Scanning"));
            button.setText(QStringLiteral("Scan ") + QString::number(9 - c));
            closing = !co_await sendScanPass(m_l);
            for (qint64 waited = 0; waited < kScanCycleMs && !closing; waited += kScanSliceMs) {
                closing = co_await run.sleep(kScanSliceMs) == WaitResult::Closing;
                showSitesInUse();
            }
        }
        if (closing || generation != m_scanGeneration) co_return;
    }

    int n = 1;
    for (int i = 0; i < 90 && m_l.answers.SiteNrsInUse2.contains(n); ++i)
        ++n;
    m_projects.setSiteNr(n);
    field("dspSugestedSiteNr").setText(zeroPad(n));
    done.setEnabled(true);
}

void ProjectWizard::btnPreviousClick() {
    m_bScanStop = true;
    showPanels({"pProjectName"}, {"pScanSiteNumbers"});
}

void ProjectWizard::btnScanDoneClick() {
    const std::optional<int> site = toInt(field("dspSugestedSiteNr").text());
    if (!site) {
        m_s.message.error(QStringLiteral("ERROR Site Number must be a number value from 001 to 098"));
        return;
    }
    if (m_l.answers.SiteNrsInUse2.contains(*site)) {
        m_s.message.error(QStringLiteral("ERROR Site Number is in use. Enter a different site number"));
        return;
    }
    if (*site <= 0 || *site > 98) {
        m_s.message.error(QStringLiteral("ERROR Site Number must be a number value between 1 and 98"));
        return;
    }
    field("btnCountryNext").setEnabled(false);
    field("Belgium").setColor(QStringLiteral("white"));
    field("Netherlands").setColor(QStringLiteral("white"));
    m_projects.setSiteNr(*site);
    field("SiteFilter").setText(QString::number(*site));
    showPanels({"pCountryCode"}, {"pOpenProject", "pProjectName", "pScanSiteNumbers"});
}

void ProjectWizard::chooseCountry(int index) {
    field("btnCountryNext").setEnabled(true);
    field("Belgium").setColor(index == 0 ? QStringLiteral("lime") : QStringLiteral("white"));
    field("Netherlands").setColor(index == 1 ? QStringLiteral("lime") : QStringLiteral("white"));
    field("CountrycodeSelection").setIndex(index);
    setCountry(index);
}

void ProjectWizard::CountrycodeSelectionExit() {
    const int index = field("CountrycodeSelection").index();
    if (index >= 0) setCountry(index);
}

void ProjectWizard::setCountry(int index) {
    // The country is saved with the project: a new one must not be lost by closing without a question.
    Project& project = m_projects.project();
    if (project.nCountryCode == index) return;
    project.nCountryCode = index;
    m_s.bProjectChanged = true;
}

void ProjectWizard::BitBtn53Click() {
    showPanels({"pScanSiteNumbers"}, {"pOpenProject", "pProjectName", "pCountryCode"});
    btnScanSiteNumbersClick(QStringLiteral("btnScanSiteNumbers2"));
}

void ProjectWizard::btnCountryNextClick() {
    if (const std::optional<int> site = toInt(field("dspSugestedSiteNr").text())) m_projects.setSiteNr(*site);
    field("SiteFilter").setText(QString::number(m_projects.project().nSiteNr));
    showPanels({"pOpenProject", "btnStartNewProject", "pManuals"},
               {"pProjectName", "pScanSiteNumbers", "pCountryCode"});
    field("Wizzard").setIndex(1);
}

void ProjectWizard::btnInstructionVideoClick() {
    const QString url =
        m_s.settings.value(QStringLiteral("init"), instructionVideoKey(), QString()).trimmed();
    if (url.isEmpty()) {
        m_s.message.attention(QStringLiteral("No instruction video set: add ") + instructionVideoKey() +
                              QStringLiteral("=<web address> under [init] in ") + m_s.folders.settingsFile());
        return;
    }
    if (!m_launcher.openUrl(url)) m_s.message.error(QStringLiteral("No program could open ") + url);
}

void ProjectWizard::WizzardChange() {
    emit wizardPageChanged(m_s.frame.Wizzard.index());
}

} // namespace veltrix
