#pragma once

#include "link/link_session.h"

namespace veltrix {

// Whether a text has the form of a device's serial number (its UID): 16 digits, and not the
// "0000000000000000" that stands for no device.
bool isDeviceSerial(const QString& serial);

// A serial number typed by hand in a detection panel. Taken as the captured UID when it has the form
// of a device's serial number; otherwise "Serial Number not correct" (yellow) and false, so that no
// text that could break a frame or never match a device is stored.
bool takeTypedSerial(LinkSession& link, const QString& serial);

} // namespace veltrix
