#include "shell/ui/pages.h"

#include "commissioning/ui/commissioning_views.h"
#include "console/ui/console_pages.h"
#include "console/ui/heating_cooling_page.h"
#include "link/ui/usb_info_page.h"
#include "project/ui/exhaust_boxes_page.h"
#include "project/ui/refresh_units_page.h"
#include "project/ui/start_page.h"
#include "project/ui/upload_page.h"
#include "project/ui/valves_page.h"
#include "reports/ui/measurement_pages_view.h"
#include "reports/ui/reporting_page.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"

namespace veltrix::ui {

QList<QPair<QString, QString>> wizardPages() {
    return {{QStringLiteral("tsStart"), QStringLiteral("Start")},
            {QStringLiteral("tsRefreshUnits"), QStringLiteral("refresh units")},
            {QStringLiteral("tsExhaustBoxes"), QStringLiteral("exhaust boxes")},
            {QStringLiteral("tsUpload"), QStringLiteral("upload to products")},
            {QStringLiteral("tsExtractionValves"), QStringLiteral("extraction valves")},
            {QStringLiteral("tsFinetuning"), QStringLiteral("finetuning + reporting")}};
}

QList<QPair<QString, QString>> consolePages() {
    return {{QStringLiteral("tsProducts"), QStringLiteral("products")},
            {QStringLiteral("tsVentilation"), QStringLiteral("Ventilation")},
            {QStringLiteral("tsHeatingCooling"), QStringLiteral("Heating/Cooling")},
            {QStringLiteral("tsUsbInfo"), QStringLiteral("USB Veltrix info")}};
}

void buildPages(MainWindow& window, Application& app) {
    // Each subsystem's view fills its own pages; pages of subsystems not built yet stay empty.
    buildProductsPage(window.page(QStringLiteral("products")), app.deviceConsole());
    buildVentilationPage(window.page(QStringLiteral("Ventilation")), app.deviceConsole());
    buildHeatingCoolingPage(window.page(QStringLiteral("Heating/Cooling")), app.heatingCoolingConsole());
    routeSiteFilter(&window, app.windows().frame);
    buildStartPage(window.page(QStringLiteral("Start")), app.projectPages().start);
    buildRefreshUnitsPage(window.page(QStringLiteral("refresh units")), app.projectPages().rooms);
    buildExhaustBoxesPage(window.page(QStringLiteral("exhaust boxes")), app.projectPages().boxes);
    buildUploadPage(window.page(QStringLiteral("upload to products")));
    buildUploadRunPanel(window.page(QStringLiteral("upload to products")));
    buildValvesPage(window.page(QStringLiteral("extraction valves")), app.projectPages().valves);
    buildFineTuningTab(window.page(QStringLiteral("finetuning + reporting")));
    buildMeasurementPages(window.page(QStringLiteral("1) General information")),
                          window.page(QStringLiteral("3) Input data ref units")),
                          window.page(QStringLiteral("4) Input data valves")),
                          window.page(QStringLiteral("6) Place id label")));
    buildReportingPage(window.page(QStringLiteral("7) Reporting")));
    buildUsbInfoPage(window.page(QStringLiteral("USB Veltrix info")));
    buildReleaseDevices(window.page(QStringLiteral("USB Veltrix info")));
}

} // namespace veltrix::ui
