#pragma once

#include <QByteArray>
#include <QString>

namespace veltrix::frame {

// The frames the PC sends: addressed (site, group, id), UID-addressed, the broadcast scan and free
// text, each closed by a three-digit checksum before ">". Pure functions.

// Checksum over the characters strictly between the leading "<" and the final ">": for each, add its
// code with 8-bit wrap-around, then XOR 0xA6.
int checksum(const QString& body);
// "<" + body + ">" becomes "<" + body + checksum + ">". A text that is not "<...>" is returned as is.
QString withChecksum(const QString& frameWithoutChecksum);

// "<00" + site + "PCU999" + type + id + group + command, with checksum.
QString addressed(const QString& site, const QString& type, const QString& id, const QString& group,
                  const QString& command);
// "<UID" + uid + command, with checksum.
QString byUid(const QString& uid, const QString& command);
// "<00999PCU999ALL999ZUID212>".
QString broadcastScan();
// "<" + text + checksum + ">": the manual command boxes.
QString freeText(const QString& text);

// On the wire each character is one byte, the low byte of its code unit.
QByteArray toWire(const QString& frame);

} // namespace veltrix::frame
