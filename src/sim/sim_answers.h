#pragma once

#include "sim/sim_device.h"

#include <QString>

namespace veltrix::sim::answers {

// The frames a device sends back, in the layouts the PC's decoder cuts by position:
// "<" "00" site sender-type sender-id addressee-type addressee-id group command data checksum ">".
// Pure functions of the device's state.

// Any answer: header of the device, the addressee ("PCU999", or "ALL999" for scan and clear answers),
// the command code and its data, closed by the checksum.
QString frame(const SimDevice& d, const QString& addressee, const QString& command, const QString& data);

// Scan answer (command "UID", addressed to "ALL"): UID, the kind's identity fields, the state
// character with the coupled and button bits, and the device's own site, group and id.
QString scan(const SimDevice& d, bool button);
// Clear answer of an exhaust box whose list was deleted by UID: the scan layout with command "CLR".
QString clear(const SimDevice& d);
// Refresh unit status: "M1" + mode letter, 28 data characters.
QString refreshStatus(const SimDevice& d);
// Exhaust box status "M3H", 22 data characters.
QString boxStatus(const SimDevice& d);
// Heating/cooling status "M" + mode + level, 18 data characters.
QString hkcStatus(const SimDevice& d);
// Heating/cooling "SDI": water temperatures, valves, pipes; 15 data characters.
QString hkcSdi(const SimDevice& d);
// "REA"/"RPN" + address + value (three digits each).
QString memoryRead(const SimDevice& d, const QString& command, int address);
// "UIE": UID, four identity characters, address and value (three digits each).
QString memoryReadByUid(const SimDevice& d, int address);

// Number formats of the status answers: zero-padded integers and fixed-point values of a given width
// ("012.5"); a value that does not fit is clamped to the largest that does.
QString digits(long long value, int width);
QString fixed(double value, int width, int decimals);

} // namespace veltrix::sim::answers
