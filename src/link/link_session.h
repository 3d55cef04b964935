#pragma once

#include "app/session.h"
#include "link/answer_state.h"
#include "link/link_pages.h"
#include "link/radio_link.h"

namespace veltrix {

// The radio link's share of the process state: the declared fields of the link's windows and pages,
// the write side of the link, and what the decoder learned from answers. The floors above take it
// with the application session it belongs to. UI thread.
class LinkSession {
public:
    explicit LinkSession(Session& session)
        : app(session), fields(session.main), comWindow(session.rs232), wizard(session.form3), link(session) {
    }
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
