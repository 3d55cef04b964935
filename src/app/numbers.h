#pragma once

#include <QString>

#include <optional>

namespace veltrix {

// Numbers as text always use "." whatever the user's locale: QString's own conversions are
// locale-independent, and these helpers are the only conversions the logic uses.

// An integer from text, as handlers parse what is typed or received: optional sign and decimal digits,
// surrounding spaces allowed; anything else is no number.
std::optional<int> toInt(const QString& text);
// Both texts are whole numbers and the same one ("050" and "50"): how a value read back from a device
// is compared with the one written.
bool sameWholeNumber(const QString& a, const QString& b);
// A real number with "." as separator; no number when the text does not convert.
std::optional<double> toReal(const QString& text);
// A real number as a person types it: digits with "." or "," as the decimal point (at most one),
// an optional sign, spaces around; no exponent, no digit grouping. Belgian and Dutch technicians write
// "37,5"; nothing here is ever written back to a file, which keeps ".".
std::optional<double> toTypedReal(const QString& text);
// Whole-number value formatted with at least `width` digits and leading zeros ("000" pattern).
QString zeroPad(long long value, int width = 3);
// A real in the general format with up to 15 significant digits and ".": 37.5, 50, 33.3333333333333.
QString formatGeneral(double value);
// A real rounded to a whole number, halves to the even neighbour (36.5 gives 36, 37.5 gives 38), as
// flows are shown: "38".
QString formatWhole(double value);
// A real with one decimal: "75.0".
QString formatOneDecimal(double value);

} // namespace veltrix
