#pragma once

#include "app/clock.h"
#include "app/field.h"
#include "app/folders.h"
#include "app/main_frame.h"
#include "app/message_line.h"
#include "app/sequencer.h"
#include "app/settings.h"
#include "app/tasks.h"

#include <QObject>

namespace veltrix {

// Owns, for the life of the process, the state every subsystem shares: folders and settings, the
// declared fields of every window, the message line, the clock and the sequencer. What belongs to one
// subsystem (the radio link, a project) lives with that subsystem. Lives on the UI thread.
class Session : public QObject {
    Q_OBJECT
public:
    Session(Clock& clock, const Folders& folders, QObject* parent = nullptr);

    Clock& clock;
    Sequencer seq;
    Folders folders;
    Settings settings;

    // Fields per window, named like the controls: the main window TSerialPortMonitor, the
    // communication window TRS232, the first-time-run wizard TForm3, the splash and about window TForm1
    // and the test page TBCCAF.
    FieldRegistry main{QStringLiteral("TSerialPortMonitor")};
    FieldRegistry rs232{QStringLiteral("TRS232")};
    FieldRegistry form3{QStringLiteral("TForm3")};
    FieldRegistry form1{QStringLiteral("TForm1")};
    FieldRegistry bcca{QStringLiteral("TBCCAF")};
    MainFrame frame{main};
    TestPageFrame testPageFrame{bcca};

    MessageLine message;
    // Every handler that runs as a coroutine is started through this owner.
    TaskOwner tasks;

    QString sStartKey;
    bool bRestartAfterUpdate = false;
    bool bProjectChanged = false;
    bool bClosing() const { return seq.closing(); }
};

} // namespace veltrix
