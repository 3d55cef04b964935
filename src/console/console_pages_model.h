#pragma once

#include "app/field.h"
#include "console/command_panel_model.h"
#include "console/heating_cooling_page_model.h"

#include <array>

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

    // One connection block: the device's UID, the address it is to be coupled to and the coupling flag.
    struct Block {
        Field* uid;
        Field* site;
        Field* group;
        Field* id;
        Field* couple;
    };
    // The blocks in device-kind order (refresh unit, exhaust box, heating/cooling unit).
    std::array<Block, 3> blocks() const {
        return {{{&iUID, &iSITE, &iGROUP, &iID, &iCOUPLE},
                 {&iUIDEXH, &iSITEEXH, &iGROUPEXH, &iIDEXH, &iCOUPLEEXH},
                 {&iUIDHKC, &iSITEHKC, &iGROUPHKC, &iIDHKC, &iCOUPLEHKC}}};
    }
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

    // The commands to the chosen refresh unit and to the chosen exhaust box.
    std::array<Field*, 8> refreshUnitCommands() const {
        return {&btnWriteQnomRefUnit,
                &BitBtn13,
                &BitBtn15,
                &BitBtn16,
                &BitBtn20,
                &BitBtn21,
                &BitBtn22,
                &BitBtn24};
    }
    std::array<Field*, 6> exhaustBoxCommands() const {
        return {&BitBtn11, &BitBtn17, &BitBtn19, &BitBtn23, &BitBtn25, &btnSetBoxType};
    }
};

// The expert console's pages of the main window, declared together; the shell owns them and hands each
// console the ones it uses.
struct ConsolePageModels {
    explicit ConsolePageModels(FieldRegistry& main)
        : products(main), ventilation(main), commandPanel(main), heatingCooling(main) {}

    ProductsPageModel products;
    VentilationPageModel ventilation;
    CommandPanelModel commandPanel;
    HeatingCoolingPageModel heatingCooling;
};

} // namespace veltrix
