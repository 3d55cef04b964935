#pragma once

class QWidget;

namespace veltrix {
struct RefreshUnitsPageModel;
}

namespace veltrix::ui {

// The wizard's "refresh units" page: the dry rooms list, the three steps of entering a room (name,
// function picture, flow), the selected room with its four unit panels, and the panel that listens
// for a unit's button; every control named for binding to the main window's fields.
void buildRefreshUnitsPage(QWidget* page, RefreshUnitsPageModel& model);

} // namespace veltrix::ui
