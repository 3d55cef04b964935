#pragma once

#include "app/field.h"

namespace veltrix {

// The wizard's page "upload to products" (beyond its product list): the run and its phases, their
// status panels, the RF log, the progress of a run, and the hidden buttons of the single-device steps.
struct UploadPageModel : PageModel {
    explicit UploadPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(Start, Button);
    VELTRIX_FIELD(btnConnectAllDevicesToRF, Button);
    VELTRIX_FIELD(btnDisConnectAllDevicesFromRF, Button);
    VELTRIX_FIELD(btnStartRFConfig, Button, .visible = false); // "WSGID": the connect phase as it is set
    VELTRIX_FIELD(btnSetQnomViaRF, Button);
    VELTRIX_FIELD(btnSetBoxTypeViaRF, Button);
    VELTRIX_FIELD(btnAddRefUnitsToBoxes, Button);
    VELTRIX_FIELD(BitBtn39, Button); // "Stop"
    // Runs again only the steps of the devices that failed or did not run, as the state table shows.
    VELTRIX_FIELD(btnRetryFailed, Button);
    // Asks every device whether it holds what the project says, as far as the frames can read it back.
    VELTRIX_FIELD(btnVerifyInstallation, Button);
    // Replaces the product chosen in the list by the device whose button is pressed next.
    VELTRIX_FIELD(btnSwapDevice, Button);
    // Each device of the project by each step of the upload: OK, failed, not run or running.
    VELTRIX_FIELD(gridUploadState, Grid);

    // One status panel per phase: white, then lime without errors or red.
    VELTRIX_FIELD(pconnectall, Panel);
    VELTRIX_FIELD(psetqnom, Panel);
    VELTRIX_FIELD(psetboxtype, Panel);
    VELTRIX_FIELD(paddrefunits, Panel);

    VELTRIX_FIELD(RFLog, Memo, .items = {QStringLiteral("RFLog")});
    // Where a run is: the phase, the device n of m and the device being worked on.
    VELTRIX_FIELD(UploadProgress, Progress, .minimum = 0, .maximum = 1);

    // The single-device steps, run by the phases; their buttons stay hidden.
    VELTRIX_FIELD(btnConnectVNUSerialToSGI, Button, .visible = false);
    VELTRIX_FIELD(btnConnectREFSerialToSGI, Button, .visible = false);
    VELTRIX_FIELD(btnSetQnomRefUnit, Button, .visible = false);
    VELTRIX_FIELD(btnSetBoxTypeRF, Button, .visible = false);
    VELTRIX_FIELD(btnClearBoxList, Button, .visible = false);
    VELTRIX_FIELD(btnAddRefUnitToExhBoxList, Button, .visible = false);
    VELTRIX_FIELD(btnRestartEXHBox, Button, .visible = false);
    VELTRIX_FIELD(btnSetUnitsIntoFineTuning, Button, .visible = false);
    VELTRIX_FIELD(btnSetUnitsIntoNormalMode, Button, .visible = false);
};

// The tab "finetuning + reporting": its page control, and its pages "2)  Start finetune mode" and
// "5) Stop finetune mode" with their runs, status panels, logs and progress.
struct FineTuningPagesModel : PageModel {
    explicit FineTuningPagesModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(PageControl5, Pages, .index = 0);

    VELTRIX_FIELD(btnSetDevicesIntoFineTuning, Button); // "start finetuning"
    VELTRIX_FIELD(pfinetuning, Panel);
    VELTRIX_FIELD(RFLog2, Memo);
    VELTRIX_FIELD(FineTuningProgress, Progress, .minimum = 0, .maximum = 1);
    // Each unit of the last run and how it ended, so that a failed unit shows without reading the log.
    VELTRIX_FIELD(FineTuningUnits, List);
    // "Stop" beside the run, so that the technician need not go to the upload page to end it.
    VELTRIX_FIELD(btnStopFineTuningRun, Button);

    VELTRIX_FIELD(btnStopFineTuning, Button); // "stop finetuning"
    VELTRIX_FIELD(pnormalmode, Panel);
    VELTRIX_FIELD(RFLog3, Memo);
    VELTRIX_FIELD(NormalModeProgress, Progress, .minimum = 0, .maximum = 1);
    VELTRIX_FIELD(NormalModeUnits, List);
    VELTRIX_FIELD(btnStopNormalModeRun, Button);
};

// The commissioning pages of the main window, declared once into its registry; the shell owns them.
struct CommissioningPages {
    explicit CommissioningPages(FieldRegistry& main) : upload(main), fineTuning(main) {}
    CommissioningPages(const CommissioningPages&) = delete;
    CommissioningPages& operator=(const CommissioningPages&) = delete;

    UploadPageModel upload;
    FineTuningPagesModel fineTuning;
};

} // namespace veltrix
