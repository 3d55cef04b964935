/*
 * Builds the wizard's refresh-units page out of named widgets and places them on the given page.
 * The left column stacks the room list and the entry steps (name, function picture, flow, unit
 * detection) and is held at the width of the widest of them. Beside it stands the selected room
 * with four unit panels. Every control gets an object name that the page's handlers and fields
 * refer to. Once the panels are built, each model panel is told which control takes the keyboard
 * when it shows.
 */
#include "project/ui/refresh_units_page.h"

#include "project/project_pages.h"

#include "app/field.h"
#include "app/ui/widgets.h"
#include "project/ui/page_parts.h"
#include "project/ui/pictures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace veltrix::ui {

namespace {

// The list and its two buttons carry the names behind the page class's handlers (BitBtn37Click,
// btnDeleteRoomClick), so a name changed here no longer reaches its handler.
QWidget* roomsPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pRooms"), QStringLiteral("Dry Rooms"), parent);
    auto* layout = new QVBoxLayout(p);
    auto* list = named<QListWidget>(QStringLiteral("Rooms"), p);
    list->setMinimumSize(240, 300);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("BitBtn37"), QStringLiteral("+"), p));
    row->addWidget(button(QStringLiteral("btnDeleteRoom"), QStringLiteral("-"), p));
    layout->addLayout(row);
    layout->addWidget(label(QStringLiteral("Click + to add rooms"), p));
    return p;
}

QWidget* roomNamePanel(QWidget* parent, QLineEdit*& nameEdit) {
    auto* p = stepPanel(QStringLiteral("pEnterRoomName"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(label(QStringLiteral("Enter the room name"), p));
    nameEdit = edit(QStringLiteral("dspRoomName"), p);
    nameEdit->setMinimumWidth(300);
    layout->addWidget(nameEdit);
    // Both buttons are built as arguments of one call, so which one is made first is unspecified;
    // stepButtons sets the Tab order from Return to Next step itself, so the order does not
    // matter.
    layout->addLayout(stepButtons(button(QStringLiteral("BitBtn40"), QStringLiteral("Return"), p),
                                  button(QStringLiteral("BitBtn41"), QStringLiteral("Next step"), p)));
    return p;
}

QWidget* roomTypesPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pRoomTypes"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(label(QStringLiteral("Select room function by clicking on the picture"), p));
    // Three pictures a row: the column stays narrow enough for the room beside it on a laptop.
    auto* pictures = new QGridLayout;
    // The picture's number is the function code the logic stores for the room.
    const std::array<const char*, 5> captions{"Office", "Play room", "Living room", "Bed room", "Other"};
    // Codes 1 to 5 become the object names Image1 to Image5 and are the numbers the logic stores
    // as the room's function; Image1Click takes such a code.
    for (int code = 1; code <= 5; ++code) {
        auto* b = named<QToolButton>(QStringLiteral("Image%1").arg(code), p);
        // captions is zero-based, hence code - 1: code 1 shows "Office", code 5 shows "Other".
        b->setText(QLatin1String(captions[std::size_t(code - 1)]));
        // dryRoomPicture gives a null pixmap when the drawing cannot be rendered, and the button
        // then shows its caption alone.
        b->setIcon(QIcon(dryRoomPicture(code, QSize(96, 96))));
        b->setIconSize(QSize(96, 96));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumWidth(110);
        pictureButton(b);
        // The row is (code - 1) / 3 and the column (code - 1) % 3: codes 1 to 3 fill row 0, code 4
        // lands at row 1, column 0, and code 5 at row 1, column 1.
        pictures->addWidget(b, (code - 1) / 3, (code - 1) % 3);
    }
    layout->addLayout(pictures);
    // There is no forward button: this step ends when a picture is clicked, so only "previous
    // step" is placed.
    layout->addLayout(
        stepButtons(button(QStringLiteral("BitBtn42"), QStringLiteral("previous step"), p), nullptr));
    return p;
}

QWidget* roomFlowPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pRoomFlow"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(label(QStringLiteral("Enter the room flow m3/h"), p));
    auto* row = new QHBoxLayout;
    // ScrollBar1 and dspQTheoretical are the names behind ScrollBar1Change and
    // dspQTheoreticalExit, the handlers of the slider and of the typed flow.
    auto* slider = named<QScrollBar>(QStringLiteral("ScrollBar1"), p);
    slider->setOrientation(Qt::Horizontal);
    slider->setMinimumWidth(320);
    keyboardSlider(slider);
    row->addWidget(slider, 1);
    // Beside the slider the flow can be typed as well: a far-off value is quicker typed than slid to.
    auto* flow = edit(QStringLiteral("dspQTheoretical"), p);
    flow->setFixedWidth(60);
    row->addWidget(flow);
    layout->addLayout(row);
    layout->addLayout(stepButtons(button(QStringLiteral("BitBtn43"), QStringLiteral("Return"), p),
                                  button(QStringLiteral("BitBtn44"), QStringLiteral("Next step"), p)));
    return p;
}

// Unit panel n shows unit slot n - 1: its fields end in n, its delete button deletes that slot.
QWidget* unitPanel(int n, const QString& deleteButton, QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pRef%1").arg(n), QStringLiteral("Refresh unit"), parent);
    // Appends the panel number to a base name: for n = 3, "dspSNRef" becomes "dspSNRef3".
    auto name = [n](const char* base) { return QLatin1String(base) + QString::number(n); };
    auto* grid = new QGridLayout(p);
    grid->addWidget(label(QStringLiteral("SNr : "), p), 0, 0);
    auto* serial = display(name("dspSNRef"), p);
    serial->setMinimumWidth(160);
    // The serial spans columns 1 to 5, the width of the three caption and value pairs below it.
    grid->addWidget(serial, 0, 1, 1, 5);
    // Address on one row, flows on the next, then the unit's country, product type and model.
    struct Value {
        const char* caption;
        const char* base;
        int row;
        int column;
        int width;
    };
    // Each value puts its caption at (row, column) and its display at column + 1. For example,
    // "Qmax" sits at (2, 2) with dspQmaxToSetRef<n> at (2, 3), so three pairs fill columns 0 to 5
    // of a row.
    const Value values[] = {{"Site", "dspSiteRef", 1, 0, 50},      {"Group", "dspGroupRef", 1, 2, 50},
                            {"IDNr", "dspIDRef", 1, 4, 50},        {"Qnom", "dspQnomToSetRef", 2, 0, 50},
                            {"Qmax", "dspQmaxToSetRef", 2, 2, 50}, {"CC", "dspCCRef", 3, 0, 80},
                            {"PT", "dspPTRef", 3, 2, 80},          {"FT", "dspFTRef", 3, 4, 80}};
    for (const Value& v : values) {
        grid->addWidget(label(QLatin1String(v.caption), p), v.row, v.column);
        grid->addWidget(shortDisplay(name(v.base), p, v.width), v.row, v.column + 1);
    }
    // The delete button's name comes from the caller because it alone breaks the pattern: panel
    // 1's button has no number, while panel 1's fields end in 1.
    grid->addWidget(button(deleteButton, QStringLiteral("delete"), p), 4, 4, 1, 2);
    return p;
}

QWidget* roomPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pRoom"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    auto* header = new QGridLayout;
    header->addWidget(label(QStringLiteral("Room name :"), p), 0, 0);
    header->addWidget(display(QStringLiteral("dspSelectedRoomName"), p), 0, 1, 1, 2);
    header->addWidget(label(QStringLiteral("Room function : "), p), 1, 0);
    header->addWidget(display(QStringLiteral("dspSelectedRoomFunction"), p), 1, 1, 1, 2);
    header->addWidget(label(QStringLiteral("Theoretical flow : "), p), 2, 0);
    header->addWidget(shortDisplay(QStringLiteral("dspSelectedQTheoretical"), p, 60), 2, 1);
    header->addWidget(label(QStringLiteral("m3/h"), p), 2, 2);
    // Column 3 stretches, pushing "Add unit" in column 4 to the panel's right edge.
    header->setColumnStretch(3, 1);
    // btnAddRefUnit is the name behind btnAddRefUnitClick, which begins adding a unit to this
    // room.
    header->addWidget(button(QStringLiteral("btnAddRefUnit"), QStringLiteral("Add unit"), p), 2, 4);
    layout->addLayout(header);
    auto* units = new QGridLayout;
    const std::array<const char*, 4> deleteButtons{"btnDeleteRefUnitInRoom", "btnDeleteRefUnitInRoom2",
                                                   "btnDeleteRefUnitInRoom3", "btnDeleteRefUnitInRoom4"};
    // There are four unit panels, pRef1 to pRef4; panel n takes the delete button name at index n
    // - 1.
    for (int n = 1; n <= 4; ++n) {
        QWidget* unit = unitPanel(n, QLatin1String(deleteButtons[std::size_t(n - 1)]), p);
        // One under the other: the page scrolls down rather than sideways.
        units->addWidget(unit, n - 1, 0, Qt::AlignTop | Qt::AlignLeft);
        // The room's panel keeps one width as its units are added, so "Add unit" stays where it was.
        units->setColumnMinimumWidth(0, std::max(units->columnMinimumWidth(0), unit->sizeHint().width()));
    }
    layout->addLayout(units);
    return p;
}

QWidget* controlPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pControlPanel"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    // The instruction, and the seconds left of the listening beside it.
    auto* top = new QHBoxLayout;
    auto* instruction = label(
        QStringLiteral("press on the control panel from the refresh unit to detect the serial number"), p);
    instruction->setWordWrap(true);
    instruction->setMinimumWidth(300);
    top->addWidget(instruction, 1);
    top->addWidget(shortDisplay(QStringLiteral("dspTimeout"), p, 50));
    layout->addLayout(top);
    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Room : "), p), 0, 0);
    grid->addWidget(display(QStringLiteral("dspRoomNameAddingUnit"), p), 0, 1);
    grid->addWidget(label(QStringLiteral("Serial Nr :"), p), 1, 0);
    auto* serial = edit(QStringLiteral("dspSerialNumberDetected"), p);
    serial->setMinimumWidth(180);
    grid->addWidget(serial, 1, 1);
    grid->addWidget(label(QStringLiteral("Country code :"), p), 2, 0);
    grid->addWidget(display(QStringLiteral("dspCountryCodeFound"), p), 2, 1);
    grid->addWidget(label(QStringLiteral("Product type : "), p), 3, 0);
    grid->addWidget(display(QStringLiteral("dspProductTypeFound"), p), 3, 1);
    grid->addWidget(label(QStringLiteral("Fan type : "), p), 4, 0);
    grid->addWidget(display(QStringLiteral("dspFanTypeFound"), p), 4, 1);
    grid->addWidget(label(QStringLiteral("Q max : "), p), 5, 0);
    grid->addWidget(edit(QStringLiteral("dspQMaxFound"), p, 80), 5, 1);
    layout->addLayout(grid);
    // BitBtn64 cancels and btnSerialNrOK accepts; their names match BitBtn64Click and
    // btnSerialNrOKClick.
    layout->addLayout(stepButtons(button(QStringLiteral("BitBtn64"), QStringLiteral("cancel"), p),
                                  button(QStringLiteral("btnSerialNrOK"), QStringLiteral("ok"), p)));
    // Steps the page runs itself; their fields keep them hidden.
    auto* hidden = new QHBoxLayout;
    // These three names match the page's handlers btnFindSerialClick, btnGetQmaxClick and
    // ReadEEPROMVIAUIDClick.
    hidden->addWidget(button(QStringLiteral("btnFindSerial"), QStringLiteral("Find serial"), p));
    hidden->addWidget(button(QStringLiteral("btnGetQmax"), QStringLiteral("Get Qmax"), p));
    hidden->addWidget(button(QStringLiteral("ReadEEPROMVIAUID"), QStringLiteral("Read eeprom via uid"), p));
    layout->addLayout(hidden);
    return p;
}

} // namespace

void buildRefreshUnitsPage(QWidget* page, RefreshUnitsPageModel& model) {
    // Without a page nothing is built and no panel gets its keyboard focus arranged.
    if (!page) return;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    // The room list and the room-entry steps share the left column (the steps hide the list), the
    // selected room with its units stands beside the list.
    auto* left = new QVBoxLayout;
    QLineEdit* nameEdit = nullptr;
    QWidget* rooms = roomsPanel(page);
    left->addWidget(rooms);
    QWidget* namePanel = roomNamePanel(page, nameEdit);
    left->addWidget(namePanel);
    QWidget* types = roomTypesPanel(page);
    left->addWidget(types);
    QWidget* flow = roomFlowPanel(page);
    left->addWidget(flow);
    QWidget* control = controlPanel(page);
    left->addWidget(control);
    // This is called only once every panel exists, since it reads their size hints; it adds a
    // fixed spacer as wide as the widest of the five.
    keepWidestWidth(left, {rooms, namePanel, types, flow, control});
    left->addStretch(1);
    row->addLayout(left);
    QWidget* room = roomPanel(page);
    // The room panel keeps its space while hidden, so the left column does not shift as the room
    // panel shows and hides.
    keepRoomWhenHidden(room);
    row->addWidget(room, 0, Qt::AlignTop);
    layout->addLayout(row);
    layout->addStretch(1);
    // Each entry step starts with the keyboard where the technician goes on: the name, the first
    // picture (arrows and Tab move between them, Space chooses), the flow slider.
    focusWhenShown(page, model.pRooms, "Rooms");
    focusWhenShown(page, model.pEnterRoomName, "dspRoomName");
    focusWhenShown(page, model.pRoomTypes, "Image1");
    focusWhenShown(page, model.pRoomFlow, "ScrollBar1");
}

} // namespace veltrix::ui
