#pragma once

// Bytes for tests of damaged files, and a file's bytes read back for comparison.
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace veltrix::test {

// Random bytes from a fixed seed: the same "binary file" in every run.
inline QByteArray binaryBytes(qsizetype size, quint32 seed = 1234) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// The file's bytes, or "(unreadable)".
inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace veltrix::test
