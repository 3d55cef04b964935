#pragma once

#include "app/field.h"

#include <QAbstractSlider>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVariant>

#include <algorithm>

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

// `caption` with its Alt+letter underlined: the first `letter` in it (any case), else its first letter.
inline QString withMnemonicOn(QString caption, QChar letter = {}) {
    caption.remove(QLatin1Char('&'));
    const qsizetype at =
        letter.isNull() ? 0 : std::max<qsizetype>(0, caption.indexOf(letter, 0, Qt::CaseInsensitive));
    return caption.insert(at, QLatin1Char('&'));
}

// A main action's Alt+letter, underlined in its caption; the caption reads the same. The letter stays
// with the button when the logic changes its caption.
inline QPushButton* withMnemonic(QPushButton* b, QChar letter = {}) {
    if (b->text().isEmpty() || b->text().contains(QLatin1Char('&'))) return b;
    const QString caption = withMnemonicOn(b->text(), letter);
    b->setProperty("mnemonic", QVariant(caption.at(caption.indexOf(QLatin1Char('&')) + 1)));
    b->setText(caption);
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
    // Tab passes over it to the controls that take input; a click still selects its text.
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// `content` in a frameless scroll area, so that a small screen still reaches all of it.
inline QScrollArea* scrolling(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls, not to the area (which would show no focus); it follows them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    return scroll;
}

inline QPlainTextEdit* memo(const QString& name, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setMaximumBlockCount(0);
    return m;
}

// A slider for a flow: it takes the keyboard, and the left arrow lowers the value (a scroll bar
// would invert its keys for scrolling content).
inline void keyboardSlider(QAbstractSlider* slider) {
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setInvertedControls(false);
}

// Gives `target` the keyboard each time the field of its step panel `panel` is shown, so that a
// technician can go on typing or with the arrow keys without reaching for the mouse. The field's
// signal comes before the binding shows the panel, so the panel is shown first.
inline void focusWhenShown(Field& panelField, QWidget* panel, QWidget* target) {
    QObject::connect(&panelField, &Field::visibleChanged, target, [panel, target](bool visible) {
        if (!visible) return;
        panel->setVisible(true);
        target->setFocus();
    });
}

// The same for a step panel and its control, both found among the page's children.
inline void focusWhenShown(QWidget* page, Field& panelField, const char* target) {
    auto* panel = page->findChild<QWidget*>(panelField.name());
    auto* widget = page->findChild<QWidget*>(QLatin1String(target));
    if (panel && widget) focusWhenShown(panelField, panel, widget);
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
