#include "link/framer.h"

#include <QStringList>

namespace veltrix {

void Framer::feed(const char* data, qsizetype size, const Handler& onFrame) {
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '>') {
            if (onFrame) onFrame(pending());
        } else if (c == '<') {
            m_collect.clear();
        } else if (c == '\n' || c == '\r') {
            continue;
        } else {
            m_collect.append(c);
        }
        if (m_collect.size() > kRestartAbove) m_collect.clear();
    }
}

QStringList Framer::feedAll(const QByteArray& bytes) {
    QStringList frames;
    feed(bytes, [&frames](const QString& f) { frames << f; });
    return frames;
}

QString Framer::pending() const {
    // The collect buffer is handed over as a C string: a NUL byte ends the text.
    const qsizetype nul = m_collect.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? m_collect : m_collect.left(nul));
}

} // namespace veltrix
