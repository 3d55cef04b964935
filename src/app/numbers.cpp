/*
 * Converts between numbers and text with QString's locale-independent conversions; a text that
 * does not convert as a whole, or a real that comes out infinite or NaN, gives no number.
 */
#include "app/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace veltrix {

std::optional<int> toInt(const QString& text) {
    bool ok = false;
    // Base 10, so a leading zero is not read as octal: "050" gives 50, and "0x10" is no number.
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<double> toReal(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> toTypedReal(const QString& text) {
    static const QRegularExpression typed(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    QString t = text.trimmed();
    if (!typed.match(t).hasMatch()) return std::nullopt;
    // The pattern allows at most one separator, so after this replacement toReal reads the text:
    // "37,5" becomes "37.5".
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return toReal(t);
}

QString zeroPad(long long value, int width) {
    // The sign takes one of the width's places: -7 with width 3 gives "-07".
    if (value < 0)
        return QLatin1Char('-') + QString::number(-value).rightJustified(width - 1, QLatin1Char('0'));
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString formatGeneral(double value) {
    QString s = QString::number(value, 'g', 15);
    // Very large or small values keep Qt's exponent form ("1e+20"), as the general format does.
    return s;
}

QString formatWhole(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    return QString::number(static_cast<long long>(std::nearbyint(value)));
}

QString formatOneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

bool sameWholeNumber(const QString& a, const QString& b) {
    const std::optional<int> x = toInt(a);
    const std::optional<int> y = toInt(b);
    return x && y && *x == *y;
}

} // namespace veltrix
