#pragma once

#include "app/field.h"

namespace veltrix {

// The command panel of the page "Ventilation" (shown while "Expert" is ticked): the values the device
// commands send, the hidden single senders that the repeating commands are made of, and the "Stop" of
// a command that waits; and the release buttons of the page "USB Veltrix info". The command buttons
// themselves are declared with the page (VentilationPageModel), whose row selection enables them.
struct CommandPanelModel : PageModel {
    explicit CommandPanelModel(FieldRegistry& window) : PageModel(window) {
        window.declareInert(btnSendCommand1b, QStringLiteral("a second send button without action"));
    }

    VELTRIX_FIELD(dspQNomToSet, Edit, .text = QStringLiteral("050"));
    VELTRIX_FIELD(EXHBoxTypeToSet, Combo, .text = QStringLiteral("250"),
                  .items = {QStringLiteral("250"), QStringLiteral("350"), QStringLiteral("450")}, .index = 0);
    VELTRIX_FIELD(dspRemoteCO2Level, Edit, .text = QStringLiteral("0800"));
    VELTRIX_FIELD(dspEEPROMPLACE, Edit, .text = QStringLiteral("008"));
    VELTRIX_FIELD(dspEEPROMDATA, Edit, .text = QStringLiteral("008"));
    VELTRIX_FIELD(dspManVentTime, Combo, .text = QStringLiteral("2"),
                  .items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                            QStringLiteral("8")},
                  .index = 1);
    VELTRIX_FIELD(dspManVentTime2, Edit, .visible = false);

    VELTRIX_FIELD(BitBtn10, Button, .text = QStringLiteral("Set remote CO2 level"));
    VELTRIX_FIELD(BitBtn56, Button, .text = QStringLiteral("btnWriteEEPROMViaUID"));
    VELTRIX_FIELD(BitBtn63, Button, .text = QStringLiteral("Set man vent time (hours)"));
    VELTRIX_FIELD(BitBtn62, Button, .text = QStringLiteral("Set man vent time"), .visible = false);
    VELTRIX_FIELD(BitBtn14, Button, .text = QStringLiteral("BitBtn14"), .visible = false);
    VELTRIX_FIELD(BitBtn18, Button, .text = QStringLiteral("BitBtn18"), .visible = false);
    VELTRIX_FIELD(WriteEEPRMDATATOXPLACE, Button, .text = QStringLiteral("WriteEEPRMDATATOXPLACE"),
                  .visible = false);
    VELTRIX_FIELD(ReadEEPROMDATAFROMADDRESS, Button, .text = QStringLiteral("ReadEEPROMDATAFROMADDRESS"),
                  .visible = false);
    VELTRIX_FIELD(btnSendCommand1b, Button, .text = QStringLiteral("Send command"), .enabled = false);
    // Ends the wait of the command that runs; enabled only while one runs.
    VELTRIX_FIELD(btnStopCommand, Button, .text = QStringLiteral("Stop"), .enabled = false);

    // Page "USB Veltrix info": release a device whatever address it holds.
    VELTRIX_FIELD(iUIDToDisconnect, Edit);
    VELTRIX_FIELD(Button1, Button, .text = QStringLiteral("Disconnect refresh unit from Veltrix"));
    VELTRIX_FIELD(UIDExhBoxToDecouple, Edit);
    VELTRIX_FIELD(Button3, Button, .text = QStringLiteral("Disconnect exhaust box from Veltrix"));
};

} // namespace veltrix
