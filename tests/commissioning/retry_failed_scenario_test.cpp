// The upload state and "Retry failed" against the simulator on virtual time: a dwelling of six rooms
// with a refresh unit each and two exhaust boxes of three rooms each. A device that is silent during
// "Start" shows in the state table, and the retry sends exactly the frames of its steps that did not
// succeed, byte for byte, and nothing else. "Verify installation" reads back what the devices hold
// and marks what differs, for the retry to put right.
#include "app/numbers.h"
#include "commissioning/commissioning_runs.h"
#include "commissioning/upload_state.h"
#include "link/frame.h"
#include "project/project_records.h"
#include "support/coro.h"
#include "support/sim_harness.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace veltrix;

namespace {

// Six units fill six rooms, and the row-count checks below expect kUnits plus kBoxes rows in the
// upload state.
constexpr int kUnits = 6;
// Each box takes three rooms through the index 3 * b + r, so kBoxes times three must stay equal to
// kUnits for every room to land in exactly one list.
constexpr int kBoxes = 2;

// The spare is on the simulated network but in no project record, so the state has no row for it
// until a swap puts it in a room.
const QString kSpare = QStringLiteral("1024000000000199");

// Appends i + 1 as two digits padded with '0', so i = 0 gives the suffix "01" and i = 4 gives
// "05".
QString unitSerial(int i) {
    return QStringLiteral("10240000000001%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}
// The same padding with another prefix: b = 1 gives the suffix "02".
QString boxSerial(int b) {
    return QStringLiteral("20480000000002%1").arg(b + 1, 2, 10, QLatin1Char('0'));
}

// The references below are bound in declaration order, after the harness base is built, so app
// already exists when they are taken.
struct RetryFailed : ::testing::Test, test::SimHarness {
    Project& p = app.project();
    CommissioningRuns& runs = app.commissioning();
    UploadPageModel& upload = app.commissioningPages().upload;
    // Taken from runs, so it has to stay declared after runs.
    UploadState& state = runs.uploadState();
    // Every frame the simulated network receives, in order; tests clear it just before the part
    // whose frames they compare.
    QStringList heard;

    RetryFailed() {
        // The state-file tests later write inside these folders, through s.folders.sProjectFolder.
        s.folders.create();
        sim::Scenario sc;
        for (int i = 0; i < kUnits; ++i) {
            sim::SimDevice d;
            d.kind = sim::DeviceKind::RefreshUnit;
            d.label = QStringLiteral("u%1").arg(i + 1);
            d.uid = unitSerial(i);
            sc.devices.push_back(d);
        }
        // A unit of the same kind that the project does not hold, for a swap.
        sim::SimDevice spare;
        // The swap test reads this 180 back as the new room unit's fQMax.
        spare.kind = sim::DeviceKind::RefreshUnit;
        spare.label = QStringLiteral("spare");
        spare.uid = kSpare;
        spare.setCell(sim::cell::MaximumFlow, 180);
        // Pushed like any device, yet no project room names it, so the first test still counts
        // only kUnits plus kBoxes state rows.
        sc.devices.push_back(spare);
        for (int b = 0; b < kBoxes; ++b) {
            sim::SimDevice d;
            d.kind = sim::DeviceKind::ExhaustBox;
            d.label = QStringLiteral("box%1").arg(b + 1);
            d.uid = boxSerial(b);
            d.setCell(sim::cell::BoxType, 3);
            sc.devices.push_back(d);
        }
        // The scenario is started before the listener below is connected, so nothing sent while it
        // loads ends up in heard.
        startWith(sc);
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this](const QString& f) { heard << f; });
        // The state file takes its name from this project name, Six.upstate, and changing the name
        // switches which state is shown.
        app.windows().frame.dspProjectNaam.setText(QStringLiteral("Six"));
        // Six rooms of a unit each; the first box extracts from rooms 1 to 3, the second from 4 to 6.
        p.nSiteNr = 3;
        QStringList rooms;
        for (int i = 0; i < kUnits; ++i) {
            p.Ruimte[i].sRuimteNaam = QStringLiteral("Room%1").arg(i + 1);
            // Flows run 60, 70, 80, 90, 100, 110; room index 2 has 80, which the stale test raises
            // to 100.
            p.Ruimte[i].fQTheroretical = float(60 + 10 * i);
            // Each room's first device slot holds its unit, and listFrames matches box rooms to
            // units through this slot.
            p.Ruimte[i].Toestel[0].sSerialNr = unitSerial(i);
            rooms << p.Ruimte[i].sRuimteNaam;
        }
        for (int b = 0; b < kBoxes; ++b) {
            p.ExhBox[b].sSerialNr = boxSerial(b);
            for (int r = 0; r < 3; ++r)
                p.ExhBox[b].Ruimte[r] = p.Ruimte[3 * b + r];
        }
        // Rooms and boxes are also named on their project pages before the project is packed.
        app.projectPages().rooms.Rooms.setItems(rooms);
        app.projectPages().boxes.ExhBoxes.setItems(
            {QStringLiteral("EXH-Box 1"), QStringLiteral("EXH-Box 2")});
        // Packing here means every test starts with the state rows already built.
        packForUpload();
    }
    // The page change that packs the project for the upload.
    void packForUpload() {
        // Going to 2 before 3 on each call makes a repeated call, as in the stale test, again a
        // move onto page 3.
        app.windows().frame.Wizzard.setIndex(2);
        app.windows().frame.Wizzard.setIndex(3);
        // Lets whatever the page change queued for the present moment run without moving virtual
        // time on.
        clock.advance(0);
    }
    // Returns the live simulated device, so writing present or coupled through it changes how that
    // device answers.
    sim::SimDevice& device(const QString& serial) {
        for (sim::SimDevice& d : net.devices())
            if (d.uid == serial) return d;
        // A missing serial records a non-fatal failure and falls back to the first device, so the
        // caller keeps running.
        ADD_FAILURE() << "no device " << serial.toStdString();
        return net.devices().front();
    }
    // Runs a handler to its end; `then` is called once, when the log takes a line that `at` accepts.
    // (started here: a handler runs up to its first wait as it is called).
    void run(const std::function<QCoro::Task<>()>& handler,
             const std::function<bool(const QString&)>& at = {}, const std::function<void()>& then = {}) {
        // Makes then fire at most once, even if later log lines also match at.
        bool done = false;
        const QMetaObject::Connection hook =
            QObject::connect(&upload.RFLog, &Field::appended, [&](const QString& line) {
                // With no at given, no line ever triggers then.
                if (done || !at || !at(line)) return;
                done = true;
                then();
            });
        // The handler runs up to its first wait during this call, so the hook has to be connected
        // before it.
        const auto started = test::start(handler());
        // Virtual time moves in 100 ms steps, up to one hour (3,600,000 ms), and stops as soon as
        // the handler has finished.
        for (qint64 t = 0; t < 3'600'000 && !started.done(); t += 100)
            clock.advance(100);
        // Disconnected before the asserts, since a failing ASSERT returns early and would
        // otherwise leave a hook holding references to these locals.
        QObject::disconnect(hook);
        ASSERT_TRUE(started.done());
        if (at) {
            ASSERT_TRUE(done) << "the moment never came";
        }
    }
    // An unknown serial throws, which gtest reports as a failure of the running test.
    const UploadDevice& row(const QString& serial) const {
        for (const UploadDevice& d : state.devices())
            if (d.serial == serial) return d;
        throw std::runtime_error("no row");
    }
    // The frames of a unit's coupling and Q nom, as the packed project addresses it.
    QStringList unitFrames(const QString& serial) const {
        // Reads the packed configuration rather than p.Ruimte, so the frames follow the last
        // packForUpload; a serial that is not packed gives an empty list.
        for (const TOESTELLEN& u : p.RFConfig.Toestel)
            if (u.sSerialNr == serial) {
                const QString site = threeDigits(u.sSite), id = threeDigits(u.sID),
                              group = u.sGroup.toUpper();
                const QString q = threeDigits(double(u.fQnomToSet));
                // Coupling comes first and Q nom after it, so tests take first() for the coupling
                // alone and mid(1) for the Q nom write and its reads.
                return {frame::byUid(serial, "WDA1" + site + group + id),
                        frame::addressed(site, "VNU", id, group, "WEE021" + q),
                        frame::addressed(site, "VNU", id, group, "REA021"),
                        frame::addressed(site, "VNU", id, group, "REA020")};
            }
        return {};
    }
    // The frames of a box's list: its clear, one add per unit of its rooms, its restart.
    QStringList listFrames(int b) const {
        QStringList frames{frame::byUid(boxSerial(b), "DEL100")};
        // A room with an empty first-slot serial adds nothing, so after the stale test clears a
        // room, box 0's list has two adds instead of three.
        for (const RUIMTES& room : p.RFConfig.ExhBox[std::size_t(b)].Ruimte)
            for (const TOESTELLEN& u : p.RFConfig.Toestel)
                if (!u.sSerialNr.isEmpty() && u.sSerialNr == room.Toestel[0].sSerialNr)
                    frames << frame::byUid(boxSerial(b), "ADD" + u.sGroup.toUpper() + threeDigits(u.sID));
        // The restart closes the list after the clear and the adds.
        frames << frame::byUid(boxSerial(b), "RST");
        return frames;
    }
    // The frames of a box's type write and read-back.
    QStringList boxTypeFrames(int b) const {
        const EXHBOX& box = p.RFConfig.ExhBox[std::size_t(b)];
        const QString site = threeDigits(box.sSite), id = threeDigits(box.sID), group = box.sGroup.toUpper();
        // The write carries nBoxTypeSuggested as three digits and is followed by its read-back.
        return {
            frame::addressed(site, "EXH", id, group, "WEE262" + threeDigits(double(box.nBoxTypeSuggested))),
            frame::addressed(site, "EXH", id, group, "REA262")};
    }
    // Every step of every device, except those listed, has this status.
    void expectAll(StepStatus status, const QList<QPair<QString, UploadStep>>& except = {}) {
        for (const UploadDevice& d : state.devices())
            for (int s = 0; s < kUploadSteps; ++s) {
                // A step with no value for that row is skipped, as is any pair named in except.
                if (!d.values[std::size_t(s)] || except.contains({d.serial, UploadStep(s)})) continue;
                EXPECT_EQ(state.status(d.serial, UploadStep(s)), status)
                    << d.serial.toStdString() << " " << UploadState::stepName(UploadStep(s)).toStdString();
            }
    }
};

} // namespace

TEST_F(RetryFailed, ASilentUnitIsRetriedWithExactlyItsCouplingAndQnomFrames) {
    ASSERT_EQ(state.devices().size(), std::size_t(kUnits + kBoxes));
    // Unit index 4 sits in room 5, which belongs to the second box.
    const QString silent = unitSerial(4);
    device(silent).present = false;
    run([&] { return runs.StartClick(); });

    // Both of the silent unit's own steps fail, while the boxes still report Ok for their list
    // steps.
    EXPECT_EQ(state.status(silent, UploadStep::Coupling), StepStatus::Failed);
    EXPECT_EQ(state.status(silent, UploadStep::Qnom), StepStatus::Failed);
    // The boxes confirmed their lists, the silent unit's add included.
    expectAll(StepStatus::Ok, {{silent, UploadStep::Coupling}, {silent, UploadStep::Qnom}});
    EXPECT_FALSE(state.allOk());

    device(silent).present = true;
    heard.clear();
    const qsizetype logBefore = upload.RFLog.count();
    // The unit is present again, and the retry should send nothing but its four frames.
    run([&] { return runs.btnRetryFailedClick(); });

    EXPECT_EQ(heard, unitFrames(silent));
    EXPECT_TRUE(state.allOk());
    // Only the lines the retry appended, counted from the log length taken before it started.
    const QStringList retryLog = upload.RFLog.items().mid(logBefore);
    ASSERT_GE(retryLog.size(), 4);
    EXPECT_EQ(retryLog.at(1), "Retrying the steps that failed or did not run : ");
    // The retry line names the serial and then each step it redoes, in step order.
    EXPECT_EQ(retryLog.at(2), "retry : " + silent + " : coupling, Q nom");
    EXPECT_TRUE(retryLog.contains("Connect OK to site group id to device"));
    EXPECT_TRUE(retryLog.contains("Q nom set OK"));
    EXPECT_EQ(upload.psetqnom.color(), "lime");

    // Nothing left: a second retry sends nothing.
    heard.clear();
    // With every step Ok, a retry finds nothing to send.
    run([&] { return runs.btnRetryFailedClick(); });
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(RetryFailed, ABoxSilentDuringTheListPhaseGetsItsClearAddsAndRestartAgainAndNothingElse) {
    const QString box = boxSerial(1);
    // The box goes silent once the clear phase has started, after its coupling and type are done,
    // so only the list steps can fail.
    run([&] { return runs.StartClick(); },
        [](const QString& line) { return line == "First clearing exhbox : "; },
        [&] { device(box).present = false; });
    EXPECT_EQ(state.status(box, UploadStep::Coupling), StepStatus::Ok);
    EXPECT_EQ(state.status(box, UploadStep::BoxType), StepStatus::Ok);
    EXPECT_EQ(state.status(box, UploadStep::BoxClear), StepStatus::Failed);
    // The adds are NotRun rather than Failed because a list that was not cleared gets no adds.
    EXPECT_EQ(state.status(box, UploadStep::BoxAdds), StepStatus::NotRun);
    EXPECT_EQ(state.status(box, UploadStep::BoxRestart), StepStatus::Failed);
    expectAll(StepStatus::Ok,
              {{box, UploadStep::BoxClear}, {box, UploadStep::BoxAdds}, {box, UploadStep::BoxRestart}});

    device(box).present = true;
    heard.clear();
    run([&] { return runs.btnRetryFailedClick(); });
    // Five frames: the clear, the adds for rooms 4 to 6, and the restart.
    EXPECT_EQ(heard, listFrames(1));
    EXPECT_TRUE(state.allOk());
    EXPECT_EQ(upload.paddrefunits.color(), "lime");
}

TEST_F(RetryFailed, TheStateIsKeptBesideTheProjectAndReadBackWhenTheProjectIsOpenedAgain) {
    const QString silent = unitSerial(0);
    device(silent).present = false;
    run([&] { return runs.StartClick(); });
    // The state is saved as the run ends, next to the project, under the project's name.
    const QString path = runs.uploadStatePath();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(path.endsWith("Six.upstate"));

    // Another project shows nothing of it; this one again shows it as it was.
    app.windows().frame.dspProjectNaam.setText(QStringLiteral("Other"));
    expectAll(StepStatus::NotRun);
    app.windows().frame.dspProjectNaam.setText(QStringLiteral("Six"));
    EXPECT_EQ(state.status(silent, UploadStep::Coupling), StepStatus::Failed);
    expectAll(StepStatus::Ok, {{silent, UploadStep::Coupling}, {silent, UploadStep::Qnom}});

    // A file that is no upload state leaves every step to be done, and is said.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Unreadable content replaces the saved state, so reopening must fall back to NotRun and
    // report it.
    file.write("{ not json");
    file.close();
    // Switching away and back makes the state load again from the damaged file.
    app.windows().frame.dspProjectNaam.setText(QStringLiteral("Other"));
    app.windows().frame.dspProjectNaam.setText(QStringLiteral("Six"));
    expectAll(StepStatus::NotRun);
    EXPECT_TRUE(s.message.text().contains("could not be read"));
}

TEST_F(RetryFailed, AChangedQnomOrBoxRoomMakesItsStepsStaleAndTheRetryRedoesOnlyThose) {
    run([&] { return runs.StartClick(); });
    ASSERT_TRUE(state.allOk());

    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<QStringList()> frames;
        QList<UploadStep> stale;
        QString serial;
    };
    // The cases run one after another in the same fixture, so the second starts from the first
    // case's retried, all-Ok state.
    const Case cases[] = {
        {"a room's flow, hence its unit's Q nom",
         [&] { p.Ruimte[2].fQTheroretical += 20; },
         [&] { return unitFrames(unitSerial(2)).mid(1); },
         {UploadStep::Qnom},
         unitSerial(2)},
        {"a box's rooms",
         [&] { p.ExhBox[0].Ruimte[2] = RUIMTES{}; },
         [&] { return listFrames(0); },
         {UploadStep::BoxClear, UploadStep::BoxAdds, UploadStep::BoxRestart},
         boxSerial(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Repacking is what compares the new values with the ones stored and marks the stale
        // steps.
        packForUpload();
        const UploadDevice& changed = row(c.serial);
        for (UploadStep step : c.stale) {
            EXPECT_TRUE(state.stale(c.serial, step)) << UploadState::stepName(step).toStdString();
            EXPECT_TRUE(state.needsWork(changed, step));
            EXPECT_TRUE(state.cellText(changed, step).endsWith(", stale"));
        }
        heard.clear();
        run([&] { return runs.btnRetryFailedClick(); });
        EXPECT_EQ(heard, c.frames());
        EXPECT_TRUE(state.allOk());
    }
}

TEST_F(RetryFailed, AnUnplugInTheBoxTypePhaseIsResumedAndAStoppedRetryResumesWhereItStopped) {
    // Unplugging as the type phase starts makes both boxes' types fail, and the clear fails with
    // them.
    run([&] { return runs.StartClick(); },
        [](const QString& line) { return line == "Starting to set exhbox type : "; }, [&] { port.unplug(); });
    for (int b = 0; b < kBoxes; ++b) {
        EXPECT_EQ(state.status(boxSerial(b), UploadStep::Coupling), StepStatus::Ok);
        EXPECT_EQ(state.status(boxSerial(b), UploadStep::BoxType), StepStatus::Failed);
        EXPECT_EQ(state.status(boxSerial(b), UploadStep::BoxClear), StepStatus::Failed);
        EXPECT_EQ(state.status(boxSerial(b), UploadStep::BoxAdds), StepStatus::NotRun);
    }

    // Plugged in again; the retry is stopped as the first box confirms its type.
    ASSERT_TRUE(port.open("mem", {}));
    heard.clear();
    // Stop is pressed as the first box confirms its type, so only that box's write and read-back
    // are heard.
    run([&] { return runs.btnRetryFailedClick(); },
        [](const QString& line) { return line == "BoxType set OK"; },
        [&] { app.windows().main.trigger(upload.BitBtn39, Event::Click); });
    const QStringList boxType = boxTypeFrames(0);
    EXPECT_EQ(heard, boxType);
    EXPECT_EQ(upload.RFLog.items().count("user pressed stop"), 1);
    EXPECT_EQ(state.status(boxSerial(0), UploadStep::BoxType), StepStatus::Ok);
    EXPECT_EQ(state.status(boxSerial(1), UploadStep::BoxType), StepStatus::Failed);
    // A stopped retry leaves the button enabled, so the remaining work can be resumed.
    EXPECT_TRUE(upload.btnRetryFailed.enabled());

    // The resume does the rest: the second box's type, then both boxes' lists.
    heard.clear();
    run([&] { return runs.btnRetryFailedClick(); });
    // The resume keeps step order: the remaining box type first, then both lists, box 0 before box
    // 1.
    EXPECT_EQ(heard, boxTypeFrames(1) + listFrames(0) + listFrames(1));
    EXPECT_TRUE(state.allOk());
}

TEST_F(RetryFailed, ClosingTheWindowEndsTheRetryWithoutAFurtherFrame) {
    const QString silent = unitSerial(1);
    device(silent).present = false;
    run([&] { return runs.StartClick(); });
    // Marked unchanged so that the close ends at once, without a save question.
    app.projects().bProjectChanged = false; // nothing to save: closing asks no question
    int heardAfterClose = 0;
    bool closed = false;
    // A second listener, next to heard, that counts only the frames arriving after closed is set.
    QObject::connect(&net, &sim::SimNetwork::frameReceived, [&]() { heardAfterClose += closed ? 1 : 0; });
    // Closed while the silent unit's coupling waits for its answer.
    run([&] { return runs.btnRetryFailedClick(); },
        [](const QString& line) { return line.startsWith("sending command : "); },
        [&] {
            // The close is scheduled a second after the coupling frame goes out, while the retry
            // is still waiting for its answer.
            clock.callAfter(1000, [&] {
                closed = true;
                auto closing = test::start(app.shell().FormClose());
                EXPECT_TRUE(closing.done() && closing.value());
            });
        });
    EXPECT_EQ(heardAfterClose, 0);
    EXPECT_EQ(upload.RFLog.items().last(), CommissioningRuns::closedLine());
    // What the retry did not finish is still to be done.
    EXPECT_EQ(state.status(silent, UploadStep::Coupling), StepStatus::NotRun);
    EXPECT_EQ(state.status(silent, UploadStep::Qnom), StepStatus::Failed);
}

TEST_F(RetryFailed, VerifyFindsAnotherQnomAndAnUncoupledUnitNamesTheirFixesAndTheRetryPutsThemRight) {
    run([&] { return runs.StartClick(); });
    ASSERT_TRUE(state.allOk());
    const QString changed = unitSerial(2), uncoupled = unitSerial(3), silent = unitSerial(5);
    // One unit now holds another Q nom, one has lost its coupling, and one does not answer at all.
    device(changed).setCell(sim::cell::NominalFlow, 99);
    device(uncoupled).coupled = false;
    device(silent).present = false;

    auto checked = test::start(runs.verifyInstallation());
    // Verification gets a limit of ten virtual minutes, 600,000 ms, in 100 ms steps.
    for (qint64 t = 0; t < 600'000 && !checked.done(); t += 100)
        clock.advance(100);
    ASSERT_TRUE(checked.done());
    const std::vector<DeviceCheck>& checks = checked.value();
    ASSERT_EQ(checks.size(), std::size_t(kUnits + kBoxes));
    for (const DeviceCheck& c : checks) {
        SCOPED_TRACE(c.serial.toStdString());
        if (c.serial == changed) {
            ASSERT_EQ(c.differences.size(), 1u);
            EXPECT_EQ(c.differences[0].step, UploadStep::Qnom);
            EXPECT_EQ(toInt(c.differences[0].found), 99);
            // The expected value is the one the state row holds for the Q nom step.
            EXPECT_EQ(c.differences[0].expected, row(changed).values[std::size_t(UploadStep::Qnom)]);
            EXPECT_EQ(c.differences[0].fix, "Set Qnom");
        } else if (c.serial == uncoupled || c.serial == silent) {
            ASSERT_EQ(c.differences.size(), 1u);
            EXPECT_EQ(c.differences[0].step, UploadStep::Coupling);
            // A silent unit and an uncoupled one report different findings, but both point to the
            // same fix.
            EXPECT_EQ(c.differences[0].found, c.serial == silent ? "no answer to the scan" : "not coupled");
            EXPECT_EQ(c.differences[0].fix, "Connect all");
            EXPECT_FALSE(c.foundValue) << "nothing is read from a device that is not coupled";
        } else {
            EXPECT_TRUE(c.ok());
            EXPECT_EQ(c.foundAddress, c.address);
            EXPECT_TRUE(c.foundValue);
        }
        // A box's list is said not to be checked, never guessed.
        EXPECT_EQ(c.lines().contains("    " + DeviceCheck::boxListNote()), c.box);
        // Only box rows carry the note that their list cannot be read back.
        EXPECT_EQ(c.toJson().value("boxList").toString() == "cannot be read back", c.box);
    }
    // Verification writes its differences into the state, which is what lets the retry find them.
    EXPECT_EQ(state.status(changed, UploadStep::Qnom), StepStatus::Failed);
    EXPECT_EQ(state.status(uncoupled, UploadStep::Coupling), StepStatus::Failed);
    EXPECT_EQ(state.status(silent, UploadStep::Coupling), StepStatus::Failed);
    expectAll(
        StepStatus::Ok,
        {{changed, UploadStep::Qnom}, {uncoupled, UploadStep::Coupling}, {silent, UploadStep::Coupling}});

    device(silent).present = true;
    heard.clear();
    run([&] { return runs.btnRetryFailedClick(); });
    // Couplings come before Q nom: both lost couplings in unit order, then the changed unit's Q
    // nom frames without its coupling.
    const QStringList expected =
        QStringList{unitFrames(uncoupled).first(), unitFrames(silent).first()} + unitFrames(changed).mid(1);
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(state.allOk());
    // After the retry the device holds the Q nom value stored in the state row.
    EXPECT_EQ(device(changed).cellValue(sim::cell::NominalFlow),
              toInt(*row(changed).values[std::size_t(UploadStep::Qnom)]));
}

TEST_F(RetryFailed, AStateFileThatCannotBeWrittenIsSaidOnceWhenTheRunEnds) {
    // A folder where the file should be: the write fails for any user.
    ASSERT_TRUE(QDir(s.folders.sProjectFolder).mkpath("Six.upstate"));
    int redLines = 0;
    QObject::connect(&app.windows().frame.Message, &Field::colorChanged,
                     [&](const QString& colour) { redLines += colour == "red" ? 1 : 0; });
    // Start is clicked through the main window, so the test waits on busy() and not on a task.
    ASSERT_TRUE(app.windows().main.trigger(upload.Start, Event::Click));
    for (qint64 t = 0; t < 600'000 && runs.busy(); t += 100)
        clock.advance(100);
    ASSERT_FALSE(runs.busy());
    // The failed write turns the message line red once, not once per step.
    EXPECT_EQ(redLines, 1);
    EXPECT_EQ(s.message.colour(), "red");
    EXPECT_TRUE(s.message.text().contains("Six.upstate")) << s.message.text().toStdString();
    // The table still shows what the run concluded.
    EXPECT_TRUE(state.allOk());
}

TEST_F(RetryFailed, ASwappedUnitOfABoxListTakesItsPlaceAndTheRetrySetsItUpAndRedoesThatList) {
    run([&] { return runs.StartClick(); });
    ASSERT_TRUE(state.allOk());
    // Room index 1 falls within box 0's rooms 0 to 2.
    const QString old = unitSerial(1); // in the first box's list
    // Copied by value, because the row is replaced by the swap.
    const UploadDevice before = row(old);
    Field& products = app.projectPages().boxes.ListSerialNumbers;
    products.setIndex(int(products.items().indexOf(old)));
    // Selecting and clicking the list entry fills dspSerialRF, which the swap acts on.
    click(products);
    ASSERT_EQ(app.projectPages().boxes.dspSerialRF.text(), old);

    heard.clear();
    run([&] { return runs.btnSwapDeviceClick(); },
        [](const QString& line) { return line.startsWith("Swapping ref unit : "); },
        [&] { net.pressButton(kSpare); });
    EXPECT_EQ(p.Ruimte[1].Toestel[0].sSerialNr, kSpare);
    EXPECT_EQ(p.Ruimte[1].Toestel[0].fQMax, 180.0f) << "the new unit's maximum flow is read";
    EXPECT_EQ(p.ExhBox[0].Ruimte[1].Toestel[0].sSerialNr, kSpare);
    // The old unit, still answering coupled, is released from its address.
    EXPECT_TRUE(heard.contains(frame::byUid(old, "WDA0" + QString(before.address).remove(QLatin1Char(' ')))));
    EXPECT_FALSE(device(old).coupled);
    // The new unit keeps the old one's address; it and the first box's list are to be done.
    const UploadDevice swapped = row(kSpare);
    EXPECT_EQ(swapped.address, before.address);
    EXPECT_EQ(state.status(kSpare, UploadStep::Coupling), StepStatus::NotRun);
    // Only the list of the box that held the old unit is left incomplete.
    EXPECT_FALSE(state.listComplete(row(boxSerial(0))));
    EXPECT_TRUE(state.listComplete(row(boxSerial(1))));

    heard.clear();
    run([&] { return runs.btnRetryFailedClick(); });
    // The spare gets the full coupling and Q nom frames, then box 0's list is redone.
    EXPECT_EQ(heard, unitFrames(kSpare) + listFrames(0));
    EXPECT_TRUE(state.allOk());
    EXPECT_TRUE(device(kSpare).coupled);
}

TEST_F(RetryFailed, ASwapRefusesADeviceOfTheProjectAndADeviceOfAnotherKind) {
    Field& products = app.projectPages().boxes.ListSerialNumbers;
    const struct {
        const char* what;
        QString pressed;
        const char* refusal;
    } cases[] = {
        {"a unit already in the project", unitSerial(4),
         "ERROR serial number already in use in the project: "},
        {"a box for a unit", boxSerial(1), "ERROR device is not a refresh unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case selects unit index 0 again, so both refusals leave the same room unchanged.
        products.setIndex(int(products.items().indexOf(unitSerial(0))));
        click(products);
        run([&] { return runs.btnSwapDeviceClick(); },
            [](const QString& line) { return line.startsWith("Swapping "); },
            [&] { net.pressButton(c.pressed); });
        EXPECT_TRUE(s.message.text().startsWith(c.refusal)) << s.message.text().toStdString();
        // After a refusal, the room still holds its original unit.
        EXPECT_EQ(p.Ruimte[0].Toestel[0].sSerialNr, unitSerial(0));
    }
}
