#pragma once

#include "app/field.h"

namespace veltrix {

// The wizard's page "Start" (choose, start or delete a project; its site number; its country;
// manuals), and the fields of the later wizard pages that the project file fills.
struct StartPageModel : PageModel {
    explicit StartPageModel(FieldRegistry& window) : PageModel(window) {
        window.declareNotAvailable(QStringLiteral("BitBtn65"));
    }

    VELTRIX_FIELD(pOpenProject, Panel);
    VELTRIX_FIELD(FileListBox1, List);
    VELTRIX_FIELD(dspFileName, Edit, .text = QStringLiteral("*.RF"));
    VELTRIX_FIELD(btnOpenProject, Button);
    VELTRIX_FIELD(btnDeleteProject, Button);
    VELTRIX_FIELD(btnStartNewProject, Button);

    VELTRIX_FIELD(pProjectName, Panel, .visible = false);
    VELTRIX_FIELD(dspProjectName, Edit);
    VELTRIX_FIELD(BitBtn50, Button);
    VELTRIX_FIELD(btnNextProjectStep, Button);

    VELTRIX_FIELD(pScanSiteNumbers, Panel, .visible = false);
    VELTRIX_FIELD(dspSugestedSiteNr, Edit);
    VELTRIX_FIELD(btnScanSiteNumbers2, Button);
    VELTRIX_FIELD(btnPrevious, Button);
    VELTRIX_FIELD(btnScanDone, Button);

    VELTRIX_FIELD(pCountryCode, Panel, .visible = false);
    VELTRIX_FIELD(Belgium, Button);
    VELTRIX_FIELD(Netherlands, Button);
    VELTRIX_FIELD(BitBtn53, Button);
    VELTRIX_FIELD(btnCountryNext, Button);

    VELTRIX_FIELD(pManuals, Panel);
    VELTRIX_FIELD(FileListBox3, List);
    VELTRIX_FIELD(BitBtn26, Button);
    VELTRIX_FIELD(BitBtn65, Button); // "Info about the software"
    VELTRIX_FIELD(btnInstructionVideo, Button);
    // Empties the project; kept hidden, as technicians never need it by hand.
    VELTRIX_FIELD(ClearRooms, Button, .visible = false, .pendingControl = true);
    // The products page's "scan" runs the same site-number scan as the new-project step.
    VELTRIX_FIELD(btnScanSiteNumbers, Button);

    // The reports list and the lists of the rooms, boxes and wet rooms pages, filled when a project
    // is opened; their pages come later.
    VELTRIX_FIELD(FileListBox2, List, .pendingControl = true);
    VELTRIX_FIELD(Rooms, List, .pendingControl = true);
    VELTRIX_FIELD(pRoom, Panel, .visible = false, .pendingControl = true);
    VELTRIX_FIELD(RoomListExh, List, .pendingControl = true);
    VELTRIX_FIELD(ExhBoxes, List, .pendingControl = true);
    VELTRIX_FIELD(exvalves, List, .pendingControl = true);
};

// The general information of the report pages, saved with the project (in this order).
struct GeneralInfoModel : PageModel {
    explicit GeneralInfoModel(FieldRegistry& window) : PageModel(window) {}

#define VELTRIX_GENERAL_INFO(name) VELTRIX_FIELD(name, Edit, .pendingControl = true)
    VELTRIX_GENERAL_INFO(cnameprename);
    VELTRIX_GENERAL_INFO(clientstreet);
    VELTRIX_GENERAL_INFO(cleienthousnr);
    VELTRIX_GENERAL_INFO(clientpostcode);
    VELTRIX_GENERAL_INFO(clientcity);
    VELTRIX_GENERAL_INFO(clientepbfilenummer);
    VELTRIX_GENERAL_INFO(clientventilationsysytem);
    VELTRIX_GENERAL_INFO(installername);
    VELTRIX_GENERAL_INFO(installerstreet);
    VELTRIX_GENERAL_INFO(installerhousenr);
    VELTRIX_GENERAL_INFO(installerpostcode);
    VELTRIX_GENERAL_INFO(installercity);
    VELTRIX_GENERAL_INFO(installervatnumber);
    VELTRIX_GENERAL_INFO(auditorname);
    VELTRIX_GENERAL_INFO(auditordateofmeasrurement);
    VELTRIX_GENERAL_INFO(namebrandmeasuretool);
    VELTRIX_GENERAL_INFO(calibrationdatemeasuretool);
#undef VELTRIX_GENERAL_INFO
};

} // namespace veltrix
