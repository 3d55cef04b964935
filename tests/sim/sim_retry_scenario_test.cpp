// The simulator behind the in-memory port, driven the way the program's handlers drive the radio:
// a coroutine sends, waits up to 3 s for its confirmation and retries, all on the virtual clock.
#include "app/sequencer.h"
#include "link/frame.h"
#include "link/framer.h"
#include "link/memory_serial_port.h"
#include "sim/answer_cut.h"
#include "sim/sim_network.h"
#include "support/coro.h"

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::sim;

namespace {

const QString kUnit = QStringLiteral("1000000000000001");

struct SimRetryTest : ::testing::Test {
    VirtualClock clock;
    Sequencer seq{clock};
    MemorySerialPort port;
    SimNetwork net{clock};
    Framer framer;
    QStringList decoded;
    int connectState = -1; // what a decoder would take from the unit's scan answer
    std::vector<qint64> sentAt;

    SimRetryTest() {
        Scenario s;
        SimDevice unit;
        unit.uid = kUnit;
        s.devices.push_back(unit);
        s.faults.answerDelayMs = 60;
        net.load(s);
        net.attach(port);
        port.open(QStringLiteral("sim"), PortSettings{});
        // The reading side: the product's framer cuts frames and hands each to the sequencer.
        QObject::connect(&port, &SerialPort::readyRead, [this]() {
            framer.feed(port.readAll(), [this](const QString& frame) { seq.deliverFrame(frame); });
        });
        seq.setFrameHandler([this](const QString& f) {
            decoded << QLatin1Char('<') + f + QLatin1Char('>');
            const test::AnswerCut c(QLatin1Char('<') + f + QLatin1Char('>'));
            if (c.command() == "UID" && c.addresseeType() == "ALL" && c.uid() == kUnit)
                connectState = c.state() == '1' || c.state() == '3' ? 1 : 0;
        });
    }

    // A confirmed command: up to six attempts of one frame and a 3 s wait; the attempt that saw the
    // confirmation, or 0.
    QCoro::Task<int> connect(QString frame) {
        connectState = -1;
        for (int attempt = 1; attempt <= 6; ++attempt) {
            sentAt.push_back(clock.nowMs());
            port.write(frame::toWire(frame));
            const WaitResult r = co_await seq.waitFor([this]() { return connectState == 1; }, 3000);
            if (r == WaitResult::Ready) co_return attempt;
        }
        co_return 0;
    }

    // Couples the unit, pauses 200 ms (the unit answers at 60 ms), then reads a cell: what was decoded
    // right after the pause, "|", and everything decoded at the end.
    QCoro::Task<QStringList> pauseThenRead() {
        port.write(frame::toWire(frame::byUid(kUnit, "WDA1001A011")));
        co_await seq.pause(200);
        const QStringList afterPause = decoded;
        port.write(frame::toWire(frame::addressed("001", "VNU", "011", "A", "REA022")));
        co_await seq.sleep(300);
        co_return afterPause + QStringList{QStringLiteral("|")} + decoded;
    }
};

} // namespace

TEST_F(SimRetryTest, ConfirmationArrivesAtTheSimulatedMomentOfTheAttemptThatIsHeard) {
    struct Case {
        int fromAttempt;
        int confirmedOn;
        qint64 doneAt; // moment of the confirmation after the first send
    };
    const Case cases[] = {{1, 1, 60}, {2, 2, 3060}, {3, 3, 6060}, {7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromAttempt);
        Scenario s;
        s.devices.push_back(SimDevice{});
        s.devices.back().uid = kUnit;
        s.faults.answerDelayMs = 60;
        s.faults.answerFromAttempt = c.fromAttempt;
        net.load(s);
        const qint64 start = clock.nowMs();
        sentAt.clear();
        auto run = test::start(connect(frame::byUid(kUnit, "WDA1001A011")));
        clock.advance(30000);
        ASSERT_TRUE(run.done());
        EXPECT_EQ(run.value(), c.confirmedOn);
        EXPECT_EQ(int(sentAt.size()), c.confirmedOn ? c.confirmedOn : 6);
        if (c.confirmedOn) {
            EXPECT_EQ(sentAt.back() + 60 - start, c.doneAt);
        }
        EXPECT_EQ(net.device(kUnit)->coupled, c.confirmedOn != 0);
        clock.advance(60000); // let attempt counts expire
    }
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
