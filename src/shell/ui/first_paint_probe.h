#pragma once

class QWidget;

namespace veltrix::ui {

// For the start-up benchmark only: with VELTRIX_FIRST_PAINT set in the environment, the first paint
// of the window prints "first paint: <ns>" (the realtime clock) on stderr, and with the value "exit"
// the program then ends at once. Without the variable nothing is installed.
void watchFirstPaint(QWidget* window);

} // namespace veltrix::ui
