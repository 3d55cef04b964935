// The demo network scanned through the real decoder: a scripted set of devices answers every scan
// frame written to the in-memory port, in virtual time, and the console's lists and grids fill.
#include "app/application.h"
#include "link/answer_frames.h"
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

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

struct ScanScenario : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    Application app{clock, Folders::fromStart(dir.path()), dialogs};
    Session& s = app.session();
    MemorySerialPort port;
    QList<Device> net = demoNetwork();
    int scansHeard = 0;

    ScanScenario() {
        port.open(QStringLiteral("mem"), {});
        s.link.setPort(&port);
        s.link.setConnected(true);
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
    Field& field(const char* name) { return s.main[QLatin1String(name)]; }
    QStringList gridColumn(const StringGridModel& g, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g.cell(r, col);
        return out;
    }
};

} // namespace

TEST_F(ScanScenario, DemoNetworkFillsListsAndGrids) {
    field("SiteFilter").setText("1");
    field("cbxAddOnlyFromButtonConfirmREFUnits").setChecked(true);
    s.main.trigger("btnScanClick");
    clock.advance(9300);
    EXPECT_EQ(scansHeard, 6);
    EXPECT_FALSE(app.deviceConsole().scanning());
    EXPECT_TRUE(field("cbxAddOnlyFromButtonConfirmREFUnits").checked());

    EXPECT_EQ(field("UIDSCOUPLEDREF").items(),
              (QStringList{uid(1), uid(2), uid(3), uid(4), uid(5), uid(6), uid(11), uid(12)}));
    EXPECT_EQ(field("UIDSNOTCOUPLEDREF").items(), QStringList{uid(13)});
    EXPECT_EQ(field("UIDSCOUPLEDEXH").items(), (QStringList{uid(7), uid(8)}));
    EXPECT_EQ(field("UIDSCOUPLEDHKC").items(), (QStringList{uid(9), uid(10)}));
    EXPECT_TRUE(field("UIDSNOTCOUPLEDEXH").items().isEmpty());
    EXPECT_EQ(s.answers.SiteNrsInUse, (QList<int>{1, 2, 4}));
    EXPECT_EQ(field("SiteNrsInUse").items(), (QStringList{"001", "002", "004"}));
    EXPECT_EQ(s.answers.sIDDATA.FindDeviceIDFromSlist(uid(13)), 13);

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
    field("SiteFilter").setText("4");
    s.main.trigger("SiteFilterChange");
    EXPECT_EQ(gridColumn(c.StringGrid1, 0, 2), (QStringList{"2", ""}));
    EXPECT_TRUE(c.StringGrid2.cell(1, 0).isEmpty());

    // Clicking a list entry selects the device for the connect commands.
    field("UIDSNOTCOUPLEDREF").setIndex(0);
    s.main.trigger("UIDSNOTCOUPLEDREFClick");
    EXPECT_EQ(field("iUID").text(), uid(13));
    EXPECT_EQ(field("iSITE").text(), "000");
}

TEST_F(ScanScenario, DevicesLeaveTheGridsAnHourAfterTheScan) {
    field("SiteFilter").setText("1");
    s.main.trigger("btnScanClick");
    clock.advance(9300);
    const DeviceConsole& c = app.deviceConsole();
    EXPECT_EQ(c.StringGrid1.cell(6, 0), "6");
    clock.advance(3600 * 1000);
    EXPECT_TRUE(c.StringGrid1.cell(1, 0).isEmpty());
    EXPECT_TRUE(c.StringGrid2.cell(1, 0).isEmpty());
    // The lists keep what they heard.
    EXPECT_EQ(field("UIDSCOUPLEDREF").count(), 8);
}
