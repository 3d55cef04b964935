// The live plots against the simulator on virtual time: the status requests of a polling round, byte
// for byte and paced as "Start all" paces its units; the values of the answers in the series of their
// quantity; the bound of a device's samples; the CSV read back; and that stopping stops the requests.
#include "console/live_plots.h"
#include "link/frame.h"
#include "support/sim_harness.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace veltrix;

namespace {

struct Heard {
    qint64 ms;
    QString frame;
};

struct LivePlotsScenario : ::testing::Test, test::SimHarness {
    LivePlots& plots = app.livePlots();
    LivePlotsModel& m = plots.model();
    std::vector<Heard> heard; // what the devices received, and when

    void SetUp() override {
        sim::Scenario sc;
        sim::SimDevice unit;
        unit.kind = sim::DeviceKind::RefreshUnit;
        unit.uid = QStringLiteral("1024000000000105");
        unit.coupled = true;
        unit.site = 2;
        unit.group = QLatin1Char('A');
        unit.id = 5;
        unit.co2Level = 820;
        unit.outsideAir = 7.5;
        unit.setCell(sim::cell::NominalFlow, 90);
        unit.setCell(sim::cell::MaximumFlow, 180);
        sim::SimDevice box;
        box.kind = sim::DeviceKind::ExhaustBox;
        box.uid = QStringLiteral("2048000000000207");
        box.coupled = true;
        box.site = 2;
        box.group = QLatin1Char('D');
        box.id = 7;
        box.averageRh = 62.5;
        box.airTemp = 23.5;
        box.setCell(sim::cell::BoxType, 1);
        sc.devices = {unit, box};
        startWith(sc);
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this](const QString& fr) {
            heard.push_back({clock.nowMs(), fr});
        });
        // The devices become known as a technician makes them known: by a scan.
        click(win.frame.btnScan);
        clock.advance(12000);
        heard.clear();
    }
    std::vector<Heard> statusRequests() const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.frame.contains(QLatin1String("STA"))) out.push_back(h);
        return out;
    }
    // A button of the plots window, as its view would press it.
    void press(Field& button) {
        EXPECT_TRUE(plots.window().trigger(button, Event::Click)) << button.name().toStdString();
        clock.advance(0);
    }
    int unitRow() const { return plots.rowOf(2, 5); }
    int boxRow() const { return plots.rowOf(2, 7); }
    void chooseBoth() {
        plots.setChosen(unitRow(), true);
        plots.setChosen(boxRow(), true);
    }
};

const QString kUnitStatus = frame::addressed("002", "VNU", "005", "A", "STA");
const QString kBoxStatus = frame::addressed("002", "EXH", "007", "D", "STA");

// A small CSV reader: fields split at commas outside quotes, doubled quotes inside them.
std::vector<QStringList> readCsv(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

TEST(LivePlotsInterval, AcceptsCommaAndPointWithinItsRange) {
    const struct {
        const char* typed;
        std::optional<double> seconds;
    } cases[] = {
        {"2,5", 2.5}, {"2.5", 2.5}, {" 10 ", 10.0}, {"1", 1.0},    {"3600", 3600.0},
        {"0,5", {}},  {"3601", {}}, {"abc", {}},    {"1,2,5", {}}, {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(LivePlots::intervalSeconds(QString::fromLatin1(c.typed)), c.seconds);
    }
}

TEST(LivePlotsRing, KeepsTheNewestSamplesInOrderUpToItsCapacity) {
    SampleRing ring(3);
    for (int i = 1; i <= 5; ++i) {
        PlotSample s;
        s.ms = i;
        ring.push(s);
        EXPECT_EQ(ring.size(), std::min(i, 3));
    }
    EXPECT_EQ(ring.dropped(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ring.at(i).ms, 3 + i);
}

TEST_F(LivePlotsScenario, PollingSendsEachStatusRequestPacedAsStartAllAtTheIntervalTyped) {
    ASSERT_GE(unitRow(), 0);
    ASSERT_GE(boxRow(), 0);
    EXPECT_EQ(m.plotDevices.items().size(), 2);
    chooseBoth();
    m.plotInterval.setText("2,5");
    press(m.btnPlotStart);
    EXPECT_TRUE(plots.running());
    EXPECT_FALSE(m.btnPlotStart.enabled());
    clock.advance(5000 + 500);
    const std::vector<Heard> sent = statusRequests();
    ASSERT_EQ(sent.size(), 6u);
    const qint64 t0 = sent.front().ms;
    // Rows in order (the unit before the box of the same site), 100 ms apart, a round every 2.5 s.
    const qint64 expectedMs[] = {0, 100, 2500, 2600, 5000, 5100};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].frame, i % 2 == 0 ? kUnitStatus : kBoxStatus);
        EXPECT_EQ(sent[i].ms - t0, expectedMs[i]);
    }
    // Every answer landed in its device's series; the other series of the kind stay empty.
    const PlotDevice& unit = plots.devices()[std::size_t(unitRow())];
    const PlotDevice& box = plots.devices()[std::size_t(boxRow())];
    ASSERT_EQ(unit.samples.size(), 3);
    ASSERT_EQ(box.samples.size(), 3);
    const PlotSample& u = unit.samples.at(2);
    EXPECT_EQ(u.value(PlotQuantity::Flow), net.devices()[0].currentFlow());
    EXPECT_EQ(u.value(PlotQuantity::Co2), 820);
    EXPECT_EQ(u.value(PlotQuantity::Temperature), 7.5);
    EXPECT_TRUE(std::isnan(u.value(PlotQuantity::Humidity)));
    const PlotSample& b = box.samples.at(2);
    EXPECT_EQ(b.value(PlotQuantity::Humidity), 62.5);
    EXPECT_EQ(b.value(PlotQuantity::Temperature), 23.5);
    // The box's flow as the console's grid shows it.
    EXPECT_EQ(b.value(PlotQuantity::Flow), l.answers.sProduct.get(2, 7).sExhM3H.toDouble());
    EXPECT_GT(b.value(PlotQuantity::Flow), 0);
    EXPECT_TRUE(std::isnan(b.value(PlotQuantity::Co2)));

    // Stop: nothing more is sent, however long one waits.
    press(m.btnPlotStop);
    EXPECT_FALSE(plots.running());
    heard.clear();
    clock.advance(30000);
    EXPECT_TRUE(statusRequests().empty());
    EXPECT_TRUE(m.btnPlotStart.enabled());
    EXPECT_FALSE(m.btnPlotStop.enabled());
}

TEST_F(LivePlotsScenario, ADeviceNotTickedIsNeitherAskedNorSampled) {
    plots.setChosen(boxRow(), true);
    m.plotInterval.setText("1");
    plots.start();
    clock.advance(3500);
    for (const Heard& h : statusRequests())
        EXPECT_EQ(h.frame, kBoxStatus);
    EXPECT_EQ(statusRequests().size(), 4u);
    // The unit's own status button still asks it; its answer is no sample of a device not followed.
    l.fields.dspSite.setText("002");
    l.fields.dspGroup.setText("A");
    l.fields.dspID.setText("005");
    click(app.consolePages().ventilation.BitBtn22);
    clock.advance(1500);
    EXPECT_EQ(plots.devices()[std::size_t(unitRow())].samples.size(), 0);
    plots.stop();
}

TEST_F(LivePlotsScenario, NothingIsSentWithoutADeviceOrAValidInterval) {
    plots.start();
    EXPECT_FALSE(plots.running());
    chooseBoth();
    m.plotInterval.setText("0,2");
    plots.start();
    EXPECT_FALSE(plots.running());
    EXPECT_EQ(m.plotInterval.color(), "red");
    clock.advance(10000);
    EXPECT_TRUE(statusRequests().empty());
}

TEST_F(LivePlotsScenario, ARoundThatFallsDueDuringAConsoleCommandWaitsForItsEnd) {
    chooseBoth();
    m.plotInterval.setText("1");
    plots.start();
    // The next round falls due 50 ms after the command starts.
    clock.advance(950);
    // "Write Q nom": its write and read-back must not be interleaved with status requests.
    l.fields.dspSite.setText("002");
    l.fields.dspGroup.setText("A");
    l.fields.dspID.setText("005");
    app.consolePages().commandPanel.dspQNomToSet.setText("080");
    heard.clear();
    ASSERT_FALSE(app.consoleCommands().busy());
    click(app.consolePages().ventilation.btnWriteQnomRefUnit);
    ASSERT_TRUE(app.consoleCommands().busy()) << s.message.text().toStdString();
    for (int ms = 0; ms < 30000 && app.consoleCommands().busy(); ms += 10)
        clock.advance(10);
    clock.advance(3000);
    plots.stop();
    qsizetype write = -1, lastRead = -1, firstStatus = -1;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const QString& f = heard[i].frame;
        if (f.contains(QLatin1String("WEE021")) && write < 0) write = qsizetype(i);
        if (f.contains(QLatin1String("REA020"))) lastRead = qsizetype(i);
        if (f.contains(QLatin1String("STA")) && firstStatus < 0) firstStatus = qsizetype(i);
    }
    ASSERT_EQ(write, 0);
    ASSERT_GT(lastRead, write);
    EXPECT_GT(firstStatus, lastRead) << "a status request went out in the middle of the command";
    EXPECT_TRUE(m.plotStatus.text().contains("waited for another console command"));
}

TEST_F(LivePlotsScenario, TheCsvHoldsEverySampleWithAHeaderAndPointDecimals) {
    chooseBoth();
    m.plotInterval.setText("2");
    plots.start();
    clock.advance(4500);
    plots.stop();
    const QString path = dir.path() + "/plots.csv";
    m.plotExportPath.setText(path);
    press(m.btnPlotExport);
    EXPECT_TRUE(m.plotStatus.text().contains("Written to")) << m.plotStatus.text().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<QStringList> rows = readCsv(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(rows.size(), 1u + 6u);
    EXPECT_EQ(rows[0], (QStringList{"time", "seconds", "device", "kind", "site", "group", "id", "uid",
                                    "flow_m3h", "co2_ppm", "rh_percent", "temperature_c"}));
    double lastSeconds = -1;
    int units = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        ASSERT_EQ(row.size(), 12);
        bool ok = false;
        const double seconds = row[1].toDouble(&ok);
        EXPECT_TRUE(ok);
        EXPECT_GE(seconds, lastSeconds);
        lastSeconds = seconds;
        if (row[3] == "VNU") {
            ++units;
            EXPECT_EQ(row[7], "1024000000000105");
            EXPECT_EQ(row[9], "820");
            EXPECT_EQ(row[10], "");
            EXPECT_EQ(row[11], "7.5");
        } else {
            EXPECT_EQ(row[3], "EXH");
            EXPECT_EQ((QStringList{row[4], row[5], row[6]}), (QStringList{"002", "D", "007"}));
            EXPECT_EQ(row[9], "");
            EXPECT_EQ(row[10], "62.5");
            EXPECT_EQ(row[11], "23.5");
        }
    }
    EXPECT_EQ(units, 3);
    // An export that cannot be written leaves the file as it was and says so.
    m.plotExportPath.setText(dir.path() + "/no such folder/plots.csv");
    press(m.btnPlotExport);
    EXPECT_TRUE(m.plotStatus.text().contains("Cannot write")) << m.plotStatus.text().toStdString();
}

TEST_F(LivePlotsScenario, ADeviceKeepsOnlyItsNewestSamples) {
    // A plot of its own with room for three samples a device, on the same decoder and console.
    FieldRegistry window(QStringLiteral("SmallPlots"));
    LivePlots small(l, app.consoleCommands(), window, 3);
    QObject::connect(&app.decoder(), &Decoder::devicesChanged, &small, &LivePlots::deviceHeard);
    QObject::connect(&app.decoder(), &Decoder::statusFiled, &small, &LivePlots::statusFiled);
    // Heard again by a scan, so that the new plot lists the devices.
    click(win.frame.btnScan);
    clock.advance(12000);
    small.setChosen(small.rowOf(2, 5), true);
    small.model().plotInterval.setText("1");
    small.start();
    clock.advance(5500);
    small.stop();
    const SampleRing& ring = small.devices()[std::size_t(small.rowOf(2, 5))].samples;
    EXPECT_EQ(ring.size(), 3);
    EXPECT_EQ(ring.dropped(), 3);
    EXPECT_LT(ring.at(0).ms, ring.at(1).ms);
    EXPECT_LT(ring.at(1).ms, ring.at(2).ms);
}
