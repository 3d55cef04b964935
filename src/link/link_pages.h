#pragma once

#include "app/field.h"
#include "link/protocol.h"

#include <array>

namespace veltrix {

// The main window's fields that the radio link and the decoder fill or read: the logs, the UID lists
// with their filter boxes, the sites in use, the selected devices' addresses, and the page
// "USB Veltrix info".
struct LinkMainFields : PageModel {
    explicit LinkMainFields(FieldRegistry& window) : PageModel(window) {}

    // Logs, bounded: a memo is emptied when a line beyond its limit arrives.
    VELTRIX_FIELD(ComLog, Memo, .lineLimit = protocol::kLogMemoLines);
    VELTRIX_FIELD(Memo1, Memo, .lineLimit = protocol::kLogMemoLines);
    VELTRIX_FIELD(Memo3, Memo, .lineLimit = protocol::kLogMemoLines);
    VELTRIX_FIELD(Edit1, Edit);
    VELTRIX_FIELD(Edit3, Edit);
    VELTRIX_FIELD(btnSendCommand1, Button, .text = QStringLiteral("Send command"));
    VELTRIX_FIELD(btnSendCommandHC, Button);

    // Devices heard in the scan: not coupled / coupled, per kind, with the "only from a button press"
    // filter of each kind.
    VELTRIX_FIELD(UIDSNOTCOUPLEDREF, List);
    VELTRIX_FIELD(UIDSCOUPLEDREF, List);
    VELTRIX_FIELD(UIDSNOTCOUPLEDEXH, List);
    VELTRIX_FIELD(UIDSCOUPLEDEXH, List);
    VELTRIX_FIELD(UIDSNOTCOUPLEDHKC, List);
    VELTRIX_FIELD(UIDSCOUPLEDHKC, List);
    VELTRIX_FIELD(cbxAddOnlyFromButtonConfirmREFUnits, CheckBox);
    VELTRIX_FIELD(cbxAddOnlyFromButtonConfirmEXHUnits, CheckBox);
    VELTRIX_FIELD(cbxAddOnlyFromButtonConfirmHKCUnits, CheckBox);
    VELTRIX_FIELD(SiteNrsInUse, List);
    VELTRIX_FIELD(SiteNrsInUse2, List);

    // The one list of the filter boxes, in device-kind order (refresh unit, exhaust box, heating/cooling).
    std::array<Field*, 3> filterBoxes() const {
        return {&cbxAddOnlyFromButtonConfirmREFUnits, &cbxAddOnlyFromButtonConfirmEXHUnits,
                &cbxAddOnlyFromButtonConfirmHKCUnits};
    }
    // The UID lists in device-kind order, not coupled then coupled.
    std::array<Field*, 6> uidLists() const {
        return {&UIDSNOTCOUPLEDREF, &UIDSCOUPLEDREF,    &UIDSNOTCOUPLEDEXH,
                &UIDSCOUPLEDEXH,    &UIDSNOTCOUPLEDHKC, &UIDSCOUPLEDHKC};
    }

    // The selected devices' addresses, which the console's commands are sent to.
    VELTRIX_FIELD(dspSite, Edit);
    VELTRIX_FIELD(dspGroup, Edit);
    VELTRIX_FIELD(dspID, Edit);
    VELTRIX_FIELD(dspQnom, Edit, .text = QStringLiteral("0"), .enabled = false);
    VELTRIX_FIELD(dspSiteEXH, Edit);
    VELTRIX_FIELD(dspGroupEXH, Edit);
    VELTRIX_FIELD(dspIDEXH, Edit);
    // The box type read back from a box, as its size: item value - 1.
    VELTRIX_FIELD(EXHBoxType, Combo,
                  .items = {QStringLiteral("250"), QStringLiteral("350"), QStringLiteral("450")}, .index = 0,
                  .enabled = false);
    VELTRIX_FIELD(dspSiteHC, Edit);
    VELTRIX_FIELD(dspGroupHC, Edit);
    VELTRIX_FIELD(dspIDHC, Edit);

    // The state of the radio link, always in sight (the main window's status bar), whatever page is
    // open: "Radio module: connected", "lost", "not connected" or "not chosen".
    VELTRIX_FIELD(linkState, Label, .text = QStringLiteral("Radio module: not chosen"));

    // Page "USB Veltrix info".
    VELTRIX_FIELD(pUsbInfo, Panel);
    VELTRIX_FIELD(btnShowCopmportForm, Button);
    VELTRIX_FIELD(BitBtn51, Button);
    VELTRIX_FIELD(dspCurrentComportUser, Edit);
    VELTRIX_FIELD(comEdit, Edit);
    VELTRIX_FIELD(ComStatus, Shape);
    VELTRIX_FIELD(ckDelay, CheckBox);
    VELTRIX_FIELD(dspSleepTime, Edit, .text = QStringLiteral("1"));
    VELTRIX_FIELD(txtManualCommand, Edit);
    VELTRIX_FIELD(btnSendManualCommand, Button);
    VELTRIX_FIELD(btnBCCATest, Button);
    // Brings back the demo mode's simulator window once it was closed; shown only in demo mode.
    VELTRIX_FIELD(btnShowSimulator, Button, .visible = false);
};

// The communication window TRS232 "Communication box".
struct CommunicationWindowModel : PageModel {
    explicit CommunicationWindowModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_EVENT(FormShow);

    VELTRIX_FIELD(TRS232, Window, .visible = false);
    VELTRIX_FIELD(dspCurrentComport, Edit);
    VELTRIX_FIELD(ListBox1, List);
    VELTRIX_FIELD(btnDebug, Button);
    VELTRIX_FIELD(dspComport, Combo);
    VELTRIX_FIELD(dspBaudrate, Combo);
    VELTRIX_FIELD(dspDatabits, Combo);
    VELTRIX_FIELD(dspParity, Combo);
    VELTRIX_FIELD(dspStopBits, Combo);
    VELTRIX_FIELD(OpenRelaisBoxCommunictionPort, Button);
    VELTRIX_FIELD(CloseRelaisBoxCommunictionPort, Button);
    VELTRIX_FIELD(BitBtn2, Button);
    VELTRIX_FIELD(BitBtn3, Button);
    VELTRIX_FIELD(ComMemo, Memo, .lineLimit = protocol::kComMemoLines);
    VELTRIX_FIELD(ComInfo, Memo, .lineLimit = protocol::kLogMemoLines);
    VELTRIX_FIELD(BitBtn1, Button);
    VELTRIX_FIELD(comEdit, Edit);
    VELTRIX_FIELD(ComStatus, Shape);
    VELTRIX_FIELD(SerialCommandEdit, Edit);
    VELTRIX_FIELD(Button2, Button);
    VELTRIX_FIELD(btnCancel, Button);
    VELTRIX_FIELD(btnExit, Button);
};

// The first-time-run wizard TForm3: three steps to find the radio module.
struct FirstRunWizardModel : PageModel {
    explicit FirstRunWizardModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_EVENT(FormCreate);
    VELTRIX_EVENT(FormClose);

    VELTRIX_FIELD(TForm3, Window, .visible = false);
    VELTRIX_FIELD(PageControl1, Pages, .index = 0);
    VELTRIX_FIELD(TabSheet1, Panel);
    VELTRIX_FIELD(TabSheet2, Panel);
    VELTRIX_FIELD(TabSheet3, Panel);
    VELTRIX_FIELD(BitBtn3, Button);
    VELTRIX_FIELD(BitBtn2, Button);
    VELTRIX_FIELD(BitBtn4, Button);
    VELTRIX_FIELD(ListBox1, List);
    VELTRIX_FIELD(BitBtn1, Button);
    VELTRIX_FIELD(exit, Button);
};

} // namespace veltrix
