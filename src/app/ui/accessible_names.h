#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace veltrix::ui {

// Gives every edit, spin box and combo under `root` that has no accessible name the text of the
// label that introduces it (the label before it in its row, or above it), and makes that label its
// buddy. A screen reader then reads "Enter the room name", not the title of the group around it.
void nameInputsByTheirLabels(QWidget* root);

// Whether the widget takes typed or chosen input: the controls a screen reader must name.
bool isNamedInput(const QWidget* widget);

// A label's text as a name: no mnemonic marks, no trailing colon, no surrounding blanks.
QString nameFromCaption(QString caption);

} // namespace veltrix::ui
