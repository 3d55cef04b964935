// The heating/cooling console against simulated units on virtual time: the frames it writes, byte for
// byte, what the units' answers leave in the grid and on the message line, and how its commands hold
// the console while they wait.
#include "console/heating_cooling_console.h"
#include "link/frame.h"
#include "support/sim_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QString kUnit5 = QStringLiteral("3000000000000005");
const QString kUnit7 = QStringLiteral("3000000000000007");
const QString kLoose = QStringLiteral("3000000000000009");

// Two units of group C on site 2 (ids 5 and 7) and one fresh from the box, not coupled.
QString scenarioText(int answerFromAttempt) {
    return QStringLiteral("[faults]\nanswerFromAttempt=%1\n"
                          "[Unit five]\nkind=HKC\nuid=3000000000000005\ncoupled=1\nsite=2\ngroup=C\nid=5\n"
                          "roomTemp=21.5\npipes=4\n"
                          "[Unit seven]\nkind=HKC\nuid=3000000000000007\ncoupled=1\nsite=2\ngroup=C\nid=7\n"
                          "[Loose unit]\nkind=HKC\nuid=3000000000000009\n")
        .arg(answerFromAttempt);
}

struct HcConsole : ::testing::Test, test::SimHarness {
    HeatingCoolingConsole& hc = app.heatingCoolingConsole();
    StringGridModel& grid = hc.StringGrid3;

    // Every text the message line showed, in order (the line clears itself a few seconds later).
    QStringList messages;

    void start(int answerFromAttempt = 1) {
        const sim::ScenarioResult r = sim::parseScenario(scenarioText(answerFromAttempt));
        ASSERT_TRUE(r.scenario) << qPrintable(r.error);
        startWith(*r.scenario); // the start-up work sets the site filter to "2"
        ASSERT_EQ(f("SiteFilter").text(), "2");
        QObject::connect(&f("Message"), &Field::textChanged, [this](const QString& text) {
            if (!text.isEmpty()) messages << text;
        });
    }
    // The frames written to the port so far, whole.
    QStringList sent() const {
        QStringList frames;
        for (const QString& piece :
             QString::fromLatin1(port.written()).split(QLatin1Char('>'), Qt::SkipEmptyParts))
            frames << piece + QLatin1Char('>');
        return frames;
    }
    void address(const char* site, const char* group, const char* id) {
        f("dspSiteHC").setText(QLatin1String(site));
        f("dspGroupHC").setText(QLatin1String(group));
        f("dspIDHC").setText(QLatin1String(id));
    }
    void chooseRow(int row) {
        grid.setCurrentRow(row);
        click(QStringLiteral("StringGrid3Click"));
    }
    bool rowEmpty(int row) const {
        for (int c = 0; c < grid.gridColumns(); ++c)
            if (!grid.cell(row, c).isEmpty()) return false;
        return true;
    }
    QString message() { return f("Message").text(); }
    QString colour() { return f("Message").color(); }
};

} // namespace

TEST_F(HcConsole, GroupButtonsSendTheirLevelOnceToTheWholeGroup) {
    start();
    struct Case {
        const char* handler;
        const char* command;
    };
    const Case cases[] = {
        {"BitBtn30Click", "MH11"}, {"BitBtn31Click", "MH21"},      {"BitBtn32Click", "MH31"},
        {"BitBtn33Click", "MC11"}, {"BitBtn34Click", "MC21"},      {"BitBtn35Click", "MC31"},
        {"BitBtn36Click", "MOF1"}, {"SetGroupModeHClick", "MH01"}, {"SetGroupModeCClick", "MC01"}};
    address("002", "C", "005");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        const qsizetype before = sent().size();
        f("Message").setText(QString());
        click(QLatin1String(c.handler));
        EXPECT_EQ(sent().mid(before),
                  QStringList{frame::withChecksum(QStringLiteral("<00002PCU999HKC999C") +
                                                  QLatin1String(c.command) + QLatin1Char('>'))});
        EXPECT_EQ(message(), "command send");
        EXPECT_EQ(colour(), "lime");
        EXPECT_TRUE(l.answers.bHkcAnswerReceived);
        EXPECT_TRUE(f("H1").enabled());
        clock.advance(3000); // nothing more is sent: no answer is awaited
        EXPECT_EQ(sent().size(), before + 1);
    }
    // "H2" of the group, written out: "HKC999" stands where a unit command puts "HKC" and the id.
    click(QStringLiteral("BitBtn31Click"));
    EXPECT_EQ(sent().last(),
              "<00002PCU999HKC999CMH21" + frame::withChecksum("<00002PCU999HKC999CMH21>").right(4));
    EXPECT_TRUE(sent().last().startsWith(QStringLiteral("<00") + "002" + "PCU999" + "HKC999" + "C" + "MH" +
                                         "2" + "1"));
    EXPECT_EQ(f("Memo3").items().filter(QStringLiteral("HKC999CMH21")).size(), 2);
}

TEST_F(HcConsole, EachUnitHasTheRowOfItsIdAndTheTimerDropsItWhenItFallsSilent) {
    start();
    address("002", "C", "005");
    click(QStringLiteral("BitBtn31Click")); // both units of the group answer with their status
    clock.advance(DeviceConsole::kRedrawMs + 200);
    for (int row : {1, 2, 3, 4, 6, 8})
        EXPECT_TRUE(rowEmpty(row)) << row;
    EXPECT_EQ(grid.cell(0, 2), "Mode");
    EXPECT_EQ(grid.cell(0, 8), "2/4Pipe");
    const QStringList row5{
        "5",    "C",      "HEATING", "2", "021.5", grid.cell(5, 5),  grid.cell(5, 6), "066", "4",
        "open", "closed", "",        "",  "",      grid.cell(5, 14), "002",           ""};
    for (int c = 0; c < grid.gridColumns(); ++c)
        EXPECT_EQ(grid.cell(5, c), row5.at(c)) << c;
    EXPECT_FALSE(grid.cell(5, 5).isEmpty());
    EXPECT_GT(grid.cell(5, 14).toInt(), 3590);
    EXPECT_EQ(grid.cell(7, 0), "7");

    // A scan gives the records their UIDs.
    click(QStringLiteral("btnScanClick"));
    clock.advance(9300);
    EXPECT_EQ(grid.cell(5, 16), kUnit5);
    EXPECT_EQ(grid.cell(7, 16), kUnit7);

    // The one-second timer ages the table and redraws: a unit at 10 seconds or less has no row.
    l.answers.sProduct.at(2, 7).nAliveTime = 11;
    clock.advance(1000);
    EXPECT_TRUE(rowEmpty(7));
    EXPECT_EQ(grid.cell(5, 0), "5");

    // Another site shows its own units; a filter that is no number leaves the grid as it was.
    f("SiteFilter").setText("4");
    click(QStringLiteral("SiteFilterChange"));
    clock.advance(0);
    EXPECT_TRUE(rowEmpty(5));
    f("SiteFilter").setText("2");
    click(QStringLiteral("SiteFilterChange"));
    EXPECT_EQ(grid.cell(5, 0), "5");
    f("SiteFilter").setText("x2");
    hc.btnUpdateHCGridClick();
    EXPECT_EQ(f("SiteFilter").color(), "red");
    EXPECT_EQ(grid.cell(5, 0), "5");
}

TEST_F(HcConsole, ARowChoosesItsUnitAndAnEmptyRowChoosesNone) {
    start();
    address("002", "C", "005");
    click(QStringLiteral("BitBtn36Click"));
    clock.advance(1000);
    ASSERT_FALSE(f("BitBtn28").enabled()); // "Status" waits for a unit to be chosen

    chooseRow(5);
    EXPECT_EQ(f("dspSiteHC").text(), "002");
    EXPECT_EQ(f("dspGroupHC").text(), "C");
    EXPECT_EQ(f("dspIDHC").text(), "005");
    EXPECT_TRUE(f("BitBtn28").enabled());

    chooseRow(3);
    EXPECT_EQ(f("dspSiteHC").text(), "");
    EXPECT_EQ(f("dspGroupHC").text(), "");
    EXPECT_EQ(f("dspIDHC").text(), "");
    EXPECT_FALSE(f("BitBtn28").enabled());
    EXPECT_TRUE(f("H1").enabled());
    // The mode buttons still send, to the empty address as it stands.
    click(QStringLiteral("H1Click"));
    EXPECT_EQ(sent().last(), frame::withChecksum("<00PCU999HKCMH11>"));
    clock.advance(7 * HeatingCoolingConsole::kUnitWaitMs); // nobody answers there

    // A key in the grid chooses too.
    grid.setCurrentRow(7);
    click(QStringLiteral("StringGrid3KeyPress"));
    EXPECT_EQ(f("dspIDHC").text(), "007");
}

TEST_F(HcConsole, OffToTheChosenUnitHoldsTheConsoleUntilTheUnitAnswers) {
    start();
    address("002", "C", "005");
    click(QStringLiteral("BitBtn31Click"));
    clock.advance(1000);
    chooseRow(5);
    const qsizetype before = sent().size();
    ASSERT_FALSE(f("btnStopCommandHC").enabled());

    click(QStringLiteral("SetModeOFFClick"));
    EXPECT_EQ(sent().mid(before), QStringList{frame::withChecksum("<00002PCU999HKC005CMOF1>")});
    EXPECT_EQ(colour(), "white");
    for (const char* held : {"SetModeOFF", "H1", "C3", "BitBtn28", "BitBtn31", "BitBtn36", "ConnectHKCUnits",
                             "DisconnectHKCUnits", "btnSendCommandHC"})
        EXPECT_FALSE(f(held).enabled()) << held;
    EXPECT_TRUE(f("btnStopCommandHC").enabled());
    // A second command is not started while one waits.
    click(QStringLiteral("BitBtn28Click"));
    EXPECT_EQ(sent().size(), before + 1);

    clock.advance(HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "status received");
    EXPECT_EQ(colour(), "lime");
    EXPECT_EQ(sent().size(), before + 1);
    for (const char* freed : {"SetModeOFF", "H1", "BitBtn28", "BitBtn36", "ConnectHKCUnits"})
        EXPECT_TRUE(f(freed).enabled()) << freed;
    EXPECT_FALSE(f("btnStopCommandHC").enabled());
    EXPECT_EQ(grid.cell(5, 2), "OFF");
    EXPECT_EQ(grid.cell(7, 2), "HEATING"); // the other unit of the group is left alone
    EXPECT_TRUE(f("Memo3").items().contains(sent().last()));
}

TEST_F(HcConsole, UnitCommandsCarryTheirLevel) {
    start();
    address("002", "C", "007");
    const std::pair<const char*, const char*> cases[] = {
        {"H1Click", "MH11"},       {"H2Click", "MH21"},       {"H3Click", "MH31"},
        {"C1Click", "MC11"},       {"C2Click", "MC21"},       {"C3Click", "MC31"},
        {"SetModeHClick", "MH11"}, {"SetModeCClick", "MC11"}, {"BitBtn28Click", "STA"}};
    for (const auto& [handler, command] : cases) {
        SCOPED_TRACE(handler);
        const qsizetype before = sent().size();
        const qsizetype shown = messages.size();
        click(QLatin1String(handler));
        clock.advance(HeatingCoolingConsole::kUnitWaitMs);
        EXPECT_EQ(sent().mid(before),
                  QStringList{frame::withChecksum(QStringLiteral("<00002PCU999HKC007C") +
                                                  QLatin1String(command) + QLatin1Char('>'))});
        EXPECT_EQ(messages.mid(shown), QStringList{"status received"});
    }
    EXPECT_EQ(grid.cell(7, 2), "COOLING");
    EXPECT_EQ(grid.cell(7, 3), "1");
}

TEST_F(HcConsole, StatusAnsweredOnlyAtTheThirdAttemptIsAnError) {
    start(3);
    address("002", "C", "005");
    click(QStringLiteral("BitBtn28Click"));
    clock.advance(3 * HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "ERROR request status");
    EXPECT_EQ(colour(), "red");
    clock.advance(10 * HeatingCoolingConsole::kUnitWaitMs);
    const QString sta = frame::withChecksum("<00002PCU999HKC005CSTA>");
    EXPECT_EQ(sent(), (QStringList{sta, sta, sta}));
    // The answer still reached the unit's record and the grid.
    EXPECT_TRUE(l.answers.bHkcAnswerReceived);
    EXPECT_EQ(l.answers.sProduct.get(2, 5).sMode, "OFF");
    EXPECT_EQ(grid.cell(5, 0), "5");
}

TEST_F(HcConsole, WithoutAnswerSixAttemptsAndWithoutModuleNothingIsSent) {
    start();
    address("002", "C", "044"); // nobody there
    click(QStringLiteral("H2Click"));
    clock.advance(5 * HeatingCoolingConsole::kUnitWaitMs + 500);
    EXPECT_EQ(sent().size(), 6);
    EXPECT_EQ(colour(), "white");
    clock.advance(HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "ERROR request status");

    l.link.setConnected(false);
    address("002", "C", "005");
    click(QStringLiteral("C1Click"));
    clock.advance(7 * HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(message(), "ERROR request status");
    click(QStringLiteral("BitBtn32Click"));
    EXPECT_EQ(message(), "command send");
    EXPECT_EQ(sent().size(), 6);
}

TEST_F(HcConsole, StopEndsTheWaitAndAChoiceMadeMeanwhileCountsAfterwards) {
    start();
    address("002", "C", "005");
    click(QStringLiteral("BitBtn31Click"));
    clock.advance(1000);
    address("002", "C", "044"); // nobody answers there
    const qsizetype before = sent().size();
    click(QStringLiteral("H1Click"));
    clock.advance(HeatingCoolingConsole::kUnitWaitMs + 500);
    EXPECT_EQ(sent().size(), before + 2);
    // Choosing the unit of row 5 while the command waits: "Status" stays held until it ends.
    chooseRow(5);
    EXPECT_FALSE(f("BitBtn28").enabled());
    EXPECT_FALSE(f("BitBtn30").enabled());
    click(QStringLiteral("btnStopCommandHCClick"));
    EXPECT_EQ(message(), "user pressed stop");
    clock.advance(10 * HeatingCoolingConsole::kUnitWaitMs);
    EXPECT_EQ(sent().size(), before + 2);
    EXPECT_EQ(messages.filter(QStringLiteral("ERROR")), QStringList());
    EXPECT_TRUE(f("BitBtn28").enabled());
    EXPECT_TRUE(f("H1").enabled());
    EXPECT_TRUE(f("BitBtn30").enabled());
    EXPECT_FALSE(f("btnStopCommandHC").enabled());
}

TEST_F(HcConsole, ConnectAndDisconnectFileTheAnswerWhateverTheFilterSays) {
    start();
    f("cbxAddOnlyFromButtonConfirmHKCUnits").setChecked(true); // the loose unit's button is not pressed
    f("iUIDHKC").setText(kLoose);
    f("iSITEHKC").setText("002");
    f("iGROUPHKC").setText("C");
    f("iIDHKC").setText("009");

    click(QStringLiteral("ConnectHKCUnitsClick"));
    EXPECT_FALSE(f("ConnectHKCUnits").enabled());
    EXPECT_FALSE(f("H1").enabled());
    EXPECT_FALSE(f("cbxAddOnlyFromButtonConfirmHKCUnits").checked());
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    EXPECT_EQ(sent(), QStringList{frame::byUid(kLoose, "WDA1002C009")});
    EXPECT_EQ(f("Memo1").items(), sent());
    EXPECT_EQ(message(), "Connect OK to site group id to device");
    EXPECT_EQ(colour(), "lime");
    EXPECT_EQ(f("iCOUPLEHKC").text(), "1");
    EXPECT_TRUE(f("UIDSCOUPLEDHKC").items().contains(kLoose));
    EXPECT_TRUE(f("cbxAddOnlyFromButtonConfirmHKCUnits").checked());
    EXPECT_TRUE(f("ConnectHKCUnits").enabled());
    EXPECT_TRUE(f("H1").enabled());

    click(QStringLiteral("DisconnectHKCUnitsClick"));
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    EXPECT_EQ(sent().last(), frame::byUid(kLoose, "WDA0002C009"));
    EXPECT_EQ(sent().size(), 2);
    EXPECT_EQ(message(), "Disconnect OK to site group id to device");
    EXPECT_TRUE(f("UIDSNOTCOUPLEDHKC").items().contains(kLoose));
    EXPECT_FALSE(f("UIDSCOUPLEDHKC").items().contains(kLoose));
    EXPECT_EQ(f("iCOUPLEHKC").text(), "0");
}

TEST_F(HcConsole, ConnectRefusesAnAddressOutsideTheRangesBeforeSendingAnything) {
    start();
    f("iUIDHKC").setText(kLoose);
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
        f("iSITEHKC").setText(QLatin1String(c.site));
        f("iGROUPHKC").setText(QLatin1String(c.group));
        f("iIDHKC").setText(QLatin1String(c.id));
        f("iCOUPLEHKC").setText("0");
        click(QStringLiteral("ConnectHKCUnitsClick"));
        EXPECT_FALSE(app.consoleCommands().busy());
        EXPECT_EQ(message(), "ERROR address not correct: site 001 to 098, group A to Z, id 001 to 254");
        EXPECT_EQ(colour(), "red");
        clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(f("ConnectHKCUnits").enabled());
        EXPECT_EQ(f("iCOUPLEHKC").text(), "0"); // nothing of the coupling was started
    }
    EXPECT_FALSE(net.device("Loose unit")->coupled);

    // The ends of the ranges are addresses.
    f("iSITEHKC").setText("098");
    f("iGROUPHKC").setText("Z");
    f("iIDHKC").setText("254");
    click(QStringLiteral("ConnectHKCUnitsClick"));
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    EXPECT_EQ(sent(), QStringList{frame::byUid(kLoose, "WDA1098Z254")});
    EXPECT_EQ(message(), "Connect OK to site group id to device");

    // Releasing asks nothing of the address: a unit coupled to a wrong one must still be released.
    f("iSITEHKC").setText("000");
    f("iGROUPHKC").setText("A");
    f("iIDHKC").setText("000");
    click(QStringLiteral("DisconnectHKCUnitsClick"));
    clock.advance(HeatingCoolingConsole::kCouplingWaitMs);
    EXPECT_EQ(sent().last(), frame::byUid(kLoose, "WDA0000A000"));
    EXPECT_EQ(message(), "Disconnect OK to site group id to device");
}

TEST(HcCoupling, ConfirmedLaterThanTheSecondWaitOrNeverIsAnError) {
    struct Case {
        const char* handler;
        int answerFromAttempt;
        const char* uid;
        int frames;
        const char* text;
    };
    const Case cases[] = {
        {"ConnectHKCUnitsClick", 3, "3000000000000009", 3, "ERROR to connect site group id to device"},
        {"ConnectHKCUnitsClick", 2, "3000000000000009", 2, "Connect OK to site group id to device"},
        {"DisconnectHKCUnitsClick", 1, "3000000000000044", 6, "ERROR to disconnecto site group id to device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler + std::to_string(c.answerFromAttempt));
        test::SimHarness h;
        const sim::ScenarioResult r = sim::parseScenario(scenarioText(c.answerFromAttempt));
        ASSERT_TRUE(r.scenario);
        h.startWith(*r.scenario);
        QStringList messages;
        QObject::connect(&h.f("Message"), &Field::textChanged, [&messages](const QString& text) {
            if (!text.isEmpty()) messages << text;
        });
        h.f("iUIDHKC").setText(QLatin1String(c.uid));
        h.click(QLatin1String(c.handler));
        h.clock.advance(7 * HeatingCoolingConsole::kCouplingWaitMs);
        EXPECT_EQ(QString::fromLatin1(h.port.written()).count(QStringLiteral("WDA")), c.frames);
        EXPECT_EQ(messages, QStringList{QLatin1String(c.text)});
    }
}

TEST_F(HcConsole, ExpertShowsTheCommandPanel) {
    start();
    EXPECT_FALSE(f("CommandPanelHC").visible());
    f("ExpertHC").setChecked(true);
    click(QStringLiteral("ExpertHCClick"));
    EXPECT_TRUE(f("CommandPanelHC").visible());
    f("ExpertHC").setChecked(false);
    click(QStringLiteral("ExpertHCClick"));
    EXPECT_FALSE(f("CommandPanelHC").visible());
    EXPECT_FALSE(f("Edit3").enabled());
    EXPECT_EQ(f("Edit3").text(), "<00002PCU999HKC004CRLC1440\?\?\?>");
    f("dspGroupHC").setText("c");
    click(QStringLiteral("dspGroupHCChange"));
    EXPECT_EQ(f("dspGroupHC").text(), "C");
}
