#pragma once

class QWidget;

namespace veltrix {
class Application;
}

namespace veltrix::ui {

class MainWindow;

// The expert console's "products" page: the three connection blocks with their UID lists, the identity
// grid and the site numbers in use.
void buildProductsPage(QWidget* page, Application& app);
// The "Ventilation" page: the live grids of refresh units and exhaust boxes, the selected device's
// address fields, the "Expert" box and its command panel.
void buildVentilationPage(QWidget* page, Application& app);
// Routes typing in the top bar's site filter and leaving it to "SiteFilterChange" / "SiteFilterExit".
void routeSiteFilter(MainWindow& window, Application& app);

} // namespace veltrix::ui
