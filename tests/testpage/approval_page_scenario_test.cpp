// The approval test page against the simulated test set-up on virtual time: its configuration file,
// the refresh of its pages from the device table, the frames its tests send and their outcome, and the
// snapshot files.
#include "app/ini_file.h"
#include "link/frame.h"
#include "sim/scenario.h"
#include "support/sim_harness.h"
#include "testpage/approval_page.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

using namespace veltrix;

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Fixture over the shipped test set-up: the approval page and its model, plus every frame the
// simulated devices receive, kept in arrival order. Each test calls start() before it sends
// anything or reads the configuration. Most tests then drive the page through press() on virtual
// time.
struct TestPageScenario : ::testing::Test, test::SimHarness {
    // Filled by the connection made in start(). Tests clear it just before the step whose frames
    // they compare, so identity or status frames from earlier steps do not count.
    QStringList heard; // frames as the devices received them
    TestPage& page = app.testPage();
    TestPageModel& p = page.page();

    // The shipped test set-up: units 1..6 and box 7 in group A on site 1.
    void start(bool configure = true) {
        // A scenario that fails to load stops the test here with the loader's own error text.
        const sim::ScenarioResult loaded = sim::loadScenario(QStringLiteral(":/sim/bcca_test.ini"));
        ASSERT_TRUE(loaded.scenario) << loaded.error.toStdString();
        startWith(*loaded.scenario);
        // Connected only after startWith, so only frames sent on the started network are recorded.
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this](const QString& fr) { heard << fr; });
        // With configure false the test writes its own project.ini and calls FormCreate itself, to
        // check defaults or a bad site.
        if (!configure) return;
        // Builds a set-up that matches the scenario. Unit n gets ID n and the name "unit n"; for n
        // = 2 that gives the lines "2_ID=2" and "2_Name=unit 2". The box gets ID 7.
        QByteArray ini = "[SITE]\r\nnr=1\r\n[REFUNITS]\r\n";
        for (int n = 1; n <= 6; ++n)
            ini += QByteArray::number(n) + "_ID=" + QByteArray::number(n) + "\r\n" + QByteArray::number(n) +
                   "_Name=unit " + QByteArray::number(n) + "\r\n";
        ini += "[EXHBOX]\r\n1_ID=7\r\n";
        dir.write("BCCA/project.ini", ini);
        // FormCreate reads the file just written, so the page's config holds these ids before any
        // test sends.
        page.FormCreate();
    }
    // Lets a test page command run to its end.
    void press(Field& control, Event event = Event::Click) {
        // trigger returns false when the control has no handler for the event. That is recorded as
        // a failure, but time still runs so the later checks give their own results.
        if (!p.window().trigger(control, event))
            ADD_FAILURE() << "no handler for " << control.name().toStdString();
        // Steps virtual time in 50 ms steps for up to 60 s while the console commands are busy, so
        // a command that retries can still end within the loop.
        for (int ms = 0; ms < 60000 && app.consoleCommands().busy(); ms += 50)
            clock.advance(50);
        // Another 200 ms after the command ends, so anything that follows on a timer has had its
        // turn before the test checks.
        clock.advance(200);
    }
    // Every configured device answers its identity and status, so the table holds them all.
    void hearAll() {
        // btnReadEXHStatus sends the box STA then UID, as ReadingTheBoxSendsStatusThenIdentity
        // shows; the press before it is the unit side. press() runs each one to its end, so their
        // frames do not interleave.
        press(p.BitBtn6);
        press(p.btnReadEXHStatus);
        // Site 1 matches the scenario. Showing the window starts the page's timer, and one second
        // of virtual time lets the refresh copy the table into the pages.
        p.SiteFilter.setText("1");
        app.windows().testPageFrame.TBCCAF.setVisible(true);
        clock.advance(1000);
    }
    QString projectIni() const { return dir.file("BCCA/project.ini"); }
    QString bcca(const char* name) const { return dir.file(QStringLiteral("BCCA/") + QLatin1String(name)); }
    // Frame the console addresses to unit `id` in group A on site 001. The id is zero-padded to
    // three digits, so id 2 gives "002".
    static QString toUnit(int id, const QString& command) {
        return frame::addressed("001", "VNU", QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0')), "A",
                                command);
    }
    // The box is 007 in the shipped set-up, so its address is fixed.
    static QString toBox(const QString& command) {
        return frame::addressed("001", "EXH", "007", "A", command);
    }
};

// Only the site is given. Every other key falls back to its default, and the site, 3, is copied
// into every unit and the box.
TEST_F(TestPageScenario, AProjectIniWithOnlyTheSiteGivesTheDefaults) {
    start(false);
    dir.write("BCCA/project.ini", "[SITE]\r\nnr=3\r\n");
    page.FormCreate();
    EXPECT_EQ(p.SiteFilter.text(), "3");
    EXPECT_EQ(p.SiteFilter.color(), "white");
    for (const TestConfig::Product& u : page.config.units) {
        EXPECT_EQ(u.sSite, "3");
        EXPECT_EQ(u.sID, "1");
        EXPECT_EQ(u.sGroupNr, "A");
        EXPECT_EQ(u.sName, "none");
    }
    // Each of the six extractions defaults to a flow of "10", and that value also shows in its
    // point field.
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(page.config.extractions[n].sQ, "10");
        EXPECT_EQ(page.config.extractions[n].sName, "none");
        EXPECT_EQ(p.exhqnomPoint[n]->text(), "10");
    }
    EXPECT_EQ(page.config.box.sSite, "3");
    EXPECT_EQ(page.config.box.sID, "1");
    EXPECT_EQ(page.config.box.sGroupNr, "A");
    EXPECT_EQ(page.config.box.sName, "none");
}

// "x3" does not read as a number, so the filter shows red instead of taking a site.
TEST_F(TestPageScenario, ASiteThatIsNoNumberTurnsTheFilterRed) {
    start(false);
    dir.write("BCCA/project.ini", "[SITE]\r\nnr=x3\r\n");
    page.FormCreate();
    EXPECT_EQ(p.SiteFilter.color(), "red");
}

TEST_F(TestPageScenario, ASiteChangeRewritesTheConfiguration) {
    start();
    // Written from scratch, so that the order of the keys is the page's own.
    QFile::remove(projectIni());
    p.SiteFilter.setText("4");
    // The Change event is what makes the page write, and it writes the whole set-up, not only the
    // SITE key.
    ASSERT_TRUE(p.window().trigger(p.SiteFilter, Event::Change));
    const IniFile ini(projectIni());
    EXPECT_EQ(ini.value("SITE", "nr"), "4");
    // The rest of the set-up is written with it, in its order.
    EXPECT_EQ(ini.keys("REFUNITS").mid(0, 3), (QStringList{"1_GRNR", "1_ID", "1_Name"}));
    EXPECT_EQ(ini.value("REFUNITS", "6_ID"), "6");
    EXPECT_EQ(ini.keys("EXHBOX"), (QStringList{"1_ID", "1_GRNR", "1_Name"}));
    EXPECT_EQ(ini.value("EXHBOX", "1_ID"), "7");
    for (const TestConfig::Product& u : page.config.units)
        EXPECT_EQ(u.sSite, "4");
    EXPECT_EQ(page.config.box.sSite, "4");

    // A site that is no number changes nothing.
    p.SiteFilter.setText("vier");
    // "vier" is refused: the filter turns red, and both the file and the in-memory config keep
    // site 4.
    ASSERT_TRUE(p.window().trigger(p.SiteFilter, Event::Change));
    EXPECT_EQ(p.SiteFilter.color(), "red");
    EXPECT_EQ(IniFile::readValue(projectIni(), "SITE", "nr"), "4");
    EXPECT_EQ(page.config.units[0].sSite, "4");
}

// hearAll makes all six units and the box live. On each page index 3 is the fourth unit, since the
// arrays are zero-based.
TEST_F(TestPageScenario, TheRefreshShowsLiveDevicesOnEveryPage) {
    start();
    hearAll();
    // Overview.
    EXPECT_EQ(p.ovName[1]->text(), "unit 2");
    EXPECT_EQ(p.ovCO2[1]->text(), page.liveUnit(2)->sCO2Level);
    EXPECT_FALSE(p.ovQ[1]->text().isEmpty());
    EXPECT_EQ(p.ovBoxRh.text(), page.liveBox()->sAverageRH);
    // "Toevoer": the live values, and the flags in words.
    EXPECT_EQ(p.osn[3]->text(), "1024000000007004");
    EXPECT_EQ(p.oid[3]->text(), "4");
    EXPECT_EQ(p.oqnom[3]->text(), page.liveUnit(4)->sQnom);
    // The raw flag "0" shows as "no"; any other value shows as "yes".
    EXPECT_EQ(p.ofr[3]->text(), page.liveUnit(4)->sFilterToBeCleaned == "0" ? "no" : "yes");
    // "Afvoer".
    EXPECT_EQ(p.exhsn.text(), "2048000000007007");
    EXPECT_EQ(p.exhid.text(), "7");
    // "Detail info": six units and one box, packed.
    EXPECT_EQ(page.StringGrid1.cell(6, 0), "6");
    EXPECT_EQ(page.StringGrid1.cell(7, 0), "");
    EXPECT_EQ(page.StringGrid2.cell(1, 0), "7");
    EXPECT_EQ(page.StringGrid2.cell(0, 10), "");
}

TEST_F(TestPageScenario, ADetailIsWhiteWhileItsDeviceIsLiveAndRedWhenNot) {
    start();
    hearAll();
    // unitPanel[2] is unit 3. The detail shows its id and site three digits wide, whatever width
    // the config holds.
    ASSERT_TRUE(p.window().trigger(*p.unitPanel[2], Event::Click));
    EXPECT_TRUE(p.detailpanel.visible());
    EXPECT_EQ(p.did.text(), "003");
    EXPECT_EQ(p.dsite.text(), "001");
    clock.advance(1000);
    EXPECT_EQ(p.detailpanel.color(), "white");
    EXPECT_EQ(p.duid.text(), "1024000000007003");
    // The unit falls silent: the table ages it below the limit.
    l.answers.sProduct.at(1, 3).nAliveTime = 5;
    clock.advance(1000);
    EXPECT_EQ(p.detailpanel.color(), "red");
    EXPECT_EQ(p.duid.text(), "1024000000007003"); // last values kept

    // "Exit" stores the three-digit id and saves.
    p.dname.setText("keuken");
    // Exit stores the id as the detail shows it, "003", not the configured "3". It writes that id,
    // together with the typed name, to both the config and project.ini.
    ASSERT_TRUE(p.window().trigger(p.exitdetailpanel, Event::Click));
    EXPECT_FALSE(p.detailpanel.visible());
    EXPECT_EQ(page.config.units[2].sID, "003");
    EXPECT_EQ(IniFile::readValue(projectIni(), "REFUNITS", "3_Name"), "keuken");
    EXPECT_EQ(IniFile::readValue(projectIni(), "REFUNITS", "3_ID"), "003");
}

// With the checkbox ticked, opening unit 2's panel sends UID, REA021 and STA, then clears the box.
// The console memo holds exactly those frames in the same order.
TEST_F(TestPageScenario, OpeningAUnitDetailAsksItsIdentityThroughTheCommandText) {
    start();
    l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    ASSERT_TRUE(p.window().trigger(*p.unitPanel[1], Event::Click));
    // Twenty steps of 50 ms, one second in all, for the three exchanges to finish.
    for (int i = 0; i < 20; ++i)
        clock.advance(50);
    EXPECT_EQ(heard, (QStringList{toUnit(2, "UID"), toUnit(2, "REA021"), toUnit(2, "STA")}));
    EXPECT_FALSE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    EXPECT_EQ(l.fields.Memo1.items().filter("PCU999VNU"), heard); // echoed as sent
}

// The write goes through the console, so the console's id field shows "002". The first frame
// carries the typed 95, and the simulated unit's nominal flow cell becomes 95.
TEST_F(TestPageScenario, TheUnitDetailWritesQnomThroughTheConsoleAndSendsTheRemoteLevel) {
    start();
    press(*p.unitPanel[1]);
    heard.clear();
    p.qnomtoset.setText("95");
    press(p.BitBtn3);
    EXPECT_EQ(l.fields.dspID.text(), "002");
    EXPECT_EQ(heard.first(), toUnit(2, "WEE021095"));
    EXPECT_EQ(s.message.text(), "Q nom set OK");
    EXPECT_EQ(net.device("dagzone 2")->cellValue(sim::cell::NominalFlow), 95);

    heard.clear();
    // Text that is no number is sent as level 0, followed by a status request.
    p.dspRemoteCO2Level.setText("abc"); // no number: 0
    press(p.btnSetRemoteCO2Value);
    EXPECT_EQ(heard, (QStringList{toUnit(2, "RCL0000"), toUnit(2, "STA")}));
}

// A two-digit id fails the console's address check. Nothing is sent, the error is red, and the
// detail's button is enabled again.
TEST_F(TestPageScenario, QnomOfTheUnitDetailNamesItsOwnButtonAndHoldsIt) {
    start();
    press(*p.unitPanel[1]);
    heard.clear();
    // An id the tester shortened in the detail: the console's address check refuses it.
    p.did.setText("02");
    p.qnomtoset.setText("95");
    press(p.BitBtn3);
    EXPECT_EQ(s.message.text(), "Q nom error : ID nr not correct");
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(p.BitBtn3.enabled());

    // While the write runs, the detail's own button is the one held.
    p.did.setText("002");
    // Triggered directly instead of through press(), so the button can be checked while the write
    // is still running.
    ASSERT_TRUE(p.window().trigger(p.BitBtn3, Event::Click));
    EXPECT_FALSE(p.BitBtn3.enabled());
    for (int ms = 0; ms < 60000 && app.consoleCommands().busy(); ms += 50)
        clock.advance(50);
    EXPECT_EQ(s.message.text(), "Q nom set OK");
    EXPECT_TRUE(p.BitBtn3.enabled());
}

// "abc" is skipped and 12 + 30 gives 42. A Change on any one field recomputes the total over all
// of them.
TEST_F(TestPageScenario, MeasuredFlowsThatAreWholeNumbersAreSummed) {
    start();
    p.exhqnomgem[0]->setText("12");
    p.exhqnomgem[1]->setText("abc");
    p.exhqnomgem[2]->setText("30");
    ASSERT_TRUE(p.window().trigger(*p.exhqnomgem[1], Event::Change));
    EXPECT_EQ(p.exhqnomgemtot.text(), "42");
}

// Ticks 1 and 4 are units 2 and 5. Each gets the level frame and then a status request, in unit
// order.
TEST_F(TestPageScenario, CO2OffGoesToTheTickedUnitsOnly) {
    start();
    p.oextest[1]->setChecked(true);
    p.oextest[4]->setChecked(true);
    p.dspTestName.setText("CO2 detectie uit");
    press(p.BitBtn4);
    EXPECT_EQ(heard.filter("RCL"), (QStringList{toUnit(2, "RCL0005"), toUnit(5, "RCL0005")}));
    EXPECT_EQ(heard,
              (QStringList{toUnit(2, "RCL0005"), toUnit(2, "STA"), toUnit(5, "RCL0005"), toUnit(5, "STA")}));
    // The remote level's success text is empty, on lime.
    EXPECT_EQ(s.message.text(), "");
    EXPECT_EQ(s.message.colour(), "lime");
}

// For every test text, unit 1 gets its command, if any, and then STA. The `*c.command` check
// leaves the command out when the text is empty. The remote-level case expects an empty message on
// lime.
TEST_F(TestPageScenario, UnitTestsSendTheirCommandAndConfirmByStatus) {
    struct Case {
        const char* test;
        const char* command; // empty: the status alone
        const char* ok;
    };
    const Case cases[] = {
        {"Lees status", "", "status received"},
        {"mode automatisch", "M1A", "set mode correct"},
        {"Mode manueel stand 3", "M13", "set mode correct"},
        {"Start INREGELING", "SSM2", "set mode correct"},
        {"Stop INREGELING", "SSM0", "set mode correct"},
        {"CO2 detectie hoog 0960ppm", "RCL0960", ""},
    };
    start();
    p.oextest[0]->setChecked(true);
    for (const Case& c : cases) {
        heard.clear();
        p.dspTestName.setText(c.test);
        press(p.BitBtn4);
        QStringList expected;
        if (*c.command) expected << toUnit(1, c.command);
        expected << toUnit(1, "STA");
        EXPECT_EQ(heard, expected) << c.test;
        EXPECT_EQ(s.message.text(), c.ok) << c.test;
        EXPECT_EQ(s.message.colour(), "lime") << c.test;
    }
}

// With unit 1 absent, the mode frame goes out six times before the test reports the error in red.
TEST_F(TestPageScenario, AUnitThatNeverAnswersFailsAfterSixAttempts) {
    start();
    ASSERT_TRUE(net.setPresent("dagzone 1", false));
    p.oextest[0]->setChecked(true);
    p.dspTestName.setText("Mode manueel stand 1");
    press(p.BitBtn4);
    EXPECT_EQ(heard.filter("M11").size(), 6);
    EXPECT_EQ(s.message.text(), "ERROR setting mode");
    EXPECT_EQ(s.message.colour(), "red");
}

// An id that is no number ends the whole test at the first unit. Nothing is sent, not even to the
// second ticked unit.
TEST_F(TestPageScenario, AUnitWhoseIdIsNoNumberEndsTheTest) {
    start();
    page.config.units[0].sID = "een";
    p.oextest[0]->setChecked(true);
    p.oextest[1]->setChecked(true);
    p.dspTestName.setText("Lees status");
    press(p.BitBtn4);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(s.message.text(), "ERROR converting site group id in status command");
    EXPECT_EQ(s.message.colour(), "red");
}

// Both humidity values from the test text travel in one frame before the status request, and the
// simulated box stores them as 71.0 and 34.0.
TEST_F(TestPageScenario, HighHumiditySendsBothValuesToTheBox) {
    start();
    p.dspTestNameExh.setText("RH detectie HOOG 71%34%");
    press(p.BitBtn5);
    EXPECT_EQ(heard, (QStringList{toBox("FRH71.034.0"), toBox("STA")}));
    EXPECT_EQ(s.message.text(), "status received");
    EXPECT_EQ(s.message.colour(), "lime");
    EXPECT_DOUBLE_EQ(net.device("afvoerbox")->remoteRh1, 71.0);
    EXPECT_DOUBLE_EQ(net.device("afvoerbox")->remoteRh2, 34.0);
}

// boxTestAction is checked on its own, without a network. Matching ignores case, each two-digit
// percentage gains ".0", and "UIT" gives "00.0" twice. Unknown text gives None.
TEST_F(TestPageScenario, BoxTestTextsGiveTheirHumidityValues) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"RH detectie LAAG 34%34%", "34.0", "34.0"},
        {"rh detectie hoog 71%34%", "71.0", "34.0"},
        {"RH detectie UIT", "00.0", "00.0"},
        {"RH detectie HOOG 05%34%", "05.0", "34.0"},
    };
    for (const auto& [text, rh1, rh2] : cases) {
        const BoxTestAction a = TestPage::boxTestAction(text);
        EXPECT_EQ(a.kind, BoxTestAction::Kind::RemoteRh) << text;
        EXPECT_EQ(a.rh1, rh1) << text;
        EXPECT_EQ(a.rh2, rh2) << text;
    }
    EXPECT_EQ(TestPage::boxTestAction("lees STATUS").kind, BoxTestAction::Kind::Status);
    EXPECT_EQ(TestPage::boxTestAction("iets anders").kind, BoxTestAction::Kind::None);
}

// The box read sends STA before UID. The checkbox is cleared by the read and stays cleared.
TEST_F(TestPageScenario, ReadingTheBoxSendsStatusThenIdentity) {
    start();
    l.fields.cbxAddOnlyFromButtonConfirmEXHUnits.setChecked(true);
    press(p.btnReadEXHStatus);
    EXPECT_EQ(heard, (QStringList{toBox("STA"), toBox("UID")}));
    EXPECT_FALSE(l.fields.cbxAddOnlyFromButtonConfirmEXHUnits.checked()); // it stays cleared
    EXPECT_EQ(s.message.text(), "status received");
}

// With the link disconnected no frame leaves, and the status request fails in red.
TEST_F(TestPageScenario, WithoutTheModuleNothingIsSentAndTheTestFails) {
    start();
    l.link.setConnected(false);
    press(p.btnReadEXHStatus);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(s.message.text(), "ERROR request status");
    EXPECT_EQ(s.message.colour(), "red");
}

// With the box absent its read keeps retrying, so the console stays busy and both test buttons are
// disabled. A unit test triggered meanwhile sends nothing, and BitBtn4 is enabled again once the
// read ends.
TEST_F(TestPageScenario, ATestHoldsTheConsoleCommandsUntilItEnds) {
    start();
    ASSERT_TRUE(net.setPresent("afvoerbox", false));
    p.window().trigger(p.btnReadEXHStatus, Event::Click);
    clock.advance(100);
    EXPECT_TRUE(app.consoleCommands().busy());
    EXPECT_FALSE(p.BitBtn4.enabled());
    EXPECT_FALSE(p.btnReadEXHStatus.enabled());
    // Another test is refused while it runs: no unit frame interleaves with the box's.
    p.oextest[0]->setChecked(true);
    p.window().trigger(p.BitBtn4, Event::Click);
    for (int ms = 0; ms < 60000 && app.consoleCommands().busy(); ms += 50)
        clock.advance(50);
    EXPECT_TRUE(heard.filter("VNU").isEmpty());
    EXPECT_TRUE(p.BitBtn4.enabled());
}

// A name with no extension gets ".bcca"; a name with another extension is kept as typed. The file
// list shows only ".bcca" files.
TEST_F(TestPageScenario, SavingASnapshotNamesItsFile) {
    start();
    p.dspFileName.setText("test1");
    press(p.btnOpenProject);
    EXPECT_TRUE(QFile::exists(bcca("test1.bcca")));
    p.dspFileName.setText("test1.txt");
    press(p.btnOpenProject);
    EXPECT_TRUE(QFile::exists(bcca("test1.txt")));
    EXPECT_FALSE(QFile::exists(bcca("test1.txt.bcca")));
    EXPECT_EQ(p.FileListBox1.items(), QStringList{"test1.bcca"});
}

// A refused name leaves a red error. The next good save replaces it with its own lime message, and
// the test window takes that line after a second.
TEST_F(TestPageScenario, ASavedSnapshotSaysSoAndReplacesTheErrorOfARefusedName) {
    start();
    p.dspFileName.setText("../x");
    press(p.btnOpenProject);
    ASSERT_EQ(s.message.colour(), "red");
    p.dspFileName.setText("test1");
    press(p.btnOpenProject);
    ASSERT_TRUE(QFile::exists(bcca("test1.bcca")));
    EXPECT_EQ(s.message.text(), "Snapshot saved: test1.bcca");
    EXPECT_EQ(s.message.colour(), "lime");
    // The line the test window shows follows the main one.
    clock.advance(1000);
    EXPECT_EQ(app.windows().testPageFrame.Message.text(), "Snapshot saved: test1.bcca");
}

// No device was heard, so no REFUNITS section appears. The box carries only its four set-up keys,
// and the six extractions give 12 keys.
TEST_F(TestPageScenario, WithNoLiveDeviceASnapshotHoldsOnlyTheSetUp) {
    start();
    p.dspFileName.setText("leeg");
    press(p.btnOpenProject);
    const IniFile ini(bcca("leeg.bcca"));
    EXPECT_EQ(ini.sections(), (QStringList{"EXTRACTIONS", "EXHBOX"}));
    EXPECT_EQ(ini.keys("EXHBOX"), (QStringList{"1_sSite", "1_sProductID", "1_sGroupNr", "1_sName"}));
    EXPECT_EQ(ini.value("EXHBOX", "1_sProductID"), "7");
    EXPECT_EQ(ini.keys("EXTRACTIONS").size(), 12);
}

// Opening unit 2's panel is the only thing that makes a unit heard. Its 19 keys, prefixed "2_",
// come in this order, with the typed measured flow and remote CO2 last.
TEST_F(TestPageScenario, ALiveUnitWritesItsKeysInOrder) {
    start();
    // Only unit 2 is heard.
    ASSERT_TRUE(p.window().trigger(*p.unitPanel[1], Event::Click));
    clock.advance(1000);
    p.ogemq[1]->setText("95");
    p.remco2l[1]->setText("H");
    p.dspFileName.setText("unit2");
    press(p.btnOpenProject);
    const IniFile ini(bcca("unit2.bcca"));
    const QStringList suffixes = {"SITE",
                                  "GRNR",
                                  "Name",
                                  "ID",
                                  "sQnom",
                                  "sM3H",
                                  "sMaxM3H",
                                  "sCO2Level",
                                  "sMode",
                                  "sM3HforRH",
                                  "sAirvalveStatus",
                                  "sFilterToBeCleaned",
                                  "sFrostProtectionActive",
                                  "sOutsideAir",
                                  "sAverageWaterTemp",
                                  "sUID",
                                  "sErrorMessage",
                                  "gemdebied",
                                  "remco2"};
    QStringList keys;
    for (const QString& suffix : suffixes)
        keys << "2_" + suffix;
    EXPECT_EQ(ini.keys("REFUNITS"), keys);
    EXPECT_EQ(ini.value("REFUNITS", "2_sUID"), "1024000000007002");
    EXPECT_EQ(ini.value("REFUNITS", "2_gemdebied"), "95");
    EXPECT_EQ(ini.value("REFUNITS", "2_remco2"), "H");
    EXPECT_EQ(ini.value("REFUNITS", "2_SITE"), "1");
    EXPECT_EQ(ini.sections(), (QStringList{"REFUNITS", "EXTRACTIONS", "EXHBOX"}));
}

// With everything heard, the box writes its four set-up keys and then eight live ones. The units
// follow in id order, 6 × 19 = 114 keys, from "1_SITE" to "6_remco2".
TEST_F(TestPageScenario, ALiveBoxWritesItsKeysAfterTheSetUp) {
    start();
    hearAll();
    p.dspFileName.setText("alles");
    press(p.btnOpenProject);
    const IniFile ini(bcca("alles.bcca"));
    EXPECT_EQ(ini.keys("EXHBOX"),
              (QStringList{"1_sSite", "1_sProductID", "1_sGroupNr", "1_sName", "1_fAantalM3HToVentilate",
                           "1_fAverageRH", "1_sUID", "1_sAverageAirTemp", "1_sToestelMaxM3H", "1_sMinM3H",
                           "1_bFlagOverCAP", "1_nCurrentSelectedMode"}));
    EXPECT_EQ(ini.value("EXHBOX", "1_sUID"), "2048000000007007");
    // Units in id order, each with its 19 keys.
    EXPECT_EQ(ini.keys("REFUNITS").size(), 6 * 19);
    EXPECT_EQ(ini.keys("REFUNITS").first(), "1_SITE");
    EXPECT_EQ(ini.keys("REFUNITS").last(), "6_remco2");
}

// Declining the overwrite gives a yellow request for another name and keeps the changed "oud".
// Confirming rewrites the file with the default "none".
TEST_F(TestPageScenario, AnExistingSnapshotIsOverwrittenOnlyWhenConfirmed) {
    start();
    p.dspFileName.setText("test1");
    press(p.btnOpenProject);
    IniFile::writeValue(bcca("test1.bcca"), "EXTRACTIONS", "1_Name", "oud");
    dialogs.answer = false;
    press(p.btnOpenProject);
    EXPECT_EQ(dialogs.asked.last(), "attention!!: Filename exists, do you want to overwrite");
    EXPECT_EQ(s.message.text(), "Enter a different filename");
    EXPECT_EQ(s.message.colour(), "yellow");
    EXPECT_EQ(IniFile::readValue(bcca("test1.bcca"), "EXTRACTIONS", "1_Name"), "oud");
    dialogs.answer = true;
    press(p.btnOpenProject);
    EXPECT_EQ(IniFile::readValue(bcca("test1.bcca"), "EXTRACTIONS", "1_Name"), "none");
}

// Each spelling matches the existing Test1.bcca, so each press asks once. A confirmed write goes
// into that file rather than creating a second one beside it.
TEST_F(TestPageScenario, ASnapshotNameThatDiffersOnlyInCaseIsTheSameFile) {
    start();
    const struct { const char* typed; } cases[] = {{"test1.bcca"}, {"TEST1"}, {"test1.BCCA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dir.write("BCCA/Test1.bcca", "[EXTRACTIONS]\r\n1_Name=oud\r\n");
        const int asked = dialogs.asked.size();
        p.dspFileName.setText(QLatin1String(c.typed));
        dialogs.answer = false;
        press(p.btnOpenProject);
        ASSERT_EQ(dialogs.asked.size(), asked + 1);
        EXPECT_EQ(dialogs.asked.last(), "attention!!: Filename exists, do you want to overwrite");
        EXPECT_EQ(s.message.text(), "Enter a different filename");
        EXPECT_EQ(QDir(dir.file("BCCA")).entryList({"*.bcca"}, QDir::Files), QStringList{"Test1.bcca"});
        EXPECT_EQ(IniFile::readValue(bcca("Test1.bcca"), "EXTRACTIONS", "1_Name"), "oud");

        // Confirmed, the file that is there is the one written: no second file beside it.
        dialogs.answer = true;
        press(p.btnOpenProject);
        EXPECT_EQ(QDir(dir.file("BCCA")).entryList({"*.bcca"}, QDir::Files), QStringList{"Test1.bcca"});
        EXPECT_EQ(IniFile::readValue(bcca("Test1.bcca"), "EXTRACTIONS", "1_Name"), "none");
    }
}

// Delete asks with the file's name. Declining keeps the file; confirming removes it and empties
// the list.
TEST_F(TestPageScenario, DeletingASnapshotAsksAndNamesTheFile) {
    start();
    p.dspFileName.setText("weg");
    press(p.btnOpenProject);
    ASSERT_TRUE(QFile::exists(bcca("weg.bcca")));
    dialogs.answer = false;
    press(p.btnDeleteProject);
    EXPECT_EQ(dialogs.asked.last(), "Attention0: Do you want to delete the file?\nweg.bcca");
    EXPECT_TRUE(QFile::exists(bcca("weg.bcca")));
    dialogs.answer = true;
    press(p.btnDeleteProject);
    EXPECT_FALSE(QFile::exists(bcca("weg.bcca")));
    EXPECT_TRUE(p.FileListBox1.items().isEmpty());
}

// Each of the ten names is refused, in red, both for save and for delete. No question is ever
// asked, even though every answer would be yes.
TEST_F(TestPageScenario, ASnapshotNameThatLeavesTheTestFolderIsRefused) {
    start();
    dir.write("victim.bcca", "[keep]\r\na=1\r\n");
    dir.write("BCCA/ok.bcca", "[keep]\r\na=1\r\n");
    const char* names[] = {"../x", "..",      "sub/x", "..\\x",  "/tmp/x",
                           "   ",  ".hidden", "a\tb",  "*.bcca", "../victim"};
    dialogs.answer = true;
    for (const char* name : names) {
        p.dspFileName.setText(QString::fromLatin1(name));
        press(p.btnOpenProject);
        EXPECT_EQ(s.message.colour(), "red") << name;
        EXPECT_FALSE(s.message.text().isEmpty()) << name;
        press(p.btnDeleteProject);
        EXPECT_EQ(s.message.colour(), "red") << name;
    }
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.file("x")));
    EXPECT_FALSE(QFile::exists(dir.file("x.bcca")));
    EXPECT_EQ(dir.read("victim.bcca"), "[keep]\r\na=1\r\n");
    // QDir::Hidden is included so that a ".hidden" file would be listed if one had been written.
    EXPECT_EQ(QDir(dir.file("BCCA")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"ok.bcca", "project.ini"}));
}

// The button opens the window and starts the page's timer. FormClose hides it and shows the main
// window again, and typing the access word from the settings, followed by a key press, opens it
// too.
TEST_F(TestPageScenario, TheButtonAndTheAccessWordOpenTheWindowAndClosingShowsTheMainWindow) {
    start();
    EXPECT_FALSE(app.windows().testPageFrame.TBCCAF.visible());
    click(l.fields.btnBCCATest);
    EXPECT_TRUE(app.windows().testPageFrame.TBCCAF.visible());
    EXPECT_TRUE(page.timerRunning());
    app.windows().frame.TSerialPortMonitor.setVisible(false);
    ASSERT_TRUE(p.window().trigger(p.FormClose));
    EXPECT_FALSE(app.windows().testPageFrame.TBCCAF.visible());
    EXPECT_TRUE(app.windows().frame.TSerialPortMonitor.visible());
    // The access word opens it too.
    l.fields.txtManualCommand.setText(s.settings.testpage());
    click(l.fields.txtManualCommand, Event::KeyPress);
    EXPECT_TRUE(app.windows().testPageFrame.TBCCAF.visible());
}

// The page's message line starts as "Welcome" and, after a second, copies both the text and the
// colour of the main line.
TEST_F(TestPageScenario, TheMainMessageLineIsCopiedIntoThePage) {
    start();
    EXPECT_EQ(app.windows().testPageFrame.Message.text(), "Welcome");
    s.message.error("ERROR request status");
    clock.advance(1000);
    EXPECT_EQ(app.windows().testPageFrame.Message.text(), "ERROR request status");
    EXPECT_EQ(app.windows().testPageFrame.Message.color(), "red");
}

} // namespace
