/*
 * Converts port line settings to and from the text "baud,parity,data,stop". parse keeps the
 * default for each field that is missing, does not convert or is out of range, and toString writes
 * the same four-field form.
 */
#include "link/serial_port.h"

#include <QStringList>

namespace veltrix {

PortSettings PortSettings::parse(const QString& text) {
    PortSettings s;
    const QStringList parts = text.split(QLatin1Char(','));
    bool ok = false;
    if (parts.size() > 0) {
        const int v = parts[0].trimmed().toInt(&ok);
        if (ok && v > 0) s.baudRate = v;
    }
    // Only the first character counts, upper-cased: "even" gives 'E'.
    if (parts.size() > 1 && !parts[1].trimmed().isEmpty()) s.parity = parts[1].trimmed().at(0).toUpper();
    if (parts.size() > 2) {
        const int v = parts[2].trimmed().toInt(&ok);
        if (ok && v >= 5 && v <= 8) s.dataBits = v;
    }
    if (parts.size() > 3) {
        const int v = parts[3].trimmed().toInt(&ok);
        if (ok && (v == 1 || v == 2)) s.stopBits = v;
    }
    return s;
}

QString PortSettings::toString() const {
    return QStringLiteral("%1,%2,%3,%4").arg(baudRate).arg(parity).arg(dataBits).arg(stopBits);
}

} // namespace veltrix
