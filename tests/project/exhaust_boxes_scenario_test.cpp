// The page "exhaust boxes" driven through its handlers, with the simulator behind the in-memory port on
// virtual time: boxes found by their button or typed, stored, deleted, given rooms, their needed flow
// and type, and the packed product list of the upload page.
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/coro.h"
#include "support/main_pages.h"
#include "support/sim_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Builds an exhaust box for the simulator: label is the name pressButton uses, mode defaults to
// "05" and the BoxType cell to 2. The first test expects such a box to report a fan type of 350.
sim::SimDevice box(const QString& label, const QString& uid, const QString& mode = "05", int type = 2) {
    sim::SimDevice d;
    d.kind = sim::DeviceKind::ExhaustBox;
    d.label = label;
    d.uid = uid;
    d.boxMode = mode;
    d.boxModeLetter = QLatin1Char('A');
    d.setCell(sim::cell::BoxType, type);
    return d;
}

QString boxSerial(int n) {
    // The box number is padded to two digits after the fixed prefix, e.g. 1 gives
    // "2048000000000201" and 10 gives "2048000000000210", so every result has sixteen characters.
    return QStringLiteral("20480000000002%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct BoxesScenario : ::testing::Test, test::SimHarness {
    Project& p = app.project();
    test::MainPages pg{app};

    // The room function's picture, by its code (1 to 5).
    Field& functionPicture(int code) {
        // Codes 1 to 5 map to Image1 to Image5, e.g. code 3 gives Image3.
        Field* const pictures[] = {&pg.rooms.Image1, &pg.rooms.Image2, &pg.rooms.Image3, &pg.rooms.Image4,
                                   &pg.rooms.Image5};
        return *pictures[code - 1];
    }

    BoxesScenario() {
        sim::Scenario sc;
        // "attic" is in an accepted mode; "old" is in mode 04 and the refusal tests expect it
        // rejected for its mode.
        sc.devices = {box("attic", boxSerial(1)), box("old", boxSerial(2), "04")};
        // A unit with only a label and UID; the refusal test expects it rejected as not being an
        // exhaust box.
        sim::SimDevice unit;
        unit.label = "unit";
        unit.uid = "1024000000000101";
        sc.devices.push_back(unit);
        startWith(sc);
        // The site is set after the start, and boxes stored from then on carry sSite "3".
        p.nSiteNr = 3;
    }
    // The location is filled before the serial so that the key press in the serial field stores
    // the box at once; the second of clock time lets the detection's handlers finish.
    void typedBox(const QString& serial, const QString& location = "Attic") {
        click(pg.boxes.btnAddEXHBoxRoom);
        pg.boxes.dspLocationNameEXHBox.setText(location);
        pg.boxes.dspSerialNumberDetectedExh.setText(serial);
        click(pg.boxes.dspSerialNumberDetectedExh, Event::KeyPress);
        clock.advance(1000);
    }
    // Each room is added by its "+", name, BitBtn41, function picture, slider position as flow and
    // "Next step", then each serial is typed as a unit of that room.
    void addRoom(const QString& name, int function, int flow, const QStringList& serials) {
        click(pg.rooms.BitBtn37);
        pg.rooms.dspRoomName.setText(name);
        click(pg.rooms.BitBtn41);
        click(functionPicture(function));
        pg.rooms.ScrollBar1.setPosition(flow);
        click(pg.rooms.BitBtn44);
        for (const QString& serial : serials) {
            click(pg.rooms.btnAddRefUnit);
            pg.rooms.dspSerialNumberDetected.setText(serial);
            click(pg.rooms.dspSerialNumberDetected, Event::KeyPress);
            clock.advance(1000);
        }
    }
    // Living 150 m3/h, Bedroom 72 m3/h with two units, Hall 72 m3/h: 294 m3/h in all.
    void threeRooms() {
        // Living 150, Bedroom 72 and Hall 72 make the 294 m3/h expected later.
        addRoom("Living", 3, 150, {"1024000000000901"});
        addRoom("Bedroom", 4, 72, {"1024000000000902", "1024000000000903"});
        addRoom("Hall", 5, 72, {"1024000000000904"});
    }
    void selectBox(int row) {
        // Setting the index alone is not enough: the click runs the list's handler that shows the
        // chosen box.
        pg.boxes.ExhBoxes.setIndex(row);
        click(pg.boxes.ExhBoxes);
    }
    void assignRooms(const QStringList& names) {
        click(pg.boxes.BitBtn27);
        for (const QString& name : names) {
            // The index is looked up again for every name because rooms already added leave the
            // list of available rooms. Rooms are added to those the box already has.
            pg.boxes.RoomListForExhBox.setIndex(int(pg.boxes.RoomListForExhBox.items().indexOf(name)));
            click(pg.boxes.btnAddRoomToExhBox);
        }
        click(pg.boxes.ReturnToExhBoxMain);
    }
};

} // namespace

// A found box waits for a location: without one, OK only asks for it, and Enter in the location
// field stores it. The stored box is selected and shown.
TEST_F(BoxesScenario, ButtonPressFindsTheBoxAndOkStoresItWithItsLocation) {
    click(pg.boxes.btnAddEXHBoxRoom);
    EXPECT_TRUE(pg.boxes.pFindEXHBox.visible());
    EXPECT_FALSE(pg.boxes.pExhBoxes.visible());
    EXPECT_EQ(s.message.text(), "press min (-) button on the exhoust box");
    ASSERT_TRUE(net.pressButton("attic"));
    clock.advance(2000);
    EXPECT_EQ(pg.boxes.dspSerialNumberDetectedExh.text(), boxSerial(1));
    EXPECT_EQ(pg.boxes.dspModeExh.text(), "05");
    EXPECT_EQ(pg.boxes.dspSoftwareModeExh.text(), "NORMAL");
    EXPECT_EQ(pg.boxes.dspFanTypeFoundExh.text(), "350");
    EXPECT_EQ(s.message.text(), "Serial number found");
    EXPECT_TRUE(pg.boxes.pFindEXHBox.visible()); // waiting for the location

    click(pg.boxes.btnSerialNrOKEhx);
    EXPECT_EQ(s.message.text(), "Enter a location name");
    EXPECT_TRUE(pg.boxes.pFindEXHBox.visible());
    pg.boxes.dspLocationNameEXHBox.setText("Attic");
    click(pg.boxes.dspLocationNameEXHBox, Event::KeyPress); // Enter in the location stores the box
    EXPECT_FALSE(pg.boxes.pFindEXHBox.visible());
    EXPECT_EQ(pg.boxes.ExhBoxes.items(), QStringList{"EXH-Box 1"});
    // The new box is chosen and shown.
    EXPECT_EQ(pg.boxes.ExhBoxes.index(), 0);
    EXPECT_TRUE(pg.boxes.pExhaustBoxInfo.visible());
    EXPECT_EQ(pg.boxes.dspSerialExh.text(), boxSerial(1));
    EXPECT_EQ(pg.boxes.dspBoxType.text(), "350");
    const EXHBOX& b = p.ExhBox[0];
    EXPECT_EQ(b.sSerialNr, boxSerial(1));
    EXPECT_EQ(b.sLocationName, "Attic");
    // The size the box reported during detection is stored; a typed serial stores none.
    EXPECT_EQ(b.sFanType, "350"); // the size the box reported is kept
    EXPECT_EQ(b.sSite, "3");
    // The first slot gets group Q and id 9; the slot tests below show group advancing one letter
    // and id by 10 per slot.
    EXPECT_EQ(b.sGroup, "Q");
    EXPECT_EQ(b.sID, "9");
    EXPECT_TRUE(app.projects().bProjectChanged);
}

// A refusal shown in red is replaced by the green success message once the location is given and
// OK pressed again.
TEST_F(BoxesScenario, AddingTheBoxReplacesTheRefusalOfAMissingLocation) {
    click(pg.boxes.btnAddEXHBoxRoom);
    ASSERT_TRUE(net.pressButton("attic"));
    clock.advance(2000);
    click(pg.boxes.btnSerialNrOKEhx);
    ASSERT_EQ(s.message.text(), "Enter a location name");
    ASSERT_EQ(s.message.colour(), "red");
    pg.boxes.dspLocationNameEXHBox.setText("Attic");
    click(pg.boxes.btnSerialNrOKEhx);
    ASSERT_EQ(pg.boxes.ExhBoxes.items(), QStringList{"EXH-Box 1"});
    EXPECT_EQ(s.message.text(), "Exhaustbox added");
    EXPECT_EQ(s.message.colour(), "lime");
    // A refused box is no success: the refusal stays.
    typedBox(boxSerial(1));
    EXPECT_EQ(s.message.text(), "ERROR serial number already in use! Box not added!");
    EXPECT_EQ(s.message.colour(), "red");
}

TEST_F(BoxesScenario, WrongModeOrKindIsRefusedAndTheListShowsAgain) {
    // Each pair is a device label and the refusal expected for it; the mode refusal ends with the
    // mode the box reported.
    for (const auto& [device, message] :
         {std::pair{"old", QString("ERROR product not set to correct mode (5,6,7) : 04")},
          std::pair{"unit", QString("ERROR device is not an Exhoust box")}}) {
        click(pg.boxes.btnAddEXHBoxRoom);
        ASSERT_TRUE(net.pressButton(device));
        clock.advance(2000);
        EXPECT_EQ(s.message.text(), message);
        EXPECT_EQ(s.message.colour(), "red");
        // After a refusal the find panel closes, the list comes back with its find button enabled
        // and no box is stored.
        EXPECT_FALSE(pg.boxes.pFindEXHBox.visible());
        EXPECT_TRUE(pg.boxes.pExhBoxes.visible());
        EXPECT_TRUE(pg.boxes.btnFindSerialExh.enabled());
        EXPECT_EQ(pg.boxes.ExhBoxes.count(), 0);
    }
}

// A serial already stored is refused, and at most nine boxes are kept: the tenth is refused.
TEST_F(BoxesScenario, SameSerialTwiceAndATenthBoxAreRefused) {
    typedBox(boxSerial(1));
    typedBox(boxSerial(1));
    EXPECT_EQ(s.message.text(), "ERROR serial number already in use! Box not added!");
    EXPECT_EQ(pg.boxes.ExhBoxes.count(), 1);
    for (int n = 2; n <= 9; ++n)
        typedBox(boxSerial(n));
    EXPECT_EQ(pg.boxes.ExhBoxes.count(), 9);
    typedBox(boxSerial(10));
    EXPECT_EQ(s.message.text(), "ERROR maximum number of boxes added! Box not added!");
    EXPECT_EQ(pg.boxes.ExhBoxes.count(), 9);
    // Slot 8 worked through: group Q advanced by 8 letters is Y, and id 8 * 10 + 9 = 89.
    EXPECT_EQ(p.ExhBox[8].sGroup, "Y");
    EXPECT_EQ(p.ExhBox[8].sID, "89");
    // A typed serial reports no size: none is stored.
    EXPECT_TRUE(p.ExhBox[0].sFanType.isEmpty());

    // Deleting slot 3 moves the boxes after it up; their addresses follow their slots.
    pg.boxes.ExhBoxes.setIndex(3);
    click(pg.boxes.btnDeleteExhBox);
    EXPECT_EQ(s.message.text(), "Exhaustbox deleted");
    EXPECT_EQ(pg.boxes.ExhBoxes.count(), 8);
    // After the delete the last slot is empty again.
    EXPECT_TRUE(p.ExhBox[8].sSerialNr.isEmpty());
    const char* groups[] = {"T", "U", "V", "W", "X"};
    for (int slot = 3; slot <= 7; ++slot) {
        // Each later box moves up one slot, so slot 3 now holds box 5 (serial slot + 2), and its
        // address is recomputed for the new slot, e.g. slot 3 gives T and 39.
        EXPECT_EQ(p.ExhBox[slot].sSerialNr, boxSerial(slot + 2));
        EXPECT_EQ(p.ExhBox[slot].sGroup, groups[slot - 3]);
        EXPECT_EQ(p.ExhBox[slot].sID, QString::number(slot * 10 + 9));
    }
}

TEST_F(BoxesScenario, CancelStoresNothingAndDeleteNeedsASelection) {
    // With no boxes the delete gives one message; with boxes but nothing selected (index -1) it
    // gives another.
    click(pg.boxes.btnDeleteExhBox);
    EXPECT_EQ(s.message.text(), "noting to delete");
    click(pg.boxes.btnAddEXHBoxRoom);
    // The press is not asserted here: cancel must store nothing either way.
    net.pressButton("attic");
    clock.advance(2000);
    click(pg.boxes.btnCancelAddEXHBox);
    EXPECT_EQ(pg.boxes.ExhBoxes.count(), 0);
    EXPECT_TRUE(pg.boxes.pExhBoxes.visible());
    typedBox(boxSerial(1));
    pg.boxes.ExhBoxes.setIndex(-1);
    click(pg.boxes.btnDeleteExhBox);
    EXPECT_EQ(s.message.text(), "Select a room to delete");
}

TEST_F(BoxesScenario, NeededFlowAndSuggestedTypeFromTheAssignedRooms) {
    threeRooms();
    typedBox(boxSerial(1));
    typedBox(boxSerial(2));
    selectBox(0);
    assignRooms({"Living", "Bedroom"});
    EXPECT_EQ(pg.boxes.RoomListExh.items(), (QStringList{"Living", "Bedroom"}));
    EXPECT_EQ(pg.boxes.SerialNumberListExh.items(), QStringList{"1024000000000901"});
    // Living 150 + Bedroom 72 = 222, and the suggested type is 250, the size these tests store as
    // suggestion 1.
    EXPECT_EQ(pg.boxes.dspM3HNeeded.text(), "222");
    EXPECT_EQ(pg.boxes.dspBoxTypeSugested.text(), "250");
    EXPECT_EQ(pg.boxes.dspBoxTypeSugested.color(), "white");
    EXPECT_TRUE(pg.boxes.picture250.visible());
    EXPECT_FALSE(pg.boxes.picture350.visible());
    EXPECT_FALSE(pg.boxes.picture450.visible());
    EXPECT_EQ(p.ExhBox[0].nBoxTypeSuggested, 1);

    // A room belongs to one box only: the second box is offered only the hall.
    selectBox(1);
    click(pg.boxes.BitBtn27);
    // Living and Bedroom already belong to the first box, so only Hall is offered; add and delete
    // with no selected room give their own messages.
    EXPECT_EQ(pg.boxes.RoomListForExhBox.items(), QStringList{"Hall"});
    click(pg.boxes.btnAddRoomToExhBox);
    EXPECT_EQ(s.message.text(), "First select an avaialble room to add");
    click(pg.boxes.btnDeleteRoomToExhBox);
    EXPECT_EQ(s.message.text(), "First select an avaialble room to delete");
    click(pg.boxes.ReturnToExhBoxMain);

    // More flow than the largest box: the suggestion stays 450 in red, the picture as it was.
    selectBox(0);
    click(pg.boxes.BitBtn27);
    // Hall is the only available room, so it sits at index 0.
    pg.boxes.RoomListForExhBox.setIndex(0);
    click(pg.boxes.btnAddRoomToExhBox);
    EXPECT_EQ(pg.boxes.RoomListExhTijdelijk.items(), (QStringList{"Living", "Bedroom", "Hall"}));
    click(pg.boxes.ReturnToExhBoxMain);
    // 150 + 72 + 72 = 294 is above 250, so 350 is suggested.
    EXPECT_EQ(pg.boxes.dspM3HNeeded.text(), "294");
    EXPECT_EQ(pg.boxes.dspBoxTypeSugested.text(), "350");
    p.Ruimte[2].fQTheroretical = 190; // a hall flow no slider would give, to pass 450
    // The button recomputes from the rooms' current flows: 150 + 72 + 190 = 412, which suggests
    // 450.
    click(pg.boxes.btnCalculateM3HNeeded);
    EXPECT_EQ(pg.boxes.dspM3HNeeded.text(), "412");
    EXPECT_EQ(pg.boxes.dspBoxTypeSugested.text(), "450");
    p.Ruimte[0].fQTheroretical = 198;
    click(pg.boxes.btnCalculateM3HNeeded);
    // 198 + 72 + 190 = 460 is above the largest size: the suggestion stays 450 and both fields
    // turn red.
    EXPECT_EQ(pg.boxes.dspM3HNeeded.text(), "460");
    EXPECT_EQ(pg.boxes.dspBoxTypeSugested.text(), "450");
    EXPECT_EQ(pg.boxes.dspBoxTypeSugested.color(), "red");
    EXPECT_EQ(pg.boxes.dspM3HNeeded.color(), "red");
    EXPECT_TRUE(pg.boxes.picture450.visible());

    // Taking a room out of the box moves the rest up.
    click(pg.boxes.BitBtn27);
    pg.boxes.RoomListExhTijdelijk.setIndex(0);
    click(pg.boxes.btnDeleteRoomToExhBox);
    // Removing Living from the box puts it back among the rooms available for it.
    EXPECT_EQ(pg.boxes.RoomListExhTijdelijk.items(), (QStringList{"Bedroom", "Hall"}));
    EXPECT_EQ(pg.boxes.RoomListForExhBox.items(), QStringList{"Living"});
}

TEST_F(BoxesScenario, PageChangePacksTheProductListUnitsFirst) {
    addRoom("Living", 3, 150, {"1024000000000901"});
    addRoom("Bedroom", 4, 72, {"1024000000000902", "1024000000000903"});
    typedBox(boxSerial(1));
    selectBox(0);
    assignRooms({"Living"});
    // Changing the page packs the product list; clock.advance(0) lets the page-change handler run
    // before it is read.
    pg.frame.Wizzard.setIndex(3); // "upload to products"
    clock.advance(0);
    // Units come in room order, each room's units in order, and the boxes after them.
    EXPECT_EQ(pg.boxes.ListSerialNumbers.items(),
              (QStringList{"1024000000000901", "1024000000000902", "1024000000000903", boxSerial(1)}));
    pg.boxes.ListSerialNumbers.setIndex(2);
    click(pg.boxes.ListSerialNumbers);
    EXPECT_EQ(pg.boxes.dspSerialRF.text(), "1024000000000903");
    // The second unit of Bedroom gets group B and id 12; its type reads "unknown".
    EXPECT_EQ(pg.boxes.dspGroupRF.text(), "B");
    EXPECT_EQ(pg.boxes.dspIDRF.text(), "12");
    EXPECT_EQ(pg.boxes.dspTypeRF.text(), "unknown");
    pg.boxes.ListSerialNumbers.setIndex(3);
    click(pg.boxes.ListSerialNumbers);
    EXPECT_EQ(pg.boxes.dspTypeRF.text(), "EXHAUSTBOX");
    EXPECT_EQ(pg.boxes.dspGroupRF.text(), "Q");
    // The box packed for upload needs 150 m3/h, Living's flow, with Living's unit under it.
    EXPECT_EQ(p.RFConfig.ExhBox[0].fM3HNeeded, 150);
    EXPECT_EQ(p.RFConfig.ExhBox[0].Ruimte[0].Toestel[0].sSerialNr, "1024000000000901");
}

TEST_F(BoxesScenario, HiddenScanRunsThreeCyclesWithTheFiltersOff) {
    Field& ref = pg.link.cbxAddOnlyFromButtonConfirmREFUnits;
    // The scan turns this filter off while it runs and sets it back when done.
    ref.setChecked(true);
    click(pg.boxes.scanning);
    EXPECT_FALSE(ref.checked());
    EXPECT_FALSE(pg.boxes.scanning.enabled());
    EXPECT_EQ(pg.boxes.scanning.text(), "Scan 1");
    EXPECT_EQ(s.message.text(), "Scanning");
    // After 3100 ms the second cycle has started; after another 6200 ms the scan has ended and the
    // button is back.
    clock.advance(3100);
    EXPECT_EQ(pg.boxes.scanning.text(), "Scan 2");
    clock.advance(6200);
    EXPECT_TRUE(ref.checked());
    EXPECT_TRUE(pg.boxes.scanning.enabled());
    EXPECT_EQ(pg.boxes.scanning.text(), "Scan");
    // Six broadcast scan frames are written in all over the three cycles, and nothing else.
    EXPECT_EQ(port.written(), frame::toWire(frame::broadcastScan()).repeated(6));
}

TEST_F(BoxesScenario, AUnitDetectionLeftListeningNeitherRefusesNorLetsThroughABox) {
    addRoom("Living", 3, 150, {});
    pg.frame.Wizzard.setIndex(1);
    clock.advance(0);
    click(pg.rooms.btnAddRefUnit);
    ASSERT_TRUE(pg.rooms.pControlPanel.visible());
    // The technician goes to the boxes without ending the unit detection, and adds a box in mode 04.
    pg.frame.Wizzard.setIndex(2);
    clock.advance(0);
    EXPECT_FALSE(pg.rooms.pControlPanel.visible());
    click(pg.boxes.btnAddEXHBoxRoom);
    EXPECT_EQ(s.message.text(), "press min (-) button on the exhoust box");
    ASSERT_TRUE(net.pressButton("old"));
    clock.advance(2000);
    EXPECT_EQ(s.message.text(), "ERROR product not set to correct mode (5,6,7) : 04");
    // The box panel may or may not still be open after the mode refusal; if it is, OK is pressed
    // with a location so the test covers both.
    if (pg.boxes.pFindEXHBox.visible()) {
        pg.boxes.dspLocationNameEXHBox.setText("Attic");
        click(pg.boxes.btnSerialNrOKEhx);
    }
    EXPECT_EQ(pg.boxes.ExhBoxes.count(), 0);
    // The refused box is stored neither as a box nor as the room's unit.
    EXPECT_TRUE(p.ExhBox[0].sSerialNr.isEmpty());
    EXPECT_TRUE(p.Ruimte[0].Toestel[0].sSerialNr.isEmpty());

    // A box in the right mode is found and stored as usual.
    click(pg.boxes.btnAddEXHBoxRoom);
    ASSERT_TRUE(net.pressButton("attic"));
    clock.advance(2000);
    EXPECT_EQ(s.message.text(), "Serial number found");
    pg.boxes.dspLocationNameEXHBox.setText("Attic");
    click(pg.boxes.btnSerialNrOKEhx);
    EXPECT_EQ(p.ExhBox[0].sSerialNr, boxSerial(1));
    EXPECT_TRUE(p.Ruimte[0].Toestel[0].sSerialNr.isEmpty());
}

// Starting one detection closes the other's panel without storing anything and without touching
// the new detection's capture or message.
TEST_F(BoxesScenario, StartingOneDetectionEndsTheOther) {
    addRoom("Living", 3, 150, {});
    // A unit detection listening, then a box detection started: the unit panel closes and its end
    // leaves the box detection's capture and message alone.
    click(pg.rooms.btnAddRefUnit);
    click(pg.boxes.btnAddEXHBoxRoom);
    clock.advance(100);
    EXPECT_FALSE(pg.rooms.pControlPanel.visible());
    EXPECT_TRUE(pg.rooms.pRoom.visible());
    EXPECT_TRUE(pg.boxes.pFindEXHBox.visible());
    EXPECT_EQ(s.message.text(), "press min (-) button on the exhoust box");
    ASSERT_TRUE(net.pressButton("attic"));
    clock.advance(2000);
    EXPECT_EQ(pg.boxes.dspSerialNumberDetectedExh.text(), boxSerial(1));
    pg.boxes.dspLocationNameEXHBox.setText("Attic");
    click(pg.boxes.btnSerialNrOKEhx);
    EXPECT_EQ(p.ExhBox[0].sSerialNr, boxSerial(1));
    EXPECT_TRUE(p.Ruimte[0].Toestel[0].sSerialNr.isEmpty());

    // The other way round: the box panel closes, storing nothing, and the unit is found.
    click(pg.boxes.btnAddEXHBoxRoom);
    // Starting the unit detection closes the box panel; the box stored earlier stays in the list.
    click(pg.rooms.btnAddRefUnit);
    clock.advance(100);
    EXPECT_FALSE(pg.boxes.pFindEXHBox.visible());
    EXPECT_TRUE(pg.boxes.pExhBoxes.visible());
    EXPECT_EQ(s.message.text(), "press control panel button");
    ASSERT_TRUE(net.pressButton("unit"));
    clock.advance(2500);
    EXPECT_EQ(pg.rooms.dspSerialNumberDetected.text(), "1024000000000101");
    click(pg.rooms.btnSerialNrOK);
    clock.advance(500);
    EXPECT_EQ(p.Ruimte[0].Toestel[0].sSerialNr, "1024000000000101");
    EXPECT_EQ(pg.boxes.ExhBoxes.count(), 1);
}

TEST_F(BoxesScenario, LeavingThePageClosesTheBoxDetection) {
    // The same check runs once for each of the two page controls, each set back to the boxes page
    // first.
    for (Field* pages : {&pg.frame.Wizzard, &pg.frame.PageControl2}) {
        SCOPED_TRACE(pages->name().toStdString());
        pg.frame.Wizzard.setIndex(2);
        pg.frame.PageControl2.setIndex(0);
        clock.advance(0);
        click(pg.boxes.btnAddEXHBoxRoom);
        ASSERT_TRUE(net.pressButton("attic"));
        clock.advance(2000);
        ASSERT_EQ(pg.boxes.dspSerialNumberDetectedExh.text(), boxSerial(1));
        // Found, but the location never given: leaving the page stores nothing.
        pages->setIndex(3);
        clock.advance(0);
        EXPECT_FALSE(pg.boxes.pFindEXHBox.visible());
        EXPECT_TRUE(pg.boxes.pExhBoxes.visible());
        EXPECT_EQ(pg.boxes.ExhBoxes.count(), 0);
        EXPECT_TRUE(p.ExhBox[0].sSerialNr.isEmpty());
    }
}

TEST_F(BoxesScenario, TypedBoxSerialMustHaveTheDevicesForm) {
    click(pg.boxes.btnAddEXHBoxRoom);
    pg.boxes.dspLocationNameEXHBox.setText("Attic");
    // Rejected in turn: non-digit characters, sixteen spaces, all zeros, fifteen digits and
    // seventeen digits.
    for (const QString& typed :
         {QString("12345678<>ABCDEF"), QString(16, QLatin1Char(' ')), QString("0000000000000000"),
          QString("204800000000020"), QString("20480000000002011")}) {
        SCOPED_TRACE(typed.toStdString());
        pg.boxes.dspSerialNumberDetectedExh.setText(typed);
        click(pg.boxes.dspSerialNumberDetectedExh, Event::KeyPress);
        EXPECT_EQ(s.message.text(), "Serial Number not correct");
        EXPECT_EQ(s.message.colour(), "yellow");
        EXPECT_TRUE(pg.boxes.pFindEXHBox.visible());
        // OK refuses the same serial as Enter does and keeps the panel open.
        click(pg.boxes.btnSerialNrOKEhx);
        EXPECT_EQ(s.message.text(), "Serial Number not correct");
        EXPECT_TRUE(pg.boxes.pFindEXHBox.visible());
        EXPECT_EQ(pg.boxes.ExhBoxes.count(), 0);
    }
    // Typed over the field and confirmed with "ok": taken like Enter.
    pg.boxes.dspSerialNumberDetectedExh.setText(boxSerial(7));
    click(pg.boxes.btnSerialNrOKEhx);
    EXPECT_FALSE(pg.boxes.pFindEXHBox.visible());
    EXPECT_EQ(p.ExhBox[0].sSerialNr, boxSerial(7));
}

TEST_F(BoxesScenario, OnlyTheSelectedBoxsOwnFiguresAreShown) {
    threeRooms();
    typedBox(boxSerial(1));
    typedBox(boxSerial(2));
    selectBox(0);
    assignRooms({"Living", "Bedroom", "Hall"});
    ASSERT_EQ(pg.boxes.dspM3HNeeded.text(), "294");
    ASSERT_EQ(pg.boxes.dspBoxTypeSugested.text(), "350");
    ASSERT_TRUE(pg.boxes.picture350.visible());

    // The second box has no rooms: it needs nothing, and its type is the one its record holds.
    selectBox(1);
    EXPECT_EQ(pg.boxes.dspSerialExh.text(), boxSerial(2));
    EXPECT_EQ(pg.boxes.dspM3HNeeded.text(), "0");
    EXPECT_EQ(pg.boxes.dspBoxTypeSugested.text(), "250");
    EXPECT_TRUE(pg.boxes.picture250.visible());
    EXPECT_FALSE(pg.boxes.picture350.visible());

    // Deleting the box on the last line leaves no box shown, least of all the deleted one.
    click(pg.boxes.btnDeleteExhBox);
    EXPECT_EQ(pg.boxes.ExhBoxes.items(), QStringList{"EXH-Box 1"});
    EXPECT_FALSE(pg.boxes.pExhaustBoxInfo.visible());
    EXPECT_NE(pg.boxes.dspSerialExh.text(), boxSerial(2));
    selectBox(0);
    EXPECT_TRUE(pg.boxes.pExhaustBoxInfo.visible());
    EXPECT_EQ(pg.boxes.dspSerialExh.text(), boxSerial(1));
    EXPECT_EQ(pg.boxes.dspM3HNeeded.text(), "294");
}

TEST_F(BoxesScenario, TheIdLabelFollowsTheCalculatedTypeAfterTheProjectIsOpened) {
    threeRooms();
    typedBox(boxSerial(1));
    selectBox(0);
    assignRooms({"Living", "Bedroom", "Hall"});
    ASSERT_TRUE(pg.boxes.picture350.visible());
    pg.frame.dspProjectNaam.setText("Flat");
    // The save runs as a coroutine; clock.advance(0) lets it finish, and done() and value()
    // confirm it ended and succeeded.
    auto saved = test::start(app.projects().btnSaveProjectClick());
    clock.advance(0);
    ASSERT_TRUE(saved.done() && saved.value());

    // Changed afterwards to a box of 250, then the saved project (350) opened again.
    click(pg.boxes.BitBtn27);
    for (int i = 0; i < 2; ++i) {
        // Index 1 twice: Bedroom goes first, then Hall, leaving only Living (150), which suggests
        // 250.
        pg.boxes.RoomListExhTijdelijk.setIndex(1);
        click(pg.boxes.btnDeleteRoomToExhBox);
    }
    click(pg.boxes.ReturnToExhBoxMain);
    ASSERT_TRUE(pg.boxes.picture250.visible());
    pg.start.dspFileName.setText("Flat.RF");
    // Opening the project again brings back the saved three rooms, whose 294 m3/h calls for 350.
    app.projects().btnOpenProjectClick();
    clock.advance(0);
    ASSERT_EQ(p.ExhBox[0].Ruimte[2].sRuimteNaam, "Hall");

    // Going to the reporting pages sets the suggestion from the opened rooms again (stored as 2
    // for 350), and the id label shown follows it.
    pg.frame.Wizzard.setIndex(5); // the reporting pages, with "6) Place id label"
    clock.advance(0);
    EXPECT_EQ(p.ExhBox[0].nBoxTypeSuggested, 2);
    EXPECT_TRUE(pg.boxes.picture350.visible());
    EXPECT_FALSE(pg.boxes.picture250.visible());
    EXPECT_FALSE(pg.boxes.picture450.visible());
}

TEST_F(BoxesScenario, TheBoxPanelSaysWhenTheUploadChangesTheReportedSize) {
    threeRooms();
    click(pg.boxes.btnAddEXHBoxRoom);
    // Stored with the 350 the box reported, the panel compares that size with the suggestion for
    // the upload.
    ASSERT_TRUE(net.pressButton("attic")); // reports a 350
    clock.advance(2000);
    pg.boxes.dspLocationNameEXHBox.setText("Attic");
    click(pg.boxes.btnSerialNrOKEhx);
    ASSERT_EQ(p.ExhBox[0].sFanType, "350");

    struct Case {
        QStringList rooms;
        const char* suggested;
        const char* note; // empty: no note
    };
    // Rooms add up across cases: Living alone (150) suggests 250, which differs from 350 and gives
    // the note; with Bedroom and Hall added, 294 suggests 350, and no note is shown.
    for (const Case& c : {Case{{"Living"}, "250", "Box reported 350 m3/h; the upload sets it to 250 m3/h"},
                          Case{{"Bedroom", "Hall"}, "350", ""}}) {
        SCOPED_TRACE(c.suggested);
        assignRooms(c.rooms);
        EXPECT_EQ(pg.boxes.dspBoxTypeSugested.text(), c.suggested);
        EXPECT_EQ(pg.boxes.lblBoxTypeUpload.text(), c.note);
        EXPECT_EQ(pg.boxes.lblBoxTypeUpload.visible(), QString(c.note) != "");
    }
    // A serial typed by hand reports no size: nothing to say.
    typedBox(boxSerial(5));
    selectBox(1);
    EXPECT_FALSE(pg.boxes.lblBoxTypeUpload.visible());
}
