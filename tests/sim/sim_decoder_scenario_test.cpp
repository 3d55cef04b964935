// The simulated devices answering the real decoder: every command of the vocabulary is written by the
// radio link as the PC writes it, answered by the simulator behind the in-memory port on the virtual
// clock, the answer bytes are cut into frames and decoded through the sequencer as the program does,
// and the answer state, device table, UID list and console fields show what each answer must set.
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "shell/application.h"
#include "sim/sim_network.h"
#include "support/framed_port.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include "support/app_harness.h"
#include <functional>
#include <ostream>
#include <vector>

// Failures show texts as texts.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// PrintTo sits in Qt's namespace so that googletest finds it by argument-dependent lookup when it
// prints a QString.
QT_END_NAMESPACE

using namespace veltrix;
using namespace veltrix::sim;

namespace {

const QString kUnit1 = QStringLiteral("1000000000000001"); // coupled: site 001, group A, id 001
const QString kUnit2 = QStringLiteral("1000000000000002"); // fresh from the box: not coupled
const QString kBox = QStringLiteral("2000000000000007");   // coupled: site 001, group D, id 007
const QString kHkc1 = QStringLiteral("3000000000000010");  // coupled: site 001, group H, id 010
const QString kHkc2 = QStringLiteral("3000000000000011");  // coupled: site 001, group H, id 011

// Builds the five-device scenario the whole suite runs on: two units of the default kind, which
// the scan files as refresh units, one exhaust box, and two heating/cooling units in group H. Unit
// 2 gets no coupling, site, group or id, so it answers from site 000, id 000.
Scenario network() {
    Scenario s;
    SimDevice u1;
    u1.label = QStringLiteral("unit 1");
    u1.uid = kUnit1;
    u1.productType = 4; // "man co2"
    u1.country = 1;     // "NL"
    u1.fanType = 2;
    u1.coupled = true;
    u1.site = 1;
    u1.group = QLatin1Char('A');
    u1.id = 1;
    // REA020 and REA021 read these cells back as 40 and 100, and 180 comes back as the maximum in
    // the unit's status answer.
    u1.setCell(cell::MinimumFlow, 40);
    u1.setCell(cell::NominalFlow, 100);
    u1.setCell(cell::MaximumFlow, 180);
    s.devices.push_back(u1);

    SimDevice u2;
    u2.label = QStringLiteral("unit 2");
    u2.uid = kUnit2;
    u2.productType = 1;
    u2.setCell(cell::NominalFlow, 90);
    s.devices.push_back(u2);

    SimDevice box;
    box.kind = sim::DeviceKind::ExhaustBox;
    box.label = QStringLiteral("box");
    box.uid = kBox;
    // The mode and its letter come back unchanged as sLastExhMode and sExhModeLetter in the scan
    // answers.
    box.boxMode = QStringLiteral("05");
    box.boxModeLetter = QLatin1Char('A');
    box.setCell(cell::BoxType, 2); // 350
    box.coupled = true;
    box.site = 1;
    box.group = QLatin1Char('D');
    box.id = 7;
    // With one unit already listed and capacity 2, there is room for exactly one more: in
    // AddToAFullBox, ADDA002 is taken and ADDB003 is refused.
    box.unitCapacity = 2;
    box.units = {UnitRef{QLatin1Char('A'), 1}};
    s.devices.push_back(box);

    for (int id : {10, 11}) {
        SimDevice h;
        h.kind = sim::DeviceKind::HeatingCooling;
        h.label = QStringLiteral("hkc %1").arg(id);
        h.uid = id == 10 ? kHkc1 : kHkc2;
        h.coupled = true;
        h.site = 1;
        h.group = QLatin1Char('H');
        h.id = id;
        // Room temperature and pipe count differ between ids 10 and 11, so the group cases can
        // tell the two answers apart.
        h.roomTemp = id == 10 ? 20.5 : 19.0;
        h.fourPipe = id == 10 ? 2 : 4;
        s.devices.push_back(h);
    }
    return s;
}

// Each helper addresses one command at site 001 to a coupled device: unit 1 at VNU 001 A, the box
// at EXH 007 D, and the first heating/cooling unit at HKC 010 H.
QString unit(const QString& command) {
    return frame::addressed("001", "VNU", "001", "A", command);
}
QString box(const QString& command) {
    return frame::addressed("001", "EXH", "007", "D", command);
}
QString hkc(const QString& command) {
    return frame::addressed("001", "HKC", "010", "H", command);
}
// Id 999 reaches every heating/cooling unit of group H, so both 010 and 011 answer, each with its
// own pair of frames.
QString hkcGroup(const QString& command) {
    return frame::addressed("001", "HKC", "999", "H", command);
}

// The program with its decoder wired as the sequencer's frame handler, the radio link writing to an
// in-memory port, and the simulator behind that port.
struct SimDecoderTest : ::testing::Test, test::AppHarness {
    // Alias for the decoder's answer state, which almost every check reads.
    AnswerState& a = l.answers;
    MemorySerialPort port;
    SimNetwork net{clock};
    // Cuts the bytes arriving at the port into frames and passes each one to the sequencer;
    // handedOver keeps every frame in the order it was passed on.
    test::FramedPort cutter{port, s.seq};
    const QStringList& handedOver = cutter.handedOver;
    QStringList ignored; // frames the simulated devices did not take

    // The scenario is loaded before the simulator is attached to the port. The link is given the
    // open port and marked connected, so that SendRaw writes there.
    SimDecoderTest() {
        net.load(network());
        net.attach(port);
        port.open(QStringLiteral("mem"), {});
        l.link.setPort(&port);
        l.link.setConnected(true);
        // Every frame the simulator does not take is recorded with its reason; the parameterised
        // test requires this list to stay empty.
        QObject::connect(&net, &SimNetwork::frameIgnored,
                         [this](const QString& f, const QString& why) { ignored << f + " " + why; });
        // The console's box type list, as its page fills it.
        l.fields.EXHBoxType.setItems({"250", "350", "450"});
    }

    // Returns the device-table entry for any site and id, including one nothing answered for,
    // whose nKind then stays None.
    const DeviceRecord& record(int site, int id) const { return a.sProduct.get(site, id); }
    // Dereferences the lookup directly, so only UIDs defined in network() may be passed.
    SimDevice& device(const QString& uid) { return *net.device(uid); }

    // Writes the frame as the PC does and lets a simulated second pass, so that its answers are decoded.
    void send(const QString& f) {
        l.link.SendRaw(f);
        // Each send moves the virtual clock on by 1000. In the button test this adds to the
        // explicit 6000 advance.
        clock.advance(1000);
    }
    // Command codes (positions 19-21) of the frames handed over since `from`.
    QStringList commandsFrom(int from) const {
        QStringList out;
        for (int i = from; i < handedOver.size(); ++i)
            out << handedOver[i].mid(18, 3);
        return out;
    }
};

// One command (or a short sequence) of the vocabulary and what its answers must set.
struct Case {
    const char* name;
    // Runs on the fresh fixture before any frame is sent. It is used to preset connect UIDs,
    // connect states or device cells.
    std::function<void(SimDecoderTest&)> prepare;
    // Sent one after another through send(), each followed by its own clock step.
    std::vector<QString> frames;
    QStringList answers; // command codes of the answers, in order
    // Runs after the checks shared by every case, so it may assume no frame was ignored.
    std::function<void(SimDecoderTest&)> check;
};

// Googletest builds a new fixture for each parameter, so every case starts from the same scenario,
// and no case sees what another case left behind.
std::vector<Case> vocabulary() {
    std::vector<Case> c;
    auto none = [](SimDecoderTest&) {};

    // A broadcast scan is answered once by each of the five devices. The checks show the lists
    // being split by kind and by coupling.
    c.push_back({"ScanBroadcast",
                 none,
                 {frame::broadcastScan()},
                 {"UID", "UID", "UID", "UID", "UID"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.l.fields.UIDSCOUPLEDREF.items(), QStringList{kUnit1});
                     EXPECT_EQ(t.l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{kUnit2});
                     EXPECT_EQ(t.l.fields.UIDSCOUPLEDEXH.items(), QStringList{kBox});
                     EXPECT_TRUE(t.l.fields.UIDSNOTCOUPLEDEXH.items().isEmpty());
                     EXPECT_EQ(t.l.fields.UIDSCOUPLEDHKC.items(), (QStringList{kHkc1, kHkc2}));
                     EXPECT_TRUE(t.l.fields.UIDSNOTCOUPLEDHKC.items().isEmpty());
                     // Unit 2 answers from site 000, but only site 1 is noted as in use.
                     EXPECT_EQ(t.a.SiteNrsInUse, QList<int>{1});
                     EXPECT_EQ(t.l.fields.SiteNrsInUse.items(), QStringList{"001"});
                     const DeviceRecord& u = t.record(1, 1);
                     EXPECT_EQ(u.sUID, kUnit1);
                     EXPECT_EQ(u.nKind, veltrix::DeviceKind::Ref);
                     EXPECT_EQ(u.nProductType, 4);
                     EXPECT_EQ(u.sProductType, "man co2");
                     EXPECT_EQ(u.sCountryCode, "NL");
                     EXPECT_EQ(u.sFanType, Decoder::fanTypeName(2));
                     EXPECT_EQ(u.sGroupNr, "A");
                     EXPECT_EQ(u.nAliveTime, 3600);
                     // A device without an address answers from site 000, id 000.
                     EXPECT_EQ(t.record(0, 0).sUID, kUnit2);
                     EXPECT_EQ(t.record(1, 7).sUID, kBox);
                     EXPECT_EQ(t.record(1, 7).nKind, veltrix::DeviceKind::Exh);
                     EXPECT_EQ(t.record(1, 7).sExhModeLetter, "A");
                     EXPECT_EQ(t.a.sLastExhMode, "05");
                     EXPECT_EQ(t.a.sLastExhBoxType, "2");
                     EXPECT_EQ(t.record(1, 10).nKind, veltrix::DeviceKind::Hkc);
                     EXPECT_EQ(t.record(1, 11).sUID, kHkc2);
                     // FindDeviceIDFromSlist gives the entry's index, or -1 for an absent UID (see
                     // the addressed scan below). The ASSERT stops the case before a missing entry
                     // is indexed.
                     const int e = t.a.sIDDATA.FindDeviceIDFromSlist(kUnit2);
                     ASSERT_GT(e, 0);
                     EXPECT_EQ(t.a.sIDDATA[e].sSite, "000");
                     EXPECT_EQ(t.a.sIDDATA[e].sCoupled, "0");
                     const int b = t.a.sIDDATA.FindDeviceIDFromSlist(kBox);
                     ASSERT_GT(b, 0);
                     EXPECT_EQ(t.a.sIDDATA[b].sGroup, "D");
                     EXPECT_EQ(t.a.sIDDATA[b].sID, "007");
                     EXPECT_EQ(t.a.sIDDATA[b].sCoupled, "1");
                 }});
    // Only unit 1 answers an addressed scan, so it alone fills the UID list at index 1, and unit 2
    // is absent.
    c.push_back({"ScanAddressedToOneUnit", none, {unit("UID")}, {"UID"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.sLastUID, kUnit1);
                     EXPECT_EQ(t.a.sLastCoupled, "1");
                     EXPECT_EQ(t.a.sLastButton, "0");
                     EXPECT_EQ(t.l.fields.UIDSCOUPLEDREF.items(), QStringList{kUnit1});
                     EXPECT_EQ(t.a.sIDDATA.FindDeviceIDFromSlist(kUnit1), 1);
                     EXPECT_EQ(t.a.sIDDATA.FindDeviceIDFromSlist(kUnit2), -1);
                 }});
    // The box's own scan answer carries the mode "05", the letter and the raw box-type value "2",
    // not the list item.
    c.push_back({"ScanAddressedToOneBox", none, {box("UID")}, {"UID"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.sLastUID, kBox);
                     EXPECT_EQ(t.a.nLastUnitKind, 2);
                     EXPECT_EQ(t.a.sLastExhMode, "05");
                     EXPECT_EQ(t.a.sLastExhModeLetter, "A");
                     EXPECT_EQ(t.a.sLastExhBoxType, "2");
                     EXPECT_EQ(t.l.fields.UIDSCOUPLEDEXH.items(), QStringList{kBox});
                 }});
    // A refresh unit answers STA with one M1A frame, which sets only the refresh status flag and
    // fills the unit's status fields with zero-padded numbers.
    c.push_back({"StatusOfARefreshUnit", none, {unit("STA")}, {"M1A"}, [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bRefStatusReceived);
                     EXPECT_FALSE(t.a.bExhStatusReceived);
                     const DeviceRecord& r = t.record(1, 1);
                     EXPECT_EQ(r.nKind, veltrix::DeviceKind::Ref);
                     EXPECT_EQ(r.sMode, "AUTOMATIC");
                     EXPECT_EQ(r.sAirvalveStat, "1");
                     EXPECT_EQ(r.sM3H, "052"); // CO2 650 ppm: 40 + 60 * 150 / 700
                     EXPECT_EQ(r.sOutsideAir, "012.5");
                     EXPECT_EQ(r.sAvgWaterTemp, "035.0");
                     EXPECT_EQ(r.sCO2Level, "0650");
                     EXPECT_EQ(r.sUseRemoteCO2Level, "0");
                     EXPECT_EQ(r.sFilterToBeCleaned, "0");
                     EXPECT_EQ(r.sErrorMessage, "0");
                     EXPECT_EQ(r.sFrostProtectionActive, "0");
                     EXPECT_EQ(r.sMaxM3H, "180");
                     EXPECT_EQ(r.sM3HforRH, "000");
                 }});
    // A box answers STA with one M3H frame. 350 is the maximum for box type 2, and the minimum is
    // 70.
    c.push_back({"StatusOfAnExhaustBox", none, {box("STA")}, {"M3H"}, [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bExhStatusReceived);
                     EXPECT_FALSE(t.a.bRefStatusReceived);
                     const DeviceRecord& r = t.record(1, 7);
                     EXPECT_EQ(r.nKind, veltrix::DeviceKind::Exh);
                     EXPECT_EQ(r.sExhM3H, "175"); // 70 + 280 * (55 - 40) / 40
                     EXPECT_EQ(r.sMinM3HCap, "070");
                     EXPECT_EQ(r.sExhMaxM3H, "350");
                     EXPECT_EQ(r.sOverCAP, "0");
                     EXPECT_EQ(r.sAverageRH, "55.0");
                     EXPECT_EQ(r.sM3HRF, "025");
                     EXPECT_EQ(r.sDIPmode, "1");
                     EXPECT_EQ(r.sAirTemp, "21.5");
                 }});
    // A heating/cooling unit answers STA with two frames, MO0 and SDI. Both go to Memo3 and none
    // go to Memo1. Both valves read closed because the unit is off.
    c.push_back({"StatusOfAHeatingCoolingUnit", none, {hkc("STA")}, {"MO0", "SDI"}, [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bHkcAnswerReceived);
                     const DeviceRecord& r = t.record(1, 10);
                     EXPECT_EQ(r.nKind, veltrix::DeviceKind::Hkc);
                     EXPECT_EQ(r.sMode, "OFF");
                     EXPECT_EQ(r.sLevel, "0");
                     EXPECT_EQ(r.sHkcStatusD3, "0");
                     EXPECT_EQ(r.sHkcStatusD4, "021.0");
                     EXPECT_EQ(r.sHkcStatusD9, "0");
                     EXPECT_EQ(r.sRoomTemp, "020.5");
                     EXPECT_EQ(r.sHkcStatusD15, "0");
                     EXPECT_EQ(r.sFanSpeed, "000");
                     EXPECT_EQ(r.sSdiD1, "0");
                     EXPECT_EQ(r.sWaterTemp1, "045.0");
                     EXPECT_EQ(r.sSdiD7, "0");
                     EXPECT_EQ(r.sWaterTemp2, "038.0");
                     EXPECT_EQ(r.sSdiD13, "0");
                     EXPECT_EQ(r.sValveH, "closed");
                     EXPECT_EQ(r.sValveC, "closed");
                     EXPECT_EQ(r.s2or4Pipe, "2");
                     EXPECT_EQ(t.l.fields.Memo3.count(), 2);
                     EXPECT_EQ(t.l.fields.Memo1.count(), 0);
                 }});
    // The SSM answer alone leaves fine tuning unconfirmed, although the device's running-mode cell
    // has already become 11.
    c.push_back(
        {"FineTuningSwitchIsNotItsOwnConfirmation", none, {unit("SSM2")}, {"SSM"}, [](SimDecoderTest& t) {
             EXPECT_FALSE(t.a.bFineTuningConfirmed);
             EXPECT_TRUE(t.a.sEeAddress.isEmpty());
             EXPECT_EQ(t.device(kUnit1).cellValue(cell::RunningMode), 11);
         }});
    // Reading cell 027 with RPN confirms fine tuning once it answers 011.
    c.push_back({"FineTuningConfirmedByRunningMode",
                 none,
                 {unit("SSM2"), unit("RPN027")},
                 {"SSM", "RPN"},
                 [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bFineTuningConfirmed);
                     EXPECT_FALSE(t.a.bNormalModeConfirmed);
                     EXPECT_EQ(t.a.sEeAddress, "027");
                     EXPECT_EQ(t.a.sEeValue, "011");
                 }});
    // With the running mode preset to 11, SSM0 followed by RPN027 reads 002, which confirms normal
    // mode instead.
    c.push_back({"NormalModeConfirmedByRunningMode",
                 [](SimDecoderTest& t) { t.device(kUnit1).setCell(cell::RunningMode, 11); },
                 {unit("SSM0"), unit("RPN027")},
                 {"SSM", "RPN"},
                 [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bNormalModeConfirmed);
                     EXPECT_FALSE(t.a.bFineTuningConfirmed);
                     EXPECT_EQ(t.a.sEeValue, "002");
                 }});
    // REA021 reads the nominal flow. It fills the Q nom display and the device record, posts a
    // lime message, and marks EEPROM slot 21 as valid with the value 100.
    c.push_back({"ReadNominalFlow", none, {unit("REA021")}, {"REA"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.l.fields.dspQnom.text(), "100");
                     EXPECT_EQ(t.record(1, 1).sQnom, "100");
                     EXPECT_EQ(t.s.message.text(), "Q nom read OK");
                     EXPECT_EQ(t.s.message.colour(), "lime");
                     EXPECT_EQ(t.a.fEeAddress, 21.0);
                     EXPECT_EQ(t.a.fEeValue, 100.0);
                     EXPECT_EQ(t.a.nEepromValue[21], 100);
                     EXPECT_EQ(t.a.nEepromValid[21], 1);
                 }});
    c.push_back({"ReadMinimumFlow", none, {unit("REA020")}, {"REA"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.record(1, 1).sMinM3HCap, "040");
                     EXPECT_EQ(t.a.nEepromValue[20], 40);
                     EXPECT_EQ(t.l.fields.dspQnom.text(), "0"); // the minimum is not the Q nom
                 }});
    // The value read selects the item by its 1-based position in the list set in the constructor:
    // 002 picks the second item, "350". In WriteBoxTypeThenReadItBack, 003 picks "450".
    c.push_back({"ReadBoxType", none, {box("REA262")}, {"REA"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.l.fields.EXHBoxType.currentItem(), "350");
                     EXPECT_EQ(t.s.message.text(), "read boxtype OK");
                     EXPECT_EQ(t.s.message.colour(), "lime");
                     EXPECT_EQ(t.a.sEeValue, "002");
                 }});
    // A WEE write gets no answer frame; only the following REA is answered, and it reads back the
    // 120 just written.
    c.push_back({"WriteNominalFlowThenReadItBack",
                 none,
                 {unit("WEE021120"), unit("REA021")},
                 {"REA"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.l.fields.dspQnom.text(), "120");
                     EXPECT_EQ(t.record(1, 1).sQnom, "120");
                 }});
    c.push_back({"WriteBoxTypeThenReadItBack",
                 none,
                 {box("WEE262003"), box("REA262")},
                 {"REA"},
                 [](SimDecoderTest& t) { EXPECT_EQ(t.l.fields.EXHBoxType.currentItem(), "450"); }});
    // Addressed by UID, the write goes unanswered and REE is answered with UIE. Unit 2 sits at
    // site 0, id 0, so its record there becomes a refresh unit.
    c.push_back({"WriteAndReadByUid",
                 none,
                 {frame::byUid(kUnit2, "WEE008004"), frame::byUid(kUnit2, "REE008")},
                 {"UIE"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.sLastUID, kUnit2);
                     EXPECT_EQ(t.a.fEeAddress, 8.0);
                     EXPECT_EQ(t.a.fEeValue, 4.0);
                     EXPECT_EQ(t.a.nEepromValue[8], 4);
                     EXPECT_EQ(t.a.nEepromValid[8], 1);
                     EXPECT_EQ(t.record(0, 0).nKind, veltrix::DeviceKind::Ref);
                 }});
    // The decoder compares the answer against sRefConnectUID, so the prepare step sets it. The
    // checks show WDA1001A002 coupling the unit at site 001, group A, id 002, moving it from the
    // uncoupled list to the coupled list.
    c.push_back({"CoupleByUid",
                 [](SimDecoderTest& t) { t.a.sRefConnectUID = kUnit2; },
                 {frame::byUid(kUnit2, "WDA1001A002")},
                 {"UID"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.nRefConnectState, 1);
                     EXPECT_EQ(t.l.fields.UIDSCOUPLEDREF.items(), QStringList{kUnit2});
                     EXPECT_TRUE(t.l.fields.UIDSNOTCOUPLEDREF.items().isEmpty());
                     EXPECT_EQ(t.record(1, 2).sUID, kUnit2);
                     const int e = t.a.sIDDATA.FindDeviceIDFromSlist(kUnit2);
                     ASSERT_GT(e, 0);
                     EXPECT_EQ(t.a.sIDDATA[e].sSite, "001");
                     EXPECT_EQ(t.a.sIDDATA[e].sGroup, "A");
                     EXPECT_EQ(t.a.sIDDATA[e].sID, "002");
                 }});
    // Only the coupling answer is decoded here, with no scan, so site 2 from WDA1002E009 becomes
    // the only site in use.
    c.push_back({"ReaddressABoxByUid",
                 [](SimDecoderTest& t) { t.a.sExhConnectUID = kBox; },
                 {frame::byUid(kBox, "WDA1002E009")},
                 {"UID"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.nExhConnectState, 1);
                     EXPECT_EQ(t.record(2, 9).sUID, kBox);
                     EXPECT_EQ(t.record(2, 9).sGroupNr, "E");
                     EXPECT_EQ(t.a.SiteNrsInUse, QList<int>{2});
                     EXPECT_EQ(t.l.fields.UIDSCOUPLEDEXH.items(), QStringList{kBox});
                 }});
    // Starting from connect state 1, a WDA whose first digit is 0 returns the state to 0 and
    // leaves the device uncoupled in both the program and the simulator.
    c.push_back({"ReleaseAHeatingCoolingUnitByUid",
                 [](SimDecoderTest& t) {
                     t.a.sHkcConnectUID = kHkc1;
                     t.a.nHkcConnectState = 1;
                 },
                 {frame::byUid(kHkc1, "WDA0001H010")},
                 {"UID"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.nHkcConnectState, 0);
                     EXPECT_EQ(t.l.fields.UIDSNOTCOUPLEDHKC.items(), QStringList{kHkc1});
                     EXPECT_FALSE(t.device(kHkc1).coupled);
                 }});
    // The box still has room, so A002 is taken and answered with its group and id.
    c.push_back({"AddUnitToBox", none, {box("ADDA002")}, {"ADD"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.nAddAnswerGroup, 'A');
                     EXPECT_EQ(t.a.nAddAnswerId, 2);
                     EXPECT_EQ(t.a.sEeAddress, "065");
                     EXPECT_EQ(t.a.sEeValue, "002");
                 }});
    // The second add finds the box full and is answered with group 0 and id 0.
    c.push_back(
        {"AddToAFullBox", none, {box("ADDA002"), box("ADDB003")}, {"ADD", "ADD"}, [](SimDecoderTest& t) {
             EXPECT_EQ(t.a.nAddAnswerGroup, 0);
             EXPECT_EQ(t.a.nAddAnswerId, 0);
         }});
    // A unit the box already lists is answered with group 0 and id 1, not 0 and 0 as for a full
    // box.
    c.push_back({"AddAUnitAlreadyListed", none, {box("ADDA001")}, {"ADD"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.nAddAnswerGroup, 0);
                     EXPECT_EQ(t.a.nAddAnswerId, 1);
                 }});
    c.push_back({"AddByUid", none, {frame::byUid(kBox, "ADDC004")}, {"ADD"}, [](SimDecoderTest& t) {
                     EXPECT_EQ(t.a.nAddAnswerGroup, 'C');
                     EXPECT_EQ(t.a.nAddAnswerId, 4);
                 }});
    // An addressed DEL is answered with DEL and sets only bExhDevicesDeleted. The emptied box then
    // has room again for A001.
    c.push_back(
        {"DeleteAddressed", none, {box("DEL100"), box("ADDA001")}, {"DEL", "ADD"}, [](SimDecoderTest& t) {
             EXPECT_TRUE(t.a.bExhDevicesDeleted);
             EXPECT_FALSE(t.a.bExhListCleared);
             // The emptied list takes the unit it held before.
             EXPECT_EQ(t.a.nAddAnswerGroup, 'A');
             EXPECT_EQ(t.a.nAddAnswerId, 1);
         }});
    // The same DEL sent by UID is answered with CLR instead and sets only bExhListCleared.
    c.push_back({"DeleteByUid", none, {frame::byUid(kBox, "DEL100")}, {"CLR"}, [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bExhListCleared);
                     EXPECT_FALSE(t.a.bExhDevicesDeleted);
                     EXPECT_EQ(t.a.sLastUID, kBox);
                     EXPECT_TRUE(t.device(kBox).units.empty());
                 }});
    c.push_back({"RestartABox", none, {box("RST")}, {"RSD"}, [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bExhRestartDone);
                 }});
    c.push_back({"RestartABoxByUid", none, {frame::byUid(kBox, "RST")}, {"RSD"}, [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bExhRestartDone);
                 }});
    // A refresh unit answers RST with no frame and does not set the box restart flag. The
    // following RPN027 shows that the restart left fine tuning.
    c.push_back({"RestartARefreshUnitLeavesFineTuning",
                 [](SimDecoderTest& t) { t.device(kUnit1).setCell(cell::RunningMode, 11); },
                 {unit("RST"), unit("RPN027")},
                 {"RPN"},
                 [](SimDecoderTest& t) {
                     EXPECT_FALSE(t.a.bExhRestartDone);
                     EXPECT_TRUE(t.a.bNormalModeConfirmed);
                 }});
    // Addressed to id 010 only, MH21 is answered by that unit with MH2 and SDI. Its heating valve
    // opens and its fan runs at 066.
    c.push_back({"HeatOneUnit", none, {hkc("MH21")}, {"MH2", "SDI"}, [](SimDecoderTest& t) {
                     EXPECT_TRUE(t.a.bHkcAnswerReceived);
                     const DeviceRecord& r = t.record(1, 10);
                     EXPECT_EQ(r.sMode, "HEATING");
                     EXPECT_EQ(r.sLevel, "2");
                     EXPECT_EQ(r.sFanSpeed, "066");
                     EXPECT_EQ(r.sValveH, "open");
                     EXPECT_EQ(r.sValveC, "closed");
                     EXPECT_EQ(t.record(1, 11).nKind,
                               veltrix::DeviceKind::None); // the other unit of the group did not answer
                 }});
    // Addressed to the group, MC31 is answered with MC3 and SDI by each unit, which makes four
    // frames in all.
    c.push_back(
        {"CoolAWholeGroup", none, {hkcGroup("MC31")}, {"MC3", "SDI", "MC3", "SDI"}, [](SimDecoderTest& t) {
             for (int id : {10, 11}) {
                 SCOPED_TRACE(id);
                 EXPECT_EQ(t.record(1, id).sMode, "COOLING");
                 EXPECT_EQ(t.record(1, id).sLevel, "3");
                 EXPECT_EQ(t.record(1, id).sValveH, "closed");
                 EXPECT_EQ(t.record(1, id).sValveC, "open");
             }
             EXPECT_EQ(t.record(1, 11).s2or4Pipe, "4");
             EXPECT_EQ(t.record(1, 11).sRoomTemp, "019.0");
         }});
    // Puts both heating/cooling units into heating at level 1, so that a switch-off has something
    // to change.
    auto heating = [](SimDecoderTest& t) {
        for (const QString& uid : {kHkc1, kHkc2}) {
            t.device(uid).hkcMode = QLatin1Char('H');
            t.device(uid).hkcLevel = 1;
        }
    };
    c.push_back({"SwitchAWholeGroupOff",
                 heating,
                 {hkcGroup("MOF1")},
                 {"MO0", "SDI", "MO0", "SDI"},
                 [](SimDecoderTest& t) {
                     for (int id : {10, 11}) {
                         SCOPED_TRACE(id);
                         EXPECT_EQ(t.record(1, id).sMode, "OFF");
                         EXPECT_EQ(t.record(1, id).sValveH, "closed");
                     }
                 }});
    // Only unit 010 switches off. The following STA to 011 is answered with MH1, showing that 011
    // still heats at level 1 with its valve open.
    c.push_back({"SwitchOneUnitOff",
                 heating,
                 {hkc("MOF1"), frame::addressed("001", "HKC", "011", "H", "STA")},
                 {"MO0", "SDI", "MH1", "SDI"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.record(1, 10).sMode, "OFF");
                     EXPECT_EQ(t.record(1, 11).sMode, "HEATING");
                     EXPECT_EQ(t.record(1, 11).sValveH, "open");
                 }});
    // RCL gives no answer frame; the next status shows the remote level 1440, the remote flag and
    // a flow of 100.
    c.push_back({"RemoteCo2LevelShowsInTheNextStatus",
                 none,
                 {unit("RCL1440"), unit("STA")},
                 {"M1A"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.record(1, 1).sCO2Level, "1440");
                     EXPECT_EQ(t.record(1, 1).sUseRemoteCO2Level, "1");
                     EXPECT_EQ(t.record(1, 1).sM3H, "100");
                 }});
    // M13 is answered with M13, and so is the following STA, which still sets the refresh status
    // flag.
    c.push_back(
        {"SetModeFromTheTestPage", none, {unit("M13"), unit("STA")}, {"M13", "M13"}, [](SimDecoderTest& t) {
             EXPECT_TRUE(t.a.bRefStatusReceived);
             EXPECT_EQ(t.record(1, 1).sMode, "MAN L 3");
             EXPECT_EQ(t.record(1, 1).sM3H, "076");
         }});
    // FRH gives no answer frame. The next status shows 60.0 % RH and a flow of 70 + 280 * (60 -
    // 40) / 40 = 210.
    c.push_back({"RemoteHumidityShowsInTheNextStatus",
                 none,
                 {box("FRH60.034.0"), box("STA")},
                 {"M3H"},
                 [](SimDecoderTest& t) {
                     EXPECT_EQ(t.record(1, 7).sAverageRH, "60.0");
                     EXPECT_EQ(t.record(1, 7).sExhM3H, "210");
                 }});
    return c;
}

// Lets failure messages name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct Vocabulary : SimDecoderTest, ::testing::WithParamInterface<Case> {};

} // namespace

// Runs one case and then the checks every case shares, before the case's own check.
TEST_P(Vocabulary, AnswersSetTheAnswerState) {
    const Case& c = GetParam();
    c.prepare(*this);
    // The count is taken before sending, so that only this case's answers are compared.
    const int from = int(handedOver.size());
    for (const QString& f : c.frames)
        send(f);
    EXPECT_TRUE(ignored.isEmpty()) << ignored.join('\n').toStdString();
    EXPECT_EQ(commandsFrom(from), c.answers);
    // Every answer decoded whole: no conversion error, every frame in the communication log.
    EXPECT_TRUE(l.comWindow.ComInfo.items().isEmpty())
        << l.comWindow.ComInfo.items().join('\n').toStdString();
    // Every handed-over frame has to appear in the communication log, in the same order.
    EXPECT_EQ(l.fields.ComLog.items(), handedOver);
    c.check(*this);
}

// Test names are taken from the case names, so each name must be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(SimDecoder, Vocabulary, ::testing::ValuesIn(vocabulary()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// A unit whose button was pressed is filed from the scan until its hold time has passed; a coupled
// unit without a press is not filed while the filter is on.
TEST_F(SimDecoderTest, ButtonPressRidesTheNextScanAnswersUntilItsHoldTimeHasPassed) {
    // With the filter box checked only devices whose button was pressed are filed.
    l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    ASSERT_TRUE(net.pressButton(QStringLiteral("unit 2")));
    send(frame::broadcastScan());
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{kUnit2});
    EXPECT_TRUE(l.fields.UIDSCOUPLEDREF.items().isEmpty());
    EXPECT_TRUE(record(1, 1).sUID.isEmpty()); // the coupled unit without its button is not taken
    EXPECT_EQ(a.SiteNrsInUse, QList<int>{1}); // sites of coupled devices are noted all the same

    // Past the hold time the bit is gone: the next scan files nothing new.
    clock.advance(6000);
    l.fields.UIDSNOTCOUPLEDREF.clear();
    send(frame::broadcastScan());
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDREF.items().isEmpty());
    EXPECT_TRUE(l.fields.UIDSCOUPLEDREF.items().isEmpty());

    ASSERT_TRUE(net.pressButton(kUnit1));
    send(frame::broadcastScan());
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(), QStringList{kUnit1});
    EXPECT_EQ(record(1, 1).sUID, kUnit1);
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDREF.items().isEmpty());
}

// Couples unit 2 by UID at site 001, group B, id 020. A scan and a status request then have to
// find it at that address, and after the release the scan has to find it uncoupled at site 000.
TEST_F(SimDecoderTest, CoupleAndReleaseAreConfirmedByTheScan) {
    a.sRefConnectUID = kUnit2;
    send(frame::byUid(kUnit2, "WDA1001B020"));
    EXPECT_EQ(a.nRefConnectState, 1);

    // The scan finds the unit at its new address, and it answers there.
    send(frame::broadcastScan());
    EXPECT_EQ(record(1, 20).sUID, kUnit2);
    EXPECT_EQ(record(1, 20).sGroupNr, "B");
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(),
              (QStringList{kUnit2, kUnit1})); // filed by its coupling answer first
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDREF.items().isEmpty());
    send(frame::addressed("001", "VNU", "020", "B", "STA"));
    EXPECT_TRUE(a.bRefStatusReceived);

    send(frame::byUid(kUnit2, "WDA0001B020"));
    EXPECT_EQ(a.nRefConnectState, 0);
    // Setting the connect state to 1 again shows that the scan itself puts it back to 0 when it
    // finds the unit uncoupled.
    a.nRefConnectState = 1;
    send(frame::broadcastScan());
    EXPECT_EQ(a.nRefConnectState, 0);
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(), QStringList{kUnit1});
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{kUnit2});
    const int e = a.sIDDATA.FindDeviceIDFromSlist(kUnit2);
    ASSERT_GT(e, 0);
    EXPECT_EQ(a.sIDDATA[e].sSite, "000");
    EXPECT_EQ(a.sIDDATA[e].sCoupled, "0");
    // Released, it no longer answers at its old address.
    a.bRefStatusReceived = false;
    send(frame::addressed("001", "VNU", "020", "B", "STA"));
    EXPECT_FALSE(a.bRefStatusReceived);
}
