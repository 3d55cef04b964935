// The shared attempt helper against the simulator behind the in-memory port, all on the virtual
// clock: a confirmed command sent up to six times with 3 s waits, its result rule, its log lines and
// counts, and what a closed port, a stop and closing do to it.
#include "link/attempts.h"
#include "link/frame.h"
#include "link/framer.h"
#include "link/link_session.h"
#include "link/memory_serial_port.h"
#include "sim/answer_cut.h"
#include "sim/sim_network.h"
#include "support/coro.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::sim;

namespace {

const QString kUnit = QStringLiteral("1000000000000001");

struct SimRetryTest : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    Windows windows;
    Session s{clock, Folders::fromStart(dir.path()), windows};
    LinkSession l{s, windows};
    MemorySerialPort port;
    SimNetwork net{clock};
    Framer framer;
    QStringList decoded;
    QStringList rfLog;
    int connectState = -1; // what the decoder takes from the unit's scan answer
    int errors = 0;
    qint64 endedAt = -1;
    std::vector<qint64> sentAt;
    AttemptRunner runner{l, [this](const QString& line) { rfLog << line; }};

    SimRetryTest() {
        load(1);
        net.attach(port);
        port.open(QStringLiteral("sim"), PortSettings{});
        // The simulator listens on the port's writes; note when each one goes out as well.
        port.onWrite = [this, hear = port.onWrite](const QByteArray& bytes) {
            sentAt.push_back(clock.nowMs());
            hear(bytes);
        };
        l.link.setPort(&port);
        l.link.setConnected(true);
        // The reading side: the product's framer cuts frames and hands each to the sequencer.
        QObject::connect(&port, &SerialPort::readyRead, [this]() {
            framer.feed(port.readAll(), [this](const QString& frame) { s.seq.deliverFrame(frame); });
        });
        s.seq.setFrameHandler([this](const QString& f) {
            decoded << QLatin1Char('<') + f + QLatin1Char('>');
            const test::AnswerCut c(QLatin1Char('<') + f + QLatin1Char('>'));
            if (c.command() == "UID" && c.addresseeType() == "ALL" && c.uid() == kUnit)
                connectState = c.state() == '1' || c.state() == '3' ? 1 : 0;
        });
    }
    void load(int answerFromAttempt) {
        Scenario sc;
        sc.devices.push_back(SimDevice{});
        sc.devices.back().uid = kUnit;
        sc.faults.answerDelayMs = 60;
        sc.faults.answerFromAttempt = answerFromAttempt;
        net.load(sc);
    }

    // Couples the unit the way the commissioning step does.
    QCoro::Task<StepOutcome> connect() {
        auto run = s.seq.begin();
        connectState = -1;
        const QString frame = frame::byUid(kUnit, QStringLiteral("WDA1001A011"));
        AttemptStep step;
        step.attempt = [this, frame](int) -> QCoro::Task<> {
            runner.sendFrame(frame);
            co_return;
        };
        step.confirmed = [this]() { return connectState == 1; };
        step.progressText = QStringLiteral("Connecting to ") + kUnit;
        step.okText = QStringLiteral("Connect OK to site group id to device");
        step.errorText = QStringLiteral("ERROR to connect site group id to device");
        step.filterBoxes = {&l.fields.cbxAddOnlyFromButtonConfirmREFUnits};
        step.errorCount = &errors;
        const StepOutcome outcome = co_await runner.run(run, step);
        endedAt = clock.nowMs();
        co_return outcome;
    }

    // Couples the unit, pauses 200 ms (the unit answers at 60 ms), then reads a cell: what was decoded
    // right after the pause, "|", and everything decoded at the end.
    QCoro::Task<QStringList> pauseThenRead() {
        port.write(frame::toWire(frame::byUid(kUnit, "WDA1001A011")));
        (void)co_await s.seq.pause(200);
        const QStringList afterPause = decoded;
        port.write(frame::toWire(frame::addressed("001", "VNU", "011", "A", "REA022")));
        (void)co_await s.seq.sleep(300);
        co_return afterPause + QStringList{QStringLiteral("|")} + decoded;
    }
};

} // namespace

TEST_F(SimRetryTest, SuccessOnlyWhenTheFirstOrSecondAttemptIsConfirmed) {
    struct Case {
        int fromAttempt; // the unit hears the frame from this repetition on
        StepResult result;
        int attempts;
        qint64 endsAt; // after the start
        int errors;
    };
    const Case cases[] = {
        {1, StepResult::Ok, 1, 60, 0},
        {2, StepResult::Ok, 2, 3060, 0},
        {3, StepResult::Failed, 3, 6060, 1}, // confirmed, but too late to count as reachable
        {7, StepResult::Failed, 6, 18000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromAttempt);
        clock.advance(60000); // let the simulator forget earlier attempts
        load(c.fromAttempt);
        l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
        errors = 0;
        rfLog.clear();
        sentAt.clear();
        const qint64 start = clock.nowMs();
        auto done = test::start(connect());
        EXPECT_FALSE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
        clock.advance(30000);
        ASSERT_TRUE(done.done());
        EXPECT_EQ(done.value().result, c.result);
        EXPECT_EQ(done.value().attempts, c.attempts);
        EXPECT_EQ(int(sentAt.size()), c.attempts);
        if (c.attempts > 1) {
            EXPECT_EQ(sentAt[1] - sentAt[0], 3000);
        }
        EXPECT_EQ(endedAt - start, c.endsAt);
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
        EXPECT_EQ(rfLog.count(QStringLiteral("sending command : ") + frame::byUid(kUnit, "WDA1001A011")),
                  c.attempts);
        const QString text = c.result == StepResult::Ok
                                 ? QStringLiteral("Connect OK to site group id to device")
                                 : QStringLiteral("ERROR to connect site group id to device");
        EXPECT_EQ(rfLog.last(), text);
        EXPECT_EQ(s.message.text(), text);
        EXPECT_EQ(s.message.colour(), c.result == StepResult::Ok ? "lime" : "red");
    }
}

TEST_F(SimRetryTest, AClosedPortLogsEveryFrameAndFailsAfterSixFullWaits) {
    l.link.setConnected(false);
    auto done = test::start(connect());
    const qint64 used = clock.runUntilIdle();
    ASSERT_TRUE(done.done());
    EXPECT_EQ(done.value().result, StepResult::Failed);
    EXPECT_EQ(done.value().attempts, 6);
    EXPECT_GE(used, 18000);
    EXPECT_TRUE(sentAt.empty());
    EXPECT_EQ(rfLog.count(QStringLiteral("comport not open! Cant send command! ERROR!!!")), 6);
    EXPECT_EQ(errors, 1);
}

TEST_F(SimRetryTest, AStopEndsTheStepWithoutATextOrACount) {
    load(7);
    l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    auto done = test::start(connect());
    clock.advance(4000); // second attempt waiting
    s.seq.requestStop();
    ASSERT_TRUE(done.done());
    EXPECT_EQ(done.value().result, StepResult::Stopped);
    EXPECT_EQ(done.value().attempts, 2);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(s.message.text(), QStringLiteral("Connecting to ") + kUnit);
    EXPECT_TRUE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());
}

TEST_F(SimRetryTest, ClosingEndsTheStepAtOnceWithoutAnotherFrameOrACount) {
    load(7);
    auto done = test::start(connect());
    clock.advance(1000);
    ASSERT_EQ(sentAt.size(), 1u);
    s.seq.close();
    // Not the remaining attempts back to back, and no error that never happened.
    ASSERT_TRUE(done.done());
    EXPECT_EQ(done.value().result, StepResult::Stopped);
    EXPECT_EQ(done.value().attempts, 1);
    EXPECT_EQ(sentAt.size(), 1u);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(rfLog.filter(QStringLiteral("sending command : ")).size(), 1);
    EXPECT_FALSE(rfLog.contains(QStringLiteral("ERROR to connect site group id to device")));
    EXPECT_EQ(clock.nowMs(), 1000);
}

TEST_F(SimRetryTest, AnswersArrivingDuringAPauseAreDecodedRightAfterIt) {
    net.device(kUnit)->setCell(cell::MaximumFlow, 180);
    int decodedInsidePause = -1;
    clock.callAfter(150, [&]() { decodedInsidePause = int(decoded.size()); });
    auto run = test::start(pauseThenRead());
    clock.advance(1000);
    ASSERT_TRUE(run.done());
    EXPECT_EQ(decodedInsidePause, 0);
    const QStringList seen = run.value();
    ASSERT_EQ(seen.size(), 1 + 1 + 2);
    EXPECT_EQ(test::AnswerCut(seen[0]).command(), "UID");
    EXPECT_EQ(seen[1], "|");
    EXPECT_EQ(test::AnswerCut(seen[3]).command(), "REA");
    EXPECT_EQ(test::AnswerCut(seen[3]).value(), "180");
}
