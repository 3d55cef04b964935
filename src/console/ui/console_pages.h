#pragma once

class QWidget;

namespace veltrix {
class DeviceConsole;
struct MainFrame;
} // namespace veltrix

namespace veltrix::ui {

// The expert console's "products" page: the three connection blocks with their UID lists, the identity
// grid and the site numbers in use.
void buildProductsPage(QWidget* page, DeviceConsole& console);
// The "Ventilation" page: the live grids of refresh units and exhaust boxes, the selected device's
// address fields with the commands to them, "Stop", the "Expert" box and its command panel.
void buildVentilationPage(QWidget* page, DeviceConsole& console);
// The release block of the page "USB Veltrix info": a device's UID and its "Disconnect ... from Veltrix".
void buildReleaseDevices(QWidget* page);
// Routes typing in the top bar's site filter and leaving it to the filter's Change / Exit handlers.
void routeSiteFilter(QWidget* window, MainFrame& frame);

} // namespace veltrix::ui
