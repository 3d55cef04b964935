/*
 * Builds the reporting page into a given widget: two group boxes that each hold a preview button
 * and a save button in a row, then a "Saved Reports " box with a file list and buttons to open,
 * delete or show a file. The widgets are created through the helpers with fixed object names. No
 * signals are connected here.
 */
#include "reports/ui/reporting_page.h"

#include "app/ui/widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// Reparents both buttons into the box, whatever parent they were made with, so the box owns them;
// the trailing stretch keeps them at the left.
QGroupBox* reportBox(const QString& title, QPushButton* preview, QPushButton* save, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(box);
    preview->setParent(box);
    save->setParent(box);
    row->addWidget(preview);
    row->addWidget(save);
    // The buttons come as arguments, made in either order: Tab goes to the preview, then to saving.
    QWidget::setTabOrder(preview, save);
    row->addStretch(1);
    return box;
}

} // namespace

void buildReportingPage(QWidget* page) {
    // With no page, nothing is built.
    if (!page) return;
    // Qt keeps a widget's first layout, so the page must not already have one.
    auto* layout = new QVBoxLayout(page);

    layout->addWidget(reportBox(
        QStringLiteral("Auditor report"),
        withMnemonic(button(QStringLiteral("btnGenerateAuditorReport"),
                            QStringLiteral("Preview auditor report"), page),
                     u'a'),
        button(QStringLiteral("btnSaveAuditorReport"), QStringLiteral("Save  auditor report"), page), page));
    layout->addWidget(reportBox(
        QStringLiteral("Product report"),
        withMnemonic(button(QStringLiteral("BitBtn2"), QStringLiteral("Preview product report"), page), u'd'),
        button(QStringLiteral("btnSaveProductReport"), QStringLiteral("Save product report"), page), page));

    auto* saved = new QGroupBox(QStringLiteral("Saved Reports "), page);
    saved->setMinimumWidth(420);
    auto* savedLayout = new QVBoxLayout(saved);
    auto* list = named<QListWidget>(QStringLiteral("FileListBox2"), saved);
    list->setMinimumHeight(200);
    savedLayout->addWidget(list);
    // Made without a parent; addLayout below takes ownership of it.
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("btnOpenReport"), QStringLiteral("Open file"), saved));
    row->addWidget(button(QStringLiteral("BitBtn5"), QStringLiteral("Delete file"), saved));
    // The stretch keeps Open and Delete at the left and pushes "Open in explorer" to the right
    // edge.
    row->addStretch(1);
    row->addWidget(button(QStringLiteral("BitBtn3"), QStringLiteral("Open in explorer"), saved));
    savedLayout->addLayout(row);
    // Stretch factor 1 gives the saved-reports box the extra height; the two report boxes keep
    // their natural size.
    layout->addWidget(saved, 1);
}

} // namespace veltrix::ui
