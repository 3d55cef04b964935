#include "console/ui/console_pages.h"

#include "app/field.h"
#include "app/ui/widgets.h"
#include "console/device_console.h"
#include "console/ui/grid_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// Address edits are narrow; a UID takes its 16 digits.
constexpr int kAddressWidth = 60;
constexpr int kUidWidth = 170;

struct BlockNames {
    QString caption;
    QString notCoupled, coupled, filter, uid, site, group, id, couple, setSid, connect, disconnect;
};

QGroupBox* connectionBlock(const BlockNames& n, QWidget* parent) {
    auto* box = new QGroupBox(n.caption, parent);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Not assigned to SGI"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Assigned to SGI"), box), 0, 1);
    auto* notCoupled = named<QListWidget>(n.notCoupled, box);
    auto* coupled = named<QListWidget>(n.coupled, box);
    for (QListWidget* l : {notCoupled, coupled})
        l->setMinimumSize(170, 160);
    grid->addWidget(notCoupled, 1, 0);
    grid->addWidget(coupled, 1, 1);
    auto* filter = named<QCheckBox>(n.filter, box);
    filter->setText(QStringLiteral("filter"));
    grid->addWidget(filter, 2, 0);

    auto* fields = new QGridLayout();
    fields->addWidget(new QLabel(QStringLiteral("serial number"), box), 0, 0);
    fields->addWidget(edit(n.uid, box, kUidWidth), 0, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("site"), box), 1, 0);
    fields->addWidget(edit(n.site, box, kAddressWidth), 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("group"), box), 2, 0);
    fields->addWidget(edit(n.group, box, kAddressWidth), 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("id"), box), 3, 0);
    fields->addWidget(edit(n.id, box, kAddressWidth), 3, 1);
    fields->addWidget(edit(n.couple, box, kAddressWidth), 4, 1);
    fields->addWidget(button(n.setSid, QStringLiteral("Set SID"), box), 4, 2);
    grid->addLayout(fields, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(button(n.connect, QStringLiteral("Connect to S G I"), box));
    buttons->addWidget(button(n.disconnect, QStringLiteral("Disconnect from S G I"), box));
    grid->addLayout(buttons, 4, 0, 1, 2);
    return box;
}

// Columns wide enough for their captions; UIDs get the room of their 16 digits.
void sizeColumns(QTableView* view, const QStringList& captions) {
    const QFontMetrics metrics(view->horizontalHeader()->font());
    for (int c = 0; c < captions.size(); ++c) {
        const QString widest =
            captions.at(c) == QLatin1String("UID") ? QStringLiteral("0000000000000000") : captions.at(c);
        view->setColumnWidth(c, std::max(48, metrics.horizontalAdvance(widest) + 18));
    }
}

} // namespace

void buildProductsPage(QWidget* page, DeviceConsole& console, FieldRegistry& fields) {
    auto* layout = new QVBoxLayout(page);
    auto* tabs = new QTabWidget(page);
    auto* ventilation = named<QWidget>(QStringLiteral("TabSheet9"), tabs);
    auto* ventilationLayout = new QHBoxLayout(ventilation);
    ventilationLayout->addWidget(connectionBlock(
        {QStringLiteral("Refresh units"), QStringLiteral("UIDSNOTCOUPLEDREF"),
         QStringLiteral("UIDSCOUPLEDREF"), QStringLiteral("cbxAddOnlyFromButtonConfirmREFUnits"),
         QStringLiteral("iUID"), QStringLiteral("iSITE"), QStringLiteral("iGROUP"), QStringLiteral("iID"),
         QStringLiteral("iCOUPLE"), QStringLiteral("BitBtn6"), QStringLiteral("ConnectREF"),
         QStringLiteral("DisConnectRef")},
        ventilation));
    ventilationLayout->addWidget(connectionBlock(
        {QStringLiteral("Exhoust boxes"), QStringLiteral("UIDSNOTCOUPLEDEXH"),
         QStringLiteral("UIDSCOUPLEDEXH"), QStringLiteral("cbxAddOnlyFromButtonConfirmEXHUnits"),
         QStringLiteral("iUIDEXH"), QStringLiteral("iSITEEXH"), QStringLiteral("iGROUPEXH"),
         QStringLiteral("iIDEXH"), QStringLiteral("iCOUPLEEXH"), QStringLiteral("BitBtn7"),
         QStringLiteral("BitBtn8"), QStringLiteral("BitBtn9")},
        ventilation));
    tabs->addTab(ventilation, QStringLiteral("Ventilation"));
    auto* heating = named<QWidget>(QStringLiteral("TabSheet10"), tabs);
    auto* heatingLayout = new QHBoxLayout(heating);
    heatingLayout->addWidget(connectionBlock(
        {QStringLiteral("Heating / Cooling units"), QStringLiteral("UIDSNOTCOUPLEDHKC"),
         QStringLiteral("UIDSCOUPLEDHKC"), QStringLiteral("cbxAddOnlyFromButtonConfirmHKCUnits"),
         QStringLiteral("iUIDHKC"), QStringLiteral("iSITEHKC"), QStringLiteral("iGROUPHKC"),
         QStringLiteral("iIDHKC"), QStringLiteral("iCOUPLEHKC"), QStringLiteral("BitBtn29"),
         QStringLiteral("ConnectHKCUnits"), QStringLiteral("DisconnectHKCUnits")},
        heating));
    heatingLayout->addStretch(1);
    tabs->addTab(heating, QStringLiteral("Heating / Cooling"));
    layout->addWidget(tabs);

    layout->addWidget(new QLabel(QStringLiteral("SGI = SITE GROUP IDnr"), page));
    auto* bottom = new QHBoxLayout();
    auto* uidGrid = gridView(QStringLiteral("StringGridUID"), console.StringGridUID, fields, page);
    uidGrid->setMinimumSize(560, 260);
    sizeColumns(uidGrid, {QStringLiteral("nr"), QStringLiteral("UID"), QStringLiteral("Site"),
                          QStringLiteral("GroupNr"), QStringLiteral("ID")});
    bottom->addWidget(uidGrid, 1);
    auto* sites = new QVBoxLayout();
    sites->addWidget(new QLabel(QStringLiteral("Site numbers in use"), page));
    auto* siteList = named<QListWidget>(QStringLiteral("SiteNrsInUse"), page);
    siteList->setMaximumWidth(120);
    sites->addWidget(siteList);
    sites->addWidget(button(QStringLiteral("btnScanSiteNumbers"), QStringLiteral("scan"), page));
    bottom->addLayout(sites);
    layout->addLayout(bottom);
    layout->addWidget(button(QStringLiteral("btnUpdateUIDGrid"), QStringLiteral("Update UID grid"), page));
}

void buildVentilationPage(QWidget* page, DeviceConsole& console, FieldRegistry& fields) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Refresh units"), page));
    auto* grid1 = gridView(QStringLiteral("StringGrid1"), console.StringGrid1, fields, page);
    grid1->setMinimumSize(1000, 220);
    sizeColumns(grid1, DeviceConsole::refreshUnitCaptions());
    layout->addWidget(grid1);
    layout->addWidget(new QLabel(QStringLiteral("Exhoust boxes"), page));
    auto* grid2 = gridView(QStringLiteral("StringGrid2"), console.StringGrid2, fields, page);
    grid2->setMinimumSize(1000, 160);
    sizeColumns(grid2, DeviceConsole::exhaustBoxCaptions());
    layout->addWidget(grid2);

    // The selected devices' addresses, which the commands of this page use.
    auto* selected = new QHBoxLayout();
    auto* ref = new QGroupBox(QStringLiteral("Refresh unit"), page);
    auto* refLayout = new QHBoxLayout(ref);
    for (const auto& [name, caption] : {std::pair{"dspSite", "site"}, std::pair{"dspGroup", "group"},
                                        std::pair{"dspID", "id"}, std::pair{"dspQnom", "Q nom"}}) {
        refLayout->addWidget(new QLabel(QLatin1String(caption), ref));
        refLayout->addWidget(edit(QLatin1String(name), ref, kAddressWidth));
    }
    selected->addWidget(ref);
    auto* exh = new QGroupBox(QStringLiteral("Exhaust box"), page);
    auto* exhLayout = new QHBoxLayout(exh);
    for (const auto& [name, caption] :
         {std::pair{"dspSiteEXH", "site"}, std::pair{"dspGroupEXH", "group"}, std::pair{"dspIDEXH", "id"}}) {
        exhLayout->addWidget(new QLabel(QLatin1String(caption), exh));
        exhLayout->addWidget(edit(QLatin1String(name), exh, kAddressWidth));
    }
    selected->addWidget(exh);
    auto* expert = named<QCheckBox>(QStringLiteral("Expert"), page);
    expert->setText(QStringLiteral("Expert"));
    selected->addWidget(expert);
    selected->addStretch(1);
    layout->addLayout(selected);

    // The command panel is shown while "Expert" is ticked; the device commands go into it.
    auto* panel = named<QGroupBox>(QStringLiteral("CommandPanel"), page);
    panel->setTitle(QStringLiteral("communication info"));
    auto* panelLayout = new QVBoxLayout(panel);
    auto* uidRow = new QHBoxLayout();
    uidRow->addWidget(new QLabel(QStringLiteral("UID"), panel));
    uidRow->addWidget(edit(QStringLiteral("dspUID"), panel, kUidWidth));
    uidRow->addStretch(1);
    panelLayout->addLayout(uidRow);
    auto* log = memo(QStringLiteral("Memo1"), panel);
    log->setMinimumHeight(120);
    panelLayout->addWidget(log);
    layout->addWidget(panel);
    for (const char* name : {"btnUpdateGrid", "UPDATESGIDINFIELDSREF", "UPDATESGIDINFIELDSEXH"})
        layout->addWidget(button(QLatin1String(name),
                                 name == QLatin1String("btnUpdateGrid") ? QStringLiteral("Udate Grid")
                                                                        : QLatin1String(name),
                                 page));
}

void routeSiteFilter(QWidget* window, FieldRegistry& fields) {
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("SiteFilter"));
    if (!combo) return;
    // Typing changes the filter as it goes (the binder routes picking an item; the field's own changes
    // reach the combo with its signals blocked, so they do not come back here).
    QObject::connect(combo, &QComboBox::editTextChanged, window, [&fields](const QString& text) {
        fields[QStringLiteral("SiteFilter")].setText(text);
        fields.trigger(QStringLiteral("SiteFilterChange"));
    });
    if (QLineEdit* line = combo->lineEdit())
        QObject::connect(line, &QLineEdit::editingFinished, window,
                         [&fields]() { fields.trigger(QStringLiteral("SiteFilterExit")); });
}

} // namespace veltrix::ui
