// libFuzzer target for the framer: any bytes, cut into reads of any sizes, must give frames that
// hold no bracket, no line end and no NUL and are at most 1900 characters long, one frame per ">",
// and the same frames whether the bytes arrive in one read, byte by byte or in the fuzzer's chunks.
#include "link/framer.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace veltrix;

namespace {

[[noreturn]] void fail(const char* what, const QString& frame) {
    std::fprintf(stderr, "framer: %s (frame of %d characters): %s\n", what, int(frame.size()),
                 qPrintable(frame.left(200)));
    std::abort();
}

void checkFrame(const QString& frame) {
    if (frame.size() > Framer::kRestartAbove) fail("frame longer than the collect limit", frame);
    for (const QChar c : frame) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>')) fail("bracket in a frame", frame);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) fail("line end in a frame", frame);
        if (c == QChar()) fail("NUL in a frame", frame);
        if (c.unicode() > 0xff) fail("character outside Latin-1", frame);
    }
}

QStringList feedChecked(Framer& framer, const char* data, qsizetype size) {
    QStringList frames;
    framer.feed(data, size, [&frames](const QString& f) {
        checkFrame(f);
        frames << f;
    });
    if (framer.position() > Framer::kRestartAbove) fail("collect buffer above the limit", framer.pending());
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes seed the read sizes; the rest is the byte stream.
    if (size < 2) return 0;
    uint32_t seed = (uint32_t(data[0]) << 8 | data[1]) * 2654435761u + 1;
    if (seed == 0) seed = 1; // xorshift stays at 0 forever
    const char* stream = reinterpret_cast<const char*>(data + 2);
    const qsizetype length = qsizetype(size - 2);

    Framer whole;
    const QStringList expected = feedChecked(whole, stream, length);
    if (expected.size() != qsizetype(std::count(stream, stream + length, '>')))
        fail("frame count differs from the number of '>'", QString::number(expected.size()));

    Framer bytes;
    QStringList byByte;
    for (qsizetype i = 0; i < length; ++i)
        byByte += feedChecked(bytes, stream + i, 1);
    if (byByte != expected) fail("byte by byte differs from one read", byByte.join(QLatin1Char('|')));

    Framer chunks;
    QStringList byChunk;
    for (qsizetype at = 0; at < length;) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        // Mostly short reads as a serial port delivers them, now and then an empty or a long one.
        const qsizetype want = seed % 8 == 0 ? qsizetype(seed >> 8) % 4096 : qsizetype(seed >> 8) % 24;
        const qsizetype n = std::min(want, length - at);
        byChunk += feedChecked(chunks, stream + at, n);
        at += n;
    }
    if (byChunk != expected) fail("chunked reads differ from one read", byChunk.join(QLatin1Char('|')));
    if (whole.pending() != bytes.pending() || whole.pending() != chunks.pending())
        fail("pending text differs", whole.pending());
    return 0;
}
