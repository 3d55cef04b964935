// "Start" interrupted at the awkward moments: the window closed during a blocking pause, during a wait
// for an answer and during the box's rest after its list was cleared. Nothing may reach the air after
// the close, nothing is counted as an error that did not happen, and the RF log file is written with
// what was done. Also: a start check answered No says nothing about the port, and the progress bars
// and the mode runs' unit lists show which devices failed.
#include "commissioning/commissioning_runs.h"
#include "link/frame.h"
#include "project/project_controller.h"
#include "project/project_records.h"
#include "shell/app_shell.h"
#include "support/coro.h"
#include "support/file_bytes.h"
#include "support/sim_harness.h"
#include "support/two_room_flat.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace veltrix;

namespace {

const QString& kUnit1 = test::kFlatUnit1;
const QString& kUnit2 = test::kFlatUnit2;
const QString& kBox = test::kFlatBox;

struct Interrupted : ::testing::Test, test::TwoRoomFlatRun {
    int heardAfterClose = 0;
    bool closed = false;

    Interrupted() : TwoRoomFlatRun("Flat7") {
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this]() {
            if (closed) ++heardAfterClose;
        });
        showUploadPage();
        // Nothing to save: closing asks no question.
        app.projects().bProjectChanged = false;
    }
    QString rfLogFile() { return s.folders.sProjectFolder + "Flat7.rflog"; }
    void closeWindow() {
        closed = true;
        auto closing = test::start(app.shell().FormClose());
        EXPECT_TRUE(closing.done() && closing.value());
    }
};

// A moment of the run: the log line at which the close is scheduled, and how long after it.
struct Moment {
    const char* name;
    std::function<bool(const QString&)> at;
    qint64 afterMs;
};

void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.name;
}

struct ClosedAt : Interrupted, ::testing::WithParamInterface<Moment> {};

TEST_P(ClosedAt, NothingIsSentOrCountedAfterTheCloseAndTheRfLogIsWritten) {
    // A file from an earlier run must not pass for this one.
    {
        QFile old(rfLogFile());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier run\r\n");
    }
    int linesAtClose = -1;
    CommissioningErrors atClose;
    start(GetParam().at, [&] {
        clock.callAfter(GetParam().afterMs, [&] {
            linesAtClose = int(log().size());
            atClose = runs.steps().errors;
            closeWindow();
        });
    });
    ASSERT_GE(linesAtClose, 0);
    EXPECT_FALSE(heard.isEmpty());
    EXPECT_EQ(heardAfterClose, 0) << "heard: " << heard.join(' ').toStdString();
    // Nothing after the close is an error, nor is anything more sent or said to be sent.
    for (const QString& line : log().mid(linesAtClose)) {
        EXPECT_FALSE(line.contains("ERROR")) << line.toStdString();
        EXPECT_FALSE(line.startsWith("sending command : ")) << line.toStdString();
    }
    EXPECT_FALSE(log().contains("user pressed stop"));
    const CommissioningErrors& e = runs.steps().errors;
    EXPECT_EQ(e.nConnectErrors, atClose.nConnectErrors);
    EXPECT_EQ(e.nQnomErrors, atClose.nQnomErrors);
    EXPECT_EQ(e.nBoxTypeErrors, atClose.nBoxTypeErrors);
    EXPECT_EQ(e.nBoxListErrors, atClose.nBoxListErrors);
    // The file holds the memo, ending with why the run stopped short.
    const QStringList fileLines =
        QString::fromLatin1(test::readBytes(rfLogFile())).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(fileLines.isEmpty());
    EXPECT_EQ(fileLines.last(), CommissioningRuns::closedLine());
    EXPECT_TRUE(fileLines.contains("Starting to connect ref unit : "));
    EXPECT_FALSE(fileLines.contains("an earlier run"));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ClosedAt,
    ::testing::Values(
        // 100 ms into the 200 ms blocking pause after the first unit's Q nom write.
        Moment{"Pause",
               [](const QString& l) { return l.startsWith("sending command : ") && l.contains("WEE021"); },
               100},
        // A second into the 3 s wait for the second unit's coupling.
        Moment{
            "Wait",
            [](const QString& l) { return l == "sending command : " + frame::byUid(kUnit2, "WDA1003B011"); },
            1000},
        // 2.5 s into the box's 5 s rest after its list was cleared.
        Moment{"Rest", [](const QString& l) { return l == "Exhaust needs 5 seconds after clear"; }, 2500}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

TEST_F(Interrupted, AStartCheckAnsweredNoSaysNothingAboutThePort) {
    p.ExhBox[0].Ruimte[0] = RUIMTES{};
    p.ExhBox[0].Ruimte[1] = RUIMTES{};
    l.link.setConnected(false);
    dialogs.answer = false;
    click(upload.Start);
    clock.advance(1000);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(s.message.text(), "There are no rooms assigned to an exhaustbox!!!");
    EXPECT_EQ(s.message.colour(), "red");
    // A run that did address devices on a closed port still ends with the warning.
    dialogs.answer = true;
    click(upload.Start);
    for (int i = 0; i < 2000 && runs.busy(); ++i)
        clock.advance(100);
    ASSERT_FALSE(runs.busy());
    EXPECT_EQ(s.message.text(), "The radio module is not connected: no command will reach the devices");
}

TEST_F(Interrupted, TheBarsCountFailedDevicesAndTheModeRunsNameThem) {
    const auto runToEnd = [this](Field& button) {
        click(button);
        for (int i = 0; i < 20000 && runs.busy(); ++i)
            clock.advance(100);
        ASSERT_FALSE(runs.busy()) << button.name().toStdString();
    };
    runToEnd(upload.btnConnectAllDevicesToRF);
    EXPECT_EQ(upload.UploadProgress.text(), "Connect all: 3 of 3 devices done");
    EXPECT_EQ(upload.UploadProgress.color(), "");

    // The second unit is switched off: it answers nothing.
    net.device(kUnit2)->present = false;
    runToEnd(upload.btnSetQnomViaRF);
    EXPECT_EQ(upload.UploadProgress.text(), "Set Q nom: 2 of 2 devices done, 1 failed");
    EXPECT_EQ(upload.UploadProgress.color(), "red");

    runToEnd(fine.btnSetDevicesIntoFineTuning);
    EXPECT_EQ(fine.FineTuningProgress.text(), "Finetuning mode: 2 of 2 devices done, 1 failed");
    EXPECT_EQ(fine.FineTuningProgress.color(), "red");
    EXPECT_EQ(fine.pfinetuning.color(), "red");
    EXPECT_EQ(fine.FineTuningUnits.items(),
              (QStringList{kUnit1 + "  003 A 001  OK", kUnit2 + "  003 B 011  FAILED"}));

    // Back on: the normal-mode run is all green again, the unit list and the bar with it.
    net.device(kUnit2)->present = true;
    runToEnd(fine.btnStopFineTuning);
    EXPECT_EQ(fine.NormalModeProgress.text(), "Normal mode: 2 of 2 devices done");
    EXPECT_EQ(fine.NormalModeProgress.color(), "");
    EXPECT_EQ(fine.pnormalmode.color(), "lime");
    EXPECT_EQ(fine.NormalModeUnits.items(),
              (QStringList{kUnit1 + "  003 A 001  OK", kUnit2 + "  003 B 011  OK"}));
}

} // namespace
