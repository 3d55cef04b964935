#include "link/decoder.h"

#include "app/numbers.h"
#include "link/link_session.h"

#include <cmath>
#include <limits>

namespace veltrix {

namespace {

const QString kZeroUid = QStringLiteral("0000000000000000");

// Characters at 1-based position pos, len long; shorter or empty past the end of the text.
QString cut(const QString& text, int pos, int len) {
    return text.mid(pos - 1, len);
}

// Appends a line to a log memo and clears the memo once it holds more than `limit` lines.
void appendBounded(Field& memo, const QString& line, int limit) {
    memo.append(line);
    if (memo.count() > limit) memo.clear();
}

QString fromTable(const QStringList& table, int index) {
    return index >= 0 && index < table.size() ? table.at(index) : QString();
}

} // namespace

// One frame being decoded: the header fields and the record the frame writes to.
struct Decoder::Frame {
    QString text;
    QString siteText;
    QString senderType;
    QString senderId;
    QString addresseeType;
    QString addresseeId;
    QString group;
    QString command;
    QString data;
    DeviceRecord* record = nullptr;

    // DATA a..b (1-based, inclusive).
    QString dataAt(int a, int b) const { return data.mid(a - 1, b - a + 1); }
    // DATA a up to but excluding the three checksum digits.
    QString dataToChecksum(int a) const {
        const int len = int(data.size()) - 3 - (a - 1);
        return len > 0 ? data.mid(a - 1, len) : QString();
    }
    bool isScanAnswer() const {
        return command == QLatin1String("UID") && addresseeType == QLatin1String("ALL");
    }
};

Decoder::Decoder(LinkSession& link)
    : m_s(link.app), m_l(link), m_a(link.answers), m_comLog(link.fields.ComLog),
      m_memo1(link.fields.Memo1), m_memo3(link.fields.Memo3), m_comInfo(link.comWindow.ComInfo) {}

QString Decoder::productTypeName(int index) {
    static const QStringList table{QStringLiteral("NA"),      QStringLiteral("manual"),
                                   QStringLiteral("bms"),     QStringLiteral("man bms"),
                                   QStringLiteral("man co2"), QStringLiteral("bms slave")};
    return fromTable(table, index);
}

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

void Decoder::DecodeData(const QString& text) {
    appendBounded(m_comLog, text, kComLogLines);
    if (text == QLatin1String("OK")) m_a.bOkReceived = true;
    if (text.size() <= 3 || !text.startsWith(QLatin1String("00"))) return;

    Frame f;
    f.text = text;
    f.siteText = cut(text, 3, 3);
    f.senderType = cut(text, 6, 3);
    f.senderId = cut(text, 9, 3);
    f.addresseeType = cut(text, 12, 3);
    f.addresseeId = cut(text, 15, 3);
    f.group = cut(text, 18, 1);
    f.command = cut(text, 19, 3);
    f.data = text.mid(21);

    const auto site = integer(f, f.siteText);
    if (!site) return;
    m_a.nCurrentSite = *site;
    const auto id = integer(f, f.senderId);
    if (!id || !DeviceTable::validAddress(*site, *id)) return;
    f.record = &m_a.sProduct.at(*site, *id);
    f.record->sSite = f.siteText;
    f.record->sProductType = f.senderType;
    f.record->sGroupNr = f.group;
    f.record->sID = f.senderId;

    if (f.senderType == QLatin1String("HKC"))
        decodeHkc(f);
    else if (f.senderType == QLatin1String("EXH"))
        decodeExh(f);
    else if (f.senderType == QLatin1String("VNU"))
        decodeVnu(f);
}

bool Decoder::decodeHkc(Frame& f) {
    appendBounded(m_memo3, f.text, kConsoleMemoLines);
    f.record->nKind = 3;
    f.record->nAliveTime = 3600;
    const QString& cmd = f.command;
    if (cmd == QLatin1String("REA")) readAddressValue(f);
    if (cmd == QLatin1String("ADD") && !decodeAdd(f)) return false;
    if (f.isScanAnswer()) {
        if (!scanPreamble(f, Kind::Hkc)) return false;
        f.record->sHkcScanChar = cut(f.text, 40, 1);
        if (!fileScanAnswer(f, Kind::Hkc)) return false;
    }
    if (cmd.startsWith(QLatin1Char('M'))) {
        const QString mode = cmd.mid(1, 1);
        if (mode == QLatin1String("H"))
            f.record->sMode = QStringLiteral("HEATING");
        else if (mode == QLatin1String("C"))
            f.record->sMode = QStringLiteral("COOLING");
        else if (mode == QLatin1String("O"))
            f.record->sMode = QStringLiteral("OFF");
        f.record->sLevel = cmd.mid(2, 1);
        f.record->sHkcStatusD3 = f.dataAt(3, 3);
        f.record->sHkcStatusD4 = f.dataAt(4, 8);
        f.record->sHkcStatusD9 = f.dataAt(9, 9);
        f.record->sRoomTemp = f.dataAt(10, 14);
        f.record->sHkcStatusD15 = f.dataAt(15, 15);
        f.record->sFanSpeed = f.dataAt(16, 18);
    }
    if (cmd == QLatin1String("SDI")) {
        DeviceRecord& r = *f.record;
        r.sSdiD1 = f.dataAt(1, 1);
        r.sWaterTemp1 = f.dataAt(2, 6);
        r.sSdiD7 = f.dataAt(7, 7);
        r.sWaterTemp2 = f.dataAt(8, 12);
        r.sSdiD13 = f.dataAt(13, 13);
        const QString valves = f.dataAt(14, 14);
        const QString closed = QStringLiteral("closed"), open = QStringLiteral("open");
        if (valves == QLatin1String("0"))
            r.sValveH = closed, r.sValveC = closed;
        else if (valves == QLatin1String("1"))
            r.sValveH = open, r.sValveC = closed;
        else if (valves == QLatin1String("2"))
            r.sValveH = closed, r.sValveC = open;
        else
            r.sValveH = r.sValveC = QStringLiteral("unknown");
        r.s2or4Pipe = f.dataAt(15, 15);
        m_a.bHkcAnswerReceived = true;
    }
    refreshHcGrid();
    return true;
}

bool Decoder::decodeExh(Frame& f) {
    appendBounded(m_memo1, f.text, kConsoleMemoLines);
    f.record->nKind = 2;
    f.record->nAliveTime = 3600;
    const QString& cmd = f.command;
    if (cmd == QLatin1String("REA")) {
        readAddressValue(f);
        if (m_a.sEeAddress == QLatin1String("262")) {
            const auto type = truncated(f, m_a.sEeValue);
            if (!type) return false;
            m_s.main[QStringLiteral("EXHBoxType")].setIndex(*type - 1);
            m_s.message.success(QStringLiteral("read boxtype OK"));
        }
    } else if (cmd == QLatin1String("ADD")) {
        if (!decodeAdd(f)) return false;
    } else if (cmd == QLatin1String("DEL")) {
        readAddressValue(f);
        if (m_a.sEeAddress == QLatin1String("001") && m_a.sEeValue == QLatin1String("0.000"))
            m_a.bExhDevicesDeleted = true;
    } else if (cmd == QLatin1String("CLR") && f.addresseeType == QLatin1String("ALL")) {
        m_a.sLastUID = cut(f.text, 22, 16);
        m_a.bExhListCleared = true;
    } else if (cmd == QLatin1String("RSD")) {
        m_a.bExhRestartDone = true;
    } else if (f.isScanAnswer()) {
        if (!scanPreamble(f, Kind::Exh)) return false;
        f.record->sExhModeLetter = cut(f.text, 40, 1);
        m_a.nLastUnitKind = 2;
        if (!fileScanAnswer(f, Kind::Exh)) return false;
        refreshGrid();
    } else if (cmd == QLatin1String("M3H")) {
        DeviceRecord& r = *f.record;
        r.sExhM3H = f.dataAt(1, 3);
        r.sMinM3HCap = f.dataAt(4, 6);
        r.sExhMaxM3H = f.dataAt(7, 9);
        r.sOverCAP = f.dataAt(10, 10);
        r.sAverageRH = f.dataAt(11, 14);
        r.sM3HRF = f.dataAt(15, 17);
        r.sDIPmode = f.dataAt(18, 18);
        r.sAirTemp = f.dataAt(19, 22);
        m_a.bExhStatusReceived = true;
    }
    // "BLV" and "MOD" are known answers without effect.
    refreshGrid();
    return true;
}

bool Decoder::decodeVnu(Frame& f) {
    appendBounded(m_memo1, f.text, kConsoleMemoLines);
    f.record->nKind = 1;
    f.record->nAliveTime = 3600;
    const QString& cmd = f.command;
    if (cmd == QLatin1String("RPN")) {
        readAddressValue(f);
        if (m_a.sEeAddress == QLatin1String("027")) {
            const auto mode = truncated(f, m_a.sEeValue);
            if (!mode) return false;
            if (*mode == 11) m_a.bFineTuningConfirmed = true;
            if (*mode == 2) m_a.bNormalModeConfirmed = true;
        }
    } else if (cmd == QLatin1String("REA")) {
        readAddressValue(f);
        if (!storeEeprom(f, m_a.sEeAddress, m_a.sEeValue)) return false;
        if (m_a.sEeAddress == QLatin1String("021")) {
            const QString qnom = QString::number(m_a.nEepromValue[std::size_t(m_a.fEeAddress)]);
            m_s.main[QStringLiteral("dspQnom")].setText(qnom);
            f.record->sQnom = qnom;
            m_s.message.success(QStringLiteral("Q nom read OK"));
        }
        if (m_a.sEeAddress == QLatin1String("020")) f.record->sMinM3HCap = m_a.sEeValue;
    } else if (cmd == QLatin1String("UIE")) {
        m_a.sLastUID = cut(f.text, 22, 16);
        if (!storeEeprom(f, cut(f.text, 42, 3), cut(f.text, 45, 3))) return false;
    } else if (f.isScanAnswer()) {
        if (!scanPreamble(f, Kind::Ref)) return false;
        const auto productType = integer(f, cut(f.text, 38, 2));
        if (!productType) return false;
        DeviceRecord& r = *f.record;
        r.nProductType = *productType;
        r.sProductType = productTypeName(*productType);
        const auto country = integer(f, cut(f.text, 40, 1));
        if (!country) return false;
        r.nCountryCode = *country;
        r.sCountryCode = countryName(*country);
        const auto fan = integer(f, cut(f.text, 41, 1));
        if (!fan) return false;
        r.nFanType = *fan;
        r.sFanType = fanTypeName(*fan);
        m_a.nLastUnitCountryCode = r.nCountryCode;
        m_a.nLastUnitKind = 1;
        m_a.nLastUnitProductType = r.nProductType;
        m_a.sLastUnitCountryCode = r.sCountryCode;
        m_a.sLastUnitProductType = r.sProductType;
        m_a.sLastUnitFanType = r.sFanType;
        if (!fileScanAnswer(f, Kind::Ref)) return false;
        refreshGrid();
    } else if (cmd.startsWith(QLatin1Char('M'))) {
        DeviceRecord& r = *f.record;
        const QChar mode = cmd.size() > 2 ? cmd.at(2) : QChar();
        if (mode == QLatin1Char('O'))
            r.sMode = QStringLiteral("OFF");
        else if (mode == QLatin1Char('A'))
            r.sMode = QStringLiteral("AUTOMATIC");
        else if (mode == QLatin1Char('B'))
            r.sMode = QStringLiteral("BMS");
        else if (mode >= QLatin1Char('0') && mode <= QLatin1Char('5'))
            r.sMode = QStringLiteral("MAN L ") + mode;
        r.sAirvalveStat = f.dataAt(1, 1);
        r.sM3H = f.dataAt(2, 4);
        r.sOutsideAir = f.dataAt(5, 9);
        r.sAvgWaterTemp = f.dataAt(10, 14);
        r.sCO2Level = f.dataAt(15, 18);
        r.sUseRemoteCO2Level = f.dataAt(19, 19);
        r.sFilterToBeCleaned = f.dataAt(20, 20);
        r.sErrorMessage = f.dataAt(21, 21);
        r.sFrostProtectionActive = f.dataAt(22, 22);
        r.sMaxM3H = f.dataAt(23, 25);
        r.sM3HforRH = f.dataAt(26, 28);
        refreshGrid();
        m_a.bRefStatusReceived = true;
    }
    // "SSM" is a known answer without effect: fine-tuning mode is confirmed by "RPN".
    return true;
}

bool Decoder::scanPreamble(Frame& f, Kind kind) {
    m_a.sLastUID = cut(f.text, 22, 16);
    const QString state = cut(f.text, 42, 1);
    if (kind == Kind::Exh) {
        m_a.sLastExhMode = cut(f.text, 38, 2);
        m_a.sLastExhModeLetter = cut(f.text, 40, 1);
        m_a.sLastExhBoxType = cut(f.text, 41, 1);
    }
    if (state == QLatin1String("0"))
        m_a.sLastCoupled = QStringLiteral("0"), m_a.sLastButton = QStringLiteral("0");
    else if (state == QLatin1String("1"))
        m_a.sLastCoupled = QStringLiteral("1"), m_a.sLastButton = QStringLiteral("0");
    else if (state == QLatin1String("2"))
        m_a.sLastCoupled = QStringLiteral("0"), m_a.sLastButton = QStringLiteral("1");
    else if (state == QLatin1String("3"))
        m_a.sLastCoupled = QStringLiteral("1"), m_a.sLastButton = QStringLiteral("1");
    else
        m_a.sLastCoupled = state;

    const QString siteText = cut(f.text, 43, 3);
    const QString group = cut(f.text, 46, 1);
    const QString idText = cut(f.text, 47, 3);
    const auto site = integer(f, siteText);
    if (!site) return false;
    m_a.nCurrentSite = *site;
    const auto id = integer(f, idText);
    if (!id || !DeviceTable::validAddress(*site, *id)) return false;
    f.siteText = siteText;
    f.senderId = idText;
    f.group = group;

    if (m_a.sLastCoupled == QLatin1String("1")) addSiteInUse(*site);

    static const char* const filters[] = {"", "cbxAddOnlyFromButtonConfirmREFUnits",
                                          "cbxAddOnlyFromButtonConfirmEXHUnits",
                                          "cbxAddOnlyFromButtonConfirmHKCUnits"};
    if (m_s.main[QLatin1String(filters[int(kind)])].checked() && m_a.sLastButton != QLatin1String("1"))
        return false;

    // The record is taken only now, so that rejected answers leave the table as it was.
    f.record = &m_a.sProduct.at(*site, *id);
    DeviceRecord& r = *f.record;
    r.sUID = m_a.sLastUID;
    r.sSite = siteText;
    r.sGroupNr = group;
    r.sID = idText;
    r.nKind = int(kind);
    r.nAliveTime = 3600;
    return true;
}

bool Decoder::fileScanAnswer(Frame& f, Kind kind) {
    const QString uid = m_a.sLastUID;
    if (uid == kZeroUid) return false;
    const bool coupled = m_a.sLastCoupled == QLatin1String("1");
    const bool notCoupled = m_a.sLastCoupled == QLatin1String("0");
    if (kind != Kind::Hkc && notCoupled && m_a.bCaptureNextUID) {
        m_a.bCaptureNextUID = false;
        m_a.sCapturedUID = uid;
        m_a.bUIDCaptured = true;
    }
    static const char* const lists[][2] = {{"", ""},
                                           {"UIDSNOTCOUPLEDREF", "UIDSCOUPLEDREF"},
                                           {"UIDSNOTCOUPLEDEXH", "UIDSCOUPLEDEXH"},
                                           {"UIDSNOTCOUPLEDHKC", "UIDSCOUPLEDHKC"}};
    Field& notCoupledList = m_s.main[QLatin1String(lists[int(kind)][0])];
    Field& coupledList = m_s.main[QLatin1String(lists[int(kind)][1])];
    const QString connectUid = kind == Kind::Ref   ? m_a.sRefConnectUID
                               : kind == Kind::Exh ? m_a.sExhConnectUID
                                                   : m_a.sHkcConnectUID;
    int& connectState = kind == Kind::Ref   ? m_a.nRefConnectState
                        : kind == Kind::Exh ? m_a.nExhConnectState
                                            : m_a.nHkcConnectState;
    if (notCoupled || coupled) {
        addToList(coupled ? coupledList : notCoupledList, uid);
        removeFromList(coupled ? notCoupledList : coupledList, uid);
        if (uid == connectUid) connectState = coupled ? 1 : 0;
    }
    m_a.sIDDATA.FindOrAddDeviceIDToSlist(uid, f.siteText, m_a.sLastCoupled, f.senderId, f.group);
    return true;
}

void Decoder::readAddressValue(const Frame& f) {
    m_a.sEeAddress = f.dataAt(1, 3);
    m_a.sEeValue = f.dataToChecksum(4);
}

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

bool Decoder::storeEeprom(Frame& f, const QString& address, const QString& value) {
    const auto a = real(f, address);
    if (!a) return false;
    m_a.fEeAddress = *a;
    const auto v = real(f, value);
    if (!v) return false;
    m_a.fEeValue = *v;
    const double index = std::trunc(*a);
    if (index < 0 || index >= AnswerState::kEepromSize) return false;
    const auto truncatedValue = truncated(f, value);
    if (!truncatedValue) return false;
    m_a.nEepromValue[std::size_t(index)] = *truncatedValue;
    m_a.nEepromValid[std::size_t(index)] = 1;
    return true;
}

std::optional<int> Decoder::integer(Frame& f, const QString& text) {
    const auto v = toInt(text);
    if (!v) conversionError(f, text);
    return v;
}

std::optional<double> Decoder::real(Frame& f, const QString& text) {
    const auto v = toReal(text);
    if (!v) conversionError(f, text);
    return v;
}

std::optional<int> Decoder::truncated(Frame& f, const QString& text) {
    const auto v = real(f, text);
    if (!v) return std::nullopt;
    const double t = std::trunc(*v);
    if (t < double(std::numeric_limits<int>::min()) || t > double(std::numeric_limits<int>::max())) {
        conversionError(f, text);
        return std::nullopt;
    }
    return int(t);
}

void Decoder::conversionError(const Frame& f, const QString& value) {
    appendBounded(m_comInfo, QStringLiteral("Error : '%1' is not a valid number in %2").arg(value, f.text),
                  kComInfoLines);
}

void Decoder::addToList(Field& list, const QString& uid) {
    if (!list.items().contains(uid)) list.append(uid);
}

void Decoder::removeFromList(Field& list, const QString& uid) {
    const int at = int(list.items().indexOf(uid));
    if (at < 0) return;
    QStringList items = list.items();
    items.removeAt(at);
    const int current = list.index();
    const int index = current == at ? -1 : current > at ? current - 1 : current;
    list.setIndex(-1);
    list.setItems(items);
    list.setIndex(index);
}

void Decoder::addSiteInUse(int site) {
    const QString text = zeroPad(site, 3);
    if (!m_a.SiteNrsInUse.contains(site)) {
        m_a.SiteNrsInUse.append(site);
        m_s.main[QStringLiteral("SiteNrsInUse")].append(text);
    }
    if (!m_a.SiteNrsInUse2.contains(site)) {
        m_a.SiteNrsInUse2.append(site);
        // The site-number page shows its copy sorted.
        Field& list = m_s.main[QStringLiteral("SiteNrsInUse2")];
        QStringList items = list.items();
        items.append(text);
        items.sort();
        list.setItems(items);
    }
}

void Decoder::refreshGrid() {
    if (btnUpdateGridClick) btnUpdateGridClick();
}

void Decoder::refreshHcGrid() {
    if (btnUpdateHCGridClick) btnUpdateHCGridClick();
}

} // namespace veltrix
