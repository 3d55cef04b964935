#include "console/ui/console_pages.h"

#include "app/application.h"
#include "app/ui/main_window.h"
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

template <typename W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent, bool hidden = false) {
    auto* b = named(new QPushButton(caption, parent), name);
    if (hidden) b->setVisible(false);
    return b;
}

QLineEdit* edit(const QString& name, QWidget* parent, int width = 60) {
    auto* e = named(new QLineEdit(parent), name);
    e->setMaximumWidth(width);
    return e;
}

struct BlockNames {
    QString caption;
    QString notCoupled, coupled, filter, uid, site, group, id, couple, setSid, connect, disconnect;
};

QGroupBox* connectionBlock(const BlockNames& n, QWidget* parent) {
    auto* box = new QGroupBox(n.caption, parent);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Not assigned to SGI"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Assigned to SGI"), box), 0, 1);
    auto* notCoupled = named(new QListWidget(box), n.notCoupled);
    auto* coupled = named(new QListWidget(box), n.coupled);
    for (QListWidget* l : {notCoupled, coupled})
        l->setMinimumSize(170, 160);
    grid->addWidget(notCoupled, 1, 0);
    grid->addWidget(coupled, 1, 1);
    grid->addWidget(named(new QCheckBox(QStringLiteral("filter"), box), n.filter), 2, 0);

    auto* fields = new QGridLayout();
    fields->addWidget(new QLabel(QStringLiteral("serial number"), box), 0, 0);
    fields->addWidget(edit(n.uid, box, 170), 0, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("site"), box), 1, 0);
    fields->addWidget(edit(n.site, box), 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("group"), box), 2, 0);
    fields->addWidget(edit(n.group, box), 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("id"), box), 3, 0);
    fields->addWidget(edit(n.id, box), 3, 1);
    auto* couple = edit(n.couple, box);
    couple->setText(QStringLiteral("1"));
    couple->setVisible(false);
    fields->addWidget(couple, 4, 1);
    fields->addWidget(button(n.setSid, QStringLiteral("Set SID"), box, true), 4, 2);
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

void buildProductsPage(QWidget* page, Application& app) {
    DeviceConsole& console = app.deviceConsole();
    auto* layout = new QVBoxLayout(page);
    auto* tabs = new QTabWidget(page);
    auto* ventilation = named(new QWidget(tabs), QStringLiteral("TabSheet9"));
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
    auto* heating = named(new QWidget(tabs), QStringLiteral("TabSheet10"));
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
    auto* uidGrid =
        gridView(QStringLiteral("StringGridUID"), console.StringGridUID, app.session().main, page);
    uidGrid->setMinimumSize(560, 260);
    sizeColumns(uidGrid, {QStringLiteral("nr"), QStringLiteral("UID"), QStringLiteral("Site"),
                          QStringLiteral("GroupNr"), QStringLiteral("ID")});
    bottom->addWidget(uidGrid, 1);
    auto* sites = new QVBoxLayout();
    sites->addWidget(new QLabel(QStringLiteral("Site numbers in use"), page));
    auto* siteList = named(new QListWidget(page), QStringLiteral("SiteNrsInUse"));
    siteList->setMaximumWidth(120);
    sites->addWidget(siteList);
    sites->addWidget(button(QStringLiteral("btnScanSiteNumbers"), QStringLiteral("scan"), page));
    bottom->addLayout(sites);
    layout->addLayout(bottom);
    layout->addWidget(
        button(QStringLiteral("btnUpdateUIDGrid"), QStringLiteral("Update UID grid"), page, true));
}

void buildVentilationPage(QWidget* page, Application& app) {
    DeviceConsole& console = app.deviceConsole();
    FieldRegistry& fields = app.session().main;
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
        refLayout->addWidget(edit(QLatin1String(name), ref));
    }
    selected->addWidget(ref);
    auto* exh = new QGroupBox(QStringLiteral("Exhaust box"), page);
    auto* exhLayout = new QHBoxLayout(exh);
    for (const auto& [name, caption] :
         {std::pair{"dspSiteEXH", "site"}, std::pair{"dspGroupEXH", "group"}, std::pair{"dspIDEXH", "id"}}) {
        exhLayout->addWidget(new QLabel(QLatin1String(caption), exh));
        exhLayout->addWidget(edit(QLatin1String(name), exh));
    }
    selected->addWidget(exh);
    selected->addWidget(named(new QCheckBox(QStringLiteral("Expert"), page), QStringLiteral("Expert")));
    selected->addStretch(1);
    layout->addLayout(selected);

    // The command panel is shown while "Expert" is ticked; the device commands go into it.
    auto* panel =
        named(new QGroupBox(QStringLiteral("communication info"), page), QStringLiteral("CommandPanel"));
    auto* panelLayout = new QVBoxLayout(panel);
    auto* uidRow = new QHBoxLayout();
    uidRow->addWidget(new QLabel(QStringLiteral("UID"), panel));
    uidRow->addWidget(edit(QStringLiteral("dspUID"), panel, 170));
    uidRow->addStretch(1);
    panelLayout->addLayout(uidRow);
    auto* memo = named(new QPlainTextEdit(panel), QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setMinimumHeight(120);
    panelLayout->addWidget(memo);
    panel->setVisible(false);
    layout->addWidget(panel);
    for (const char* name : {"btnUpdateGrid", "UPDATESGIDINFIELDSREF", "UPDATESGIDINFIELDSEXH"})
        layout->addWidget(button(QLatin1String(name),
                                 name == QLatin1String("btnUpdateGrid") ? QStringLiteral("Udate Grid")
                                                                        : QLatin1String(name),
                                 page, true));
}

void routeSiteFilter(MainWindow& window, Application& app) {
    auto* combo = window.findChild<QComboBox*>(QStringLiteral("SiteFilter"));
    if (!combo) return;
    FieldRegistry& fields = app.session().main;
    // Typing changes the filter as it goes (the binder routes picking an item; the field's own changes
    // reach the combo with its signals blocked, so they do not come back here).
    QObject::connect(combo, &QComboBox::editTextChanged, &window, [&fields, combo](const QString& text) {
        fields[QStringLiteral("SiteFilter")].setText(text);
        fields.trigger(QStringLiteral("SiteFilterChange"));
    });
    if (QLineEdit* line = combo->lineEdit())
        QObject::connect(line, &QLineEdit::editingFinished, &window,
                         [&fields]() { fields.trigger(QStringLiteral("SiteFilterExit")); });
}

} // namespace veltrix::ui
