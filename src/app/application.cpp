#include "app/application.h"

namespace veltrix {

Application::Application(Clock& clock, const Folders& folders, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_session(std::make_unique<Session>(clock, folders)),
      m_shell(std::make_unique<AppShell>(*m_session, dialogs)) {}

Application::~Application() {
    // Running sequences unwind before the objects they use go away.
    if (!m_session->bClosing()) m_session->seq.close();
}

} // namespace veltrix
