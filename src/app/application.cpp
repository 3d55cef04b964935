#include "app/application.h"

#include "project/project_controller.h"
#include "project/project_records.h"
#include "project/project_wizard.h"

namespace veltrix {

Application::Application(Clock& clock, const Folders& folders, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_session(std::make_unique<Session>(clock, folders)),
      m_shell(std::make_unique<AppShell>(*m_session, dialogs)),
      m_decoder(std::make_unique<Decoder>(*m_session)),
      m_deviceConsole(std::make_unique<DeviceConsole>(*m_session)), m_project(std::make_unique<Project>()),
      m_projects(std::make_unique<ProjectController>(*m_session, dialogs, *m_project)),
      m_projectWizard(std::make_unique<ProjectWizard>(*m_session, *m_projects)),
      m_link(std::make_unique<LinkController>(*m_session, dialogs)) {
    // Received frames are decoded into the device table and answer state; the console's grids follow.
    m_session->seq.setFrameHandler([this](const QString& frame) { m_decoder->DecodeData(frame); });
    AppShell::Hooks& hooks = m_shell->hooks;
    // The console redraws what the decoder changed, once per event-loop pass. The heating/cooling grid
    // and the project site number belong to other subsystems: looked up when called, so the order in
    // which the subsystems fill their hooks does not matter.
    connect(m_decoder.get(), &Decoder::devicesChanged, m_deviceConsole.get(), &DeviceConsole::deviceChanged);
    connect(m_decoder.get(), &Decoder::hcDevicesChanged, m_deviceConsole.get(),
            &DeviceConsole::hcDeviceChanged);
    connect(m_deviceConsole.get(), &DeviceConsole::hcGridRefreshNeeded, this, [this]() {
        if (m_shell->hooks.updateHcGrid) m_shell->hooks.updateHcGrid();
    });
    connect(m_deviceConsole.get(), &DeviceConsole::siteNrChanged, this, [this](int site) {
        if (m_shell->hooks.setSiteNr) m_shell->hooks.setSiteNr(site);
    });
    hooks.clearids = [this]() { m_deviceConsole->clearidsClick(); };
    hooks.ClearDevicesGrid = [this]() { m_deviceConsole->ClearDevicesGridClick(); };
    hooks.updateUidGrid = [this]() { m_deviceConsole->btnUpdateUIDGridClick(); };
    hooks.ageDevices = [this]() { m_deviceConsole->ageDevices(); };
    hooks.updateGrid = [this]() { m_deviceConsole->btnUpdateGridClick(); };

    setLauncher(m_recordingLauncher);

    hooks.ClearRooms = [this]() { m_projects->ClearRoomsClick(); };
    hooks.saveProject = [this]() { return m_projects->btnSaveProjectClick(); };
    hooks.refreshFileLists = [this]() { m_projects->refreshFileLists(); };
    hooks.setSiteNr = [this](int nSiteNr) { m_projects->setSiteNr(nSiteNr); };
    // Deleting a project also empties the expert page's device lists.
    m_projects->hooks.clearDeviceLists = [this]() {
        const AppShell::Hooks& h = m_shell->hooks;
        if (h.clearids) h.clearids();
        if (h.clearids) h.clearids();
        if (h.ClearDevicesGrid) h.ClearDevicesGrid();
    };

    m_shell->hooks.openPort = [this]() { return m_link->OpenRelaisBoxCommunictionPortClick(); };
    m_shell->hooks.closePort = [this]() { return m_link->CloseRelaisBoxCommunictionPortClick(); };
    m_shell->hooks.isConnected = [this]() { return m_session->link.bConnected(); };
    m_link->closeApplication = [this]() { return m_shell->FormClose(); };
}

Application::~Application() {
    // Running sequences unwind before the objects they use go away.
    if (!m_session->bClosing()) m_session->seq.close();
    // The serial worker stops before the session it hands frames to goes away.
    m_link.reset();
}

void Application::setLauncher(Launcher& launcher) {
    m_projects->setLauncher(&launcher);
    m_projectWizard->setLauncher(&launcher);
}

} // namespace veltrix
