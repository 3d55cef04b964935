// "Start" and its phases against the simulator on virtual time: the frames the devices hear, byte for
// byte and in order, the RF log line for line, the status panels and the RF log file.
#include "commissioning/commissioning_runs.h"
#include "link/frame.h"
#include "project/project_records.h"
#include "support/coro.h"
#include "support/sim_harness.h"
#include "support/two_room_flat.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Bound by reference to the serials in the two-room flat support header; the project records take
// them and the byUid frames below name them.
const QString& kUnit1 = test::kFlatUnit1;
const QString& kUnit2 = test::kFlatUnit2;
const QString& kBox = test::kFlatBox;

// SimHarness supplies app, l, net, clock, dialogs and s; the reference members are initialised
// after both bases, so everything they bind to already exists.
struct UploadRun : ::testing::Test, test::SimHarness {
    Project& p = app.project();
    CommissioningRuns& runs = app.commissioning();
    UploadPageModel& upload = app.commissioningPages().upload;
    FineTuningPagesModel& fine = app.commissioningPages().fineTuning;
    LinkMainFields& link = l.fields;
    QStringList heard; // frames as the devices received them

    UploadRun() {
        startWith(test::twoRoomFlatDevices());
        // Hooked up after startWith, so heard holds only frames sent during the test, each
        // repetition as its own entry; the first test compares it whole, so a single retry there
        // would fail it.
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this](const QString& f) { heard << f; });
        // The project name gives the RF log file its name: the first test opens Flat5.rflog and
        // the last one blocks it.
        app.windows().frame.dspProjectNaam.setText("Flat5");
        // Site 3 appears zero-padded as "003" in every address the tests expect.
        p.nSiteNr = 3;
    }
    // A living room with one unit and a bedroom with a second, one box extracting from both; packed
    // for the upload as a page change does.
    void buildProject(bool secondUnit = true, bool boxRooms = true) {
        // With secondUnit false the bedroom keeps no unit but stays a box room, which is why the
        // first test's log lists "Bed" and "Ruimte : 1" with no toestel lines and no add frame.
        p.Ruimte[0].sRuimteNaam = "Living";
        // These flows are the Q nom values the upload writes: 150 shows up as "sQnomToSet : 150"
        // and in the frame WEE021150.
        p.Ruimte[0].fQTheroretical = 150;
        p.Ruimte[0].Toestel[0].sSerialNr = kUnit1;
        p.Ruimte[1].sRuimteNaam = "Bed";
        p.Ruimte[1].fQTheroretical = 72;
        if (secondUnit) p.Ruimte[1].Toestel[0].sSerialNr = kUnit2;
        p.ExhBox[0].sSerialNr = kBox;
        // Without box rooms the box has nothing to list, the case Start asks the user about.
        if (boxRooms) {
            p.ExhBox[0].Ruimte[0] = p.Ruimte[0];
            p.ExhBox[0].Ruimte[1] = p.Ruimte[1];
        }
        test::showUploadPage(app);
        // advance(0) runs what the page change left due now without moving virtual time.
        clock.advance(0);
    }
    QStringList log() { return upload.RFLog.items(); }
    // The devices as an upload leaves them: coupled at their project addresses.
    void coupleDevices() {
        const struct {
            char group;
            int id;
        } addresses[] = {{'A', 1}, {'B', 11}, {'Q', 9}};
        for (std::size_t i = 0; i < 3; ++i) {
            sim::SimDevice& d = net.devices()[i];
            d.coupled = true;
            d.site = 3;
            d.group = QLatin1Char(addresses[i].group);
            d.id = addresses[i].id;
        }
    }
    // Presses the button and lets what it started finish.
    void press(Field& button, qint64 limitMs = 600'000) {
        ASSERT_TRUE(app.windows().main.trigger(button, Event::Click)) << button.name().toStdString();
        // Runs what the click queued for now, before the first check of busy().
        clock.advance(0);
        for (qint64 t = 0; t < limitMs && app.commissioning().busy(); t += 100)
            clock.advance(100);
        ASSERT_FALSE(app.commissioning().busy());
    }
    // Same stepping as press, but waits on one started task rather than on the whole commissioning
    // run, so a single step or phase can be awaited.
    template <typename T> void finish(const test::Started<T>& task, qint64 limitMs = 600'000) {
        for (qint64 t = 0; t < limitMs && !task.done(); t += 100)
            clock.advance(100);
        ASSERT_TRUE(task.done());
    }
    // Unit 1 addressed by its project coordinates: site 003, VNU, id 001, group A, as
    // coupleDevices and the connect step leave it.
    QString unitFrame(const QString& command) const {
        return frame::addressed("003", "VNU", "001", "A", command);
    }
};

// Opens and closes each block in the RF log and in its file.
const QString kSep = QStringLiteral("---------------------------------------");

} // namespace

TEST_F(UploadRun, StartSendsEveryFrameInOrderAndWritesTheLog) {
    // Only unit 1 and the box, so the serial list shows just these two.
    buildProject(false);
    ASSERT_EQ(app.projectPages().boxes.ListSerialNumbers.items(), (QStringList{kUnit1, kBox}));
    // test::start begins the coroutine; finish then drives virtual time until it reports done.
    const auto start = test::start(runs.StartClick());
    finish(start);

    // With no faults set each frame goes out once: two couplings by UID, three frames for the
    // unit's Q nom, two for the box type, then clear, add and restart of the box list by UID.
    const QStringList expectedFrames = {
        frame::byUid(kUnit1, "WDA1003A001"),
        frame::byUid(kBox, "WDA1003Q009"),
        unitFrame("WEE021150"),
        unitFrame("REA021"),
        unitFrame("REA020"),
        frame::addressed("003", "EXH", "009", "Q", "WEE262001"),
        frame::addressed("003", "EXH", "009", "Q", "REA262"),
        frame::byUid(kBox, "DEL100"),
        frame::byUid(kBox, "ADDA001"),
        frame::byUid(kBox, "RST"),
    };
    EXPECT_EQ(heard, expectedFrames);

    // Each step writes its inputs, one "sending command" line per frame and a verdict between two
    // kSep lines, followed by an empty line; the clear and add blocks share one pair, and the
    // restart closes the add block. The five-second wait after the clear passes on the virtual
    // clock.
    const QStringList expectedLog = {kSep,
                                     "Starting to connect ref unit : ",
                                     "sSerialNrToConnect : " + kUnit1,
                                     "sSiteToConnect : 003",
                                     "sGroupToConnect : A",
                                     "sIDToConnect : 001",
                                     "sending command : " + expectedFrames[0],
                                     "Connect OK to site group id to device",
                                     kSep,
                                     "",
                                     kSep,
                                     "Starting to connect exhbox : ",
                                     "sSerialNrToConnect : " + kBox,
                                     "sSiteToConnect : 003",
                                     "sGroupToConnect : Q",
                                     "sIDToConnect : 009",
                                     "sending command : " + expectedFrames[1],
                                     "Connect OK to site group id to device",
                                     kSep,
                                     "",
                                     kSep,
                                     "Starting to set ref unit Q nom value : ",
                                     "sSerialNr : " + kUnit1,
                                     "sSite : 003",
                                     "sGroup : A",
                                     "sID : 001",
                                     "sQnomToSet : 150",
                                     "sending command : " + expectedFrames[2],
                                     "sending command : " + expectedFrames[3],
                                     "sending command : " + expectedFrames[4],
                                     "Q nom set OK",
                                     kSep,
                                     "",
                                     kSep,
                                     "Starting to set exhbox type : ",
                                     "sSerialNr : " + kBox,
                                     "sSite : 003",
                                     "sGroup : Q",
                                     "sID : 009",
                                     "sBoxTypeToSet : 001",
                                     "sending command : " + expectedFrames[5],
                                     "sending command : " + expectedFrames[6],
                                     "BoxType set OK",
                                     kSep,
                                     "",
                                     kSep,
                                     "First clearing exhbox : ",
                                     "sSerialNr : " + kBox,
                                     "sending command : " + expectedFrames[7],
                                     "Exhaust box list cleared",
                                     "Exhaust needs 5 seconds after clear",
                                     "Exhaust timeout ok",
                                     "exh box list clear ok",
                                     "",
                                     "Starting to add list to exhbox : ",
                                     "sSerialNr : " + kBox,
                                     "sSite : 003",
                                     "sGroup : Q",
                                     "sID : 009",
                                     "Ruimtenaam : Living",
                                     "Ruimte : 0",
                                     "    toestel : 0",
                                     "    sSerialNr : " + kUnit1,
                                     "    sSite : 003",
                                     "    sGroup : A",
                                     "    sID : 001",
                                     "sending command : " + expectedFrames[8],
                                     "Unit added to exhaust box list",
                                     "    -------------",
                                     "Ruimtenaam : Bed",
                                     "Ruimte : 1",
                                     "Restarting exhbox : ",
                                     "sending command : " + expectedFrames[9],
                                     "Restart exh box complete",
                                     kSep,
                                     ""};
    EXPECT_EQ(log(), expectedLog);

    // A phase panel turns lime when its step counted no error; the fine-tuning panel is outside
    // Start and stays white.
    for (Field* panel : {&upload.pconnectall, &upload.psetqnom, &upload.psetboxtype, &upload.paddrefunits})
        EXPECT_EQ(panel->color(), "lime") << panel->name().toStdString();
    EXPECT_EQ(fine.pfinetuning.color(), "white");

    // The log file: every line ended by CR LF, the memo as it was.
    QFile file(QDir(s.folders.sProjectFolder).filePath("Flat5.rflog"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(kSep.toLatin1() + "\r\nStarting to connect ref unit : \r\n"));
    // Equal counts of CR LF and of LF mean every line ends with CR LF and no bare LF slipped in,
    // one per memo line, the empty ones included.
    EXPECT_EQ(bytes.count("\r\n"), expectedLog.size());
    EXPECT_EQ(bytes.count('\n'), expectedLog.size());
    // The closing kSep and the final empty line give the trailing pair of CR LF.
    EXPECT_TRUE(bytes.endsWith("Restart exh box complete\r\n" + kSep.toLatin1() + "\r\n\r\n"));
    // The progress bar ends full, never ahead of what was done.
    EXPECT_EQ(upload.UploadProgress.position(), upload.UploadProgress.maximum());
    EXPECT_FALSE(runs.busy());
}

TEST_F(UploadRun, BoxWithoutRoomsIsAskedAboutAndNoLeavesEverythingAsItWas) {
    // Two units, but the box lists no rooms.
    buildProject(true, false);
    // Memo and panel are set beforehand so an untouched state can be told apart from a reset one.
    upload.pconnectall.setColor("red");
    upload.RFLog.setItems({"earlier"});
    // The scripted dialog answers No to the one question asked.
    dialogs.answer = false;
    const auto start = test::start(runs.StartClick());
    // 100 ms suffices: refused, Start ends before any radio wait.
    clock.advance(100);
    ASSERT_TRUE(start.done());
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked.first(),
              "Attention0: There are no rooms assigned to exhaustbox 1 !!! do you want to continue?");
    EXPECT_EQ(s.message.text(), "There are no rooms assigned to an exhaustbox!!!");
    EXPECT_EQ(s.message.colour(), "red");
    // No memo cleared, no panel recoloured and no frame sent: the refusal comes before all of
    // these.
    EXPECT_EQ(log(), QStringList{"earlier"});
    EXPECT_EQ(upload.pconnectall.color(), "red");
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(UploadRun, StepResultDependsOnTheAttemptThatWasAnswered) {
    buildProject(false);
    struct Case {
        int answerFrom;   // the simulator hears a frame only from its n-th repetition
        int attemptsSent; // attempts the connect step made
        bool ok;
    };
    // An answer ends the retries but counts only when it came to the first or second attempt; the
    // third case is answered on attempt 3 yet fails, and with no answer at all the step gives up
    // after six.
    for (const Case& c : {Case{1, 1, true}, Case{2, 2, true}, Case{3, 3, false}, Case{7, 6, false}}) {
        SCOPED_TRACE(c.answerFrom);
        clock.advance(30'000); // the simulator counts repetitions within 10 s
        sim::Faults faults = net.faults();
        faults.answerFromAttempt = c.answerFrom;
        net.setFaults(faults);
        // Uncoupled again each round, so the connect has to be answered rather than found already
        // done.
        net.devices()[0].coupled = false;
        CommissioningSteps& steps = runs.steps();
        // Serial, site, group and id; the remaining fields stay empty for a connect.
        steps.device = {kUnit1, "003", "A", "001", {}, {}, {}};
        steps.nConnectMode = 1;
        // Errors and memo are reset so each case's counts stand alone.
        steps.errors = {};
        upload.RFLog.clear();
        const auto step = test::start(steps.btnConnectVNUSerialToSGIClick());
        finish(step);
        EXPECT_EQ(step.value().attempts, c.attemptsSent);
        EXPECT_EQ(step.value().result, c.ok ? StepResult::Ok : StepResult::Failed);
        EXPECT_EQ(steps.errors.nConnectErrors, c.ok ? 0 : 1);
        EXPECT_EQ(log().last(), c.ok ? "Connect OK to site group id to device"
                                     : "ERROR to connect site group id to device");
        // One sending line per attempt, matching attemptsSent.
        EXPECT_EQ(log().count("sending command : " + frame::byUid(kUnit1, "WDA1003A001")), c.attemptsSent);
    }
}

TEST_F(UploadRun, ClosedPortLogsEveryFrameAndTakesSixAttempts) {
    buildProject(false);
    // The radio link reports itself closed, so nothing reaches the simulator.
    l.link.setConnected(false);
    CommissioningSteps& steps = runs.steps();
    // The fifth field carries the Q nom to set.
    steps.device = {kUnit1, "003", "A", "001", "150", {}, {}};
    const qint64 begin = clock.nowMs();
    const auto step = test::start(steps.btnSetQnomRefUnitClick());
    finish(step);
    EXPECT_EQ(step.value().result, StepResult::Failed);
    EXPECT_GE(clock.nowMs() - begin, 18'000);
    // The Q nom step puts three frames into each attempt, as the first test shows; six attempts of
    // three give 18 refusals, and the 18 s floor above means the step still spends at least a
    // second per refused frame on average.
    EXPECT_EQ(log().count("comport not open! Cant send command! ERROR!!!"), 18);
    EXPECT_EQ(log().last(), "ERROR to set Q nom");
    EXPECT_EQ(steps.errors.nQnomErrors, 1);
    EXPECT_TRUE(heard.isEmpty());

    // A whole phase on a closed port says so at once, in red.
    const auto phase = test::start(runs.btnSetQnomViaRFClick());
    // One millisecond in, the phase has already written its warning to the progress bar.
    clock.advance(1);
    EXPECT_TRUE(upload.UploadProgress.text().startsWith("Radio module not connected"));
    finish(phase);
}

TEST_F(UploadRun, AnEarlierScanAnswerCannotConfirmAConnect) {
    buildProject(false);
    // The unit is coupled already and said so in a scan answer before the step.
    net.devices()[0].coupled = true;
    // A scan answer received earlier left this unit's connect state set to 1.
    l.answers.sRefConnectUID = kUnit1;
    l.answers.nRefConnectState = 1;
    sim::Faults faults = net.faults();
    faults.dropRate = 1.0; // and now nothing is heard
    net.setFaults(faults);
    CommissioningSteps& steps = runs.steps();
    steps.device = {kUnit1, "003", "A", "001", {}, {}, {}};
    steps.nConnectMode = 1;
    const auto step = test::start(steps.btnConnectVNUSerialToSGIClick());
    finish(step);
    // With nothing heard the step ignores that earlier state and spends all six attempts.
    EXPECT_EQ(step.value().result, StepResult::Failed);
    EXPECT_EQ(step.value().attempts, 6);
}

TEST_F(UploadRun, AValueLeftByAnEarlierReadCannotConfirmAWrite) {
    buildProject(false);
    coupleDevices();
    sim::Faults faults = net.faults();
    faults.dropRate = 1.0; // the devices hear nothing now
    net.setFaults(faults);
    CommissioningSteps& steps = runs.steps();
    // Another unit of the same Q nom, and another box of the same type, were read just before.
    link.dspQnom.setText("150");
    steps.device = {kUnit1, "003", "A", "001", "150", "001", "250"};
    // The Q nom shown on the link page already equals the value to write, yet with every answer
    // dropped the write is not taken as confirmed.
    auto step = test::start(steps.btnSetQnomRefUnitClick());
    finish(step);
    EXPECT_EQ(step.value().result, StepResult::Failed);
    EXPECT_EQ(step.value().attempts, 6);
    link.EXHBoxType.setIndex(0); // "250"
    // The same step record readdressed to the box at Q 009 for the box-type write.
    steps.device.sGroupToConnect = "Q";
    steps.device.sIDToConnect = "009";
    step = test::start(steps.btnSetBoxTypeRFClick());
    finish(step);
    EXPECT_EQ(step.value().result, StepResult::Failed);
    // The failed box-type write counts one box-type error.
    EXPECT_EQ(steps.errors.nBoxTypeErrors, 1);
}

TEST_F(UploadRun, AddStepEndsAtOnceWhenTheBoxListsTheUnitOrIsFull) {
    buildProject(false);
    CommissioningSteps& steps = runs.steps();
    // Here the serial is the box's and the address is that of the unit to add, A 001.
    steps.device = {kBox, "003", "A", "001", {}, {}, {}};
    // The simulated box, device 2, already lists the unit A 001.
    net.devices()[2].units = {sim::UnitRef{QLatin1Char('A'), 1}};
    auto step = test::start(steps.btnAddRefUnitToExhBoxListClick());
    finish(step);
    // Ended is neither Ok nor Failed: one attempt, a yellow message and no list error counted.
    EXPECT_EQ(step.value().result, StepResult::Ended);
    EXPECT_EQ(step.value().attempts, 1);
    EXPECT_EQ(log().last(), "Attention device alreaddy exists in list");
    EXPECT_EQ(s.message.colour(), "yellow");
    EXPECT_EQ(steps.errors.nBoxListErrors, 0);

    // Capacity one, already taken by A 001, so adding A 002 cannot fit.
    net.devices()[2].unitCapacity = 1;
    steps.device.sIDToConnect = "002";
    step = test::start(steps.btnAddRefUnitToExhBoxListClick());
    finish(step);
    EXPECT_EQ(step.value().result, StepResult::Ended);
    EXPECT_EQ(log().last(), "ERROR list full");
    EXPECT_EQ(s.message.colour(), "red");
    // A full list also ends the step without counting an error, this time with a red message.
    EXPECT_EQ(steps.errors.nBoxListErrors, 0);
}

TEST_F(UploadRun, UnconfirmedClearAddsNothingButStillRestarts) {
    buildProject(false);
    // The box hears nothing: the clear is never confirmed.
    sim::Faults faults = net.faults();
    // Answers come only from a seventh repetition, one more than any step tries, so nothing is
    // ever confirmed.
    faults.answerFromAttempt = 7;
    net.setFaults(faults);
    const auto phase = test::start(runs.btnAddRefUnitsToBoxesClick());
    finish(phase);
    // Six clear attempts and no add at all; the restart still goes out and is retried six times as
    // well.
    EXPECT_EQ(heard.count(frame::byUid(kBox, "DEL100")), 6);
    EXPECT_EQ(heard.count(frame::byUid(kBox, "ADDA001")), 0);
    EXPECT_EQ(heard.count(frame::byUid(kBox, "RST")), 6);
    EXPECT_TRUE(log().contains("ERROR clearing exh box list"));
    EXPECT_FALSE(log().contains("exh box list clear ok"));
    // The unconfirmed clear turns the add panel red.
    EXPECT_EQ(upload.paddrefunits.color(), "red");
}

TEST_F(UploadRun, StopEndsThePhaseAndStartGoesOnWithTheNext) {
    buildProject();
    // Two units this time; trigger starts the run without waiting for it.
    ASSERT_TRUE(app.windows().main.trigger(upload.Start, Event::Click));
    clock.advance(10); // the first connect frame is out, its answer not yet in
    EXPECT_TRUE(runs.busy());
    // Nothing else that sends may start meanwhile; "Stop" may.
    for (Field* button : {&upload.Start, &upload.btnSetQnomViaRF, &upload.btnConnectAllDevicesToRF})
        EXPECT_FALSE(button->enabled()) << button->name().toStdString();
    EXPECT_FALSE(fine.btnSetDevicesIntoFineTuning.enabled());
    // BitBtn39 is the stop button and stays enabled while the run is busy.
    EXPECT_TRUE(upload.BitBtn39.enabled());
    // press waits until the whole run is idle, so Start carries on through the remaining phases
    // after the stop.
    press(upload.BitBtn39);
    const QStringList lines = log();
    const int stop = int(lines.indexOf("user pressed stop"));
    ASSERT_GT(stop, 0);
    // The stop note sits in its own block between two kSep lines.
    EXPECT_EQ(lines[stop - 1], kSep);
    EXPECT_EQ(lines[stop + 1], kSep);
    // Stopped during its wait, the step wrote no result; the Q nom phase came next.
    EXPECT_EQ(lines.mid(0, stop).count("Connect OK to site group id to device"), 0);
    EXPECT_EQ(lines[stop + 2], kSep);
    EXPECT_EQ(lines[stop + 3], "Starting to set ref unit Q nom value : ");
    // No connect error was counted before the stop, so the panel turns lime though nothing was
    // confirmed.
    EXPECT_EQ(upload.pconnectall.color(), "lime"); // coloured from the errors so far
    // Nothing turned the filter on in this test, and the run leaves it off.
    EXPECT_FALSE(link.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    // Once idle, the sending buttons are enabled again.
    for (Field* button : {&upload.Start, &upload.btnSetQnomViaRF, &fine.btnSetDevicesIntoFineTuning})
        EXPECT_TRUE(button->enabled()) << button->name().toStdString();
}

TEST_F(UploadRun, StopWhileIdleEndsTheNextPhaseAtItsFirstSlot) {
    buildProject(false);
    // A stop pressed with nothing running is kept and taken up by the next phase.
    app.windows().main.trigger(upload.BitBtn39, Event::Click);
    const auto phase = test::start(runs.btnSetBoxTypeViaRFClick());
    finish(phase);
    // The unit's line comes first and matches no box slot: the phase ends before the box.
    EXPECT_EQ(log(), (QStringList{"RFLog", kSep, "user pressed stop", kSep}));
    EXPECT_TRUE(heard.isEmpty());
    // Never coloured: the panel stays empty rather than red or lime.
    EXPECT_EQ(upload.psetboxtype.color(), QString());
}

TEST_F(UploadRun, FineTuningOnAndOffWithTheirOwnLogs) {
    buildProject();
    coupleDevices();
    // The filter is on beforehand; the run turns it off and puts it back, as the next test shows
    // halfway through.
    link.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    const auto on = test::start(runs.btnSetDevicesIntoFineTuningClick());
    finish(on);
    EXPECT_EQ(fine.pfinetuning.color(), "lime");
    const QStringList block = fine.RFLog2.items();
    EXPECT_EQ(block.mid(0, 6), (QStringList{kSep, "Starting to set ref unit into finetuning mode : ",
                                            "sSerialNrToConnect : " + kUnit1, "sSiteToConnect : 003",
                                            "sGroupToConnect : A", "sIDToConnect : 001"}));
    EXPECT_EQ(block.count(kSep), 4);
    // The result line also goes to the upload memo, once for each of the two units.
    EXPECT_EQ(log().count("Device set to finetuning mode"), 2);
    // Unit 1 hears both mode frames at its project address.
    EXPECT_TRUE(heard.contains(unitFrame("SSM2")));
    EXPECT_TRUE(heard.contains(unitFrame("RPN027")));
    EXPECT_TRUE(link.cbxAddOnlyFromButtonConfirmREFUnits.checked());

    // Stopping fine tuning logs into its own memo, RFLog3, whose block starts with a serial line
    // and no heading.
    const auto off = test::start(runs.btnStopFineTuningClick());
    finish(off);
    EXPECT_EQ(fine.pnormalmode.color(), "lime");
    EXPECT_EQ(fine.pfinetuning.color(), "white");
    EXPECT_EQ(fine.RFLog3.items().mid(0, 2), (QStringList{kSep, "sSerialNrToConnect : " + kUnit1}));

    // A double click empties the memo clicked, and only it.
    app.windows().main.trigger(fine.RFLog2, Event::DblClick);
    EXPECT_TRUE(fine.RFLog2.items().isEmpty());
    EXPECT_FALSE(fine.RFLog3.items().isEmpty());
}

TEST_F(UploadRun, StopDuringFineTuningLeavesThePanelAndTheFilter) {
    buildProject();
    coupleDevices();
    link.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    const auto on = test::start(runs.btnSetDevicesIntoFineTuningClick());
    // 150 ms in, the run is underway and has turned the filter off.
    clock.advance(150);
    EXPECT_FALSE(link.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    // This stop button belongs to the fine-tuning run, not to the upload.
    app.windows().main.trigger(fine.btnStopFineTuningRun, Event::Click);
    finish(on);
    EXPECT_EQ(fine.pfinetuning.color(), "white");
    // After the stop the filter is back on and the panel is white rather than lime.
    EXPECT_TRUE(link.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    EXPECT_TRUE(fine.RFLog2.items().contains("user pressed stop"));
}

TEST_F(UploadRun, LateAnswersAndSeededDropsStillEndAllLime) {
    // Answers only to the second repetition of a frame; then one answer in ten lost (a seed for
    // which no device loses both of its first two answers, so every step still counts as OK).
    buildProject();
    struct Case {
        int answerFrom;
        double drop;
        unsigned seed;
    };
    // First case: each frame is answered only on its second repetition; second: every answer can
    // come at once but one in ten is dropped, with seed 3.
    for (const Case& c : {Case{2, 0.0, 1}, Case{1, 0.1, 3}}) {
        SCOPED_TRACE(c.drop);
        clock.advance(30'000);
        sim::Faults faults = net.faults();
        faults.answerFromAttempt = c.answerFrom;
        faults.dropRate = c.drop;
        faults.seed = c.seed;
        net.setFaults(faults);
        for (sim::SimDevice& d : net.devices())
            d.coupled = false;
        int dropped = 0;
        // Counts drops for this case only; the connection is cut after the run so the lambda
        // holding a reference to dropped cannot outlive it.
        const auto count =
            QObject::connect(&net, &sim::SimNetwork::answerDropped, [&dropped]() { ++dropped; });
        press(upload.Start);
        QObject::disconnect(count);
        for (Field* panel :
             {&upload.pconnectall, &upload.psetqnom, &upload.psetboxtype, &upload.paddrefunits})
            EXPECT_EQ(panel->color(), "lime") << panel->name().toStdString();
        // Retries were needed: frames went out more than once.
        EXPECT_GT(log().filter("sending command : ").size(), 12);
        // Only the dropping case must have lost answers; the late-answer case sets no drop rate.
        if (c.drop > 0) {
            EXPECT_GT(dropped, 0);
        }
    }
}

TEST_F(UploadRun, UnwritableLogFileIsSaidAndTheMemoKept) {
    buildProject(false);
    // A folder where the file should be: the write fails for any user.
    ASSERT_TRUE(QDir(s.folders.sProjectFolder).mkpath("Flat5.rflog"));
    const auto start = test::start(runs.StartClick());
    finish(start);
    // A failed file write is reported in red and names the file, while the memo keeps all its
    // lines.
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_TRUE(s.message.text().contains("Flat5.rflog"));
    EXPECT_GT(log().size(), 50);
    // The directory is left in place.
    EXPECT_TRUE(QFileInfo(QDir(s.folders.sProjectFolder).filePath("Flat5.rflog")).isDir());
}
