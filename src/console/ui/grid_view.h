#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace veltrix {
class FieldRegistry;
class StringGridModel;
} // namespace veltrix

namespace veltrix::ui {

// A read-only table view over a console grid model, one row selected at a time. The current row is
// handed to the model, and clicks, key presses and leaving the grid go to the handlers
// "<name>Click", "<name>KeyPress" and "<name>Exit".
QTableView* gridView(const QString& name, StringGridModel& model, FieldRegistry& fields, QWidget* parent);

} // namespace veltrix::ui
