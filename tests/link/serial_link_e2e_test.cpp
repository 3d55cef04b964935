#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "shell/application.h"

#include "support/coro.h"
#include "support/pty_pair.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>

#include <mutex>
#include <stdexcept>
#include <vector>

#include "support/wait_until.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

using test::waitUntil;

// The real application objects on the real clock, with the radio module played on the far end of a
// pty given as --module.
struct PtyLink : ::testing::Test {
    test::TempFolder dir;
    test::TempFolder emptySysfs;
    test::PtyPair pty;
    AppClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
    QStringList decoded;

    Session& s() { return app->session(); }
    LinkSession& l() { return app->link(); }
    Windows& w() { return app->windows(); }
    LinkController& link() { return app->linkController(); }

    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        s().folders.create();
        link().discovery().setSysfsRoot(emptySysfs.path());
        link().discovery().setModulePath(pty.slavePath());
        // Stands in for the decoder: records every frame in the order it is decoded.
        s().seq.setFrameHandler([this](const QString& f) { decoded << f; });
        ASSERT_TRUE(s().settings.setValue("Communication", "Comport", pty.slavePath()));
    }
    void TearDown() override { app.reset(); }

    // Connected, with a slow decoder that has decoded "f0", while the frames read after it wait
    // for this thread, which is busy elsewhere (here: asleep).
    void leaveABatchPending() {
        open();
        s().seq.setFrameHandler([this](const QString& f) {
            decoded << f;
            QThread::msleep(50);
        });
        ASSERT_TRUE(pty.write("<f0>"));
        ASSERT_TRUE(waitUntil([&] { return !decoded.isEmpty(); }));
        QByteArray many;
        for (int i = 1; i < 50; ++i)
            many += "<f" + QByteArray::number(i) + ">";
        ASSERT_TRUE(pty.write(many));
        QThread::msleep(100); // the reader reads them and hands them over
    }
    void open() {
        auto t = test::start(link().OpenRelaisBoxCommunictionPortClick());
        ASSERT_TRUE(waitUntil([&] { return t.done(); }));
        ASSERT_TRUE(link().bPortOpened);
        ASSERT_TRUE(app->link().link.bConnected());
    }
};

// A sequence that waits for an answer and, when it comes, opens the port again (as "Use selected port"
// or a retry after a lost module does). The wait is resumed from the decoding of that answer, so the
// open runs inside the worker's own hand-over.
QCoro::Task<> reopenOnAnswer(Sequencer& seq, LinkController& link, const bool& answered) {
    const WaitOutcome r = co_await seq.waitFor([&answered]() { return answered; }, 3000);
    if (r == WaitResult::Ready) co_await link.OpenRelaisBoxCommunictionPortClick();
}

QCoro::Task<> pauseFor(Sequencer& seq, qint64 ms) {
    (void)co_await seq.pause(ms);
}

} // namespace

TEST_F(PtyLink, FramesInPiecesAreReassembledAndDecodedInOrder) {
    open();
    EXPECT_EQ(link().sPortPath, pty.slavePath());
    EXPECT_EQ(link().sPortSettings, "38400,N,8,1");
    EXPECT_EQ(l().comWindow.comEdit.text(), "Connected");
    EXPECT_FALSE(l().comWindow.OpenRelaisBoxCommunictionPort.enabled());
    EXPECT_TRUE(l().comWindow.CloseRelaisBoxCommunictionPort.enabled());
    EXPECT_FALSE(l().comWindow.dspComport.enabled());

    const QList<QByteArray> pieces = {"noise<00002VNU001PCU", "999AREA021150",
                                      "123>\r\n<00002EXH003PCU999BM3H0", "450077><000",
                                      "02VNU001PCU999ARPN02711042>"};
    for (const QByteArray& p : pieces) {
        ASSERT_TRUE(pty.write(p));
        QThread::msleep(15); // separate reads on the far side
    }
    ASSERT_TRUE(waitUntil([&] { return decoded.size() == 3; }));
    EXPECT_EQ(decoded, (QStringList{"00002VNU001PCU999AREA021150123", "00002EXH003PCU999BM3H0450077",
                                    "00002VNU001PCU999ARPN02711042"}));
    EXPECT_EQ(l().comWindow.ComMemo.items(), decoded);

    // Many frames back to back, in one burst: all, in order.
    QByteArray burst;
    QStringList expected;
    for (int i = 0; i < 200; ++i) {
        const QString body = QStringLiteral("00002VNU%1PCU999AREA021%2")
                                 .arg(i % 999, 3, 10, QLatin1Char('0'))
                                 .arg(i, 3, 10, QLatin1Char('0'));
        burst += "<" + body.toLatin1() + ">";
        expected << body;
    }
    decoded.clear();
    ASSERT_TRUE(pty.write(burst));
    ASSERT_TRUE(waitUntil([&] { return decoded.size() == 200; }));
    EXPECT_EQ(decoded, expected);
}

TEST_F(PtyLink, SentFramesArriveByteExact) {
    open();
    l().fields.dspSite.setText("002");
    l().fields.dspID.setText("001");
    l().fields.dspGroup.setText("A");
    app->link().link.SendCommandToREFUNIT("PCU999", "WEE021150");
    const QByteArray a = frame::toWire(frame::withChecksum("<00002PCU999VNU001AWEE021150>"));
    EXPECT_EQ(pty.read(a.size(), 2000), a);
    app->link().link.SendRaw(frame::broadcastScan());
    EXPECT_EQ(pty.read(26, 2000), QByteArray("<00999PCU999ALL999ZUID212>"));
    l().fields.txtManualCommand.setText(QString::fromLatin1("caf\xe9"));
    w().main.trigger(l().fields.btnSendManualCommand, Event::Click);
    const QByteArray m = frame::toWire(frame::freeText(QString::fromLatin1("caf\xe9")));
    EXPECT_EQ(pty.read(m.size(), 2000), m);
}

TEST_F(PtyLink, PullingTheModuleOutLeavesTheProgramRunningAndNotConnected) {
    open();
    pty.closeMaster();
    ASSERT_TRUE(waitUntil([&] { return !app->link().link.bConnected(); }));
    EXPECT_TRUE(l().comWindow.OpenRelaisBoxCommunictionPort.enabled());
    EXPECT_FALSE(l().comWindow.CloseRelaisBoxCommunictionPort.enabled());
    EXPECT_FALSE(l().comWindow.ComMemo.items().isEmpty()); // the read error is logged
    ASSERT_TRUE(waitUntil([&] { return l().comWindow.comEdit.text() == "Not connected"; }));
    EXPECT_EQ(l().fields.comEdit.textColor(), "red");
    // Said where the technician looks, whatever page is open: the message line, in red, with the error.
    EXPECT_TRUE(s().message.text().startsWith("Radio module lost: ")) << qPrintable(s().message.text());
    EXPECT_TRUE(s().message.text().contains("read failed")) << qPrintable(s().message.text());
    EXPECT_EQ(s().message.colour(), "red");
    // Still alive: sending does nothing harmful, and a new open works on a new module.
    app->link().link.SendCommandToREFUNIT("PCU999", "STA");
    test::PtyPair again;
    ASSERT_TRUE(again.ok());
    link().discovery().setModulePath(again.slavePath());
    ASSERT_TRUE(s().settings.setValue("Communication", "Comport", again.slavePath()));
    open();
    ASSERT_TRUE(again.write("<ok1>"));
    ASSERT_TRUE(waitUntil([&] { return decoded.contains("ok1"); }));
}

TEST_F(PtyLink, CloseStopsTheWorkerAndHeartbeatRuns) {
    open();
    ASSERT_TRUE(waitUntil([&] { return !l().fields.ComStatus.color().isEmpty(); }));
    const QString first = l().fields.ComStatus.color();
    ASSERT_TRUE(waitUntil([&] { return l().fields.ComStatus.color() != first; }));
    EXPECT_EQ(l().comWindow.ComStatus.color(), l().fields.ComStatus.color());
    EXPECT_EQ(l().comWindow.comEdit.text(), "connected");

    auto close = test::start(link().CloseRelaisBoxCommunictionPortClick());
    ASSERT_TRUE(waitUntil([&] { return close.done(); }));
    EXPECT_TRUE(link().worker()->bWorkerStopped());
    EXPECT_FALSE(app->link().link.bConnected());
    ASSERT_TRUE(waitUntil([&] { return l().fields.comEdit.text() == "Not connected"; }));
    // Closing on purpose is no loss: the message line keeps what it had.
    EXPECT_NE(s().message.colour(), "red");
    // Nothing more is read.
    pty.write("<late>");
    QElapsedTimer t;
    t.start();
    waitUntil([&] { return t.elapsed() > 100; });
    EXPECT_FALSE(decoded.contains("late"));
}

TEST_F(PtyLink, ClosingTheProgramWhileAHandOverIsPendingDoesNotHangAndDropsIt) {
    ASSERT_NO_FATAL_FAILURE(leaveABatchPending());
    QElapsedTimer t;
    t.start();
    app.reset();
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(decoded, QStringList{"f0"});
}

TEST_F(PtyLink, TheCloseButtonEndsAPendingHandOverPromptly) {
    ASSERT_NO_FATAL_FAILURE(leaveABatchPending());
    QElapsedTimer t;
    t.start();
    auto close = test::start(link().CloseRelaisBoxCommunictionPortClick());
    ASSERT_TRUE(waitUntil([&] { return close.done(); }));
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(link().worker()->bWorkerStopped());
    // The frames read before the stop are not decoded after it.
    EXPECT_EQ(decoded, QStringList{"f0"});
}

TEST_F(PtyLink, AFailingDecodeIsReportedAndReadingGoesOn) {
    open();
    s().seq.setFrameHandler([this](const QString& f) {
        if (f == "bad") throw std::runtime_error("conversion error");
        decoded << f;
    });
    ASSERT_TRUE(pty.write("<bad><good>"));
    ASSERT_TRUE(waitUntil([&] { return decoded.contains("good"); }));
    EXPECT_EQ(l().comWindow.ComInfo.items(), QStringList{"Error : conversion error"});
    EXPECT_TRUE(app->link().link.bConnected());
}

TEST_F(PtyLink, ComMemoIsClearedBeyondTenThousandLines) {
    open();
    for (int chunk = 0; chunk < 10; ++chunk) {
        QByteArray frames;
        for (int i = 0; i < 1000; ++i)
            frames += "<f>";
        ASSERT_TRUE(pty.write(frames));
        ASSERT_TRUE(waitUntil([&] { return decoded.size() == (chunk + 1) * 1000; }, 10000));
    }
    EXPECT_EQ(l().comWindow.ComMemo.count(), 10000);
    ASSERT_TRUE(pty.write("<last>"));
    ASSERT_TRUE(waitUntil([&] { return decoded.size() == 10001; }));
    EXPECT_EQ(l().comWindow.ComMemo.count(), 0);
    ASSERT_TRUE(pty.write("<next>"));
    ASSERT_TRUE(waitUntil([&] { return decoded.size() == 10002; }));
    EXPECT_EQ(l().comWindow.ComMemo.items(), QStringList{"next"});
}

TEST_F(PtyLink, ReopeningThePortFromInsideAHandOverReplacesTheWorkerSafely) {
    open();
    const QPointer<SerialComTread> first = link().worker();
    bool answered = false;
    s().seq.setFrameHandler([&](const QString& f) {
        decoded << f;
        if (f == "again") answered = true;
    });
    auto reopened = test::start(reopenOnAnswer(s().seq, link(), answered));
    // "tail" comes in the same read as "again": the rest of a batch whose worker was replaced while
    // it was being decoded.
    ASSERT_TRUE(pty.write("<again><tail>"));
    ASSERT_TRUE(waitUntil([&] { return reopened.done(); }));
    EXPECT_EQ(decoded.value(0), "again");
    EXPECT_EQ(decoded.count("again"), 1);
    EXPECT_TRUE(link().bPortOpened);
    EXPECT_TRUE(app->link().link.bConnected());
    ASSERT_NE(link().worker(), nullptr);
    EXPECT_NE(link().worker(), first.data());
    // The replaced worker is gone once the event loop has run, and the new one reads and writes.
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }));
    ASSERT_TRUE(pty.write("<fresh>"));
    ASSERT_TRUE(waitUntil([&] { return decoded.contains("fresh"); }));
    app->link().link.SendRaw(QStringLiteral("<ping>"));
    EXPECT_EQ(pty.read(6, 2000), QByteArray("<ping>"));
}

TEST_F(PtyLink, FramesArrivingDuringAPauseAreDecodedAfterItInOrder) {
    open();
    // Decoding "p" starts a pause (a handler resumed by it pauses); the rest of the same read, and a
    // frame read while the pause lasts, wait for its end.
    std::vector<test::Started<bool>> pauses;
    QList<int> waitsSeen;
    s().seq.setFrameHandler([&](const QString& f) {
        decoded << f;
        waitsSeen << s().seq.pendingWaits();
        if (f == "p") pauses.push_back(test::start(pauseFor(s().seq, 150)));
    });
    ASSERT_TRUE(pty.write("<p><a><b>"));
    ASSERT_TRUE(waitUntil([&] { return !decoded.isEmpty(); }));
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_FALSE(pauses[0].done());
    ASSERT_TRUE(pty.write("<c>"));
    ASSERT_TRUE(waitUntil([&] { return decoded.size() == 4; }));
    EXPECT_TRUE(pauses[0].done());
    EXPECT_EQ(decoded, (QStringList{"p", "a", "b", "c"}));
    // None was decoded while the pause was pending.
    EXPECT_EQ(waitsSeen, (QList<int>{0, 0, 0, 0}));
}

TEST_F(PtyLink, WritesReachThePortOnItsOwnThreadOneCallEachInOrder) {
    // A port that records each write call and whether it came on the port's own (the reader's) thread.
    std::mutex lock;
    QList<QByteArray> calls;
    bool allOnPortThread = true;
    link().setPortFactory([&]() {
        auto* port = new MemorySerialPort;
        port->onWrite = [&, port](const QByteArray& bytes) {
            const std::lock_guard<std::mutex> guard(lock);
            calls << bytes;
            allOnPortThread = allOnPortThread && QThread::currentThread() == port->thread() &&
                              QThread::currentThread() != qApp->thread();
        };
        return port;
    });
    open();
    app->link().link.SendRaw(QStringLiteral("<raw1>"));
    app->link().link.SendFrameTimed(QStringLiteral("<abc>"));
    app->link().link.SendRaw(QStringLiteral("<raw2>"));
    QList<QByteArray> expected{"<raw1>"};
    for (char c : frame::toWire(frame::withChecksum(QStringLiteral("<abc>"))))
        expected << QByteArray(1, c);
    expected << "<raw2>";
    ASSERT_TRUE(waitUntil([&] {
        const std::lock_guard<std::mutex> guard(lock);
        return calls.size() >= expected.size();
    }));
    const std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(allOnPortThread);
}
