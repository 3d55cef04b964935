#pragma once

#include "app/field.h"

#include <QColor>

class QWidget;

namespace veltrix::ui {

// Binds every widget under root whose objectName is a declared field of the window to that field,
// and routes control events to the handlers named after the control: buttons and check boxes
// "<name>Click", edits "<name>Change" (typed), "<name>Exit" (editing finished) and "<name>KeyPress"
// (Enter), lists "<name>Click" (any change of the current item, by mouse or keyboard) and
// "<name>DblClick", combos and page controls "<name>Change", memos "<name>DblClick".
// The field is the only authority: binding copies its state into the widget, never the other way
// (a button's or label's caption stays the view's until the logic gives the field a text). Controls
// that Qt creates for itself are never bound. Call again after adding widgets: bound widgets are
// skipped.
void bindWidgets(QWidget* root, FieldRegistry& fields);
// Binds one widget (whatever its objectName) to one field.
void bindWidget(QWidget* widget, Field& field, FieldRegistry& fields);
// Whether Qt made this widget as a part of another one (a tab bar's scroll buttons, a combo's edit).
bool isQtInternal(const QWidget* widget);
// The contrast ratio of two colours (1 to 21), as screen-reading guidelines measure it.
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever reads better on the background.
QColor readableTextOn(const QColor& background);
// `text` as near its own hue as can be while reading on `background` (a contrast of at least 4.5).
QColor readableColour(const QColor& text, const QColor& background);

} // namespace veltrix::ui
