// Decoder throughput on a realistic mix of answers, with and without the console's grids; the cost of
// frames while the filtered site holds 100 live devices (frames from that site and from another one);
// the cost of a scan answer once many devices have been heard; the console's once-a-second work; and
// the memory that the device table takes for 1000 devices heard through the decoder.
//
// Every frame goes through the sequencer into the decoder as in the running program. After each frame
// the virtual clock is advanced by the grids' redraw interval, so that every frame is followed by its
// redraw: the most refreshing the grids can be asked to do.
#include "app/dialogs.h"
#include "shell/application.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace veltrix;

namespace {

QString pad3(int v) {
    return QString::number(v).rightJustified(3, QLatin1Char('0'));
}
QString uid(int n) {
    return QString::number(n).rightJustified(16, QLatin1Char('0'));
}

QString answer(int site, const char* type, int id, const char* group, const char* command,
               const QString& data) {
    return QStringLiteral("00") + pad3(site) + QLatin1String(type) + pad3(id) + QStringLiteral("PCU999") +
           QLatin1String(group) + QLatin1String(command) + data + QStringLiteral("123");
}

QString scan(int site, const char* type, int id, const char* group, int n, const char* state) {
    return QStringLiteral("00") + pad3(site) + QLatin1String(type) + pad3(id) + QStringLiteral("ALL999") +
           QLatin1String(group) + QStringLiteral("UID") + uid(n) + QStringLiteral("0412") +
           QLatin1String(state) + pad3(site) + QLatin1String(group) + pad3(id) + QStringLiteral("123");
}

const QString kRefData = QStringLiteral("1120+12.5+45.008001000250080");
const QString kExhData = QStringLiteral("1500504501055.51203021.5");

// What a commissioned dwelling sends while the console is open: status of six refresh units and two
// boxes, heating/cooling status, scan answers, reads, and the odd non-frame.
QStringList realisticMix() {
    QStringList mix;
    for (int id = 1; id <= 6; ++id)
        mix << answer(1, "VNU", id, "A", "MSA", kRefData);
    for (int id = 7; id <= 8; ++id)
        mix << answer(1, "EXH", id, "D", "M3H", kExhData);
    mix << answer(1, "HKC", 10, "H", "MH2", QStringLiteral("ab3456789X+21.5Y045"));
    mix << answer(1, "HKC", 10, "H", "SDI", QStringLiteral("1+35.02+18.0314"));
    for (int id = 1; id <= 6; ++id)
        mix << scan(1, "VNU", id, "A", id, "1");
    mix << scan(1, "EXH", 7, "D", 7, "1") << scan(2, "VNU", 1, "A", 20, "1");
    mix << answer(1, "VNU", 3, "A", "REA", QStringLiteral("021090"))
        << answer(1, "VNU", 3, "A", "RPN", QStringLiteral("027002"));
    mix << QStringLiteral("OK");
    return mix;
}

struct Fixture {
    QTemporaryDir dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app{clock, Folders::fromStart(dir.path()), dialogs, launcher};
    Fixture() { app.windows().frame.SiteFilter.setText(QStringLiteral("1")); }

    // One frame, then its redraw.
    void deliver(const QString& frame) {
        app.session().seq.deliverFrame(frame);
        clock.advance(DeviceConsole::kRedrawMs);
    }
    // The decoder alone: nothing listens for the devices it changed.
    void gridsOff() { QObject::disconnect(&app.decoder(), nullptr, &app.deviceConsole(), nullptr); }
};

void countFrames(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The mix with the grids following every frame, as in the running program.
void BM_DecodeRealisticMix(benchmark::State& state) {
    Fixture f;
    const QStringList mix = realisticMix();
    qsizetype i = 0;
    for (auto _ : state) {
        f.deliver(mix.at(i));
        i = (i + 1) % mix.size();
    }
    countFrames(state);
}
BENCHMARK(BM_DecodeRealisticMix);

// The mix through the decoder alone, without grids.
void BM_DecodeOnly(benchmark::State& state) {
    Fixture f;
    f.gridsOff();
    const QStringList mix = realisticMix();
    qsizetype i = 0;
    for (auto _ : state) {
        f.deliver(mix.at(i));
        i = (i + 1) % mix.size();
    }
    countFrames(state);
}
BENCHMARK(BM_DecodeOnly);

// 100 live refresh units on the filtered site 1 (and 100 on site 2), shown in the console's grid;
// then status answers from site 1 (argument 1) or from site 2 (argument 2), one frame per pass.
void BM_Decode100DevicesOnFilteredSite(benchmark::State& state) {
    Fixture f;
    for (int site : {1, 2})
        for (int id = 1; id <= 100; ++id)
            f.deliver(answer(site, "VNU", id, "A", "MSA", kRefData));
    f.app.deviceConsole().btnUpdateGridClick();
    const int site = int(state.range(0));
    QStringList frames;
    for (int id = 1; id <= 100; ++id)
        frames << answer(site, "VNU", id, "A", "MSA", kRefData);
    qsizetype i = 0;
    for (auto _ : state) {
        f.deliver(frames.at(i));
        i = (i + 1) % frames.size();
    }
    countFrames(state);
}
BENCHMARK(BM_Decode100DevicesOnFilteredSite)->ArgName("site")->Arg(1)->Arg(2);

// A scan answer of a known, not coupled refresh unit after `devices` others have been heard (so that
// the "not assigned" list holds that many UIDs); the decoder alone.
void BM_ScanAnswerWithDevicesHeard(benchmark::State& state) {
    Fixture f;
    f.gridsOff();
    const int devices = int(state.range(0));
    for (int n = 0; n < devices; ++n)
        f.deliver(scan(1 + n / 100, "VNU", 1 + n % 100, "A", n + 1, "0"));
    QStringList frames;
    for (int n = devices - 50; n < devices; ++n)
        frames << scan(1 + n / 100, "VNU", 1 + n % 100, "A", n + 1, "0");
    qsizetype i = 0;
    for (auto _ : state) {
        f.deliver(frames.at(i));
        i = (i + 1) % frames.size();
    }
    countFrames(state);
}
BENCHMARK(BM_ScanAnswerWithDevicesHeard)->ArgName("devices")->Arg(1000)->Arg(10000);

// Scan and status answers of `devices` refresh units spread over sites of 100 ids each.
void hear(Fixture& f, int devices) {
    for (int n = 0; n < devices; ++n) {
        const int site = 1 + n / 100, id = 1 + n % 100;
        f.deliver(scan(site, "VNU", id, "A", n + 1, "1"));
        f.deliver(answer(site, "VNU", id, "A", "MSA", kRefData));
    }
}

// The one-second work (ageing, ventilation grids, identity grid) with 1000 devices heard and 100 live
// units on the filtered site.
void BM_OneSecondTick(benchmark::State& state) {
    Fixture f;
    f.gridsOff();
    hear(f, 1000);
    DeviceConsole& c = f.app.deviceConsole();
    for (auto _ : state) {
        c.btnUpdateUIDGridClick();
        c.ageDevices();
        c.btnUpdateGridClick();
    }
}
BENCHMARK(BM_OneSecondTick);

// Heap taken by the device table after the decoder has heard 1000 refresh units (a scan answer and a
// status answer each): what the table gives back when it is emptied. `heap_growth_bytes` is all that
// the decoding kept (table, UID lists, memos, UID list entries).
void BM_DeviceTableMemory1000(benchmark::State& state) {
    double tableBytes = 0, growth = 0;
    for (auto _ : state) {
        Fixture f;
        f.gridsOff();
        const size_t before = mallinfo2().uordblks;
        hear(f, 1000);
        const size_t heard = mallinfo2().uordblks;
        f.app.link().answers.sProduct.clear();
        const size_t emptied = mallinfo2().uordblks;
        tableBytes = double(heard) - double(emptied);
        growth = double(heard) - double(before);
    }
    state.counters["table_bytes"] = tableBytes;
    state.counters["bytes_per_device"] = tableBytes / 1000;
    state.counters["heap_growth_bytes"] = growth;
    state.counters["dense_table_bytes"] = double(sizeof(DeviceRecord)) * 1000 * 1000;
}
BENCHMARK(BM_DeviceTableMemory1000)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
