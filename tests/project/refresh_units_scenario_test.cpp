// The page "refresh units" driven through its handlers, with the simulator behind the in-memory port
// on virtual time: rooms entered, units found by their button, their maximum flow read, shares and
// addresses recalculated.
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "project/flows.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/main_pages.h"
#include "support/sim_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

sim::SimDevice unit(const QString& label, const QString& uid, int productType = 4, int country = 0,
                    int qmax = 180) {
    sim::SimDevice d;
    d.kind = sim::DeviceKind::RefreshUnit;
    d.label = label;
    d.uid = uid;
    d.productType = productType;
    d.country = country;
    d.setCell(sim::cell::MaximumFlow, qmax);
    return d;
}

struct RoomsScenario : ::testing::Test, test::SimHarness {
    Project& p = app.project();
    test::MainPages pg{app};

    // The room function's picture, by its code (1 to 5).
    Field& functionPicture(int code) {
        Field* const pictures[] = {&pg.rooms.Image1, &pg.rooms.Image2, &pg.rooms.Image3, &pg.rooms.Image4,
                                   &pg.rooms.Image5};
        return *pictures[code - 1];
    }

    RoomsScenario() {
        sim::Scenario sc;
        sc.devices = {unit("living", "1024000000000101"), unit("bed", "1024000000000102", 1),
                      unit("dutch", "1024000000000103", 4, 1), unit("bms", "1024000000000104", 2),
                      unit("big", "1024000000000105", 3, 0, 60)};
        sim::SimDevice box;
        box.kind = sim::DeviceKind::ExhaustBox;
        box.label = "box";
        box.uid = "2048000000000201";
        sc.devices.push_back(box);
        startWith(sc);
        p.nSiteNr = 5;
    }
    void addRoom(const QString& name, int function, int flow = -1) {
        click(pg.rooms.BitBtn37);
        pg.rooms.dspRoomName.setText(name);
        click(pg.rooms.BitBtn41);
        click(functionPicture(function));
        if (flow >= 0) {
            pg.rooms.ScrollBar1.setPosition(flow);
            click(pg.rooms.ScrollBar1, Event::Change);
        }
        click(pg.rooms.BitBtn44);
    }
    void selectRoom(int row) {
        pg.rooms.Rooms.setIndex(row);
        click(pg.rooms.Rooms);
    }
    // Opens the detection for the selected room, presses the device's button and listens (the
    // maximum flow is read meanwhile); "ok" then ends the detection. Messages stay on the line for
    // five seconds, so the listening time is kept short where they are looked at.
    void addUnitByButton(const QString& device, qint64 listenMs = 2500, bool pressOk = true) {
        click(pg.rooms.btnAddRefUnit);
        ASSERT_TRUE(pg.rooms.pControlPanel.visible());
        ASSERT_TRUE(net.pressButton(device));
        clock.advance(listenMs);
        if (pressOk && pg.rooms.pControlPanel.visible()) click(pg.rooms.btnSerialNrOK);
        clock.advance(500);
    }
    void addUnitByHand(const QString& serial) {
        click(pg.rooms.btnAddRefUnit);
        pg.rooms.dspSerialNumberDetected.setText(serial);
        click(pg.rooms.dspSerialNumberDetected, Event::KeyPress);
        clock.advance(1000);
    }
    const TOESTELLEN& unitAt(int room, int slot) { return p.Ruimte[room].Toestel[slot]; }
};

} // namespace

TEST_F(RoomsScenario, RoomEntryStartsAtTheTopOfTheFunctionsRange) {
    addRoom("Living", 3);
    EXPECT_EQ(p.Ruimte[0].fQTheroretical, 150);
    EXPECT_EQ(pg.rooms.ScrollBar1.minimum(), 75);
    EXPECT_EQ(pg.rooms.ScrollBar1.maximum(), 150);
    EXPECT_EQ(s.message.text(), "Room added");
    EXPECT_EQ(pg.rooms.dspSelectedRoomFunction.text(), "living room");
    EXPECT_EQ(pg.rooms.dspSelectedQTheoretical.text(), "150.0");

    // A bedroom after the living room: the range narrows and the flow starts at its top again.
    addRoom("Bedroom", 4);
    EXPECT_EQ(p.Ruimte[1].fQTheroretical, 72);
    EXPECT_EQ(pg.rooms.ScrollBar1.minimum(), 25);
    EXPECT_EQ(pg.rooms.ScrollBar1.maximum(), 72);
    pg.rooms.ScrollBar1.setPosition(10); // a scroll bar keeps to its range
    EXPECT_EQ(pg.rooms.ScrollBar1.position(), 25);
    EXPECT_EQ(pg.rooms.Rooms.items(), (QStringList{"Living", "Bedroom"}));
    EXPECT_EQ(pg.rooms.Rooms.index(), 1);
    EXPECT_TRUE(app.projects().bProjectChanged);
}

TEST_F(RoomsScenario, RoomNamesAreRefusedWhenEmptyOrTakenInAnyCase) {
    addRoom("Office", 1, 50);
    click(pg.rooms.BitBtn37);
    for (const auto& [typed, message] :
         {std::pair{QString(), QString("Room name empty, enter a room name")},
          std::pair{QString("OFFICE"), QString("Room name exists, change name")},
          std::pair{QString("office"), QString("Room name exists, change name")}}) {
        pg.rooms.dspRoomName.setText(typed);
        click(pg.rooms.BitBtn41);
        EXPECT_EQ(s.message.text(), message);
        EXPECT_EQ(s.message.colour(), "yellow");
        EXPECT_TRUE(pg.rooms.pEnterRoomName.visible());
        EXPECT_FALSE(pg.rooms.pRoomTypes.visible());
    }
    EXPECT_EQ(pg.rooms.Rooms.items(), QStringList{"Office"});
}

TEST_F(RoomsScenario, SixteenthRoomIsRefusedWithoutStoringAnything) {
    for (int i = 0; i < kRoomsUsed; ++i)
        addRoom(QStringLiteral("Room %1").arg(i + 1), 5);
    EXPECT_EQ(p.roomCount(), 15);
    click(pg.rooms.BitBtn37);
    EXPECT_EQ(s.message.colour(), "yellow");
    EXPECT_TRUE(s.message.text().contains("15"));
    EXPECT_FALSE(pg.rooms.pEnterRoomName.visible());
    EXPECT_EQ(pg.rooms.Rooms.count(), 15);
    EXPECT_EQ(p.Ruimte[14].sRuimteNaam, "Room 15");
    EXPECT_TRUE(pg.rooms.pRooms.visible());
}

TEST_F(RoomsScenario, ButtonPressCapturesUnitAndItsMaximumFlow) {
    addRoom("Living", 3);
    click(pg.rooms.btnAddRefUnit);
    EXPECT_EQ(s.message.text(), "press control panel button");
    EXPECT_EQ(pg.rooms.dspRoomNameAddingUnit.text(), "Living");
    clock.advance(10'000);
    EXPECT_EQ(pg.rooms.dspTimeout.text(), "590");
    ASSERT_TRUE(net.pressButton("living"));
    clock.advance(2000);
    EXPECT_EQ(pg.rooms.dspSerialNumberDetected.text(), "1024000000000101");
    EXPECT_EQ(pg.rooms.dspProductTypeFound.text(), "man co2");
    EXPECT_EQ(pg.rooms.dspCountryCodeFound.text(), "BE");
    EXPECT_EQ(pg.rooms.dspQMaxFound.text(), "180");
    EXPECT_EQ(s.message.text(), "READ eeprom via uid OK");
    // The panel keeps listening until the technician ends it.
    EXPECT_TRUE(pg.rooms.pControlPanel.visible());
    EXPECT_TRUE(port.written().contains(frame::toWire(frame::byUid("1024000000000101", "REE022"))));
    click(pg.rooms.btnSerialNrOK);
    clock.advance(1000);

    const TOESTELLEN& u = unitAt(0, 0);
    EXPECT_EQ(u.sSerialNr, "1024000000000101");
    EXPECT_EQ(u.fQMax, 180);
    EXPECT_EQ(u.fQnomToSet, 150);
    EXPECT_EQ(u.sSite, "5");
    EXPECT_EQ(u.sGroup, "A");
    EXPECT_EQ(u.sID, "1");
    EXPECT_EQ(u.nFanType, 1);
    EXPECT_TRUE(pg.rooms.pRef1.visible());
    EXPECT_FALSE(pg.rooms.pRef2.visible());
    EXPECT_EQ(pg.rooms.dspQnomToSetRef1.text(), "150");
    EXPECT_EQ(pg.rooms.dspQnomToSetRef1.color(), "white");
    EXPECT_EQ(pg.rooms.dspTotalM3HRefUnits.text(), "150");
    EXPECT_FALSE(l.answers.bCaptureNextUID);
}

TEST_F(RoomsScenario, CapturedUnitsThatFailTheChecksAreRefused) {
    addRoom("Office", 1);
    struct Case {
        const char* device;
        const char* message;
    };
    for (const Case& c : {Case{"dutch", "ERROR country code of the product not correct : NL"},
                          Case{"bms", "ERROR product not for balanced ventilation, prod type : bms"},
                          Case{"box", "ERROR device is not a refresh unit"}}) {
        addUnitByButton(c.device);
        EXPECT_EQ(s.message.text(), c.message) << c.device;
        EXPECT_EQ(s.message.colour(), "red");
        EXPECT_FALSE(pg.rooms.pControlPanel.visible());
        EXPECT_TRUE(pg.rooms.pRoom.visible());
        EXPECT_TRUE(pg.rooms.btnFindSerial.enabled());
        EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty()) << c.device;
    }
    // The same Dutch unit is fine for a Dutch project.
    pg.frame.CountrycodeSelection.setIndex(1);
    addUnitByButton("dutch");
    EXPECT_EQ(unitAt(0, 0).sSerialNr, "1024000000000103");
    EXPECT_EQ(unitAt(0, 0).nCountryCode, 1);
}

TEST_F(RoomsScenario, OkKeepsWhatACapturedUnitReported) {
    addRoom("Bedroom", 4);
    addUnitByButton("bed"); // a "manual" unit, product type 1
    const TOESTELLEN& u = unitAt(0, 0);
    EXPECT_EQ(u.nProductType, 1);
    EXPECT_EQ(u.sProductType, "manual");
    EXPECT_EQ(u.nCountryCode, 0);
    EXPECT_EQ(u.sCountryCode, "BE");
}

TEST_F(RoomsScenario, SerialAlreadyInAnyRoomIsRefusedAtTheButtonPressNamingItsRoom) {
    addRoom("Living", 3);
    addRoom("Bedroom", 4);
    selectRoom(0);
    addUnitByButton("living");
    ASSERT_EQ(unitAt(0, 0).sSerialNr, "1024000000000101");
    const QByteArray read = frame::toWire(frame::byUid("1024000000000101", "REE022"));
    ASSERT_EQ(port.written().count(read), 1);

    // Pressed again for another room: refused at once, before its maximum flow is asked for and
    // without waiting for "ok".
    selectRoom(1);
    click(pg.rooms.btnAddRefUnit);
    ASSERT_TRUE(net.pressButton("living"));
    clock.advance(2000);
    EXPECT_EQ(s.message.text(), "ERROR serial number already in use in room Living");
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_FALSE(pg.rooms.pControlPanel.visible());
    EXPECT_TRUE(pg.rooms.pRoom.visible());
    EXPECT_EQ(port.written().count(read), 1);
    clock.advance(1000);
    EXPECT_TRUE(unitAt(1, 0).sSerialNr.isEmpty());
    EXPECT_EQ(unitAt(0, 0).sSerialNr, "1024000000000101");

    // Typed by hand, the same number is refused with its room too.
    addUnitByHand("1024000000000101");
    EXPECT_EQ(s.message.text(), "ERROR serial number already in use in room Living");
    EXPECT_TRUE(unitAt(1, 0).sSerialNr.isEmpty());
}

TEST_F(RoomsScenario, MaximumFlowCountsOnlyWhenReadInTheFirstTwoAttempts) {
    for (int from : {1, 2, 3}) {
        SCOPED_TRACE(from);
        clock.advance(15'000); // the simulator counts repetitions of one frame within 10 s
        p.clearRooms();
        pg.rooms.Rooms.setItems({});
        addRoom("Room", 5);
        sim::Faults faults = net.faults();
        faults.answerFromAttempt = from;
        net.setFaults(faults);
        addUnitByButton("bed", 7000);
        const TOESTELLEN& u = unitAt(0, 0);
        ASSERT_EQ(u.sSerialNr, "1024000000000102");
        if (from <= 2) {
            EXPECT_EQ(u.fQMax, 180);
            EXPECT_EQ(pg.rooms.dspQmaxToSetRef1.color(), "white");
        } else {
            EXPECT_EQ(u.fQMax, 0);
            // A unit whose maximum is unknown shows its share in red.
            EXPECT_EQ(pg.rooms.dspQnomToSetRef1.color(), "red");
            EXPECT_EQ(pg.rooms.dspQmaxToSetRef1.color(), "red");
        }
    }
}

TEST_F(RoomsScenario, ReadFailureMessageStaysOnTheLine) {
    addRoom("Room", 5);
    sim::Faults faults = net.faults();
    faults.answerFromAttempt = 3;
    net.setFaults(faults);
    click(pg.rooms.btnAddRefUnit);
    ASSERT_TRUE(net.pressButton("bed"));
    // Two unanswered attempts of 3 s each, then the third is answered: too late to count.
    clock.advance(6100);
    EXPECT_EQ(s.message.text(), "ERROR READ eeprom via uid");
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_EQ(pg.rooms.dspQMaxFound.text(), "0");
}

TEST_F(RoomsScenario, HandTypedSerialNeedsSixteenCharacters) {
    addRoom("Room", 5);
    click(pg.rooms.btnAddRefUnit);
    pg.rooms.dspSerialNumberDetected.setText("102400000000010"); // 15
    click(pg.rooms.dspSerialNumberDetected, Event::KeyPress);
    EXPECT_EQ(s.message.text(), "Serial Number not correct");
    EXPECT_TRUE(pg.rooms.pControlPanel.visible());
    pg.rooms.dspSerialNumberDetected.setText("1024000000000999");
    pg.rooms.dspQMaxFound.setText("95");
    // Enter in another edit of the panel takes the typed number too.
    click(pg.rooms.dspFanTypeFound, Event::KeyPress);
    clock.advance(1000);
    const TOESTELLEN& u = unitAt(0, 0);
    EXPECT_EQ(u.sSerialNr, "1024000000000999");
    EXPECT_EQ(u.nProductType, 4);
    EXPECT_EQ(u.nFanType, 1);
    EXPECT_EQ(u.sProductType, "unknown");
    EXPECT_EQ(u.sCountryCode, "unknown");
    EXPECT_EQ(u.fQMax, 95);
    // Nothing was asked of the air for a typed number.
    EXPECT_FALSE(port.written().contains("REE022"));
}

TEST_F(RoomsScenario, HandTypedSerialMustHaveTheDevicesForm) {
    addRoom("Room", 5);
    click(pg.rooms.btnAddRefUnit);
    const QString wide = QString(16, QChar(0xFF11)); // sixteen full-width "1"
    for (const QString& typed :
         {QString("12345678<>ABCDEF"), QString(16, QLatin1Char(' ')), QString("0000000000000000"),
          QString("1024 00000000010"), QString("10240000000001011"), wide}) {
        SCOPED_TRACE(typed.toStdString());
        pg.rooms.dspSerialNumberDetected.setText(typed);
        click(pg.rooms.dspSerialNumberDetected, Event::KeyPress);
        EXPECT_EQ(s.message.text(), "Serial Number not correct");
        EXPECT_EQ(s.message.colour(), "yellow");
        EXPECT_TRUE(pg.rooms.pControlPanel.visible());
        // "ok" with the same text is no way around the check.
        click(pg.rooms.btnSerialNrOK);
        EXPECT_EQ(s.message.text(), "Serial Number not correct");
        EXPECT_TRUE(pg.rooms.pControlPanel.visible());
        clock.advance(1000);
        EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty());
    }
    EXPECT_FALSE(port.written().contains("<>"));
    EXPECT_FALSE(port.written().contains("REE022"));

    // A number of the devices' form is still taken.
    pg.rooms.dspSerialNumberDetected.setText("1024000000000998");
    click(pg.rooms.btnSerialNrOK);
    clock.advance(1000);
    EXPECT_FALSE(pg.rooms.pControlPanel.visible());
    EXPECT_EQ(unitAt(0, 0).sSerialNr, "1024000000000998");
}

TEST_F(RoomsScenario, LeavingThePageEndsTheDetection) {
    addRoom("Room", 5);
    for (Field* pages : {&pg.frame.Wizzard, &pg.frame.PageControl2}) {
        SCOPED_TRACE(pages->name().toStdString());
        click(pg.rooms.btnAddRefUnit);
        ASSERT_TRUE(pg.rooms.pControlPanel.visible());
        pages->setIndex(3);
        clock.advance(0);
        EXPECT_FALSE(pg.rooms.pControlPanel.visible());
        EXPECT_TRUE(pg.rooms.pRoom.visible());
        EXPECT_FALSE(l.answers.bCaptureNextUID);
        // A button pressed now is nobody's: nothing is captured or stored.
        ASSERT_TRUE(net.pressButton("living"));
        clock.advance(2000);
        EXPECT_FALSE(l.answers.bUIDCaptured);
        EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty());
        pages->setIndex(pages == &pg.frame.Wizzard ? 1 : 0);
        clock.advance(0);
    }
}

TEST_F(RoomsScenario, DetectionEndsAfterTenMinutesWithoutAButton) {
    addRoom("Room", 5);
    click(pg.rooms.btnAddRefUnit);
    clock.advance(599'000);
    EXPECT_TRUE(pg.rooms.pControlPanel.visible());
    EXPECT_EQ(pg.rooms.dspTimeout.text(), "1");
    clock.advance(1000);
    EXPECT_FALSE(pg.rooms.pControlPanel.visible());
    // Both end-of-detection errors are said; the last is what stays.
    EXPECT_EQ(s.message.text(), "ERROR serial number empty");
    EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty());
    EXPECT_TRUE(pg.rooms.pRoom.visible());
}

TEST_F(RoomsScenario, SharesAndAddressesFollowDeletions) {
    addRoom("Hall", 5);
    addRoom("Living", 3, 75);
    addRoom("Study", 1);
    selectRoom(1);
    addUnitByHand("1111111111111111");
    addUnitByHand("2222222222222222");
    EXPECT_EQ(unitAt(1, 0).fQnomToSet, 37);
    EXPECT_EQ(unitAt(1, 1).fQnomToSet, 38);
    addUnitByHand("3333333333333333");
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(unitAt(1, slot).fQnomToSet, 25);
    EXPECT_EQ(unitAt(1, 2).sGroup, "B");
    EXPECT_EQ(unitAt(1, 2).sID, "13");

    // Deleting unit slot 1 moves the third unit up: its id follows its slot, two share the flow.
    click(pg.rooms.btnDeleteRefUnitInRoom2);
    EXPECT_EQ(unitAt(1, 1).sSerialNr, "3333333333333333");
    EXPECT_EQ(unitAt(1, 1).sID, "12");
    EXPECT_TRUE(unitAt(1, 2).sSerialNr.isEmpty());
    EXPECT_EQ(unitAt(1, 0).fQnomToSet, 37);
    EXPECT_EQ(unitAt(1, 1).fQnomToSet, 38);
    EXPECT_FALSE(pg.rooms.pRef3.visible());

    // Deleting the room before it moves the room up a slot and its units to group "A".
    pg.rooms.Rooms.setIndex(0);
    click(pg.rooms.btnDeleteRoom);
    EXPECT_EQ(s.message.text(), "Room deleted");
    EXPECT_EQ(pg.rooms.Rooms.items(), (QStringList{"Living", "Study"}));
    EXPECT_FALSE(pg.rooms.pRoom.visible());
    click(pg.rooms.Rooms); // the recalculation any page change runs
    EXPECT_EQ(unitAt(0, 1).sGroup, "A");
    EXPECT_EQ(unitAt(0, 1).sID, "2");
    EXPECT_EQ(pg.rooms.dspTotalM3HRefUnits.text(), "75");
}

TEST_F(RoomsScenario, AddUnitAndDeleteRoomMessages) {
    click(pg.rooms.btnAddRefUnit);
    EXPECT_EQ(s.message.text(), "First add a Room");
    click(pg.rooms.btnDeleteRoom);
    EXPECT_EQ(s.message.text(), "noting to delete");
    addRoom("Room", 5);
    pg.rooms.Rooms.setIndex(-1);
    click(pg.rooms.btnDeleteRoom);
    EXPECT_EQ(s.message.text(), "Select a room to delete");
    selectRoom(0);
    for (int i = 0; i < 4; ++i)
        addUnitByHand(QStringLiteral("10240000000001%1").arg(i, 2, 10, QLatin1Char('0')));
    click(pg.rooms.btnAddRefUnit);
    EXPECT_EQ(s.message.text(), "Max refresh units reached");
    EXPECT_FALSE(pg.rooms.pControlPanel.visible());
}

TEST_F(RoomsScenario, DeletingARoomWithUnitsAsksFirstAndTheTotalFollows) {
    addRoom("Hall", 5, 60);
    addRoom("Living", 3, 120);
    addUnitByHand("1111111111111111");
    addUnitByHand("2222222222222222");
    selectRoom(0);
    addUnitByHand("3333333333333333");
    ASSERT_EQ(pg.rooms.dspTotalM3HRefUnits.text(), "180");

    // "No" keeps the room with its units, and the total.
    dialogs.answer = false;
    selectRoom(1);
    s.message.clear();
    click(pg.rooms.btnDeleteRoom);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked.last(), "Attention0: Delete room \"Living\" and its 2 refresh units?");
    EXPECT_EQ(pg.rooms.Rooms.items(), (QStringList{"Hall", "Living"}));
    EXPECT_EQ(pg.rooms.Rooms.index(), 1);
    EXPECT_EQ(unitAt(1, 1).sSerialNr, "2222222222222222");
    EXPECT_EQ(pg.rooms.dspTotalM3HRefUnits.text(), "180");
    EXPECT_EQ(s.message.text(), "");

    // "Yes" deletes it, and the top total drops its units at once.
    dialogs.answer = true;
    click(pg.rooms.btnDeleteRoom);
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(pg.rooms.Rooms.items(), QStringList{"Hall"});
    EXPECT_EQ(s.message.text(), "Room deleted");
    EXPECT_EQ(s.message.colour(), "lime");
    EXPECT_FALSE(pg.rooms.pRoom.visible());
    EXPECT_EQ(p.fTotalM3HRefUnits, 60);
    EXPECT_EQ(pg.rooms.dspTotalM3HRefUnits.text(), "60");

    // One unit is named as one.
    selectRoom(0);
    click(pg.rooms.btnDeleteRoom);
    EXPECT_EQ(dialogs.asked.last(), "Attention0: Delete room \"Hall\" and its refresh unit?");
    EXPECT_EQ(pg.rooms.Rooms.count(), 0);
    EXPECT_EQ(pg.rooms.dspTotalM3HRefUnits.text(), "0");

    // A room without units goes without a question.
    addRoom("Study", 1);
    click(pg.rooms.btnDeleteRoom);
    EXPECT_EQ(dialogs.asked.size(), 3);
    EXPECT_EQ(pg.rooms.Rooms.count(), 0);
    EXPECT_EQ(s.message.text(), "Room deleted");
}

TEST_F(RoomsScenario, TheRoomFlowCanBeTypedWithinTheSlidersRange) {
    const auto type = [this](const char* text) {
        pg.rooms.dspQTheoretical.setText(QLatin1String(text));
        click(pg.rooms.dspQTheoretical, Event::Change);
    };
    click(pg.rooms.BitBtn37);
    pg.rooms.dspRoomName.setText("Living");
    click(pg.rooms.BitBtn41);
    click(pg.rooms.Image3);
    ASSERT_EQ(pg.rooms.ScrollBar1.position(), 150);

    // Enter takes a typed flow: the slider follows.
    type("120");
    click(pg.rooms.dspQTheoretical, Event::KeyPress);
    EXPECT_EQ(pg.rooms.ScrollBar1.position(), 120);
    EXPECT_EQ(pg.rooms.dspQTheoretical.text(), "120");

    // Outside the range it is refused where it is seen: the slider keeps its flow, the typed text
    // stays to be corrected, and "Next step" does not add the room.
    for (const char* refused : {"200", "74", "abc", ""}) {
        type(refused);
        click(pg.rooms.dspQTheoretical, Event::Exit);
        EXPECT_EQ(s.message.text(), "Enter a room flow from 75 to 150 m3/h") << refused;
        EXPECT_EQ(s.message.colour(), "yellow") << refused;
        EXPECT_EQ(pg.rooms.ScrollBar1.position(), 120) << refused;
        EXPECT_EQ(pg.rooms.dspQTheoretical.text(), QLatin1String(refused));
        click(pg.rooms.BitBtn44);
        EXPECT_TRUE(pg.rooms.pRoomFlow.visible()) << refused;
        EXPECT_EQ(pg.rooms.Rooms.count(), 0) << refused;
    }

    // A flow typed with a decimal comma and not yet taken counts when "Next step" is clicked.
    type("99,6");
    click(pg.rooms.BitBtn44);
    EXPECT_EQ(s.message.text(), "Room added");
    EXPECT_EQ(p.Ruimte[0].fQTheroretical, 100);
    EXPECT_EQ(pg.rooms.dspSelectedQTheoretical.text(), "100.0");

    // The slider moved after typing wins over the text it replaced.
    click(pg.rooms.BitBtn37);
    pg.rooms.dspRoomName.setText("Bed");
    click(pg.rooms.BitBtn41);
    click(pg.rooms.Image4);
    type("500");
    pg.rooms.ScrollBar1.setPosition(30);
    click(pg.rooms.ScrollBar1, Event::Change);
    click(pg.rooms.BitBtn44);
    EXPECT_EQ(p.Ruimte[1].fQTheroretical, 30);
}

TEST_F(RoomsScenario, ARoomFlowOfZeroIsRefusedAndTheEntryStays) {
    click(pg.rooms.BitBtn37);
    pg.rooms.dspRoomName.setText("Office");
    click(pg.rooms.BitBtn41);
    click(pg.rooms.Image1);
    // However the slider came to 0, no room of 0 m3/h is stored.
    pg.rooms.ScrollBar1.setRange(0, 999);
    pg.rooms.ScrollBar1.setPosition(0);
    click(pg.rooms.ScrollBar1, Event::Change);
    click(pg.rooms.BitBtn44);
    EXPECT_EQ(s.message.text(), "Room flow is 0, set the room flow");
    EXPECT_EQ(s.message.colour(), "yellow");
    EXPECT_TRUE(pg.rooms.pRoomFlow.visible());
    EXPECT_EQ(pg.rooms.Rooms.count(), 0);
    EXPECT_EQ(p.roomCount(), 0);
}
