#include "project/ui/upload_page.h"

#include "app/ui/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// The products the upload works through, one serial number a line, and the address of the one
// chosen.
QWidget* productsPanel(QWidget* parent) {
    auto* p = new QGroupBox(parent);
    p->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Serial numbers of the products"), p));
    auto* list = named<QListWidget>(QStringLiteral("ListSerialNumbers"), p);
    // Tall enough for the longest list (15 units and 9 boxes) without scrolling.
    list->setMinimumSize(220, 360);
    layout->addWidget(list);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("SNr : "), p), 0, 0);
    auto* serial = display(QStringLiteral("dspSerialRF"), p);
    serial->setMinimumWidth(160);
    grid->addWidget(serial, 0, 1);
    const std::pair<const char*, const char*> fields[] = {
        {"Site", "dspSiteRF"}, {"Group", "dspGroupRF"}, {"IDNr", "dspIDRF"}, {"Type", "dspTypeRF"}};
    int row = 1;
    for (const auto& [caption, name] : fields) {
        grid->addWidget(new QLabel(QLatin1String(caption), p), row, 0);
        grid->addWidget(display(QLatin1String(name), p), row, 1);
        ++row;
    }
    layout->addLayout(grid);
    // Packs the list whenever the wizard changes page; its field keeps it hidden.
    layout->addWidget(button(QStringLiteral("btnFillInRFData"), QStringLiteral("Fill in RF data"), p));
    return p;
}

} // namespace

void buildUploadPage(QWidget* page) {
    if (!page) return;
    auto* layout = new QVBoxLayout(page);
    // One row of columns: the products on the left; the run's controls and its log go beside them.
    // Named so that the commissioning view finds the row to add its column to.
    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("uploadColumns"));
    columns->addWidget(productsPanel(page), 0, Qt::AlignTop);
    // The row takes the page's height: the run's log beside the products grows with the window.
    layout->addLayout(columns, 1);
}

} // namespace veltrix::ui
