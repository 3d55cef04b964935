/*
 * Lists the wizard's and the console's pages as objectName/caption pairs, and fills a page, found
 * by its objectName, with the view of the subsystem behind it, taking that subsystem's model from
 * the Application. Most pages are filled by one view call, while the upload and USB info pages get
 * two. The finetuning page builds its own tab control first, hands five of its inner pages to the
 * measurement and reporting views, and returns every inner page it found, by tab caption. An
 * objectName in neither list leaves the page untouched and returns an empty list.
 */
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

#include <QScrollArea>
#include <QTabWidget>

namespace veltrix::ui {

// Wizard pages in tab order: the first of each pair is the objectName buildPage() matches, the
// second the tab caption.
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

QList<QPair<QString, QWidget*>> buildPage(const QString& objectName, QWidget* page, Application& app) {
    // Exact, case-sensitive comparison against an ASCII name.
    const auto is = [&objectName](const char* name) { return objectName == QLatin1String(name); };
    if (is("tsProducts")) {
        buildProductsPage(page, app.deviceConsole());
    } else if (is("tsVentilation")) {
        buildVentilationPage(page, app.deviceConsole());
    } else if (is("tsHeatingCooling")) {
        buildHeatingCoolingPage(page, app.heatingCoolingConsole());
    } else if (is("tsStart")) {
        buildStartPage(page, app.projectPages().start);
    } else if (is("tsRefreshUnits")) {
        buildRefreshUnitsPage(page, app.projectPages().rooms);
    } else if (is("tsExhaustBoxes")) {
        buildExhaustBoxesPage(page, app.projectPages().boxes);
    } else if (is("tsUpload")) {
        buildUploadPage(page);
        // The run panel goes onto the same page, after the upload page's own controls, bound to
        // the commissioning's upload state.
        buildUploadRunPanel(page, app.commissioning().uploadState());
    } else if (is("tsExtractionValves")) {
        buildValvesPage(page, app.projectPages().valves);
    } else if (is("tsFinetuning")) {
        buildFineTuningTab(page);
        // Its page control's pages, which the measurement and report views fill.
        QList<QPair<QString, QWidget*>> inner;
        // Only tabs whose page is a QScrollArea are collected, each as its tab text and the scroll
        // area's inner widget; without a PageControl5 the list stays empty.
        if (auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("PageControl5")))
            for (int i = 0; i < tabs->count(); ++i)
                if (auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(i)))
                    inner.append({tabs->tabText(i), scroll->widget()});
        // The first inner page whose caption matches, or null when none does, and the view calls
        // below then receive that null.
        const auto innerPage = [&inner](const char* caption) -> QWidget* {
            for (const auto& [c, w] : inner)
                if (c == QLatin1String(caption)) return w;
            return nullptr;
        };
        buildMeasurementPages(innerPage("1) General information"), innerPage("3) Input data ref units"),
                              innerPage("4) Input data valves"), innerPage("6) Place id label"));
        buildReportingPage(innerPage("7) Reporting"));
        // The only branch that returns pages, for the window to index by caption.
        return inner;
    } else if (is("tsUsbInfo")) {
        buildUsbInfoPage(page);
        buildReleaseDevices(page);
    }
    // Every other page, whether its name is known or not, holds no pages of its own.
    return {};
}

} // namespace veltrix::ui
