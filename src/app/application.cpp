#include "app/application.h"

#include "project/project_controller.h"
#include "project/project_records.h"
#include "project/project_wizard.h"

namespace veltrix {

Application::Application(Clock& clock, const Folders& folders, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_session(std::make_unique<Session>(clock, folders)),
      m_shell(std::make_unique<AppShell>(*m_session, dialogs)), m_project(std::make_unique<Project>()),
      m_projects(std::make_unique<ProjectController>(*m_session, dialogs, *m_project)),
      m_projectWizard(std::make_unique<ProjectWizard>(*m_session, *m_projects)) {
    setLauncher(m_recordingLauncher);

    AppShell::Hooks& shell = m_shell->hooks;
    shell.ClearRooms = [this]() { m_projects->ClearRoomsClick(); };
    shell.saveProject = [this]() { return m_projects->btnSaveProjectClick(); };
    shell.refreshFileLists = [this]() { m_projects->refreshFileLists(); };
    shell.setSiteNr = [this](int nSiteNr) { m_projects->setSiteNr(nSiteNr); };
    // Deleting a project also empties the expert page's device lists.
    m_projects->hooks.clearDeviceLists = [this]() {
        const AppShell::Hooks& h = m_shell->hooks;
        if (h.clearids) h.clearids();
        if (h.clearids) h.clearids();
        if (h.ClearDevicesGrid) h.ClearDevicesGrid();
    };
}

Application::~Application() {
    // Running sequences unwind before the objects they use go away.
    if (!m_session->bClosing()) m_session->seq.close();
}

void Application::setLauncher(Launcher& launcher) {
    m_projects->setLauncher(&launcher);
    m_projectWizard->setLauncher(&launcher);
}

} // namespace veltrix
