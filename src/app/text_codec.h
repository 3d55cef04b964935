#pragma once

#include <QByteArray>
#include <QString>

namespace veltrix {

// Files come from Windows machines (8-bit code page) as well as from this program (UTF-8).
// Decodes UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), else Windows-1252.
QString decodeText(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);
bool isValidUtf8(const QByteArray& bytes);

} // namespace veltrix
