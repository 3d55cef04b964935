#include "link/decoder.h"

#include "link/answer_frames.h"
#include "link/link_session.h"
#include "link/protocol.h"
#include "support/temp_folder.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

using namespace veltrix;
using namespace veltrix::test::answers;

// In a build with the undefined-behaviour sanitizer, a finding ends the test run instead of being
// printed and passed over: the arithmetic on parsed numbers below is only checked that way.
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

namespace {

using Address = std::pair<int, int>;

const QString kUidA = QStringLiteral("1234567890123456");
const QString kUidB = QStringLiteral("6543210987654321");
const QString kZero = QStringLiteral("0000000000000000");

struct DecoderTest : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    Windows windows;
    Session s{clock, Folders::fromStart(dir.path()), windows};
    LinkSession l{s, windows};
    Decoder dec{l};
    // The addresses the decoder reported, in order: records written, heating/cooling answers.
    QList<Address> changed;
    QList<Address> hcChanged;
    AnswerState& a = l.answers;

    DecoderTest() {
        QObject::connect(&dec, &Decoder::devicesChanged, [this](int site, int id) {
            changed.append({site, id});
        });
        QObject::connect(&dec, &Decoder::hcDevicesChanged, [this](int site, int id) {
            hcChanged.append({site, id});
        });
        l.fields.EXHBoxType.setItems({"250", "350", "450"});
    }
    void feed(const QString& text) { dec.DecodeData(text); }
    const DeviceRecord& rec(int site, int id) const { return a.sProduct.get(site, id); }
    int infoLines() { return l.comWindow.ComInfo.count(); }
};

} // namespace

// One frame of every answer kind, and the state it must leave behind.
TEST_F(DecoderTest, EveryAnswerKindSetsItsFields) {
    struct Case {
        const char* name;
        QString frame;
        std::function<void(DecoderTest&)> check;
    };
    const Case cases[] = {
        {"refresh unit status", refStatus(1, "A", 3, 'A'),
         [](DecoderTest& t) {
             const DeviceRecord& r = t.rec(1, 3);
             EXPECT_EQ(r.nKind, DeviceKind::Ref);
             EXPECT_EQ(r.nAliveTime, 3600);
             EXPECT_EQ(r.sMode, "AUTOMATIC");
             EXPECT_EQ(r.sAirvalveStat, "1");
             EXPECT_EQ(r.sM3H, "120");
             EXPECT_EQ(r.sOutsideAir, "+12.5");
             EXPECT_EQ(r.sAvgWaterTemp, "+45.0");
             EXPECT_EQ(r.sCO2Level, "0800");
             EXPECT_EQ(r.sUseRemoteCO2Level, "1");
             EXPECT_EQ(r.sFilterToBeCleaned, "0");
             EXPECT_EQ(r.sErrorMessage, "0");
             EXPECT_EQ(r.sFrostProtectionActive, "0");
             EXPECT_EQ(r.sMaxM3H, "250");
             EXPECT_EQ(r.sM3HforRH, "080");
             EXPECT_EQ(r.sSite, "001");
             EXPECT_EQ(r.sID, "003");
             EXPECT_EQ(r.sGroupNr, "A");
             EXPECT_EQ(r.sProductType, "VNU");
             EXPECT_TRUE(t.a.bRefStatusReceived);
             EXPECT_EQ(t.changed, (QList<Address>{{1, 3}}));
             EXPECT_EQ(t.l.fields.Memo1.items().size(), 1);
         }},
        {"refresh unit modes",
         refStatus(1, "A", 3, 'O') + "|" + refStatus(1, "A", 4, 'B') + "|" + refStatus(1, "A", 5, '0') + "|" +
             refStatus(1, "A", 6, '5'),
         [](DecoderTest& t) {
             EXPECT_EQ(t.rec(1, 3).sMode, "OFF");
             EXPECT_EQ(t.rec(1, 4).sMode, "BMS");
             EXPECT_EQ(t.rec(1, 5).sMode, "MAN L 0");
             EXPECT_EQ(t.rec(1, 6).sMode, "MAN L 5");
         }},
        {"exhaust box status", exhStatus(1, "D", 7),
         [](DecoderTest& t) {
             const DeviceRecord& r = t.rec(1, 7);
             EXPECT_EQ(r.nKind, DeviceKind::Exh);
             EXPECT_EQ(r.sExhM3H, "150");
             EXPECT_EQ(r.sMinM3HCap, "050");
             EXPECT_EQ(r.sExhMaxM3H, "450");
             EXPECT_EQ(r.sOverCAP, "1");
             EXPECT_EQ(r.sAverageRH, "55.5");
             EXPECT_EQ(r.sM3HRF, "120");
             EXPECT_EQ(r.sDIPmode, "3");
             EXPECT_EQ(r.sAirTemp, "21.5");
             EXPECT_TRUE(t.a.bExhStatusReceived);
             EXPECT_EQ(t.changed, (QList<Address>{{1, 7}}));
             EXPECT_TRUE(t.hcChanged.isEmpty());
         }},
        {"heating/cooling status", answer(2, "HKC", 4, "A", "MH2", "ab3456789X+21.5Y045"),
         [](DecoderTest& t) {
             const DeviceRecord& r = t.rec(2, 4);
             EXPECT_EQ(r.nKind, DeviceKind::Hkc);
             EXPECT_EQ(r.sMode, "HEATING");
             EXPECT_EQ(r.sLevel, "2");
             EXPECT_EQ(r.sHkcStatusD3, "3");
             EXPECT_EQ(r.sHkcStatusD4, "45678");
             EXPECT_EQ(r.sHkcStatusD9, "9");
             EXPECT_EQ(r.sRoomTemp, "X+21.");
             EXPECT_EQ(r.sHkcStatusD15, "5");
             EXPECT_EQ(r.sFanSpeed, "Y04");
             EXPECT_EQ(t.hcChanged, (QList<Address>{{2, 4}}));
             EXPECT_EQ(t.changed, (QList<Address>{{2, 4}}));
             EXPECT_EQ(t.l.fields.Memo3.items().size(), 1);
             EXPECT_TRUE(t.l.fields.Memo1.items().isEmpty());
         }},
        {"heating/cooling SDI and valves",
         answer(2, "HKC", 4, "A", "SDI", "1+35.02+18.0314") + "|" +
             answer(2, "HKC", 5, "A", "SDI", "1+35.02+18.0322") + "|" +
             answer(2, "HKC", 6, "A", "SDI", "1+35.02+18.03x2"),
         [](DecoderTest& t) {
             const DeviceRecord& r = t.rec(2, 4);
             EXPECT_EQ(r.sSdiD1, "1");
             EXPECT_EQ(r.sWaterTemp1, "+35.0");
             EXPECT_EQ(r.sSdiD7, "2");
             EXPECT_EQ(r.sWaterTemp2, "+18.0");
             EXPECT_EQ(r.sSdiD13, "3");
             EXPECT_EQ(r.sValveH, "open");
             EXPECT_EQ(r.sValveC, "closed");
             EXPECT_EQ(r.s2or4Pipe, "4");
             EXPECT_EQ(t.rec(2, 5).sValveH, "closed");
             EXPECT_EQ(t.rec(2, 5).sValveC, "open");
             EXPECT_EQ(t.rec(2, 6).sValveH, "unknown");
             EXPECT_EQ(t.rec(2, 6).sValveC, "unknown");
             EXPECT_TRUE(t.a.bHkcAnswerReceived);
         }},
        {"heating/cooling modes",
         answer(2, "HKC", 4, "A", "MC1", "") + "|" + answer(2, "HKC", 5, "A", "MOF", ""),
         [](DecoderTest& t) {
             EXPECT_EQ(t.rec(2, 4).sMode, "COOLING");
             EXPECT_EQ(t.rec(2, 5).sMode, "OFF");
         }},
        {"Q nom read", answer(1, "VNU", 3, "A", "REA", "021123.9"),
         [](DecoderTest& t) {
             EXPECT_EQ(t.a.sEeAddress, "021");
             EXPECT_EQ(t.a.sEeValue, "123.9");
             EXPECT_DOUBLE_EQ(t.a.fEeAddress, 21);
             EXPECT_DOUBLE_EQ(t.a.fEeValue, 123.9);
             EXPECT_EQ(t.a.nEepromValue[21], 123);
             EXPECT_EQ(t.a.nEepromValid[21], 1);
             EXPECT_EQ(t.l.fields.dspQnom.text(), "123");
             EXPECT_EQ(t.rec(1, 3).sQnom, "123");
             EXPECT_EQ(t.s.message.text(), "Q nom read OK");
             EXPECT_EQ(t.s.message.colour(), "lime");
         }},
        {"minimum flow read", answer(1, "VNU", 3, "A", "REA", "020090"),
         [](DecoderTest& t) {
             EXPECT_EQ(t.rec(1, 3).sMinM3HCap, "090");
             EXPECT_EQ(t.a.nEepromValue[20], 90);
             EXPECT_TRUE(t.l.fields.dspQnom.text().isEmpty());
         }},
        {"fine-tuning and normal mode", answer(1, "VNU", 3, "A", "RPN", "027011"),
         [](DecoderTest& t) {
             EXPECT_TRUE(t.a.bFineTuningConfirmed);
             EXPECT_FALSE(t.a.bNormalModeConfirmed);
             t.feed(answer(1, "VNU", 3, "A", "RPN", "0272.0"));
             EXPECT_TRUE(t.a.bNormalModeConfirmed);
             EXPECT_EQ(t.a.sEeValue, "2.0");
         }},
        {"EEPROM by UID", "00001VNU003PCU999AUIE" + kUidA + "xxxx008004" + "000",
         [](DecoderTest& t) {
             EXPECT_EQ(t.a.sLastUID, kUidA);
             EXPECT_EQ(t.a.nEepromValue[8], 4);
             EXPECT_EQ(t.a.nEepromValid[8], 1);
             EXPECT_DOUBLE_EQ(t.a.fEeValue, 4);
         }},
        {"box type read", answer(1, "EXH", 7, "D", "REA", "262003"),
         [](DecoderTest& t) {
             EXPECT_EQ(t.l.fields.EXHBoxType.index(), 2);
             EXPECT_EQ(t.s.message.text(), "read boxtype OK");
             EXPECT_EQ(t.s.message.colour(), "lime");
         }},
        {"unit added to a box", answer(1, "EXH", 7, "D", "ADD", "065003"),
         [](DecoderTest& t) {
             EXPECT_EQ(t.a.nAddAnswerGroup, 65);
             EXPECT_EQ(t.a.nAddAnswerId, 3);
             EXPECT_EQ(t.a.sEeAddress, "065");
             EXPECT_EQ(t.a.sEeValue, "003");
         }},
        {"heating/cooling ADD", answer(2, "HKC", 4, "A", "ADD", "0000.000"),
         [](DecoderTest& t) {
             EXPECT_EQ(t.a.nAddAnswerGroup, 0);
             EXPECT_EQ(t.a.nAddAnswerId, 0);
             EXPECT_EQ(t.a.sEeValue, "0.000");
         }},
        {"heating/cooling REA", answer(2, "HKC", 4, "A", "REA", "100042"),
         [](DecoderTest& t) {
             EXPECT_EQ(t.a.sEeAddress, "100");
             EXPECT_EQ(t.a.sEeValue, "042");
             EXPECT_EQ(t.a.nEepromValid[100], 0); // only refresh units fill the EEPROM image
         }},
        {"box list deleted",
         answer(1, "EXH", 7, "D", "DEL", "0011.000") + "|" + answer(1, "EXH", 7, "D", "DEL", "0010.000"),
         [](DecoderTest& t) { EXPECT_TRUE(t.a.bExhDevicesDeleted); }},
        {"box list delete not confirmed", answer(1, "EXH", 7, "D", "DEL", "0011.000"),
         [](DecoderTest& t) { EXPECT_FALSE(t.a.bExhDevicesDeleted); }},
        {"box list cleared by UID", "00001EXH007ALL999DCLR" + kUidB + "000",
         [](DecoderTest& t) {
             EXPECT_TRUE(t.a.bExhListCleared);
             EXPECT_EQ(t.a.sLastUID, kUidB);
         }},
        {"box restarted", answer(1, "EXH", 7, "D", "RSD"),
         [](DecoderTest& t) { EXPECT_TRUE(t.a.bExhRestartDone); }},
        {"answers without effect",
         answer(1, "EXH", 7, "D", "BLV", "123") + "|" + answer(1, "EXH", 7, "D", "MOD", "1") + "|" +
             answer(1, "VNU", 3, "A", "SSM", "2"),
         [](DecoderTest& t) {
             EXPECT_EQ(t.rec(1, 7).nKind, DeviceKind::Exh);
             EXPECT_EQ(t.rec(1, 3).nKind, DeviceKind::Ref);
             EXPECT_EQ(t.rec(1, 3).nAliveTime, 3600);
             EXPECT_FALSE(t.a.bExhStatusReceived);
             EXPECT_FALSE(t.a.bRefStatusReceived);
             EXPECT_TRUE(t.rec(1, 3).sMode.isEmpty());
         }},
        {"OK", "OK",
         [](DecoderTest& t) {
             EXPECT_TRUE(t.a.bOkReceived);
             EXPECT_EQ(t.a.sProduct.size(), 0);
             EXPECT_EQ(t.l.fields.ComLog.items(), QStringList{"OK"});
         }},
        {"refresh unit scan", refScan(kUidA, "1", 1, "A", 3),
         [](DecoderTest& t) {
             const DeviceRecord& r = t.rec(1, 3);
             EXPECT_EQ(r.sUID, kUidA);
             EXPECT_EQ(r.nKind, DeviceKind::Ref);
             EXPECT_EQ(r.nProductType, 4);
             EXPECT_EQ(r.sProductType, "man co2");
             EXPECT_EQ(r.nCountryCode, 1);
             EXPECT_EQ(r.sCountryCode, "NL");
             EXPECT_EQ(r.nFanType, 2);
             EXPECT_EQ(r.sFanType, Decoder::fanTypeName(2));
             EXPECT_FALSE(r.sFanType.isEmpty());
             EXPECT_EQ(t.a.nLastUnitKind, 1);
             EXPECT_EQ(t.a.sLastUnitProductType, "man co2");
             EXPECT_EQ(t.a.nLastUnitProductType, 4);
             EXPECT_EQ(t.a.sLastUnitCountryCode, "NL");
             EXPECT_EQ(t.a.nLastUnitCountryCode, 1);
             EXPECT_EQ(t.a.sLastUnitFanType, r.sFanType);
             EXPECT_EQ(t.a.sLastCoupled, "1");
             EXPECT_EQ(t.a.sLastButton, "0");
             EXPECT_EQ(t.l.fields.UIDSCOUPLEDREF.items(), QStringList{kUidA});
             EXPECT_TRUE(t.l.fields.UIDSNOTCOUPLEDREF.items().isEmpty());
             EXPECT_EQ(t.a.SiteNrsInUse, QList<int>{1});
             EXPECT_EQ(t.a.SiteNrsInUse2, QList<int>{1});
             EXPECT_EQ(t.l.fields.SiteNrsInUse.items(), QStringList{"001"});
             const int e = t.a.sIDDATA.FindDeviceIDFromSlist(kUidA);
             ASSERT_EQ(e, 1);
             EXPECT_EQ(t.a.sIDDATA[e].sSite, "001");
             EXPECT_EQ(t.a.sIDDATA[e].sGroup, "A");
             EXPECT_EQ(t.a.sIDDATA[e].sID, "003");
             EXPECT_EQ(t.a.sIDDATA[e].sCoupled, "1");
             EXPECT_EQ(t.changed, (QList<Address>{{1, 3}}));
         }},
        {"exhaust box scan", exhScan(kUidB, "0", 1, "D", 7, "B"),
         [](DecoderTest& t) {
             const DeviceRecord& r = t.rec(1, 7);
             EXPECT_EQ(r.nKind, DeviceKind::Exh);
             EXPECT_EQ(r.sExhModeLetter, "B");
             EXPECT_EQ(r.sUID, kUidB);
             EXPECT_EQ(t.a.sLastExhMode, "05");
             EXPECT_EQ(t.a.sLastExhModeLetter, "B");
             EXPECT_EQ(t.a.sLastExhBoxType, "2");
             EXPECT_EQ(t.a.nLastUnitKind, 2);
             EXPECT_EQ(t.l.fields.UIDSNOTCOUPLEDEXH.items(), QStringList{kUidB});
             EXPECT_TRUE(t.a.SiteNrsInUse.isEmpty());
             EXPECT_EQ(t.changed, (QList<Address>{{1, 7}})); // header and device's own address agree
         }},
        {"heating/cooling scan", hkcScan(kUidA, "3", 4, "A", 9),
         [](DecoderTest& t) {
             const DeviceRecord& r = t.rec(4, 9);
             EXPECT_EQ(r.nKind, DeviceKind::Hkc);
             EXPECT_EQ(r.sHkcScanChar, "X");
             EXPECT_EQ(t.l.fields.UIDSCOUPLEDHKC.items(), QStringList{kUidA});
             EXPECT_EQ(t.a.sLastButton, "1");
             EXPECT_EQ(t.a.SiteNrsInUse, QList<int>{4});
             EXPECT_EQ(t.hcChanged, (QList<Address>{{4, 9}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty state.
        l.answers = AnswerState();
        LinkMainFields& m = l.fields;
        for (Field* f : m.uidLists())
            f->clear();
        for (Field* f : {&m.Memo1, &m.Memo3, &m.ComLog, &m.SiteNrsInUse, &m.dspQnom})
            f->clear();
        l.fields.EXHBoxType.setIndex(-1);
        s.message.clear();
        changed.clear();
        hcChanged.clear();
        for (const QString& frame : c.frame.split(QLatin1Char('|')))
            feed(frame);
        c.check(*this);
        EXPECT_EQ(infoLines(), 0);
    }
}

TEST_F(DecoderTest, UidOfZerosWritesTheRecordButNoList) {
    a.bCaptureNextUID = true;
    feed(refScan(kZero, "0", 1, "A", 5));
    const DeviceRecord& r = rec(1, 5);
    EXPECT_EQ(r.nKind, DeviceKind::Ref);
    EXPECT_EQ(r.nAliveTime, 3600);
    EXPECT_EQ(r.sUID, kZero);
    EXPECT_EQ(r.sProductType, "man co2");
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDREF.items().isEmpty());
    EXPECT_TRUE(a.bCaptureNextUID);
    EXPECT_FALSE(a.bUIDCaptured);
    EXPECT_EQ(a.sIDDATA.FindDeviceIDFromSlist(kZero), -1);
    EXPECT_EQ(changed, (QList<Address>{{1, 5}})); // written, though the decoding ended at the zeros
}

TEST_F(DecoderTest, ButtonStateAndTheFilterBox) {
    // Without the filter a pressed button is just "not coupled".
    feed(refScan(kUidA, "2", 1, "A", 1));
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{kUidA});
    EXPECT_EQ(a.sLastCoupled, "0");
    EXPECT_EQ(a.sLastButton, "1");

    // With the filter only states 2 and 3 are admitted.
    l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(true);
    feed(refScan(kUidB, "0", 1, "A", 2));
    feed(refScan(QStringLiteral("1111111111111111"), "1", 1, "A", 3));
    EXPECT_EQ(rec(1, 2).nKind,
              DeviceKind::Ref); // the header record: the device's own address is the same here
    EXPECT_TRUE(rec(1, 2).sUID.isEmpty());
    EXPECT_TRUE(rec(1, 3).sUID.isEmpty());
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{kUidA});
    EXPECT_TRUE(l.fields.UIDSCOUPLEDREF.items().isEmpty());
    feed(refScan(QStringLiteral("2222222222222222"), "3", 1, "A", 4));
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(), QStringList{"2222222222222222"});
    EXPECT_EQ(rec(1, 4).sUID, "2222222222222222");
    // The filter of one kind does not apply to the others.
    feed(exhScan(kUidB, "0", 1, "D", 7));
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDEXH.items(), QStringList{kUidB});
}

TEST_F(DecoderTest, CoupledSiteIsAddedEvenWhenTheFilterRejects) {
    l.fields.cbxAddOnlyFromButtonConfirmEXHUnits.setChecked(true);
    // The header comes from site 9 id 9; the device reports itself at site 6 id 7.
    feed("00009EXH009ALL999DUID" + kUidB + "05A21" + "006D007" + "000");
    EXPECT_EQ(a.SiteNrsInUse, QList<int>{6});
    EXPECT_EQ(l.fields.SiteNrsInUse.items(), QStringList{"006"});
    EXPECT_EQ(l.fields.SiteNrsInUse2.items(), QStringList{"006"});
    EXPECT_EQ(a.nCurrentSite, 6);
    EXPECT_EQ(rec(9, 9).nKind, DeviceKind::Exh);
    EXPECT_EQ(rec(6, 7).nKind, DeviceKind::None);
    EXPECT_TRUE(rec(6, 7).sUID.isEmpty());
    EXPECT_TRUE(l.fields.UIDSCOUPLEDEXH.items().isEmpty());
    EXPECT_EQ(changed, (QList<Address>{{9, 9}})); // the device's own record was left alone
    // Accepted, the same answer writes both records, and both are reported.
    l.fields.cbxAddOnlyFromButtonConfirmEXHUnits.setChecked(false);
    changed.clear();
    feed("00009EXH009ALL999DUID" + kUidB + "05A21" + "006D007" + "000");
    EXPECT_EQ(rec(6, 7).sUID, kUidB);
    EXPECT_EQ(changed, (QList<Address>{{9, 9}, {6, 7}}));
    // Known sites are not added twice; the second list stays sorted.
    feed(exhScan(kUidA, "1", 2, "D", 8));
    feed(exhScan(kUidA, "3", 6, "D", 8));
    EXPECT_EQ(a.SiteNrsInUse, (QList<int>{6, 2}));
    EXPECT_EQ(l.fields.SiteNrsInUse2.items(), (QStringList{"002", "006"}));
}

TEST_F(DecoderTest, SameUidFromNewAddressUpdatesItsEntryAndOldRecordAgesOut) {
    feed(refScan(kUidA, "1", 1, "A", 3));
    feed(refScan(kUidB, "1", 1, "A", 4));
    feed(refScan(kUidA, "0", 2, "B", 9));
    EXPECT_EQ(a.sIDDATA.FindDeviceIDFromSlist(kUidA), 1);
    EXPECT_EQ(a.sIDDATA[1].sSite, "002");
    EXPECT_EQ(a.sIDDATA[1].sGroup, "B");
    EXPECT_EQ(a.sIDDATA[1].sID, "009");
    EXPECT_EQ(a.sIDDATA[1].sCoupled, "0");
    EXPECT_EQ(a.sIDDATA[2].sUID, kUidB);
    EXPECT_EQ(a.sIDDATA[3].sUID, "");
    // Moved from "Assigned" to "Not assigned".
    EXPECT_EQ(l.fields.UIDSCOUPLEDREF.items(), QStringList{kUidB});
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{kUidA});
    // The old record still holds the UID and keeps ageing.
    a.sProduct.age();
    EXPECT_EQ(rec(1, 3).sUID, kUidA);
    EXPECT_EQ(rec(1, 3).nAliveTime, 3599);
}

TEST_F(DecoderTest, UnknownModeLetterKeepsModeAndUpdatesTheRest) {
    feed(refStatus(1, "A", 3, 'B', "100"));
    feed(refStatus(1, "A", 3, 'Q', "200"));
    EXPECT_EQ(rec(1, 3).sMode, "BMS");
    EXPECT_EQ(rec(1, 3).sM3H, "200");
    feed(answer(2, "HKC", 4, "A", "MH1", ""));
    feed(answer(2, "HKC", 4, "A", "MZ3", "ab3"));
    EXPECT_EQ(rec(2, 4).sMode, "HEATING");
    EXPECT_EQ(rec(2, 4).sLevel, "3");
}

TEST_F(DecoderTest, UnknownStateCharacterTouchesNoList) {
    feed(refScan(kUidA, "2", 1, "A", 3));
    feed(refScan(kUidB, "7", 1, "A", 4));
    EXPECT_EQ(a.sLastCoupled, "7");
    EXPECT_EQ(a.sLastButton, "1"); // kept from the answer before
    EXPECT_EQ(l.fields.UIDSNOTCOUPLEDREF.items(), QStringList{kUidA});
    EXPECT_TRUE(l.fields.UIDSCOUPLEDREF.items().isEmpty());
    const int e = a.sIDDATA.FindDeviceIDFromSlist(kUidB);
    ASSERT_GT(e, 0);
    EXPECT_EQ(a.sIDDATA[e].sCoupled, "7");
}

TEST_F(DecoderTest, CaptureAndConnectState) {
    a.bCaptureNextUID = true;
    feed(refScan(kUidA, "1", 1, "A", 3)); // coupled: not captured
    EXPECT_TRUE(a.bCaptureNextUID);
    feed(hkcScan(kUidA, "0", 1, "A", 3)); // heating/cooling units are never captured
    EXPECT_TRUE(a.bCaptureNextUID);
    feed(exhScan(kUidB, "2", 1, "D", 7));
    EXPECT_FALSE(a.bCaptureNextUID);
    EXPECT_TRUE(a.bUIDCaptured);
    EXPECT_EQ(a.sCapturedUID, kUidB);

    a.sRefConnectUID = kUidA;
    a.nRefConnectState = 0;
    feed(refScan(kUidB, "1", 1, "A", 4)); // another UID: no change
    EXPECT_EQ(a.nRefConnectState, 0);
    feed(refScan(kUidA, "1", 1, "A", 3));
    EXPECT_EQ(a.nRefConnectState, 1);
    feed(refScan(kUidA, "0", 1, "A", 3));
    EXPECT_EQ(a.nRefConnectState, 0);
    a.sHkcConnectUID = kUidA;
    feed(hkcScan(kUidA, "1", 1, "A", 3));
    EXPECT_EQ(a.nHkcConnectState, 1);
    EXPECT_EQ(a.nRefConnectState, 0);
}

TEST_F(DecoderTest, ComLogIsClearedBeyondTwoThousandLines) {
    for (int i = 0; i < 2000; ++i)
        feed(QStringLiteral("noise"));
    EXPECT_EQ(l.fields.ComLog.count(), 2000);
    feed(QStringLiteral("one more"));
    EXPECT_EQ(l.fields.ComLog.count(), 0);
    feed(QStringLiteral("next"));
    EXPECT_EQ(l.fields.ComLog.items(), QStringList{"next"});
    // The console memos are bounded the same way.
    for (int i = 0; i < 2000; ++i)
        feed(exhStatus(1, "D", 7));
    EXPECT_EQ(l.fields.Memo1.count(), 2000);
    feed(refStatus(1, "A", 3, 'A'));
    EXPECT_EQ(l.fields.Memo1.count(), 0);
}

TEST_F(DecoderTest, ConversionErrorsAreBoundedInComInfo) {
    // Noise that looks like frames, each with a site that is not a number: one error line each.
    const QString bad = QStringLiteral("00x01VNU003PCU999AMSA000");
    for (int i = 0; i < protocol::kLogMemoLines; ++i)
        feed(bad);
    EXPECT_EQ(infoLines(), protocol::kLogMemoLines);
    feed(bad);
    EXPECT_EQ(infoLines(), 0);
    feed(answer(1, "VNU", 3, "A", "REA", "02112x"));
    ASSERT_EQ(infoLines(), 1);
    EXPECT_TRUE(l.comWindow.ComInfo.items().at(0).contains("12x"));
}

TEST_F(DecoderTest, TextsThatAreNotFramesAreOnlyLogged) {
    for (const QString& text :
         {QString(), QStringLiteral("00"), QStringLiteral("001"), QStringLiteral("01001VNU003PCU999AMSA"),
          QStringLiteral("ok"), QStringLiteral("<>")})
        feed(text);
    EXPECT_EQ(l.fields.ComLog.count(), 6);
    EXPECT_EQ(a.sProduct.size(), 0);
    EXPECT_FALSE(a.bOkReceived);
    EXPECT_EQ(infoLines(), 0);
}

TEST_F(DecoderTest, ConversionErrorsEndTheFrameWhereTheyStood) {
    // Site not a number: nothing is written, the error is shown.
    feed("000A1VNU003PCU999AMSA" + QString(28, '1') + "000");
    EXPECT_EQ(a.sProduct.size(), 0);
    EXPECT_EQ(infoLines(), 1);
    EXPECT_TRUE(l.comWindow.ComInfo.items().at(0).contains("0A1"));

    // Value not a number: address and value texts stay written, the numbers and Q nom do not.
    l.fields.dspQnom.setText("55");
    feed(answer(1, "VNU", 3, "A", "REA", "02112x"));
    EXPECT_EQ(a.sEeAddress, "021");
    EXPECT_EQ(a.sEeValue, "12x");
    EXPECT_EQ(a.nEepromValid[21], 0);
    EXPECT_EQ(l.fields.dspQnom.text(), "55");
    EXPECT_EQ(rec(1, 3).nKind, DeviceKind::Ref); // written before the value was needed
    EXPECT_EQ(infoLines(), 2);

    // A scan answer whose product type does not convert: the record is written, no list is.
    feed("00001VNU004ALL999AUID" + kUidA + "x4111" + "001A004" + "000");
    EXPECT_EQ(rec(1, 4).sUID, kUidA);
    EXPECT_TRUE(l.fields.UIDSCOUPLEDREF.items().isEmpty());
    EXPECT_EQ(infoLines(), 3);

    // ADD with an id that does not convert; box type not a number.
    feed(answer(1, "EXH", 7, "D", "ADD", "065abc"));
    EXPECT_EQ(a.nAddAnswerGroup, 65);
    EXPECT_EQ(a.nAddAnswerId, 0);
    feed(answer(1, "EXH", 7, "D", "REA", "262zz"));
    EXPECT_FALSE(s.message.text().contains("OK")); // the box type was not read
    EXPECT_EQ(infoLines(), 5);
    // A truncated scan answer: the device address is missing.
    feed("00001EXH007ALL999DUID" + kUidB);
    EXPECT_EQ(infoLines(), 6);
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDEXH.items().isEmpty());
}

TEST_F(DecoderTest, ConversionErrorsShowTheLatestOnTheMessageLine) {
    // The info memo's window is usually closed: each error also takes the message line, in red,
    // whatever was there before; the line always holds the latest one.
    const struct {
        QString frame;
        const char* value;
    } cases[] = {
        {"000A1VNU003PCU999AMSA" + QString(28, '1') + "000", "0A1"},           // site
        {answer(1, "VNU", 3, "A", "REA", "02112x"), "12x"},                    // value of a read
        {"00001VNU004ALL999AUID" + kUidA + "x4111" + "001A004" + "000", "x4"}, // scan answer field
        {answer(1, "EXH", 7, "D", "ADD", "065abc"), "abc"},                    // id of an ADD answer
    };
    for (const auto& c : cases) {
        s.message.success(QStringLiteral("Q nom read OK"));
        feed(c.frame);
        const QStringList info = l.comWindow.ComInfo.items();
        ASSERT_FALSE(info.isEmpty()) << qPrintable(c.frame);
        EXPECT_EQ(s.message.text(), info.last()) << qPrintable(c.frame);
        EXPECT_TRUE(s.message.text().contains(QLatin1String(c.value))) << qPrintable(s.message.text());
        EXPECT_EQ(s.message.colour(), "red");
    }
    // Frames that decode leave the message line alone, and so do texts that are not frames.
    s.message.clear();
    feed(refStatus(1, "A", 3, 'A'));
    feed(QStringLiteral("noise"));
    EXPECT_TRUE(s.message.text().isEmpty());
    EXPECT_EQ(s.message.colour(), "white");
}

TEST_F(DecoderTest, AddressesOutsideTheTablesAreIgnored) {
    feed("00-01VNU003PCU999AMSA" + QString(28, '1') + "000");
    feed("00001VNU-05PCU999AMSA" + QString(28, '1') + "000");
    EXPECT_EQ(a.sProduct.size(), 0);
    EXPECT_FALSE(a.bRefStatusReceived);
    // A scan answer reporting a negative own site.
    feed("00001VNU003ALL999AUID" + kUidA + "04111" + "-01A003" + "000");
    EXPECT_EQ(a.sProduct.size(), 1); // only the header record
    EXPECT_TRUE(l.fields.UIDSCOUPLEDREF.items().isEmpty());
    EXPECT_TRUE(a.SiteNrsInUse.isEmpty());
    // EEPROM addresses outside 0..1023.
    feed("00001VNU003PCU999AUIE" + kUidA + "xxxx-05004" + "000");
    feed(answer(1, "VNU", 3, "A", "REA", "-01077"));
    for (int v : a.nEepromValid)
        EXPECT_EQ(v, 0);
    // Sites and ids up to 999 are in the table.
    feed(refStatus(999, "A", 999, 'A'));
    EXPECT_EQ(rec(999, 999).nKind, DeviceKind::Ref);
    EXPECT_EQ(infoLines(), 0);
}

TEST(UidTable, FullListDropsNewUids) {
    UidTable t;
    for (int i = 1; i <= 199; ++i)
        t.FindOrAddDeviceIDToSlist(QString::number(i).rightJustified(16, '0'), "001", "1", "001", "A");
    EXPECT_EQ(t.FindDeviceIDFromSlist(QString::number(199).rightJustified(16, '0')), 199);
    t.FindOrAddDeviceIDToSlist("9999999999999999", "001", "1", "001", "A");
    EXPECT_EQ(t.FindDeviceIDFromSlist("9999999999999999"), -1);
    // A known UID is still updated.
    t.FindOrAddDeviceIDToSlist(QString::number(5).rightJustified(16, '0'), "003", "0", "004", "B");
    EXPECT_EQ(t[5].sSite, "003");
    EXPECT_EQ(t[5].sCoupled, "0");
    t.clear();
    EXPECT_EQ(t.FindDeviceIDFromSlist(QString::number(5).rightJustified(16, '0')), -1);
    EXPECT_TRUE(t[5].sSite.isEmpty());
    EXPECT_EQ(t[5].sCoupled, "0"); // the coupled flag is not part of "Clear items"
}

TEST(DeviceTable, AgeingCoversSites0To98AndIds0To254) {
    DeviceTable t;
    for (auto [site, id] : {std::pair{0, 0}, {98, 254}, {99, 1}, {5, 255}, {120, 3}})
        t.at(site, id).nAliveTime = 2;
    t.age();
    t.age();
    t.age();
    EXPECT_EQ(t.get(0, 0).nAliveTime, 0);
    EXPECT_EQ(t.get(98, 254).nAliveTime, 0);
    EXPECT_EQ(t.get(99, 1).nAliveTime, 2);
    EXPECT_EQ(t.get(5, 255).nAliveTime, 2);
    EXPECT_EQ(t.get(120, 3).nAliveTime, 2);
    EXPECT_EQ(t.size(), 5);
    // A site's records in ascending id order, within the bounds asked for.
    for (int id : {200, 7, 1, 0, 254, 255})
        t.at(5, id);
    QList<int> ids;
    t.forEachInSite(5, 1, 254, [&](int id, const DeviceRecord&) { ids << id; });
    EXPECT_EQ(ids, (QList<int>{1, 7, 200, 254}));
    EXPECT_EQ(t.find(6, 1), nullptr);
    EXPECT_EQ(t.get(6, 1).nKind, DeviceKind::None);
}

// Numbers at the edges of a 32-bit int, in every answer whose number feeds arithmetic or an index:
// each is checked before it is used (under the sanitizer an overflow here ends the run).
TEST_F(DecoderTest, NumbersAtTheIntBoundsAreCheckedBeforeUse) {
    struct Case {
        const char* data;
        int boxTypeIndex; // EXHBoxType's item after the box type read; -1 none
    };
    const Case boxTypes[] = {
        {"2621", 0},
        {"262003", 2},
        {"2623.9", 2},
        {"2624", -1},
        {"2620", -1},
        {"262-0.5", -1},
        {"262-2147483648", -1}, // the lowest int: one less does not exist
        {"262-2147483648.9", -1},
        {"2622147483647", -1},
    };
    for (const Case& c : boxTypes) {
        SCOPED_TRACE(c.data);
        l.fields.EXHBoxType.setIndex(1);
        s.message.clear();
        feed(answer(2, "EXH", 3, "B", "REA", c.data));
        EXPECT_EQ(l.fields.EXHBoxType.index(), c.boxTypeIndex);
        EXPECT_EQ(s.message.text(), "read boxtype OK");
        EXPECT_EQ(infoLines(), 0);
    }
    // The frame as it came from the air.
    l.fields.EXHBoxType.setIndex(1);
    feed(QStringLiteral("00002EXH003PCU999BREA262-2147483648000"));
    EXPECT_EQ(l.fields.EXHBoxType.index(), -1);

    // Just outside the int range: no number, reported, nothing selected or stored.
    l.fields.EXHBoxType.setIndex(1);
    feed(answer(2, "EXH", 3, "B", "REA", "262-2147483649"));
    EXPECT_EQ(l.fields.EXHBoxType.index(), 1);
    EXPECT_EQ(infoLines(), 1);

    // Unit ids of "ADD" answers and running modes take the whole int range.
    feed(answer(1, "EXH", 7, "D", "ADD", "065-2147483648"));
    EXPECT_EQ(a.nAddAnswerId, std::numeric_limits<int>::min());
    feed(answer(1, "EXH", 7, "D", "ADD", "0652147483647.5"));
    EXPECT_EQ(a.nAddAnswerId, std::numeric_limits<int>::max());
    feed(answer(1, "VNU", 3, "A", "RPN", "027-2147483648"));
    feed(answer(1, "VNU", 3, "A", "RPN", "0272147483659")); // 11 above the range: not fine-tuning
    EXPECT_FALSE(a.bFineTuningConfirmed);
    EXPECT_FALSE(a.bNormalModeConfirmed);
    EXPECT_EQ(infoLines(), 2);

    // EEPROM cells: the address is three characters, so cells above 999 come as exponents.
    feed(answer(1, "VNU", 3, "A", "REA", "1e3-2147483648"));
    EXPECT_EQ(a.nEepromValue[1000], std::numeric_limits<int>::min());
    EXPECT_EQ(a.nEepromValid[1000], 1);
    feed(answer(1, "VNU", 3, "A", "REA", "2e3000")); // past the last cell: ignored
    feed(answer(1, "VNU", 3, "A", "REA", "0219999999999"));
    EXPECT_EQ(infoLines(), 3); // the value is no int
    feed("00001VNU003PCU999AUIE" + kUidA + "xxxx-99004" + "000");
    int valid = 0;
    for (int v : a.nEepromValid)
        valid += v;
    EXPECT_EQ(valid, 1);
    EXPECT_EQ(l.fields.dspQnom.text(), "0"); // as it started: nothing was shown
    EXPECT_EQ(infoLines(), 3);
}

TEST_F(DecoderTest, DamagedFramesNeverCrashAndStayInsideTheTables) {
    // Realistic answers with characters replaced, cut short or grown, and numbers at the int bounds
    // put in: the decoder updates what the positions hold, reports what does not convert, and never
    // writes outside its tables.
    const QStringList seeds{refStatus(1, "A", 3, 'A'),
                            exhStatus(1, "D", 7),
                            refScan(kUidA, "1", 1, "A", 3),
                            exhScan(kUidB, "2", 1, "D", 7),
                            hkcScan(kUidA, "3", 4, "A", 9),
                            answer(1, "VNU", 3, "A", "REA", "021123.9"),
                            answer(2, "EXH", 3, "B", "REA", "262002"),
                            answer(1, "EXH", 7, "D", "ADD", "065003"),
                            answer(2, "HKC", 4, "A", "SDI", "1+35.02+18.0314"),
                            "00001VNU003PCU999AUIE" + kUidA + "xxxx008004000"};
    const QString alphabet = QStringLiteral("0123456789-+. AZ\u00e9\u0000");
    const QStringList numbers{"-2147483648", "2147483647", "-1", "1024", "999", "1e9"};
    quint32 seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < 20000; ++i) {
        QString f = seeds.at(int(next() % seeds.size()));
        const int edits = 1 + int(next() % 3);
        for (int e = 0; e < edits; ++e) {
            const int kind = int(next() % 4);
            const int pos = int(next() % (f.size() + 1));
            if (kind == 0 && pos < f.size())
                f[pos] = alphabet.at(int(next() % alphabet.size()));
            else if (kind == 1)
                f.truncate(pos);
            else if (kind == 2)
                f.insert(pos, alphabet.at(int(next() % alphabet.size())));
            else
                f.insert(pos, numbers.at(int(next() % numbers.size())));
        }
        feed(f);
    }
    EXPECT_GT(infoLines(), 0);

    // Every record sits at an address of the table, with a known kind and a time-to-live in range:
    // the records found at sites 0..999 (any id) add up to all the table holds.
    int records = 0;
    for (int site = 0; site <= protocol::kMaxSite; ++site) {
        a.sProduct.forEachInSite(site, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                 [&](int id, const DeviceRecord& r) {
                                     ++records;
                                     EXPECT_TRUE(DeviceTable::validAddress(site, id)) << site << " " << id;
                                     EXPECT_GE(int(r.nKind), int(DeviceKind::None));
                                     EXPECT_LE(int(r.nKind), int(DeviceKind::Hkc));
                                     EXPECT_GE(r.nAliveTime, 0);
                                     EXPECT_LE(r.nAliveTime, protocol::kAliveTime);
                                 });
    }
    EXPECT_GT(records, 1);
    EXPECT_EQ(records, a.sProduct.size());

    // The UID list is found by UID entry for entry, and no UID takes two entries.
    int used = 0;
    for (int i = 1; i < UidTable::kEntries; ++i) {
        const QString& uid = a.sIDDATA[i].sUID;
        if (uid.isEmpty()) continue;
        ++used;
        EXPECT_EQ(a.sIDDATA.FindDeviceIDFromSlist(uid), i) << qPrintable(uid);
    }
    EXPECT_GT(used, 1);

    // A UID is at most once in a list, and never in both lists of a kind.
    // The lists come in kind order, not coupled then coupled.
    const auto lists = l.fields.uidLists();
    for (std::size_t k = 0; k < lists.size(); k += 2) {
        const Field& notCoupledList = *lists[k];
        const Field& coupledList = *lists[k + 1];
        const QStringList notCoupled = notCoupledList.items(), coupled = coupledList.items();
        const QSet<QString> n(notCoupled.begin(), notCoupled.end()), c(coupled.begin(), coupled.end());
        EXPECT_EQ(n.size(), notCoupled.size()) << qPrintable(notCoupledList.name());
        EXPECT_EQ(c.size(), coupled.size()) << qPrintable(coupledList.name());
        EXPECT_FALSE(n.intersects(c)) << qPrintable(coupledList.name());
    }

    // And the decoder still reads a sound frame as before.
    feed(refScan(QStringLiteral("7777777777777777"), "0", 5, "C", 21));
    EXPECT_EQ(rec(5, 21).sUID, "7777777777777777");
    EXPECT_TRUE(l.fields.UIDSNOTCOUPLEDREF.items().contains("7777777777777777"));
    EXPECT_FALSE(l.fields.UIDSCOUPLEDREF.items().contains("7777777777777777"));
}
