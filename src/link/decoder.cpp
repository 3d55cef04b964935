/*
 * Decodes received frames by fixed positions. DecodeData logs each text, splits an addressed
 * frame's header and files site, sender type, group and id in the device table record at
 * [site][id]. It then branches on the sender type to decodeHkc, decodeExh or decodeVnu, which
 * write device fields, answer flags and EEPROM cells. A scan answer goes through scanPreamble,
 * which can move the frame's record to the address the device reports, and then fileScanAnswer,
 * which updates the coupled and not-coupled UID lists and the UID list entry. Numbers convert
 * through integer, real and truncated; a failed conversion is reported and makes the helper return
 * false, which stops that frame.
 */
#include "link/decoder.h"

#include "app/numbers.h"
#include "link/link_session.h"
#include "link/protocol.h"

#include <cmath>
#include <limits>

namespace veltrix {

using namespace protocol;

namespace {

// A scan answer carrying this UID stops in fileScanAnswer before any capture, list update or UID
// list entry.
const QString kZeroUid = QStringLiteral("0000000000000000");
// The sender types, shared by every record that holds one instead of a copy per frame.
const QString kVnu = QStringLiteral("VNU");
const QString kExh = QStringLiteral("EXH");
const QString kHkc = QStringLiteral("HKC");

// Writes a text field only when it changes: a device repeats its status, and an unchanged field then
// costs a comparison instead of an allocation.
void assign(QString& to, QStringView from) {
    if (to != from) to = from.toString();
}

// A known type is assigned from the shared constant, so the record shares its string data instead
// of holding a fresh copy. Any other type falls back to assign.
void assignSenderType(QString& to, QStringView from) {
    for (const QString* known : {&kVnu, &kExh, &kHkc}) {
        if (from == *known) {
            to = *known;
            return;
        }
    }
    assign(to, from);
}

// The bounds are checked first because QList::at takes only a valid index; a negative index or one
// past the end gives an empty text.
QString fromTable(const QStringList& table, int index) {
    return index >= 0 && index < table.size() ? table.at(index) : QString();
}

// Only '0'..'9' are accepted. QChar::isDigit would also accept digits of other scripts, which the
// fast path in integer cannot add up as c - '0'.
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// One frame being decoded: the header fields of the handed-over text, and the record the frame
// writes to. Lives for one DecodeData call, as does the text it looks at.
struct Decoder::Frame : Header {
    // splitHeader's views and text both refer to t itself, so every view stays valid exactly as
    // long as the caller's string.
    explicit Frame(const QString& t) : Header(splitHeader(t)), text(t) {}

    const QString& text;
    // The header's record, written by every frame; a scan answer then moves on to the device's own
    // record at the address it reports (scanSite, scanGroup, scanId).
    int headerSite = 0;
    int headerId = 0;
    int recordSite = 0;
    int recordId = 0;
    DeviceRecord* record = nullptr;
    // Copies of the reported address texts, kept because they are written into the device's record
    // and passed to the UID list entry.
    QString scanSite;
    QString scanGroup;
    QString scanId;
    // The frame was a refresh unit's status or an exhaust box's flow answer, filed in the header's record.
    bool statusFiled = false;

    // Characters at 1-based position pos, len long; shorter or empty past the end of the text.
    QStringView at(int pos, int len) const { return QStringView(text).mid(pos - 1, len); }
    // DATA a..b (1-based, inclusive).
    QStringView dataAt(int a, int b) const { return data.mid(a - 1, b - a + 1); }
    // DATA a up to but excluding the checksum digits.
    QStringView dataToChecksum(int a) const {
        // The length counts from a and leaves out the checksum digits at the end. When DATA holds
        // nothing before them, the view is empty rather than a mid with a negative length.
        const qsizetype len = data.size() - kChecksumDigits - (a - 1);
        return len > 0 ? data.mid(a - 1, len) : QStringView();
    }
    // Recognised only by command and addressee type, so a frame from any sender kind can be a scan
    // answer; each kind's decoder tests for it.
    bool isScanAnswer() const {
        return command == QLatin1String("UID") && addresseeType == QLatin1String("ALL");
    }
};

// m_message and m_a are references into the link session, which must therefore outlive the
// decoder.
Decoder::Decoder(LinkSession& link, QObject* parent)
    : QObject(parent), m_message(link.app.message), m_l(link), m_a(link.answers),
      m_refNotCoupled(link.fields.UIDSNOTCOUPLEDREF), m_refCoupled(link.fields.UIDSCOUPLEDREF),
      m_exhNotCoupled(link.fields.UIDSNOTCOUPLEDEXH), m_exhCoupled(link.fields.UIDSCOUPLEDEXH),
      m_hkcNotCoupled(link.fields.UIDSNOTCOUPLEDHKC), m_hkcCoupled(link.fields.UIDSCOUPLEDHKC) {}

// Six names for 0..5. decodeVnu stores both the number and this name, so an unknown number keeps
// its value and gets an empty name.
QString Decoder::productTypeName(int index) {
    static const QStringList table{QStringLiteral("NA"),      QStringLiteral("manual"),
                                   QStringLiteral("bms"),     QStringLiteral("man bms"),
                                   QStringLiteral("man co2"), QStringLiteral("bms slave")};
    return fromTable(table, index);
}

// The last two entries are empty, so 4 and 5 give the same empty name as an index outside the
// table.
QString Decoder::countryName(int index) {
    static const QStringList table{QStringLiteral("BE"),
                                   QStringLiteral("NL"),
                                   QStringLiteral("ES"),
                                   QStringLiteral("GE"),
                                   QString(),
                                   QString()};
    return fromTable(table, index);
}

QString Decoder::fanTypeName(int index) {
    // Two series in two sizes, in the order of the numbers the units report.
    static const QStringList table{QStringLiteral("RU 30 S"),
                                   QStringLiteral("RU 60 S"),
                                   QStringLiteral("RU 30 P"),
                                   QStringLiteral("RU 60 P"),
                                   QString(),
                                   QString()};
    return fromTable(table, index);
}

// A bare "OK", or any text that does not start with "00", fails here; DecodeData then logs it but
// files nothing.
bool Decoder::hasHeader(QStringView text) {
    return text.size() > 3 && text.startsWith(QLatin1String("00"));
}

// Each field is taken at its fixed 1-based position. QStringView::mid clips on a short text, so
// missing fields become empty views rather than errors, and data runs from kDataPos to the end.
Decoder::Header Decoder::splitHeader(QStringView text) {
    auto at = [text](int pos, int len) { return text.mid(pos - 1, len); };
    return {at(kSitePos, kAddressWidth),        at(kSenderTypePos, kAddressWidth),
            at(kSenderIdPos, kAddressWidth),    at(kAddresseeTypePos, kAddressWidth),
            at(kAddresseeIdPos, kAddressWidth), at(kGroupPos, 1),
            at(kCommandPos, kAddressWidth),     text.mid(kDataPos - 1)};
}

// Every text is counted and appended to ComLog, addressed or not. A bare "OK" only raises
// bOkReceived.
void Decoder::DecodeData(const QString& text) {
    ++m_framesDecoded;
    m_l.fields.ComLog.append(text);
    if (text == QLatin1String("OK")) m_a.bOkReceived = true;
    if (!hasHeader(text)) return;

    Frame f(text);
    // The site is converted first and updates nCurrentSite even when the sender id then fails or
    // the address is invalid; in that case nothing is filed.
    const auto site = integer(f, f.site);
    if (!site) return;
    m_a.nCurrentSite = *site;
    const auto id = integer(f, f.senderId);
    // validAddress guards sProduct.at: a site or id outside the table ends the frame before any
    // record is touched.
    if (!id || !DeviceTable::validAddress(*site, *id)) return;
    f.headerSite = f.recordSite = *site;
    f.headerId = f.recordId = *id;
    // The header's fields are filed before the kind decoder runs, so a frame from an unknown
    // sender type still leaves them in the table.
    f.record = &m_a.sProduct.at(*site, *id);
    DeviceRecord& r = *f.record;
    assign(r.sSite, f.site);
    assignSenderType(r.sProductType, f.senderType);
    assign(r.sGroupNr, f.group);
    assign(r.sID, f.senderId);

    // Sender types are compared as text. Any type other than these three is filed above but
    // decoded no further.
    if (f.senderType == kHkc)
        decodeHkc(f);
    else if (f.senderType == kExh)
        decodeExh(f);
    else if (f.senderType == kVnu)
        decodeVnu(f);

    // Every record the frame wrote, also when its decoding stopped early: what was written stays.
    emit devicesChanged(f.headerSite, f.headerId);
    if (f.recordSite != f.headerSite || f.recordId != f.headerId)
        emit devicesChanged(f.recordSite, f.recordId);
    if (f.statusFiled) emit statusFiled(f.headerSite, f.headerId);
}

void Decoder::touch(Frame& f, DeviceKind kind) {
    f.record->nKind = kind;
    f.record->nAliveTime = kAliveTime;
}

// Heating/cooling frames are logged to Memo3, the other kinds to Memo1. Here the command tests are
// separate ifs, not a chain, and hcGridChanged runs after any frame that was not stopped, even one
// that matched no test.
bool Decoder::decodeHkc(Frame& f) {
    m_l.fields.Memo3.append(f.text);
    touch(f, DeviceKind::Hkc);
    const QStringView cmd = f.command;
    if (cmd == QLatin1String("REA")) readAddressValue(f);
    // A failed ADD conversion returns before hcGridChanged. The heating/cooling grid gets no
    // signal for that frame, though DecodeData still emits devicesChanged.
    if (cmd == QLatin1String("ADD") && !decodeAdd(f)) return false;
    if (f.isScanAnswer()) {
        if (!scanPreamble(f, DeviceKind::Hkc)) return false;
        assign(f.record->sHkcScanChar, f.at(kScanLetterPos, 1));
        if (!fileScanAnswer(f, DeviceKind::Hkc)) return false;
    }
    // The second character of the command gives the mode and the third the level: "MH2" gives
    // HEATING and level "2". Any other mode letter leaves sMode as it was.
    if (cmd.startsWith(QLatin1Char('M'))) {
        DeviceRecord& r = *f.record;
        const QStringView mode = cmd.mid(1, 1);
        if (mode == QLatin1String("H"))
            r.sMode = QStringLiteral("HEATING");
        else if (mode == QLatin1String("C"))
            r.sMode = QStringLiteral("COOLING");
        else if (mode == QLatin1String("O"))
            r.sMode = QStringLiteral("OFF");
        assign(r.sLevel, cmd.mid(2, 1));
        assign(r.sHkcStatusD3, f.dataAt(3, 3));
        assign(r.sHkcStatusD4, f.dataAt(4, 8));
        assign(r.sHkcStatusD9, f.dataAt(9, 9));
        assign(r.sRoomTemp, f.dataAt(10, 14));
        assign(r.sHkcStatusD15, f.dataAt(15, 15));
        assign(r.sFanSpeed, f.dataAt(16, 18));
    }
    if (cmd == QLatin1String("SDI")) {
        DeviceRecord& r = *f.record;
        assign(r.sSdiD1, f.dataAt(1, 1));
        assign(r.sWaterTemp1, f.dataAt(2, 6));
        assign(r.sSdiD7, f.dataAt(7, 7));
        assign(r.sWaterTemp2, f.dataAt(8, 12));
        assign(r.sSdiD13, f.dataAt(13, 13));
        // DATA 14 codes both valves: 0 both closed, 1 heating open, 2 cooling open. Anything else,
        // an empty view included, marks both unknown.
        const QStringView valves = f.dataAt(14, 14);
        const QString closed = QStringLiteral("closed"), open = QStringLiteral("open");
        if (valves == QLatin1String("0"))
            r.sValveH = closed, r.sValveC = closed;
        else if (valves == QLatin1String("1"))
            r.sValveH = open, r.sValveC = closed;
        else if (valves == QLatin1String("2"))
            r.sValveH = closed, r.sValveC = open;
        else
            r.sValveH = r.sValveC = QStringLiteral("unknown");
        assign(r.s2or4Pipe, f.dataAt(15, 15));
        // Only an SDI answer raises this flag; the mode frames above do not.
        m_a.bHkcAnswerReceived = true;
    }
    hcGridChanged(f);
    return true;
}

bool Decoder::decodeExh(Frame& f) {
    m_l.fields.Memo1.append(f.text);
    touch(f, DeviceKind::Exh);
    const QStringView cmd = f.command;
    if (cmd == QLatin1String("REA")) {
        readAddressValue(f);
        // Only EEPROM address 262 is acted on here. Other REA answers only leave their address and
        // value in the answer state.
        if (m_a.sEeAddress == QLatin1String("262")) {
            const auto type = truncated(f, m_a.sEeValue);
            if (!type) return false;
            // Box types count from 1. The value may be any 32-bit number, so it is checked against
            // the combo's items before anything is subtracted from it; outside them nothing is
            // selected.
            const int item = *type >= 1 && *type <= m_l.fields.EXHBoxType.count() ? *type - 1 : -1;
            // Example: a value of "3.7" truncates to 3 and selects item 2 (given at least three
            // items); "0", or a number past the combo's count, selects nothing (-1).
            m_l.fields.EXHBoxType.setIndex(item);
            m_message.success(QStringLiteral("read boxtype OK"));
        }
    } else if (cmd == QLatin1String("ADD")) {
        if (!decodeAdd(f)) return false;
    } else if (cmd == QLatin1String("DEL")) {
        readAddressValue(f);
        // The deletion counts only with address "001" and the exact text "0.000"; "0" or "0.00"
        // does not match.
        if (m_a.sEeAddress == QLatin1String("001") && m_a.sEeValue == QLatin1String("0.000"))
            m_a.bExhDevicesDeleted = true;
    } else if (cmd == QLatin1String("CLR") && f.addresseeType == QLatin1String("ALL")) {
        // The UID that the CLR answer carries is kept as the last UID before the flag is raised.
        assign(m_a.sLastUID, f.at(kUidPos, kUidLength));
        m_a.bExhListCleared = true;
    } else if (cmd == QLatin1String("RSD")) {
        m_a.bExhRestartDone = true;
    } else if (f.isScanAnswer()) {
        if (!scanPreamble(f, DeviceKind::Exh)) return false;
        assign(f.record->sExhModeLetter, f.at(kScanLetterPos, 1));
        // Set only after the preamble has passed, so a rejected scan answer leaves the last unit
        // kind unchanged.
        m_a.nLastUnitKind = int(DeviceKind::Exh);
        if (!fileScanAnswer(f, DeviceKind::Exh)) return false;
    } else if (cmd == QLatin1String("M3H")) {
        DeviceRecord& r = *f.record;
        // The columns are stored as text without conversion, so a garbled value cannot stop the
        // frame; the flag and statusFiled are always set for an M3H answer.
        assign(r.sExhM3H, f.dataAt(1, 3));
        assign(r.sMinM3HCap, f.dataAt(4, 6));
        assign(r.sExhMaxM3H, f.dataAt(7, 9));
        assign(r.sOverCAP, f.dataAt(10, 10));
        assign(r.sAverageRH, f.dataAt(11, 14));
        assign(r.sM3HRF, f.dataAt(15, 17));
        assign(r.sDIPmode, f.dataAt(18, 18));
        assign(r.sAirTemp, f.dataAt(19, 22));
        m_a.bExhStatusReceived = true;
        f.statusFiled = true;
    }
    // "BLV" and "MOD" are known answers without effect.
    return true;
}

bool Decoder::decodeVnu(Frame& f) {
    m_l.fields.Memo1.append(f.text);
    touch(f, DeviceKind::Ref);
    const QStringView cmd = f.command;
    if (cmd == QLatin1String("RPN")) {
        readAddressValue(f);
        // RPN at address 027 reports the running mode. The truncated value is compared with the
        // two mode numbers, and a match raises that mode's confirmation flag; a value that matches
        // neither changes nothing.
        if (m_a.sEeAddress == QLatin1String("027")) {
            const auto mode = truncated(f, m_a.sEeValue);
            if (!mode) return false;
            if (*mode == kFineTuningMode) m_a.bFineTuningConfirmed = true;
            if (*mode == kNormalMode) m_a.bNormalModeConfirmed = true;
        }
    } else if (cmd == QLatin1String("REA")) {
        readAddressValue(f);
        // Every REA value is stored in the EEPROM arrays first. An address outside the memory, or
        // a value that does not convert, ends the frame before the 021 and 020 checks.
        const auto cell = storeEeprom(f, m_a.sEeAddress, m_a.sEeValue);
        if (!cell) return false;
        if (m_a.sEeAddress == QLatin1String("021")) {
            // Q nom is shown from the stored integer, not the received text: "45.600" is shown as
            // "45".
            const QString qnom = QString::number(m_a.nEepromValue[std::size_t(*cell)]);
            m_l.fields.dspQnom.setText(qnom);
            f.record->sQnom = qnom;
            m_message.success(QStringLiteral("Q nom read OK"));
        }
        // Address 020 keeps the received text as it is, not the truncated number.
        if (m_a.sEeAddress == QLatin1String("020")) f.record->sMinM3HCap = m_a.sEeValue;
    } else if (cmd == QLatin1String("UIE")) {
        // A UIE answer carries its address and value at fixed positions of its own instead of in
        // the usual DATA columns.
        assign(m_a.sLastUID, f.at(kUidPos, kUidLength));
        if (!storeEeprom(f, f.at(kUieAddressPos, kAddressWidth), f.at(kUieValuePos, kAddressWidth)))
            return false;
    } else if (f.isScanAnswer()) {
        if (!scanPreamble(f, DeviceKind::Ref)) return false;
        // Product type, country and fan type are converted in turn. If one fails, the earlier ones
        // stay in the record, while the last-unit fields and the UID lists are left untouched.
        const auto productType = integer(f, f.at(kScanNumberPos, 2));
        if (!productType) return false;
        DeviceRecord& r = *f.record;
        r.nProductType = *productType;
        // The device's record takes the product name as its type text; an unknown number gives an
        // empty name.
        r.sProductType = productTypeName(*productType);
        const auto country = integer(f, f.at(kScanLetterPos, 1));
        if (!country) return false;
        r.nCountryCode = *country;
        r.sCountryCode = countryName(*country);
        const auto fan = integer(f, f.at(kScanTypePos, 1));
        if (!fan) return false;
        r.nFanType = *fan;
        r.sFanType = fanTypeName(*fan);
        m_a.nLastUnitCountryCode = r.nCountryCode;
        m_a.nLastUnitKind = int(DeviceKind::Ref);
        m_a.nLastUnitProductType = r.nProductType;
        m_a.sLastUnitCountryCode = r.sCountryCode;
        m_a.sLastUnitProductType = r.sProductType;
        m_a.sLastUnitFanType = r.sFanType;
        if (!fileScanAnswer(f, DeviceKind::Ref)) return false;
    } else if (cmd.startsWith(QLatin1Char('M'))) {
        DeviceRecord& r = *f.record;
        // Here the mode sits in the third character: "A" gives AUTOMATIC and "3" gives "MAN L 3".
        // Any other character, or a command shorter than three, leaves sMode as it was.
        const QChar mode = cmd.size() > 2 ? cmd.at(2) : QChar();
        if (mode == QLatin1Char('O'))
            r.sMode = QStringLiteral("OFF");
        else if (mode == QLatin1Char('A'))
            r.sMode = QStringLiteral("AUTOMATIC");
        else if (mode == QLatin1Char('B'))
            r.sMode = QStringLiteral("BMS");
        else if (mode >= QLatin1Char('0') && mode <= QLatin1Char('5'))
            r.sMode = QStringLiteral("MAN L ") + mode;
        assign(r.sAirvalveStat, f.dataAt(1, 1));
        assign(r.sM3H, f.dataAt(2, 4));
        assign(r.sOutsideAir, f.dataAt(5, 9));
        assign(r.sAvgWaterTemp, f.dataAt(10, 14));
        assign(r.sCO2Level, f.dataAt(15, 18));
        assign(r.sUseRemoteCO2Level, f.dataAt(19, 19));
        assign(r.sFilterToBeCleaned, f.dataAt(20, 20));
        assign(r.sErrorMessage, f.dataAt(21, 21));
        assign(r.sFrostProtectionActive, f.dataAt(22, 22));
        assign(r.sMaxM3H, f.dataAt(23, 25));
        assign(r.sM3HforRH, f.dataAt(26, 28));
        m_a.bRefStatusReceived = true;
        f.statusFiled = true;
    }
    // "SSM" is a known answer without effect: fine-tuning mode is confirmed by "RPN".
    return true;
}

bool Decoder::scanPreamble(Frame& f, DeviceKind kind) {
    assign(m_a.sLastUID, f.at(kUidPos, kUidLength));
    const QStringView state = f.at(kScanStatePos, 1);
    if (kind == DeviceKind::Exh) {
        assign(m_a.sLastExhMode, f.at(kScanNumberPos, 2));
        assign(m_a.sLastExhModeLetter, f.at(kScanLetterPos, 1));
        assign(m_a.sLastExhBoxType, f.at(kScanTypePos, 1));
    }
    const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
    // The state digit holds two bits: 0 neither, 1 coupled, 2 button, 3 both. Any other text goes
    // into sLastCoupled as it is, and sLastButton keeps its previous value.
    if (state == QLatin1String("0"))
        m_a.sLastCoupled = zero, m_a.sLastButton = zero;
    else if (state == QLatin1String("1"))
        m_a.sLastCoupled = one, m_a.sLastButton = zero;
    else if (state == QLatin1String("2"))
        m_a.sLastCoupled = zero, m_a.sLastButton = one;
    else if (state == QLatin1String("3"))
        m_a.sLastCoupled = one, m_a.sLastButton = one;
    else
        assign(m_a.sLastCoupled, state);

    const QStringView siteText = f.at(kScanSitePos, kAddressWidth);
    const QStringView group = f.at(kScanGroupPos, 1);
    const QStringView idText = f.at(kScanIdPos, kAddressWidth);
    // The reported site updates nCurrentSite before the id is checked, as in DecodeData.
    const auto site = integer(f, siteText);
    if (!site) return false;
    m_a.nCurrentSite = *site;
    const auto id = integer(f, idText);
    if (!id || !DeviceTable::validAddress(*site, *id)) return false;

    // Only a coupled device marks its site in use. This runs before the button-only check, so an
    // answer dropped there has still added its site.
    if (m_a.sLastCoupled == QLatin1String("1")) addSiteInUse(*site);

    Field& buttonOnly = kind == DeviceKind::Ref   ? m_l.fields.cbxAddOnlyFromButtonConfirmREFUnits
                        : kind == DeviceKind::Exh ? m_l.fields.cbxAddOnlyFromButtonConfirmEXHUnits
                                                  : m_l.fields.cbxAddOnlyFromButtonConfirmHKCUnits;
    // With the kind's button-only box checked, an answer without the button bit is dropped here,
    // and the frame's record stays the header's.
    if (buttonOnly.checked() && m_a.sLastButton != QLatin1String("1")) return false;

    // The record is taken only now, so that rejected answers leave the table as it was.
    f.recordSite = *site;
    f.recordId = *id;
    f.scanSite = siteText.toString();
    f.scanGroup = group.toString();
    f.scanId = idText.toString();
    f.record = &m_a.sProduct.at(*site, *id);
    DeviceRecord& r = *f.record;
    // The UID is compared first, which spares an assignment when a device repeats its scan answer.
    if (r.sUID != m_a.sLastUID) r.sUID = m_a.sLastUID;
    r.sSite = f.scanSite;
    r.sGroupNr = f.scanGroup;
    r.sID = f.scanId;
    // The device's own record is touched as well, so it too holds the kind and the full
    // time-to-live.
    touch(f, kind);
    return true;
}

// Any kind other than Exh and Hkc falls through to the refresh-unit lists.
Decoder::KindLists Decoder::lists(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::Exh:
        return {m_exhNotCoupled, m_exhCoupled};
    case DeviceKind::Hkc:
        return {m_hkcNotCoupled, m_hkcCoupled};
    default:
        return {m_refNotCoupled, m_refCoupled};
    }
}

bool Decoder::fileScanAnswer(Frame& f, DeviceKind kind) {
    const QString uid = m_a.sLastUID;
    if (uid == kZeroUid) return false;
    const bool coupled = m_a.sLastCoupled == QLatin1String("1");
    const bool notCoupled = m_a.sLastCoupled == QLatin1String("0");
    // A requested capture takes the next not-coupled refresh or exhaust UID, once: the flag is
    // cleared as the UID is taken. Heating/cooling answers never satisfy it.
    if (kind != DeviceKind::Hkc && notCoupled && m_a.bCaptureNextUID) {
        m_a.bCaptureNextUID = false;
        m_a.sCapturedUID = uid;
        m_a.bUIDCaptured = true;
    }
    const KindLists l = lists(kind);
    const QString& connectUid = kind == DeviceKind::Ref   ? m_a.sRefConnectUID
                                : kind == DeviceKind::Exh ? m_a.sExhConnectUID
                                                          : m_a.sHkcConnectUID;
    int& connectState = kind == DeviceKind::Ref   ? m_a.nRefConnectState
                        : kind == DeviceKind::Exh ? m_a.nExhConnectState
                                                  : m_a.nHkcConnectState;
    // The UID is added to the list that matches its state and removed from the other. For the UID
    // being connected, the connect state follows: 1 coupled, 0 not. A state other than 0 or 1
    // leaves both lists and the connect state alone.
    if (notCoupled || coupled) {
        (coupled ? l.coupled : l.notCoupled).add(uid);
        (coupled ? l.notCoupled : l.coupled).remove(uid);
        if (uid == connectUid) connectState = coupled ? 1 : 0;
    }
    // The UID list entry is passed the reported site, id and group texts for every state,
    // including a state outside 0 and 1.
    m_a.sIDDATA.FindOrAddDeviceIDToSlist(uid, f.scanSite, m_a.sLastCoupled, f.scanId, f.scanGroup);
    return true;
}

// Example: DATA "2623.000" followed by the checksum gives address "262" and value "3.000".
void Decoder::readAddressValue(const Frame& f) {
    assign(m_a.sEeAddress, f.dataAt(1, kAddressWidth));
    assign(m_a.sEeValue, f.dataToChecksum(kAddressWidth + 1));
}

// ADD answers with the group in the address columns and the id in the value: "005" and "12.000"
// give group 5 and id 12. A bad group leaves nAddAnswerId as it was.
bool Decoder::decodeAdd(Frame& f) {
    readAddressValue(f);
    const auto group = integer(f, m_a.sEeAddress);
    if (!group) return false;
    m_a.nAddAnswerGroup = *group;
    const auto id = truncated(f, m_a.sEeValue);
    if (!id) return false;
    m_a.nAddAnswerId = *id;
    return true;
}

std::optional<int> Decoder::storeEeprom(Frame& f, QStringView address, QStringView value) {
    const auto a = real(f, address);
    if (!a) return std::nullopt;
    // fEeAddress and fEeValue are written as each one converts, so a value that fails leaves the
    // new address beside the old value.
    m_a.fEeAddress = *a;
    const auto v = real(f, value);
    if (!v) return std::nullopt;
    m_a.fEeValue = *v;
    // Checked as a real before it becomes an index: the address may be any number the text holds.
    const double cell = std::trunc(*a);
    // Example: address "21.9" gives cell 21; "-1" is refused, and nothing is stored.
    if (cell < 0 || cell >= kEepromSize) return std::nullopt;
    // The value is converted twice, as a real for fEeValue and truncated for the integer cell. A
    // value beyond int range fails here after fEeValue has been set.
    const auto truncatedValue = truncated(f, value);
    if (!truncatedValue) return std::nullopt;
    const auto index = std::size_t(cell);
    m_a.nEepromValue[index] = *truncatedValue;
    m_a.nEepromValid[index] = 1;
    return int(index);
}

std::optional<int> Decoder::integer(Frame& f, QStringView text) {
    // Plain digits (every address on the air) convert without a copy of the text; signs, spaces and
    // anything else take the general conversion, which also reports what is no number.
    constexpr qsizetype kPlainDigits = 9; // below 10^9: cannot overflow
    if (!text.isEmpty() && text.size() <= kPlainDigits) {
        int value = 0;
        bool plain = true;
        for (QChar c : text) {
            if (!isAsciiDigit(c)) {
                plain = false;
                break;
            }
            // Example: "012" adds up to 12 without an allocation. "-12" or " 12" leaves the loop
            // and goes through toInt; an empty text skips the fast path and is left to toInt.
            value = value * 10 + (c.unicode() - '0');
        }
        if (plain) return value;
    }
    const auto v = toInt(text.toString());
    // A failure is reported here, once, and the caller only returns.
    if (!v) conversionError(f, text);
    return v;
}

std::optional<double> Decoder::real(Frame& f, QStringView text) {
    const auto v = toReal(text.toString());
    if (!v) conversionError(f, text);
    return v;
}

std::optional<int> Decoder::truncated(Frame& f, QStringView text) {
    const auto v = real(f, text);
    if (!v) return std::nullopt;
    const double t = std::trunc(*v);
    // The range is tested on the truncated double before the cast: "2147483647.9" passes as
    // INT_MAX, while a value of 3000000000 is reported and refused.
    if (t < double(std::numeric_limits<int>::min()) || t > double(std::numeric_limits<int>::max())) {
        conversionError(f, text);
        return std::nullopt;
    }
    return int(t);
}

void Decoder::conversionError(const Frame& f, QStringView value) {
    const QString text =
        QStringLiteral("Error : '%1' is not a valid number in %2").arg(value.toString(), f.text);
    m_l.comWindow.ComInfo.append(text);
    // The info memo's window is usually closed: the message line shows the latest error too. A box per
    // error would flood the screen when a module picks up noise.
    m_message.error(text);
}

// The two lists keep their own membership tests. The first field is appended in arrival order; the
// second's items are sorted as text, which orders correctly because every site is zero-padded to
// the same width ("007" before "012").
void Decoder::addSiteInUse(int site) {
    const QString text = zeroPad(site, kAddressWidth);
    if (!m_a.SiteNrsInUse.contains(site)) {
        m_a.SiteNrsInUse.append(site);
        m_l.fields.SiteNrsInUse.append(text);
    }
    if (!m_a.SiteNrsInUse2.contains(site)) {
        m_a.SiteNrsInUse2.append(site);
        // The site-number page shows its copy sorted.
        QStringList items = m_l.fields.SiteNrsInUse2.items();
        items.append(text);
        items.sort();
        m_l.fields.SiteNrsInUse2.setItems(items);
    }
}

// The heating/cooling counterpart of the signals at the end of DecodeData; decodeHkc emits it
// before DecodeData emits its own.
void Decoder::hcGridChanged(const Frame& f) {
    emit hcDevicesChanged(f.headerSite, f.headerId);
    if (f.recordSite != f.headerSite || f.recordId != f.headerId)
        emit hcDevicesChanged(f.recordSite, f.recordId);
}

} // namespace veltrix
