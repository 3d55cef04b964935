#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace veltrix {

// Cuts the byte stream from the radio module into frames. Pure and single-threaded: the serial reader
// owns one per open port. The rules are those of the module's firmware-era reader, kept exactly,
// because the decoder relies on what they hand over:
//   "<"          clears the collect buffer and restarts at position 0;
//   ">"          hands over the collect buffer (without "<" and ">"); the buffer is NOT cleared, so a
//                ">" without a new "<" hands the same text (plus anything after it) over again;
//   CR, LF       are skipped;
//   other bytes  are stored; when more than 1900 are collected the buffer is discarded and collection
//                restarts empty.
// Each byte is one character (Latin-1), the inverse of frame::toWire.
class Framer {
public:
    static constexpr int kRestartAbove = 1900;

    using Handler = std::function<void(const QString& frameText)>;

    // Feeds received bytes in order; calls onFrame for every ">" met.
    void feed(const char* data, qsizetype size, const Handler& onFrame);
    void feed(const QByteArray& bytes, const Handler& onFrame) {
        feed(bytes.constData(), bytes.size(), onFrame);
    }
    // Convenience for tests and tools: every frame the bytes complete.
    QStringList feedAll(const QByteArray& bytes);

    // What the collect buffer holds now, as it would be handed over.
    QString pending() const;
    int position() const { return int(m_collect.size()); }
    void reset() { m_collect.clear(); }

private:
    QByteArray m_collect;
};

} // namespace veltrix
