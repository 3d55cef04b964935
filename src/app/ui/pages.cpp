/*
 * Lists the main window's wizard and console tab pages, each as a pair of a "ts" name and a
 * caption. It also fills those pages that have views, by calling each subsystem's builder with the
 * main window or one of its pages. Pages whose builder is not called here keep whatever the window
 * gave them.
 */
#include "app/ui/pages.h"

#include "app/application.h"
#include "app/ui/main_window.h"
#include "console/ui/console_pages.h"
#include "link/ui/usb_info_page.h"
#include "project/ui/start_page.h"

namespace veltrix::ui {

// The captions passed to window.page in buildPages are the second strings of these pairs.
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
    buildProductsPage(window.page(QStringLiteral("products")), app);
    buildVentilationPage(window.page(QStringLiteral("Ventilation")), app);
    // Runs after the products and Ventilation pages are built, and takes the whole window rather
    // than one page.
    routeSiteFilter(window, app);
    buildStartPage(window.page(QStringLiteral("Start")), app);
    // Given the whole window, not a page, like routeSiteFilter.
    buildUsbInfoPage(window, app);
}

} // namespace veltrix::ui
