/*
 * Checks the answers the simulated network gives to single frames, by calling answersTo directly
 * with no port. The scenario text holds one uncoupled unit, a coupled neighbour unit at site 2, a
 * coupled exhaust box, and two heating/cooling units in group B at site 1. The fixture parses and
 * loads this text anew for every test. to() builds an addressed frame, toUid() a frame by UID, and
 * AnswerCut reads fields at fixed positions of an answer.
 */
#include "sim/sim_network.h"

#include "app/numbers.h"
#include "link/frame.h"
#include "sim/answer_cut.h"

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::sim;
using test::AnswerCut;

namespace {

const QString kUnit = QStringLiteral("1000000000000001");
const QString kUnit2 = QStringLiteral("1000000000000002");
const QString kBox = QStringLiteral("2000000000000001");
const QString kHkc1 = QStringLiteral("3000000000000001");
const QString kHkc2 = QStringLiteral("3000000000000002");

// buttonHoldMs sets how long a press shows in scan answers. The unit's qmin, qnom and qmax come
// back as 040 from cell 020, 100 as the fine-tuning flow and 180 from cell 022. The box's capacity
// of 2 limits its unit list.
const char* kScenario = R"(
[scenario]
buttonHoldMs=5000
[unit]
kind=VNU
uid=1000000000000001
productType=4
country=1
fanType=2
qmin=40
qnom=100
qmax=180
[neighbour]
kind=refresh unit
uid=1000000000000002
productType=1
coupled=1
site=2
group=A
id=11
[box]
kind=EXH
uid=2000000000000001
boxMode=05
modeLetter=C
boxType=2
capacity=2
coupled=1
site=1
group=D
id=7
[hkc one]
kind=HKC
uid=3000000000000001
coupled=1
site=1
group=B
id=1
[hkc two]
kind=HKC
uid=3000000000000002
coupled=1
site=1
group=B
id=2
)";

struct SimNetworkTest : ::testing::Test {
    VirtualClock clock;
    SimNetwork net{clock};
    SimNetworkTest() {
        ScenarioResult r = parseScenario(QString::fromUtf8(kScenario));
        EXPECT_TRUE(r.scenario) << qPrintable(r.error);
        if (r.scenario) net.load(*r.scenario);
    }
    QStringList to(const QString& site, const QString& type, const QString& id, const QString& group,
                   const QString& command) {
        return net.answersTo(frame::addressed(site, type, id, group, command));
    }
    QStringList toUid(const QString& uid, const QString& command) {
        return net.answersTo(frame::byUid(uid, command));
    }
    // The single answer, cut; fails the test when there is not exactly one.
    AnswerCut one(const QStringList& answers) {
        EXPECT_EQ(answers.size(), 1) << qPrintable(answers.join(QLatin1Char(' ')));
        return AnswerCut(answers.value(0));
    }
};

// Finds the scan answer with this UID. If there is none, it records a failure and returns a cut of
// an empty string, so the calling test can carry on.
AnswerCut scanOf(const QStringList& answers, const QString& uid) {
    for (const QString& a : answers)
        if (AnswerCut(a).uid() == uid) return AnswerCut(a);
    ADD_FAILURE() << "no scan answer of " << qPrintable(uid);
    return AnswerCut(QString());
}

} // namespace

TEST_F(SimNetworkTest, EveryAnswerCarriesTheChecksumThePcComputesAndTheHeaderOfItsSender) {
    // The count is 5 scan answers, 1 box status, 2 heating/cooling status frames (MO0 and SDI) and
    // 1 REA. Each must carry "00" at positions 1 and 2, and a checksum equal to frame::checksum of
    // the rest padded to three digits.
    QStringList all = net.answersTo(frame::broadcastScan());
    all += to("001", "EXH", "007", "D", "STA");
    all += to("001", "HKC", "001", "B", "STA");
    all += to("001", "EXH", "007", "D", "REA262");
    ASSERT_EQ(all.size(), 5 + 1 + 2 + 1);
    for (const QString& a : all) {
        ASSERT_TRUE(a.startsWith('<') && a.endsWith('>')) << qPrintable(a);
        const AnswerCut c(a);
        EXPECT_EQ(c.at(1, 2), "00");
        EXPECT_EQ(c.checksum(), zeroPad(frame::checksum(c.withoutChecksum()), 3)) << qPrintable(a);
        EXPECT_TRUE(QStringList({"VNU", "EXH", "HKC"}).contains(c.senderType())) << qPrintable(a);
    }
    // all[5] is the box's STA answer, addressed to PCU999 and sent from the box's own site, id and
    // group.
    const AnswerCut status(all[5]);
    EXPECT_EQ(status.site(), "001");
    EXPECT_EQ(status.senderType(), "EXH");
    EXPECT_EQ(status.senderId(), "007");
    EXPECT_EQ(status.addresseeType() + status.addresseeId(), "PCU999");
    EXPECT_EQ(status.group(), "D");
}

TEST_F(SimNetworkTest, ScanAnswersCarryIdentityStateAndAddressAtTheirPositions) {
    const QStringList answers = net.answersTo(frame::broadcastScan());
    ASSERT_EQ(answers.size(), 5);
    for (const QString& a : answers) {
        EXPECT_EQ(AnswerCut(a).command(), "UID");
        EXPECT_EQ(AnswerCut(a).addresseeType(), "ALL");
    }
    const AnswerCut unit = scanOf(answers, kUnit);
    EXPECT_EQ(unit.senderType(), "VNU");
    EXPECT_EQ(unit.at(38, 2), "04"); // product type "man co2"
    EXPECT_EQ(unit.at(40, 1), "1");  // country
    EXPECT_EQ(unit.at(41, 1), "2");  // fan type
    EXPECT_EQ(unit.state(), '0');
    // The uncoupled unit reports state '0' and the empty address 000A000.
    EXPECT_EQ(unit.deviceSite() + unit.deviceGroup() + unit.deviceId(), "000A000");

    const AnswerCut neighbour = scanOf(answers, kUnit2);
    EXPECT_EQ(neighbour.state(), '1');
    EXPECT_EQ(neighbour.site(), "002");
    EXPECT_EQ(neighbour.deviceSite() + neighbour.deviceGroup() + neighbour.deviceId(), "002A011");

    const AnswerCut box = scanOf(answers, kBox);
    EXPECT_EQ(box.senderType(), "EXH");
    // For a box, positions 38 to 41 hold the box mode, the mode letter and the box type rather
    // than product type, country and fan type.
    EXPECT_EQ(box.at(38, 2), "05");
    EXPECT_EQ(box.at(40, 1), "C");
    EXPECT_EQ(box.at(41, 1), "2");
    EXPECT_EQ(box.deviceSite() + box.deviceGroup() + box.deviceId(), "001D007");

    const AnswerCut hkc = scanOf(answers, kHkc2);
    EXPECT_EQ(hkc.senderType(), "HKC");
    EXPECT_EQ(hkc.deviceId(), "002");
}

// A press waits, even through a minute without scans. The first scan after it shows '2' for the
// uncoupled pressed unit and '3' for the coupled pressed neighbour, while the box, never pressed,
// shows '1'.
TEST_F(SimNetworkTest, ButtonPressShowsInTheNextScanAnswerAndLastsItsHoldTime) {
    EXPECT_EQ(scanOf(net.answersTo(frame::broadcastScan()), kUnit).state(), '0');
    ASSERT_TRUE(net.pressButton(kUnit));
    // The group is named "neighbour", so labels are matched regardless of case.
    ASSERT_TRUE(net.pressButton(QStringLiteral("NEIGHBOUR"))); // by label too
    clock.advance(60000);                                      // no scan for a minute: the press waits
    QStringList answers = net.answersTo(frame::broadcastScan());
    EXPECT_EQ(scanOf(answers, kUnit).state(), '2');
    EXPECT_EQ(scanOf(answers, kUnit2).state(), '3');
    EXPECT_EQ(scanOf(answers, kBox).state(), '1');

    // Pressed again: reported by the scan, kept for the hold time, then gone.
    net.pressButton(kUnit);
    EXPECT_EQ(scanOf(net.answersTo(frame::broadcastScan()), kUnit).state(), '2');
    // The state is still '2' at 4999 ms and back to '0' at 5000 ms, so the press ends exactly at
    // buttonHoldMs.
    clock.advance(4999);
    EXPECT_EQ(scanOf(net.answersTo(frame::broadcastScan()), kUnit).state(), '2');
    clock.advance(1);
    EXPECT_EQ(scanOf(net.answersTo(frame::broadcastScan()), kUnit).state(), '0');
    EXPECT_FALSE(net.pressButton(QStringLiteral("no such device")));
}

TEST_F(SimNetworkTest, WdaCouplesAndReleasesAndIsConfirmedByAScanAnswer) {
    EXPECT_TRUE(to("003", "VNU", "021", "B", "STA").isEmpty()); // not coupled: no address to answer on

    // The WDA parameter is the couple flag, the site, the group and the id: "1003B021" couples at
    // 003B021. The answer is a scan answer to ALL with state '1'.
    const AnswerCut coupled = one(toUid(kUnit, "WDA1003B021"));
    EXPECT_EQ(coupled.command(), "UID");
    EXPECT_EQ(coupled.addresseeType(), "ALL");
    EXPECT_EQ(coupled.uid(), kUnit);
    EXPECT_EQ(coupled.state(), '1');
    EXPECT_EQ(coupled.site(), "003");
    EXPECT_EQ(coupled.deviceSite() + coupled.deviceGroup() + coupled.deviceId(), "003B021");
    EXPECT_EQ(one(to("003", "VNU", "021", "B", "STA")).senderId(), "021");
    EXPECT_TRUE(to("003", "VNU", "021", "C", "STA").isEmpty()); // another group
    EXPECT_TRUE(to("003", "EXH", "021", "B", "STA").isEmpty()); // another kind

    net.pressButton(kUnit);
    // Releasing with flag 0 while the button is held gives state '2', and the old address no
    // longer answers.
    const AnswerCut released = one(toUid(kUnit, "WDA0003B021"));
    EXPECT_EQ(released.state(), '2'); // not coupled, button pressed
    EXPECT_TRUE(to("003", "VNU", "021", "B", "STA").isEmpty());

    // A broken parameter is not understood: nothing changes, nothing is answered.
    EXPECT_TRUE(toUid(kUnit, "WDA1003").isEmpty());
    EXPECT_TRUE(toUid(kUnit, "WDA7003B021").isEmpty());
    EXPECT_FALSE(net.device(kUnit)->coupled);
}

TEST_F(SimNetworkTest, StatusAnswersFollowTheDecodedLayoutsOfEachKind) {
    // Couples the unit at 001A001 so that the addressed frames below reach it.
    toUid(kUnit, "WDA1001A001");
    AnswerCut unit = one(to("001", "VNU", "001", "A", "STA"));
    EXPECT_EQ(unit.at(19, 1), "M");
    EXPECT_EQ(unit.at(21, 1), "A"); // automatic
    EXPECT_EQ(unit.data().size(), 28 + 3);
    EXPECT_EQ(unit.d(23, 3), "180");  // MaxM3H
    EXPECT_EQ(unit.d(15, 4), "0650"); // CO2 level

    // M13 selects manual level 3, and the test expects 076 at data positions 2 to 4; M1O gives 000
    // there.
    unit = one(to("001", "VNU", "001", "A", "M13"));
    EXPECT_EQ(unit.at(21, 1), "3");
    EXPECT_EQ(unit.d(2, 3), "076"); // manual level 3 of 40..100
    unit = one(to("001", "VNU", "001", "A", "M1O"));
    EXPECT_EQ(unit.d(2, 3), "000");

    // The remote CO2 level shows in the next status.
    EXPECT_TRUE(to("001", "VNU", "001", "A", "RCL0960").isEmpty());
    unit = one(to("001", "VNU", "001", "A", "STA"));
    EXPECT_EQ(unit.d(15, 4), "0960");
    EXPECT_EQ(unit.d(19), "1");

    const AnswerCut box = one(to("001", "EXH", "007", "D", "STA"));
    EXPECT_EQ(box.command(), "M3H");
    EXPECT_EQ(box.data().size(), 22 + 3);
    EXPECT_EQ(box.d(7, 3), "350"); // box type 2
    EXPECT_EQ(box.d(4, 3), "070");
    // FRH gives no answer, but the next box status shows 71.0 at data positions 11 to 14.
    EXPECT_TRUE(to("001", "EXH", "007", "D", "FRH71.034.0").isEmpty());
    EXPECT_EQ(one(to("001", "EXH", "007", "D", "STA")).d(11, 4), "71.0");

    // A heating/cooling unit answers STA with two frames: its mode status (MO0 here) followed by
    // SDI.
    QStringList hkc = to("001", "HKC", "001", "B", "STA");
    ASSERT_EQ(hkc.size(), 2);
    EXPECT_EQ(AnswerCut(hkc[0]).command(), "MO0");
    EXPECT_EQ(AnswerCut(hkc[0]).data().size(), 18 + 3);
    EXPECT_EQ(AnswerCut(hkc[1]).command(), "SDI");
    EXPECT_EQ(AnswerCut(hkc[1]).d(14), "0");
    EXPECT_EQ(AnswerCut(hkc[1]).data().size(), 15 + 3);
}

TEST_F(SimNetworkTest, HeatingCoolingModesPerUnitAndPerGroup) {
    struct Case {
        const char* id;
        const char* command;
        int answers;
        const char* status;
        const char* valve;
    };
    // Id 999 addresses all of group B, so both units answer with a status frame and an SDI frame,
    // making 4 answers. The SDI frame carries the valve digit at data position 14, and a command
    // that is not a mode gets no answer.
    const Case cases[] = {
        {"001", "MH21", 2, "MH2", "1"}, // one unit
        {"999", "MC31", 4, "MC3", "2"}, // the whole group B: both units
        {"999", "MOF1", 4, "MO0", "0"},
        {"002", "MX11", 0, "", ""}, // not a mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const QStringList a = to("001", "HKC", c.id, "B", c.command);
        ASSERT_EQ(a.size(), c.answers);
        for (int i = 0; i + 1 < a.size(); i += 2) {
            EXPECT_EQ(AnswerCut(a[i]).command(), c.status);
            EXPECT_EQ(AnswerCut(a[i + 1]).command(), "SDI");
            EXPECT_EQ(AnswerCut(a[i + 1]).d(14), c.valve);
        }
    }
    EXPECT_EQ(AnswerCut(to("001", "HKC", "001", "B", "MH21")[0]).at(20, 1), "H");
    // Unit 2 keeps MO0 from the group-wide MOF1 case, because the MH21 above addressed only unit
    // 1.
    EXPECT_EQ(AnswerCut(to("001", "HKC", "002", "B", "STA")[0]).command(), "MO0"); // untouched
}

TEST_F(SimNetworkTest, MemoryWritesAreReadBackByAddressAndByUid) {
    toUid(kUnit, "WDA1001A011");
    // WEE gives no answer; REA then returns the written value 045 as a three-digit value after the
    // cell number.
    EXPECT_TRUE(to("001", "VNU", "011", "A", "WEE021045").isEmpty());
    AnswerCut rea = one(to("001", "VNU", "011", "A", "REA021"));
    EXPECT_EQ(rea.command(), "REA");
    EXPECT_EQ(rea.d(1, 3), "021");
    EXPECT_EQ(rea.value(), "045");
    EXPECT_EQ(one(to("001", "VNU", "011", "A", "REA020")).value(), "040");
    // Cell 020 reads 040, which matches the scenario's qmin; cell 999 was never written and reads
    // 000.
    EXPECT_EQ(one(to("001", "VNU", "011", "A", "REA999")).value(), "000"); // never written

    toUid(kUnit, "WEE008004"); // manual ventilation time by UID
    // REE by UID answers UIE, with the cell number at positions 42 to 44 and its value at 45 to
    // 47; cell 022 reads 180, which matches qmax.
    const AnswerCut uie = one(toUid(kUnit, "REE008"));
    EXPECT_EQ(uie.command(), "UIE");
    EXPECT_EQ(uie.uid(), kUnit);
    EXPECT_EQ(uie.at(42, 3), "008");
    EXPECT_EQ(uie.at(45, 3), "004");
    EXPECT_EQ(one(toUid(kUnit, "REE022")).at(45, 3), "180");

    // Box type: the code is read back and reported in the scan answer; an unknown code is refused.
    EXPECT_TRUE(to("001", "EXH", "007", "D", "WEE262003").isEmpty());
    EXPECT_EQ(one(to("001", "EXH", "007", "D", "REA262")).value(), "003");
    // Box type code 009 is refused and 003 stays, and the scan answer reports 3 at position 41.
    to("001", "EXH", "007", "D", "WEE262009");
    EXPECT_EQ(one(to("001", "EXH", "007", "D", "REA262")).value(), "003");
    EXPECT_EQ(scanOf(net.answersTo(frame::broadcastScan()), kBox).at(41, 1), "3");
}

TEST_F(SimNetworkTest, RunningModeSetBySsmIsReadBackWithRpn027) {
    toUid(kUnit, "WDA1001A011");
    // RPN027 reads 002 until SSM2 sets it to 011; SSM0 or a restart brings it back to 002.
    EXPECT_EQ(one(to("001", "VNU", "011", "A", "RPN027")).value(), "002");
    const AnswerCut ssm = one(to("001", "VNU", "011", "A", "SSM2"));
    EXPECT_EQ(ssm.command(), "SSM");
    const AnswerCut rpn = one(to("001", "VNU", "011", "A", "RPN027"));
    EXPECT_EQ(rpn.command(), "RPN");
    EXPECT_EQ(rpn.d(1, 3), "027");
    EXPECT_EQ(rpn.value(), "011");
    // Fine-tuning runs at the nominal flow.
    EXPECT_EQ(one(to("001", "VNU", "011", "A", "STA")).d(2, 3), "100");
    one(to("001", "VNU", "011", "A", "SSM0"));
    EXPECT_EQ(one(to("001", "VNU", "011", "A", "RPN027")).value(), "002");

    // A restart leaves fine-tuning mode and gives no answer.
    one(to("001", "VNU", "011", "A", "SSM2"));
    EXPECT_TRUE(to("001", "VNU", "011", "A", "RST").isEmpty());
    EXPECT_EQ(one(to("001", "VNU", "011", "A", "RPN027")).value(), "002");
}

TEST_F(SimNetworkTest, BoxUnitListAddsRefusesDuplicatesAndReportsFullThenClears) {
    struct Case {
        const char* command;
        const char* data;
    };
    // A successful add answers with the letter's character code and the id, so A011 gives 065011
    // because 'A' is 65. A repeat gives 000001, and a third unit gives 000000 because the capacity
    // is 2.
    const Case cases[] = {
        {"ADDA011", "065011"}, // added: the letter's code and the id, as sent
        {"ADDA011", "000001"}, // already listed
        {"ADDB012", "066012"},
        {"ADDC013", "000000"}, // capacity 2: full
    };
    for (const Case& c : cases) {
        const AnswerCut a = one(toUid(kBox, c.command));
        EXPECT_EQ(a.command(), "ADD");
        EXPECT_EQ(a.d(1, 6), c.data) << c.command;
        EXPECT_EQ(a.data().size(), 6 + 3);
    }
    EXPECT_EQ(net.device(kBox)->units.size(), 2u);

    // Addressed DEL100 answers DEL with 001 and 0.000. The same command by UID answers CLR to ALL
    // with the box's UID. Both leave the list empty.
    const AnswerCut del = one(to("001", "EXH", "007", "D", "DEL100"));
    EXPECT_EQ(del.command(), "DEL");
    EXPECT_EQ(del.d(1, 3), "001");
    EXPECT_EQ(del.value(), "0.000");
    EXPECT_TRUE(net.device(kBox)->units.empty());

    one(to("001", "EXH", "007", "D", "ADDA011"));
    const AnswerCut clr = one(toUid(kBox, "DEL100"));
    EXPECT_EQ(clr.command(), "CLR");
    EXPECT_EQ(clr.addresseeType(), "ALL");
    EXPECT_EQ(clr.uid(), kBox);
    EXPECT_TRUE(net.device(kBox)->units.empty());

    // The box answers a restart by UID with RSD, which carries only the three characters that
    // every layout above adds to its data length.
    const AnswerCut rsd = one(toUid(kBox, "RST"));
    EXPECT_EQ(rsd.command(), "RSD");
    EXPECT_EQ(rsd.data().size(), 3);
}

TEST_F(SimNetworkTest, FramesThatNoDeviceTakesGiveNoAnswer) {
    QString scan = frame::broadcastScan();
    // Index size - 2 is the last character before ">". It becomes '9' unless it already is '9', in
    // which case it becomes '8', so the checksum always ends up wrong.
    scan[scan.size() - 2] = QLatin1Char(scan[scan.size() - 2] == '9' ? '8' : '9'); // wrong checksum
    EXPECT_TRUE(net.answersTo(scan).isEmpty());
    EXPECT_TRUE(net.answersTo("<00999PCU999ALL999ZUID>").isEmpty());
    EXPECT_TRUE(net.answersTo(frame::freeText("hello")).isEmpty());
    EXPECT_TRUE(net.answersTo(QString()).isEmpty());
    // A well-formed frame is ignored here because of an unknown UID, an unknown command, a REA
    // with no cell number, or a non-numeric REE cell.
    EXPECT_TRUE(toUid("9999999999999999", "RST").isEmpty());
    EXPECT_TRUE(to("001", "EXH", "007", "D", "XYZ").isEmpty());
    EXPECT_TRUE(to("001", "EXH", "007", "D", "REA").isEmpty()); // address missing
    EXPECT_TRUE(toUid(kUnit, "REEABC").isEmpty());

    // A box that is not present answers neither its address nor the scan, so only the other four
    // devices answer.
    ASSERT_TRUE(net.setPresent(kBox, false));
    EXPECT_TRUE(to("001", "EXH", "007", "D", "STA").isEmpty());
    EXPECT_EQ(net.answersTo(frame::broadcastScan()).size(), 4);
}
