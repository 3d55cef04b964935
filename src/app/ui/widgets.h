#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace veltrix::ui {

// Small builders for the views' controls: every control gets the objectName its field and handlers
// are known by.
template <typename W> W* named(const QString& name, QWidget* parent) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Whether a control is shown or enabled is its field's business, not the builder's.
inline QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

inline QLineEdit* edit(const QString& name, QWidget* parent, int maxWidth = 0) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxWidth > 0) e->setMaximumWidth(maxWidth);
    return e;
}

// A status edit that shows what the logic writes and takes no typing.
inline QLineEdit* display(const QString& name, QWidget* parent) {
    auto* e = edit(name, parent);
    e->setReadOnly(true);
    return e;
}

inline QPlainTextEdit* memo(const QString& name, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setMaximumBlockCount(0);
    return m;
}

// The heartbeat shape: a small square whose background the worker toggles.
inline QFrame* shape(const QString& name, QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFixedSize(16, 16);
    f->setFrameShape(QFrame::Box);
    return f;
}

} // namespace veltrix::ui
