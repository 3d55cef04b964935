#pragma once

#include "app/field.h"

namespace veltrix {

// The page "Heating/Cooling": the grid of the live heating/cooling units of the filtered site, the
// mode buttons for the selected unit and for a whole group, the hidden buttons behind them, and the
// "Expert" box with its command panel. The address fields, the frame edit, its send button and the
// memo belong to the link, whose send operations and decoder use them.
struct HeatingCoolingPageModel : PageModel {
    explicit HeatingCoolingPageModel(FieldRegistry& window) : PageModel(window) {
        window.declareInert(btnSendCommandHC2, QStringLiteral("a send button without action"));
    }

    VELTRIX_FIELD(StringGrid3, Grid);

    // "applies to selected product"
    VELTRIX_FIELD(H1, Button);
    VELTRIX_FIELD(H2, Button);
    VELTRIX_FIELD(H3, Button);
    VELTRIX_FIELD(C1, Button);
    VELTRIX_FIELD(C2, Button);
    VELTRIX_FIELD(C3, Button);
    VELTRIX_FIELD(SetModeOFF, Button);
    // "Status" asks a unit that a grid row chose.
    VELTRIX_FIELD(BitBtn28, Button, .enabled = false);

    // "applies to group": H1..H3, C1..C3, OFF.
    VELTRIX_FIELD(BitBtn30, Button);
    VELTRIX_FIELD(BitBtn31, Button);
    VELTRIX_FIELD(BitBtn32, Button);
    VELTRIX_FIELD(BitBtn33, Button);
    VELTRIX_FIELD(BitBtn34, Button);
    VELTRIX_FIELD(BitBtn35, Button);
    VELTRIX_FIELD(BitBtn36, Button);

    // Ends the wait of the running unit command.
    VELTRIX_FIELD(btnStopCommandHC, Button);

    VELTRIX_FIELD(SetModeH, Button, .visible = false);
    VELTRIX_FIELD(SetModeC, Button, .visible = false);
    VELTRIX_FIELD(SetGroupModeH, Button, .visible = false);
    VELTRIX_FIELD(SetGroupModeC, Button, .visible = false);
    VELTRIX_FIELD(btnUpdateHCGrid, Button, .visible = false);
    VELTRIX_FIELD(updateHCFliedsFromGrid, Button, .visible = false);

    VELTRIX_FIELD(ExpertHC, CheckBox);
    VELTRIX_FIELD(CommandPanelHC, Panel, .visible = false);
    VELTRIX_FIELD(btnSendCommandHC2, Button, .enabled = false);

    // The level a mode button carries (1..3; 0 for the hidden group buttons).
    struct LevelButton {
        Field* button;
        int level;
    };
    LevelButton unitHeating[4] = {{&SetModeH, 1}, {&H1, 1}, {&H2, 2}, {&H3, 3}};
    LevelButton unitCooling[4] = {{&SetModeC, 1}, {&C1, 1}, {&C2, 2}, {&C3, 3}};
    LevelButton groupHeating[4] = {{&SetGroupModeH, 0}, {&BitBtn30, 1}, {&BitBtn31, 2}, {&BitBtn32, 3}};
    LevelButton groupCooling[4] = {{&SetGroupModeC, 0}, {&BitBtn33, 1}, {&BitBtn34, 2}, {&BitBtn35, 3}};
};

} // namespace veltrix
