#pragma once

#include <QString>

namespace veltrix {

// The program's file version as the build set it: four numbers, such as "1.5.0.31".
QString fileVersionText();

// A version as the update compares it: the first three characters of the text read as a number with
// "." as decimal separator ("1.5.0.31" gives 1.5); 0 when they are not a number.
float versionNumber(const QString& text);

} // namespace veltrix
