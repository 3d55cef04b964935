/*
 * Builds the Products page, the Ventilation page and the box that releases a device from its
 * address, and routes typing in the site filter combo. Every interactive widget gets an object
 * name through the shared helpers (named, edit, button, display, memo, gridView), and lookups such
 * as findChild in routeSiteFilter find widgets by those names, so a renamed widget stops being
 * found. Grids are made by gridView from a page model's field and the console's grid model.
 * Widgets and layouts are owned through their Qt parents; the builders only add and return them.
 */
#include "console/ui/console_pages.h"

#include "app/field.h"
#include "app/main_frame.h"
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

// The object names of one connection block's widgets. Call sites fill it by braced aggregate
// initialisation, so the order of the members is the order of the names in each call.
struct BlockNames {
    QString caption;
    QString notCoupled, coupled, filter, uid, site, group, id, couple, setSid, connect, disconnect;
};

// Outer grid: row 0 the two list captions, row 1 the lists (not assigned on the left, assigned on
// the right), row 2 the filter tick box, row 3 the address edits with Set SID, row 4 the connect
// and disconnect buttons.
QGroupBox* connectionBlock(const BlockNames& n, QWidget* parent) {
    auto* box = new QGroupBox(n.caption, parent);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Not assigned to SGI"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Assigned to SGI"), box), 0, 1);
    auto* notCoupled = named<QListWidget>(n.notCoupled, box);
    auto* coupled = named<QListWidget>(n.coupled, box);
    // One minimum size for both lists, so the two columns start equally wide.
    for (QListWidget* l : {notCoupled, coupled})
        l->setMinimumSize(170, 160);
    grid->addWidget(notCoupled, 1, 0);
    grid->addWidget(coupled, 1, 1);
    auto* filter = named<QCheckBox>(n.filter, box);
    filter->setText(QStringLiteral("filter"));
    grid->addWidget(filter, 2, 0);

    // The address edits get a grid of their own, laid into the outer grid across both columns at
    // row 3.
    auto* fields = new QGridLayout();
    fields->addWidget(new QLabel(QStringLiteral("serial number"), box), 0, 0);
    // The UID edit spans columns 1 to 3, so its wider field does not widen the column of the
    // narrow site, group and id edits.
    fields->addWidget(edit(n.uid, box, kUidWidth), 0, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("site"), box), 1, 0);
    fields->addWidget(edit(n.site, box, kAddressWidth), 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("group"), box), 2, 0);
    fields->addWidget(edit(n.group, box, kAddressWidth), 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("id"), box), 3, 0);
    fields->addWidget(edit(n.id, box, kAddressWidth), 3, 1);
    // This edit has no label beside it, so its accessible name gives it one for screen readers.
    auto* couple = edit(n.couple, box, kAddressWidth);
    couple->setAccessibleName(QStringLiteral("couple"));
    fields->addWidget(couple, 4, 1);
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
    // Measured in the header's font, since the captions are drawn in the header.
    const QFontMetrics metrics(view->horizontalHeader()->font());
    for (int c = 0; c < captions.size(); ++c) {
        const QString widest =
            captions.at(c) == QLatin1String("UID") ? QStringLiteral("0000000000000000") : captions.at(c);
        // 18 px of room for the header's margins, and never under 48 px: a caption 12 px wide
        // gives 12 + 18 = 30, raised to 48.
        view->setColumnWidth(c, std::max(48, metrics.horizontalAdvance(widest) + 18));
    }
}

} // namespace

// Two tabs above (Ventilation with a block each for refresh units and exhaust boxes, Heating /
// Cooling with one block), then the UID grid beside the list of site numbers in use, then the
// button that refreshes the grid.
void buildProductsPage(QWidget* page, DeviceConsole& console) {
    auto* layout = new QVBoxLayout(page);
    auto* tabs = new QTabWidget(page);
    auto* ventilation = named<QWidget>(QStringLiteral("TabSheet9"), tabs);
    auto* ventilationLayout = new QHBoxLayout(ventilation);
    // Names in BlockNames member order; the exhaust box block's Set SID, connect and disconnect
    // buttons are BitBtn7, BitBtn8 and BitBtn9.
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
    // The heating tab has a single block: the stretch keeps it at its own width instead of the
    // whole tab.
    heatingLayout->addStretch(1);
    tabs->addTab(heating, QStringLiteral("Heating / Cooling"));
    layout->addWidget(tabs);

    layout->addWidget(new QLabel(QStringLiteral("SGI = SITE GROUP IDnr"), page));
    auto* bottom = new QHBoxLayout();
    ProductsPageModel& products = console.products();
    // The view shows console.StringGridUID through the products page's field of the same name.
    auto* uidGrid = gridView(products, products.StringGridUID, console.StringGridUID, page);
    uidGrid->setMinimumSize(560, 260);
    // Captions in the grid's column order; the "UID" column is sized for 16 digits.
    sizeColumns(uidGrid, {QStringLiteral("nr"), QStringLiteral("UID"), QStringLiteral("Site"),
                          QStringLiteral("GroupNr"), QStringLiteral("ID")});
    // Stretch 1 gives the grid all spare width; the site list beside it stays at most 120 px wide.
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

namespace {

// A row of labelled address edits, for the device a command goes to.
void addressRow(QGridLayout* grid, int row, QWidget* parent,
                std::initializer_list<std::pair<const char*, const char*>> edits) {
    // Each pair is (object name, caption); the line spans four columns of the grid, and the
    // stretch packs the edits to the left.
    auto* line = new QHBoxLayout();
    for (const auto& [name, caption] : edits) {
        line->addWidget(new QLabel(QLatin1String(caption), parent));
        // Names and captions are ASCII literals, read as Latin-1.
        line->addWidget(edit(QLatin1String(name), parent, kAddressWidth));
    }
    line->addStretch(1);
    grid->addLayout(line, row, 0, 1, 4);
}

// Editable only when asked, so a value can be typed as well as picked.
QComboBox* combo(const QString& name, QWidget* parent, bool editable = false) {
    auto* c = named<QComboBox>(name, parent);
    c->setEditable(editable);
    c->setMinimumWidth(kAddressWidth);
    return c;
}

// The commands to the chosen refresh unit.
QGroupBox* refreshUnitCommands(QWidget* page) {
    // Row 0 the address, row 1 the Q nom to write, row 2 the Q nom read, rows 3 to 5 the
    // finetuning, start and stop, status and restart buttons.
    auto* box = new QGroupBox(QStringLiteral("Refresh unit"), page);
    auto* grid = new QGridLayout(box);
    addressRow(grid, 0, box, {{"dspSite", "Site"}, {"dspGroup", "Group"}, {"dspID", "ID"}});
    grid->addWidget(new QLabel(QStringLiteral("Q nom"), box), 1, 0);
    grid->addWidget(edit(QStringLiteral("dspQNomToSet"), box, kAddressWidth), 1, 1);
    grid->addWidget(button(QStringLiteral("btnWriteQnomRefUnit"), QStringLiteral("Write Q nom"), box), 1, 2);
    // Column 4, past the empty column 3; this button's caption is its object name.
    grid->addWidget(button(QStringLiteral("BitBtn14"), QStringLiteral("BitBtn14"), box), 1, 4);
    // The value read is shown under the edit for the value to write, in the same column.
    auto* qnomRead = display(QStringLiteral("dspQnom"), box);
    qnomRead->setAccessibleName(QStringLiteral("Q nom read"));
    grid->addWidget(qnomRead, 2, 1);
    grid->addWidget(button(QStringLiteral("BitBtn13"), QStringLiteral("Read Q nom"), box), 2, 2);
    grid->addWidget(button(QStringLiteral("BitBtn15"), QStringLiteral("Start finetuning "), box), 3, 0, 1, 2);
    grid->addWidget(button(QStringLiteral("BitBtn16"), QStringLiteral("Stop finetuning"), box), 3, 2);
    grid->addWidget(button(QStringLiteral("BitBtn21"), QStringLiteral("Start all"), box), 4, 0, 1, 2);
    grid->addWidget(button(QStringLiteral("BitBtn20"), QStringLiteral("Stop all"), box), 4, 2);
    grid->addWidget(button(QStringLiteral("BitBtn22"), QStringLiteral("Status"), box), 5, 0, 1, 2);
    grid->addWidget(button(QStringLiteral("BitBtn24"), QStringLiteral("Restart device"), box), 5, 2);
    return box;
}

// The commands to the chosen exhaust box.
QGroupBox* exhaustBoxCommands(QWidget* page) {
    // Same layout as the refresh unit box, with the box type in place of Q nom.
    auto* box = new QGroupBox(QStringLiteral("Exhaust box"), page);
    auto* grid = new QGridLayout(box);
    addressRow(grid, 0, box, {{"dspSiteEXH", "Site"}, {"dspGroupEXH", "Group"}, {"dspIDEXH", "ID"}});
    grid->addWidget(new QLabel(QStringLiteral("Box type"), box), 1, 0);
    grid->addWidget(combo(QStringLiteral("EXHBoxTypeToSet"), box), 1, 1);
    grid->addWidget(button(QStringLiteral("btnSetBoxType"), QStringLiteral("Set Box Type"), box), 1, 2);
    grid->addWidget(button(QStringLiteral("BitBtn18"), QStringLiteral("BitBtn18"), box), 1, 4);
    // The box type read is shown in a combo of its own, not editable.
    auto* typeRead = combo(QStringLiteral("EXHBoxType"), box);
    typeRead->setAccessibleName(QStringLiteral("Box type read"));
    grid->addWidget(typeRead, 2, 1);
    grid->addWidget(button(QStringLiteral("BitBtn17"), QStringLiteral("Read box type"), box), 2, 2);
    grid->addWidget(button(QStringLiteral("BitBtn11"), QStringLiteral("REF unit >>>> EXH-box"), box), 3, 0, 1,
                    2);
    grid->addWidget(button(QStringLiteral("BitBtn19"), QStringLiteral("Delete devices"), box), 3, 2);
    grid->addWidget(button(QStringLiteral("BitBtn23"), QStringLiteral("Status"), box), 4, 0, 1, 2);
    grid->addWidget(button(QStringLiteral("BitBtn25"), QStringLiteral("Restart device"), box), 4, 2);
    return box;
}

// "Expert": the command panel's three pages.
QWidget* commandPanel(QWidget* page) {
    // Named "CommandPanel", so it can be found by its object name.
    auto* panel = named<QGroupBox>(QStringLiteral("CommandPanel"), page);
    auto* layout = new QVBoxLayout(panel);
    auto* tabs = new QTabWidget(panel);

    auto* other = new QWidget(tabs);
    auto* otherGrid = new QGridLayout(other);
    otherGrid->addWidget(
        button(QStringLiteral("BitBtn63"), QStringLiteral("Set man vent time (hours)"), other), 0, 0);
    // Editable: a time can be typed as well as picked.
    otherGrid->addWidget(combo(QStringLiteral("dspManVentTime"), other, true), 0, 1);
    otherGrid->addWidget(button(QStringLiteral("BitBtn62"), QStringLiteral("Set man vent time"), other), 1,
                         0);
    otherGrid->addWidget(edit(QStringLiteral("dspManVentTime2"), other, kAddressWidth), 1, 1);
    otherGrid->addWidget(
        button(QStringLiteral("WriteEEPRMDATATOXPLACE"), QStringLiteral("WriteEEPRMDATATOXPLACE"), other), 2,
        0);
    otherGrid->addWidget(button(QStringLiteral("ReadEEPROMDATAFROMADDRESS"),
                                QStringLiteral("ReadEEPROMDATAFROMADDRESS"), other),
                         2, 1);
    // The flows and climate of chosen devices over time, in a window of its own.
    otherGrid->addWidget(button(QStringLiteral("btnLivePlots"), QStringLiteral("Live plots"), other), 3, 0);
    // Column 2 and row 4 take the spare room, so the buttons stay packed at the top left.
    otherGrid->setColumnStretch(2, 1);
    otherGrid->setRowStretch(4, 1);
    tabs->addTab(other, QStringLiteral("Other "));

    auto* info = new QWidget(tabs);
    auto* infoLayout = new QVBoxLayout(info);
    auto* sendRow = new QHBoxLayout();
    // The frame to send by hand; it has no label, so its accessible name says what it is for.
    auto* frameEdit = edit(QStringLiteral("Edit1"), info);
    frameEdit->setMinimumWidth(260);
    frameEdit->setAccessibleName(QStringLiteral("Command to send"));
    sendRow->addWidget(frameEdit);
    sendRow->addWidget(button(QStringLiteral("btnSendCommand1"), QStringLiteral("Send command"), info));
    // Two buttons with the same caption but their own object names, btnSendCommand1 and
    // btnSendCommand1b.
    sendRow->addWidget(button(QStringLiteral("btnSendCommand1b"), QStringLiteral("Send command"), info));
    sendRow->addStretch(1);
    infoLayout->addLayout(sendRow);
    // The communication log, under the send row.
    auto* log = memo(QStringLiteral("Memo1"), info);
    log->setMinimumHeight(110);
    log->setToolTip(QStringLiteral("Double click to empty"));
    infoLayout->addWidget(log);
    tabs->addTab(info, QStringLiteral("communication info"));

    auto* varia = new QWidget(tabs);
    auto* variaGrid = new QGridLayout(varia);
    // Row 0 the remote CO2 level, row 1 the EEPROM place, data and write button, row 2 the UID.
    variaGrid->addWidget(button(QStringLiteral("BitBtn10"), QStringLiteral("Set remote CO2 level"), varia), 0,
                         0);
    variaGrid->addWidget(edit(QStringLiteral("dspRemoteCO2Level"), varia, kAddressWidth), 0, 1);
    variaGrid->addWidget(new QLabel(QStringLiteral("EEPROM place / data"), varia), 1, 0);
    variaGrid->addWidget(edit(QStringLiteral("dspEEPROMPLACE"), varia, kAddressWidth), 1, 1);
    auto* eepromData = edit(QStringLiteral("dspEEPROMDATA"), varia, kAddressWidth);
    eepromData->setAccessibleName(QStringLiteral("EEPROM data"));
    variaGrid->addWidget(eepromData, 1, 2);
    variaGrid->addWidget(button(QStringLiteral("BitBtn56"), QStringLiteral("btnWriteEEPROMViaUID"), varia), 1,
                         3);
    variaGrid->addWidget(new QLabel(QStringLiteral("UID"), varia), 2, 0);
    // The UID edit spans columns 1 to 3, like the UID edit of a connection block.
    variaGrid->addWidget(edit(QStringLiteral("dspUID"), varia, kUidWidth), 2, 1, 1, 3);
    variaGrid->setColumnStretch(4, 1);
    variaGrid->setRowStretch(3, 1);
    tabs->addTab(varia, QStringLiteral("Varia"));

    layout->addWidget(tabs);
    return panel;
}

} // namespace

// Top to bottom: refresh unit grid, exhaust box grid, the command boxes with the side column, the
// command panel, then three update buttons.
void buildVentilationPage(QWidget* page, DeviceConsole& console) {
    VentilationPageModel& ventilation = console.ventilation();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Refresh units"), page));
    auto* grid1 = gridView(ventilation, ventilation.StringGrid1, console.StringGrid1, page);
    // The grids scroll their own columns: a laptop screen shows the page without scrolling it sideways.
    grid1->setMinimumSize(480, 180);
    sizeColumns(grid1, DeviceConsole::refreshUnitCaptions());
    // Stretch 3 here and 2 for the exhaust box grid: spare height is split 3 : 2 between the
    // grids.
    layout->addWidget(grid1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Exhoust boxes"), page));
    auto* grid2 = gridView(ventilation, ventilation.StringGrid2, console.StringGrid2, page);
    grid2->setMinimumSize(480, 120);
    sizeColumns(grid2, DeviceConsole::exhaustBoxCaptions());
    layout->addWidget(grid2, 2);

    // The chosen devices and what can be sent to them.
    auto* commands = new QHBoxLayout();
    // The two command boxes side by side, the side column after them, then a stretch that packs
    // them to the left.
    commands->addWidget(refreshUnitCommands(page));
    commands->addWidget(exhaustBoxCommands(page));
    auto* side = new QVBoxLayout();
    auto* expert = named<QCheckBox>(QStringLiteral("Expert"), page);
    expert->setText(QStringLiteral("Expert"));
    side->addWidget(expert);
    auto* stop = button(QStringLiteral("btnStopCommand"), QStringLiteral("Stop"), page);
    stop->setToolTip(QStringLiteral("Ends the wait of the command that runs"));
    side->addWidget(stop);
    // Every frame with its decoded fields and round-trip times, in a window of its own.
    side->addWidget(button(QStringLiteral("btnFrameMonitor"), QStringLiteral("Frame monitor"), page));
    side->addStretch(1);
    commands->addLayout(side);
    commands->addStretch(1);
    layout->addLayout(commands);

    // The command panel is shown while "Expert" is ticked.
    layout->addWidget(commandPanel(page));
    // Only btnUpdateGrid gets a caption of its own; the other two buttons show their object names.
    for (const char* name : {"btnUpdateGrid", "UPDATESGIDINFIELDSREF", "UPDATESGIDINFIELDSEXH"})
        layout->addWidget(button(QLatin1String(name),
                                 name == QLatin1String("btnUpdateGrid") ? QStringLiteral("Udate Grid")
                                                                        : QLatin1String(name),
                                 page));
}

// The box is added to the page's existing layout; a page with no layout gets the box as a child
// but puts it in no layout.
void buildReleaseDevices(QWidget* page) {
    auto* box = new QGroupBox(QStringLiteral("Release a device from its address"), page);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("refresh unit UID"), box), 0, 0);
    grid->addWidget(edit(QStringLiteral("iUIDToDisconnect"), box, kUidWidth), 0, 1);
    grid->addWidget(
        button(QStringLiteral("Button1"), QStringLiteral("Disconnect refresh unit from Veltrix"), box), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("exhaust box UID"), box), 1, 0);
    grid->addWidget(edit(QStringLiteral("UIDExhBoxToDecouple"), box, kUidWidth), 1, 1);
    grid->addWidget(
        button(QStringLiteral("Button3"), QStringLiteral("Disconnect exhaust box from Veltrix"), box), 1, 2);
    grid->setColumnStretch(3, 1);
    // A box layout takes it at the end; any other layout takes it through QLayout::addWidget.
    if (auto* layout = qobject_cast<QBoxLayout*>(page->layout()))
        layout->addWidget(box);
    else if (page->layout())
        page->layout()->addWidget(box);
}

// The combo is looked up by the field's name; when it is not found, nothing is connected and the
// call does nothing.
void routeSiteFilter(QWidget* window, MainFrame& frame) {
    auto* combo = window->findChild<QComboBox*>(frame.SiteFilter.name());
    if (!combo) return;
    // Typing changes the filter as it goes (the binder routes picking an item; the field's own changes
    // reach the combo with its signals blocked, so they do not come back here).
    QObject::connect(combo, &QComboBox::editTextChanged, window, [&frame](const QString& text) {
        // The text is stored before Change is triggered, so the Change handler reads the new
        // filter.
        frame.SiteFilter.setText(text);
        frame.window().trigger(frame.SiteFilter, Event::Change);
    });
    // Only an editable combo has a line edit; a non-editable one never routes Exit.
    if (QLineEdit* line = combo->lineEdit())
        QObject::connect(line, &QLineEdit::editingFinished, window,
                         [&frame]() { frame.window().trigger(frame.SiteFilter, Event::Exit); });
}

} // namespace veltrix::ui
