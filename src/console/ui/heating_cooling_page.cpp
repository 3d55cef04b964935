/*
 * Builds the heating/cooling page from three stacked parts: the unit grid, a row of command
 * groups, and a last row of extra buttons. Each grid column is sized to its widest expected text.
 * The command row holds the address box with its Expert tick box, the level buttons for the
 * selected unit with Status and Stop beside OFF, the same levels for the group, and the Expert
 * command panel with its tabs. Widgets are made and named here; apart from what gridView connects
 * for the grid, no behaviour is attached.
 */
#include "console/ui/heating_cooling_page.h"

#include "app/field.h"
#include "app/ui/widgets.h"
#include "console/heating_cooling_console.h"
#include "console/ui/grid_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// Pixel widths of the address edits and of each level button.
constexpr int kAddressWidth = 60;
constexpr int kLevelButtonWidth = 56;

// Shows the text in capitals whatever it holds (the field keeps what the logic wrote).
void upperCase(QWidget* w) {
    QFont font = w->font();
    font.setCapitalization(QFont::AllUppercase);
    w->setFont(font);
}

// Three heating levels over three cooling levels, then "OFF" and whatever else the row takes.
QGroupBox* levelButtons(const QString& caption, const QStringList& heating, const QStringList& cooling,
                        const QString& off, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(box);
    // Each list must hold at least three names; only the first three are read.
    for (int i = 0; i < 3; ++i) {
        // The first argument names the button and the second is its caption, so the unit row and
        // the group row show the same H1 to C3 captions under different names.
        auto* h = button(heating.at(i), QStringLiteral("H") + QString::number(i + 1), box);
        auto* c = button(cooling.at(i), QStringLiteral("C") + QString::number(i + 1), box);
        for (QPushButton* b : {h, c})
            b->setMinimumWidth(kLevelButtonWidth);
        grid->addWidget(h, 0, i);
        grid->addWidget(c, 1, i);
    }
    // OFF takes only column 0 of the third row, leaving columns 1 and 2 for the caller to fill.
    grid->addWidget(button(off, QStringLiteral("OFF"), box), 2, 0);
    return box;
}

} // namespace

void buildHeatingCoolingPage(QWidget* page, HeatingCoolingConsole& console) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("H / C units"), page));
    auto* grid = gridView(console.page(), console.page().StringGrid3, console.StringGrid3, page);
    // The grid scrolls its own columns: a laptop screen shows the page without scrolling it sideways.
    grid->setMinimumSize(480, 300);
    const QStringList captions = HeatingCoolingConsole::captions();
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    // Wide enough for the caption or the longest text the column holds.
    const QHash<QString, QString> widestText{{QStringLiteral("UID"), QStringLiteral("0000000000000000")},
                                             {QStringLiteral("Mode"), QStringLiteral("COOLING")},
                                             {QStringLiteral("Valve H"), QStringLiteral("unknown")},
                                             {QStringLiteral("Valve C"), QStringLiteral("unknown")}};
    for (int c = 0; c < captions.size(); ++c) {
        // A caption missing from the table is measured itself.
        const QString widest = widestText.value(captions.at(c), captions.at(c));
        // 18 pixels go to the cell margins, and no column is under 48: a text 20 pixels wide still
        // gets 48.
        grid->setColumnWidth(c, std::max(48, metrics.horizontalAdvance(widest) + 18));
    }
    // Stretch 1 gives the grid all spare height on the page.
    layout->addWidget(grid, 1);

    auto* commands = new QHBoxLayout();
    auto* address = new QGroupBox(page);
    auto* addressLayout = new QGridLayout(address);
    const std::pair<const char*, const char*> fieldsOfAddress[] = {
        {"dspSiteHC", "Site"}, {"dspGroupHC", "Group"}, {"dspIDHC", "ID"}};
    int row = 0;
    for (const auto& [name, caption] : fieldsOfAddress) {
        addressLayout->addWidget(new QLabel(QLatin1String(caption), address), row, 0);
        auto* e = edit(QLatin1String(name), address, kAddressWidth);
        // Compared as string_view because comparing the raw const char* would test addresses, not
        // text.
        if (name == std::string_view("dspGroupHC")) upperCase(e);
        addressLayout->addWidget(e, row++, 1);
    }
    auto* expert = named<QCheckBox>(QStringLiteral("ExpertHC"), address);
    expert->setText(QStringLiteral("Expert"));
    addressLayout->addWidget(expert, row, 0, 1, 2, Qt::AlignLeft); // clickable where its caption is
    commands->addWidget(address);

    auto* unit = levelButtons(QStringLiteral("applies to selected product"),
                              {QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")},
                              {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")},
                              QStringLiteral("SetModeOFF"), page);
    // levelButtons gave the box a QGridLayout, so the cast holds, and Status and Stop land in the
    // two cells left free beside OFF.
    auto* unitGrid = static_cast<QGridLayout*>(unit->layout());
    unitGrid->addWidget(button(QStringLiteral("BitBtn28"), QStringLiteral("Status"), unit), 2, 1);
    unitGrid->addWidget(button(QStringLiteral("btnStopCommandHC"), QStringLiteral("Stop"), unit), 2, 2);
    commands->addWidget(unit);
    commands->addWidget(
        levelButtons(QStringLiteral("applies to group"),
                     {QStringLiteral("BitBtn30"), QStringLiteral("BitBtn31"), QStringLiteral("BitBtn32")},
                     {QStringLiteral("BitBtn33"), QStringLiteral("BitBtn34"), QStringLiteral("BitBtn35")},
                     QStringLiteral("BitBtn36"), page));

    // Shown while "Expert" is ticked: the frames to and from the units, and a free frame to send.
    auto* panel = named<QWidget>(QStringLiteral("CommandPanelHC"), page);
    auto* panelLayout = new QVBoxLayout(panel);
    // No margins, so the panel lines up with the group boxes beside it.
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(panel);
    auto* info = new QWidget(tabs);
    auto* infoLayout = new QGridLayout(info);
    auto* frameEdit = edit(QStringLiteral("Edit3"), info);
    upperCase(frameEdit);
    frameEdit->setAccessibleName(QStringLiteral("Command to send"));
    infoLayout->addWidget(frameEdit, 0, 0);
    // Two send buttons, in rows 0 and 1 of the second column, beside the frame edit.
    infoLayout->addWidget(button(QStringLiteral("btnSendCommandHC"), QStringLiteral("Send command"), info), 0,
                          1);
    infoLayout->addWidget(button(QStringLiteral("btnSendCommandHC2"), QStringLiteral("Send command"), info),
                          1, 1);
    auto* log = memo(QStringLiteral("Memo3"), info);
    log->setMinimumHeight(100);
    // The log spans both columns under them.
    infoLayout->addWidget(log, 2, 0, 1, 2);
    tabs->addTab(info, QStringLiteral("communication info"));
    tabs->addTab(new QWidget(tabs), QStringLiteral("Varia"));
    panelLayout->addWidget(tabs);
    // The panel takes the spare width of the command row; the trailing stretch adds none.
    commands->addWidget(panel, 1);
    commands->addStretch(0);
    layout->addLayout(commands);

    auto* hidden = new QHBoxLayout();
    // Name and caption pairs, laid out in one row under the commands.
    const std::pair<const char*, const char*> hiddenButtons[] = {
        {"SetModeH", "set mode h"},
        {"SetModeC", "set mode c"},
        {"SetGroupModeH", "SetGroupModeH"},
        {"SetGroupModeC", "SetGroupModeC"},
        {"btnUpdateHCGrid", "btnUpdateHCGrid"},
        {"updateHCFliedsFromGrid", "updateHCFliedsFromGrid"}};
    for (const auto& [name, caption] : hiddenButtons)
        hidden->addWidget(button(QLatin1String(name), QLatin1String(caption), page));
    layout->addLayout(hidden);
}

} // namespace veltrix::ui
