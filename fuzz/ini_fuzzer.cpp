// libFuzzer target for the INI reader: any bytes, read as an INI file and written out again, must
// read back to the same sections, keys and values, and the written text must be stable.
//
// The reader merges sections that repeat (names without regard to case) and keeps repeated keys
// (the first one wins on lookup); both happen in the first reading already, so what is checked is
// that writing loses or changes nothing the first reading saw, not that the input text survives.
#include "app/ini_file.h"
#include "app/text_codec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace veltrix;

namespace {

[[noreturn]] void fail(const char* what, const QString& section, const QString& key, const QString& text) {
    std::fprintf(stderr, "ini round trip: %s [%s] %s\n--- written\n%s\n", what, qPrintable(section),
                 qPrintable(key), qPrintable(text));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniFile first;
    first.parse(decodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    const QString written = first.toText();
    IniFile second;
    second.parse(written);

    const QStringList sections = first.sections();
    if (second.sections() != sections) fail("sections differ", sections.join(QLatin1Char('|')), {}, written);
    for (const QString& section : sections) {
        if (!second.hasSection(section)) fail("section lost", section, {}, written);
        const QStringList keys = first.keys(section);
        if (second.keys(section) != keys) fail("keys differ", section, keys.join(QLatin1Char('|')), written);
        for (const QString& key : keys) {
            if (!second.contains(section, key)) fail("key lost", section, key, written);
            if (second.value(section, key) != first.value(section, key))
                fail("value differs", section, key, written);
        }
    }
    // Comments and other lines are kept as they stand, so a second writing is the same text.
    if (second.toText() != written) fail("second writing differs", {}, {}, written);
    return 0;
}
