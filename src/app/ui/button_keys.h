#pragma once

class QWidget;

namespace veltrix::ui {

// Enter or Return on a focused push button clicks it anywhere in this window, as Space does. Qt
// gives buttons that key only inside dialogs, and the technician tabs through whole pages of them.
// UI thread.
void enableButtonKeys(QWidget* window);

} // namespace veltrix::ui
