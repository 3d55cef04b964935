#include "app/session.h"

namespace veltrix {

Session::Session(Clock& clock_, const Folders& folders_, Windows& windows_, QObject* parent)
    : QObject(parent), clock(clock_), seq(clock_), folders(folders_), settings(folders_.settingsFile()),
      message(windows_.frame.Message) {
    // A waiting handler may be waiting for any field to change (a window to close, a value to arrive).
    for (FieldRegistry* window :
         {&windows_.main, &windows_.rs232, &windows_.form3, &windows_.form1, &windows_.bcca})
        connect(window, &FieldRegistry::fieldChanged, &seq, &Sequencer::notify);
    connect(&tasks, &TaskOwner::failed, this, [this](const QString& text) { message.error(text); });
}

} // namespace veltrix
