#pragma once

class QTableView;
class QWidget;

namespace veltrix {
class Field;
class PageModel;
class StringGridModel;
} // namespace veltrix

namespace veltrix::ui {

// A read-only table view over a console grid model, one row selected at a time, named after the page's
// grid field. The current row is handed to the model, and clicks, key presses and leaving the grid go
// to the grid's Click, KeyPress and Exit handlers.
QTableView* gridView(const PageModel& page, Field& grid, StringGridModel& model, QWidget* parent);

} // namespace veltrix::ui
