#pragma once

#include <QString>
#include <QtGlobal>

namespace veltrix::platform {

// The few serial-port calls Qt Serial Port does not offer, on the port's native handle. Called only
// by the object that owns the port, on its thread.

// USB serial adapters hold received bytes up to 16 ms before passing them on; low-latency mode makes
// the driver flush every millisecond. Returns why it could not be set (a pty, a built-in UART, another
// system), or nothing when it is set.
QString requestLowLatency(qintptr handle);

} // namespace veltrix::platform
