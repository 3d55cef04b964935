#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace veltrix {
class Field;
}

namespace veltrix::ui {

// A small "..." button beside a CSV path edit: the file chosen to save to fills the path field, as
// typing it would; the export itself stays the logic's.
QPushButton* csvFileChooser(Field& path, const QString& title, QWidget* parent);

} // namespace veltrix::ui
