// The expert console's device commands against the simulator on virtual time: the frames the devices
// hear, byte for byte, the repeat rule's outcome on the message line, the address and value checks,
// and one command at a time.
#include "console/console_commands.h"
#include "console/ventilation_console.h"
#include "link/frame.h"
#include "support/sim_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Drives the expert console's device commands against a simulated site 2 holding two refresh units
// (002 A 005 and 002 A 006) and one exhaust box (002 D 007), all on virtual time. The tests check
// the frames the devices received, the message line's text and colour, and the simulated devices'
// state afterwards. Every test first calls start(), directly or through connectAnsweredFrom.
// start() builds the scenario, records received frames into heard and fills the unit and box
// address fields. press() then clicks a button and advances the clock until the console is no
// longer busy, so the checks after it see a finished command.
const QString kUnit = QStringLiteral("1024000000000105");
const QString kUnit2 = QStringLiteral("1024000000000106");
const QString kBox = QStringLiteral("2048000000000207");

// heard only grows, and press() never clears it, so a test that presses twice clears it in between
// or filters it with heardWith.
struct VentilationCommands : ::testing::Test, test::SimHarness {
    ConsolePageModels& pages = app.consolePages();
    MainFrame& frame = app.windows().frame;
    QStringList heard; // frames as the devices received them

    // The default faults are empty, so every device answers the first send; the connect tests pass
    // answerFromAttempt to delay that.
    void start(const sim::Faults& faults = {}) {
        sim::Scenario sc;
        sim::SimDevice unit;
        unit.kind = sim::DeviceKind::RefreshUnit;
        unit.uid = kUnit;
        unit.coupled = true;
        unit.site = 2;
        unit.group = QLatin1Char('A');
        unit.id = 5;
        unit.setCell(sim::cell::NominalFlow, 90);
        // The second unit is a copy of the first, so it shares kind, coupling, site 2, group A and
        // nominal flow 90; only its UID and id 6 differ.
        sim::SimDevice unit2 = unit;
        unit2.uid = kUnit2;
        unit2.id = 6;
        sim::SimDevice box;
        box.kind = sim::DeviceKind::ExhaustBox;
        box.uid = kBox;
        box.coupled = true;
        box.site = 2;
        box.group = QLatin1Char('D');
        box.id = 7;
        box.setCell(sim::cell::BoxType, 1);
        sc.devices = {unit, unit2, box};
        sc.faults = faults;
        startWith(sc);
        // Frames received before this connection, including any during startWith, are not
        // recorded.
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this](const QString& fr) { heard << fr; });
        // These defaults match toUnit and toBox, so expected frames can be built without restating
        // the address.
        chooseUnit("002", "A", "005");
        l.fields.dspSiteEXH.setText("002");
        l.fields.dspGroupEXH.setText("D");
        l.fields.dspIDEXH.setText("007");
    }
    void chooseUnit(const char* site, const char* group, const char* id) {
        l.fields.dspSite.setText(site);
        l.fields.dspGroup.setText(group);
        l.fields.dspID.setText(id);
    }
    // Presses the button and lets the command run to its end (the message line keeps its last word
    // for a few seconds after).
    void press(Field& button) {
        click(button);
        // Polls the busy flag every 50 ms for at most 60 s of virtual time; a command still busy
        // after that is left running and the test goes on.
        for (int ms = 0; ms < 60000 && app.consoleCommands().busy(); ms += 50)
            clock.advance(50);
        clock.advance(200); // answers still on the air
    }
    // A substring filter: "WDA" catches connect frames, whether addressed by UID or by site, group
    // and id.
    QStringList heardWith(const QString& part) const { return heard.filter(part); }
    QString message() { return s.message.text(); }
    QString colour() { return s.message.colour(); }
    static QString toUnit(const QString& command) {
        return frame::addressed("002", "VNU", "005", "A", command);
    }
    static QString toBox(const QString& command) {
        return frame::addressed("002", "EXH", "007", "D", command);
    }
};

// Couples the first unit to 003 B 012, the device hearing the frame from the given repetition on.
void connectAnsweredFrom(VentilationCommands& t, int answeredFrom) {
    // The test expects exactly answeredFrom copies of the same UID-addressed connect frame, so the
    // command stops repeating once the unit confirms.
    sim::Faults faults;
    faults.answerFromAttempt = answeredFrom;
    t.start(faults);
    // Ticked before the press and checked again after it, so a connect must leave this option as
    // it was.
    t.l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    t.pages.products.iUID.setText(kUnit);
    t.pages.products.iSITE.setText("003");
    t.pages.products.iGROUP.setText("B");
    t.pages.products.iID.setText("012");
    t.press(t.pages.products.ConnectREF);
    // QStringList(n, x) holds n copies of x, e.g. three identical "WDA1003B012" frames when
    // answeredFrom is 3.
    EXPECT_EQ(t.heardWith("WDA"), QStringList(answeredFrom, frame::byUid(kUnit, "WDA1003B012")));
    EXPECT_EQ(t.l.answers.nRefConnectState, 1); // coupled, however many sends it took
    EXPECT_EQ(t.net.devices()[0].site, 3);
    EXPECT_TRUE(t.l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    EXPECT_TRUE(t.pages.products.ConnectREF.enabled());
}

TEST_F(VentilationCommands, ConnectConfirmedInTheFirstWaitIsOk) {
    // Only the first wait counts as success: the unit is coupled in both connect tests, but with 3
    // the message turns red.
    connectAnsweredFrom(*this, 1);
    EXPECT_EQ(message(), "Connect OK to site group id to device");
    EXPECT_EQ(colour(), "lime");
}

TEST_F(VentilationCommands, ConnectConfirmedOnlyInTheThirdWaitIsAnError) {
    connectAnsweredFrom(*this, 3);
    EXPECT_EQ(message(), "ERROR to connect site group id to device");
    EXPECT_EQ(colour(), "red");
}

TEST_F(VentilationCommands, WriteQnomSendsThreeDigitsAndConfirmsByReadingBack) {
    start();
    // "50" is padded to "050" both in the field and in the write to cell 021; the write is
    // followed by reads of cells 021 and 020.
    pages.commandPanel.dspQNomToSet.setText("50");
    press(pages.ventilation.btnWriteQnomRefUnit);
    EXPECT_EQ(pages.commandPanel.dspQNomToSet.text(), "050");
    ASSERT_GE(heard.size(), 3);
    EXPECT_EQ(heard.mid(0, 3), (QStringList{toUnit("WEE021050"), toUnit("REA021"), toUnit("REA020")}));
    // A fourth frame would mean the first read-back did not confirm the value.
    EXPECT_EQ(heard.size(), 3) << "confirmed by the first read-back";
    EXPECT_EQ(message(), "Q nom set OK");
    EXPECT_EQ(colour(), "lime");
    EXPECT_EQ(net.devices()[0].cellValue(sim::cell::NominalFlow), 50);

    heard.clear();
    // A non-numeric value is refused before anything is sent, and the button is enabled again.
    pages.commandPanel.dspQNomToSet.setText("abc");
    press(pages.ventilation.btnWriteQnomRefUnit);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(message(), "Q nom value not ok");
    EXPECT_TRUE(pages.ventilation.btnWriteQnomRefUnit.enabled());
}

TEST_F(VentilationCommands, QnomLimitsComeFromTheUnitsRecord) {
    start();
    const struct {
        const char* value;
        const char* refusal; // empty: accepted and written
    } cases[] = {{"180", ""}, {"20", ""}, {"181", "Q nom > max"}, {"19", "Q nom < min"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The record is looked up and its limits reset on each pass; both bounds are inclusive:
        // 180 and 20 pass, 181 and 19 are refused.
        DeviceRecord& r = l.answers.sProduct.at(2, 5);
        r.sMaxM3H = "180";
        r.sMinM3HCap = "020";
        heard.clear();
        pages.commandPanel.dspQNomToSet.setText(c.value);
        press(pages.ventilation.btnWriteQnomRefUnit);
        // An empty refusal string marks an accepted value, e.g. "20" is sent right-justified as
        // WEE021020.
        if (*c.refusal) {
            EXPECT_EQ(message(), c.refusal);
            EXPECT_EQ(colour(), "red");
            EXPECT_TRUE(heard.isEmpty());
        } else {
            ASSERT_FALSE(heard.isEmpty());
            EXPECT_EQ(heard.first(), toUnit("WEE021" + QString(c.value).rightJustified(3, '0')));
            EXPECT_EQ(message(), "Q nom set OK");
        }
    }
    // A limit that is no number is no limit.
    l.answers.sProduct.at(2, 5).sMaxM3H = "n/a";
    pages.commandPanel.dspQNomToSet.setText("400");
    heard.clear();
    press(pages.ventilation.btnWriteQnomRefUnit);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.first(), toUnit("WEE021400"));
}

TEST_F(VentilationCommands, AnEarlierReadDoesNotConfirmAWriteTheUnitNeverHeard) {
    start();
    // The unit hears nothing, and a value of 50 already on screen must not count as confirmation:
    // six writes go out, then the error.
    net.devices()[0].present = false;
    l.fields.dspQnom.setText("50"); // shown by an earlier read
    pages.commandPanel.dspQNomToSet.setText("50");
    press(pages.ventilation.btnWriteQnomRefUnit);
    EXPECT_EQ(heardWith("WEE021").size(), 6);
    EXPECT_EQ(message(), "ERROR to set Q nom");
}

TEST_F(VentilationCommands, SetBoxTypeSendsTheCodeOfTheChosenSize) {
    start();
    // Index 1 is sent as code 002 to cell 262 and read back; after that the box type field shows
    // the chosen size.
    pages.commandPanel.EXHBoxTypeToSet.setIndex(1); // "350"
    press(pages.ventilation.btnSetBoxType);
    ASSERT_GE(heard.size(), 2);
    EXPECT_EQ(heard.mid(0, 2), (QStringList{toBox("WEE262002"), toBox("REA262")}));
    EXPECT_EQ(message(), "BoxType set OK");
    EXPECT_EQ(l.fields.EXHBoxType.currentItem(), "350");
}

TEST_F(VentilationCommands, AddingAUnitToTheBoxReportsWhatTheBoxSaid) {
    start();
    // The add frame carries the chosen unit's group and id from the unit fields: A and 005 give
    // ADDA005.
    press(pages.ventilation.BitBtn11);
    EXPECT_EQ(heardWith("ADD"), QStringList{toBox("ADDA005")});
    EXPECT_EQ(message(), "REF unit >>>> EXH-box OK");

    // Listed already: the box answers group code 0, id 1 to each of six sends.
    heard.clear();
    // The same unit again: the box refuses each of six sends, and the refusal text goes to both
    // the message line and a dialog.
    press(pages.ventilation.BitBtn11);
    EXPECT_EQ(heardWith("ADD").size(), 6);
    EXPECT_EQ(message(), "ERROR Device ID found in memory, cant add same ID");
    EXPECT_TRUE(dialogs.asked.contains("Attention0: Device ID found in memory, cant add same ID"));

    // Full: group code 0, id 0.
    net.devices()[2].unitCapacity = 1;
    chooseUnit("002", "A", "006");
    heard.clear();
    press(pages.ventilation.BitBtn11);
    EXPECT_EQ(heardWith("ADD"), QStringList(6, toBox("ADDA006")));
    EXPECT_EQ(message(), "ERROR Memory FULL");
    EXPECT_EQ(colour(), "red");
    EXPECT_TRUE(dialogs.asked.contains("Attention0: Memory FULL"));
    EXPECT_TRUE(pages.ventilation.BitBtn11.enabled());
}

TEST_F(VentilationCommands, TheButtonStaysDisabledForTheBoxsThreeSecondsAfterAnAdd) {
    start();
    // click rather than press, so time is stepped by hand: at 1.5 s the OK is shown but the button
    // stays off, and by 4.5 s it is back.
    click(pages.ventilation.BitBtn11);
    clock.advance(1500); // answered, OK shown, the box still storing
    EXPECT_EQ(message(), "REF unit >>>> EXH-box OK");
    EXPECT_FALSE(pages.ventilation.BitBtn11.enabled());
    clock.advance(3000);
    EXPECT_TRUE(pages.ventilation.BitBtn11.enabled());
}

TEST_F(VentilationCommands, DeleteDevicesAsksFirst) {
    start();
    // The box holds unit A5; declining the question must send nothing and keep that unit.
    net.devices()[2].units = {{QLatin1Char('A'), 5}};
    dialogs.answer = false;
    press(pages.ventilation.BitBtn19);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(dialogs.asked, QStringList{"Attention0: are you sure you want to delete devices in the box?"});
    EXPECT_EQ(net.devices()[2].units.size(), 1u);

    dialogs.answer = true;
    // Once accepted, a single DEL100 goes out and the box's unit list is empty.
    press(pages.ventilation.BitBtn19);
    EXPECT_EQ(heard, QStringList{toBox("DEL100")});
    EXPECT_EQ(message(), "Delete devices OK");
    EXPECT_TRUE(net.devices()[2].units.empty());
}

// Each case spoils one of site, group or id; a one-digit "5" counts as a wrong id. The expected
// text, spacing included, is compared exactly and names the pressed button.
TEST_F(VentilationCommands, AddressChecksNameThePressedButtonAndSendNothing) {
    start();
    const struct {
        Field* button;
        const char* site;
        const char* id;
        const char* group;
        const char* text;
    } cases[] = {
        {&pages.ventilation.BitBtn15, "", "005", "A", "Start finetuning  error : SITE nr not correct"},
        {&pages.ventilation.BitBtn16, "", "005", "A", "Stop finetuning error : SITE nr not correct"},
        {&pages.ventilation.BitBtn13, "002", "5", "A", "Read Q nom error : ID nr not correct"},
        {&pages.commandPanel.BitBtn63, "002", "005", "",
         "Set man vent time (hours) error : GROUP nr not correct"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->name().toStdString());
        c.button->setEnabled(true);
        chooseUnit(c.site, c.group, c.id);
        heard.clear();
        press(*c.button);
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(colour(), "red");
        EXPECT_TRUE(heard.isEmpty());
        EXPECT_TRUE(c.button->enabled());
    }
    // The box commands check the box's fields.
    l.fields.dspIDEXH.setText("07");
    press(pages.ventilation.btnSetBoxType);
    EXPECT_EQ(message(), "Set Box Type error : ID nr not correct");
}

TEST_F(VentilationCommands, ManualVentilationTime) {
    start();
    // Hours "3" become WEE008003, followed by a read of cell 008.
    pages.commandPanel.dspManVentTime.setText("3");
    press(pages.commandPanel.BitBtn63);
    ASSERT_GE(heard.size(), 2);
    EXPECT_EQ(heard.mid(0, 2), (QStringList{toUnit("WEE008003"), toUnit("REA008")}));
    EXPECT_EQ(message(), "Man ventilation time set OK");

    // The unit keeps its value when it refuses the write: six attempts, then the error.
    heard.clear();
    // The unit does not take 70000, so the write is not confirmed and is sent six times.
    pages.commandPanel.dspManVentTime.setText("70000");
    press(pages.commandPanel.BitBtn63);
    EXPECT_EQ(heardWith("WEE008").size(), 6);
    EXPECT_EQ(message(), "ERROR to set man ventilation time");

    heard.clear();
    // A value that is no number is refused with the allowed hours in the message, and nothing is
    // sent.
    pages.commandPanel.dspManVentTime.setText("x");
    press(pages.commandPanel.BitBtn63);
    EXPECT_EQ(message(), "Man Vent Time not OK, 1 2 4 8");
    EXPECT_TRUE(heard.isEmpty());
}

// BitBtn62 and BitBtn56 address the unit by the UID in dspUID; BitBtn10 uses the chosen site,
// group and id.
TEST_F(VentilationCommands, SingleSendersByUidAndCo2Level) {
    start();
    pages.ventilation.dspUID.setText(kUnit);
    pages.commandPanel.dspManVentTime.setText("4");
    press(pages.commandPanel.BitBtn62);
    pages.commandPanel.dspManVentTime.setText("abc");
    press(pages.commandPanel.BitBtn62);
    pages.commandPanel.dspEEPROMPLACE.setText("021");
    pages.commandPanel.dspEEPROMDATA.setText("070");
    press(pages.commandPanel.BitBtn56);
    pages.commandPanel.dspRemoteCO2Level.setText("800");
    press(pages.commandPanel.BitBtn10);
    pages.commandPanel.dspRemoteCO2Level.setText("lots");
    press(pages.commandPanel.BitBtn10);
    // Exactly one frame per press in press order. "abc" as hours is sent as 002 and also written
    // back into the field, and "lots" as a CO2 level becomes 0000.
    EXPECT_EQ(heard, (QStringList{frame::byUid(kUnit, "WEE008004"), frame::byUid(kUnit, "WEE008002"),
                                  frame::byUid(kUnit, "WEE021070"), toUnit("RCL0800"), toUnit("RCL0000")}));
    EXPECT_EQ(pages.commandPanel.dspManVentTime.text(), "002");
    EXPECT_EQ(net.devices()[0].cellValue(sim::cell::NominalFlow), 70);
}

TEST_F(VentilationCommands, StartAllSwitchesEveryLiveUnitOfTheSite) {
    start();
    // A scan with site 2 in the filter fills the unit rows that start-all walks through; its
    // frames are cleared before the command.
    frame.SiteFilter.setText("2");
    click(frame.btnScan);
    clock.advance(12000);
    heard.clear();
    pages.ventilation.BitBtn21.setEnabled(true);
    press(pages.ventilation.BitBtn21);
    // One SSM2 per unit row, in row order; the second unit then reports running mode 11.
    EXPECT_EQ(heard, (QStringList{toUnit("SSM2"), frame::addressed("002", "VNU", "006", "A", "SSM2")}));
    EXPECT_EQ(l.fields.dspID.text(), "006"); // the last unit's row is the chosen one
    EXPECT_EQ(net.devices()[1].cellValue(sim::cell::RunningMode), 11);

    // An invalid site filter stops start-all before any frame and marks the filter red.
    frame.SiteFilter.setText("x");
    heard.clear();
    press(pages.ventilation.BitBtn20);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(frame.SiteFilter.color(), "red");
}

TEST_F(VentilationCommands, AGroupTypedInSmallLettersReachesTheDeviceInCapitals) {
    start();
    const struct {
        Field* edit;
        const char* typed;
        Field* status;
        QString frame;
    } cases[] = {
        {&l.fields.dspGroup, "a", &pages.ventilation.BitBtn22, toUnit("STA")},
        {&l.fields.dspGroupEXH, "d", &pages.ventilation.BitBtn23, toBox("STA")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->name().toStdString());
        // What the edit does with each key typed.
        c.edit->setText(QLatin1String(c.typed));
        click(*c.edit, Event::Change);
        heard.clear();
        press(*c.status);
        EXPECT_EQ(heard, QStringList{c.frame});
        EXPECT_EQ(message(), "status received");
        EXPECT_EQ(colour(), "lime");
    }
}

TEST_F(VentilationCommands, StartAllAndStopAllNameThemselvesInAnAddressError) {
    start();
    frame.SiteFilter.setText("2");
    click(frame.btnScan);
    clock.advance(12000);
    const struct {
        Field* button;
        const char* text;
    } cases[] = {
        {&pages.ventilation.BitBtn21, "Start all error : GROUP nr not correct"},
        {&pages.ventilation.BitBtn20, "Stop all error : GROUP nr not correct"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->name().toStdString());
        // A unit whose record holds no group: its row fills the fields with an empty group.
        l.answers.sProduct.at(2, 5).sGroupNr.clear();
        l.answers.sProduct.at(2, 6).sGroupNr.clear();
        heard.clear();
        c.button->setEnabled(true);
        press(*c.button);
        EXPECT_TRUE(heardWith("SSM").isEmpty());
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(colour(), "red");
        EXPECT_TRUE(c.button->enabled());
    }
}

// Each refused address is rejected before any WDA frame goes out, and the button is enabled again;
// the list covers site 000 and 099, id 255, a one-digit site, a lowercase group and an empty
// group.
TEST_F(VentilationCommands, AConnectRefusesAnAddressADeviceMayNotHoldBeforeSendingAnything) {
    start();
    struct Block {
        Field* button;
        ProductsPageModel::Block fields;
        QString device;
    };
    const Block blocks[] = {
        {&pages.products.ConnectREF, pages.products.blocks()[0], kUnit},
        {&pages.products.BitBtn8, pages.products.blocks()[1], kBox},
    };
    // What a click on an uncoupled device in the lists fills in, and other addresses out of range.
    const char* const refused[][3] = {{"000", "A", "000"}, {"099", "A", "001"}, {"001", "A", "255"},
                                      {"1", "A", "001"},   {"001", "a", "001"}, {"001", "", "001"}};
    for (const Block& b : blocks) {
        b.fields.uid->setText(b.device);
        for (const auto& address : refused) {
            SCOPED_TRACE(b.button->name().toStdString() + " " + address[0] + "/" + address[1] + "/" +
                         address[2]);
            b.fields.site->setText(address[0]);
            b.fields.group->setText(address[1]);
            b.fields.id->setText(address[2]);
            press(*b.button);
            EXPECT_TRUE(heardWith("WDA").isEmpty());
            EXPECT_EQ(message(), "ERROR address not correct: site 001 to 098, group A to Z, id 001 to 254");
            EXPECT_EQ(colour(), "red");
            EXPECT_TRUE(b.button->enabled());
        }
        // The highest address of every range is still given.
        b.fields.site->setText("098");
        b.fields.group->setText("Z");
        b.fields.id->setText("254");
        press(*b.button);
        // heard is cleared here so the next block's checks start from nothing.
        EXPECT_EQ(heardWith("WDA"), QStringList{frame::byUid(b.device, "WDA1098Z254")});
        heard.clear();
    }
}

TEST_F(VentilationCommands, ReleasingADeviceFromTheUsbPage) {
    start();
    // With no UID to disconnect, the button sends nothing.
    press(pages.commandPanel.Button1); // no UID: nothing
    EXPECT_TRUE(heard.isEmpty());

    pages.commandPanel.iUIDToDisconnect.setText(kUnit);
    // The typed site 009 does not reach the frame: the release sends site 001, group A, id 001 and
    // writes that UID and site back into the products page.
    pages.products.iSITE.setText("009");
    press(pages.commandPanel.Button1);
    EXPECT_EQ(heardWith("WDA"), QStringList{frame::byUid(kUnit, "WDA0001A001")});
    EXPECT_EQ(pages.products.iUID.text(), kUnit);
    EXPECT_EQ(pages.products.iSITE.text(), "001");
    EXPECT_EQ(message(), "Disconnect OK to site group id to device");
    EXPECT_FALSE(net.devices()[0].coupled);
}

TEST_F(VentilationCommands, OneCommandAtATimeAndStopEndsItsWait) {
    start();
    // A silent unit keeps the status command waiting, so after 1.5 s it is still running and the
    // other command buttons are off.
    net.devices()[0].present = false;
    for (Field* b : {&pages.ventilation.BitBtn22, &pages.ventilation.BitBtn13,
                     &pages.ventilation.btnWriteQnomRefUnit, &pages.ventilation.BitBtn23})
        b->setEnabled(true);
    click(pages.ventilation.BitBtn22);
    clock.advance(1500);
    EXPECT_FALSE(pages.ventilation.BitBtn22.enabled());
    EXPECT_FALSE(pages.ventilation.BitBtn13.enabled());
    EXPECT_FALSE(pages.ventilation.BitBtn23.enabled());
    EXPECT_FALSE(pages.commandPanel.BitBtn10.enabled());
    EXPECT_TRUE(pages.commandPanel.btnStopCommand.enabled());
    // A click that reaches another command meanwhile starts nothing.
    heard.clear();
    click(pages.ventilation.BitBtn13);
    clock.advance(100);
    EXPECT_TRUE(heard.isEmpty());
    // Choosing a box row meanwhile is remembered for when the command ends.
    app.consoleCommands().setEnabled(pages.ventilation.BitBtn23, false);

    click(pages.commandPanel.btnStopCommand);
    EXPECT_EQ(heardWith("STA").size(), 0);
    EXPECT_EQ(message(), "user pressed stop");
    EXPECT_FALSE(app.consoleCommands().busy());
    EXPECT_TRUE(pages.ventilation.BitBtn22.enabled());
    EXPECT_TRUE(pages.ventilation.BitBtn13.enabled());
    EXPECT_FALSE(pages.ventilation.BitBtn23.enabled());
    EXPECT_TRUE(pages.commandPanel.BitBtn10.enabled());
    EXPECT_FALSE(pages.commandPanel.btnStopCommand.enabled());
}

TEST_F(VentilationCommands, StatusOfASilentUnitFailsAfterSixSends) {
    start();
    net.devices()[0].present = false;
    // Six status sends to an absent unit, then the error; once present, one send is answered.
    press(pages.ventilation.BitBtn22);
    EXPECT_EQ(heardWith("STA").size(), 6);
    EXPECT_EQ(message(), "ERROR request status");
    net.devices()[0].present = true;
    heard.clear();
    press(pages.ventilation.BitBtn22);
    EXPECT_EQ(heard, QStringList{toUnit("STA")});
    EXPECT_EQ(message(), "status received");
}

TEST_F(VentilationCommands, NothingIsSentWithoutTheRadioModule) {
    start();
    // Without a connected link neither button sends a frame, and the message line still shows the
    // status error.
    l.link.setConnected(false);
    press(pages.ventilation.BitBtn22);
    press(pages.ventilation.BitBtn24);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(message(), "ERROR request status");
}

} // namespace

// The console and the upload page share one lock in both directions: a waiting console command
// disables the upload buttons, and a running upload step disables the console buttons and ignores
// their clicks.
TEST_F(VentilationCommands, AnUploadStepAndAConsoleCommandNeverRunTogether) {
    start();
    net.devices()[0].present = false;
    pages.ventilation.BitBtn22.setEnabled(true);
    click(pages.ventilation.BitBtn22);
    clock.advance(500);
    EXPECT_FALSE(app.commissioning().uploadPage().Start.enabled());
    EXPECT_FALSE(app.commissioning().uploadPage().btnConnectVNUSerialToSGI.enabled());
    click(pages.commandPanel.btnStopCommand);
    EXPECT_TRUE(app.commissioning().uploadPage().Start.enabled());

    // A step of the upload page holds the console the same way while it waits.
    click(app.commissioning().uploadPage().btnConnectVNUSerialToSGI);
    clock.advance(500);
    ASSERT_TRUE(app.commissioning().busy());
    EXPECT_FALSE(pages.commandPanel.BitBtn10.enabled());
    EXPECT_FALSE(pages.ventilation.BitBtn22.enabled());
    heard.clear();
    click(pages.ventilation.BitBtn22);
    clock.advance(100);
    EXPECT_TRUE(heardWith("STA").isEmpty());
    // Waits in 100 ms steps, at most 60 s, for the upload step to end before checking that the
    // console buttons are back.
    for (int ms = 0; ms < 60000 && app.commissioning().busy(); ms += 100)
        clock.advance(100);
    EXPECT_TRUE(pages.commandPanel.BitBtn10.enabled());
    EXPECT_TRUE(pages.ventilation.BitBtn22.enabled());
}
