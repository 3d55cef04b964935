#pragma once

#include "link/link_session.h"

namespace veltrix {

// A serial number typed by hand in a detection panel: exactly 16 characters. Taken as the captured
// UID when it has them; otherwise "Serial Number not correct" (yellow) and false.
bool takeTypedSerial(LinkSession& link, const QString& serial);

} // namespace veltrix
