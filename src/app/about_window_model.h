#pragma once

#include "app/field.h"

namespace veltrix {

// The window TForm1: the splash picture at start, and the about page with the version check and the
// self-update. On the splash only the picture shows; the about page shows the rest. The window's
// text is its caption (computer name and user name).
struct AboutWindowModel : PageModel {
    explicit AboutWindowModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(TForm1, Window, .visible = false);
    VELTRIX_FIELD(VersionInfo, Memo, .visible = false);
    VELTRIX_FIELD(Close, Button, .visible = false);
    VELTRIX_FIELD(GetDHKCSoftwareVersionWebPage, Button, .visible = false);
    VELTRIX_FIELD(UpdateDHKCSoftwareVersionWebPage, Button, .visible = false);
    VELTRIX_FIELD(dspSofwareVersionAvaialbleOnWebPage, Edit, .text = QStringLiteral("0.0"), .visible = false);
    // The address of the new executable on the maker's web site.
    VELTRIX_FIELD(DownloadURL, Edit, .visible = false);
    // The running executable, which the update replaces.
    VELTRIX_FIELD(dspLocalFileName, Edit, .visible = false);
    VELTRIX_FIELD(dspDownLoadProgress, Progress, .visible = false);
    VELTRIX_FIELD(btnCancelDownload, Button, .visible = false);
    // The status line along the bottom; it keeps the last text.
    VELTRIX_FIELD(dspDownloadStatus, Label, .visible = false);
    // The raw version page as read, kept out of sight.
    VELTRIX_FIELD(Memo2, Memo, .visible = false);
};

} // namespace veltrix
