#pragma once

#include <QString>

namespace veltrix {

// The name of an exhaust box's software mode from the letter its scan answer carries: "A" (or no
// letter) is "NORMAL", "B" "SETSITENR", ...; a letter without a name gives an empty text.
QString boxModeName(const QString& letter);

} // namespace veltrix
