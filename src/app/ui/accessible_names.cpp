#include "app/ui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QWidget>

namespace veltrix::ui {

namespace {

// The layout that holds `w` directly, searched from `layout` down, and the item's index there.
QLayout* holderOf(QLayout* layout, const QWidget* w, int* index) {
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) {
            *index = i;
            return layout;
        }
        if (QLayout* found = holderOf(item->layout(), w, index)) return found;
    }
    return nullptr;
}

// The layout that holds `inner` among its items, and that item's index.
QLayout* parentOf(QLayout* root, const QLayout* inner, int* index) {
    if (!root) return nullptr;
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem* item = root->itemAt(i);
        if (item->layout() == inner) {
            *index = i;
            return root;
        }
        if (QLayout* found = parentOf(item->layout(), inner, index)) return found;
    }
    return nullptr;
}

QLabel* textLabel(QLayoutItem* item) {
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label && !label->text().trimmed().isEmpty() && label->pixmap().isNull() ? label : nullptr;
}

// What introduces an input: a label (which becomes its buddy), or the caption of the button or
// check box that acts on the value beside it.
struct Caption {
    QLabel* label = nullptr;
    QString text;
    bool found() const { return !text.isEmpty(); }
};

Caption captionOf(QLayoutItem* item) {
    if (QLabel* label = textLabel(item)) return {label, label->text()};
    auto* button = item ? qobject_cast<QAbstractButton*>(item->widget()) : nullptr;
    if (button && !button->text().trimmed().isEmpty()) return {nullptr, button->text()};
    return {};
}

// In a grid: in a table (captions down its first column and across its first row) the row's and
// the column's captions; else the nearest caption to the left in the same row, else the label just
// above.
Caption gridCaption(QGridLayout* grid, int index) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    if (row > 0 && column > 0) {
        QLabel* rowCaption = textLabel(grid->itemAtPosition(row, 0));
        QLabel* columnCaption = textLabel(grid->itemAtPosition(0, column));
        if (rowCaption && columnCaption)
            return {nullptr, nameFromCaption(rowCaption->text()) + QStringLiteral(", ") +
                                 nameFromCaption(columnCaption->text())};
    }
    for (int c = column - 1; c >= 0; --c) {
        QLayoutItem* item = grid->itemAtPosition(row, c);
        if (!item) continue;
        if (Caption caption = captionOf(item); caption.found()) return caption;
        if (item->widget() && isNamedInput(item->widget())) break;
    }
    if (row == 0) return {};
    QLabel* above = textLabel(grid->itemAtPosition(row - 1, column));
    return above ? Caption{above, above->text()} : Caption{};
}

// In a row or column: the nearest caption before it, not passing another input (the caption is
// that one's); when the layout has none, the caption before the layout in the layout around it.
Caption boxCaption(QLayout* top, QLayout* layout, int index) {
    while (layout) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) return gridCaption(grid, index);
        for (int i = index - 1; i >= 0; --i) {
            QLayoutItem* item = layout->itemAt(i);
            if (Caption caption = captionOf(item); caption.found()) return caption;
            if (item->widget() && isNamedInput(item->widget())) return {};
            if (item->layout()) return {};
        }
        layout = parentOf(top, layout, &index);
    }
    return {};
}

} // namespace

bool isNamedInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

QString nameFromCaption(QString caption) {
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')))
        caption = caption.chopped(1).trimmed();
    return caption;
}

void nameInputsByTheirLabels(QWidget* root) {
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!isNamedInput(w) || !w->accessibleName().isEmpty()) continue;
        // A combo's own edit is named with the combo.
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
        Caption caption;
        for (QLabel* l : labels)
            if (l->buddy() == w) caption = {l, l->text()};
        if (!caption.found() && w->parentWidget()) {
            QLayout* top = w->parentWidget()->layout();
            int index = -1;
            if (QLayout* holder = holderOf(top, w, &index)) caption = boxCaption(top, holder, index);
        }
        if (!caption.found()) continue;
        if (caption.label && !caption.label->buddy()) caption.label->setBuddy(w);
        w->setAccessibleName(nameFromCaption(caption.text));
    }
}

} // namespace veltrix::ui
