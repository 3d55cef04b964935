/*
 * Checks that a typed serial has the UID's length and only the digits 0 to 9, not all of them '0';
 * only then does it store the serial as the link session's captured UID and set the captured flag.
 */
#include "project/typed_serial.h"

#include "link/protocol.h"

namespace veltrix {

bool isDeviceSerial(const QString& serial) {
    if (serial.size() != protocol::kUidLength) return false;
    bool anyNonZero = false;
    for (const QChar c : serial) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        anyNonZero = anyNonZero || c != QLatin1Char('0');
    }
    return anyNonZero;
}

bool takeTypedSerial(LinkSession& link, const QString& serial) {
    if (!isDeviceSerial(serial)) {
        link.app.message.attention(QStringLiteral("Serial Number not correct"));
        return false;
    }
    link.answers.sCapturedUID = serial;
    link.answers.bUIDCaptured = true;
    return true;
}

} // namespace veltrix
