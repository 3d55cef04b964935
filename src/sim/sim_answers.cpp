/*
 * Builds the text frames simulated devices send back, as pure functions of a SimDevice. Every
 * answer goes through frame(), which puts together the header from the device's site, kind, id and
 * group, adds the addressee, the command and its data, and ends with a three-digit checksum of
 * that body. The status builders fill fixed-width data fields with digit, flag, digits and fixed,
 * which clamp rather than widen, so each field keeps its length. Scan, clear and UIE answers share
 * the four identity characters that identity() produces.
 */
#include "sim/sim_answers.h"

#include "app/numbers.h"
#include "link/frame.h"

#include <algorithm>
#include <cmath>

namespace veltrix::sim::answers {

namespace {

// One character: values outside 0..9 are clamped, e.g. 12 gives '9' and -1 gives '0'.
QChar digit(int value) {
    return QLatin1Char(char('0' + std::clamp(value, 0, 9)));
}
QChar flag(bool value) {
    return value ? QLatin1Char('1') : QLatin1Char('0');
}

// Positions 38 to 41 of scan, clear and UIE answers.
QString identity(const SimDevice& d) {
    // Always four characters, whose meaning depends on the kind.
    switch (d.kind) {
    case DeviceKind::RefreshUnit:
        return digits(d.productType, 2) + digit(d.country) + digit(d.fanType);
    case DeviceKind::ExhaustBox:
        // The box mode is cut to two characters and left-padded with '0', e.g. "7" gives "07".
        return d.boxMode.left(2).rightJustified(2, QLatin1Char('0')) + d.boxModeLetter +
               digit(d.cellValue(cell::BoxType));
    case DeviceKind::HeatingCooling:
        return QStringLiteral("00") + d.hkcScanChar + QLatin1Char('0');
    }
    return QStringLiteral("0000");
}

// scan and clear share this layout and differ only in the command; clear always passes the button
// bit as false.
QString scanLayout(const SimDevice& d, const QString& command, bool button) {
    return frame(d, QStringLiteral("ALL999"), command,
                 d.uid + identity(d) + d.stateChar(button) + d.siteText() + d.groupChar() + d.idText());
}

} // namespace

// Clamps to 0..10^width-1 before padding, e.g. digits(1234, 3) gives "999", digits(-5, 3) gives
// "000" and digits(7, 3) gives "007".
QString digits(long long value, int width) {
    long long top = 1;
    for (int i = 0; i < width; ++i)
        top *= 10;
    return QString::number(std::clamp(value, 0LL, top - 1)).rightJustified(width, QLatin1Char('0'));
}

QString fixed(double value, int width, int decimals) {
    const bool negative = value < 0;
    // A minus sign takes one character of the width, e.g. fixed(-3.5, 5, 1) pads "3.5" to "03.5"
    // and returns "-03.5".
    const int room = width - (negative ? 1 : 0);
    QString text = QString::number(std::fabs(value), 'f', decimals).rightJustified(room, QLatin1Char('0'));
    // e.g. fixed(12345.6, 5, 1): "12345.6" has seven characters, so it becomes "99999", and then
    // "999.9" once the point is put back before the last decimal place.
    if (text.size() > room) { // too large: the largest value of that width
        text = QString(room, QLatin1Char('9'));
        if (decimals > 0 && room > decimals) text[room - decimals - 1] = QLatin1Char('.');
    }
    return negative ? QLatin1Char('-') + text : text;
}

QString frame(const SimDevice& d, const QString& addressee, const QString& command, const QString& data) {
    // The checksum is computed over the body alone, without the angle brackets.
    const QString body = QStringLiteral("00") + d.siteText() + kindCode(d.kind) + d.idText() + addressee +
                         d.groupChar() + command + data;
    return QLatin1Char('<') + body + zeroPad(frame::checksum(body), 3) + QLatin1Char('>');
}

QString scan(const SimDevice& d, bool button) {
    return scanLayout(d, QStringLiteral("UID"), button);
}

QString clear(const SimDevice& d) {
    return scanLayout(d, QStringLiteral("CLR"), false);
}

QString refreshStatus(const SimDevice& d) {
    const int flow = d.currentFlow();
    const QString data = QString(flag(flow > 0)) + digits(flow, 3) + fixed(d.outsideAir, 5, 1) +
                         fixed(d.avgWaterTemp, 5, 1) +
                         digits(d.useRemoteCo2 ? d.remoteCo2Level : d.co2Level, 4) + flag(d.useRemoteCo2) +
                         flag(d.filterToBeCleaned) + digit(d.errorCode) + flag(d.frostProtection) +
                         digits(d.cellValue(cell::MaximumFlow), 3) + digits(0, 3);
    return frame(d, QStringLiteral("PCU999"), QStringLiteral("M1") + d.ventilationMode, data);
}

QString boxStatus(const SimDevice& d) {
    const int top = d.boxTypeFlow();
    // The lowest flow is a fifth of the box type's flow, and humidity from 40 to 80 scales the
    // flow linearly from bottom to top, e.g. top 100 and rh 60 give bottom 20, share 0.5 and flow
    // 60.
    const int bottom = top / 5;
    // Remote humidity is used when the first remote value is positive, taking the larger of the
    // two; otherwise the device's average humidity.
    const double rh = d.remoteRh1 > 0 ? std::max(d.remoteRh1, d.remoteRh2) : d.averageRh;
    const double share = std::clamp((rh - 40.0) / 40.0, 0.0, 1.0);
    const int flow = bottom + int((top - bottom) * share);
    // Each linked unit requests 25, and the flag after top is set when their total exceeds top.
    const int requested = int(d.units.size()) * 25;
    const QString data = digits(flow, 3) + digits(bottom, 3) + digits(top, 3) + flag(requested > top) +
                         fixed(rh, 4, 1) + digits(requested, 3) + digit(d.dipMode) + fixed(d.airTemp, 4, 1);
    return frame(d, QStringLiteral("PCU999"), QStringLiteral("M3H"), data);
}

QString hkcStatus(const SimDevice& d) {
    // In mode 'O' the level is forced to 0, in both the command and the data; for other modes,
    // level 3 gives the data field "099".
    const int level = d.hkcMode == QLatin1Char('O') ? 0 : d.hkcLevel;
    const QString data = QStringLiteral("00") + QLatin1Char('0') + fixed(21.0, 5, 1) + QLatin1Char('0') +
                         fixed(d.roomTemp, 5, 1) + QLatin1Char('0') + digits(level * 33, 3);
    return frame(d, QStringLiteral("PCU999"), QStringLiteral("M") + d.hkcMode + digit(level), data);
}

QString hkcSdi(const SimDevice& d) {
    // Valve character: '1' for mode H, '2' for mode C, '0' otherwise.
    const QChar valve = d.hkcMode == QLatin1Char('H')   ? QLatin1Char('1')
                        : d.hkcMode == QLatin1Char('C') ? QLatin1Char('2')
                                                        : QLatin1Char('0');
    const QString data = QStringLiteral("0") + fixed(d.waterTemp1, 5, 1) + QLatin1Char('0') +
                         fixed(d.waterTemp2, 5, 1) + QLatin1Char('0') + valve + digit(d.fourPipe);
    return frame(d, QStringLiteral("PCU999"), QStringLiteral("SDI"), data);
}

QString memoryRead(const SimDevice& d, const QString& command, int address) {
    return frame(d, QStringLiteral("PCU999"), command,
                 zeroPad(address, 3) + zeroPad(d.cellValue(address), 3));
}

QString memoryReadByUid(const SimDevice& d, int address) {
    return frame(d, QStringLiteral("PCU999"), QStringLiteral("UIE"),
                 d.uid + identity(d) + digits(address, 3) + digits(d.cellValue(address), 3));
}

} // namespace veltrix::sim::answers
