#pragma once

#include "app/field.h"

namespace veltrix {

// The page "products": per device kind the address edits of the chosen device and its coupling
// buttons (the UID lists and filter boxes belong to the link, which fills them), and the identity
// grid.
struct ProductsPageModel : PageModel {
    explicit ProductsPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(TabSheet9, Panel);
    VELTRIX_FIELD(iUID, Edit);
    VELTRIX_FIELD(iSITE, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iGROUP, Edit, .text = QStringLiteral("A"));
    VELTRIX_FIELD(iID, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iCOUPLE, Edit, .text = QStringLiteral("1"), .visible = false);
    VELTRIX_FIELD(BitBtn6, Button, .text = QStringLiteral("Set SID"), .visible = false);
    VELTRIX_FIELD(ConnectREF, Button, .text = QStringLiteral("Connect to S G I"));
    VELTRIX_FIELD(DisConnectRef, Button, .text = QStringLiteral("Disconnect from S G I"));

    VELTRIX_FIELD(iUIDEXH, Edit);
    VELTRIX_FIELD(iSITEEXH, Edit, .text = QStringLiteral("001"));
    VELTRIX_FIELD(iGROUPEXH, Edit, .text = QStringLiteral("D"));
    VELTRIX_FIELD(iIDEXH, Edit, .text = QStringLiteral("007"));
    VELTRIX_FIELD(iCOUPLEEXH, Edit, .text = QStringLiteral("1"), .visible = false);
    VELTRIX_FIELD(BitBtn7, Button, .text = QStringLiteral("Set SID"), .visible = false);
    VELTRIX_FIELD(BitBtn8, Button, .text = QStringLiteral("Connect to S G I"));
    VELTRIX_FIELD(BitBtn9, Button, .text = QStringLiteral("Disconnect from S G I"));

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
    // kind (a grid row chosen); the logic reads their captions for its messages.
    VELTRIX_FIELD(btnWriteQnomRefUnit, Button, .text = QStringLiteral("Write Q nom"), .enabled = false);
    VELTRIX_FIELD(BitBtn13, Button, .text = QStringLiteral("Read Q nom"), .enabled = false);
    VELTRIX_FIELD(BitBtn15, Button, .text = QStringLiteral("Start finetuning "), .enabled = false);
    VELTRIX_FIELD(BitBtn16, Button, .text = QStringLiteral("Stop finetuning"), .enabled = false);
    VELTRIX_FIELD(BitBtn20, Button, .text = QStringLiteral("Stop all"), .enabled = false);
    VELTRIX_FIELD(BitBtn21, Button, .text = QStringLiteral("Start all"), .enabled = false);
    VELTRIX_FIELD(BitBtn22, Button, .text = QStringLiteral("Status"), .enabled = false);
    VELTRIX_FIELD(BitBtn24, Button, .text = QStringLiteral("Restart device"), .enabled = false);
    VELTRIX_FIELD(BitBtn11, Button, .text = QStringLiteral("REF unit >>>> EXH-box"), .enabled = false);
    VELTRIX_FIELD(BitBtn17, Button, .text = QStringLiteral("Read box type"), .enabled = false);
    VELTRIX_FIELD(BitBtn19, Button, .text = QStringLiteral("Delete devices"), .enabled = false);
    VELTRIX_FIELD(BitBtn23, Button, .text = QStringLiteral("Status"), .enabled = false);
    VELTRIX_FIELD(BitBtn25, Button, .text = QStringLiteral("Restart device"), .enabled = false);
    VELTRIX_FIELD(btnSetBoxType, Button, .text = QStringLiteral("Set Box Type"), .enabled = false);
};

} // namespace veltrix
