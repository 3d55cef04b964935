#pragma once

#include "app/field.h"
#include "app/main_frame.h"

namespace veltrix {

// The declared fields of every window, one registry per window, named like the windows' classes: the
// main window TSerialPortMonitor, the communication window TRS232, the first-time-run wizard TForm3,
// the splash and about window TForm1 and the test page TBCCAF; and the main and test page windows'
// own frames. The shell owns them for the life of the process and hands each subsystem the registries
// its page models are declared into. UI thread.
struct Windows {
    FieldRegistry main{QStringLiteral("TSerialPortMonitor")};
    FieldRegistry rs232{QStringLiteral("TRS232")};
    FieldRegistry form3{QStringLiteral("TForm3")};
    FieldRegistry form1{QStringLiteral("TForm1")};
    FieldRegistry bcca{QStringLiteral("TBCCAF")};
    MainFrame frame{main};
    TestPageFrame testPageFrame{bcca};

    Windows() = default;
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
};

} // namespace veltrix
