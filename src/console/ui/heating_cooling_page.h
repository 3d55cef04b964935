#pragma once

class QWidget;

namespace veltrix {
class HeatingCoolingConsole;
} // namespace veltrix

namespace veltrix::ui {

// The "Heating/Cooling" page: the grid of heating/cooling units, the chosen unit's address, the mode
// buttons for that unit and for its group, "Stop", and the "Expert" box with its command panel.
void buildHeatingCoolingPage(QWidget* page, HeatingCoolingConsole& console);

} // namespace veltrix::ui
