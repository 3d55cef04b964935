#pragma once

#include "app/dialogs.h"
#include "app/launcher.h"
#include "app/session.h"
#include "app/software_update.h"
#include "commissioning/commissioning_runs.h"
#include "console/console_commands.h"
#include "console/device_console.h"
#include "console/heating_cooling_console.h"
#include "console/live_plots.h"
#include "console/ventilation_console.h"
#include "link/decoder.h"
#include "link/link_controller.h"
#include "link/link_session.h"
#include "monitor/frame_monitor.h"
#include "project/exhaust_boxes_page.h"
#include "project/project_controller.h"
#include "project/project_records.h"
#include "project/project_wizard.h"
#include "project/refresh_units_page.h"
#include "project/valve_rooms_page.h"
#include "reports/measurement_pages.h"
#include "reports/report_actions.h"
#include "shell/app_shell.h"
#include "testpage/approval_page.h"

#include <QObject>

#include <memory>

namespace veltrix {

// The composition root of the logic: the session, each subsystem's state and controllers, built in
// floor order and connected to each other here and nowhere else. The GUI binds its windows to it; the
// tests drive it on a virtual clock. UI thread.
class Application : public QObject, private ShellParts {
    Q_OBJECT
public:
    Application(Clock& clock, const Folders& folders, Dialogs& dialogs, Launcher& launcher,
                QObject* parent = nullptr);
    ~Application() override;

    Session& session() { return m_session; }
    Windows& windows() { return m_windows; }
    AboutWindowModel& about() { return m_about; }
    LinkSession& link() { return *m_link; }
    AppShell& shell() { return m_shell; }
    Dialogs& dialogs() { return m_dialogs; }
    Decoder& decoder() { return m_decoder; }
    DeviceConsole& deviceConsole() { return m_deviceConsole; }
    ConsoleCommands& consoleCommands() { return m_consoleCommands; }
    HeatingCoolingConsole& heatingCoolingConsole() { return m_hcConsole; }
    ConsolePageModels& consolePages() { return m_consolePages; }
    LivePlots& livePlots() { return m_livePlots; }
    Project& project() { return *m_project; }
    ProjectPages& projectPages() { return m_projectPages; }
    CommissioningPages& commissioningPages() { return m_commissioningPages; }
    MeasurementPagesModel& measurementPage() { return m_measurementPage; }
    ReportingPageModel& reportingPage() { return m_reportingPage; }
    ProjectController& projects() { return m_projects; }
    ProjectWizard& projectWizard() { return m_projectWizard; }
    CommissioningRuns& commissioning() { return m_commissioning; }
    ReportActions& reports() { return m_reports; }
    MeasurementPages& measurements() { return m_measurements; }
    LinkController& linkController() { return m_linkController; }
    SoftwareUpdate& update() { return m_update; }
    // The running executable: the update replaces it, start-up deletes what an update left of it.
    void setExecutablePath(const QString& path);
    TestPage& testPage() { return m_testPage; }
    FrameMonitor& frameMonitor() { return m_frameMonitor; }

signals:
    // The pages are to be laid out again for the window's size (start-up does it once).
    void pagesLayoutRequested();

private:
    // ShellParts
    void refreshFileLists() override;
    void clearDevices() override;
    void clearProject() override;
    void resizePages() override;
    void setSiteNr(int site) override;
    QCoro::Task<> openPort() override;
    QCoro::Task<> closePort() override;
    bool isConnected() const override;
    void refreshDevices() override;
    QCoro::Task<bool> saveProject() override;
    void showSplash() override;
    void hideSplash() override;
    bool projectChanged() const override;
    void forgetProjectChanges() override;
    void setProjectFileName(const QString& name) override;
    bool takeRestartAfterUpdate() override;

    Dialogs& m_dialogs;
    Windows m_windows;
    Session m_session;
    // The large tables (device answers, the project's records) live on the heap: the application is
    // often a local of main() or of a test.
    std::unique_ptr<LinkSession> m_link = std::make_unique<LinkSession>(m_session, m_windows);
    Decoder m_decoder{*m_link};
    LinkController m_linkController;
    // Every frame sent and received, while its window is open.
    FrameMonitor m_frameMonitor{m_session, m_link->link, m_windows.main, m_windows.rs232};
    // One command of the expert console at a time, whichever console page started it.
    ConsoleCommands m_consoleCommands{*m_link};
    ConsolePageModels m_consolePages{m_windows.main};
    DeviceConsole m_deviceConsole{*m_link, m_windows.frame, m_consolePages.products,
                                  m_consolePages.ventilation, m_consoleCommands};
    VentilationConsole m_ventilationConsole{*m_link,
                                            m_windows.frame,
                                            m_consolePages.products,
                                            m_consolePages.ventilation,
                                            m_consolePages.commandPanel,
                                            m_consoleCommands,
                                            m_deviceConsole,
                                            m_dialogs};
    // The flows and climate of chosen devices over time, polled as console commands.
    LivePlots m_livePlots{*m_link, m_consoleCommands, m_windows.main};
    HeatingCoolingConsole m_hcConsole{*m_link, m_windows.frame, m_consolePages.heatingCooling,
                                      m_consolePages.products, m_consoleCommands};
    // The approval test page: its sends wait their turn with the console's commands.
    TestPageModel m_testPageModel{m_windows.bcca};
    TestPage m_testPage{*m_link,
                        m_testPageModel,
                        m_windows.testPageFrame,
                        m_windows.frame,
                        m_consolePages.commandPanel,
                        m_consoleCommands,
                        m_ventilationConsole,
                        m_dialogs};
    std::unique_ptr<Project> m_project = std::make_unique<Project>();
    // The pages of the project, commissioning and reports, declared into the main window's registry
    // and handed to the controllers that work on them.
    ProjectPages m_projectPages{m_windows.main};
    CommissioningPages m_commissioningPages{m_windows.main};
    MeasurementPagesModel m_measurementPage{m_windows.main};
    ReportingPageModel m_reportingPage{m_windows.main};
    ProjectController m_projects;
    ProjectWizard m_projectWizard;
    RefreshUnitsPage m_refreshUnits;
    ExhaustBoxesPage m_exhaustBoxes;
    ValveRoomsPage m_valveRooms;
    CommissioningRuns m_commissioning;
    MeasurementPages m_measurements;
    ReportActions m_reports;
    AppShell m_shell;
    AboutWindowModel m_about{m_windows.form1};
    SoftwareUpdate m_update;
};

} // namespace veltrix
