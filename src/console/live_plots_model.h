#pragma once

#include "app/field.h"

namespace veltrix {

// The live plots window: the devices to follow, the polling interval, start and stop, and the CSV
// export of what is plotted.
struct LivePlotsModel : PageModel {
    explicit LivePlotsModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(LivePlots, Window, .visible = false);
    // One line per refresh unit and exhaust box heard; the view shows a tick box on each.
    VELTRIX_FIELD(plotDevices, List);
    // Seconds between two polling rounds, as typed ("2,5" and "2.5" alike).
    VELTRIX_FIELD(plotInterval, Edit, .text = QStringLiteral("5"));
    VELTRIX_FIELD(btnPlotStart, Button, .text = QStringLiteral("Start"));
    VELTRIX_FIELD(btnPlotStop, Button, .text = QStringLiteral("Stop"), .enabled = false);
    VELTRIX_FIELD(plotExportPath, Edit);
    VELTRIX_FIELD(btnPlotExport, Button, .text = QStringLiteral("Export CSV"));
    VELTRIX_FIELD(plotStatus, Label);
};

// The button that opens the live plots, on the expert command panel of the Ventilation page.
struct LivePlotsButton : PageModel {
    explicit LivePlotsButton(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(btnLivePlots, Button, .text = QStringLiteral("Live plots"));
};

} // namespace veltrix
