/*
 * Checks the sequencer's waits on a virtual clock, so timeouts of several seconds run at once.
 * Each coroutine wraps a sleep or waitFor, is started with test::start, and resumes only when
 * clock.advance or runUntilIdle moves virtual time. The tests pin down the outcome a wait reports
 * and that conditions are rechecked after a frame is delivered, not during delivery. They also
 * check that a stop belongs to one run, that close unwinds every wait, and that frames arriving
 * during a pause are held and then decoded in order.
 */
#include "app/sequencer.h"
#include "app/session.h"

#include "support/coro.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace veltrix;

namespace {

// The flag is captured by reference, so a change the test makes after the task has started is seen
// the next time the condition is polled.
QCoro::Task<WaitOutcome> waitForFlag(Sequencer& seq, const bool& flag, qint64 ms) {
    co_return co_await seq.waitFor([&flag]() { return flag; }, ms);
}

// Like waitForFlag but through a Run, so the wait also ends when that run, or every run going on,
// is asked to stop.
QCoro::Task<WaitOutcome> waitInRun(Sequencer::Run& run, const bool& flag, qint64 ms) {
    co_return co_await run.waitFor([&flag]() { return flag; }, ms);
}

// A sleep on the sequencer itself, outside any run; the stop test shows that such a sleep ignores
// requestStop and ends only on its timeout.
QCoro::Task<WaitOutcome> sleepFor(Sequencer& seq, qint64 ms) {
    co_return co_await seq.sleep(ms);
}

// The sequencer runs on the virtual clock, and its frame handler appends each decoded frame to
// decoded, which the pause test compares against.
struct SequencerTest : ::testing::Test {
    VirtualClock clock;
    Sequencer seq{clock};
    QStringList decoded;
    SequencerTest() {
        seq.setFrameHandler([this](const QString& f) { decoded << f; });
    }
};

} // namespace

TEST_F(SequencerTest, EachWaitMeasuresItsOwnTime) {
    bool never = false;
    auto five = test::start(waitForFlag(seq, never, 5000));
    clock.advance(1000);
    // A second wait that starts later does not move the first one's start.
    auto two = test::start(waitForFlag(seq, never, 2000));
    clock.advance(4000);
    ASSERT_TRUE(five.done() && two.done());
    EXPECT_EQ(five.value().result, WaitResult::Timeout);
    // The first wait started at 0 and timed out at 5000. The second started at 1000 and timed out
    // at 3000, so its elapsed time is 2000.
    EXPECT_EQ(five.value().startMs, 0);
    EXPECT_EQ(five.value().elapsedMs, 5000);
    EXPECT_DOUBLE_EQ(five.value().fWaitElapsed(), 5.0);
    EXPECT_EQ(two.value().startMs, 1000);
    EXPECT_EQ(two.value().elapsedMs, 2000);

    // A wait whose condition already holds reports its own outcome, not the last one's.
    bool yes = true;
    auto atOnce = test::start(waitForFlag(seq, yes, 3000));
    ASSERT_TRUE(atOnce.done());
    EXPECT_EQ(atOnce.value().result, WaitResult::Ready);
    EXPECT_EQ(atOnce.value().elapsedMs, 0);
    // A wait that is ready at once is expected to give 300.0 here, while the 5000 ms timeout above
    // gives 5.0.
    EXPECT_EQ(atOnce.value().fWaitElapsed(), 300.0);
}

TEST_F(SequencerTest, ADecodedFrameEndsAWaitAtTheTopOfTheLoopNotInsideTheDelivery) {
    bool flag = false;
    seq.setFrameHandler([&](const QString& f) { flag = (f == "answer"); });
    auto ready = test::start(waitForFlag(seq, flag, 3000));
    clock.advance(700);
    seq.deliverFrame("noise");
    // A zero-length advance runs the pending poll without moving time; "noise" leaves the flag
    // false, so the wait goes on.
    clock.advance(0);
    EXPECT_FALSE(ready.done());
    seq.deliverFrame("answer");
    // Still inside the code that delivered the frame: nothing has resumed yet.
    EXPECT_FALSE(ready.done());
    clock.advance(0);
    ASSERT_TRUE(ready.done());
    EXPECT_EQ(ready.value().result, WaitResult::Ready);
    // 700 ms had passed when the answer frame arrived, and the zero-length advance added nothing.
    EXPECT_EQ(ready.value().elapsedMs, 700);
}

TEST_F(SequencerTest, AWaitForAFieldEndsWhenTheFieldChangesWithoutAnyNotify) {
    test::TempFolder dir;
    Windows windows;
    Session s(clock, Folders::fromStart(dir.path()), windows);
    Field& window = windows.testPageFrame.TBCCAF;
    window.setVisible(true);
    auto waiting = [&]() -> QCoro::Task<WaitOutcome> {
        co_return co_await s.seq.waitFor([&window]() { return !window.visible(); }, 3600 * 1000);
    };
    auto w = test::start(waiting());
    clock.advance(2000);
    EXPECT_FALSE(w.done());
    window.setVisible(false); // as the window's close box does: no one calls notify()
    // The condition is re-evaluated by the poll that this zero-length advance runs; nothing
    // signals the change.
    clock.advance(0);
    ASSERT_TRUE(w.done());
    EXPECT_EQ(w.value().result, WaitResult::Ready);
}

TEST_F(SequencerTest, StopBelongsToItsRunAndNeverReachesLaterRuns) {
    bool never = false;
    auto runA = seq.begin();
    auto runB = seq.begin();
    auto a = test::start(waitInRun(runA, never, 18000));
    auto b = test::start(waitInRun(runB, never, 3000));
    // A plain sleep outside any run, used below to show that a stop for everyone does not reach
    // it.
    auto listening = test::start(sleepFor(seq, 3000));
    clock.advance(500);
    runA.requestStop();
    ASSERT_TRUE(a.done());
    EXPECT_EQ(a.value().result, WaitResult::Stopped);
    EXPECT_TRUE(runA.stopRequested());
    EXPECT_FALSE(b.done());
    EXPECT_FALSE(runB.stopRequested());
    // A stopped run's later waits end at once.
    auto again = test::start(waitInRun(runA, never, 1000));
    ASSERT_TRUE(again.done());
    EXPECT_EQ(again.value().result, WaitResult::Stopped);

    // A stop for everyone (a close that is then cancelled) ends the runs going now, but not a
    // listening window (SleepForXTime ignores stop) and not a run begun afterwards.
    seq.requestStop();
    ASSERT_TRUE(b.done());
    EXPECT_EQ(b.value().result, WaitResult::Stopped);
    EXPECT_FALSE(listening.done());
    auto runC = seq.begin();
    auto c = test::start(waitInRun(runC, never, 3000));
    clock.advance(3000);
    ASSERT_TRUE(c.done() && listening.done());
    EXPECT_EQ(c.value().result, WaitResult::Timeout);
    EXPECT_EQ(c.value().elapsedMs, 3000);
    EXPECT_EQ(listening.value().result, WaitResult::Timeout);
}

TEST_F(SequencerTest, ClosingUnwindsEveryWaitAndLaterWaitsReturnAtOnce) {
    int steps = 0;
    auto task = [&]() -> QCoro::Task<int> {
        auto run = seq.begin();
        for (int attempt = 0; attempt < 6; ++attempt) {
            // Only Closing breaks the loop. The first sleep ends at 3000 and steps becomes 1; the
            // second is still pending at 3500 when close() ends it, so the task returns 1.
            if (co_await run.sleep(3000) == WaitResult::Closing) break;
            ++steps;
        }
        co_return steps;
    };
    auto s = test::start(task());
    clock.advance(3500);
    EXPECT_EQ(seq.running(), 1);
    seq.close();
    ASSERT_TRUE(s.done());
    EXPECT_EQ(s.value(), 1);
    EXPECT_EQ(seq.running(), 0);
    EXPECT_EQ(seq.pendingWaits(), 0);
    auto late = test::start(sleepFor(seq, 3000));
    ASSERT_TRUE(late.done());
    EXPECT_EQ(late.value().result, WaitResult::Closing);
}

TEST_F(SequencerTest, FramesArrivingDuringAPauseAreDecodedAfterItInOrder) {
    QStringList seenAfterPause;
    auto task = [&]() -> QCoro::Task<> {
        auto run = seq.begin();
        seq.deliverFrame("before");
        (void)co_await run.pause(200);
        seenAfterPause = decoded;
    };
    auto s = test::start(task());
    clock.advance(50);
    // These two frames arrive during the 200 ms pause, so they are held instead of decoded until
    // the pause ends.
    seq.deliverFrames({"a", "b"});
    EXPECT_EQ(decoded, QStringList{"before"});
    EXPECT_EQ(seq.heldFrames(), 2);
    // The pause is not a stop point.
    seq.requestStop();
    EXPECT_FALSE(s.done());
    clock.advance(150);
    ASSERT_TRUE(s.done());
    EXPECT_EQ(seenAfterPause, (QStringList{"before", "a", "b"}));
    seq.deliverFrame("c");
    EXPECT_EQ(decoded.last(), "c");
}

TEST_F(SequencerTest, SixAttemptRetryOfEighteenSecondsRunsInVirtualTime) {
    bool answered = false;
    int attempts = 0;
    auto task = [&]() -> QCoro::Task<bool> {
        auto run = seq.begin();
        for (int attempt = 1; attempt <= 6; ++attempt) {
            ++attempts;
            if (co_await run.waitFor([&]() { return answered; }, 3000) == WaitResult::Ready) co_return true;
        }
        co_return false;
    };
    auto s = test::start(task());
    // runUntilIdle advances virtual time until nothing is pending and returns the total: six 3000
    // ms timeouts make 18000.
    const qint64 used = clock.runUntilIdle();
    ASSERT_TRUE(s.done());
    EXPECT_FALSE(s.value());
    EXPECT_EQ(attempts, 6);
    EXPECT_EQ(used, 18000);
}

TEST_F(SequencerTest, AHandlerThatThrowsIsReportedInRedAndStillCountedAsEnded) {
    test::TempFolder dir;
    Windows windows;
    Session s(clock, Folders::fromStart(dir.path()), windows);
    auto failing = [&]() -> QCoro::Task<> {
        auto run = s.seq.begin();
        (void)co_await run.sleep(500);
        throw std::runtime_error("the port went away");
    };
    // spawn runs the coroutine under this name; when it throws after its 500 ms sleep, the name
    // and the exception text become the session's message.
    s.tasks.spawn(QStringLiteral("btnScanClick"), failing());
    EXPECT_EQ(s.tasks.running(), 1);
    clock.advance(500);
    EXPECT_EQ(s.tasks.running(), 0);
    EXPECT_EQ(s.seq.running(), 0); // the run unwound with the exception
    EXPECT_EQ(s.message.text(), "btnScanClick failed: the port went away");
    EXPECT_EQ(s.message.colour(), "red");
}
