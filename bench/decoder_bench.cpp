// Decoder throughput on a realistic mix of answers, the cost of the console's once-a-second work, and
// the memory of a device table that has heard 1000 devices.
#include "shell/application.h"
#include "app/dialogs.h"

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

// What a commissioned dwelling sends while the console is open: status of six refresh units and two
// boxes, heating/cooling status, scan answers, reads, and the odd non-frame.
QStringList realisticMix() {
    QStringList mix;
    const QString refData = QStringLiteral("1120+12.5+45.008001000250080");
    const QString exhData = QStringLiteral("1500504501055.51203021.5");
    for (int id = 1; id <= 6; ++id)
        mix << answer(1, "VNU", id, "A", "MSA", refData);
    for (int id = 7; id <= 8; ++id)
        mix << answer(1, "EXH", id, "D", "M3H", exhData);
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
    Fixture() { app.session().main[QStringLiteral("SiteFilter")].setText(QStringLiteral("1")); }
};

// Frames through the sequencer into the decoder, with the grid refresh after each device answer, as in
// the running program.
void BM_DecodeRealisticMix(benchmark::State& state) {
    Fixture f;
    const QStringList mix = realisticMix();
    qsizetype i = 0;
    for (auto _ : state) {
        f.app.session().seq.deliverFrame(mix.at(i));
        i = (i + 1) % mix.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeRealisticMix);

// The decoder alone, without grid refreshes.
void BM_DecodeOnly(benchmark::State& state) {
    Fixture f;
    f.app.decoder().btnUpdateGridClick = nullptr;
    const QStringList mix = realisticMix();
    qsizetype i = 0;
    for (auto _ : state) {
        f.app.decoder().DecodeData(mix.at(i));
        i = (i + 1) % mix.size();
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeOnly);

// Feeds status answers of `devices` refresh units spread over sites of 100 ids each.
void hear(Fixture& f, int devices) {
    const QString refData = QStringLiteral("1120+12.5+45.008001000250080");
    for (int n = 0; n < devices; ++n) {
        const int site = 1 + n / 100, id = 1 + n % 100;
        f.app.decoder().DecodeData(scan(site, "VNU", id, "A", n + 1, "1"));
        f.app.decoder().DecodeData(answer(site, "VNU", id, "A", "MSA", refData));
    }
}

// The one-second work (ageing, ventilation grids, identity grid) with 1000 devices heard and 100 live
// units on the filtered site.
void BM_OneSecondTick(benchmark::State& state) {
    Fixture f;
    hear(f, 1000);
    DeviceConsole& c = f.app.deviceConsole();
    for (auto _ : state) {
        c.btnUpdateUIDGridClick();
        c.ageDevices();
        c.btnUpdateGridClick();
    }
}
BENCHMARK(BM_OneSecondTick);

// Heap taken by the device table (and its UID list entries) after hearing 1000 devices.
void BM_DeviceTableMemory1000(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        Fixture f;
        f.app.decoder().btnUpdateGridClick = nullptr;
        // Memos and lists are bounded or shared with the view; the table itself is what is measured.
        DeviceTable table;
        const QString refData = QStringLiteral("1120+12.5+45.008001000250080");
        const size_t before = mallinfo2().uordblks;
        for (int n = 0; n < 1000; ++n) {
            DeviceRecord& r = table.at(1 + n / 100, 1 + n % 100);
            r.sUID = uid(n + 1);
            r.sSite = pad3(1 + n / 100);
            r.sID = pad3(1 + n % 100);
            r.sGroupNr = QStringLiteral("A");
            r.sProductType = QStringLiteral("man co2");
            r.sMode = QStringLiteral("AUTOMATIC");
            r.sAirvalveStat = refData.mid(0, 1);
            r.sM3H = refData.mid(1, 3);
            r.sOutsideAir = refData.mid(4, 5);
            r.sAvgWaterTemp = refData.mid(9, 5);
            r.sCO2Level = refData.mid(14, 4);
            r.sMaxM3H = refData.mid(22, 3);
            r.sM3HforRH = refData.mid(25, 3);
            r.nKind = 1;
            r.nAliveTime = 3600;
        }
        bytes = double(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(table);
    }
    state.counters["table_bytes"] = bytes;
    state.counters["bytes_per_device"] = bytes / 1000;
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
