// Radio link figures: the time from the last byte of an answer written on the far end of a pty to the
// end of DecodeData (median and 99th percentile over 1000 frames), and the framer's throughput.
#include "app/clock.h"
#include "app/sequencer.h"
#include "link/frame.h"
#include "link/framer.h"
#include "link/serial_com_tread.h"
#include "support/pty_pair.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace veltrix;

static void BM_PtyToDecodeLatency(benchmark::State& state) {
    VirtualClock clock;
    Sequencer seq(clock);
    test::PtyPair pty;
    if (!pty.ok()) {
        state.SkipWithError("no pty");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    qint64 decodedAt = -1;
    int decoded = 0;
    // Stands in for DecodeData: reads the fields a real decoder cuts by position.
    seq.setFrameHandler([&](const QString& f) {
        benchmark::DoNotOptimize(f.mid(2, 3).toInt() + f.mid(18, 3).size());
        ++decoded;
        decodedAt = timer.nsecsElapsed();
    });
    SerialComTread worker;
    QObject::connect(&worker, &SerialComTread::frameReceived, &worker,
                     [&](const QString& f) { seq.deliverFrame(f); });
    if (!worker.OpenPort(pty.slavePath(), QStringLiteral("38400,N,8,1"))) {
        state.SkipWithError("cannot open the pty");
        return;
    }
    const QByteArray answer =
        frame::toWire(frame::withChecksum(QStringLiteral("<00002VNU001PCU999AREA021150>")));
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < 1000; ++i) {
            const int before = decoded;
            // Measured from just before the write: the frame is a single write, so its last byte is
            // on the wire no later than that call; this bounds the latency from above.
            const qint64 written = timer.nsecsElapsed();
            pty.write(answer);
            while (decoded == before && timer.nsecsElapsed() - written < 2'000'000'000LL)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (decoded == before) {
                state.SkipWithError("frame lost");
                return;
            }
            micros.push_back(double(decodedAt - written) / 1000.0);
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    worker.terminate();
}
BENCHMARK(BM_PtyToDecodeLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_FramerThroughput(benchmark::State& state) {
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

int main(int argc, char** argv) {
    // The worker hands frames to this thread's event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
