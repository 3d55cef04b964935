// How long a whole "Start" takes for the demo dwelling: couple the six refresh units and the two
// exhaust boxes, write every unit's Q nom and every box's type, then clear, fill and restart every
// box's unit list. Set next to the floor the protocol itself imposes: the blocking pauses of the Q nom
// and box-type steps, the rest a box needs after its list was cleared, and one answer delay for each
// step's confirming answer. A small harness rather than Google Benchmark: a run is one event.
//
// 1. Virtual time: the program's logic against the simulator behind an in-memory port on a virtual
//    clock, as the tests run it. Shows whether any wait wakes later than it must or any pause is
//    longer than needed; the machine's speed plays no part.
// 2. Real time: the program's own serial path (the serial worker opening a pty, the application
//    clock, the event loop) against the simulator serving the demo on that pty at 38400 baud, wired
//    as --simulate wires it.
//
//   build-bench/bench/upload_run_bench [--trace] [answer delays for the pty runs, ms; default 40 250]
//
// --trace prints every frame the devices hear and every answer they give, with the clock's time.
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/launcher.h"
#include "link/memory_serial_port.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "sim/demo_mode.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/framed_port.h"

#include "demo_dwelling.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

using namespace veltrix;

namespace {

using namespace veltrix::bench;

// Blocking pauses and rests of the steps, as the protocol asks for them.
constexpr qint64 kQnomPausesMs = 200 + 300; // after the write, after the Q nom read
constexpr qint64 kBoxTypePauseMs = 200;     // after the write
constexpr qint64 kAfterClearMs = 5000;      // before a cleared box takes units again
constexpr int kBaud = 38400;
constexpr qint64 kGiveUpMs = 300'000;

constexpr int kUnits = int(std::size(kRooms));
constexpr int kBoxCount = int(std::size(kBoxes));
constexpr int kAdds = kUnits; // every unit is in a room of one box
// Steps that wait for one confirming answer: couple each device; Q nom; box type; clear, add each
// unit, restart per box.
constexpr int kConfirmedSteps = (kUnits + kBoxCount) + kUnits + kBoxCount + kBoxCount + kAdds + kBoxCount;
// Frames a run without retries sends: a Q nom step sends three, a box-type step two.
constexpr int kFramesWithoutRetries =
    (kUnits + kBoxCount) + 3 * kUnits + 2 * kBoxCount + kBoxCount + kAdds + kBoxCount;

qint64 floorMs(qint64 delay) {
    return kUnits * kQnomPausesMs + kBoxCount * kBoxTypePauseMs + kBoxCount * kAfterClearMs +
           kConfirmedSteps * delay;
}

// The same floor, but with the Q nom read's answer arriving inside the 300 ms pause that follows the
// read (it is decoded when the pause ends, and the step is confirmed as it starts to wait): a Q nom
// step then costs max(300, D) after the write's pause, not 300 + D.
qint64 overlapFloorMs(qint64 delay) {
    return floorMs(delay) - kUnits * std::min<qint64>(delay, 300);
}

sim::Faults faultsFor(int delay) {
    sim::Faults f; // nothing lost, damaged, split or repeated
    f.answerDelayMs = delay;
    f.answerSpacingMs = 0;
    return f;
}

// What the simulated devices heard and said during a run.
struct AirLog {
    int frames = 0;
    // Bytes of the answers a step waits for. A refresh unit's memory reads are not among them: the
    // Q nom read is answered during the pause that follows it, and the minimum-flow read after its
    // step has ended.
    qint64 waitedForBytes = 0;
    bool trace = false;

    void listen(sim::SimNetwork& net, const Clock& clock) {
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this, &clock](const QString& f) {
            ++frames;
            if (trace) std::printf("%8lld heard  %s\n", (long long)clock.nowMs(), qPrintable(f));
        });
        QObject::connect(&net, &sim::SimNetwork::answerDelivered, [this, &clock](const QString& f) {
            // "<" site(5) type(3) id(3) addressee(6) group(1) command(3): a unit's "REA" is a read.
            const bool unitRead = f.mid(6, 3) == QLatin1String("VNU") && f.mid(19, 3) == QLatin1String("REA");
            if (!unitRead) waitedForBytes += f.size();
            if (trace) std::printf("%8lld answer %s\n", (long long)clock.nowMs(), qPrintable(f));
        });
    }
    void reset() {
        frames = 0;
        waitedForBytes = 0;
    }
    // Ten bits per byte.
    double lineMs(int baud) const { return double(waitedForBytes) * 10.0 * 1000.0 / baud; }
};

// What a run left behind: every phase's panel lime, and no frame repeated.
struct RunCheck {
    bool allLime = true;
    int frames = 0;
    QString problem() const {
        if (!allLime) return QStringLiteral("a phase reported errors");
        if (frames != kFramesWithoutRetries)
            return QStringLiteral("%1 frames sent, %2 expected without retries")
                .arg(frames)
                .arg(kFramesWithoutRetries);
        return {};
    }
};

RunCheck check(Application& app, int frames) {
    RunCheck c;
    c.frames = frames;
    UploadPageModel& upload = app.commissioning().uploadPage();
    for (const Field* panel :
         {&upload.pconnectall, &upload.psetqnom, &upload.psetboxtype, &upload.paddrefunits})
        c.allLime = c.allLime && panel->color() == QLatin1String("lime");
    return c;
}

void printFigures(const char* what, int delay, qint64 measured, const RunCheck& c) {
    const qint64 floor = floorMs(delay);
    const qint64 overlap = overlapFloorMs(delay);
    std::printf("%-8s D=%3d ms: %6lld ms; floor %6lld ms, ratio %.4f; floor with the Q nom answer inside "
                "its pause %6lld ms, ratio %.4f; %d frames%s%s\n",
                what, delay, (long long)measured, (long long)floor, double(measured) / double(floor),
                (long long)overlap, double(measured) / double(overlap), c.frames,
                c.problem().isEmpty() ? "" : "; ", qPrintable(c.problem()));
}

// ---- 1. Virtual time ----

bool runVirtual(int delay, bool trace) {
    // Outlive the rig: closing the application at its end would let an unfinished run finish.
    AirLog air;
    bool done = false;
    DemoRig rig(delay);

    air.trace = trace;
    air.listen(rig.net, rig.clock);
    const qint64 begin = rig.clock.nowMs();
    rig.app.commissioning().StartClick().then([&done]() { done = true; });
    // Millisecond by millisecond: the clock runs every timer at its own moment on the way, so the end
    // is seen within a millisecond.
    while (!done && rig.clock.nowMs() - begin < kGiveUpMs)
        rig.clock.advance(1);
    if (!done) {
        std::printf("virtual D=%3d ms: the run did not end within %lld ms\n", delay, (long long)kGiveUpMs);
        return false;
    }
    const RunCheck c = check(rig.app, air.frames);
    printFigures("virtual", delay, rig.clock.nowMs() - begin, c);
    return c.problem().isEmpty();
}

// ---- 2. Real time over a pty ----

bool runPty(QCoreApplication& qapp, int delay, bool trace) {
    QTemporaryDir dir;
    QTemporaryDir emptySysfs; // no USB devices: the simulator's pty is the only module
    AppClock clock;
    // Outlive the simulator and the application: closing the application at its end would let an
    // unfinished run finish.
    AirLog air;
    QElapsedTimer wall;
    qint64 measured = -1;
    bool opened = false;
    // The simulator on the UI thread, as --simulate runs it.
    sim::DemoMode demo(clock);
    QString error;
    if (!demo.start(QString(), &error)) {
        std::printf("pty      D=%3d ms: the simulator did not start: %s\n", delay, qPrintable(error));
        return false;
    }
    demo.network().setFaults(faultsFor(delay));
    demo.module().setPacing(kBaud, true);

    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app(clock, Folders::fromStart(dir.filePath(QStringLiteral("program"))), dialogs, launcher);
    Session& s = app.session();
    s.folders.create();
    // Not a first run: the start-up opens the stored port, which is the simulator's.
    s.settings.setValue(QStringLiteral("init"), QStringLiteral("start"), QStringLiteral("0"));
    s.settings.setValue(QStringLiteral("Communication"), QStringLiteral("Comport"), demo.portPath());
    app.linkController().discovery().setSysfsRoot(emptySysfs.path());
    app.linkController().discovery().setModulePath(demo.portPath());

    air.trace = trace;
    air.listen(demo.network(), clock);

    QObject::connect(&app.shell(), &AppShell::startupFinished, [&]() {
        opened = app.linkController().bPortOpened;
        if (!opened) {
            qapp.quit();
            return;
        }
        buildDemoProject(app, demo.network());
        air.reset();
        // Starts on a fresh pass of the event loop, as a click would.
        QTimer::singleShot(0, [&]() {
            wall.start();
            app.commissioning().StartClick().then([&]() {
                measured = wall.elapsed();
                qapp.quit();
            });
        });
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &qapp, &QCoreApplication::quit);
    giveUp.start(int(kGiveUpMs));
    app.shell().FormCreate();
    qapp.exec();

    if (!opened) {
        std::printf("pty      D=%3d ms: the program did not open the simulator's pty %s\n", delay,
                    qPrintable(demo.portPath()));
        return false;
    }
    if (measured < 0) {
        std::printf("pty      D=%3d ms: the run did not end within %lld ms\n", delay, (long long)kGiveUpMs);
        return false;
    }
    const RunCheck c = check(app, air.frames);
    printFigures("pty", delay, measured, c);
    // The module needs time to put the awaited answers on the line; the floor above leaves it out.
    const double line = air.lineMs(kBaud);
    const double withLine = double(overlapFloorMs(delay)) + line;
    std::printf("         the awaited answers' time on the line at %d baud: %.0f ms; floor with the Q nom "
                "answer inside its pause plus that %.0f ms, ratio %.4f\n",
                kBaud, line, withLine, double(measured) / withLine);
    return c.problem().isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    bool trace = false;
    std::vector<int> ptyDelays;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--trace")
            trace = true;
        else
            ptyDelays.push_back(std::atoi(argv[i]));
    }
    if (ptyDelays.empty()) ptyDelays = {40, 250};

    std::printf("demo dwelling, site %d: %d refresh units, %d exhaust boxes, %d units to list; %d "
                "confirmed steps, %d frames without retries\n",
                kSite, kUnits, kBoxCount, kAdds, kConfirmedSteps, kFramesWithoutRetries);
    std::printf("floor = %d x %lld ms (Q nom pauses) + %d x %lld ms (box type pause) + %d x %lld ms "
                "(rest after clear) + %d x D\n",
                kUnits, (long long)kQnomPausesMs, kBoxCount, (long long)kBoxTypePauseMs, kBoxCount,
                (long long)kAfterClearMs, kConfirmedSteps);
    bool ok = true;
    for (int delay : {40, 250})
        ok = runVirtual(delay, trace) && ok;
    for (int delay : ptyDelays)
        ok = runPty(qapp, delay, trace) && ok;
    return ok ? 0 : 1;
}
