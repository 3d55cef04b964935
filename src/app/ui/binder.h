#pragma once

#include "app/field.h"

class QWidget;

namespace veltrix::ui {

// Binds every widget under root that has an objectName to the field of the same name, and routes
// control events to the handlers named like the original event handlers: buttons and check boxes
// "<name>Click", edits "<name>Change" (typed) and "<name>Exit" (editing finished) and
// "<name>KeyPress" (Enter), lists "<name>Click", combos and page controls "<name>Change", memos
// "<name>DblClick". On binding, a field still at its default takes the widget's state; otherwise the
// widget takes the field's. Call again after adding widgets: bound widgets are skipped.
void bindWidgets(QWidget* root, FieldRegistry& fields);
// Binds one widget (whatever its objectName) to one field.
void bindWidget(QWidget* widget, Field& field, FieldRegistry& fields);

} // namespace veltrix::ui
