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
        click("BitBtn37Click");
        f("dspRoomName").setText(name);
        click("BitBtn41Click");
        click(QStringLiteral("Image%1Click").arg(function));
        if (flow >= 0) {
            f("ScrollBar1").setPosition(flow);
            click("ScrollBar1Change");
        }
        click("BitBtn44Click");
    }
    void selectRoom(int row) {
        f("Rooms").setIndex(row);
        click("RoomsClick");
    }
    // Opens the detection for the selected room, presses the device's button and listens (the
    // maximum flow is read meanwhile); "ok" then ends the detection. Messages stay on the line for
    // five seconds, so the listening time is kept short where they are looked at.
    void addUnitByButton(const QString& device, qint64 listenMs = 2500, bool pressOk = true) {
        click("btnAddRefUnitClick");
        ASSERT_TRUE(f("pControlPanel").visible());
        ASSERT_TRUE(net.pressButton(device));
        clock.advance(listenMs);
        if (pressOk && f("pControlPanel").visible()) click("btnSerialNrOKClick");
        clock.advance(500);
    }
    void addUnitByHand(const QString& serial) {
        click("btnAddRefUnitClick");
        f("dspSerialNumberDetected").setText(serial);
        click("dspSerialNumberDetectedKeyPress");
        clock.advance(1000);
    }
    const TOESTELLEN& unitAt(int room, int slot) { return p.Ruimte[room].Toestel[slot]; }
};

} // namespace

TEST_F(RoomsScenario, RoomEntryStartsAtTheTopOfTheFunctionsRange) {
    addRoom("Living", 3);
    EXPECT_EQ(p.Ruimte[0].fQTheroretical, 150);
    EXPECT_EQ(f("ScrollBar1").minimum(), 75);
    EXPECT_EQ(f("ScrollBar1").maximum(), 150);
    EXPECT_EQ(s.message.text(), "Room added");
    EXPECT_EQ(f("dspSelectedRoomFunction").text(), "living room");
    EXPECT_EQ(f("dspSelectedQTheoretical").text(), "150.0");

    // A bedroom after the living room: the range narrows and the flow starts at its top again.
    addRoom("Bedroom", 4);
    EXPECT_EQ(p.Ruimte[1].fQTheroretical, 72);
    EXPECT_EQ(f("ScrollBar1").minimum(), 25);
    EXPECT_EQ(f("ScrollBar1").maximum(), 72);
    f("ScrollBar1").setPosition(10); // a scroll bar keeps to its range
    EXPECT_EQ(f("ScrollBar1").position(), 25);
    EXPECT_EQ(f("Rooms").items(), (QStringList{"Living", "Bedroom"}));
    EXPECT_EQ(f("Rooms").index(), 1);
    EXPECT_TRUE(s.bProjectChanged);
}

TEST_F(RoomsScenario, RoomNamesAreRefusedWhenEmptyOrTakenInAnyCase) {
    addRoom("Office", 1, 50);
    click("BitBtn37Click");
    for (const auto& [typed, message] :
         {std::pair{QString(), QString("Room name empty, enter a room name")},
          std::pair{QString("OFFICE"), QString("Room name exists, change name")},
          std::pair{QString("office"), QString("Room name exists, change name")}}) {
        f("dspRoomName").setText(typed);
        click("BitBtn41Click");
        EXPECT_EQ(s.message.text(), message);
        EXPECT_EQ(s.message.colour(), "yellow");
        EXPECT_TRUE(f("pEnterRoomName").visible());
        EXPECT_FALSE(f("pRoomTypes").visible());
    }
    EXPECT_EQ(f("Rooms").items(), QStringList{"Office"});
}

TEST_F(RoomsScenario, SixteenthRoomIsRefusedWithoutStoringAnything) {
    for (int i = 0; i < kRoomsUsed; ++i)
        addRoom(QStringLiteral("Room %1").arg(i + 1), 5);
    EXPECT_EQ(p.roomCount(), 15);
    click("BitBtn37Click");
    EXPECT_EQ(s.message.colour(), "yellow");
    EXPECT_TRUE(s.message.text().contains("15"));
    EXPECT_FALSE(f("pEnterRoomName").visible());
    EXPECT_EQ(f("Rooms").count(), 15);
    EXPECT_EQ(p.Ruimte[14].sRuimteNaam, "Room 15");
    EXPECT_TRUE(f("pRooms").visible());
}

TEST_F(RoomsScenario, ButtonPressCapturesUnitAndItsMaximumFlow) {
    addRoom("Living", 3);
    click("btnAddRefUnitClick");
    EXPECT_EQ(s.message.text(), "press control panel button");
    EXPECT_EQ(f("dspRoomNameAddingUnit").text(), "Living");
    clock.advance(10'000);
    EXPECT_EQ(f("dspTimeout").text(), "590");
    ASSERT_TRUE(net.pressButton("living"));
    clock.advance(2000);
    EXPECT_EQ(f("dspSerialNumberDetected").text(), "1024000000000101");
    EXPECT_EQ(f("dspProductTypeFound").text(), "man co2");
    EXPECT_EQ(f("dspCountryCodeFound").text(), "BE");
    EXPECT_EQ(f("dspQMaxFound").text(), "180");
    EXPECT_EQ(s.message.text(), "READ eeprom via uid OK");
    // The panel keeps listening until the technician ends it.
    EXPECT_TRUE(f("pControlPanel").visible());
    EXPECT_TRUE(port.written().contains(frame::toWire(frame::byUid("1024000000000101", "REE022"))));
    click("btnSerialNrOKClick");
    clock.advance(1000);

    const TOESTELLEN& u = unitAt(0, 0);
    EXPECT_EQ(u.sSerialNr, "1024000000000101");
    EXPECT_EQ(u.fQMax, 180);
    EXPECT_EQ(u.fQnomToSet, 150);
    EXPECT_EQ(u.sSite, "5");
    EXPECT_EQ(u.sGroup, "A");
    EXPECT_EQ(u.sID, "1");
    EXPECT_EQ(u.nFanType, 1);
    EXPECT_TRUE(f("pRef1").visible());
    EXPECT_FALSE(f("pRef2").visible());
    EXPECT_EQ(f("dspQnomToSetRef1").text(), "150");
    EXPECT_EQ(f("dspQnomToSetRef1").color(), "white");
    EXPECT_EQ(f("dspTotalM3HRefUnits").text(), "150");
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
        EXPECT_FALSE(f("pControlPanel").visible());
        EXPECT_TRUE(f("pRoom").visible());
        EXPECT_TRUE(f("btnFindSerial").enabled());
        EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty()) << c.device;
    }
    // The same Dutch unit is fine for a Dutch project.
    f("CountrycodeSelection").setIndex(1);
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
    click("btnAddRefUnitClick");
    ASSERT_TRUE(net.pressButton("living"));
    clock.advance(2000);
    EXPECT_EQ(s.message.text(), "ERROR serial number already in use in room Living");
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_FALSE(f("pControlPanel").visible());
    EXPECT_TRUE(f("pRoom").visible());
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
        f("Rooms").setItems({});
        addRoom("Room", 5);
        sim::Faults faults = net.faults();
        faults.answerFromAttempt = from;
        net.setFaults(faults);
        addUnitByButton("bed", 7000);
        const TOESTELLEN& u = unitAt(0, 0);
        ASSERT_EQ(u.sSerialNr, "1024000000000102");
        if (from <= 2) {
            EXPECT_EQ(u.fQMax, 180);
            EXPECT_EQ(f("dspQmaxToSetRef1").color(), "white");
        } else {
            EXPECT_EQ(u.fQMax, 0);
            // A unit whose maximum is unknown shows its share in red.
            EXPECT_EQ(f("dspQnomToSetRef1").color(), "red");
            EXPECT_EQ(f("dspQmaxToSetRef1").color(), "red");
        }
    }
}

TEST_F(RoomsScenario, ReadFailureMessageStaysOnTheLine) {
    addRoom("Room", 5);
    sim::Faults faults = net.faults();
    faults.answerFromAttempt = 3;
    net.setFaults(faults);
    click("btnAddRefUnitClick");
    ASSERT_TRUE(net.pressButton("bed"));
    // Two unanswered attempts of 3 s each, then the third is answered: too late to count.
    clock.advance(6100);
    EXPECT_EQ(s.message.text(), "ERROR READ eeprom via uid");
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_EQ(f("dspQMaxFound").text(), "0");
}

TEST_F(RoomsScenario, HandTypedSerialNeedsSixteenCharacters) {
    addRoom("Room", 5);
    click("btnAddRefUnitClick");
    f("dspSerialNumberDetected").setText("102400000000010"); // 15
    click("dspSerialNumberDetectedKeyPress");
    EXPECT_EQ(s.message.text(), "Serial Number not correct");
    EXPECT_TRUE(f("pControlPanel").visible());
    f("dspSerialNumberDetected").setText("1024000000000999");
    f("dspQMaxFound").setText("95");
    // Enter in another edit of the panel takes the typed number too.
    click("dspFanTypeFoundKeyPress");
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
    click("btnAddRefUnitClick");
    const QString wide = QString(16, QChar(0xFF11)); // sixteen full-width "1"
    for (const QString& typed :
         {QString("12345678<>ABCDEF"), QString(16, QLatin1Char(' ')), QString("0000000000000000"),
          QString("1024 00000000010"), QString("10240000000001011"), wide}) {
        SCOPED_TRACE(typed.toStdString());
        f("dspSerialNumberDetected").setText(typed);
        click("dspSerialNumberDetectedKeyPress");
        EXPECT_EQ(s.message.text(), "Serial Number not correct");
        EXPECT_EQ(s.message.colour(), "yellow");
        EXPECT_TRUE(f("pControlPanel").visible());
        // "ok" with the same text is no way around the check.
        click("btnSerialNrOKClick");
        EXPECT_EQ(s.message.text(), "Serial Number not correct");
        EXPECT_TRUE(f("pControlPanel").visible());
        clock.advance(1000);
        EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty());
    }
    EXPECT_FALSE(port.written().contains("<>"));
    EXPECT_FALSE(port.written().contains("REE022"));

    // A number of the devices' form is still taken.
    f("dspSerialNumberDetected").setText("1024000000000998");
    click("btnSerialNrOKClick");
    clock.advance(1000);
    EXPECT_FALSE(f("pControlPanel").visible());
    EXPECT_EQ(unitAt(0, 0).sSerialNr, "1024000000000998");
}

TEST_F(RoomsScenario, LeavingThePageEndsTheDetection) {
    addRoom("Room", 5);
    for (const char* pages : {"Wizzard", "PageControl2"}) {
        SCOPED_TRACE(pages);
        click("btnAddRefUnitClick");
        ASSERT_TRUE(f("pControlPanel").visible());
        f(pages).setIndex(3);
        clock.advance(0);
        EXPECT_FALSE(f("pControlPanel").visible());
        EXPECT_TRUE(f("pRoom").visible());
        EXPECT_FALSE(l.answers.bCaptureNextUID);
        // A button pressed now is nobody's: nothing is captured or stored.
        ASSERT_TRUE(net.pressButton("living"));
        clock.advance(2000);
        EXPECT_FALSE(l.answers.bUIDCaptured);
        EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty());
        f(pages).setIndex(pages == std::string("Wizzard") ? 1 : 0);
        clock.advance(0);
    }
}

TEST_F(RoomsScenario, DetectionEndsAfterTenMinutesWithoutAButton) {
    addRoom("Room", 5);
    click("btnAddRefUnitClick");
    clock.advance(599'000);
    EXPECT_TRUE(f("pControlPanel").visible());
    EXPECT_EQ(f("dspTimeout").text(), "1");
    clock.advance(1000);
    EXPECT_FALSE(f("pControlPanel").visible());
    // Both end-of-detection errors are said; the last is what stays.
    EXPECT_EQ(s.message.text(), "ERROR serial number empty");
    EXPECT_TRUE(unitAt(0, 0).sSerialNr.isEmpty());
    EXPECT_TRUE(f("pRoom").visible());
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
    click("btnDeleteRefUnitInRoom2Click");
    EXPECT_EQ(unitAt(1, 1).sSerialNr, "3333333333333333");
    EXPECT_EQ(unitAt(1, 1).sID, "12");
    EXPECT_TRUE(unitAt(1, 2).sSerialNr.isEmpty());
    EXPECT_EQ(unitAt(1, 0).fQnomToSet, 37);
    EXPECT_EQ(unitAt(1, 1).fQnomToSet, 38);
    EXPECT_FALSE(f("pRef3").visible());

    // Deleting the room before it moves the room up a slot and its units to group "A".
    f("Rooms").setIndex(0);
    click("btnDeleteRoomClick");
    EXPECT_EQ(s.message.text(), "Room deleted");
    EXPECT_EQ(f("Rooms").items(), (QStringList{"Living", "Study"}));
    EXPECT_FALSE(f("pRoom").visible());
    click("RoomsClick"); // the recalculation any page change runs
    EXPECT_EQ(unitAt(0, 1).sGroup, "A");
    EXPECT_EQ(unitAt(0, 1).sID, "2");
    EXPECT_EQ(f("dspTotalM3HRefUnits").text(), "75");
}

TEST_F(RoomsScenario, AddUnitAndDeleteRoomMessages) {
    click("btnAddRefUnitClick");
    EXPECT_EQ(s.message.text(), "First add a Room");
    click("btnDeleteRoomClick");
    EXPECT_EQ(s.message.text(), "noting to delete");
    addRoom("Room", 5);
    f("Rooms").setIndex(-1);
    click("btnDeleteRoomClick");
    EXPECT_EQ(s.message.text(), "Select a room to delete");
    selectRoom(0);
    for (int i = 0; i < 4; ++i)
        addUnitByHand(QStringLiteral("10240000000001%1").arg(i, 2, 10, QLatin1Char('0')));
    click("btnAddRefUnitClick");
    EXPECT_EQ(s.message.text(), "Max refresh units reached");
    EXPECT_FALSE(f("pControlPanel").visible());
}

TEST_F(RoomsScenario, DeletingARoomWithUnitsAsksFirstAndTheTotalFollows) {
    addRoom("Hall", 5, 60);
    addRoom("Living", 3, 120);
    addUnitByHand("1111111111111111");
    addUnitByHand("2222222222222222");
    selectRoom(0);
    addUnitByHand("3333333333333333");
    ASSERT_EQ(f("dspTotalM3HRefUnits").text(), "180");

    // "No" keeps the room with its units, and the total.
    dialogs.answer = false;
    selectRoom(1);
    s.message.clear();
    click("btnDeleteRoomClick");
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked.last(), "Attention0: Delete room \"Living\" and its 2 refresh units?");
    EXPECT_EQ(f("Rooms").items(), (QStringList{"Hall", "Living"}));
    EXPECT_EQ(f("Rooms").index(), 1);
    EXPECT_EQ(unitAt(1, 1).sSerialNr, "2222222222222222");
    EXPECT_EQ(f("dspTotalM3HRefUnits").text(), "180");
    EXPECT_EQ(s.message.text(), "");

    // "Yes" deletes it, and the top total drops its units at once.
    dialogs.answer = true;
    click("btnDeleteRoomClick");
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(f("Rooms").items(), QStringList{"Hall"});
    EXPECT_EQ(s.message.text(), "Room deleted");
    EXPECT_EQ(s.message.colour(), "lime");
    EXPECT_FALSE(f("pRoom").visible());
    EXPECT_EQ(p.fTotalM3HRefUnits, 60);
    EXPECT_EQ(f("dspTotalM3HRefUnits").text(), "60");

    // One unit is named as one.
    selectRoom(0);
    click("btnDeleteRoomClick");
    EXPECT_EQ(dialogs.asked.last(), "Attention0: Delete room \"Hall\" and its refresh unit?");
    EXPECT_EQ(f("Rooms").count(), 0);
    EXPECT_EQ(f("dspTotalM3HRefUnits").text(), "0");

    // A room without units goes without a question.
    addRoom("Study", 1);
    click("btnDeleteRoomClick");
    EXPECT_EQ(dialogs.asked.size(), 3);
    EXPECT_EQ(f("Rooms").count(), 0);
    EXPECT_EQ(s.message.text(), "Room deleted");
}

TEST_F(RoomsScenario, TheRoomFlowCanBeTypedWithinTheSlidersRange) {
    const auto type = [this](const char* text) {
        f("dspQTheoretical").setText(QLatin1String(text));
        click("dspQTheoreticalChange");
    };
    click("BitBtn37Click");
    f("dspRoomName").setText("Living");
    click("BitBtn41Click");
    click("Image3Click");
    ASSERT_EQ(f("ScrollBar1").position(), 150);

    // Enter takes a typed flow: the slider follows.
    type("120");
    click("dspQTheoreticalKeyPress");
    EXPECT_EQ(f("ScrollBar1").position(), 120);
    EXPECT_EQ(f("dspQTheoretical").text(), "120");

    // Outside the range it is refused where it is seen: the slider keeps its flow, the typed text
    // stays to be corrected, and "Next step" does not add the room.
    for (const char* refused : {"200", "74", "abc", ""}) {
        type(refused);
        click("dspQTheoreticalExit");
        EXPECT_EQ(s.message.text(), "Enter a room flow from 75 to 150 m3/h") << refused;
        EXPECT_EQ(s.message.colour(), "yellow") << refused;
        EXPECT_EQ(f("ScrollBar1").position(), 120) << refused;
        EXPECT_EQ(f("dspQTheoretical").text(), QLatin1String(refused));
        click("BitBtn44Click");
        EXPECT_TRUE(f("pRoomFlow").visible()) << refused;
        EXPECT_EQ(f("Rooms").count(), 0) << refused;
    }

    // A flow typed with a decimal comma and not yet taken counts when "Next step" is clicked.
    type("99,6");
    click("BitBtn44Click");
    EXPECT_EQ(s.message.text(), "Room added");
    EXPECT_EQ(p.Ruimte[0].fQTheroretical, 100);
    EXPECT_EQ(f("dspSelectedQTheoretical").text(), "100.0");

    // The slider moved after typing wins over the text it replaced.
    click("BitBtn37Click");
    f("dspRoomName").setText("Bed");
    click("BitBtn41Click");
    click("Image4Click");
    type("500");
    f("ScrollBar1").setPosition(30);
    click("ScrollBar1Change");
    click("BitBtn44Click");
    EXPECT_EQ(p.Ruimte[1].fQTheroretical, 30);
}

TEST_F(RoomsScenario, ARoomFlowOfZeroIsRefusedAndTheEntryStays) {
    click("BitBtn37Click");
    f("dspRoomName").setText("Office");
    click("BitBtn41Click");
    click("Image1Click");
    // However the slider came to 0, no room of 0 m3/h is stored.
    f("ScrollBar1").setRange(0, 999);
    f("ScrollBar1").setPosition(0);
    click("ScrollBar1Change");
    click("BitBtn44Click");
    EXPECT_EQ(s.message.text(), "Room flow is 0, set the room flow");
    EXPECT_EQ(s.message.colour(), "yellow");
    EXPECT_TRUE(f("pRoomFlow").visible());
    EXPECT_EQ(f("Rooms").count(), 0);
    EXPECT_EQ(p.roomCount(), 0);
}
