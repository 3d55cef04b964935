// The heating/cooling console against simulated units on virtual time: the frames it writes, byte for
// byte, what the units' answers leave in the grid and on the message line, and how its commands hold
// the console while they wait.
#include "console/heating_cooling_console.h"
#include "link/frame.h"
#include "support/sim_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// UIDs of the scenario's three devices; 5 and 7 are the coupled units of site 2, group C, and 9 is
// the uncoupled one that the Connect and Disconnect tests address by UID alone.
const QString kUnit5 = QStringLiteral("3000000000000005");
const QString kUnit7 = QStringLiteral("3000000000000007");
const QString kLoose = QStringLiteral("3000000000000009");

// Two units of group C on site 2 (ids 5 and 7) and one fresh from the box, not coupled.
QString scenarioText(int answerFromAttempt) {
    // The faults section sets, for every device, the attempt from which it answers: 1 answers at
    // once, while 3 lets the first two frames go unanswered. The site, group and id keys exist
    // only for the two coupled units.
    return QStringLiteral("[faults]\nanswerFromAttempt=%1\n"
                          "[Unit five]\nkind=HKC\nuid=3000000000000005\ncoupled=1\nsite=2\ngroup=C\nid=5\n"
                          "roomTemp=21.5\npipes=4\n"
                          "[Unit seven]\nkind=HKC\nuid=3000000000000007\ncoupled=1\nsite=2\ngroup=C\nid=7\n"
                          "[Loose unit]\nkind=HKC\nuid=3000000000000009\n")
        .arg(answerFromAttempt);
}

// Each test gets a fresh harness, and through it a fresh application, so the references below
// point into that test's own console.
struct HcConsole : ::testing::Test, test::SimHarness {
    ConsolePageModels& pages = app.consolePages();
    MainFrame& frame = app.windows().frame;
    HeatingCoolingConsole& hc = app.heatingCoolingConsole();
    StringGridModel& grid = hc.StringGrid3;

    // Every text the message line showed, in order (the line clears itself a few seconds later).
    QStringList messages;

    // Must run before anything else in a test: the references above are only meaningful once the
    // scenario has been started with its fault setting.
    void start(int answerFromAttempt = 1) {
        const sim::ScenarioResult r = sim::parseScenario(scenarioText(answerFromAttempt));
        ASSERT_TRUE(r.scenario) << qPrintable(r.error);
        startWith(*r.scenario); // the start-up work sets the site filter to "2"
        ASSERT_EQ(frame.SiteFilter.text(), "2");
        // Connected after start-up, so messages shown during start-up are not recorded. Empty
        // texts are skipped because the message line clears itself, and those clears would
        // otherwise fill the list.
        QObject::connect(&frame.Message, &Field::textChanged, [this](const QString& text) {
            if (!text.isEmpty()) messages << text;
        });
    }
    // The frames written to the port so far, whole.
    QStringList sent() const {
        // Splits the raw port output at '>' and puts the '>' back on each piece. This only yields
        // whole frames while '>' appears nowhere but at a frame's end.
        QStringList frames;
        for (const QString& piece :
             QString::fromLatin1(port.written()).split(QLatin1Char('>'), Qt::SkipEmptyParts))
            frames << piece + QLatin1Char('>');
        return frames;
    }
    // Fills the three address fields that unit commands read. The values are copied in as typed,
    // so "005" stays three digits in the frame.
    void address(const char* site, const char* group, const char* id) {
        l.fields.dspSiteHC.setText(QLatin1String(site));
        l.fields.dspGroupHC.setText(QLatin1String(group));
        l.fields.dspIDHC.setText(QLatin1String(id));
    }
    // Selecting a row alone is not enough; the grid's click is what copies that row's address into
    // the fields.
    void chooseRow(int row) {
        grid.setCurrentRow(row);
        click(pages.heatingCooling.StringGrid3);
    }
    // A row counts as empty only if every column is blank, so one leftover cell keeps it "shown".
    bool rowEmpty(int row) const {
        for (int c = 0; c < grid.gridColumns(); ++c)
            if (!grid.cell(row, c).isEmpty()) return false;
        return true;
    }
    QString message() { return frame.Message.text(); }
    QString colour() { return frame.Message.color(); }
};

} // namespace

TEST_F(HcConsole, GroupButtonsSendTheirLevelOnceToTheWholeGroup) {
    start();
    HeatingCoolingPageModel& p = pages.heatingCooling;
    struct Case {
        Field* button;
        const char* command;
    };
    // Each group button is paired with the command text expected inside the frame; the digit after
    // MH or MC is the level.
    const Case cases[] = {{&p.BitBtn30, "MH11"}, {&p.BitBtn31, "MH21"},      {&p.BitBtn32, "MH31"},
                          {&p.BitBtn33, "MC11"}, {&p.BitBtn34, "MC21"},      {&p.BitBtn35, "MC31"},
                          {&p.BitBtn36, "MOF1"}, {&p.SetGroupModeH, "MH01"}, {&p.SetGroupModeC, "MC01"}};
    address("002", "C", "005");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->name().toStdString());
        // Counting frames beforehand lets mid(before) hold only what this one click wrote.
        const qsizetype before = sent().size();
        // Cleared first so that a "command send" left over from the previous button cannot satisfy
        // the check below.
        frame.Message.setText(QString());
        click(*c.button);
        EXPECT_EQ(sent().mid(before),
                  QStringList{frame::withChecksum(QStringLiteral("<00002PCU999HKC999C") +
                                                  QLatin1String(c.command) + QLatin1Char('>'))});
        EXPECT_EQ(message(), "command send");
        EXPECT_EQ(colour(), "lime");
        // Expected true with no clock advance at all, so a group command sets the flag without
        // waiting for an answer.
        EXPECT_TRUE(l.answers.bHkcAnswerReceived);
        EXPECT_TRUE(pages.heatingCooling.H1.enabled());
        // Three virtual seconds with no further frame shows that group commands are written once
        // and never retried.
        clock.advance(3000); // nothing more is sent: no answer is awaited
        EXPECT_EQ(sent().size(), before + 1);
    }
    // "H2" of the group, written out: "HKC999" stands where a unit command puts "HKC" and the id.
    click(pages.heatingCooling.BitBtn31);
    // The expected frame is the body followed by the last four characters of the checksummed
    // frame. This holds only if withChecksum appends exactly four characters after the body's end.
    EXPECT_EQ(sent().last(),
              "<00002PCU999HKC999CMH21" + frame::withChecksum("<00002PCU999HKC999CMH21>").right(4));
    EXPECT_TRUE(sent().last().startsWith(QStringLiteral("<00") + "002" + "PCU999" + "HKC999" + "C" + "MH" +
                                         "2" + "1"));
    // Two entries match: the one from the loop's BitBtn31 click and the one from the click just
    // above.
    EXPECT_EQ(l.fields.Memo3.items().filter(QStringLiteral("HKC999CMH21")).size(), 2);
}

// Row numbers follow unit ids: id 5 lands in row 5 and id 7 in row 7, while rows 1 to 4, 6 and 8
// stay blank.
TEST_F(HcConsole, EachUnitHasTheRowOfItsIdAndTheTimerDropsItWhenItFallsSilent) {
    start();
    address("002", "C", "005");
    click(pages.heatingCooling.BitBtn31); // both units of the group answer with their status
    // Waiting past one redraw period lets the answers reach the grid before it is read.
    clock.advance(DeviceConsole::kRedrawMs + 200);
    for (int row : {1, 2, 3, 4, 6, 8})
        EXPECT_TRUE(rowEmpty(row)) << row;
    EXPECT_EQ(grid.cell(0, 2), "Mode");
    EXPECT_EQ(grid.cell(0, 8), "2/4Pipe");
    // Cells 5, 6 and 14 are copied from the grid itself, so only the other columns are compared.
    // Worked case: roomTemp=21.5 from the scenario is shown as "021.5", pipes=4 as "4", and the
    // level from MH21 as "2".
    const QStringList row5{
        "5",    "C",      "HEATING", "2", "021.5", grid.cell(5, 5),  grid.cell(5, 6), "066", "4",
        "open", "closed", "",        "",  "",      grid.cell(5, 14), "002",           ""};
    for (int c = 0; c < grid.gridColumns(); ++c)
        EXPECT_EQ(grid.cell(5, c), row5.at(c)) << c;
    // The columns skipped above are still checked loosely here and on the next line, not left
    // unchecked.
    EXPECT_FALSE(grid.cell(5, 5).isEmpty());
    EXPECT_GT(grid.cell(5, 14).toInt(), 3590);
    EXPECT_EQ(grid.cell(7, 0), "7");

    // A scan gives the records their UIDs.
    click(frame.btnScan);
    clock.advance(9300);
    EXPECT_EQ(grid.cell(5, 16), kUnit5);
    EXPECT_EQ(grid.cell(7, 16), kUnit7);

    // The one-second timer ages the table and redraws: a unit at 10 seconds or less has no row.
    l.answers.sProduct.at(2, 7).nAliveTime = 11;
    clock.advance(1000);
    EXPECT_TRUE(rowEmpty(7));
    EXPECT_EQ(grid.cell(5, 0), "5");

    // Another site shows its own units; a filter that is no number leaves the grid as it was.
    frame.SiteFilter.setText("4");
    click(frame.SiteFilter, Event::Change);
    // Advancing by zero runs the queued work of the change event without moving virtual time.
    clock.advance(0);
    EXPECT_TRUE(rowEmpty(5));
    frame.SiteFilter.setText("2");
    click(frame.SiteFilter, Event::Change);
    EXPECT_EQ(grid.cell(5, 0), "5");
    // A filter that is not a number is marked red, and the grid keeps the rows of the last valid
    // filter.
    frame.SiteFilter.setText("x2");
    // The grid update is called directly here rather than through a change event.
    hc.btnUpdateHCGridClick();
    EXPECT_EQ(frame.SiteFilter.color(), "red");
    EXPECT_EQ(grid.cell(5, 0), "5");
}

TEST_F(HcConsole, ARowChoosesItsUnitAndAnEmptyRowChoosesNone) {
    start();
    address("002", "C", "005");
    click(pages.heatingCooling.BitBtn36);
    clock.advance(1000);
    // The group "Off" only gives the units a reason to answer so that the grid has rows; Status
    // stays disabled because no row has been chosen yet.
    ASSERT_FALSE(pages.heatingCooling.BitBtn28.enabled()); // "Status" waits for a unit to be chosen

    chooseRow(5);
    EXPECT_EQ(l.fields.dspSiteHC.text(), "002");
    EXPECT_EQ(l.fields.dspGroupHC.text(), "C");
    EXPECT_EQ(l.fields.dspIDHC.text(), "005");
    EXPECT_TRUE(pages.heatingCooling.BitBtn28.enabled());

    // Row 3 has no unit, so choosing it blanks the address and disables Status, while the mode
    // buttons remain enabled.
    chooseRow(3);
    EXPECT_EQ(l.fields.dspSiteHC.text(), "");
    EXPECT_EQ(l.fields.dspGroupHC.text(), "");
    EXPECT_EQ(l.fields.dspIDHC.text(), "");
    EXPECT_FALSE(pages.heatingCooling.BitBtn28.enabled());
    EXPECT_TRUE(pages.heatingCooling.H1.enabled());
    // The mode buttons still send, to the empty address as it stands.
    click(pages.heatingCooling.H1);
    // With all three address fields empty, the site, id and group simply drop out. Compare
    // "<00PCU999HKCMH11>" with "<00002PCU999HKC005CMH11>" for a filled address.
    EXPECT_EQ(sent().last(), frame::withChecksum("<00PCU999HKCMH11>"));
    // Seven waits outlast the six attempts an unanswered unit command makes, so nothing is still
    // pending when the next step runs.
    clock.advance(7 * HeatingCoolingConsole::kUnitWaitMs); // nobody answers there

    // A key in the grid chooses too.
    grid.setCurrentRow(7);
    click(pages.heatingCooling.StringGrid3, Event::KeyPress);
    EXPECT_EQ(l.fields.dspIDHC.text(), "007");
}

// BitBtn31 first puts both units in HEATING, so the OFF answer for unit 5 can be told apart from
// unit 7's row.
TEST_F(HcConsole, OffToTheChosenUnitHoldsTheConsoleUntilTheUnitAnswers) {
    start();
    address("002", "C", "005");
    click(pages.heatingCooling.BitBtn31);
    clock.advance(1000);
    chooseRow(5);
    const qsizetype before = sent().size();
    // Stop is only enabled while a unit command waits.
    ASSERT_FALSE(pages.heatingCooling.btnStopCommandHC.enabled());

    click(pages.heatingCooling.SetModeOFF);
    EXPECT_EQ(sent().mid(before), QStringList{frame::withChecksum("<00002PCU999HKC005CMOF1>")});
    // White marks a command that has been sent and is awaiting its answer, as opposed to lime for
    // success and red for an error.
    EXPECT_EQ(colour(), "white");
    HeatingCoolingPageModel& p = pages.heatingCooling;
    for (Field* held :
         {&p.SetModeOFF, &p.H1, &p.C3, &p.BitBtn28, &p.BitBtn31, &p.BitBtn36, &pages.products.ConnectHKCUnits,
          &pages.products.DisconnectHKCUnits, &l.fields.btnSendCommandHC})
        EXPECT_FALSE(held->enabled()) << held->name().toStdString();
    EXPECT_TRUE(pages.heatingCooling.btnStopCommandHC.enabled());
    // A second command is not started while one waits.
    click(pages.heatingCooling.BitBtn28);
    EXPECT_EQ(sent().size(), before + 1);

    // A unit that answers at its first attempt finishes the command within one wait, with exactly
    // one frame.
    clock.advance(HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "status received");
    EXPECT_EQ(colour(), "lime");
    EXPECT_EQ(sent().size(), before + 1);
    // The freed list is shorter than the held list: only these buttons are checked for being
    // re-enabled once the answer arrives.
    for (Field* freed : {&p.SetModeOFF, &p.H1, &p.BitBtn28, &p.BitBtn36, &pages.products.ConnectHKCUnits})
        EXPECT_TRUE(freed->enabled()) << freed->name().toStdString();
    EXPECT_FALSE(pages.heatingCooling.btnStopCommandHC.enabled());
    EXPECT_EQ(grid.cell(5, 2), "OFF");
    EXPECT_EQ(grid.cell(7, 2), "HEATING"); // the other unit of the group is left alone
    EXPECT_TRUE(l.fields.Memo3.items().contains(sent().last()));
}

// Each button is clicked and given one wait, so every command must finish on its first attempt and
// show exactly one "status received".
TEST_F(HcConsole, UnitCommandsCarryTheirLevel) {
    start();
    address("002", "C", "007");
    HeatingCoolingPageModel& p = pages.heatingCooling;
    const std::pair<Field*, const char*> cases[] = {
        {&p.H1, "MH11"}, {&p.H2, "MH21"},       {&p.H3, "MH31"},       {&p.C1, "MC11"},     {&p.C2, "MC21"},
        {&p.C3, "MC31"}, {&p.SetModeH, "MH11"}, {&p.SetModeC, "MC11"}, {&p.BitBtn28, "STA"}};
    for (const auto& [button, command] : cases) {
        SCOPED_TRACE(button->name().toStdString());
        const qsizetype before = sent().size();
        const qsizetype shown = messages.size();
        click(*button);
        clock.advance(HeatingCoolingConsole::kUnitWaitMs);
        EXPECT_EQ(sent().mid(before),
                  QStringList{frame::withChecksum(QStringLiteral("<00002PCU999HKC007C") +
                                                  QLatin1String(command) + QLatin1Char('>'))});
        EXPECT_EQ(messages.mid(shown), QStringList{"status received"});
    }
    // The last mode command was SetModeC (MC11), and STA only reads back the status, so unit 7
    // ends up COOLING at level "1".
    EXPECT_EQ(grid.cell(7, 2), "COOLING");
    EXPECT_EQ(grid.cell(7, 3), "1");
}

TEST_F(HcConsole, StatusAnsweredOnlyAtTheThirdAttemptIsAnError) {
    // Unit 5 ignores its first two STA frames and answers the third.
    start(3);
    address("002", "C", "005");
    click(pages.heatingCooling.BitBtn28);
    // Three waits bring the third attempt, yet the message is still an error: an answer that
    // arrives that late counts as a failure.
    clock.advance(3 * HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "ERROR request status");
    EXPECT_EQ(colour(), "red");
    // Ten more waits show that no fourth STA is sent after the error.
    clock.advance(10 * HeatingCoolingConsole::kUnitWaitMs);
    const QString sta = frame::withChecksum("<00002PCU999HKC005CSTA>");
    EXPECT_EQ(sent(), (QStringList{sta, sta, sta}));
    // The answer still reached the unit's record and the grid.
    EXPECT_TRUE(l.answers.bHkcAnswerReceived);
    EXPECT_EQ(l.answers.sProduct.get(2, 5).sMode, "OFF");
    EXPECT_EQ(grid.cell(5, 0), "5");
}

// Id 044 does not exist in the scenario, so no unit ever answers.
TEST_F(HcConsole, WithoutAnswerSixAttemptsAndWithoutModuleNothingIsSent) {
    start();
    address("002", "C", "044"); // nobody there
    click(pages.heatingCooling.H2);
    clock.advance(5 * HeatingCoolingConsole::kUnitWaitMs + 500);
    // Worked count: the first frame goes out at the click and one retry follows each of the five
    // waits, making six frames while the message stays white. The error appears only after the
    // sixth wait.
    EXPECT_EQ(sent().size(), 6);
    EXPECT_EQ(colour(), "white");
    clock.advance(HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "ERROR request status");

    // With the link down, C1 still fails with the same error after its waits, and the group button
    // still reports "command send", yet the port count stays at six.
    l.link.setConnected(false);
    address("002", "C", "005");
    click(pages.heatingCooling.C1);
    clock.advance(7 * HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "ERROR request status");
    click(pages.heatingCooling.BitBtn32);
    EXPECT_EQ(message(), "command send");
    EXPECT_EQ(sent().size(), 6);
}

TEST_F(HcConsole, StopEndsTheWaitAndAChoiceMadeMeanwhileCountsAfterwards) {
    start();
    address("002", "C", "005");
    click(pages.heatingCooling.BitBtn31);
    clock.advance(1000);
    // The address is switched to a unit that does not exist, so H1 waits and retries.
    address("002", "C", "044"); // nobody answers there
    const qsizetype before = sent().size();
    click(pages.heatingCooling.H1);
    clock.advance(HeatingCoolingConsole::kUnitWaitMs + 500);
    // One wait plus 500 ms covers the first frame and one retry, so exactly two frames.
    EXPECT_EQ(sent().size(), before + 2);
    // Choosing the unit of row 5 while the command waits: "Status" stays held until it ends.
    chooseRow(5);
    EXPECT_FALSE(pages.heatingCooling.BitBtn28.enabled());
    EXPECT_FALSE(pages.heatingCooling.BitBtn30.enabled());
    click(pages.heatingCooling.btnStopCommandHC);
    EXPECT_EQ(message(), "user pressed stop");
    // After Stop, ten waits bring no further retry and no error message.
    clock.advance(10 * HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(sent().size(), before + 2);
    EXPECT_EQ(messages.filter(QStringLiteral("ERROR")), QStringList());
    // Status becomes enabled once the wait ends, because the row chosen during the wait still
    // counts.
    EXPECT_TRUE(pages.heatingCooling.BitBtn28.enabled());
    EXPECT_TRUE(pages.heatingCooling.H1.enabled());
    EXPECT_TRUE(pages.heatingCooling.BitBtn30.enabled());
    EXPECT_FALSE(pages.heatingCooling.btnStopCommandHC.enabled());
}

TEST_F(HcConsole, ConnectAndDisconnectFileTheAnswerWhateverTheFilterSays) {
    start();
    // Checked before Connect so the test can see the coupling clear it while it runs and restore
    // it afterwards.
    l.fields.cbxAddOnlyFromButtonConfirmHKCUnits.setChecked(true); // the loose unit's button is not pressed
    pages.products.iUIDHKC.setText(kLoose);
    pages.products.iSITEHKC.setText("002");
    pages.products.iGROUPHKC.setText("C");
    pages.products.iIDHKC.setText("009");

    click(pages.products.ConnectHKCUnits);
    EXPECT_FALSE(pages.products.ConnectHKCUnits.enabled());
    EXPECT_FALSE(pages.heatingCooling.H1.enabled());
    EXPECT_FALSE(l.fields.cbxAddOnlyFromButtonConfirmHKCUnits.checked());
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    // The payload is "WDA" followed by the flag 1 and then the typed site, group and id, as in
    // "WDA1" + "002" + "C" + "009". Disconnect sends the flag 0 instead.
    EXPECT_EQ(sent(), QStringList{frame::byUid(kLoose, "WDA1002C009")});
    EXPECT_EQ(l.fields.Memo1.items(), sent());
    EXPECT_EQ(message(), "Connect OK to site group id to device");
    EXPECT_EQ(colour(), "lime");
    EXPECT_EQ(pages.products.iCOUPLEHKC.text(), "1");
    EXPECT_TRUE(l.fields.UIDSCOUPLEDHKC.items().contains(kLoose));
    EXPECT_TRUE(l.fields.cbxAddOnlyFromButtonConfirmHKCUnits.checked());
    EXPECT_TRUE(pages.products.ConnectHKCUnits.enabled());
    EXPECT_TRUE(pages.heatingCooling.H1.enabled());

    click(pages.products.DisconnectHKCUnits);
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    EXPECT_EQ(sent().last(), frame::byUid(kLoose, "WDA0002C009"));
    // Two frames in total: one Connect and one Disconnect, each answered at once with no retry.
    EXPECT_EQ(sent().size(), 2);
    EXPECT_EQ(message(), "Disconnect OK to site group id to device");
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDHKC.items().contains(kLoose));
    EXPECT_FALSE(l.fields.UIDSCOUPLEDHKC.items().contains(kLoose));
    EXPECT_EQ(pages.products.iCOUPLEHKC.text(), "0");
}

TEST_F(HcConsole, ConnectRefusesAnAddressOutsideTheRangesBeforeSendingAnything) {
    start();
    pages.products.iUIDHKC.setText(kLoose);
    // Every entry breaks at least one rule: site outside 001 to 098, group not a single uppercase
    // letter, id outside 001 to 254, or a field not exactly three digits long.
    const struct {
        const char* site;
        const char* group;
        const char* id;
    } refused[] = {
        {"000", "A", "000"}, // what a unit without an address reports
        {"000", "A", "001"}, {"099", "A", "001"},  {"999", "Z", "999"}, {"001", "A", "000"},
        {"001", "A", "255"}, {"1", "A", "001"},    {"001", "A", "1"},   {"0012", "A", "001"},
        {"001", "", "001"},  {"001", "AB", "001"}, {"001", "a", "001"}, {"001", "1", "001"},
        {"abc", "A", "001"}, {"001", "A", "-01"},  {"", "", ""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.site) + "/" + c.group + "/" + c.id);
        pages.products.iSITEHKC.setText(QLatin1String(c.site));
        pages.products.iGROUPHKC.setText(QLatin1String(c.group));
        pages.products.iIDHKC.setText(QLatin1String(c.id));
        // Reset every round so that a "1" could only come from a coupling this click started.
        pages.products.iCOUPLEHKC.setText("0");
        click(pages.products.ConnectHKCUnits);
        // The refusal happens before the command is started, so the console never becomes busy.
        EXPECT_FALSE(app.consoleCommands().busy());
        EXPECT_EQ(message(), "ERROR address not correct: site 001 to 098, group A to Z, id 001 to 254");
        EXPECT_EQ(colour(), "red");
        clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(pages.products.ConnectHKCUnits.enabled());
        EXPECT_EQ(pages.products.iCOUPLEHKC.text(), "0"); // nothing of the coupling was started
    }
    // The simulated device is looked up by its scenario section name, and it must still be
    // uncoupled after all the refusals.
    EXPECT_FALSE(net.device("Loose unit")->coupled);

    // The ends of the ranges are addresses.
    pages.products.iSITEHKC.setText("098");
    pages.products.iGROUPHKC.setText("Z");
    pages.products.iIDHKC.setText("254");
    click(pages.products.ConnectHKCUnits);
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    EXPECT_EQ(sent(), QStringList{frame::byUid(kLoose, "WDA1098Z254")});
    EXPECT_EQ(message(), "Connect OK to site group id to device");

    // Releasing asks nothing of the address: a unit coupled to a wrong one must still be released.
    pages.products.iSITEHKC.setText("000");
    pages.products.iGROUPHKC.setText("A");
    pages.products.iIDHKC.setText("000");
    click(pages.products.DisconnectHKCUnits);
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    EXPECT_EQ(sent().last(), frame::byUid(kLoose, "WDA0000A000"));
    EXPECT_EQ(message(), "Disconnect OK to site group id to device");
}

// A plain test with its own harness in each case, so every case starts from a fresh scenario with
// its own fault setting.
TEST(HcCoupling, ConfirmedLaterThanTheSecondWaitOrNeverIsAnError) {
    struct Case {
        bool connect; // else disconnect
        int answerFromAttempt;
        const char* uid;
        int frames;
        const char* text;
    };
    // Connect answered from attempt 2 succeeds after two frames; answered from attempt 3 it fails
    // after three. Disconnect of a UID that no device has fails after six frames.
    const Case cases[] = {
        {true, 3, "3000000000000009", 3, "ERROR to connect site group id to device"},
        {true, 2, "3000000000000009", 2, "Connect OK to site group id to device"},
        {false, 1, "3000000000000044", 6, "ERROR to disconnecto site group id to device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.connect) + " " + std::to_string(c.answerFromAttempt));
        test::SimHarness h;
        const sim::ScenarioResult r = sim::parseScenario(scenarioText(c.answerFromAttempt));
        ASSERT_TRUE(r.scenario);
        h.startWith(*r.scenario);
        QStringList messages;
        QObject::connect(&h.app.windows().frame.Message, &Field::textChanged,
                         [&messages](const QString& text) {
                             if (!text.isEmpty()) messages << text;
                         });
        ProductsPageModel& products = h.app.consolePages().products;
        products.iUIDHKC.setText(QLatin1String(c.uid));
        h.click(c.connect ? products.ConnectHKCUnits : products.DisconnectHKCUnits);
        // Seven coupling waits outlast the longest case, six frames, so the count below is final.
        h.clock.advance(7 * HeatingCoolingConsole::kCouplingWaitMs);
        // Only frames containing "WDA" are counted, read straight from the port.
        EXPECT_EQ(QString::fromLatin1(h.port.written()).count(QStringLiteral("WDA")), c.frames);
        // Exactly one message per case, so success or failure is reported once, with no
        // intermediate text.
        EXPECT_EQ(messages, QStringList{QLatin1String(c.text)});
    }
}

TEST_F(HcConsole, ExpertShowsTheCommandPanel) {
    start();
    EXPECT_FALSE(pages.heatingCooling.CommandPanelHC.visible());
    pages.heatingCooling.ExpertHC.setChecked(true);
    // The click is what applies the check box; setChecked alone does not show the panel.
    click(pages.heatingCooling.ExpertHC);
    EXPECT_TRUE(pages.heatingCooling.CommandPanelHC.visible());
    pages.heatingCooling.ExpertHC.setChecked(false);
    click(pages.heatingCooling.ExpertHC);
    EXPECT_FALSE(pages.heatingCooling.CommandPanelHC.visible());
    EXPECT_FALSE(l.fields.Edit3.enabled());
    EXPECT_EQ(l.fields.Edit3.text(), "<00002PCU999HKC004CRLC1440\?\?\?>");
    // A lowercase group typed in is turned into uppercase on change.
    l.fields.dspGroupHC.setText("c");
    click(l.fields.dspGroupHC, Event::Change);
    EXPECT_EQ(l.fields.dspGroupHC.text(), "C");
}
