// The measurement pages of the tab "finetuning + reporting" driven through their handlers, as the
// controls fire them: paging over the rooms, what each row shows, entries stored in the project and
// the totals that follow them.
#include "app/numbers.h"
#include "project/project_file.h"
#include "project/project_records.h"

#include "support/app_harness.h"
#include "support/main_pages.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QString kSerial = QStringLiteral("1024000000000101");

// Drives the measurement pages without a window: each control is a Field of test::MainPages, and
// pg.trigger runs the handler the given event would fire. The project, the message line and the
// settings come from the harness, fresh for each test.
struct MeasurementEntry : ::testing::Test, test::AppHarness {
    test::MainPages pg{app};
    Project& p() { return app.project(); }
    void fire(Field& control, Event event) {
        // An ASSERT in a helper ends only this helper, not the test. The message names the control
        // and the event, so a handler that is missing or refuses is easy to find.
        ASSERT_TRUE(pg.trigger(control, event)) << control.name().toStdString() << " " << eventName(event);
    }
    void click(Field& button) { fire(button, Event::Click); }
    // The auditor turns to a page of the tab: both tables are shown afresh.
    void turnPage() { fire(pg.fine.PageControl5, Event::Change); }
    // Types into an entry edit and leaves it.
    void leave(Field& edit, const QString& text) {
        // The exit handler reads the edit's text, so the text is set first, just as an auditor
        // types and then moves on.
        edit.setText(text);
        fire(edit, Event::Exit);
    }

    // Dry rooms "Room 0" ... in slots 0 to count - 1, each with one unit of its own flow.
    void addRooms(int count) {
        for (int r = 0; r < count; ++r) {
            // Rooms fill slots 0 to count - 1 in order. Room r gets 10 * (r + 1) as both its
            // theoretical flow and its unit's nominal flow: Room 0 gets 10 and Room 4 gets 50, the
            // "50" the second page shows.
            RUIMTES& room = p().Ruimte[std::size_t(r)];
            room.sRuimteNaam = QStringLiteral("Room %1").arg(r);
            room.fQTheroretical = float(10 * (r + 1));
            // Only unit slot 0 gets a serial, so each row shows one box. The other slots stay
            // free, but their measured flows still count in the sums.
            room.Toestel[0].sSerialNr = kSerial;
            room.Toestel[0].fQnomToSet = float(10 * (r + 1));
        }
    }
    // Wet rooms "Wet 0" ... with one valve each.
    void addWetRooms(int count) {
        for (int r = 0; r < count; ++r) {
            VALVEROOM& room = p().ValveRoom[std::size_t(r)];
            // Each wet room gets theoretical flow 50 and a nominal 50 on valve 0. Valves get no
            // serial.
            room.sRuimteNaam = QStringLiteral("Wet %1").arg(r);
            room.fQTheroretical = 50;
            room.Valve[0].fQnomToSet = 50;
        }
    }
    // The room names the four rows of a page show; "-" for a hidden row.
    QStringList rows(const std::array<EntryRow, kEntryRows>& page) {
        // Whether a row is shown is read from its panel's visibility, not from its name text. A
        // hidden row that still holds a name reads as "-".
        QStringList shown;
        for (const EntryRow& row : page)
            shown << (row.panel->visible() ? row.name->text() : QStringLiteral("-"));
        return shown;
    }
    // Defaults to the refresh-unit table, the first of the tab's two tables.
    QStringList rows() { return rows(pg.meas.refRows); }
    // The boxes of one row: "name/Q nom/measured" of each shown box, "-" for a hidden one.
    QStringList boxes(const EntryRow& row) {
        // A shown box reads as "name/qnom/measured". For example, "ceiling
        // left/33.3333320617676/22.5", or "/30/0" when the name is empty.
        QStringList shown;
        for (const EntryBox& box : row.boxes)
            shown << (box.panel->visible()
                          ? QStringList{box.name->text(), box.qnom->text(), box.measured->text()}.join(
                                QLatin1Char('/'))
                          : QStringLiteral("-"));
        return shown;
    }
    bool pagingEnabled(const Field& previous, const Field& next) {
        // The previous and next buttons are expected to be enabled together. The result is the
        // state of the next button.
        EXPECT_EQ(previous.enabled(), next.enabled());
        return next.enabled();
    }
};

} // namespace

TEST_F(MeasurementEntry, FourRoomsOrFewerAreOnePage) {
    for (int count : {0, 1, 4}) {
        SCOPED_TRACE(count);
        // The fixture's project lives across the loop, so the rooms of the previous count are
        // cleared first.
        p().clearRooms();
        addRooms(count);
        turnPage();
        // With 0, 1 or 4 rooms there is no second page, so both paging buttons are off.
        EXPECT_FALSE(pagingEnabled(pg.meas.btnVorigePagina, pg.meas.btnVolgendePagina));
        QStringList expected;
        for (int r = 0; r < 4; ++r)
            expected << (r < count ? QStringLiteral("Room %1").arg(r) : QStringLiteral("-"));
        EXPECT_EQ(rows(), expected);
    }
}

TEST_F(MeasurementEntry, SixRoomsPageToTheLastTwo) {
    // Six rooms span two pages, which start at room 0 and room 4.
    addRooms(6);
    turnPage();
    EXPECT_TRUE(pagingEnabled(pg.meas.btnVorigePagina, pg.meas.btnVolgendePagina));
    EXPECT_EQ(rows(), (QStringList{"Room 0", "Room 1", "Room 2", "Room 3"}));

    click(pg.meas.btnVolgendePagina);
    EXPECT_EQ(app.measurements().nRefPageStart(), 4);
    EXPECT_EQ(rows(), (QStringList{"Room 4", "Room 5", "-", "-"}));
    // r1qn shows the theoretical flow of Room 4, 10 * 5 = 50, with no decimals.
    EXPECT_EQ(pg.meas.r1qn.text(), "50");
    // From start 4 with six rooms, the next page would start at 8, past the last room, so the
    // start stays at 4.
    click(pg.meas.btnVolgendePagina); // the last page stays
    EXPECT_EQ(app.measurements().nRefPageStart(), 4);
    EXPECT_EQ(rows(), (QStringList{"Room 4", "Room 5", "-", "-"}));

    click(pg.meas.btnVorigePagina);
    // Previous steps back four places, from 4 to 0, and stops at 0.
    EXPECT_EQ(app.measurements().nRefPageStart(), 0);
    EXPECT_EQ(rows(), (QStringList{"Room 0", "Room 1", "Room 2", "Room 3"}));
    click(pg.meas.btnVorigePagina);
    EXPECT_EQ(app.measurements().nRefPageStart(), 0);
}

TEST_F(MeasurementEntry, EightRoomsPageOnToAnEmptyPageAndBack) {
    addRooms(8);
    turnPage();
    click(pg.meas.btnVolgendePagina);
    EXPECT_EQ(rows(), (QStringList{"Room 4", "Room 5", "Room 6", "Room 7"}));
    click(pg.meas.btnVolgendePagina);
    // With eight rooms, next from 4 does move to 8, a page with no rooms at all. The start
    // advances when start + 4 is at most the room count: 4 + 4 = 8 ≤ 8 here, but 8 > 6 with six
    // rooms.
    EXPECT_EQ(app.measurements().nRefPageStart(), 8);
    EXPECT_EQ(rows(), (QStringList{"-", "-", "-", "-"}));
    click(pg.meas.btnVorigePagina);
    EXPECT_EQ(app.measurements().nRefPageStart(), 4);
    EXPECT_EQ(rows(), (QStringList{"Room 4", "Room 5", "Room 6", "Room 7"}));
}

TEST_F(MeasurementEntry, FifteenRoomsEndOnTheirLastPageAndThePositionKeepsUntilFewerThanFive) {
    // Fifteen rooms: the starts are 0, 4, 8 and 12. From 12, 12 + 4 = 16 > 15, so the fourth click
    // stays at 12.
    addRooms(15);
    // The slot after the rooms holds a room still being entered: it is no row of the last page.
    p().Ruimte[kScratchRoom].sRuimteNaam = QStringLiteral("Being entered");
    // The named room in slot kScratchRoom must not appear as a row of the last page.
    turnPage();
    for (int i = 0; i < 4; ++i)
        click(pg.meas.btnVolgendePagina);
    EXPECT_EQ(app.measurements().nRefPageStart(), 12);
    EXPECT_EQ(rows(), (QStringList{"Room 12", "Room 13", "Room 14", "-"}));

    // Turning pages keeps the position; with five rooms left it stays, on an empty page.
    for (int r = 5; r < 15; ++r)
        p().Ruimte[std::size_t(r)] = RUIMTES{};
    // Now only Room 0 to Room 4 are left. The refresh keeps start 12, so all four rows are hidden.
    turnPage();
    EXPECT_EQ(app.measurements().nRefPageStart(), 12);
    EXPECT_EQ(rows(), (QStringList{"-", "-", "-", "-"}));
    // With four it goes back to the first.
    p().Ruimte[4] = RUIMTES{};
    // With four rooms left, the refresh returns the page start to 0.
    turnPage();
    EXPECT_EQ(app.measurements().nRefPageStart(), 0);
    EXPECT_EQ(rows(), (QStringList{"Room 0", "Room 1", "Room 2", "Room 3"}));
}

TEST_F(MeasurementEntry, ARowShowsItsRoomAndTheUnitsInUse) {
    RUIMTES& room = p().Ruimte[0];
    room.sRuimteNaam = QStringLiteral("Living");
    // The theoretical flow is shown rounded half to even. 37.5 becomes 38, and 36.5 below becomes
    // 36.
    room.fQTheroretical = 37.5f; // whole number, halves to even
    room.Toestel[0].sSerialNr = kSerial;
    // A float of 100 / 3 shows as 33.3333320617676, the float's value carried to double.
    room.Toestel[0].fQnomToSet = 100.0f / 3.0f;
    room.Toestel[0].fQmeasured = 22.5f;
    room.Toestel[0].sRefreshRefrenceName = QStringLiteral("ceiling left");
    // An empty serial and "0" leave their boxes hidden, while "00" shows a box with measured 0.
    room.Toestel[1].sSerialNr = QString(); // free slot
    room.Toestel[2].sSerialNr = QStringLiteral("0");
    room.Toestel[3].sSerialNr = QStringLiteral("00");
    room.Toestel[3].fQnomToSet = 30;
    p().Ruimte[1].sRuimteNaam = QStringLiteral("Office");
    // Office has no unit with a serial, so all its boxes are hidden. Its row sum still shows
    // "0.0".
    p().Ruimte[1].fQTheroretical = 36.5f;

    turnPage();
    EXPECT_EQ(rows(), (QStringList{"Living", "Office", "-", "-"}));
    EXPECT_EQ(pg.meas.r1qn.text(), "38");
    EXPECT_EQ(pg.meas.r2qn.text(), "36");
    EXPECT_EQ(boxes(pg.meas.refRows[0]),
              (QStringList{"ceiling left/33.3333320617676/22.5", "-", "-", "/30/0"}));
    EXPECT_EQ(boxes(pg.meas.refRows[1]), (QStringList{"-", "-", "-", "-"}));
    // Row sums and totals use one decimal, while the measured edit shows 22.5 as typed.
    EXPECT_EQ(pg.meas.r1qg.text(), "22.5");
    EXPECT_EQ(pg.meas.r2qg.text(), "0.0");
    EXPECT_EQ(pg.meas.totalmeasref.text(), "22.5");
}

TEST_F(MeasurementEntry, SumsAddEveryMeasuredSlotShownOrNot) {
    addRooms(6);
    RUIMTES& first = p().Ruimte[0];
    for (int u = 0; u < 5; ++u)
        first.Toestel[std::size_t(u)].fQmeasured = float(10 * (u + 1)); // 10 .. 50, only slot 0 shown
    p().Ruimte[5].Toestel[0].fQmeasured = 7;                            // on the second page
    p().Ruimte[14].Toestel[0].fQmeasured = 3;                           // a slot without a room still counts
    // The slot kScratchRoom is left out of the total.
    p().Ruimte[kScratchRoom].Toestel[0].fQmeasured = 1000;              // not a room of the project
    turnPage();
    // The row sum takes slots 0 to 3: 10 + 20 + 30 + 40 = 100.
    EXPECT_EQ(pg.meas.r1qg.text(), "100.0"); // slots 0 to 3
    EXPECT_EQ(pg.meas.r2qg.text(), "0.0");
    // The total takes slots 0 to 4 of rooms 0 to 14: 150 from Room 0, plus 7 and 3, gives 160.
    EXPECT_EQ(pg.meas.totalmeasref.text(), "160.0"); // slots 0 to 4 of rooms 0 to 14

    // Rows that are hidden get their sum as well.
    click(pg.meas.btnVolgendePagina);
    // After paging, row 2 is Room 5 with 7. Row 3 has no room, so it is hidden, yet it still gets
    // a sum of 0.0.
    EXPECT_EQ(pg.meas.r2qg.text(), "7.0");
    EXPECT_EQ(pg.meas.r3qg.text(), "0.0");
    EXPECT_FALSE(pg.meas.pr3.visible());
}

TEST_F(MeasurementEntry, AMeasuredFlowIsStoredAndTheTotalsFollow) {
    addRooms(6);
    p().Ruimte[0].Toestel[1].sSerialNr = kSerial;
    p().Ruimte[0].Toestel[0].fQmeasured = 40;
    p().Ruimte[0].Toestel[1].fQmeasured = 20;
    p().Ruimte[4].Toestel[0].fQmeasured = 5;
    turnPage();
    // A stored flow of 40 is written back as "40", without the one-decimal form of the sums.
    EXPECT_EQ(pg.meas.r1r1qm.text(), "40");
    // 40 + 20 in Room 0 gives 60.0. Adding Room 4's 5 gives a total of 65.0.
    EXPECT_EQ(pg.meas.r1qg.text(), "60.0");
    EXPECT_EQ(pg.meas.totalmeasref.text(), "65.0");

    // The flag is cleared first, so only the exit below can set it.
    app.projects().bProjectChanged = false;
    leave(pg.meas.r1r2qm, QStringLiteral("12.5"));
    EXPECT_TRUE(app.projects().bProjectChanged);
    EXPECT_EQ(p().Ruimte[0].Toestel[1].fQmeasured, 12.5f);
    // Slot 1 becomes 12.5: the row is 40 + 12.5 = 52.5, and the total is 52.5 + 5 = 57.5.
    EXPECT_EQ(pg.meas.r1qg.text(), "52.5");
    EXPECT_EQ(pg.meas.totalmeasref.text(), "57.5");

    // Emptied or not a number: the flow is 0, the totals drop, the field keeps what was typed.
    struct Case {
        const char* typed;
        const char* rowSum;
        const char* total;
    };
    for (const Case& c : {Case{"", "12.5", "17.5"}, Case{"abc", "12.5", "17.5"}, Case{".", "12.5", "17.5"}}) {
        SCOPED_TRACE(c.typed);
        // Slot 0 is reset to 40 for each case, so the expected 0 proves that this edit stored it.
        // The row is then 0 + 12.5, and the total is 12.5 + 5 = 17.5.
        p().Ruimte[0].Toestel[0].fQmeasured = 40;
        leave(pg.meas.r1r1qm, QLatin1String(c.typed));
        EXPECT_EQ(p().Ruimte[0].Toestel[0].fQmeasured, 0.0f);
        EXPECT_EQ(pg.meas.r1r1qm.text(), QLatin1String(c.typed));
        EXPECT_EQ(pg.meas.r1qg.text(), QLatin1String(c.rowSum));
        EXPECT_EQ(pg.meas.totalmeasref.text(), QLatin1String(c.total));
    }

    // On the second page the same edit is the unit of room 4.
    click(pg.meas.btnVolgendePagina);
    // The same edit now maps to Room 4, slot 0.
    leave(pg.meas.r1r1qm, QStringLiteral("8"));
    EXPECT_EQ(p().Ruimte[4].Toestel[0].fQmeasured, 8.0f);
    EXPECT_EQ(p().Ruimte[0].Toestel[0].fQmeasured, 0.0f);
    EXPECT_EQ(pg.meas.r1qg.text(), "8.0");
    // The total is 0 + 12.5 from Room 0 plus 8 from Room 4, which gives 20.5.
    EXPECT_EQ(pg.meas.totalmeasref.text(), "20.5");
}

TEST_F(MeasurementEntry, AFlowTakesADecimalCommaAndOtherTextIsRefusedInRed) {
    addRooms(2);
    p().Ruimte[1].Toestel[0].fQmeasured = 10;
    turnPage();
    struct Case {
        const char* typed;
        float stored; // what the unit holds after leaving the edit
        bool refused;
    };
    // Accepted: one decimal comma or point, surrounding spaces, and a leading separator. Refused:
    // letters, two separators, grouped thousands, a sign, an exponent, or a lone separator.
    for (const Case& c : {Case{"37,5", 37.5f, false}, Case{"37.5", 37.5f, false},
                          Case{" 58,5 ", 58.5f, false}, Case{"40", 40.0f, false}, Case{",5", 0.5f, false},
                          Case{"5x8.5", 0.0f, true}, Case{"1,2,5", 0.0f, true}, Case{"1.000,5", 0.0f, true},
                          Case{"-5", 0.0f, true}, Case{"1e3", 0.0f, true}, Case{",", 0.0f, true}}) {
        SCOPED_TRACE(c.typed);
        // 99 is set before each case, so the expected stored value cannot come from the previous
        // case.
        p().Ruimte[0].Toestel[0].fQmeasured = 99;
        s.message.clear();
        leave(pg.meas.r1r1qm, QLatin1String(c.typed));
        EXPECT_EQ(p().Ruimte[0].Toestel[0].fQmeasured, c.stored);
        // Never a character dropped: the edit keeps what was typed.
        EXPECT_EQ(pg.meas.r1r1qm.text(), QLatin1String(c.typed));
        // Room 1 keeps its 10, so the total is the stored value plus 10. A refused entry gives 0
        // and 10.0.
        EXPECT_EQ(pg.meas.r1qg.text(), formatOneDecimal(double(c.stored)));
        EXPECT_EQ(pg.meas.totalmeasref.text(), formatOneDecimal(double(c.stored) + 10));
        // The colour alone shows whether the typed text was accepted; the text itself is left as
        // typed.
        EXPECT_EQ(pg.meas.r1r1qm.color(), c.refused ? "red" : "yellow");
        if (c.refused) {
            EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Red));
            EXPECT_TRUE(s.message.text().contains(QLatin1String(c.typed))) << s.message.text().toStdString();
        } else {
            EXPECT_EQ(s.message.text(), QString());
        }
    }

    // The page shown afresh writes the stored flow, with ".", and the edit is yellow again.
    leave(pg.meas.r1r1qm, QStringLiteral("5x8"));
    ASSERT_EQ(pg.meas.r1r1qm.color(), "red");
    leave(pg.meas.r2r1qm, QStringLiteral("12,25"));
    // The refresh rewrites each edit from the stored flow. The refused "5x8" becomes "0", and
    // "12,25" comes back with a point.
    turnPage();
    EXPECT_EQ(pg.meas.r1r1qm.text(), "0");
    EXPECT_EQ(pg.meas.r1r1qm.color(), "yellow");
    EXPECT_EQ(pg.meas.r2r1qm.text(), "12.25");
}

TEST_F(MeasurementEntry, AValveFlowTakesADecimalCommaToo) {
    addWetRooms(1);
    turnPage();
    // Valve edits take the same decimal comma and fill the wet-room sums, e1qg and
    // totaalvalverooms.
    leave(pg.meas.e1r1qm, QStringLiteral("22,5"));
    EXPECT_EQ(p().ValveRoom[0].Valve[0].fQmeasured, 22.5f);
    EXPECT_EQ(pg.meas.e1qg.text(), "22.5");
    EXPECT_EQ(pg.meas.totaalvalverooms.text(), "22.5");
    EXPECT_EQ(pg.meas.e1r1qm.color(), "yellow");
    // A refused valve flow stores 0. With the only valve at 0, the wet total drops to 0.0.
    leave(pg.meas.e1r1qm, QStringLiteral("2x2"));
    EXPECT_EQ(p().ValveRoom[0].Valve[0].fQmeasured, 0.0f);
    EXPECT_EQ(pg.meas.e1r1qm.text(), "2x2");
    EXPECT_EQ(pg.meas.e1r1qm.color(), "red");
    EXPECT_EQ(pg.meas.totaalvalverooms.text(), "0.0");
}

TEST_F(MeasurementEntry, AReferenceNameIsStoredInTheUnitItsBoxShows) {
    addRooms(6);
    turnPage();
    click(pg.meas.btnVolgendePagina);
    app.projects().bProjectChanged = false;
    // On the second page, row 2 box 3 is Room 5, unit slot 2. That slot has no serial in this
    // fixture, yet it takes the name.
    leave(pg.meas.r2r3n, QStringLiteral("hall side"));
    EXPECT_TRUE(app.projects().bProjectChanged);
    EXPECT_EQ(p().Ruimte[5].Toestel[2].sRefreshRefrenceName, "hall side");
    // The same box on the first page, Room 1, is left unchanged.
    EXPECT_TRUE(p().Ruimte[1].Toestel[2].sRefreshRefrenceName.isEmpty());

    // Leaving it unchanged still marks the project changed.
    app.projects().bProjectChanged = false;
    // Exit alone, with the text unchanged, is enough to set the changed flag.
    fire(pg.meas.r2r3n, Event::Exit);
    EXPECT_TRUE(app.projects().bProjectChanged);
}

TEST_F(MeasurementEntry, LeavingAGeneralInformationFieldMarksTheProjectChanged) {
    addRooms(1);
    turnPage();
    for (Field* info : pg.info.fields()) {
        SCOPED_TRACE(info->name().toStdString());
        app.projects().bProjectChanged = false;
        // Each general-information field is left while empty. The flag is set and no unit field is
        // written.
        fire(*info, Event::Exit);
        EXPECT_TRUE(app.projects().bProjectChanged);
        EXPECT_EQ(info->text(), "");
    }
    EXPECT_TRUE(p().Ruimte[0].Toestel[0].sRefreshRefrenceName.isEmpty());
    EXPECT_EQ(p().Ruimte[0].Toestel[0].fQmeasured, 0.0f);
}

TEST_F(MeasurementEntry, TheValvePageShowsPagesAndSumsItsValves) {
    addWetRooms(6);
    VALVEROOM& kitchen = p().ValveRoom[0];
    // Valve 1 has a nominal flow and shows as a box. Valve 2 has only a measured flow and stays
    // hidden.
    kitchen.Valve[1].fQnomToSet = 100.0f / 3.0f;
    kitchen.Valve[1].fQmeasured = 30;
    kitchen.Valve[1].sValveRefrenceName = QStringLiteral("hood");
    kitchen.Valve[2].fQmeasured = 4; // no valve: hidden, but summed
    kitchen.Valve[4].fQmeasured = 6; // counted in the grand total only
    p().ValveRoom[5].Valve[0].fQmeasured = 10;
    turnPage();
    EXPECT_TRUE(pagingEnabled(pg.meas.btnVorigeValveRoom, pg.meas.btnVolgendeValveRoom));
    EXPECT_EQ(rows(pg.meas.valveRows), (QStringList{"Wet 0", "Wet 1", "Wet 2", "Wet 3"}));
    EXPECT_EQ(pg.meas.e1qn.text(), "50");
    EXPECT_EQ(boxes(pg.meas.valveRows[0]), (QStringList{"/50/0", "hood/33.3333320617676/30", "-", "-"}));
    // Slots 0 to 3 of Wet 0 give 0 + 30 + 4 = 34.0.
    EXPECT_EQ(pg.meas.e1qg.text(), "34.0");
    // The wet total takes slots 0 to 4 of every wet room: 34 + 6 from Wet 0, plus 10 from Wet 5,
    // gives 50.0.
    EXPECT_EQ(pg.meas.totaalvalverooms.text(), "50.0");

    click(pg.meas.btnVolgendeValveRoom);
    EXPECT_EQ(app.measurements().nValvePageStart(), 4);
    EXPECT_EQ(rows(pg.meas.valveRows), (QStringList{"Wet 4", "Wet 5", "-", "-"}));
    click(pg.meas.btnVolgendeValveRoom);
    EXPECT_EQ(app.measurements().nValvePageStart(), 4);
    // The page of refresh units has its own position.
    EXPECT_EQ(app.measurements().nRefPageStart(), 0);

    app.projects().bProjectChanged = false;
    leave(pg.meas.e2r1qm, QString());
    EXPECT_TRUE(app.projects().bProjectChanged);
    // An emptied valve edit stores 0 and stays empty. Wet 5's 10 leaves the total, 50 - 10 = 40.0.
    EXPECT_EQ(p().ValveRoom[5].Valve[0].fQmeasured, 0.0f);
    EXPECT_EQ(pg.meas.e2r1qm.text(), "");
    EXPECT_EQ(pg.meas.e2qg.text(), "0.0");
    EXPECT_EQ(pg.meas.totaalvalverooms.text(), "40.0");
    // On the second valve page, row 1 is Wet 4.
    leave(pg.meas.e1r1n, QStringLiteral("shower"));
    EXPECT_EQ(p().ValveRoom[4].Valve[0].sValveRefrenceName, "shower");

    click(pg.meas.btnVorigeValveRoom);
    EXPECT_EQ(rows(pg.meas.valveRows), (QStringList{"Wet 0", "Wet 1", "Wet 2", "Wet 3"}));

    // Four wet rooms: one page again.
    p().ValveRoom[4] = VALVEROOM{};
    p().ValveRoom[5] = VALVEROOM{};
    turnPage();
    EXPECT_FALSE(pagingEnabled(pg.meas.btnVorigeValveRoom, pg.meas.btnVolgendeValveRoom));
}

TEST_F(MeasurementEntry, AWizardPageChangeRefreshesBothTablesAndANewProjectStartsOnItsFirstRooms) {
    addRooms(6);
    addWetRooms(6);
    pg.frame.Wizzard.setIndex(5); // "finetuning + reporting"
    EXPECT_EQ(rows(), (QStringList{"Room 0", "Room 1", "Room 2", "Room 3"}));
    EXPECT_EQ(rows(pg.meas.valveRows), (QStringList{"Wet 0", "Wet 1", "Wet 2", "Wet 3"}));
    click(pg.meas.btnVolgendePagina);
    click(pg.meas.btnVolgendeValveRoom);

    // The signal resets only the refresh page start. The valve start stays at 4.
    emit app.projects().firstRoomIndexReset();
    EXPECT_EQ(app.measurements().nRefPageStart(), 0);
    EXPECT_EQ(app.measurements().nValvePageStart(), 4);
    // The wizard page change redraws both tables from their starts: rooms from 0, wet rooms from
    // 4.
    pg.frame.Wizzard.setIndex(4);
    EXPECT_EQ(rows(), (QStringList{"Room 0", "Room 1", "Room 2", "Room 3"}));
    EXPECT_EQ(rows(pg.meas.valveRows), (QStringList{"Wet 4", "Wet 5", "-", "-"}));
}

TEST_F(MeasurementEntry, EntryEditsAreYellowAndFlowsStartAtZero) {
    // Every entry box starts yellow, with name and measured edits holding "0". The nominal field
    // and the sums have no colour.
    for (const auto* page : {&pg.meas.refRows, &pg.meas.valveRows})
        for (const EntryRow& row : *page)
            for (const EntryBox& box : row.boxes) {
                const std::string name = box.name->name().toStdString();
                EXPECT_EQ(box.name->color(), "yellow") << name;
                EXPECT_EQ(box.measured->color(), "yellow") << name;
                EXPECT_EQ(box.measured->text(), "0") << name;
                EXPECT_EQ(box.qnom->color(), "") << name;
            }
    EXPECT_EQ(pg.meas.r1qg.color(), "");
    EXPECT_EQ(pg.info.cnameprename.color(), "");
}

TEST_F(MeasurementEntry, EnteredValuesAreSavedWithTheProject) {
    // Writing the project needs the folders on disk.
    s.folders.create();
    addRooms(1);
    addWetRooms(1);
    turnPage();
    leave(pg.meas.r1r1n, QStringLiteral("above door"));
    leave(pg.meas.r1r1qm, QStringLiteral("27.5"));
    leave(pg.meas.e1r1qm, QStringLiteral("48"));
    leave(pg.info.auditorname, QStringLiteral("J. Peeters"));
    pg.frame.dspProjectNaam.setText(QStringLiteral("Measured"));
    ASSERT_TRUE(app.projects().writeProject(s.folders.sProjectFolder + QStringLiteral("Measured.RF")));

    app.projects().ClearRoomsClick();
    // The auditor name is cleared before reopening, so its value afterwards can only come from the
    // file.
    pg.info.auditorname.setText(QString());
    // The open handler takes the file name from the start page and looks it up in the project
    // folder.
    pg.start.dspFileName.setText(QStringLiteral("Measured.RF"));
    app.projects().btnOpenProjectClick();
    turnPage();
    // Only the entered values are checked. The nominal 10 comes from addRooms and is saved with
    // the rest.
    EXPECT_EQ(boxes(pg.meas.refRows[0]), (QStringList{"above door/10/27.5", "-", "-", "-"}));
    EXPECT_EQ(pg.meas.totalmeasref.text(), "27.5");
    EXPECT_EQ(pg.meas.e1r1qm.text(), "48");
    EXPECT_EQ(pg.info.auditorname.text(), "J. Peeters");
}

TEST_F(MeasurementEntry, TheTablesHoldEachPagesRowsAndBoxesInScreenOrder) {
    // Row n of a page is "<letter>n", its box j "<letter>nr j": the names the view binds.
    for (const auto& [page, letter] : {std::pair{&pg.meas.refRows, 'r'}, std::pair{&pg.meas.valveRows, 'e'}})
        for (int n = 1; n <= kEntryRows; ++n) {
            const EntryRow& row = (*page)[std::size_t(n - 1)];
            const QString r = QLatin1Char(letter) + QString::number(n);
            EXPECT_EQ(row.panel->name(), "p" + r);
            EXPECT_EQ(row.name->name(), r + "n");
            EXPECT_EQ(row.qnom->name(), r + "qn");
            EXPECT_EQ(row.total->name(), r + "qg");
            EXPECT_EQ(row.balance->name(), "balance_" + r);
            for (int j = 1; j <= 4; ++j) {
                const EntryBox& box = row.boxes[std::size_t(j - 1)];
                const QString b = r + "r" + QString::number(j);
                EXPECT_EQ(box.panel->name(), r + "pr" + QString::number(j));
                EXPECT_EQ(box.name->name(), b + "n");
                EXPECT_EQ(box.qnom->name(), b + "qn");
                EXPECT_EQ(box.measured->name(), b + "qm");
            }
        }
}

TEST_F(MeasurementEntry, TheBalanceCheckFollowsTheFlowsAsTheyAreTyped) {
    RUIMTES& living = p().Ruimte[0];
    living.sRuimteNaam = QStringLiteral("Living");
    // Theoretical 100 against a nominal 100 makes the difference equal the percentage. For
    // example, 112 measured gives +12.0 m3/h and +12.0 %.
    living.fQTheroretical = 100;
    living.Toestel[0].sSerialNr = kSerial;
    living.Toestel[0].fQnomToSet = 100;
    VALVEROOM& kitchen = p().ValveRoom[0];
    kitchen.sRuimteNaam = QStringLiteral("Kitchen");
    kitchen.fQTheroretical = 100;
    kitchen.Valve[0].fQnomToSet = 100;
    turnPage();
    EXPECT_EQ(pg.meas.balance_r1.text(), "? not measured");
    EXPECT_EQ(pg.meas.balance_e1.text(), "? not measured");
    EXPECT_EQ(pg.meas.balanceVerdict_r.text(), "Not checked: no flows measured yet");

    // Typing counts at once, marked in words as well as in red; the project keeps its flow until the
    // edit is left.
    pg.meas.r1r1qm.setText(QStringLiteral("112"));
    // The change event alone updates the balance from the edit text. The stored flow stays 0 until
    // exit.
    fire(pg.meas.r1r1qm, Event::Change);
    // 12 % is over the default tolerance of 10 %, so the balance is marked "!" and shown in red.
    EXPECT_EQ(pg.meas.balance_r1.text(), "! +12.0 m3/h (+12.0 %)");
    EXPECT_EQ(pg.meas.balance_r1.textColor(), "red");
    EXPECT_EQ(living.Toestel[0].fQmeasured, 0.0f);
    const QString outside =
        "Out of balance: supply 112.0 m3/h, extraction 0.0 m3/h, difference +112.0 m3/h; no "
        "extraction measured; 1 room outside 10 %; 1 room not measured";
    // Both verdict lines carry the same text, with supply and extraction taken together.
    EXPECT_EQ(pg.meas.balanceVerdict_r.text(), outside);
    EXPECT_EQ(pg.meas.balanceVerdict_e.text(), outside);

    leave(pg.meas.r1r1qm, QStringLiteral("105"));
    EXPECT_EQ(living.Toestel[0].fQmeasured, 105.0f);
    // 105 against 100 is +5 %, within 10 %, so the mark and the colour go.
    EXPECT_EQ(pg.meas.balance_r1.text(), "+5.0 m3/h (+5.0 %)");
    EXPECT_EQ(pg.meas.balance_r1.textColor(), QString());
    leave(pg.meas.e1r1qm, QStringLiteral("100"));
    EXPECT_EQ(pg.meas.balance_e1.text(), "0.0 m3/h (0.0 %)");
    // Supply 105 against extraction 100 gives a difference of +5.0 m3/h, 5 % of 100.
    EXPECT_EQ(pg.meas.balanceVerdict_e.text(),
              "Balanced: supply 105.0 m3/h, extraction 100.0 m3/h, difference +5.0 m3/h (+5.0 %); every room "
              "within 10 %");

    // The tolerance is the settings file's.
    ASSERT_TRUE(s.folders.create().isEmpty());
    // The tolerance is read from the settings file at refresh. With 4 %, the same +5 % is now out
    // of balance.
    ASSERT_TRUE(
        s.settings.setValue(QStringLiteral("Balance"), QStringLiteral("Tolerance"), QStringLiteral("4")));
    turnPage();
    EXPECT_EQ(pg.meas.balance_r1.text(), "! +5.0 m3/h (+5.0 %)");
    EXPECT_TRUE(pg.meas.balanceVerdict_r.text().startsWith("Out of balance:"))
        << pg.meas.balanceVerdict_r.text().toStdString();
}
