// How long it takes to recover from one refresh unit that was silent during "Start", in the demo
// dwelling (six refresh units, two exhaust boxes): "Retry failed" against a second whole "Start",
// both from the state the first run left and with the unit answering again. On virtual time, as the
// tests run the logic against the simulator, so that the figures are the protocol's waits and pauses
// and not the machine's speed; the processor time each run takes on this machine is printed beside.
//
//   build-bench/bench/retry_bench [answer delay, ms; default 40]
//
// Exits with 1 when a run does not end with every step of every device OK.
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/launcher.h"
#include "commissioning/upload_state.h"
#include "link/memory_serial_port.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/framed_port.h"

#include "demo_dwelling.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>

using namespace veltrix;

namespace {

using namespace veltrix::bench;

constexpr qint64 kGiveUpMs = 600'000;

// The unit that does not answer during the first run.
const char* const kSilent = "Bedroom 2 unit";

struct Rig : DemoRig {
    int frames = 0;

    explicit Rig(int delay) : DemoRig(delay) {
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this]() { ++frames; });
    }
    ~Rig() {
        app.link().link.setPort(nullptr);
        app.session().seq.close();
    }
    // Runs a handler to its end, millisecond by millisecond; its virtual duration, or -1.
    struct Timing {
        qint64 virtualMs = -1;
        qint64 cpuUs = 0;
        int frames = 0;
    };
    // The handler is started here: it sends its first frame as it starts.
    Timing run(const std::function<QCoro::Task<>()>& handler) {
        bool done = false;
        const qint64 begin = clock.nowMs();
        const int framesBefore = frames;
        QElapsedTimer cpu;
        cpu.start();
        handler().then([&done]() { done = true; });
        while (!done && clock.nowMs() - begin < kGiveUpMs)
            clock.advance(1);
        // A frame written in the run's last millisecond reaches the devices within that millisecond.
        clock.advance(0);
        Timing t;
        t.cpuUs = cpu.nsecsElapsed() / 1000;
        t.frames = frames - framesBefore;
        if (done) t.virtualMs = clock.nowMs() - begin;
        return t;
    }
    // The first "Start" with the unit silent, then the unit back.
    bool failOneUnit() {
        deviceOf(net, kSilent).present = false;
        const Timing first = run([this]() { return app.commissioning().StartClick(); });
        deviceOf(net, kSilent).present = true;
        const UploadState& state = app.commissioning().uploadState();
        const QString silent = deviceOf(net, kSilent).uid;
        return first.virtualMs >= 0 && state.status(silent, UploadStep::Coupling) == StepStatus::Failed &&
               state.status(silent, UploadStep::Qnom) == StepStatus::Failed;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int delay = argc > 1 ? std::atoi(argv[1]) : 40;

    Rig retryRig(delay);
    Rig startRig(delay);
    if (!retryRig.failOneUnit() || !startRig.failOneUnit()) {
        std::printf("the first run did not leave the silent unit failed\n");
        return 1;
    }
    const Rig::Timing retry =
        retryRig.run([&]() { return retryRig.app.commissioning().btnRetryFailedClick(); });
    const Rig::Timing start = startRig.run([&]() { return startRig.app.commissioning().StartClick(); });
    const bool ok = retry.virtualMs >= 0 && start.virtualMs >= 0 &&
                    retryRig.app.commissioning().uploadState().allOk() &&
                    startRig.app.commissioning().uploadState().allOk();
    std::printf("answer delay %d ms, one unit silent during the first Start\n", delay);
    std::printf("retry failed : %6lld ms virtual, %3d frames, %7.1f ms processor\n",
                (long long)retry.virtualMs, retry.frames, double(retry.cpuUs) / 1000.0);
    std::printf("second Start : %6lld ms virtual, %3d frames, %7.1f ms processor\n",
                (long long)start.virtualMs, start.frames, double(start.cpuUs) / 1000.0);
    if (start.virtualMs > 0)
        std::printf("retry / Start: %.1f %% of the virtual time (goal: at most 15 %%)\n",
                    100.0 * double(retry.virtualMs) / double(start.virtualMs));
    if (!ok) std::printf("a run did not end with every step of every device OK\n");
    return ok ? 0 : 1;
}
