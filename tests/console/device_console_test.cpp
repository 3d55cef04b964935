/*
 * Tests the device console by feeding answer frames into the session's sequencer, advancing a
 * virtual clock and reading the grids and fields it drives. The Console fixture sets the site
 * filter to "1", so site 1 is the shown site unless a test changes the filter. Grids change in one
 * of two ways: btnUpdateGridClick redraws them whole, or the next redraw pass after kRedrawMs
 * draws what the frames changed. expectSameAsWholeRedraw checks that the second way leaves what
 * the first would. Scan tests attach a MemorySerialPort and check when it is written to and the
 * message shown; the last test exercises StringGridModel alone.
 */
#include "console/device_console.h"

#include "link/answer_frames.h"
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "shell/application.h"
#include "support/coro.h"
#include "support/temp_folder.h"

#include <QSignalSpy>

#include "support/app_harness.h"
#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::test::answers;

namespace {

// Pads the decimal number to 16 characters with leading zeros, so uid(4) is fifteen '0's followed
// by "4".
QString uid(int n) {
    return QString::number(n).rightJustified(16, QLatin1Char('0'));
}

// AppHarness is a base, so it is built before these members; this is what lets the references
// below bind into app at construction. app, s, l and clock are used here without being declared in
// this struct.
struct Console : ::testing::Test, test::AppHarness {
    ConsolePageModels& pages = app.consolePages();
    MainFrame& frame = app.windows().frame;
    FieldRegistry& window = app.windows().main;
    DeviceConsole& c = app.deviceConsole();
    StringGridModel& g1 = c.StringGrid1;
    StringGridModel& g2 = c.StringGrid2;

    // Site 1 is the shown site by default, so frames fed for site 2 act as devices that must not
    // be drawn.
    Console() { frame.SiteFilter.setText(QStringLiteral("1")); }
    // Only delivers the frame; the grids change on the next redraw pass or on btnUpdateGridClick.
    void feed(const QString& frame) { s.seq.deliverFrame(frame); }
    // Starts at row 1 to skip the caption row, so element 0 is the first device row; for example,
    // mid(0, 3) on column 0 gives the first three ids.
    QStringList column(const StringGridModel& g, int col) {
        QStringList out;
        for (int r = 1; r < g.gridRows(); ++r)
            out << g.cell(r, col);
        return out;
    }
    // Includes row 0, so a comparison also covers the captions.
    static QStringList cellsOf(const StringGridModel& g) {
        QStringList out;
        for (int r = 0; r < g.gridRows(); ++r)
            for (int col = 0; col < g.gridColumns(); ++col)
                out << g.cell(r, col);
        return out;
    }
    // What the decoder's changes left in the grids is what a whole redraw gives.
    void expectSameAsWholeRedraw() {
        // Snapshot taken before the whole redraw; if the incremental passes had missed or added a
        // cell, the grids would differ after the click.
        const QStringList refs = cellsOf(g1), boxes = cellsOf(g2);
        c.btnUpdateGridClick();
        EXPECT_EQ(refs, cellsOf(g1));
        EXPECT_EQ(boxes, cellsOf(g2));
    }
    // Returns true when first is at or past the last row, so rowsEmptyFrom(g, 0) means the whole
    // grid, captions included, is blank.
    bool rowsEmptyFrom(const StringGridModel& g, int first) {
        for (int r = first; r < g.gridRows(); ++r)
            for (int col = 0; col < g.gridColumns(); ++col)
                if (!g.cell(r, col).isEmpty()) return false;
        return true;
    }
};

} // namespace

// The ids arrive as 7, 1, 3 but are drawn as 1, 3, 7 from row 1. The exhStatus device goes only to
// g2, and the site 2 device appears in neither grid.
TEST_F(Console, LiveDevicesArePackedInIdOrder) {
    for (int id : {7, 1, 3})
        feed(refStatus(1, "A", id, 'A'));
    feed(exhStatus(1, "D", 2));
    feed(refStatus(2, "A", 5, 'A')); // another site
    c.btnUpdateGridClick();
    EXPECT_EQ(g1.cell(0, 0), "ID");
    EXPECT_EQ(g1.cell(0, 16), "UID");
    EXPECT_EQ(g2.cell(0, 3), "fAverageRH");
    EXPECT_EQ(g1.cell(1, 0), "1");
    EXPECT_EQ(g1.cell(2, 0), "3");
    EXPECT_EQ(g1.cell(3, 0), "7");
    EXPECT_TRUE(rowsEmptyFrom(g1, 4));
    EXPECT_EQ(g1.cell(1, 2), "AUTOMATIC");
    EXPECT_EQ(g1.cell(1, 4), "120");
    EXPECT_EQ(g1.cell(1, 13), "080");
    EXPECT_EQ(g1.cell(1, 14), "3600");
    EXPECT_EQ(g1.cell(1, 15), "001");
    EXPECT_EQ(g2.cell(1, 0), "2");
    EXPECT_EQ(g2.cell(1, 4), "150");
    EXPECT_EQ(g2.cell(1, 10), "NORMAL"); // no mode letter heard yet
    EXPECT_TRUE(g2.cell(1, 11).isEmpty());
    EXPECT_TRUE(rowsEmptyFrom(g2, 2));

    // A device that leaves the kind (here: cleared) makes the rows below move up.
    l.answers.sProduct.at(1, 3).nKind = DeviceKind::None;
    c.btnUpdateGridClick();
    // Id 3 had row 2; once it is cleared, id 7 moves up into row 2 and row 3 is left empty.
    EXPECT_EQ(column(g1, 0).mid(0, 3), (QStringList{"1", "7", ""}));
}

// After an identical redraw produces no dataChanged, ageDevices takes each unit's AliveTime from
// 3600 to 3599. The next redraw then rewrites one cell per row, six in all, in place, with no
// header change or reset.
TEST_F(Console, RefreshSignalsOnlyChangedCells) {
    for (int id = 1; id <= 6; ++id)
        feed(refStatus(1, "A", id, 'A'));
    c.btnUpdateGridClick();
    // The spies are attached after the first fill, so only the second and third clicks are
    // counted.
    QSignalSpy changed(&g1, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&g1, &QAbstractItemModel::headerDataChanged);
    QSignalSpy reset(&g1, &QAbstractItemModel::modelReset);
    c.btnUpdateGridClick();
    EXPECT_EQ(changed.count(), 0);
    c.ageDevices();
    c.btnUpdateGridClick();
    EXPECT_EQ(changed.count(), 6); // the AliveTime cell of each unit
    EXPECT_EQ(headers.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(g1.cell(1, 14), "3599");
}

// Site 2's id 3 is not drawn, so after the pass column 0 reads 1 to 6 and then a blank.
TEST_F(Console, FramesRedrawTheirRowsOncePerPass) {
    for (int id = 1; id <= 6; ++id)
        feed(refStatus(1, "A", id, 'A'));
    feed(refStatus(2, "A", 3, 'A'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(column(g1, 0).mid(0, 7), (QStringList{"1", "2", "3", "4", "5", "6", ""}));
    QSignalSpy changed(&g1, &QAbstractItemModel::dataChanged);

    // Frames are drawn in the next pass, not while they arrive; the last one of the pass wins.
    feed(refStatus(1, "A", 3, 'A', "200"));
    feed(refStatus(1, "A", 3, 'A', "300"));
    EXPECT_EQ(g1.cell(3, 4), "120");
    // This third frame brings the flow back to the drawn value, so the pass finds nothing
    // different and writes no cell.
    feed(refStatus(1, "A", 3, 'A', "120"));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(changed.count(), 0); // drawn once, with what the unit said last
    // Only the mode letter and the flow differ, so two cells change: column 2 becomes "BMS" and
    // column 4 becomes "250".
    feed(refStatus(1, "A", 3, 'B', "250"));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(g1.cell(3, 2), "BMS");
    EXPECT_EQ(g1.cell(3, 4), "250");
    ASSERT_EQ(changed.count(), 2); // its mode and flow, nothing else
    // Grid row 3 for id 3 is model row 2: the caption row 0 is header data, so model rows are grid
    // rows minus one.
    for (const QList<QVariant>& signal : changed)
        EXPECT_EQ(signal.at(0).toModelIndex().row(), 2);

    // Devices of another site cost no redraw at all.
    changed.clear();
    // changedCells counts cell writes across both grids, so the sum shows that the site 2 frames
    // below trigger no write in either grid.
    const qint64 cellsBefore = g1.changedCells() + g2.changedCells();
    feed(refStatus(2, "A", 3, 'B', "999"));
    feed(exhStatus(2, "D", 7));
    // No pass has been scheduled by frames from a site that is not shown.
    EXPECT_TRUE(clock.idle());
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(g1.changedCells() + g2.changedCells(), cellsBefore);
    expectSameAsWholeRedraw();
}

// Id 7 is an exhStatus device, so it appears only in g2.
TEST_F(Console, DevicesJoiningOrLeavingMoveTheRowsBelow) {
    for (int id : {1, 5, 9})
        feed(refStatus(1, "A", id, 'A'));
    feed(exhStatus(1, "D", 7));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(column(g1, 0).mid(0, 4), (QStringList{"1", "5", "9", ""}));
    // A unit heard for the first time joins in id order.
    feed(refStatus(1, "A", 3, 'A'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(column(g1, 0).mid(0, 5), (QStringList{"1", "3", "5", "9", ""}));
    expectSameAsWholeRedraw();
    // Another kind answering from a unit's address takes it out of that grid and into the other;
    // a heating/cooling unit leaves both.
    feed(exhStatus(1, "D", 5));
    feed(answer(1, "HKC", 9, "A", "MH1", ""));
    feed(refStatus(1, "A", 1, 'O'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(column(g1, 0).mid(0, 3), (QStringList{"1", "3", ""}));
    EXPECT_EQ(g1.cell(1, 2), "OFF");
    EXPECT_EQ(column(g2, 0).mid(0, 3), (QStringList{"5", "7", ""}));
    expectSameAsWholeRedraw();
    // A scan answer whose header names another address writes, and moves, both.
    feed("00001EXH009ALL999DUID" + uid(4) + "05A21" + "001D011" + "000");
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(column(g2, 0).mid(0, 5), (QStringList{"5", "7", "9", "11", ""}));
    EXPECT_EQ(g2.cell(4, 16), uid(4));
    expectSameAsWholeRedraw();
}

// Ids 2 to 140 are fed, but only 127 device rows exist, so rows 1 to 127 hold ids 2 to 128.
TEST_F(Console, FullGridTakesJoiningDevicesInIdOrder) {
    for (int id = 2; id <= 140; ++id)
        feed(refStatus(1, "A", id, 'A'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(g1.cell(127, 0), "128");
    // Beyond the last row: nothing to draw. Before it: the last one drops out of sight.
    feed(refStatus(1, "A", 200, 'A'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(g1.cell(127, 0), "128");
    // Id 1 sorts first, so every row shifts down one; row 127 now shows 127, and 128 drops out of
    // sight.
    feed(refStatus(1, "A", 1, 'A'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(g1.cell(1, 0), "1");
    EXPECT_EQ(g1.cell(127, 0), "127");
    expectSameAsWholeRedraw();
    // One leaves: the next one comes into sight at the bottom.
    feed(exhStatus(1, "D", 60));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(g1.cell(127, 0), "128");
    expectSameAsWholeRedraw();
}

// hcGridRefreshNeeded is counted with a plain lambda, so each emission is visible in hcRefreshes.
TEST_F(Console, GridsFollowTheFilterAndTheHeatingCoolingGridIsAskedOncePerPass) {
    int hcRefreshes = 0;
    QObject::connect(&c, &DeviceConsole::hcGridRefreshNeeded, [&]() { ++hcRefreshes; });
    feed(refStatus(1, "A", 1, 'A'));
    feed(refStatus(2, "A", 4, 'A'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(column(g1, 0).mid(0, 2), (QStringList{"1", ""}));
    // Three site 1 HKC answers in one pass and one answer from site 2; nothing is emitted until
    // the pass runs, and then it is emitted once.
    for (int i = 0; i < 3; ++i)
        feed(answer(1, "HKC", 10, "A", "MH1", ""));
    feed(answer(2, "HKC", 10, "A", "MH1", "")); // a site not shown
    EXPECT_EQ(hcRefreshes, 0);
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(hcRefreshes, 1);
    // A pass holding only a site 2 HKC answer does not ask for a refresh.
    feed(answer(2, "HKC", 10, "A", "MH1", ""));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(hcRefreshes, 1);

    // The filter's text changes: the next change redraws the grids whole for the new site.
    frame.SiteFilter.setText("2");
    feed(refStatus(2, "A", 5, 'A'));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(column(g1, 0).mid(0, 3), (QStringList{"4", "5", ""}));
    // Its handler tells the project and the heating/cooling grid at once.
    QSignalSpy siteNr(&c, &DeviceConsole::siteNrChanged);
    // The Change event emits siteNrChanged with 2 and one more refresh request; Exit asks for
    // another, which brings the count to 3.
    window.trigger(frame.SiteFilter, Event::Change);
    ASSERT_EQ(siteNr.count(), 1);
    EXPECT_EQ(siteNr.at(0).at(0).toInt(), 2);
    EXPECT_EQ(hcRefreshes, 2);
    window.trigger(frame.SiteFilter, Event::Exit);
    EXPECT_EQ(hcRefreshes, 3);
    expectSameAsWholeRedraw();
}

// FormCreate starts the application's one-second timer; the filter is set after the first tick
// because the start-up work runs before that tick.
TEST_F(Console, UnitLeavesTheGrid3590TicksAfterItsLastFrame) {
    // Through the application's one-second timer.
    app.shell().FormCreate();
    clock.advance(1000); // the start-up work (which clears the console) and the first tick
    frame.SiteFilter.setText("1");
    feed(refStatus(1, "A", 4, 'A'));
    feed(refStatus(120, "A", 4, 'A'));
    // After 3589 ticks the AliveTime is 3600 − 3589 = 11 and the unit is still shown; the next
    // tick removes its row.
    clock.advance(3589 * 1000);
    EXPECT_EQ(g1.cell(1, 0), "4");
    EXPECT_EQ(g1.cell(1, 14), "11");
    clock.advance(1000);
    EXPECT_TRUE(g1.cell(1, 0).isEmpty());
    // Site 120 is never aged.
    EXPECT_EQ(l.answers.sProduct.get(120, 4).nAliveTime, 3600);
    frame.SiteFilter.setText("120");
    c.btnUpdateGridClick();
    EXPECT_EQ(g1.cell(1, 0), "4");
}

// Empty and "A" both give NORMAL. The other letters tested here, lowercase letters and '@' give an
// empty name rather than a fallback.
TEST_F(Console, BoxModeNames) {
    EXPECT_EQ(DeviceConsole::boxModeName(""), "NORMAL");
    EXPECT_EQ(DeviceConsole::boxModeName("A"), "NORMAL");
    EXPECT_EQ(DeviceConsole::boxModeName("B"), "SETSITENR");
    EXPECT_EQ(DeviceConsole::boxModeName("Q"), "SELECTPASSTHRUEMODES");
    EXPECT_EQ(DeviceConsole::boxModeName("R"), "");
    EXPECT_EQ(DeviceConsole::boxModeName("T"), "");
    EXPECT_EQ(DeviceConsole::boxModeName("U"), "");
    EXPECT_EQ(DeviceConsole::boxModeName("a"), "");
    EXPECT_EQ(DeviceConsole::boxModeName("@"), "");
    // A scan answer with mode "B" fills column 10 with the mode name and column 16 with the UID.
    feed(exhScan(uid(9), "1", 1, "D", 7, "B"));
    c.btnUpdateGridClick();
    EXPECT_EQ(g2.cell(1, 10), "SETSITENR");
    EXPECT_EQ(g2.cell(1, 16), uid(9));
}

// rowCount excludes the caption row, so 127 model rows map to grid rows 1 to 127, and 140 devices
// leave ids 128 to 140 unseen.
TEST_F(Console, MoreThan127DevicesShowTheFirst127) {
    for (int id = 1; id <= 140; ++id)
        feed(refStatus(1, "A", id, 'A'));
    c.btnUpdateGridClick();
    EXPECT_EQ(g1.cell(127, 0), "127");
    EXPECT_EQ(g1.rowCount(), 127);
}

// A non-numeric filter turns the field red and leaves the grids as they were.
// ClearDevicesGridClick is then a no-op for both the grid and the device table.
TEST_F(Console, SiteFilterNotANumberTurnsRedAndKeepsTheGrids) {
    feed(refStatus(1, "A", 1, 'A'));
    c.btnUpdateGridClick();
    EXPECT_EQ(frame.SiteFilter.color(), "white");
    frame.SiteFilter.setText("abc");
    c.btnUpdateGridClick();
    EXPECT_EQ(frame.SiteFilter.color(), "red");
    EXPECT_EQ(g1.cell(1, 0), "1");
    c.ClearDevicesGridClick();
    EXPECT_EQ(g1.cell(1, 0), "1");
    EXPECT_EQ(l.answers.sProduct.get(1, 1).nKind, DeviceKind::Ref);

    // The project's site number follows the filter only when the filter holds a number.
    int& siteNr = app.project().nSiteNr;
    siteNr = -1;
    window.trigger(frame.SiteFilter, Event::Change);
    EXPECT_EQ(siteNr, -1);
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_TRUE(s.message.text().contains("abc"));
    // With "2" the project takes 2, the field turns white and the grids redraw for site 2, where
    // no device is known, so row 1 is empty.
    frame.SiteFilter.setText("2");
    window.trigger(frame.SiteFilter, Event::Change);
    EXPECT_EQ(siteNr, 2);
    EXPECT_EQ(frame.SiteFilter.color(), "white");
    EXPECT_TRUE(g1.cell(1, 0).isEmpty());
}

// Devices on site 1 of both kinds plus one on site 2, so the clear can be checked to reach only
// the filtered site.
TEST_F(Console, ClearAllForgetsTheFilteredSiteOnly) {
    feed(refScan(uid(1), "1", 1, "A", 1));
    feed(refStatus(1, "A", 1, 'A'));
    feed(answer(1, "VNU", 1, "A", "REA", "021090"));
    feed(exhStatus(1, "D", 7));
    feed(refStatus(2, "A", 1, 'A'));
    c.btnUpdateGridClick();
    window.trigger(frame.ClearDevicesGrid, Event::Click);
    // Every site 1 field the test checks is reset: kind None, alive time 1, strings empty. Only
    // sUID survives; site 2's record still has its kind.
    const DeviceRecord& r = l.answers.sProduct.get(1, 1);
    EXPECT_EQ(r.nKind, DeviceKind::None);
    EXPECT_EQ(r.nAliveTime, 1);
    EXPECT_TRUE(r.sMode.isEmpty());
    EXPECT_TRUE(r.sSite.isEmpty());
    EXPECT_TRUE(r.sQnom.isEmpty());
    EXPECT_TRUE(r.sM3H.isEmpty());
    EXPECT_TRUE(r.sM3HforRH.isEmpty());
    EXPECT_EQ(r.sUID, uid(1)); // identity stays
    EXPECT_TRUE(l.answers.sProduct.get(1, 7).sExhM3H.isEmpty());
    EXPECT_EQ(l.answers.sProduct.get(2, 1).nKind, DeviceKind::Ref);
    // Starting at row 0 means the captions are blanked too.
    EXPECT_TRUE(rowsEmptyFrom(g1, 0));
    EXPECT_TRUE(rowsEmptyFrom(g2, 0));
    // A device that keeps talking comes back with its next frame (drawn in the next pass).
    feed(exhStatus(1, "D", 7));
    clock.advance(DeviceConsole::kRedrawMs);
    EXPECT_EQ(g2.cell(0, 0), "ID");
    EXPECT_EQ(g2.cell(1, 0), "7");
    EXPECT_TRUE(g1.cell(1, 0).isEmpty());
}

// Three scan answers fill the UID grid, whose rows are numbered by device id; the site and id
// columns are zero-padded to three digits, e.g. 4 becomes "004".
TEST_F(Console, ClearItemsEmptiesListsEditsAndIdentityTable) {
    feed(refScan(uid(1), "1", 1, "A", 1));
    feed(exhScan(uid(2), "0", 1, "D", 7));
    feed(hkcScan(uid(3), "1", 4, "A", 2));
    c.btnUpdateUIDGridClick();
    EXPECT_EQ(c.StringGridUID.cell(0, 1), "UID");
    EXPECT_EQ(c.StringGridUID.cell(2, 1), uid(2));
    EXPECT_EQ(c.StringGridUID.cell(3, 2), "004");
    EXPECT_EQ(c.StringGridUID.cell(3, 3), "A");
    EXPECT_EQ(c.StringGridUID.cell(3, 4), "002");
    pages.products.iUID.setText(uid(1));
    pages.products.iUIDEXH.setText(uid(2));
    // clearids empties every UID list and both UID edits, and removes the identity entries. The
    // UID grid keeps its id numbering (row 126 still reads "126") but blanks the UID column.
    window.trigger(frame.clearids, Event::Click);
    for (Field* list : l.fields.uidLists())
        EXPECT_EQ(list->count(), 0) << list->name().toStdString();
    EXPECT_TRUE(pages.products.iUID.text().isEmpty());
    EXPECT_TRUE(pages.products.iUIDEXH.text().isEmpty());
    EXPECT_EQ(l.answers.sIDDATA.FindDeviceIDFromSlist(uid(2)), -1);
    EXPECT_EQ(c.StringGridUID.cell(2, 0), "2");
    EXPECT_TRUE(c.StringGridUID.cell(2, 1).isEmpty());
    EXPECT_EQ(c.StringGridUID.cell(126, 0), "126");
    // The device table is left alone.
    EXPECT_EQ(l.answers.sProduct.get(1, 7).nKind, DeviceKind::Exh);
}

// The EXH block starts with "001", "D" and "007"; the scan answer fed below gives site 3, group E
// and id 12, shown as "003", "E" and "012".
TEST_F(Console, ListClickCopiesTheDeviceIntoItsBlock) {
    EXPECT_EQ(pages.products.iSITEEXH.text(), "001");
    EXPECT_EQ(pages.products.iGROUPEXH.text(), "D");
    EXPECT_EQ(pages.products.iIDEXH.text(), "007");
    feed(exhScan(uid(5), "1", 3, "E", 12));
    Field& list = l.fields.UIDSCOUPLEDEXH;
    list.setIndex(0);
    window.trigger(l.fields.UIDSCOUPLEDEXH, Event::Click);
    EXPECT_EQ(pages.products.iUIDEXH.text(), uid(5));
    EXPECT_EQ(pages.products.iSITEEXH.text(), "003");
    EXPECT_EQ(pages.products.iGROUPEXH.text(), "E");
    EXPECT_EQ(pages.products.iIDEXH.text(), "012");
    // Nothing selected: nothing changes. A UID the identity table no longer holds: only the UID.
    list.setIndex(-1);
    pages.products.iUIDEXH.setText("x");
    window.trigger(l.fields.UIDSCOUPLEDEXH, Event::Click);
    EXPECT_EQ(pages.products.iUIDEXH.text(), "x");
    l.answers.sIDDATA.clear();
    list.setIndex(0);
    window.trigger(l.fields.UIDSCOUPLEDEXH, Event::Click);
    EXPECT_EQ(pages.products.iUIDEXH.text(), uid(5));
    EXPECT_EQ(pages.products.iSITEEXH.text(), "003");
    // Group edits take upper case.
    pages.products.iGROUP.setText("b");
    window.trigger(pages.products.iGROUP, Event::Change);
    EXPECT_EQ(pages.products.iGROUP.text(), "B");
}

// Clicking grid row 1 copies the ref device's site, group, id and UID into the command fields,
// empties dspQnom and enables the unit buttons.
TEST_F(Console, RowSelectionFillsOrEmptiesTheCommandFields) {
    feed(refScan(uid(1), "1", 1, "A", 3));
    feed(exhScan(uid(2), "1", 1, "D", 7));
    c.btnUpdateGridClick();
    l.fields.dspQnom.setText("99");
    g1.setCurrentRow(1);
    window.trigger(pages.ventilation.StringGrid1, Event::Click);
    EXPECT_EQ(l.fields.dspSite.text(), "001");
    EXPECT_EQ(l.fields.dspGroup.text(), "A");
    EXPECT_EQ(l.fields.dspID.text(), "003");
    EXPECT_EQ(pages.ventilation.dspUID.text(), uid(1));
    EXPECT_TRUE(l.fields.dspQnom.text().isEmpty());
    EXPECT_TRUE(pages.ventilation.BitBtn24.enabled());

    // Empty row: nothing changes, neither fields nor buttons.
    pages.ventilation.BitBtn11.setEnabled(false);
    g2.setCurrentRow(2);
    window.trigger(pages.ventilation.StringGrid2, Event::KeyPress);
    EXPECT_TRUE(l.fields.dspSiteEXH.text().isEmpty());
    EXPECT_FALSE(pages.ventilation.BitBtn11.enabled());
    l.fields.dspSiteEXH.setText("keep");
    window.trigger(pages.ventilation.StringGrid2, Event::Click);
    EXPECT_EQ(l.fields.dspSiteEXH.text(), "keep");

    // Exit on the exh row fills the EXH command fields just as Click and KeyPress would.
    g2.setCurrentRow(1);
    window.trigger(pages.ventilation.StringGrid2, Event::Exit);
    EXPECT_EQ(l.fields.dspSiteEXH.text(), "001");
    EXPECT_EQ(l.fields.dspGroupEXH.text(), "D");
    EXPECT_EQ(l.fields.dspIDEXH.text(), "007");
    EXPECT_TRUE(pages.ventilation.btnSetBoxType.enabled());

    // The row's device has become another kind: fields emptied, buttons disabled.
    l.answers.sProduct.at(1, 3).nKind = DeviceKind::Exh;
    window.trigger(pages.ventilation.StringGrid1, Event::Click);
    EXPECT_TRUE(l.fields.dspSite.text().isEmpty());
    EXPECT_TRUE(l.fields.dspID.text().isEmpty());
    EXPECT_FALSE(pages.ventilation.btnWriteQnomRefUnit.enabled());
    EXPECT_EQ(pages.ventilation.dspUID.text(), uid(1)); // the UID field is only written on a match
}

// The panel's visibility follows the checkbox state read at the click.
TEST_F(Console, ExpertShowsTheCommandPanel) {
    pages.ventilation.Expert.setChecked(true);
    window.trigger(pages.ventilation.Expert, Event::Click);
    EXPECT_TRUE(pages.ventilation.CommandPanel.visible());
    pages.ventilation.Expert.setChecked(false);
    window.trigger(pages.ventilation.Expert, Event::Click);
    EXPECT_FALSE(pages.ventilation.CommandPanel.visible());
}

// The port is open but the link is never marked connected. The scan runs its three passes, at 0,
// 3000 and 6000 ms, and finishes at 9000 ms without writing anything.
TEST_F(Console, ScanWithoutConnectionRunsItsPassesAndSendsNothing) {
    MemorySerialPort port;
    port.open("mem", {});
    l.link.setPort(&port);
    l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    // While the run is active the button is disabled and counts passes, the message is yellow, and
    // the confirm box is cleared for the scan's duration.
    auto run = test::start(c.btnScanClick());
    EXPECT_FALSE(frame.btnScan.enabled());
    EXPECT_EQ(frame.btnScan.text(), "Scan 1");
    EXPECT_EQ(s.message.text(), "Scanning");
    EXPECT_EQ(s.message.colour(), "yellow");
    EXPECT_FALSE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    // A second start while it runs is ignored (and cannot save the cleared boxes as the ones to restore).
    auto second = test::start(c.btnScanClick());
    EXPECT_TRUE(second.done());
    clock.advance(3000);
    EXPECT_EQ(frame.btnScan.text(), "Scan 2");
    clock.advance(3000);
    EXPECT_EQ(frame.btnScan.text(), "Scan 3");
    // 3000 + 3000 + 2999 ms is one millisecond short of the end; the last millisecond finishes the
    // run and restores the button and the box.
    clock.advance(2999);
    EXPECT_FALSE(run.done());
    EXPECT_EQ(s.message.text(), "Scanning");
    clock.advance(1);
    EXPECT_TRUE(run.done());
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_EQ(frame.btnScan.text(), "Scan");
    EXPECT_TRUE(frame.btnScan.enabled());
    EXPECT_TRUE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    // Empty lists after such a scan say nothing about the network: the scan says why, in red.
    EXPECT_EQ(s.message.text(), "Nothing was sent: no radio module is connected");
    EXPECT_EQ(s.message.colour(), "red");
}

TEST_F(Console, ScanSaysNothingWasSentOnlyWhenNoPassSentItsFrame) {
    MemorySerialPort port;
    port.open("mem", {});
    l.link.setPort(&port);
    // Passes start at 0, 3000 (3100 when the first one sent) and 6000..6200; a pass sends when the
    // module is connected as it starts.
    const struct {
        const char* name;
        qint64 connectAt; // -1: never
        qint64 loseAt;    // -1: never
        bool red;
    } cases[] = {
        {"never connected", -1, -1, true},
        {"connected throughout", 0, -1, false},
        {"lost after the first pass", 0, 1000, false},
        {"plugged in before the last pass", 5000, -1, false},
        {"plugged in after the last pass began", 6500, -1, true},
    };
    for (const auto& scan : cases) {
        SCOPED_TRACE(scan.name);
        // Only the case starting at 0 is connected from the start; the others connect or
        // disconnect later through callAfter.
        l.link.setConnected(scan.connectAt == 0);
        // Drops what the previous case wrote, so each case judges only its own writes.
        port.takeWritten();
        s.message.clear();
        if (scan.connectAt > 0) clock.callAfter(scan.connectAt, [&]() { l.link.setConnected(true); });
        if (scan.loseAt > 0) clock.callAfter(scan.loseAt, [&]() { l.link.setConnected(false); });
        auto run = test::start(c.btnScanClick());
        // 9500 ms is past the end of every run: even a scan that sends ends at 9300, as the next
        // test shows.
        clock.advance(9500);
        ASSERT_TRUE(run.done());
        EXPECT_EQ(port.takeWritten().isEmpty(), scan.red);
        if (scan.red) {
            EXPECT_EQ(s.message.text(), "Nothing was sent: no radio module is connected");
            EXPECT_EQ(s.message.colour(), "red");
        } else {
            EXPECT_EQ(s.message.text(), "Scanning");
            EXPECT_EQ(s.message.colour(), "yellow");
        }
    }
    l.link.setPort(nullptr);
}

// When connected, each pass writes the broadcast frame twice, 100 ms apart, and the next pass
// starts 3000 ms after the previous write. That gives 0 and 100, then 3100 and 3200, then 6200 and
// 6300, and the end at 9300.
TEST_F(Console, ScanSendsTwicePerPassAndFilesEveryAnswer) {
    MemorySerialPort port;
    port.open("mem", {});
    l.link.setPort(&port);
    l.link.setConnected(true);
    l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    // The HKC box starts unchecked, and the restore after the scan must leave it unchecked.
    l.fields.cbxAddOnlyFromButtonConfirmHKCUnits.setChecked(false);
    QList<qint64> writes;
    port.onWrite = [&](const QByteArray& bytes) {
        EXPECT_EQ(bytes, "<00999PCU999ALL999ZUID212>");
        writes << clock.nowMs();
    };
    ASSERT_TRUE(window.trigger(frame.btnScan, Event::Click));
    EXPECT_TRUE(c.scanning());
    // An answer without the button bit arrives during the scan: filed, because the scan clears the box.
    clock.advance(50);
    feed(refScan(uid(1), "0", 1, "A", 1));
    // 50 + 9249 ms is one millisecond before 9300, so the scan is still running; the next
    // millisecond ends it.
    clock.advance(9249);
    EXPECT_TRUE(c.scanning());
    clock.advance(1);
    ASSERT_FALSE(c.scanning());
    EXPECT_TRUE(frame.btnScan.enabled());
    EXPECT_EQ(writes, (QList<qint64>{0, 100, 3100, 3200, 6200, 6300}));
    // Memo1 logs the broadcast frame once per pass, three times in all.
    EXPECT_EQ(l.fields.Memo1.items().count(frame::broadcastScan()), 3);
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{uid(1)});
    EXPECT_TRUE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    EXPECT_FALSE(l.fields.cbxAddOnlyFromButtonConfirmHKCUnits.checked());
    // After the scan the filter applies again.
    feed(refScan(uid(2), "0", 1, "A", 2));
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{uid(1)});
}

// Closing the sequencer ends the run at once and still restores the EXH box; none of the session's
// sequences remain running.
TEST_F(Console, ClosingEndsTheScanAndRestoresTheBoxes) {
    l.fields.cbxAddOnlyFromButtonConfirmEXHUnits.setChecked(true);
    auto run = test::start(c.btnScanClick());
    clock.advance(1000);
    s.seq.close();
    EXPECT_TRUE(run.done());
    EXPECT_TRUE(l.fields.cbxAddOnlyFromButtonConfirmEXHUnits.checked());
    EXPECT_NE(s.message.colour(), "red"); // a scan cut short by closing reports nothing
    EXPECT_EQ(s.seq.running(), 0);
}

// Grid row 0 holds the captions, which are header data, so setRow(0, ...) raises one
// headerDataChanged per column.
TEST(StringGrid, BlankingSkipsOnlyRowsThatAreBlankAlready) {
    StringGridModel g(128, 3);
    QSignalSpy header(&g, &QAbstractItemModel::headerDataChanged);
    QSignalSpy data(&g, &QAbstractItemModel::dataChanged);
    g.setRow(0, {"a", "b", "c"});
    EXPECT_EQ(header.count(), 3);
    EXPECT_EQ(g.headerData(1, Qt::Horizontal).toString(), "b");
    for (int r = 1; r <= 5; ++r)
        g.setRow(r, {QString::number(r)});
    g.blankRows(2, 2); // a blank in the middle leaves the rows below it alone
    EXPECT_EQ(g.cell(3, 0), "3");
    // Rows 4 and 5 are cleared; rows 6 to 127 were already blank and are not counted.
    g.blankRows(4, 127);
    EXPECT_EQ(g.cell(3, 0), "3");
    EXPECT_TRUE(g.cell(5, 0).isEmpty());
    // Grid row 100 is model index row 99, one less because of the caption row.
    g.setCell(100, 2, "x");
    EXPECT_EQ(g.index(99, 2).data().toString(), "x");
    g.blankRows(10, 127);
    EXPECT_TRUE(g.cell(100, 2).isEmpty());
    g.blankAll();
    for (int r = 0; r < 128; ++r)
        for (int col = 0; col < 3; ++col)
            EXPECT_TRUE(g.cell(r, col).isEmpty());
    // Out-of-range cells are ignored.
    g.setCell(128, 0, "y");
    g.setCell(-1, 0, "y");
    g.setCell(1, 3, "y");
    EXPECT_TRUE(g.cell(128, 0).isEmpty());
    // Written: 3 captions, 5 rows, then blanked 1 + 2 + (written 1, blanked 1) + 3 captions + rows 1 and 3.
    EXPECT_EQ(g.changedCells(), 3 + 5 + 1 + 2 + 1 + 1 + 3 + 2);
}
