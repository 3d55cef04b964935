#pragma once

#include "app/app_shell.h"
#include "app/dialogs.h"
#include "app/session.h"
#include "console/device_console.h"
#include "link/decoder.h"

#include <QObject>

#include <memory>

namespace veltrix {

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

private:
    Dialogs& m_dialogs;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<AppShell> m_shell;
    std::unique_ptr<Decoder> m_decoder;
    std::unique_ptr<DeviceConsole> m_deviceConsole;
};

} // namespace veltrix
