#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <gtest/gtest.h>

namespace veltrix::test {

// The named child of a window; a missing one fails the test that asked for it.
template <typename W = QWidget> W* child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A PDF of `pages` pages, each saying its number.
inline QByteArray pdfOf(int pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int i = 1; i <= pages; ++i) {
        if (i > 1) writer.newPage();
        painter.drawText(QPointF(500, 500), QStringLiteral("page %1").arg(i));
    }
    painter.end();
    return bytes;
}

} // namespace veltrix::test
