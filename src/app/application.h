#pragma once

#include "app/app_shell.h"
#include "app/dialogs.h"
#include "app/launcher.h"
#include "app/session.h"
#include "console/device_console.h"
#include "link/decoder.h"
#include "link/link_controller.h"

#include <QObject>

#include <memory>

namespace veltrix {

struct Project;
class ProjectController;
class ProjectWizard;

// The composition root of the logic: the session and every subsystem controller, wired together
// (the shell's hooks are filled here by the subsystems that own them). Views get it and bind to it.
class Application : public QObject {
    Q_OBJECT
public:
    Application(Clock& clock, const Folders& folders, Dialogs& dialogs, QObject* parent = nullptr);
    ~Application() override;

    Session& session() { return *m_session; }
    AppShell& shell() { return *m_shell; }
    Dialogs& dialogs() { return m_dialogs; }
    Decoder& decoder() { return *m_decoder; }
    DeviceConsole& deviceConsole() { return *m_deviceConsole; }

    Project& project() { return *m_project; }
    ProjectController& projects() { return *m_projects; }
    ProjectWizard& projectWizard() { return *m_projectWizard; }

    // Files and web addresses are opened through this; until a view supplies the desktop's launcher
    // they are only recorded (recordedLaunches()).
    void setLauncher(Launcher& launcher);
    RecordingLauncher& recordedLaunches() { return m_recordingLauncher; }

    LinkController& linkController() { return *m_link; }

private:
    Dialogs& m_dialogs;
    RecordingLauncher m_recordingLauncher;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<AppShell> m_shell;
    std::unique_ptr<Decoder> m_decoder;
    std::unique_ptr<DeviceConsole> m_deviceConsole;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<ProjectController> m_projects;
    std::unique_ptr<ProjectWizard> m_projectWizard;
    std::unique_ptr<LinkController> m_link;
};

} // namespace veltrix
