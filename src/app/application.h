#pragma once

#include "app/app_shell.h"
#include "app/dialogs.h"
#include "app/session.h"
#include "link/link_controller.h"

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
    LinkController& linkController() { return *m_link; }

private:
    Dialogs& m_dialogs;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<AppShell> m_shell;
    std::unique_ptr<LinkController> m_link;
};

} // namespace veltrix
