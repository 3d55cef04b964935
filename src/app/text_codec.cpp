/*
 * Converts between text and bytes for files shared with Windows programs. Decoding strips a
 * leading BOM, then reads UTF-8 when isValidUtf8 accepts the rest, else maps each byte through
 * Windows-1252. Encoding prefers Windows-1252 and falls back to UTF-8 for the whole text. Both
 * Windows-1252 directions use the same 32-entry table for bytes 0x80..0x9F, so each reverses the
 * other.
 */
#include "app/text_codec.h"

#include <algorithm>
#include <iterator>

namespace veltrix {

namespace {
// Windows-1252 code points for bytes 0x80..0x9F; the rest of the range equals Latin-1.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // A lead byte of the form 110xxxxx keeps its low 5 bits; stray continuation bytes
            // (10xxxxxx) and bytes from 0xF8 up fall to the final else and fail.
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so that index must be below n: with n = 3,
        // i = 0 and extra = 2, 2 >= 3 is false and the sequence is read.
        if (i + extra >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            // Each continuation byte adds 6 bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Byte 0x85 reads table entry 5; bytes outside 0x80..0x9F are their own code point.
        out.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

std::optional<QByteArray> encodeWindows1252(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        const char16_t* end = std::end(kCp1252High);
        const char16_t* hit = std::find(std::begin(kCp1252High), end, c);
        // One character without a byte fails the whole text, so encodeText then writes all of it
        // as UTF-8.
        if (hit == end) return std::nullopt;
        out.append(char(0x80 + (hit - std::begin(kCp1252High))));
    }
    return out;
}

QByteArray encodeText(QStringView text) {
    if (std::optional<QByteArray> bytes = encodeWindows1252(text)) return *std::move(bytes);
    return text.toUtf8();
}

QString decodeText(const QByteArray& bytes) {
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    // Pure ASCII decodes the same either way.
    if (isValidUtf8(body)) return QString::fromUtf8(body);
    return decodeWindows1252(body);
}

} // namespace veltrix
