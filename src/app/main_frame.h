#pragma once

#include "app/field.h"

namespace veltrix {

// The main window's own fields: the window, its top bar, the message line, the two page controls and
// the pages' content panels. The pages' controls are declared by the subsystems that own them.
struct MainFrame : PageModel {
    explicit MainFrame(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(TSerialPortMonitor, Window);
    VELTRIX_FIELD(pTop, Panel);
    VELTRIX_FIELD(dspProjectNaam, Edit);
    VELTRIX_FIELD(btnSaveProject, Button);
    VELTRIX_FIELD(SiteFilter, Combo, .text = QStringLiteral("1"), .items = siteFilterItems());
    VELTRIX_FIELD(CountrycodeSelection, Combo, .items = {QStringLiteral("be"), QStringLiteral("nl")},
                  .index = 0);
    VELTRIX_FIELD(btnScan, Button);
    VELTRIX_FIELD(clearids, Button);
    VELTRIX_FIELD(ClearDevicesGrid, Button);
    VELTRIX_FIELD(btnResize, Button);
    VELTRIX_FIELD(Message, Edit);
    VELTRIX_FIELD(PageControl2, Pages, .index = 0);
    VELTRIX_FIELD(Wizzard, Pages, .index = 0);
    // Content panels of the pages, in the order of their tabs.
    VELTRIX_FIELD(tsSettings, Panel);
    VELTRIX_FIELD(tsStart, Panel);
    VELTRIX_FIELD(tsRefreshUnits, Panel);
    VELTRIX_FIELD(tsExhaustBoxes, Panel);
    VELTRIX_FIELD(tsUpload, Panel);
    VELTRIX_FIELD(tsExtractionValves, Panel);
    VELTRIX_FIELD(tsFinetuning, Panel);
    VELTRIX_FIELD(tsProducts, Panel);
    VELTRIX_FIELD(tsVentilation, Panel);
    VELTRIX_FIELD(tsHeatingCooling, Panel);
    VELTRIX_FIELD(tsUsbInfo, Panel);

    static QStringList siteFilterItems() {
        QStringList items;
        for (int i = 1; i <= 20; ++i)
            items << QString::number(i);
        return items;
    }
};

// The test page window's own fields; its pages are declared by the test page when they are built.
struct TestPageFrame : PageModel {
    explicit TestPageFrame(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(TBCCAF, Window, .visible = false);
    VELTRIX_FIELD(Message, Edit);
};

} // namespace veltrix
