/*
 * Starts the simulator's module on a real pseudo-terminal and talks to it through QSerialPort the
 * way the program would. PtyClient gathers every byte the module writes and cuts them into frames,
 * and AnswerCut reads their fields by position. The tests check scan answers, an announced button
 * press, coupling and an addressed read, writing paced to the baud rate, unplug and plug, the
 * module folder's fixed link, and starts that fail.
 */
#include "sim/demo_mode.h"

#include "link/frame.h"
#include "sim/answer_cut.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::sim;

namespace {

// The program's side of the pty: a Qt serial port, and the frames it has read.
struct PtyClient {
    QSerialPort port;
    // Holds everything read so far. Tests clear it before each exchange so that only the answers
    // to that exchange are counted.
    QByteArray bytes;
    explicit PtyClient(const QString& path) {
        port.setPortName(path);
        // readyRead is only delivered while an event loop runs, so the QTest::qWaitFor calls are
        // what fill the buffer.
        QObject::connect(&port, &QSerialPort::readyRead, [this]() { bytes += port.readAll(); });
    }
    bool open() { return port.open(QIODevice::ReadWrite) && port.setBaudRate(38400); }
    void send(const QString& f) {
        port.write(frame::toWire(f));
        // Pushes the frame out at once instead of leaving it until the event loop next runs.
        port.flush();
    }
    // Counts closing characters only, so a frame still arriving is not counted. For example,
    // "<ab><c" gives 1.
    int frameCount() const { return int(bytes.count('>')); }
    QStringList frames() const {
        QStringList out;
        // Splits at '>', keeps only parts that hold '<', drops any bytes before that '<', and adds
        // the '>' back. For example, "x<ab><cd>" splits into "x<ab", "<cd" and "", which gives
        // "<ab>" and "<cd>".
        for (const QByteArray& part : bytes.split('>'))
            if (part.contains('<'))
                out << QString::fromLatin1(part.mid(part.indexOf('<'))) + QLatin1Char('>');
        return out;
    }
};

QString writeScenario(const QTemporaryDir& dir, const QString& text) {
    const QString path = dir.filePath(QStringLiteral("scenario.ini"));
    QFile f(path);
    // Returns an empty path when the file cannot be made.
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(text.toUtf8());
    return path;
}

} // namespace

TEST(PtyModuleE2E, DemoScenarioAnswersAScanOverThePtyAndAButtonPressIsAnnouncedAndShowsInTheNextOne) {
    AppClock clock;
    DemoMode demo(clock);
    QString error;
    // An empty scenario path starts the built-in demo scenario.
    ASSERT_TRUE(demo.start(QString(), &error)) << qPrintable(error);
    ASSERT_TRUE(demo.portPath().startsWith("/dev/")) << qPrintable(demo.portPath());

    PtyClient client(demo.portPath());
    ASSERT_TRUE(client.open()) << qPrintable(client.port.errorString());
    client.send(frame::broadcastScan());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return client.frameCount() >= 15; }, 5000))
        << client.bytes.constData();
    // Every scan answer must carry the UID command and a 16-character uid.
    for (const QString& f : client.frames()) {
        const test::AnswerCut c(f);
        EXPECT_EQ(c.command(), "UID") << qPrintable(f);
        EXPECT_EQ(c.uid().size(), 16);
    }

    const QString kitchen = QStringLiteral("1024000000000102");
    // The press is announced unasked, then rides the next scan answer too.
    client.bytes.clear();
    ASSERT_TRUE(demo.network().pressButton(QStringLiteral("Kitchen unit")));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return client.frameCount() >= 1; }, 5000));
    ASSERT_EQ(client.frames().size(), 1) << client.bytes.constData();
    EXPECT_EQ(test::AnswerCut(client.frames()[0]).uid(), kitchen);
    // state() is character 42 of the cut frame; '2' marks the press.
    EXPECT_EQ(test::AnswerCut(client.frames()[0]).state(), '2');
    client.bytes.clear();
    client.send(frame::broadcastScan());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return client.frameCount() >= 15; }, 5000));
    int seen = 0;
    for (const QString& f : client.frames()) {
        const test::AnswerCut c(f);
        // The kitchen unit must answer the later scan exactly once, still showing the press.
        if (c.uid() != kitchen) continue;
        ++seen;
        EXPECT_EQ(c.state(), '2');
    }
    EXPECT_EQ(seen, 1);

    // Couple the unit by UID and talk to it by its new address.
    client.bytes.clear();
    // Gives the unit the address site 001, group A, id 011, which the addressed REA frame on the
    // next line then uses.
    client.send(frame::byUid(kitchen, "WDA1001A011"));
    client.send(frame::addressed("001", "VNU", "011", "A", "REA022"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return client.frameCount() >= 2; }, 5000))
        << client.bytes.constData();
    const QStringList two = client.frames();
    // The coupling answer carries state '3'.
    EXPECT_EQ(test::AnswerCut(two[0]).state(), '3');
    EXPECT_EQ(test::AnswerCut(two[1]).command(), "REA");
    // value() drops the three address digits and the three checksum digits from DATA.
    EXPECT_EQ(test::AnswerCut(two[1]).value(), "182");
}

TEST(PtyModuleE2E, PacedModuleWritesAtTheByteRateOfItsBaudRate) {
    QTemporaryDir dir;
    // With answerDelayMs=0, any delay measured comes from pacing at 2400 baud alone.
    const QString path = writeScenario(dir, QStringLiteral("[scenario]\nbaud=2400\npaced=1\n"
                                                           "[faults]\nanswerDelayMs=0\n"
                                                           "[u]\nkind=VNU\nuid=1000000000000001\n"));
    AppClock clock;
    DemoMode demo(clock);
    QString error;
    ASSERT_TRUE(demo.start(path, &error)) << qPrintable(error);
    EXPECT_TRUE(demo.module().paced());
    PtyClient client(demo.portPath());
    ASSERT_TRUE(client.open());
    QElapsedTimer timer;
    timer.start();
    client.send(frame::broadcastScan());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return client.frameCount() >= 1; }, 5000));
    // 54 bytes at 240 bytes per second take at least 220 ms on the line.
    const QString answer = client.frames().value(0);
    // The 54 characters include the '<' and the '>'.
    EXPECT_EQ(answer.size(), 54);
    // The check asks for 200 ms, which is below the 225 ms that 54 bytes need at 240 bytes per
    // second.
    EXPECT_GE(timer.elapsed(), 200);
    EXPECT_EQ(test::AnswerCut(answer).uid(), "1000000000000001");
}

TEST(PtyModuleE2E, UnplugMakesTheProgramsPortFailAndPlugServesOnANewPath) {
    AppClock clock;
    DemoMode demo(clock);
    QString error;
    ASSERT_TRUE(demo.start(QString(), &error)) << qPrintable(error);
    PtyClient client(demo.portPath());
    ASSERT_TRUE(client.open());
    bool failed = false;
    // Any error other than NoError counts, because the module's end going away shows up as an
    // error on this port.
    QObject::connect(&client.port, &QSerialPort::errorOccurred, [&](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError) failed = true;
    });
    demo.module().close();
    EXPECT_FALSE(demo.module().isOpen());
    // The port path is empty while the module is unplugged.
    EXPECT_TRUE(demo.portPath().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return failed; }, 3000));

    ASSERT_TRUE(demo.module().open(&error)) << qPrintable(error);
    // Plugging in again serves a new path, so a new client has to open it.
    PtyClient again(demo.portPath());
    ASSERT_TRUE(again.open());
    again.send(frame::broadcastScan());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return again.frameCount() >= 15; }, 5000));
}

TEST(PtyModuleE2E, ModuleFolderGivesTheModuleAFixedPathReplacedInOneStep) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("veltrix-sim-module"));
    // Left by a run that did not end cleanly: replaced, not refused.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/pts/99999"), link));
    AppClock clock;
    DemoMode demo(clock);
    demo.setModuleFolder(dir.path());
    QString error;
    ASSERT_TRUE(demo.start(QString(), &error)) << qPrintable(error);
    EXPECT_EQ(demo.portPath(), link);
    EXPECT_TRUE(demo.module().ptyPath().startsWith("/dev/pts/"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), demo.module().ptyPath());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"veltrix-sim-module"}); // no temporary left behind

    // The program opens the link like a port, and is answered.
    PtyClient client(link);
    ASSERT_TRUE(client.open()) << qPrintable(client.port.errorString());
    client.send(frame::broadcastScan());
    EXPECT_TRUE(QTest::qWaitFor([&]() { return client.frameCount() >= 15; }, 5000));

    // A second copy in the same folder takes the path over; the first one going away leaves it be.
    {
        DemoMode other(clock);
        other.setModuleFolder(dir.path());
        ASSERT_TRUE(other.start(QString(), &error)) << qPrintable(error);
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), other.module().ptyPath());
        // Closing the first module leaves the link alone, because the link now points at the
        // second module's pty.
        demo.module().close();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), other.module().ptyPath());
    }
    // ...and its own end removes it.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(link));

    // Unplugged and plugged in again: the same path, a new pty behind it.
    ASSERT_TRUE(demo.module().open(&error)) << qPrintable(error);
    EXPECT_EQ(demo.portPath(), link);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), demo.module().ptyPath());
}

TEST(PtyModuleE2E, ModuleFolderWhereNoLinkCanBeMadeFailsTheStart) {
    QTemporaryDir dir;
    // A path below a regular file: no one, root included, can make anything there.
    const QString file = dir.filePath(QStringLiteral("plain"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    AppClock clock;
    DemoMode demo(clock);
    // The module folder is a regular file, so no link can be made below it. The start must fail,
    // name the link path, and leave the module closed.
    demo.setModuleFolder(file);
    QString error;
    EXPECT_FALSE(demo.start(QString(), &error));
    EXPECT_TRUE(error.contains(file + QStringLiteral("/veltrix-sim-module"))) << qPrintable(error);
    EXPECT_FALSE(demo.module().isOpen());
    EXPECT_TRUE(demo.portPath().isEmpty());
}

TEST(PtyModuleE2E, DemoModeReportsAScenarioThatDoesNotRead) {
    AppClock clock;
    DemoMode demo(clock);
    QString error;
    EXPECT_FALSE(demo.start(QStringLiteral("/nonexistent/x.ini"), &error));
    // The error begins with the scenario path that could not be read.
    EXPECT_TRUE(error.startsWith("/nonexistent/x.ini")) << qPrintable(error);
    EXPECT_TRUE(demo.portPath().isEmpty());
}
