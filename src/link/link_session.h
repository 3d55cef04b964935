#pragma once

#include "app/session.h"
#include "app/windows.h"
#include "link/answer_state.h"
#include "link/link_pages.h"
#include "link/radio_link.h"

namespace veltrix {

// The radio link's share of the process state: the page models of the link's windows and pages,
// declared into the registries it is given, the write side of the link, and what the decoder learned
// from answers. The floors above take it with the application session it belongs to. UI thread.
class LinkSession {
public:
    LinkSession(Session& session, Windows& windows)
        : app(session), fields(windows.main), comWindow(windows.rs232), wizard(windows.form3),
          link(session.seq, fields, comWindow) {}
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    Session& app;
    LinkMainFields fields;
    CommunicationWindowModel comWindow;
    FirstRunWizardModel wizard;
    RadioLink link;
    AnswerState answers;
};

} // namespace veltrix
