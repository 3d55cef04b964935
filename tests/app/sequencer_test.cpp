#include "app/sequencer.h"

#include "support/coro.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

QCoro::Task<WaitResult> waitForFlag(Sequencer& seq, const bool& flag, qint64 ms) {
    co_return co_await seq.waitFor([&flag]() { return flag; }, ms);
}

struct SequencerTest : ::testing::Test {
    VirtualClock clock;
    Sequencer seq{clock};
    QStringList decoded;
    SequencerTest() {
        seq.setFrameHandler([this](const QString& f) { decoded << f; });
    }
};

} // namespace

TEST_F(SequencerTest, WaitResumesWhenConditionTurnsTrueNotAtTheLimit) {
    bool flag = false;
    clock.callAfter(1200, [&]() {
        flag = true;
        seq.notify();
    });
    qint64 resumedAt = -1;
    auto task = [&]() -> QCoro::Task<WaitResult> {
        const WaitResult r = co_await seq.waitFor([&]() { return flag; }, 3000);
        resumedAt = clock.nowMs();
        co_return r;
    };
    auto s = test::start(task());
    clock.advance(5000);
    ASSERT_TRUE(s.done());
    EXPECT_EQ(s.value(), WaitResult::Ready);
    EXPECT_EQ(resumedAt, 1200);
    EXPECT_EQ(seq.fWaitElapsed, 300.0);
}

TEST_F(SequencerTest, WaitTimesOutAtItsLimitAndFrameDecodingRechecksTheCondition) {
    bool flag = false;
    auto timedOut = test::start(waitForFlag(seq, flag, 3000));
    clock.advance(2999);
    EXPECT_FALSE(timedOut.done());
    clock.advance(1);
    ASSERT_TRUE(timedOut.done());
    EXPECT_EQ(timedOut.value(), WaitResult::Timeout);
    EXPECT_DOUBLE_EQ(seq.fWaitElapsed, 3.0);

    // A decoded frame that sets the flag ends the next wait without any explicit notify.
    seq.setFrameHandler([&](const QString& f) { flag = (f == "answer"); });
    auto ready = test::start(waitForFlag(seq, flag, 3000));
    clock.advance(100);
    seq.deliverFrame("noise");
    EXPECT_FALSE(ready.done());
    seq.deliverFrame("answer");
    ASSERT_TRUE(ready.done());
    EXPECT_EQ(ready.value(), WaitResult::Ready);
}

TEST_F(SequencerTest, StopEndsWaitsAtOnceAndANewSequenceClearsIt) {
    bool flag = false;
    auto sleeping = test::start([&]() -> QCoro::Task<WaitResult> { co_return co_await seq.sleep(18000); }());
    auto waiting = test::start(waitForFlag(seq, flag, 18000));
    clock.advance(500);
    seq.requestStop();
    ASSERT_TRUE(sleeping.done());
    ASSERT_TRUE(waiting.done());
    EXPECT_EQ(sleeping.value(), WaitResult::Stopped);
    EXPECT_EQ(waiting.value(), WaitResult::Stopped);
    EXPECT_EQ(clock.nowMs(), 500);

    // Waits begun while the stop is pending end at once; a new sequence clears the request.
    auto again = test::start(waitForFlag(seq, flag, 1000));
    ASSERT_TRUE(again.done());
    EXPECT_EQ(again.value(), WaitResult::Stopped);
    {
        auto run = seq.begin();
        EXPECT_FALSE(seq.stopRequested());
    }
}

TEST_F(SequencerTest, ClosingUnwindsEveryWaitAndLaterWaitsReturnAtOnce) {
    int steps = 0;
    auto task = [&]() -> QCoro::Task<int> {
        auto run = seq.begin();
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (co_await seq.sleep(3000) == WaitResult::Closing) break;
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
}

TEST_F(SequencerTest, FramesArrivingDuringAPauseAreDecodedAfterItInOrder) {
    QStringList seenAfterPause;
    auto task = [&]() -> QCoro::Task<> {
        seq.deliverFrame("before");
        co_await seq.pause(200);
        seenAfterPause = decoded;
    };
    auto s = test::start(task());
    clock.advance(50);
    seq.deliverFrame("a");
    seq.deliverFrame("b");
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
            if (co_await seq.waitFor([&]() { return answered; }, 3000) == WaitResult::Ready) co_return true;
        }
        co_return false;
    };
    auto s = test::start(task());
    const qint64 used = clock.runUntilIdle();
    ASSERT_TRUE(s.done());
    EXPECT_FALSE(s.value());
    EXPECT_EQ(attempts, 6);
    EXPECT_EQ(used, 18000);
}
