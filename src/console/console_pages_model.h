#pragma once

#include "app/field.h"

namespace veltrix {

// The page "products": per device kind the address edits of the chosen device and its coupling
// buttons (the UID lists and filter boxes belong to the link, which fills them), and the identity
// grid.
struct ProductsPageModel : PageModel {
    explicit ProductsPageModel(FieldRegistry& window) : PageModel(window) {
        for (const char* name : {"BitBtn6", "BitBtn7"})
            window.declareInert(QLatin1String(name), QStringLiteral("hidden: addresses are set by coupling"));
        for (const char* name : {"ConnectREF", "DisConnectRef", "BitBtn8", "BitBtn9"})
            window.declareNotAvailable(QLatin1String(name));
    }

    VELTRIX_FIELD(TabSheet9, Panel);
    VELTRIX_FIELD(iUID, Edit);
    VELTRIX_FIELD(iSITE, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iGROUP, Edit, .text = QStringLiteral("A"));
    VELTRIX_FIELD(iID, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iCOUPLE, Edit, .text = QStringLiteral("1"), .visible = false);
    VELTRIX_FIELD(BitBtn6, Button, .visible = false);
    VELTRIX_FIELD(ConnectREF, Button);
    VELTRIX_FIELD(DisConnectRef, Button);

    VELTRIX_FIELD(iUIDEXH, Edit);
    VELTRIX_FIELD(iSITEEXH, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iGROUPEXH, Edit, .text = QStringLiteral("D"));
    VELTRIX_FIELD(iIDEXH, Edit, .text = QStringLiteral("007"));
    VELTRIX_FIELD(iCOUPLEEXH, Edit, .text = QStringLiteral("1"), .visible = false);
    VELTRIX_FIELD(BitBtn7, Button, .visible = false);
    VELTRIX_FIELD(BitBtn8, Button);
    VELTRIX_FIELD(BitBtn9, Button);

    VELTRIX_FIELD(TabSheet10, Panel);
    VELTRIX_FIELD(iUIDHKC, Edit);
    VELTRIX_FIELD(iSITEHKC, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iGROUPHKC, Edit, .text = QStringLiteral("A"));
    VELTRIX_FIELD(iIDHKC, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iCOUPLEHKC, Edit, .text = QStringLiteral("1"), .visible = false);
    VELTRIX_FIELD(BitBtn29, Button, .visible = false);
    VELTRIX_FIELD(ConnectHKCUnits, Button);
    VELTRIX_FIELD(DisconnectHKCUnits, Button);

    VELTRIX_FIELD(StringGridUID, Grid);
    VELTRIX_FIELD(btnUpdateUIDGrid, Button, .visible = false);
};

// The page "Ventilation": the device grids, the chosen devices, "Expert" and its command panel.
struct VentilationPageModel : PageModel {
    explicit VentilationPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(StringGrid1, Grid);
    VELTRIX_FIELD(StringGrid2, Grid);
    VELTRIX_FIELD(Expert, CheckBox);
    VELTRIX_FIELD(CommandPanel, Panel, .visible = false);
    VELTRIX_FIELD(dspUID, Edit);
    VELTRIX_FIELD(btnUpdateGrid, Button, .visible = false);
    VELTRIX_FIELD(UPDATESGIDINFIELDSREF, Button, .visible = false);
    VELTRIX_FIELD(UPDATESGIDINFIELDSEXH, Button, .visible = false);

    // The expert commands of the command panel, enabled only while the chosen device is of their
    // kind; their buttons come with the command panel's pages.
    VELTRIX_FIELD(btnWriteQnomRefUnit, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn13, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn15, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn16, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn20, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn21, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn22, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn24, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn11, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn17, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn19, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn23, Button, .pendingControl = true);
    VELTRIX_FIELD(BitBtn25, Button, .pendingControl = true);
    VELTRIX_FIELD(btnSetBoxType, Button, .pendingControl = true);
};

} // namespace veltrix
