#pragma once

#include "app/field.h"

namespace veltrix {

// The frame monitor window: the filters, pause, clear and the CSV export over the table of frames.
struct FrameMonitorModel : PageModel {
    explicit FrameMonitorModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(FrameMonitor, Window, .visible = false);
    VELTRIX_FIELD(monitorSite, Edit);
    VELTRIX_FIELD(monitorKind, Combo,
                  .items = {QStringLiteral("all kinds"), QStringLiteral("VNU"), QStringLiteral("EXH"),
                            QStringLiteral("HKC"), QStringLiteral("ALL")},
                  .index = 0);
    VELTRIX_FIELD(monitorUid, Edit);
    VELTRIX_FIELD(monitorCommand, Edit);
    VELTRIX_FIELD(monitorPause, CheckBox);
    VELTRIX_FIELD(btnMonitorClear, Button);
    VELTRIX_FIELD(monitorExportPath, Edit);
    VELTRIX_FIELD(btnMonitorExport, Button);
    VELTRIX_FIELD(monitorFrames, Grid);
    VELTRIX_FIELD(monitorStatus, Label);
};

// The buttons that open the monitor: one in the communication window, one on the expert console's
// command panel; each declared into its own window.
struct FrameMonitorButton : PageModel {
    explicit FrameMonitorButton(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(btnFrameMonitor, Button, .text = QStringLiteral("Frame monitor"));
};

} // namespace veltrix
