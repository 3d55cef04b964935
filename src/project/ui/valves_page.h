#pragma once

class QWidget;

namespace veltrix {
struct ValveRoomsPageModel;
}

namespace veltrix::ui {

// The wizard's "extraction valves" page: the wet-room list (pexvalves), the three entry steps
// (pEnterValvesRoomName, pvalvesroomfunction, pValvesRoomNameM3H) and the selected room with its
// valves (pValves), named for binding to the main window's fields.
void buildValvesPage(QWidget* page, ValveRoomsPageModel& model);

} // namespace veltrix::ui
