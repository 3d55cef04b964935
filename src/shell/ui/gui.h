#pragma once

class QApplication;

namespace veltrix {
struct Options;
}

namespace veltrix::ui {

// The program with its windows: one copy per user, the working folders, the logic, the windows in
// their fixed order (the simulator's too in demo mode), the splash, and the event loop until the
// main window closes. Returns the exit status.
int runGui(QApplication& qapp, const Options& options);

} // namespace veltrix::ui
