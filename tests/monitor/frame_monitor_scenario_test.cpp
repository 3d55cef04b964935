// The frame monitor over the simulated air on virtual time, devices answering after a delay: each
// answer paired with the command that provoked it and its round trip, a command nothing answers, an
// answer nobody asked for; and a monitor that is closed or paused records nothing.
#include "link/frame.h"
#include "monitor/frame_monitor.h"
#include "support/sim_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QString kUnit = QStringLiteral("1024000000000105");
const QString kBox = QStringLiteral("2048000000000207");
constexpr int kDelayMs = 120;

struct FrameMonitorScenario : ::testing::Test, test::SimHarness {
    FrameMonitor& monitor = app.frameMonitor();
    FrameLog& log = monitor.log();

    FrameMonitorScenario() {
        sim::Scenario sc;
        sim::SimDevice unit;
        unit.kind = sim::DeviceKind::RefreshUnit;
        unit.uid = kUnit;
        unit.coupled = true;
        unit.site = 2;
        unit.group = QLatin1Char('A');
        unit.id = 5;
        unit.setCell(sim::cell::NominalFlow, 90);
        sim::SimDevice box;
        box.kind = sim::DeviceKind::ExhaustBox;
        box.uid = kBox;
        box.coupled = true;
        box.site = 2;
        box.group = QLatin1Char('D');
        box.id = 7;
        sc.devices = {unit, box};
        sc.faults.answerDelayMs = kDelayMs;
        startWith(sc);
    }
    void send(const QString& frame) { l.link.SendRaw(frame); }
    // The frames logged so far that are of this direction and command, in order.
    QList<const LoggedFrame*> logged(FrameDirection direction, const QString& command) const {
        QList<const LoggedFrame*> found;
        for (int i = 0; i < log.size(); ++i)
            if (log.at(i).direction == direction && FrameLog::fields(log.at(i)).command.startsWith(command))
                found << &log.at(i);
        return found;
    }
};

TEST_F(FrameMonitorScenario, PairsEachAnswerWithItsCommandAndLeavesTheRestUnpaired) {
    // Opened from the communication window.
    ASSERT_TRUE(win.rs232.trigger(monitor.comWindowButton().btnFrameMonitor, Event::Click));
    ASSERT_TRUE(monitor.recording());

    // Two commands in flight at once, to two devices: the box's status and the unit's Q nom, and one to
    // a unit that is not there.
    send(frame::addressed("002", "EXH", "007", "D", "STA"));
    clock.advance(30);
    send(frame::addressed("002", "VNU", "005", "A", "REA021"));
    send(frame::addressed("002", "VNU", "009", "A", "REA021"));
    clock.advance(1000);
    // The unit's button: a scan answer that no command asked for.
    ASSERT_TRUE(net.pressButton(kUnit));
    clock.advance(1000);

    const auto status = logged(FrameDirection::Sent, "STA");
    const auto reads = logged(FrameDirection::Sent, "REA");
    const auto boxAnswers = logged(FrameDirection::Received, "M3H");
    const auto unitAnswers = logged(FrameDirection::Received, "REA");
    const auto scanAnswers = logged(FrameDirection::Received, "UID");
    ASSERT_EQ(status.size(), 1);
    ASSERT_EQ(reads.size(), 2);
    ASSERT_EQ(boxAnswers.size(), 1);
    ASSERT_EQ(unitAnswers.size(), 1);
    ASSERT_EQ(scanAnswers.size(), 1);

    // Each answer to its own command, with the time the device took.
    EXPECT_EQ(boxAnswers.at(0)->pairedWith, status.at(0)->number);
    EXPECT_EQ(boxAnswers.at(0)->rttMs, boxAnswers.at(0)->ms - status.at(0)->ms);
    EXPECT_GE(boxAnswers.at(0)->rttMs, kDelayMs);
    EXPECT_EQ(status.at(0)->firstAnswer, boxAnswers.at(0)->number);
    EXPECT_EQ(unitAnswers.at(0)->pairedWith, reads.at(0)->number);
    EXPECT_GE(unitAnswers.at(0)->rttMs, kDelayMs);
    EXPECT_EQ(reads.at(0)->firstAnswer, unitAnswers.at(0)->number);
    // Nothing answered the read of the absent unit.
    EXPECT_EQ(reads.at(1)->firstAnswer, 0);
    // The button's scan answer answers nothing.
    EXPECT_EQ(scanAnswers.at(0)->pairedWith, 0);
    EXPECT_EQ(scanAnswers.at(0)->rttMs, -1);

    // The table says so once the answer can no longer come.
    clock.advance(FrameLog::kPairWindowMs);
    FrameTableModel& table = monitor.table();
    QStringList pairs;
    for (int r = 0; r < table.rowCount(); ++r)
        pairs << table.data(table.index(r, FrameTableModel::Pair), Qt::DisplayRole).toString();
    EXPECT_EQ(pairs.count(QStringLiteral("no answer")), 1) << pairs.join('|').toStdString();
    EXPECT_EQ(pairs.filter(QStringLiteral("answers #")).size(), 2) << pairs.join('|').toStdString();
}

TEST_F(FrameMonitorScenario, ARepeatedCommandIsAnsweredAsItsLastAttempt) {
    win.main.trigger(monitor.mainWindowButton().btnFrameMonitor, Event::Click);
    // The unit hears a frame only from its second repetition on, as a confirmed command meets it on a
    // bad day: the answer belongs to the repetition, and its round trip is the device's, not the wait.
    sim::Faults faults = net.faults();
    faults.answerFromAttempt = 2;
    net.setFaults(faults);
    const QString read = frame::addressed("002", "VNU", "005", "A", "REA021");
    send(read);
    clock.advance(3000);
    send(read);
    clock.advance(1000);
    const auto reads = logged(FrameDirection::Sent, "REA");
    const auto answers = logged(FrameDirection::Received, "REA");
    ASSERT_EQ(reads.size(), 2);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0)->pairedWith, reads.at(1)->number);
    EXPECT_LT(answers.at(0)->rttMs, 3000);
    EXPECT_EQ(reads.at(0)->firstAnswer, 0);
}

TEST_F(FrameMonitorScenario, RecordsNothingWhileClosedOrPaused) {
    FrameMonitorModel& m = monitor.model();
    send(frame::addressed("002", "VNU", "005", "A", "REA021"));
    clock.advance(1000);
    EXPECT_FALSE(monitor.recording());
    EXPECT_EQ(log.recorded(), 0);

    m.FrameMonitor.setVisible(true);
    send(frame::addressed("002", "VNU", "005", "A", "REA021"));
    clock.advance(1000);
    EXPECT_EQ(log.recorded(), 2);

    m.monitorPause.setChecked(true);
    monitor.window().trigger(m.monitorPause, Event::Click);
    EXPECT_FALSE(monitor.recording());
    send(frame::addressed("002", "VNU", "005", "A", "REA021"));
    clock.advance(1000);
    EXPECT_EQ(log.recorded(), 2);

    m.monitorPause.setChecked(false);
    monitor.window().trigger(m.monitorPause, Event::Click);
    m.FrameMonitor.setVisible(false);
    send(frame::addressed("002", "VNU", "005", "A", "REA021"));
    clock.advance(1000);
    EXPECT_EQ(log.recorded(), 2);
}

} // namespace
