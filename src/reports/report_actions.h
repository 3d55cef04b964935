#pragma once

#include "app/dialogs.h"
#include "app/launcher.h"
#include "app/session.h"
#include "project/project_pages.h"
#include "reports/measurement_pages_model.h"
#include "reports/report_builder.h"
#include "reports/reporting_page_model.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace veltrix {

class ProjectController;
struct ReportKind;

// The page "7) Reporting": builds the auditor or the product report from the project and its
// template in the ini folder, shows it (through previewRequested) or saves it as PDF in the reports
// folder, and opens, deletes and browses the saved reports. Handlers keep the names of the controls'
// events. UI thread.
class ReportActions : public QObject {
    Q_OBJECT
public:
    // The tags of the report buttons: preview, or save as PDF.
    static constexpr int kPreview = 1;
    static constexpr int kSave = 2;

    // The reports print the general information and the measured totals; the saved reports are listed
    // with the start page's file lists.
    ReportActions(Session& session, MainFrame& frame, ReportingPageModel& page, const StartPageModel& lists,
                  const GeneralInfoModel& generalInfo, MeasurementPagesModel& measurements,
                  ProjectController& projects, Launcher& launcher, Dialogs& dialogs,
                  QObject* parent = nullptr);

    ReportingPageModel& page() { return m_page; }

    // "Preview auditor report" (tag 1) and "Save  auditor report" (tag 2). Writes the measured totals
    // as whole numbers into their fields first.
    void btnGenerateAuditorReportClick(int tag);
    // "Preview product report" (tag 1) and "Save product report" (tag 2).
    void BitBtn2Click(int tag);

    // The saved reports: open the chosen one with the desktop's program, delete it after asking, or
    // open the reports folder in the file browser.
    void btnOpenReportClick();
    QCoro::Task<> BitBtn5Click();
    void BitBtn3Click();

    // The name of the PDF a report of this project is saved under.
    static QString auditorReportName(const QString& projectName);
    static QString productReportName(const QString& projectName);

signals:
    // A report was prepared for the screen: the exact bytes a save would write, and the name to
    // suggest when the person saves it from the preview.
    void previewRequested(const QByteArray& pdf, const QString& suggestedName);

private:
    void makeReport(const ReportKind& kind, int tag, const std::function<reports::ObjectTexts()>& texts);
    reports::ReportInputs inputs() const;
    QString projectName() const;

    Session& m_s;
    ProjectController& m_projects;
    Launcher& m_launcher;
    Dialogs& m_dialogs;
    MainFrame& m_frame;
    ReportingPageModel& m_page;
    const StartPageModel& m_lists;
    const GeneralInfoModel& m_generalInfo;
    MeasurementPagesModel& m_measurements;
};

} // namespace veltrix
