/*
 * Checks how the simulated network puts answers on the air, and how scenarios are loaded. On the
 * air it covers delay and spacing, seeded drops, answering only from a given attempt, noise,
 * corruption, split writes, cancelling and unasked button announcements; the last two tests cover
 * the demo scenario and the parser's refusals. The fixture loads three coupled units at site 1
 * with ids 1 to 3, attaches the network to an in-memory port and records each readyRead's bytes
 * with the virtual clock's moment, so timing checks read feeds[].at. faults() reads the current
 * fault set, edits a copy and writes it back, so fields a test does not touch keep their earlier
 * values, including a seed set in a previous call.
 */
#include "sim/sim_network.h"

#include "app/numbers.h"
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "sim/answer_cut.h"
#include "sim/sim_answers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::sim;

namespace {

// The first fixture device's UID: the loop builds "100000000000000" followed by i, so i = 1 gives
// this string.
const QString kUnit = QStringLiteral("1000000000000001");

// The network behind the in-memory port, on the virtual clock; every feed is recorded with its moment.
struct SimFaultsTest : ::testing::Test {
    VirtualClock clock;
    SimNetwork net{clock};
    MemorySerialPort port;
    struct Feed {
        qint64 at;
        QByteArray bytes;
    };
    // One entry per readyRead, so an answer written in pieces shows as several feeds; received()
    // and frames() join them again.
    std::vector<Feed> feeds;

    SimFaultsTest() {
        Scenario s;
        for (int i = 1; i <= 3; ++i) {
            SimDevice d;
            // arg(i) appends a single digit for i from 1 to 3, which makes the UID 16 digits long.
            d.uid = QStringLiteral("100000000000000%1").arg(i);
            d.coupled = true;
            d.site = 1;
            d.id = i;
            d.setCell(cell::NominalFlow, 100);
            s.devices.push_back(d);
        }
        net.load(s);
        net.attach(port);
        port.open(QStringLiteral("sim"), PortSettings{});
        // The lambda captures this; feeds, clock and port are members of the same fixture, so they
        // live as long as the connection.
        QObject::connect(&port, &SerialPort::readyRead, [this]() {
            feeds.push_back({clock.nowMs(), port.readAll()});
        });
    }
    void faults(const std::function<void(Faults&)>& change) {
        Faults f = net.faults();
        change(f);
        net.setFaults(f);
    }
    void send(const QString& f) { port.write(frame::toWire(f)); }
    // rightJustified pads the id with zeros to three characters, so id 2 gives "002"; site "001"
    // and group "A" match the fixture's devices.
    QString sta(int id = 1) {
        return frame::addressed("001", "VNU", QString::number(id).rightJustified(3, '0'), "A", "STA");
    }
    QByteArray received() const {
        QByteArray all;
        for (const Feed& f : feeds)
            all += f.bytes;
        return all;
    }
    // The frames in the received bytes, cut at "<" and ">".
    QStringList frames() const {
        QStringList out;
        const QString all = QString::fromLatin1(received());
        qsizetype from = 0;
        // Bytes before a "<" are skipped, and a trailing frame with no ">" is left out; for
        // example, "xx<a><b" gives only "<a>".
        while ((from = all.indexOf('<', from)) >= 0) {
            const qsizetype to = all.indexOf('>', from);
            if (to < 0) break;
            out << all.mid(from, to - from + 1);
            from = to + 1;
        }
        return out;
    }
};

} // namespace

// With a 120 ms delay and 30 ms spacing, the three answers to the broadcast scan arrive at 120,
// 150 and 180; advancing to 119 checks that nothing comes early.
TEST_F(SimFaultsTest, AnswerArrivesAtItsSimulatedMomentAndAnswersShareTheAirOneAfterAnother) {
    faults([](Faults& f) {
        f.answerDelayMs = 120;
        f.answerSpacingMs = 30;
    });
    send(frame::broadcastScan());
    clock.advance(119);
    EXPECT_TRUE(feeds.empty());
    clock.advance(1);
    ASSERT_EQ(feeds.size(), 1u);
    clock.runUntilIdle();
    ASSERT_EQ(feeds.size(), 3u);
    EXPECT_EQ(feeds[0].at, 120);
    EXPECT_EQ(feeds[1].at, 150);
    EXPECT_EQ(feeds[2].at, 180);
    for (const auto& f : feeds)
        EXPECT_EQ(test::AnswerCut(QString::fromLatin1(f.bytes)).command(), "UID");

    // A frame written in pieces is heard once complete.
    feeds.clear();
    const QByteArray wire = frame::toWire(sta());
    // Seven bytes are only part of the frame, so the device stays silent until the remaining bytes
    // arrive.
    port.write(wire.left(7));
    clock.runUntilIdle();
    EXPECT_TRUE(feeds.empty());
    port.write(wire.mid(7));
    clock.runUntilIdle();
    EXPECT_EQ(frames().size(), 1);
}

// Each run clears feeds and sets a 0.5 drop rate with the given seed, then records 40 STA requests
// as '1' (answered) or '0' (dropped). Seed 7 must repeat its pattern exactly, seed 8 must differ,
// and both outcomes must appear more than five times.
TEST_F(SimFaultsTest, DroppedAnswersFollowTheSeedSoARunRepeats) {
    auto run = [this](unsigned seed) {
        feeds.clear();
        faults([seed](Faults& f) {
            f.dropRate = 0.5;
            f.seed = seed;
        });
        QString pattern;
        for (int i = 0; i < 40; ++i) {
            const std::size_t before = feeds.size();
            send(sta());
            clock.runUntilIdle();
            pattern += feeds.size() > before ? '1' : '0';
        }
        return pattern;
    };
    const QString first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    EXPECT_GT(first.count('1'), 5);
    EXPECT_GT(first.count('0'), 5);

    // A drop rate of 1.0 loses every answer; the seed left by the last run stays in place.
    faults([](Faults& f) { f.dropRate = 1.0; });
    feeds.clear();
    send(sta());
    clock.runUntilIdle();
    EXPECT_TRUE(feeds.empty());
    // The device heard it even though its answer was lost.
    send(frame::addressed("001", "VNU", "001", "A", "WEE021055"));
    faults([](Faults& f) { f.dropRate = 0.0; });
    send(frame::addressed("001", "VNU", "001", "A", "REA021"));
    clock.runUntilIdle();
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(test::AnswerCut(frames()[0]).value(), "055");
}

// Identical frames count as attempts while they come within 10000 ms of each other; they are 3000
// ms apart here, so attempts 1 and 2 go unanswered and 3 to 5 are answered, giving "00111".
TEST_F(SimFaultsTest, AnswersOnlyFromTheNthIdenticalAttemptOn) {
    faults([](Faults& f) {
        f.answerFromAttempt = 3;
        f.attemptWindowMs = 10000;
    });
    QString pattern;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const std::size_t before = feeds.size();
        send(sta());
        clock.advance(3000);
        pattern += feeds.size() > before ? '1' : '0';
    }
    EXPECT_EQ(pattern, "00111");
    // Another frame counts on its own.
    const std::size_t before = feeds.size();
    // sta(2) is a different frame, so it starts its own count at attempt 1 and gets no answer.
    send(sta(2));
    clock.advance(3000);
    EXPECT_EQ(feeds.size(), before);
    // After a quiet spell longer than the window the count starts again.
    clock.advance(20000);
    send(sta());
    clock.advance(3000);
    EXPECT_EQ(feeds.size(), before);
}

TEST_F(SimFaultsTest, NoiseComesBeforeAnIntactAnswer) {
    // The clean answer is taken before noise is switched on, so it serves as the reference for the
    // bytes after the noise.
    const QString clean = net.answersTo(sta()).value(0);
    faults([](Faults& f) {
        f.noiseRate = 1.0;
        f.noiseBytes = 8;
    });
    for (int i = 0; i < 10; ++i) {
        feeds.clear();
        send(sta());
        clock.runUntilIdle();
        const QByteArray bytes = received();
        // Every answer must be preceded by 1 to 8 noise bytes with no ">" among them, followed by
        // the clean answer unchanged.
        const qsizetype start = bytes.indexOf('<');
        ASSERT_GE(start, 1) << "noise expected";
        EXPECT_LE(start, 8);
        EXPECT_EQ(bytes.left(start).indexOf('>'), -1);
        EXPECT_EQ(QString::fromLatin1(bytes.mid(start)), clean);
    }
}

TEST_F(SimFaultsTest, CorruptedAnswerKeepsItsFrameMarksWithOneCharacterDamaged) {
    // Taken before corruption is switched on; each corrupted answer must keep this length and
    // differ from it in exactly one character.
    const QString clean = net.answersTo(sta()).value(0);
    faults([](Faults& f) { f.corruptRate = 1.0; });
    for (int i = 0; i < 10; ++i) {
        feeds.clear();
        send(sta());
        clock.runUntilIdle();
        const QString got = QString::fromLatin1(received());
        ASSERT_EQ(got.size(), clean.size());
        EXPECT_TRUE(got.startsWith('<') && got.endsWith('>'));
        // A count of exactly two marks means the damaged character is never turned into an extra
        // "<" or ">".
        EXPECT_EQ(got.count('<') + got.count('>'), 2);
        int differ = 0;
        for (int k = 0; k < got.size(); ++k)
            differ += got[k] != clean[k];
        EXPECT_EQ(differ, 1) << qPrintable(got);
    }
}

TEST_F(SimFaultsTest, AnswerWrittenInPiecesAtTheirGaps) {
    const QString clean = net.answersTo(sta()).value(0);
    // With a 40 ms delay, 3 pieces and a 15 ms gap, the pieces arrive at 40, 55 and 70, and joined
    // together they equal the clean answer.
    faults([](Faults& f) {
        f.answerDelayMs = 40;
        f.splitPieces = 3;
        f.splitGapMs = 15;
    });
    send(sta());
    clock.runUntilIdle();
    ASSERT_EQ(feeds.size(), 3u);
    EXPECT_EQ(feeds[0].at, 40);
    EXPECT_EQ(feeds[1].at, 55);
    EXPECT_EQ(feeds[2].at, 70);
    EXPECT_EQ(QString::fromLatin1(received()), clean);

    // Two devices' split answers do not interleave.
    feeds.clear();
    // Splitting is still on, so nine pieces arrive; frames() must still recover three whole frames
    // with valid checksums and three distinct UIDs, which would fail if pieces from different
    // devices mixed.
    send(frame::broadcastScan());
    clock.runUntilIdle();
    EXPECT_EQ(frames().size(), 3);
    QSet<QString> uids;
    for (const QString& f : frames()) {
        const test::AnswerCut c(f);
        EXPECT_EQ(c.command(), "UID");
        EXPECT_EQ(c.checksum(), zeroPad(frame::checksum(c.withoutChecksum()), 3)) << qPrintable(f);
        uids.insert(c.uid());
    }
    EXPECT_EQ(uids.size(), 3);
}

TEST_F(SimFaultsTest, PendingAnswersAreDroppedWhenCancelled) {
    send(frame::broadcastScan());
    // The broadcast queues one answer per device, three in all, and cancelPending discards them
    // before the clock runs.
    EXPECT_EQ(net.pendingCount(), 3);
    net.cancelPending();
    clock.runUntilIdle();
    EXPECT_TRUE(feeds.empty());
}

TEST_F(SimFaultsTest, PressedButtonIsAnnouncedUnaskedWithTheTimingOfAnAnswer) {
    faults([](Faults& f) {
        f.answerDelayMs = 120;
        f.answerSpacingMs = 30;
    });
    // The expected announcement is built by answers::scan with true, which the state check below
    // shows as the button-pressed form of the scan answer.
    const QString expected = sim::answers::scan(*net.device(kUnit), true);
    ASSERT_TRUE(net.pressButton(kUnit));
    clock.advance(119);
    EXPECT_TRUE(feeds.empty());
    clock.advance(1);
    clock.runUntilIdle();
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(feeds[0].at, 120);
    EXPECT_EQ(frames()[0], expected);
    const test::AnswerCut a(frames()[0]);
    EXPECT_EQ(a.command(), "UID");
    // An announcement goes to everyone (ALL999) and carries the pressed unit's own UID.
    EXPECT_EQ(a.addresseeType() + a.addresseeId(), "ALL999");
    EXPECT_EQ(a.uid(), kUnit);
    EXPECT_EQ(a.state(), '3'); // coupled, button pressed

    // Pressed while the answers to a scan are on the air: the announcement follows them; the device's
    // scan answer, sent before the press, lacks the button bit (unit 1 still holds its own press).
    feeds.clear();
    const QString kUnit2 = QStringLiteral("1000000000000002");
    // The scan at 0 puts answers on the air at 120, 150 and 180. The press at 10 queues the
    // announcement behind them, 30 ms after the last one. The states read "13" "21" "31": unit 1
    // still holds its earlier press, unit 2's answer was made before its press, and unit 3 was
    // never pressed.
    send(frame::broadcastScan());
    clock.advance(10);
    ASSERT_TRUE(net.pressButton(kUnit2));
    clock.runUntilIdle();
    const QStringList all = frames();
    ASSERT_EQ(all.size(), 4);
    ASSERT_EQ(feeds.size(), 4u);
    EXPECT_EQ(feeds[3].at - feeds[2].at, 30);
    QString states;
    for (int i = 0; i < 3; ++i)
        states += test::AnswerCut(all[i]).uid().right(1) + test::AnswerCut(all[i]).state();
    EXPECT_EQ(states, "132131");
    EXPECT_EQ(test::AnswerCut(all[3]).uid(), kUnit2);
    EXPECT_EQ(test::AnswerCut(all[3]).state(), '3');
}

TEST_F(SimFaultsTest, PoweredOffDeviceAnnouncesNothingAndALostAnnouncementIsDropped) {
    // A device that is not present still accepts the press, so pressButton returns true, but
    // nothing is queued.
    ASSERT_TRUE(net.setPresent(kUnit, false));
    EXPECT_TRUE(net.pressButton(kUnit));
    EXPECT_EQ(net.pendingCount(), 0);
    clock.runUntilIdle();
    EXPECT_TRUE(feeds.empty());

    // The air's faults apply to the announcement as to any answer.
    ASSERT_TRUE(net.setPresent(kUnit, true));
    faults([](Faults& f) { f.dropRate = 1.0; });
    QStringList dropped;
    // Each dropped answer is reported through answerDropped with its frame text, which lets the
    // test inspect the announcement it never received.
    QObject::connect(&net, &SimNetwork::answerDropped, [&](const QString& f) { dropped << f; });
    ASSERT_TRUE(net.pressButton(kUnit));
    clock.runUntilIdle();
    EXPECT_TRUE(feeds.empty());
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(test::AnswerCut(dropped[0]).uid(), kUnit);
    EXPECT_EQ(test::AnswerCut(dropped[0]).state(), '3');
}

// Only devices that are not coupled are counted by kind: 6 refresh units, 2 exhaust boxes and 2
// heating/cooling units. Coupled devices only add their site, and those sites must be exactly 2
// and 4.
TEST(SimScenario, DemoScenarioHasTheDwellingAndItsNeighbours) {
    const ScenarioResult r = demoScenario();
    ASSERT_TRUE(r.scenario) << qPrintable(r.error);
    int units = 0, boxes = 0, hkc = 0;
    QSet<int> neighbourSites;
    for (const SimDevice& d : r.scenario->devices) {
        if (d.coupled) {
            neighbourSites.insert(d.site);
            continue;
        }
        switch (d.kind) {
        case sim::DeviceKind::RefreshUnit:
            ++units;
            EXPECT_TRUE(d.productType == 1 || d.productType == 4);
            EXPECT_EQ(d.country, 0);
            EXPECT_NEAR(d.cellValue(cell::MaximumFlow), 180, 10);
            break;
        case sim::DeviceKind::ExhaustBox:
            ++boxes;
            EXPECT_EQ(d.boxMode, "05");
            break;
        case sim::DeviceKind::HeatingCooling:
            ++hkc;
            break;
        }
    }
    EXPECT_EQ(units, 6);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(hkc, 2);
    EXPECT_EQ(neighbourSites, QSet<int>({2, 4}));

    // The detection reads each new unit's maximum flow from cell 022 by its UID.
    VirtualClock clock;
    SimNetwork net(clock);
    net.load(*r.scenario);
    for (const SimDevice& d : r.scenario->devices) {
        if (d.coupled || d.kind != sim::DeviceKind::RefreshUnit) continue;
        SCOPED_TRACE(d.label.toStdString());
        // REE022 by UID must give one UIE answer, with the cell number at positions 42 to 44 and,
        // at 45 to 47, a value equal to the device's maximum flow.
        const QStringList answers = net.answersTo(frame::byUid(d.uid, QStringLiteral("REE022")));
        ASSERT_EQ(answers.size(), 1);
        const test::AnswerCut uie(answers[0]);
        EXPECT_EQ(uie.command(), "UIE");
        EXPECT_EQ(uie.uid(), d.uid);
        EXPECT_EQ(uie.at(42, 3), "022");
        EXPECT_GT(uie.at(45, 3).toInt(), 0);
        EXPECT_EQ(uie.at(45, 3).toInt(), d.cellValue(cell::MaximumFlow));
    }
}

TEST(SimScenario, BadScenarioFilesAreRefusedWithWhereAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text fails on its first problem, and the error starts with the bracketed group name; a
    // repeated UID is reported at the second group that uses it.
    const Case cases[] = {
        {"[a]\nkind=VNU\nuid=12\n", "[a] uid must be 16 digits"},
        {"[a]\nkind=pump\nuid=1000000000000001\n", "[a] kind must be VNU, EXH or HKC"},
        {"[a]\nkind=VNU\nuid=1000000000000001\nsite=1000\n", "[a] site: a whole number 0..999"},
        {"[a]\nkind=VNU\nuid=1000000000000001\ncolour=red\n", "[a] colour: unknown key"},
        {"[a]\nkind=EXH\nuid=1000000000000001\nboxType=4\n", "[a] boxType: 1, 2 or 3"},
        {"[a]\nkind=EXH\nuid=1000000000000001\nunits=A1,7\n", "[a] units: a list like A011,B012"},
        {"[a]\nkind=VNU\nuid=1000000000000001\n[b]\nkind=EXH\nuid=1000000000000001\n",
         "[b] uid 1000000000000001 used twice"},
        {"[faults]\ndrop=1.5\n", "[faults] drop: a share 0..1"},
        {"[faults]\nlag=3\n", "[faults] lag: unknown fault"},
        {"[scenario]\nbaud=fast\n", "[scenario] baud: unknown key or bad value"},
    };
    for (const Case& c : cases) {
        const ScenarioResult r = parseScenario(QString::fromUtf8(c.text));
        EXPECT_FALSE(r.scenario) << c.text;
        EXPECT_EQ(r.error, QString::fromUtf8(c.error));
    }
    // For a file that cannot be read, the error starts with the path followed by ": ".
    const ScenarioResult missing = loadScenario(QStringLiteral("/nonexistent/scenario.ini"));
    EXPECT_FALSE(missing.scenario);
    EXPECT_TRUE(missing.error.startsWith("/nonexistent/scenario.ini: "));

    // Key names and kind words are accepted in any case ("Drop", "KIND=exhaust box"), but the "b"
    // in "b012" makes the unit list fail.
    const ScenarioResult ok = parseScenario("[faults]\nDrop=0.25\nanswerFromAttempt=2\n[Box]\nKIND=exhaust "
                                            "box\nuid=2000000000000001\nunits=A011, b012\n");
    ASSERT_FALSE(ok.scenario) << "lower-case group letters are refused";
    const ScenarioResult ok2 = parseScenario("[faults]\nDrop=0.25\nanswerFromAttempt=2\n[Box]\nKIND=exhaust "
                                             "box\nuid=2000000000000001\nunits=A011, B012\n");
    ASSERT_TRUE(ok2.scenario) << qPrintable(ok2.error);
    EXPECT_DOUBLE_EQ(ok2.scenario->faults.dropRate, 0.25);
    EXPECT_EQ(ok2.scenario->faults.answerFromAttempt, 2);
    ASSERT_EQ(ok2.scenario->devices.size(), 1u);
    EXPECT_EQ(ok2.scenario->devices[0].label, "Box");
    // The space after the comma is accepted, and each entry splits into its letter and its number,
    // so "A011" becomes {'A', 11}.
    EXPECT_EQ(ok2.scenario->devices[0].units, (std::vector<UnitRef>{{'A', 11}, {'B', 12}}));
}
