// The veltrix-sim tool as a person runs it: the pty path on its first line, frames logged, commands
// on stdin and on a local socket.
#include "link/frame.h"
#include "sim/answer_cut.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSerialPort>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// The tool sits in the build folder, one above the test executables.
QString simBinary() {
    // VELTRIX_BINARY_DIR, when set, replaces the default folder one level above this test
    // executable.
    const QString dir = qEnvironmentVariable("VELTRIX_BINARY_DIR");
    return (dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : dir) +
           QStringLiteral("/veltrix-sim");
}

// Runs the tool and appends its stdout to out as the output arrives. This only works while
// something processes events, which the qWaitFor calls do.
struct SimProcess {
    QProcess process;
    QByteArray out;
    SimProcess() {
        QObject::connect(&process, &QProcess::readyReadStandardOutput,
                         [this]() { out += process.readAllStandardOutput(); });
    }
    // Kills a tool that is still running, so a test that fails early does not leave the process
    // behind.
    ~SimProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
    }
    QString ptyPath() {
        // The first line of output is the pty path. If no newline arrives within 5 s, the result
        // is empty and the caller's "/dev/" check fails.
        if (!QTest::qWaitFor([this]() { return out.contains('\n'); }, 5000)) return {};
        return QString::fromLocal8Bit(out.left(out.indexOf('\n')));
    }
    bool waitOutput(const QByteArray& text) {
        return QTest::qWaitFor([&]() { return out.contains(text); }, 5000);
    }
};

// Collects what the devices send until `expected` frames or the time are reached.
QStringList collect(QSerialPort& port, int expected, int ms = 3000) {
    QByteArray bytes;
    // The timeout result is ignored: whatever arrived is still cut into frames, so a caller sees a
    // short list rather than nothing.
    static_cast<void>(QTest::qWaitFor(
        [&]() {
            bytes += port.readAll();
            return bytes.count('>') >= expected;
        },
        ms));
    QStringList frames;
    // Each part is cut from its '<' and gets back the '>' that the split removed. For example,
    // "x<A>y<B>" gives "<A>" and "<B>", and the tail after the last '>' holds no '<', so it is
    // dropped.
    for (const QByteArray& part : bytes.split('>'))
        if (part.contains('<')) frames << QString::fromLatin1(part.mid(part.indexOf('<'))) + QLatin1Char('>');
    return frames;
}

// Sends a scan and collects the answers.
QStringList scan(QSerialPort& port, int expected, int ms = 3000) {
    // Throws away bytes already waiting, so only answers to this scan are counted.
    port.readAll();
    port.write(frame::toWire(frame::broadcastScan()));
    return collect(port, expected, ms);
}

} // namespace

TEST(VeltrixSimE2E, ServesThePtyLogsFramesAndTakesCommandsFromStdinAndASocket) {
    if (!QFileInfo::exists(simBinary())) GTEST_SKIP() << "veltrix-sim not built";
    // The process id in the socket name keeps test runs going at the same time from sharing a
    // server.
    const QString socketName = QStringLiteral("veltrix-sim-test-%1").arg(QCoreApplication::applicationPid());
    SimProcess sim;
    sim.process.start(simBinary(), {QStringLiteral("--socket"), socketName});
    const QString path = sim.ptyPath();
    ASSERT_TRUE(path.startsWith("/dev/")) << sim.out.constData();

    QSerialPort port(path);
    ASSERT_TRUE(port.open(QIODevice::ReadWrite));
    // Started without --scenario, the tool is expected to answer one scan with 15 frames.
    QStringList frames = scan(port, 15);
    EXPECT_EQ(frames.size(), 15);
    EXPECT_TRUE(sim.waitOutput("<- <00999PCU999ALL999ZUID212>"));
    EXPECT_TRUE(sim.waitOutput("-> <00000VNU000ALL999AUID1024000000000101"));

    sim.process.write("press 1024000000000103\n");
    ASSERT_TRUE(sim.waitOutput("button pressed: 1024000000000103"));
    // The device announces the press unasked, and the next scan carries it too.
    frames = collect(port, 1);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(test::AnswerCut(frames[0]).uid(), "1024000000000103");
    EXPECT_EQ(test::AnswerCut(frames[0]).state(), '2');
    frames = scan(port, 15);
    int pressed = 0;
    for (const QString& f : frames)
        if (test::AnswerCut(f).uid() == "1024000000000103") pressed += test::AnswerCut(f).state() == '2';
    // Exactly one of the 15 answers to the new scan comes from the pressed device, with state '2'.
    EXPECT_EQ(pressed, 1);

    QLocalSocket socket;
    socket.connectToServer(socketName);
    ASSERT_TRUE(socket.waitForConnected(3000));
    // A command on the socket gets a one-line reply that repeats the setting. After this one, a
    // scan within 800 ms gets no answer, and the log records the dropped frame.
    socket.write("fault drop=1\n");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return socket.canReadLine(); }, 3000));
    EXPECT_TRUE(socket.readLine().contains("drop=1"));
    EXPECT_TRUE(scan(port, 1, 800).isEmpty());
    EXPECT_TRUE(sim.waitOutput("dropped: "));

    sim.process.write("quit\n");
    ASSERT_TRUE(sim.process.waitForFinished(3000));
    EXPECT_EQ(sim.process.exitCode(), 0);
}

TEST(VeltrixSimE2E, RefusesAScenarioThatDoesNotRead) {
    if (!QFileInfo::exists(simBinary())) GTEST_SKIP() << "veltrix-sim not built";
    QProcess p;
    p.start(simBinary(), {QStringLiteral("--scenario"), QStringLiteral("/nonexistent/s.ini")});
    ASSERT_TRUE(p.waitForFinished(5000));
    // An unreadable scenario ends the tool with exit code 2, and its stderr names the path it
    // could not read.
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("/nonexistent/s.ini"));
}
