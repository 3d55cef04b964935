#pragma once

#include "app/ui/widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace veltrix::ui {

// Building blocks shared by the set-up pages' views.

// A step panel: it keeps to the size its controls ask for, so that the page centres it and two fit
// side by side; a hidden panel takes no room.
inline QGroupBox* stepPanel(const QString& name, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return box;
}

// The left column of a set-up page holds step panels that replace one another: it keeps the width of
// the widest, so that the page, centred, does not move its panels sideways as they change.
inline void keepWidestWidth(QBoxLayout* column, std::initializer_list<QWidget*> panels) {
    int widest = 0;
    for (QWidget* panel : panels)
        widest = std::max(widest, panel->sizeHint().width());
    column->addSpacerItem(new QSpacerItem(widest, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

// A panel that shows and hides beside others keeps its room while hidden, for the same reason.
inline void keepRoomWhenHidden(QWidget* panel) {
    QSizePolicy policy = panel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(policy);
}

// A picture to click: flat, as the pictures are the choice, yet framed while it has the keyboard
// (a flat tool button draws no focus of its own) and under the mouse.
inline void pictureButton(QToolButton* b) {
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { border: 2px solid transparent; border-radius: 4px; }"
                                    "QToolButton:focus { border-color: palette(highlight); }"
                                    "QToolButton:hover { border-color: palette(mid); }"));
}

inline QLabel* label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// A read-only field of a fixed width, for numbers and short codes.
inline QLineEdit* shortDisplay(const QString& name, QWidget* parent, int width) {
    auto* e = display(name, parent);
    e->setFixedWidth(width);
    return e;
}

// "Return" on the left, the step forward (if any) on the right.
inline QHBoxLayout* stepButtons(QPushButton* back, QPushButton* forward) {
    auto* row = new QHBoxLayout;
    // Alt+R (or Alt+P) goes back, Alt+N forward: only one step panel of a page shows at a time.
    row->addWidget(withMnemonic(back));
    row->addStretch(1);
    if (forward) {
        row->addWidget(withMnemonic(forward));
        // The buttons may be made in either order (they are arguments): Tab goes back, then forward.
        QWidget::setTabOrder(back, forward);
    }
    return row;
}

} // namespace veltrix::ui
