#include "app/application.h"

namespace veltrix {

Application::Application(Clock& clock, const Folders& folders, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_session(std::make_unique<Session>(clock, folders)),
      m_shell(std::make_unique<AppShell>(*m_session, dialogs)),
      m_link(std::make_unique<LinkController>(*m_session, dialogs)) {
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

} // namespace veltrix
