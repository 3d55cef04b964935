/*
 * Builds outgoing frames as text and turns them into bytes. addressed, byUid, broadcastScan and
 * freeText each assemble "<...>" and pass it through withChecksum, which computes the checksum
 * over the body and inserts it zero-padded before ">". toWire then keeps the low byte of each
 * character.
 */
#include "link/frame.h"

#include "app/numbers.h"
#include "link/protocol.h"

namespace veltrix::frame {

int checksum(const QString& body) {
    unsigned c = 0;
    for (QChar ch : body) {
        // Both the character and the sum are masked to a byte, so c stays within 0..kByteMask, and
        // the XOR is applied after every character rather than once at the end.
        c = (c + (ch.unicode() & protocol::kByteMask)) & protocol::kByteMask;
        c ^= protocol::kChecksumXor;
    }
    return int(c);
}

QString withChecksum(const QString& f) {
    if (f.size() < 2 || !f.startsWith(QLatin1Char('<')) || !f.endsWith(QLatin1Char('>'))) return f;
    const QString body = f.mid(1, f.size() - 2);
    return QLatin1Char('<') + body + zeroPad(checksum(body), protocol::kChecksumDigits) + QLatin1Char('>');
}

QString addressed(const QString& site, const QString& type, const QString& id, const QString& group,
                  const QString& command) {
    return withChecksum(QStringLiteral("<00") + site + QStringLiteral("PCU999") + type + id + group +
                        command + QLatin1Char('>'));
}

QString byUid(const QString& uid, const QString& command) {
    return withChecksum(QStringLiteral("<UID") + uid + command + QLatin1Char('>'));
}

QString broadcastScan() {
    return addressed(QStringLiteral("999"), QStringLiteral("ALL"), QStringLiteral("999"), QStringLiteral("Z"),
                     QStringLiteral("UID"));
}

QString freeText(const QString& text) {
    return withChecksum(QLatin1Char('<') + text + QLatin1Char('>'));
}

QByteArray toWire(const QString& f) {
    QByteArray out;
    out.reserve(f.size());
    for (QChar ch : f)
        out.append(char(ch.unicode() & protocol::kByteMask));
    return out;
}

} // namespace veltrix::frame
