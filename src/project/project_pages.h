#pragma once

#include "app/language.h"

#include "app/field.h"

#include <array>

namespace veltrix {

// The wizard's page "Start" (choose, start or delete a project; its site number; its country;
// manuals), and the fields of the later wizard pages that the project file fills.
struct StartPageModel : PageModel {
    explicit StartPageModel(FieldRegistry& window) : PageModel(window) {}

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
    // The language of the windows, each in its own name; kept in the settings file.
    VELTRIX_FIELD(cbxLanguage, Combo, .items = Language::names(), .index = 0);
    // Empties the project; kept hidden, as technicians never need it by hand.
    VELTRIX_FIELD(ClearRooms, Button, .visible = false, .pendingControl = true);
    // The products page's "scan" runs the same site-number scan as the new-project step.
    VELTRIX_FIELD(btnScanSiteNumbers, Button);

    // The saved reports, shown on the reporting page; filled with the other file lists.
    VELTRIX_FIELD(FileListBox2, List);
};

// The wizard's page "refresh units": the dry rooms with their function and flow, the units in each
// room, and the panel that listens for a unit's button. The room total sits in the top bar.
struct RefreshUnitsPageModel : PageModel {
    explicit RefreshUnitsPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(pRooms, Panel);
    VELTRIX_FIELD(Rooms, List);
    VELTRIX_FIELD(BitBtn37, Button); // "+"
    VELTRIX_FIELD(btnDeleteRoom, Button);

    VELTRIX_FIELD(pEnterRoomName, Panel, .visible = false);
    VELTRIX_FIELD(dspRoomName, Edit);
    VELTRIX_FIELD(BitBtn40, Button); // "Return"
    VELTRIX_FIELD(BitBtn41, Button); // "Next step"

    // The room functions as pictures; the number is the function code.
    VELTRIX_FIELD(pRoomTypes, Panel, .visible = false);
    VELTRIX_FIELD(Image1, Button);
    VELTRIX_FIELD(Image2, Button);
    VELTRIX_FIELD(Image3, Button);
    VELTRIX_FIELD(Image4, Button);
    VELTRIX_FIELD(Image5, Button);
    VELTRIX_FIELD(BitBtn42, Button); // "previous step"

    VELTRIX_FIELD(pRoomFlow, Panel, .visible = false);
    VELTRIX_FIELD(ScrollBar1, Slider, .minimum = 0, .maximum = 999);
    VELTRIX_FIELD(dspQTheoretical, Edit);
    VELTRIX_FIELD(BitBtn43, Button); // "Return"
    VELTRIX_FIELD(BitBtn44, Button); // "Next step"

    VELTRIX_FIELD(pRoom, Panel, .visible = false);
    VELTRIX_FIELD(dspSelectedRoomName, Edit);
    VELTRIX_FIELD(dspSelectedRoomFunction, Edit);
    VELTRIX_FIELD(dspSelectedQTheoretical, Edit);
    VELTRIX_FIELD(btnAddRefUnit, Button);

    // One panel per unit slot; panel n shows slot n - 1 and its delete button deletes that slot.
#define VELTRIX_UNIT_PANEL(n, deleteButton)                                                                  \
    VELTRIX_FIELD(pRef##n, Panel, .visible = false);                                                         \
    VELTRIX_FIELD(dspSNRef##n, Edit);                                                                        \
    VELTRIX_FIELD(dspSiteRef##n, Edit);                                                                      \
    VELTRIX_FIELD(dspGroupRef##n, Edit);                                                                     \
    VELTRIX_FIELD(dspIDRef##n, Edit);                                                                        \
    VELTRIX_FIELD(dspQnomToSetRef##n, Edit);                                                                 \
    VELTRIX_FIELD(dspQmaxToSetRef##n, Edit);                                                                 \
    VELTRIX_FIELD(dspCCRef##n, Edit);                                                                        \
    VELTRIX_FIELD(dspPTRef##n, Edit);                                                                        \
    VELTRIX_FIELD(dspFTRef##n, Edit);                                                                        \
    VELTRIX_FIELD(deleteButton, Button)
    VELTRIX_UNIT_PANEL(1, btnDeleteRefUnitInRoom);
    VELTRIX_UNIT_PANEL(2, btnDeleteRefUnitInRoom2);
    VELTRIX_UNIT_PANEL(3, btnDeleteRefUnitInRoom3);
    VELTRIX_UNIT_PANEL(4, btnDeleteRefUnitInRoom4);
#undef VELTRIX_UNIT_PANEL

    // Listening for a unit's button; the serial number may also be typed.
    VELTRIX_FIELD(pControlPanel, Panel, .visible = false);
    VELTRIX_FIELD(dspRoomNameAddingUnit, Edit);
    VELTRIX_FIELD(dspSerialNumberDetected, Edit);
    VELTRIX_FIELD(dspCountryCodeFound, Edit);
    VELTRIX_FIELD(dspProductTypeFound, Edit);
    VELTRIX_FIELD(dspFanTypeFound, Edit);
    VELTRIX_FIELD(dspQMaxFound, Edit);
    VELTRIX_FIELD(dspTimeout, Edit);
    VELTRIX_FIELD(btnSerialNrOK, Button);
    VELTRIX_FIELD(BitBtn64, Button); // "cancel"
    // Steps of the detection that the page runs itself; their buttons stay hidden.
    VELTRIX_FIELD(btnFindSerial, Button, .visible = false);
    VELTRIX_FIELD(btnGetQmax, Button, .visible = false);
    VELTRIX_FIELD(ReadEEPROMVIAUID, Button, .visible = false);

    // Top bar: the flow of all units.
    VELTRIX_FIELD(dspTotalM3HRefUnits, Edit);
};

// The wizard's page "exhaust boxes": the boxes, the listening panel for a box's button, the rooms
// each box extracts from with the flow it needs and the suggested box type; and the product list of
// the page "upload to products" that is packed from them.
struct ExhaustBoxesPageModel : PageModel {
    explicit ExhaustBoxesPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(pExhBoxes, Panel);
    VELTRIX_FIELD(ExhBoxes, List);
    VELTRIX_FIELD(btnAddEXHBoxRoom, Button); // "+"
    VELTRIX_FIELD(btnDeleteExhBox, Button);  // "-"
    // A broadcast scan of three cycles, kept hidden.
    VELTRIX_FIELD(scanning, Button, .visible = false);

    VELTRIX_FIELD(pExhaustBoxInfo, Panel, .visible = false);
    VELTRIX_FIELD(dspSerialExh, Edit);
    VELTRIX_FIELD(dspSiteNrExh, Edit);
    VELTRIX_FIELD(dspGroupNrExh, Edit);
    VELTRIX_FIELD(dspIdNrExh, Edit);
    VELTRIX_FIELD(dspLocationName, Edit);
    VELTRIX_FIELD(dspBoxType, Edit);
    VELTRIX_FIELD(dspM3HNeeded, Edit);
    VELTRIX_FIELD(dspBoxTypeSugested, Edit);
    VELTRIX_FIELD(RoomListExh, List);
    VELTRIX_FIELD(SerialNumberListExh, List);
    VELTRIX_FIELD(BitBtn27, Button); // "Edit"
    VELTRIX_FIELD(btnCalculateM3HNeeded, Button, .visible = false);
    // Shown when the type the upload writes differs from the size the box reported.
    VELTRIX_FIELD(lblBoxTypeUpload, Label, .visible = false);
    // The id label to stick on the box, one picture per box type; the suggestion shows one.
    VELTRIX_FIELD(picture250, Label);
    VELTRIX_FIELD(picture350, Label, .visible = false);
    VELTRIX_FIELD(picture450, Label, .visible = false);

    VELTRIX_FIELD(pFindEXHBox, Panel, .visible = false);
    VELTRIX_FIELD(dspSerialNumberDetectedExh, Edit);
    VELTRIX_FIELD(dspModeExh, Edit);
    VELTRIX_FIELD(dspSoftwareModeExh, Edit);
    VELTRIX_FIELD(dspFanTypeFoundExh, Edit);
    VELTRIX_FIELD(dspTimeoutEXHBox, Edit);
    VELTRIX_FIELD(dspLocationNameEXHBox, Edit);
    VELTRIX_FIELD(btnSerialNrOKEhx, Button);   // "ok"
    VELTRIX_FIELD(btnCancelAddEXHBox, Button); // "Cancel"
    VELTRIX_FIELD(btnFindSerialExh, Button, .visible = false);

    VELTRIX_FIELD(pRoomListToAdd, Panel, .visible = false);
    VELTRIX_FIELD(RoomListForExhBox, List);
    VELTRIX_FIELD(RoomListExhTijdelijk, List);
    VELTRIX_FIELD(btnAddRoomToExhBox, Button);
    VELTRIX_FIELD(btnDeleteRoomToExhBox, Button);
    VELTRIX_FIELD(ReturnToExhBoxMain, Button);

    // Page "upload to products": the products packed for the upload and the one chosen.
    VELTRIX_FIELD(ListSerialNumbers, List);
    VELTRIX_FIELD(dspSerialRF, Edit);
    VELTRIX_FIELD(dspSiteRF, Edit);
    VELTRIX_FIELD(dspGroupRF, Edit);
    VELTRIX_FIELD(dspIDRF, Edit);
    VELTRIX_FIELD(dspTypeRF, Edit);
    VELTRIX_FIELD(btnFillInRFData, Button, .visible = false);
};

// The general information of the report pages, saved with the project (in this order).
struct GeneralInfoModel : PageModel {
    explicit GeneralInfoModel(FieldRegistry& window) : PageModel(window) {}

#define VELTRIX_GENERAL_INFO(name) VELTRIX_FIELD(name, Edit)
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

    // The fields in the order of generalInfoKeys(), the order the project file keeps them in.
    std::array<Field*, 17> fields() const {
        return {&cnameprename,
                &clientstreet,
                &cleienthousnr,
                &clientpostcode,
                &clientcity,
                &clientepbfilenummer,
                &clientventilationsysytem,
                &installername,
                &installerstreet,
                &installerhousenr,
                &installerpostcode,
                &installercity,
                &installervatnumber,
                &auditorname,
                &auditordateofmeasrurement,
                &namebrandmeasuretool,
                &calibrationdatemeasuretool};
    }
};

// The wizard's page "extraction valves": the wet rooms, the steps that enter one (name, function,
// flow), and the selected room with its valves sharing the room's flow. The valve total sits in the
// top bar.
struct ValveRoomsPageModel : PageModel {
    explicit ValveRoomsPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_FIELD(pexvalves, Panel);
    VELTRIX_FIELD(exvalves, List);
    VELTRIX_FIELD(BitBtn49, Button); // "+"
    VELTRIX_FIELD(BitBtn45, Button); // "-"

    VELTRIX_FIELD(pEnterValvesRoomName, Panel, .visible = false);
    VELTRIX_FIELD(dspValvesRoomName, Edit);
    VELTRIX_FIELD(BitBtn57, Button); // "Return"
    VELTRIX_FIELD(BitBtn58, Button); // "Next step"

    // The wet-room functions as pictures with their captions under them; both choose the function
    // (kitchen 1 to toilet 5).
    VELTRIX_FIELD(pvalvesroomfunction, Panel, .visible = false);
    VELTRIX_FIELD(Image9, Button);
    VELTRIX_FIELD(Image10, Button);
    VELTRIX_FIELD(Image11, Button);
    VELTRIX_FIELD(Image12, Button);
    VELTRIX_FIELD(Image13, Button);
    VELTRIX_FIELD(StaticText134, Button);
    VELTRIX_FIELD(StaticText135, Button);
    VELTRIX_FIELD(StaticText136, Button);
    VELTRIX_FIELD(StaticText144, Button);
    VELTRIX_FIELD(StaticText148, Button);
    VELTRIX_FIELD(BitBtn61, Button); // "previous step"

    VELTRIX_FIELD(pValvesRoomNameM3H, Panel, .visible = false);
    VELTRIX_FIELD(ScrollBar2, Slider, .minimum = 0, .maximum = 999);
    VELTRIX_FIELD(dspM3HValvesRoom, Edit);
    VELTRIX_FIELD(BitBtn59, Button); // "Return"
    VELTRIX_FIELD(BitBtn60, Button); // "Next step"

    VELTRIX_FIELD(pValves, Panel, .visible = false);
    VELTRIX_FIELD(dspValveRoomsName, Edit);
    VELTRIX_FIELD(dspValveRoomsFunction, Edit);
    VELTRIX_FIELD(dpsValveRoomsQTheoretical, Edit);
    VELTRIX_FIELD(btnAddValveToValveRoom, Button);
    // One panel per valve slot; panel n shows slot n - 1 and its delete button deletes that slot.
    VELTRIX_FIELD(pValve1, Panel, .visible = false);
    VELTRIX_FIELD(QnomValve1, Edit);
    VELTRIX_FIELD(btnDeleteValveInRoom, Button);
    VELTRIX_FIELD(pValve2, Panel, .visible = false);
    VELTRIX_FIELD(QnomValve2, Edit);
    VELTRIX_FIELD(BitBtn52, Button);
    VELTRIX_FIELD(pValve3, Panel, .visible = false);
    VELTRIX_FIELD(QnomValve3, Edit);
    VELTRIX_FIELD(BitBtn54, Button);
    VELTRIX_FIELD(pValve4, Panel, .visible = false);
    VELTRIX_FIELD(QnomValve4, Edit);
    VELTRIX_FIELD(BitBtn55, Button);

    // Top bar: the flow of all valves.
    VELTRIX_FIELD(dspTotalM3HValves, Edit);
};

// The project's pages of the main window, declared once into its registry; the shell owns them and
// hands each controller the pages it works on.
struct ProjectPages {
    explicit ProjectPages(FieldRegistry& main)
        : start(main), rooms(main), boxes(main), valves(main), generalInfo(main) {}
    ProjectPages(const ProjectPages&) = delete;
    ProjectPages& operator=(const ProjectPages&) = delete;

    StartPageModel start;
    RefreshUnitsPageModel rooms;
    ExhaustBoxesPageModel boxes;
    ValveRoomsPageModel valves;
    GeneralInfoModel generalInfo;
};

} // namespace veltrix
