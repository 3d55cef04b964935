#include "shell/application.h"

#include "app/language.h"

#include <utility>

namespace veltrix {

Application::Application(Clock& clock, const Folders& folders, Dialogs& dialogs, Launcher& launcher,
                         QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_session(clock, folders, m_windows),
      m_linkController(*m_link, m_windows.frame, m_windows.testPageFrame, dialogs),
      m_projects(m_session, m_windows.frame, m_projectPages, dialogs, *m_project, launcher),
      m_projectWizard(m_session, m_windows.frame, m_projectPages.start, *m_link, m_projects, launcher),
      m_refreshUnits(*m_link, m_windows.frame, m_projectPages.rooms, m_projects, dialogs),
      m_exhaustBoxes(*m_link, m_windows.frame, m_projectPages.boxes, m_projectPages.rooms, m_projects,
                     m_refreshUnits),
      m_valveRooms(m_session, m_projectPages.valves, m_projects),
      m_commissioning(*m_link, m_windows.frame, m_commissioningPages, m_projectPages.boxes, m_projects,
                      m_exhaustBoxes, dialogs),
      m_measurements(m_session, m_measurementPage, m_projectPages.generalInfo, m_projects),
      m_reports(m_session, m_windows.frame, m_reportingPage, m_projectPages.start, m_projectPages.generalInfo,
                m_measurementPage, m_projects, launcher, dialogs),
      m_shell(m_session, dialogs, *this,
              ShellFields{m_windows.frame, m_windows.testPageFrame, m_link->wizard.TForm3,
                          m_link->fields.btnBCCATest}),
      m_update(m_session, m_about, m_windows.frame.TSerialPortMonitor, dialogs, launcher) {
    // "Info about the software" on the start page opens the about page.
    StartPageModel& start = m_projectPages.start;
    start.on(start.BitBtn65, Event::Click, [this]() { m_update.BitBtn65Click(); });
    // The language chosen last time, and a new choice applied at once and kept for the next start.
    Language::use(Language::fromSettings(m_session.settings));
    start.cbxLanguage.setIndex(Language::indexOf(Language::current()));
    start.on(start.cbxLanguage, Event::Change, [this]() {
        StartPageModel& page = m_projectPages.start;
        const QString code = Language::codes().value(page.cbxLanguage.index(), QStringLiteral("en"));
        if (!Language::use(code)) page.cbxLanguage.setIndex(Language::indexOf(Language::current()));
        Language::save(m_session.settings, Language::current());
        // The texts the logic words itself in the window's language, said again.
        m_livePlots.retranslate();
        m_measurements.retranslate();
    });
    // A finished update restarts the program through the main window's close; a close that is
    // cancelled (the project still needs a name) brings the main window back.
    connect(&m_update, &SoftwareUpdate::closeRequested, this, [this]() {
        m_shell.FormClose().then([this](bool closes) {
            if (!closes) m_windows.frame.TSerialPortMonitor.setVisible(true);
        });
    });

    // Received frames are decoded into the device table and answer state; the console's grids follow.
    m_session.seq.setFrameHandler([this](const QString& frame) { m_decoder.DecodeData(frame); });
    // The console redraws what the decoder changed, once per event-loop pass.
    connect(&m_decoder, &Decoder::devicesChanged, &m_deviceConsole, &DeviceConsole::deviceChanged);
    connect(&m_decoder, &Decoder::hcDevicesChanged, &m_deviceConsole, &DeviceConsole::hcDeviceChanged);
    // The live plots list the devices heard and take their samples from the status answers filed.
    connect(&m_decoder, &Decoder::devicesChanged, &m_livePlots, &LivePlots::deviceHeard);
    connect(&m_decoder, &Decoder::statusFiled, &m_livePlots, &LivePlots::statusFiled);
    // An upload run and an expert console command would interleave their frames and take each other's
    // answers: while one sends and waits, the other cannot start.
    connect(&m_commissioning, &CommissioningRuns::busyChanged, &m_consoleCommands,
            &ConsoleCommands::setBlocked);
    connect(&m_consoleCommands, &ConsoleCommands::busyChanged, &m_commissioning,
            &CommissioningRuns::setBlocked);
    connect(&m_deviceConsole, &DeviceConsole::hcGridRefreshNeeded, &m_hcConsole,
            &HeatingCoolingConsole::btnUpdateHCGridClick);
    // The project's site number follows the console's site filter.
    connect(&m_deviceConsole, &DeviceConsole::siteNrChanged, &m_projects, &ProjectController::setSiteNr);
    // A handler that failed is written to the communication window's log as well as the message line.
    connect(&m_session.tasks, &TaskOwner::failed, this,
            [this](const QString& text) { m_link->comWindow.ComInfo.append(text); });
    // Deleting a project also empties the expert page's device lists.
    connect(&m_projects, &ProjectController::deviceListsCleared, this, [this]() { clearDevices(); });
    // Every page change of the wizard recalculates what the pages show from the project, in this
    // order: the rooms, the selected box, the packed upload configuration, the wet rooms ...
    connect(&m_projectWizard, &ProjectWizard::wizardPageChanged, &m_refreshUnits,
            &RefreshUnitsPage::RoomsClick);
    connect(&m_projectWizard, &ProjectWizard::wizardPageChanged, &m_exhaustBoxes,
            &ExhaustBoxesPage::ExhBoxesClick);
    connect(&m_projectWizard, &ProjectWizard::wizardPageChanged, &m_exhaustBoxes,
            &ExhaustBoxesPage::btnFillInRFDataClick);
    connect(&m_projectWizard, &ProjectWizard::wizardPageChanged, &m_valveRooms,
            &ValveRoomsPage::exvalvesClick);
    // ... and then the two measurement tables, from the project as those made it.
    connect(&m_projectWizard, &ProjectWizard::wizardPageChanged, &m_measurements,
            &MeasurementPages::btnFillInReportFieldsClick);
    connect(&m_projectWizard, &ProjectWizard::wizardPageChanged, &m_measurements,
            &MeasurementPages::btnFillInReportFieldsValveClick);
    // Turning to any page of the finetuning tab shows the measurement tables as the project now has
    // them.
    FineTuningPagesModel& fineTuning = m_commissioningPages.fineTuning;
    fineTuning.on(fineTuning.PageControl5, Event::Change, [this]() { m_measurements.PageControl5Change(); });
    // A new or opened project shows its first rooms on the measurement page.
    connect(&m_projects, &ProjectController::firstRoomIndexReset, &m_measurements,
            &MeasurementPages::resetFirstRoomIndex);
    // The entry edits are coloured once, at start.
    m_measurements.btnAssignFieldsToArrayClick();
    m_measurements.btnAssingFieldsToArrayValvesClick();
    // The wizard's close box closes the program the way the main window does.
    connect(&m_linkController, &LinkController::closeRequested, this, [this]() {
        m_shell.FormClose().then([this](bool closes) {
            if (!closes) m_linkController.exitClick();
        });
    });
}

Application::~Application() {
    // Running sequences unwind before the objects they use go away.
    if (!m_session.bClosing()) m_session.seq.close();
}

void Application::setExecutablePath(const QString& path) {
    m_shell.executablePath = path;
    m_update.executablePath = path;
}

void Application::refreshFileLists() {
    m_projects.refreshFileLists();
}

void Application::clearDevices() {
    m_deviceConsole.clearidsClick();
    m_deviceConsole.clearidsClick();
    m_deviceConsole.ClearDevicesGridClick();
}

void Application::clearProject() {
    m_projects.ClearRoomsClick();
}

void Application::resizePages() {
    // The view lays the pages out; without a window nothing needs doing.
    emit pagesLayoutRequested();
}

void Application::setSiteNr(int site) {
    m_projects.setSiteNr(site);
}

QCoro::Task<> Application::openPort() {
    return m_linkController.OpenRelaisBoxCommunictionPortClick();
}

QCoro::Task<> Application::closePort() {
    return m_linkController.CloseRelaisBoxCommunictionPortClick();
}

bool Application::isConnected() const {
    return m_link->link.bConnected();
}

void Application::refreshDevices() {
    m_deviceConsole.btnUpdateUIDGridClick();
    m_deviceConsole.ageDevices();
    m_hcConsole.btnUpdateHCGridClick();
    m_deviceConsole.btnUpdateGridClick();
}

QCoro::Task<bool> Application::saveProject() {
    return m_projects.btnSaveProjectClick();
}

void Application::showSplash() {
    m_update.showAsSplash();
}

void Application::hideSplash() {
    m_update.hideSplash();
}

bool Application::projectChanged() const {
    return m_projects.bProjectChanged;
}

void Application::forgetProjectChanges() {
    m_projects.bProjectChanged = false;
}

void Application::setProjectFileName(const QString& name) {
    m_projectPages.start.dspFileName.setText(name);
}

bool Application::takeRestartAfterUpdate() {
    return std::exchange(m_update.bRestartAfterUpdate, false);
}

} // namespace veltrix
