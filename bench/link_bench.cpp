// Radio link figures.
//
// BM_CommandRoundTrip: one command through the whole link and back. The program (the real
// Application) writes a memory read with RadioLink::SendRaw; the serial worker's reader thread puts it
// on a pty; the simulator (SimNetwork behind a PtyModule, answer delay 0) runs on a thread of its own,
// as the radio module is a device of its own, and answers at once; the answer comes back through the
// reader thread, the framer and the hand-over to the UI thread, and the time is taken when the real
// decoder (DecodeData) has taken it in (LinkController::frameHandedOver).
//
// BM_EchoRoundTripFloor: the floor under that figure. The same command bytes written on the same kind
// of pty (raw mode) and echoed back by a trivial thread on the master side, read back by a blocking
// read: what two crossings of a pty and two thread wake-ups cost on this machine.
//
// Both report median, 99th percentile and maximum in microseconds over kRounds round trips, after
// kWarmUp unmeasured ones; the round trip also reports the median time until the simulator has the
// command (to_sim_median_us), the write half. BM_FramerThroughput: the framer alone.
#include "app/clock.h"
#include "app/dialogs.h"
#include "link/frame.h"
#include "link/framer.h"
#include "shell/application.h"
#include "sim/demo_mode.h"
#include "support/coro.h"
#include "support/pty_pair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace veltrix;

namespace {

constexpr int kWarmUp = 100;
constexpr int kRounds = 2000;
constexpr qint64 kGiveUpNs = 2'000'000'000;
// The simulator keeps the air busy for a millisecond after each answer (its clock counts whole
// milliseconds); commands sent closer together would wait for it. Unmeasured.
constexpr int kGapMs = 2;

// One refresh unit, coupled to site 1, group A, id 11, answering at once.
const char* const kScenario = "[scenario]\nname=link bench\npaced=0\n"
                              "[faults]\nanswerDelayMs=0\nanswerSpacingMs=0\nsplitGapMs=0\n"
                              "[unit]\nkind=VNU\nuid=1000000000000011\ncoupled=1\nsite=1\ngroup=A\nid=11\n";

QString command() {
    return frame::addressed(QStringLiteral("001"), QStringLiteral("VNU"), QStringLiteral("011"),
                            QStringLiteral("A"), QStringLiteral("REA021"));
}

void report(benchmark::State& state, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["rounds"] = double(micros.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

// The simulator on a thread of its own, with its own clock: it answers while the program's threads
// are busy, as a radio module would.
class SimulatorThread {
public:
    SimulatorThread() {
        m_thread.setObjectName(QStringLiteral("simulator"));
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    ~SimulatorThread() {
        QMetaObject::invokeMethod(
            &m_context,
            [this]() {
                m_demo.reset();
                m_clock.reset();
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool start(const QString& scenarioPath, QString* error) {
        bool ok = false;
        QMetaObject::invokeMethod(
            &m_context,
            [&]() {
                m_clock = std::make_unique<AppClock>();
                m_demo = std::make_unique<sim::DemoMode>(*m_clock);
                ok = m_demo->start(scenarioPath, error);
                if (ok) m_path = m_demo->portPath();
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }
    QString path() const { return m_path; }
    // Simulator thread: when it has cut a frame out of what the program wrote.
    template <typename F> void onFrameHeard(F f) {
        QObject::connect(&m_demo->network(), &sim::SimNetwork::frameReceived, &m_demo->network(),
                         [f](const QString&) { f(); });
    }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<AppClock> m_clock;
    std::unique_ptr<sim::DemoMode> m_demo;
    QString m_path;
};

// This thread's event loop, sleeping until an event comes (the variant with a time limit would spin
// and take the processor from the threads being measured). The caller keeps a repeating timer
// running, so that each sleep ends in time to see the deadline.
template <typename Pred> bool pumpUntil(const QElapsedTimer& timer, qint64 deadlineNs, Pred done) {
    while (!done()) {
        if (timer.nsecsElapsed() > deadlineNs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void BM_CommandRoundTrip(benchmark::State& state) {
    QTemporaryDir dir;
    QTemporaryDir emptySysfs;
    const QString scenarioPath = dir.filePath(QStringLiteral("scenario.ini"));
    {
        QFile f(scenarioPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(kScenario) < 0) {
            state.SkipWithError("cannot write the scenario");
            return;
        }
    }
    SimulatorThread simulator;
    QString error;
    if (!simulator.start(scenarioPath, &error)) {
        state.SkipWithError(qPrintable(QStringLiteral("simulator: ") + error));
        return;
    }

    AppClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app(clock, Folders::fromStart(dir.filePath(QStringLiteral("program"))), dialogs, launcher);
    Session& s = app.session();
    LinkController& link = app.linkController();
    s.folders.create();
    link.discovery().setSysfsRoot(emptySysfs.path());
    link.discovery().setModulePath(simulator.path());
    s.settings.setValue(QStringLiteral("Communication"), QStringLiteral("Comport"), simulator.path());

    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(100);
    auto opened = test::start(link.OpenRelaisBoxCommunictionPortClick());
    if (!pumpUntil(timer, timer.nsecsElapsed() + kGiveUpNs, [&] { return opened.done(); }) ||
        !link.bPortOpened) {
        state.SkipWithError("the program could not open the simulator's pty");
        return;
    }

    // The answer to the read, once DecodeData has returned.
    qint64 decodedAt = -1;
    int answers = 0;
    s.seq.setFrameHandler([&](const QString& f) {
        app.decoder().DecodeData(f);
        if (!f.contains(QLatin1String("REA021"))) return;
        decodedAt = timer.nsecsElapsed();
        ++answers;
    });
    // Where the time goes: until the simulator has the command (the write path through the worker).
    std::atomic<qint64> heardAt{-1};
    simulator.onFrameHeard([&heardAt, &timer]() { heardAt = timer.nsecsElapsed(); });
    std::vector<double> toSimulator;

    const QString cmd = command();
    auto roundTrip = [&]() -> std::optional<double> {
        bool gapOver = false;
        QTimer::singleShot(kGapMs, [&gapOver]() { gapOver = true; });
        pumpUntil(timer, timer.nsecsElapsed() + kGiveUpNs, [&] { return gapOver; });
        const int before = answers;
        const qint64 sentAt = timer.nsecsElapsed();
        app.link().link.SendRaw(cmd);
        if (!pumpUntil(timer, sentAt + kGiveUpNs, [&] { return answers != before; })) return std::nullopt;
        toSimulator.push_back(double(heardAt - sentAt) / 1000.0);
        return double(decodedAt - sentAt) / 1000.0;
    };

    for (int i = 0; i < kWarmUp; ++i) {
        if (!roundTrip()) {
            state.SkipWithError("no answer while warming up");
            return;
        }
    }
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        toSimulator.clear();
        for (int i = 0; i < kRounds; ++i) {
            const std::optional<double> us = roundTrip();
            if (!us) {
                state.SkipWithError("an answer was lost");
                return;
            }
            micros.push_back(*us);
        }
    }
    report(state, micros);
    std::sort(toSimulator.begin(), toSimulator.end());
    state.counters["to_sim_median_us"] = toSimulator[toSimulator.size() / 2];
}
BENCHMARK(BM_CommandRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EchoRoundTripFloor(benchmark::State& state) {
    test::PtyPair pty;
    if (!pty.ok()) {
        state.SkipWithError("no pty");
        return;
    }
    const int slave = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        state.SkipWithError("cannot open the pty");
        return;
    }
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave, TCSANOW, &tio);

    // The trivial module: every byte straight back.
    std::atomic<bool> stop{false};
    std::thread echo([&]() {
        const int master = pty.masterFd();
        char buf[512];
        while (!stop) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) continue;
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(master, buf + done, size_t(n - done));
                if (w <= 0) break;
                done += w;
            }
        }
    });

    const QByteArray bytes = frame::toWire(command());
    QElapsedTimer timer;
    timer.start();
    auto roundTrip = [&]() -> std::optional<double> {
        const qint64 sentAt = timer.nsecsElapsed();
        if (::write(slave, bytes.constData(), size_t(bytes.size())) != bytes.size()) return std::nullopt;
        char buf[512];
        qsizetype got = 0;
        while (got < bytes.size()) {
            pollfd p{slave, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return std::nullopt;
            const ssize_t n = ::read(slave, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            got += n;
        }
        return double(timer.nsecsElapsed() - sentAt) / 1000.0;
    };

    std::vector<double> micros;
    bool lost = false;
    for (int i = 0; i < kWarmUp && !lost; ++i)
        lost = !roundTrip();
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < kRounds && !lost; ++i) {
            const std::optional<double> us = roundTrip();
            if (us)
                micros.push_back(*us);
            else
                lost = true;
        }
    }
    stop = true;
    echo.join();
    ::close(slave);
    if (lost) {
        state.SkipWithError("an echo was lost");
        return;
    }
    report(state, micros);
}
BENCHMARK(BM_EchoRoundTripFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramerThroughput(benchmark::State& state) {
    QByteArray stream;
    const QByteArray one =
        frame::toWire(frame::withChecksum(QStringLiteral("<00002VNU001PCU999AM1A0800120035>"))) + "\r\n";
    while (stream.size() < 1 << 20)
        stream += one;
    Framer framer;
    qint64 frames = 0;
    for (auto _ : state) {
        framer.feed(stream, [&frames](const QString& f) {
            benchmark::DoNotOptimize(f.size());
            ++frames;
        });
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FramerThroughput)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The serial worker hands frames to this thread's event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
