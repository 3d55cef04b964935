#pragma once

class QWidget;

namespace veltrix {
struct ExhaustBoxesPageModel;
}

namespace veltrix::ui {

// The wizard's "exhaust boxes" page: the boxes list, the selected box with its rooms, flow and
// suggested type, the panel that listens for a box's button, and the assignment of rooms to a box;
// every control named for binding to the main window's fields.
void buildExhaustBoxesPage(QWidget* page, ExhaustBoxesPageModel& model);

} // namespace veltrix::ui
