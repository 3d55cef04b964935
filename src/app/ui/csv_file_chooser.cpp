/*
 * Makes the narrow "..." button that opens a save-as dialog for CSV files and writes the file the
 * user picks into the path field.
 */
#include "app/ui/csv_file_chooser.h"

#include "app/field.h"

#include <QFileDialog>
#include <QPushButton>

namespace veltrix::ui {

QPushButton* csvFileChooser(Field& path, const QString& title, QWidget* parent) {
    auto* choose = new QPushButton(QStringLiteral("..."), parent);
    // Four times the width of its own caption, so the button stays small beside the path edit.
    choose->setMaximumWidth(choose->fontMetrics().horizontalAdvance(choose->text()) * 4);
    choose->setToolTip(QStringLiteral("Choose the CSV file"));
    QObject::connect(choose, &QPushButton::clicked, parent, [parent, title, &path]() {
        auto* dialog = new QFileDialog(parent, title, path.text(), QStringLiteral("CSV files (*.csv)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("csv"));
        // The dialog deletes itself on closing, and open() returns at once, so the click handler
        // never waits.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                         [&path](const QString& file) { path.setText(file); });
        dialog->open();
    });
    return choose;
}

} // namespace veltrix::ui
