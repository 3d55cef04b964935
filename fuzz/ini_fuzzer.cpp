// libFuzzer target for the INI reader and writer: any bytes, read as an INI file, must be written
// back unchanged, and writing one key must change that key's line alone.
//
// Checked for every input:
// - the text read is written back character for character, line ends included, and a file that is not
//   UTF-8 (so read as Windows-1252) is written back byte for byte;
// - written bytes read back to the same text, except where the Windows-1252 bytes happen to be valid
//   UTF-8 (then the reader's rule takes them for UTF-8) or start with the bytes of a UTF-8 BOM (U+FEFF,
//   or "ï»¿" in Windows-1252), which the reader drops;
// - one key written (section, key and value taken from the input) reads back as written, every other
//   key of the file reads as before, no line of the old text is lost or cut, and writing a key's
//   present value again changes nothing.
#include "app/ini_file.h"
#include "app/text_codec.h"

#include <QHash>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace veltrix;

namespace {

[[noreturn]] void fail(const char* what, const QString& section, const QString& key, const QString& text) {
    std::fprintf(stderr, "ini: %s [%s] %s\n--- text\n%s\n", what, qPrintable(section), qPrintable(key),
                 qPrintable(text));
    std::abort();
}

bool hasLineEnd(QStringView s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

QString keyOf(const QString& section, const QString& key) {
    return section.toCaseFolded() + QChar(0) + key.toCaseFolded();
}

// Every key the file shows (first section of a name, first key of a name), by folded names.
QHash<QString, QString> allValues(const IniFile& ini) {
    QHash<QString, QString> out;
    for (const QString& section : ini.sections())
        for (const QString& key : ini.keys(section))
            if (!out.contains(keyOf(section, key))) out.insert(keyOf(section, key), ini.value(section, key));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = decodeText(bytes);
    IniFile first;
    first.parse(text);
    if (first.toText() != text) fail("text not written back as read", {}, {}, first.toText());

    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QByteArray written = encodeText(text);
    if (!isValidUtf8(bytes) && written != bytes) fail("Windows-1252 bytes not kept", {}, {}, text);
    const bool ambiguous =
        (encodeWindows1252(text) && isValidUtf8(written)) || written.startsWith("\xEF\xBB\xBF");
    if (!ambiguous && decodeText(written) != text) fail("written bytes read back otherwise", {}, {}, text);

    // A write: the first section's first key (or new names), a value from the input's last characters.
    const QStringList sections = first.sections();
    const QString section = sections.isEmpty() ? QStringLiteral("fuzz") : sections.first();
    const QStringList keys = first.keys(section);
    const QString key = keys.isEmpty() ? QStringLiteral("k") : keys.first();
    QString value = text.right(12);
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));

    IniFile second = first;
    second.setValue(section, key, value);
    const QString after = second.toText();
    if (second.value(section, key) != value) fail("value not set", section, key, after);
    IniFile third;
    third.parse(after);
    if (third.value(section, key) != value) fail("value does not read back", section, key, after);
    if (first.contains(section, key) && first.value(section, key) == value && after != text)
        fail("same value changed the text", section, key, after);

    QHash<QString, QString> before = allValues(first);
    before.insert(keyOf(section, key), value);
    if (allValues(third) != before) fail("other keys changed", section, key, after);

    // What the write took out of the old text lies within one line.
    qsizetype head = 0;
    while (head < text.size() && head < after.size() && text.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < text.size() - head && tail < after.size() - head &&
           text.at(text.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    if (hasLineEnd(QStringView(text).sliced(head, text.size() - head - tail)))
        fail("a line was lost or cut", section, key, after);
    return 0;
}
