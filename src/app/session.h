#pragma once

#include "app/clock.h"
#include "app/field.h"
#include "app/folders.h"
#include "app/message_line.h"
#include "app/sequencer.h"
#include "app/settings.h"
#include "link/answer_state.h"
#include "link/radio_link.h"

#include <QObject>

namespace veltrix {

// Owns, for the life of the process, the state the subsystems share: folders and settings, the
// fields of every window, the message line, the clock and the sequencer. Subsystem controllers hold a
// reference to it. Lives on the UI thread.
class Session : public QObject {
    Q_OBJECT
public:
    Session(Clock& clock, const Folders& folders, QObject* parent = nullptr);

    Clock& clock;
    Sequencer seq;
    Folders folders;
    Settings settings;

    // Fields per window, named like the controls: the main window TSerialPortMonitor, the
    // communication window TRS232, the first-time-run wizard TForm3 and the test page TBCCAF.
    FieldRegistry main;
    FieldRegistry rs232;
    FieldRegistry form3;
    FieldRegistry bcca;

    MessageLine message;
    RadioLink link;
    AnswerState answers;

    QString sStartKey;
    bool bRestartAfterUpdate = false;
    bool bProjectChanged = false;
    bool bClosing() const { return seq.closing(); }
};

} // namespace veltrix
