#pragma once

#include "app/field.h"

namespace veltrix {

// The page "7) Reporting" of the finetuning tab: preview or save each report, and the saved reports.
// The list of saved reports, FileListBox2, is declared with the start page's lists, which fill it.
struct ReportingPageModel : PageModel {
    explicit ReportingPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(btnGenerateAuditorReport, Button); // "Preview auditor report"
    VELTRIX_FIELD(btnSaveAuditorReport, Button);     // "Save  auditor report"
    VELTRIX_FIELD(BitBtn2, Button);                  // "Preview product report"
    VELTRIX_FIELD(btnSaveProductReport, Button);     // "Save product report"

    VELTRIX_FIELD(btnOpenReport, Button); // "Open file"
    VELTRIX_FIELD(BitBtn5, Button);       // "Delete file"
    VELTRIX_FIELD(BitBtn3, Button);       // "Open in explorer"
};

} // namespace veltrix
