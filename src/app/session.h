#pragma once

#include "app/clock.h"
#include "app/field.h"
#include "app/folders.h"
#include "app/main_frame.h"
#include "app/message_line.h"
#include "app/sequencer.h"
#include "app/settings.h"
#include "app/tasks.h"
#include "app/windows.h"

#include <QObject>

namespace veltrix {

// Owns, for the life of the process, what every floor shares: the clock and the sequencer, folders
// and settings, the message line and the owner of the handlers' tasks. The windows' fields belong to
// the shell (Windows) and each subsystem's state to that subsystem. Lives on the UI thread.
class Session : public QObject {
    Q_OBJECT
public:
    // The message line is the main window's; a waiting handler is woken by a change of any window's
    // fields.
    Session(Clock& clock, const Folders& folders, Windows& windows, QObject* parent = nullptr);

    Clock& clock;
    Sequencer seq;
    Folders folders;
    Settings settings;
    MessageLine message;
    // Every handler that runs as a coroutine is started through this owner.
    TaskOwner tasks;

    bool bClosing() const { return seq.closing(); }
};

} // namespace veltrix
