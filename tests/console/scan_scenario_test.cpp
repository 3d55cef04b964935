// The demo network scanned through the real decoder: a scripted set of devices, and the simulator's
// shipped demo scenario, answer every scan frame written to the in-memory port, in virtual time, and
// the console's lists and grids fill.
#include "link/answer_frames.h"
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "shell/application.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/coro.h"
#include "support/framed_port.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include "support/app_harness.h"
#include <algorithm>

using namespace veltrix;
using namespace veltrix::test::answers;

namespace {

struct Device {
    QString type;
    QString uid;
    QString state;
    int site;
    QString group;
    int id;
    QString scanAnswer() const {
        if (type == "VNU") return refScan(uid, state, site, group, id);
        if (type == "EXH") return exhScan(uid, state, site, group, id);
        return hkcScan(uid, state, site, group, id);
    }
};

QString uid(int n) {
    return QStringLiteral("20261212") + QString::number(n).rightJustified(8, QLatin1Char('0'));
}

// Six refresh units and two exhaust boxes on site 1, two heating/cooling units, coupled neighbours on
// sites 2 and 4, and one refresh unit fresh from the box (not coupled, button pressed).
QList<Device> demoNetwork() {
    QList<Device> net;
    for (int id = 1; id <= 6; ++id)
        net << Device{"VNU", uid(id), "1", 1, "A", id};
    net << Device{"EXH", uid(7), "1", 1, "D", 7} << Device{"EXH", uid(8), "1", 1, "D", 8};
    // Ids are unique within a site whatever the kind: the device table has one record per site and id.
    net << Device{"HKC", uid(9), "1", 1, "H", 10} << Device{"HKC", uid(10), "1", 1, "H", 11};
    net << Device{"VNU", uid(11), "1", 2, "A", 1} << Device{"VNU", uid(12), "3", 4, "B", 2};
    net << Device{"VNU", uid(13), "2", 0, "A", 0};
    return net;
}

struct ScanScenario : ::testing::Test, test::AppHarness {
    MainFrame& frame = app.windows().frame;
    FieldRegistry& window = app.windows().main;
    MemorySerialPort port;
    QList<Device> net = demoNetwork();
    int scansHeard = 0;

    ScanScenario() {
        port.open(QStringLiteral("mem"), {});
        l.link.setPort(&port);
        l.link.setConnected(true);
        // Each device answers a scan frame after its own small delay, as the radio network does.
        port.onWrite = [this](const QByteArray& bytes) {
            if (bytes != frame::toWire(frame::broadcastScan())) return;
            ++scansHeard;
            for (int i = 0; i < net.size(); ++i) {
                const QString answer = net[i].scanAnswer();
                clock.callAfter(30 + 17 * i, [this, answer]() { s.seq.deliverFrame(answer); });
            }
        };
        app.shell().FormCreate();
        clock.advance(1000); // start-up work: console cleared, site filter "2"
    }
    QStringList gridColumn(const StringGridModel& g, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g.cell(r, col);
        return out;
    }
};

} // namespace

TEST_F(ScanScenario, DemoNetworkFillsListsAndGrids) {
    frame.SiteFilter.setText("1");
    l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    window.trigger(frame.btnScan, Event::Click);
    clock.advance(9300);
    EXPECT_EQ(scansHeard, 6);
    EXPECT_FALSE(app.deviceConsole().scanning());
    EXPECT_TRUE(l.fields.cbxAddOnlyFromButtonConfirmREFUnits.checked());

    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(),
              (QStringList{uid(1), uid(2), uid(3), uid(4), uid(5), uid(6), uid(11), uid(12)}));
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{uid(13)});
    EXPECT_EQ(l.fields.UIDSCOUPLEDEXH.items(), (QStringList{uid(7), uid(8)}));
    EXPECT_EQ(l.fields.UIDSCOUPLEDHKC.items(), (QStringList{uid(9), uid(10)}));
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDEXH.items().isEmpty());
    EXPECT_EQ(l.answers.SiteNrsInUse, (QList<int>{1, 2, 4}));
    EXPECT_EQ(l.fields.SiteNrsInUse.items(), (QStringList{"001", "002", "004"}));
    EXPECT_EQ(l.answers.sIDDATA.FindDeviceIDFromSlist(uid(13)), 13);

    const DeviceConsole& c = app.deviceConsole();
    EXPECT_EQ(gridColumn(c.StringGrid1, 0, 7), (QStringList{"1", "2", "3", "4", "5", "6", ""}));
    EXPECT_EQ(c.StringGrid1.cell(1, 16), uid(1));
    EXPECT_EQ(c.StringGrid1.cell(1, 1), "A");
    EXPECT_EQ(gridColumn(c.StringGrid2, 0, 3), (QStringList{"7", "8", ""}));
    EXPECT_EQ(c.StringGrid2.cell(1, 10), "NORMAL");

    // The one-second timer fills the identity grid.
    clock.advance(1000);
    EXPECT_EQ(c.StringGridUID.cell(11, 1), uid(11));
    EXPECT_EQ(c.StringGridUID.cell(11, 2), "002");

    // Another site in the filter shows its own devices.
    frame.SiteFilter.setText("4");
    window.trigger(frame.SiteFilter, Event::Change);
    EXPECT_EQ(gridColumn(c.StringGrid1, 0, 2), (QStringList{"2", ""}));
    EXPECT_TRUE(c.StringGrid2.cell(1, 0).isEmpty());

    // Clicking a list entry selects the device for the connect commands.
    l.fields.UIDSNOTCOUPLEDREF.setIndex(0);
    window.trigger(l.fields.UIDSNOTCOUPLEDREF, Event::Click);
    EXPECT_EQ(app.consolePages().products.iUID.text(), uid(13));
    EXPECT_EQ(app.consolePages().products.iSITE.text(), "000");
}

TEST_F(ScanScenario, DevicesLeaveTheGridsAnHourAfterTheScan) {
    frame.SiteFilter.setText("1");
    window.trigger(frame.btnScan, Event::Click);
    clock.advance(9300);
    const DeviceConsole& c = app.deviceConsole();
    EXPECT_EQ(c.StringGrid1.cell(6, 0), "6");
    clock.advance(3600 * 1000);
    EXPECT_TRUE(c.StringGrid1.cell(1, 0).isEmpty());
    EXPECT_TRUE(c.StringGrid2.cell(1, 0).isEmpty());
    // The lists keep what they heard.
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.count(), 8);
}

namespace {

// The shipped demo scenario in the simulator behind the in-memory port; the answer bytes are cut into
// frames and decoded as the program does.
struct DemoScan : ::testing::Test, test::AppHarness {
    MainFrame& frame = app.windows().frame;
    FieldRegistry& window = app.windows().main;
    MemorySerialPort port;
    sim::SimNetwork net{clock};
    test::FramedPort cutter{port, s.seq};
    sim::Scenario demo;

    DemoScan() {
        const sim::ScenarioResult r = sim::demoScenario();
        if (!r.scenario) ADD_FAILURE() << r.error.toStdString();
        demo = r.scenario.value_or(sim::Scenario{});
        net.load(demo);
        net.attach(port);
        port.open(QStringLiteral("mem"), {});
        l.link.setPort(&port);
        l.link.setConnected(true);
        app.shell().FormCreate();
        clock.advance(1000); // start-up work: console cleared, site filter "2"
    }
    // The UIDs of the scenario's devices of one kind, coupled or not, in the order they answer.
    QStringList uids(sim::DeviceKind kind, bool coupled) const {
        QStringList out;
        for (const sim::SimDevice& d : demo.devices)
            if (d.kind == kind && d.coupled == coupled) out << d.uid;
        return out;
    }
    QStringList column(const StringGridModel& g, int col, int rows) const {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g.cell(r, col);
        return out;
    }
};

} // namespace

TEST_F(DemoScan, ShippedDemoScenarioFillsListsSitesAndGrids) {
    using sim::DeviceKind;
    // The dwelling is new: six refresh units, two exhaust boxes and two heating/cooling units without
    // an address; the neighbours on sites 2 and 4 are commissioned.
    ASSERT_EQ(uids(DeviceKind::RefreshUnit, false).size(), 6);
    ASSERT_EQ(uids(DeviceKind::ExhaustBox, false).size(), 2);
    ASSERT_EQ(uids(DeviceKind::HeatingCooling, false).size(), 2);

    const auto scan = test::start(app.deviceConsole().btnScanClick());
    clock.advance(9299);
    EXPECT_FALSE(scan.done());
    clock.advance(1);
    EXPECT_TRUE(scan.done());
    EXPECT_EQ(port.written(), frame::toWire(frame::broadcastScan()).repeated(6));
    // Every device answered both frames of each of the three passes.
    EXPECT_EQ(cutter.handedOver.size(), 6 * int(demo.devices.size()));
    EXPECT_TRUE(l.comWindow.ComInfo.items().isEmpty());

    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), uids(DeviceKind::RefreshUnit, false));
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(), uids(DeviceKind::RefreshUnit, true));
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDEXH.items(), uids(DeviceKind::ExhaustBox, false));
    EXPECT_EQ(l.fields.UIDSCOUPLEDEXH.items(), uids(DeviceKind::ExhaustBox, true));
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDHKC.items(), uids(DeviceKind::HeatingCooling, false));
    EXPECT_EQ(l.fields.UIDSCOUPLEDHKC.items(), uids(DeviceKind::HeatingCooling, true));
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(),
              (QStringList{"1024000000002011", "1024000000002012", "1024000000004011"}));
    EXPECT_EQ(l.fields.UIDSCOUPLEDEXH.items(), QStringList{"2048000000002007"});
    EXPECT_EQ(l.fields.UIDSCOUPLEDHKC.items(), QStringList{"3072000000004001"});

    EXPECT_EQ(l.answers.SiteNrsInUse, (QList<int>{2, 4}));
    EXPECT_EQ(l.fields.SiteNrsInUse.items(), (QStringList{"002", "004"}));
    EXPECT_EQ(l.fields.SiteNrsInUse2.items(), (QStringList{"002", "004"}));

    // Site 2 is in the filter after start-up: its two refresh units and its box.
    const DeviceConsole& c = app.deviceConsole();
    EXPECT_EQ(column(c.StringGrid1, 0, 3), (QStringList{"11", "12", ""}));
    EXPECT_EQ(column(c.StringGrid1, 16, 2), (QStringList{"1024000000002011", "1024000000002012"}));
    EXPECT_EQ(c.StringGrid1.cell(1, 15), "002");
    EXPECT_EQ(column(c.StringGrid2, 0, 2), (QStringList{"7", ""}));
    EXPECT_EQ(c.StringGrid2.cell(1, 1), "D");
    EXPECT_EQ(c.StringGrid2.cell(1, 10), "NORMAL");
    EXPECT_EQ(c.StringGrid2.cell(1, 16), "2048000000002007");

    frame.SiteFilter.setText("4");
    window.trigger(frame.SiteFilter, Event::Change);
    EXPECT_EQ(column(c.StringGrid1, 0, 2), (QStringList{"11", ""}));
    EXPECT_EQ(c.StringGrid1.cell(1, 16), "1024000000004011");
    EXPECT_TRUE(c.StringGrid2.cell(1, 0).isEmpty());
    // The heating/cooling unit of site 4 is in the device table for its own grid.
    EXPECT_EQ(l.answers.sProduct.get(4, 1).nKind, veltrix::DeviceKind::Hkc);
    EXPECT_EQ(l.answers.sProduct.get(4, 1).sUID, "3072000000004001");

    // The one-second timer fills the identity grid: every device of the scenario, with its address.
    clock.advance(1000);
    QStringList identities;
    for (int row = 1; row <= int(demo.devices.size()); ++row)
        identities << c.StringGridUID.cell(row, 1);
    QStringList all;
    for (const sim::SimDevice& d : demo.devices)
        all << d.uid;
    EXPECT_EQ(identities, all);
    EXPECT_TRUE(c.StringGridUID.cell(int(demo.devices.size()) + 1, 1).isEmpty());
    const int neighbour = l.answers.sIDDATA.FindDeviceIDFromSlist("2048000000002007");
    ASSERT_GT(neighbour, 0);
    EXPECT_EQ(c.StringGridUID.cell(neighbour, 2), "002");
    EXPECT_EQ(c.StringGridUID.cell(neighbour, 3), "D");
    EXPECT_EQ(c.StringGridUID.cell(neighbour, 4), "007");
    const int fresh = l.answers.sIDDATA.FindDeviceIDFromSlist("1024000000000101");
    ASSERT_GT(fresh, 0);
    EXPECT_EQ(c.StringGridUID.cell(fresh, 2), "000");
}

TEST_F(DemoScan, ScanOverANoisyLossyAirStillFindsEveryDevice) {
    // Answers in pieces behind noise bytes, and three in ten lost: the scan's six frames give every
    // device enough chances (the seed makes the run repeat exactly).
    sim::Faults faults = net.faults();
    faults.dropRate = 0.3;
    faults.noiseRate = 1.0;
    faults.splitPieces = 3;
    faults.seed = 7;
    net.setFaults(faults);
    int dropped = 0;
    QObject::connect(&net, &sim::SimNetwork::answerDropped, [&dropped]() { ++dropped; });

    const auto scan = test::start(app.deviceConsole().btnScanClick());
    clock.advance(9300);
    ASSERT_TRUE(scan.done());
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(cutter.handedOver.size() + dropped, 6 * int(demo.devices.size()));
    EXPECT_TRUE(l.comWindow.ComInfo.items().isEmpty());

    // Lost answers change the order in which devices are first heard, not which are heard.
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    const LinkMainFields& f = l.fields;
    const struct {
        sim::DeviceKind kind;
        Field* notCoupled;
        Field* coupled;
    } lists[] = {{sim::DeviceKind::RefreshUnit, &f.UIDSNOTCOUPLEDREF, &f.UIDSCOUPLEDREF},
                 {sim::DeviceKind::ExhaustBox, &f.UIDSNOTCOUPLEDEXH, &f.UIDSCOUPLEDEXH},
                 {sim::DeviceKind::HeatingCooling, &f.UIDSNOTCOUPLEDHKC, &f.UIDSCOUPLEDHKC}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.coupled->name().toStdString());
        EXPECT_EQ(sorted(list.notCoupled->items()), sorted(uids(list.kind, false)));
        EXPECT_EQ(sorted(list.coupled->items()), sorted(uids(list.kind, true)));
    }
    QList<int> sites = l.answers.SiteNrsInUse;
    std::sort(sites.begin(), sites.end());
    EXPECT_EQ(sites, (QList<int>{2, 4}));
}
