#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace veltrix {

// Files come from Windows machines (8-bit code page) as well as from this program.
// Decodes UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), else Windows-1252.
QString decodeText(const QByteArray& bytes);
// Encodes for the Windows program: Windows-1252 when every character has a byte there, else UTF-8
// (no BOM, which the Windows profile functions would take for part of the first line).
QByteArray encodeText(QStringView text);
QString decodeWindows1252(const QByteArray& bytes);
// The Windows-1252 bytes of the text, or nothing when a character has none. The five bytes the code
// page leaves undefined decode to U+0081, U+008D, U+008F, U+0090 and U+009D and encode back, so any
// bytes decoded from Windows-1252 encode to the same bytes.
std::optional<QByteArray> encodeWindows1252(QStringView text);
bool isValidUtf8(const QByteArray& bytes);

} // namespace veltrix
