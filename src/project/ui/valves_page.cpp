/*
 * Builds the extraction-valves page: a column holding the wet-room list and its three entry steps
 * (name, function picture, flow), beside the selected room's panel with up to four valve panels.
 * Each panel function creates a named group box under the page, filled with controls whose object
 * names are what the page's fields bind to; ValveRoomsPage wires its handlers to those same
 * fields. The function pictures take codes 1 to 5 by column. buildValvesPage lays the parts out
 * and asks for each step's first control to take focus as that step's panel appears.
 */
#include "project/ui/valves_page.h"

#include "project/project_pages.h"

#include "app/field.h"
#include "app/ui/widgets.h"
#include "project/ui/page_parts.h"
#include "project/ui/pictures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

// Edge length in pixels of each function picture. It sets the rendered picture, the icon size and
// the button around it.
constexpr int kPictureSize = 96;

// Creates a panel's group box, named for binding. minimumWidth defaults to the 420 used by the
// list and entry steps; the room panel asks for 360 and the valve panels for 0.
QGroupBox* panel(const QString& name, const QString& title, QWidget* parent, int minimumWidth = 420) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setMinimumWidth(minimumWidth);
    // Panels take the width they need; the page centres them.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return box;
}

// The wet-room list with + and - beneath it; ValveRoomsPage's BitBtn49 and BitBtn45 handlers add
// and delete rooms. The list's maximum width of 240 keeps the left column narrow.
QWidget* roomListPanel(QWidget* parent) {
    auto* p = panel(QStringLiteral("pexvalves"), QStringLiteral("extraction piont Rooms"), parent);
    auto* layout = new QVBoxLayout(p);
    auto* list = named<QListWidget>(QStringLiteral("exvalves"), p);
    list->setMinimumHeight(200);
    list->setMaximumWidth(240);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    // Each button is at least 48 pixels wide, so the one-character captions still make a
    // reasonable target.
    for (const auto& [name, caption] : {std::pair{QStringLiteral("BitBtn49"), QStringLiteral("+")},
                                        std::pair{QStringLiteral("BitBtn45"), QStringLiteral("-")}}) {
        auto* b = button(name, caption, p);
        b->setMinimumWidth(48);
        row->addWidget(b);
    }
    row->addWidget(new QLabel(QStringLiteral("Click + to add rooms"), p));
    row->addStretch(1);
    layout->addLayout(row);
    return p;
}

// Returns the name edit through nameEdit as well as the panel.
QWidget* namePanel(QWidget* parent, QLineEdit*& nameEdit) {
    auto* p = panel(QStringLiteral("pEnterValvesRoomName"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Enter the room name"), p));
    nameEdit = edit(QStringLiteral("dspValvesRoomName"), p);
    layout->addWidget(nameEdit);
    auto* row = new QHBoxLayout;
    row->addWidget(withMnemonic(button(QStringLiteral("BitBtn57"), QStringLiteral("Return"), p)));
    row->addStretch(1);
    row->addWidget(withMnemonic(button(QStringLiteral("BitBtn58"), QStringLiteral("Next step"), p)));
    layout->addLayout(row);
    return p;
}

QWidget* functionPanel(QWidget* parent) {
    auto* p = panel(QStringLiteral("pvalvesroomfunction"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Select room function by clicking on the picture"), p));
    // Picture and caption both choose the function; the function code is the column plus one.
    struct Function {
        const char* picture;
        const char* caption;
        const char* text;
    };
    // The column fixes the code: the picture drawn is column + 1, and ValveRoomsPage binds Image9
    // to 1 through Image13 to 5. Kitchen is column 0 and code 1, toilet column 4 and code 5.
    // Reordering these rows would make a picture and its code disagree.
    static constexpr std::array<Function, 5> functions{{{"Image9", "StaticText134", "kitchen"},
                                                        {"Image10", "StaticText135", "open kitchen"},
                                                        {"Image11", "StaticText136", "bathroom"},
                                                        {"Image12", "StaticText144", "washroom"},
                                                        {"Image13", "StaticText148", "toilet"}}};
    auto* grid = new QGridLayout;
    for (int column = 0; column < int(functions.size()); ++column) {
        const Function& fn = functions[std::size_t(column)];
        auto* picture = named<QToolButton>(QLatin1String(fn.picture), p);
        picture->setIcon(QIcon(wetRoomPicture(column + 1, QSize(kPictureSize, kPictureSize))));
        picture->setIconSize(QSize(kPictureSize, kPictureSize));
        // The button is eight pixels wider and taller than the icon: 104 by 104 around a 96-pixel
        // picture leaves room for the button's frame.
        picture->setFixedSize(kPictureSize + 8, kPictureSize + 8);
        pictureButton(picture);
        // The picture has no text of its own, so the function's name goes into the tooltip and the
        // accessible name.
        picture->setToolTip(QLatin1String(fn.text));
        picture->setAccessibleName(QLatin1String(fn.text));
        grid->addWidget(picture, 0, column, Qt::AlignHCenter);
        auto* caption = named<QToolButton>(QLatin1String(fn.caption), p);
        caption->setText(QLatin1String(fn.text));
        caption->setAutoRaise(true);
        // The pictures take the keyboard; a caption is a second target for the mouse only.
        caption->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(caption, 1, column, Qt::AlignHCenter);
    }
    layout->addLayout(grid);
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("BitBtn61"), QStringLiteral("previous step"), p));
    row->addStretch(1);
    layout->addLayout(row);
    return p;
}

QWidget* flowPanel(QWidget* parent) {
    auto* p = panel(QStringLiteral("pValvesRoomNameM3H"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Enter the room flow m3/h"), p));
    auto* flowRow = new QHBoxLayout;
    // This is the flow slider. ValveRoomsPage sets its range for each function and reads its
    // position as the room's flow.
    auto* slider = named<QScrollBar>(QStringLiteral("ScrollBar2"), p);
    slider->setOrientation(Qt::Horizontal);
    slider->setMinimumWidth(300);
    // The arrow keys set the flow to the unit, which a mouse on a wide range hardly does. A scroll
    // bar inverts its keys and wheel for scrolling content; a flow goes down with the left arrow.
    keyboardSlider(slider);
    flowRow->addWidget(slider, 1);
    // Beside the slider the flow can be typed as well: a far-off value is quicker typed than slid to.
    auto* value = edit(QStringLiteral("dspM3HValvesRoom"), p);
    value->setMaximumWidth(60);
    flowRow->addWidget(value);
    layout->addLayout(flowRow);
    auto* row = new QHBoxLayout;
    row->addWidget(withMnemonic(button(QStringLiteral("BitBtn59"), QStringLiteral("Return"), p)));
    row->addStretch(1);
    row->addWidget(withMnemonic(button(QStringLiteral("BitBtn60"), QStringLiteral("Next step"), p)));
    layout->addLayout(row);
    return p;
}

QWidget* valvePanel(int n, const QString& deleteButton, QWidget* parent) {
    // Minimum width 0 replaces the default 420 so that the four valve panels fit inside the
    // 360-wide room panel. For example, valvePanel(2, "BitBtn52", p) gives panel pValve2, titled
    // Valve 2, with flow display QnomValve2.
    auto* p = panel(QStringLiteral("pValve%1").arg(n), QStringLiteral("Valve %1").arg(n), parent, 0);
    auto* row = new QHBoxLayout(p);
    row->addWidget(new QLabel(QStringLiteral("Qnom"), p));
    auto* flow = display(QStringLiteral("QnomValve%1").arg(n), p);
    flow->setMaximumWidth(60);
    row->addWidget(flow);
    row->addWidget(new QLabel(QStringLiteral("m3/h"), p));
    row->addStretch(1);
    row->addWidget(button(deleteButton, QStringLiteral("delete"), p));
    return p;
}

QWidget* roomPanel(QWidget* parent) {
    // The room panel's fields show the selected room; ValveRoomsPage fills them and shows one
    // valve panel per valve slot with a flow above 0.
    auto* p = panel(QStringLiteral("pValves"), QString(), parent, 360);
    auto* layout = new QVBoxLayout(p);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Room name :"), p), 0, 0);
    grid->addWidget(display(QStringLiteral("dspValveRoomsName"), p), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Room function : "), p), 1, 0);
    grid->addWidget(display(QStringLiteral("dspValveRoomsFunction"), p), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Theoretical flow : "), p), 2, 0);
    auto* flowRow = new QHBoxLayout;
    auto* flow = display(QStringLiteral("dpsValveRoomsQTheoretical"), p);
    flow->setMaximumWidth(80);
    flowRow->addWidget(flow);
    flowRow->addWidget(new QLabel(QStringLiteral("m3/h"), p));
    flowRow->addStretch(1);
    grid->addLayout(flowRow, 2, 1);
    layout->addLayout(grid);
    auto* add = new QHBoxLayout;
    add->addWidget(button(QStringLiteral("btnAddValveToValveRoom"), QStringLiteral("Add valve"), p));
    add->addStretch(1);
    layout->addLayout(add);
    // Delete-button names in valve order: index n - 1 belongs to Valve n. ValveRoomsPage maps the
    // same four fields to valve slots 0 to 3, so the order must match.
    const std::array<QString, 4> deleteButtons{QStringLiteral("btnDeleteValveInRoom"),
                                               QStringLiteral("BitBtn52"), QStringLiteral("BitBtn54"),
                                               QStringLiteral("BitBtn55")};
    for (int n = 1; n <= int(deleteButtons.size()); ++n)
        layout->addWidget(valvePanel(n, deleteButtons[std::size_t(n - 1)], p));
    return p;
}

} // namespace

void buildValvesPage(QWidget* page, ValveRoomsPageModel& model) {
    // Does nothing without a page.
    if (!page) return;
    // As on the rooms page: the wet-room list and its entry steps on the left, the selected room with
    // its valves beside them, the whole centred at the top of the page.
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* steps = new QVBoxLayout;
    QLineEdit* nameEdit = nullptr;
    steps->addWidget(roomListPanel(page));
    steps->addWidget(namePanel(page, nameEdit));
    steps->addWidget(functionPanel(page));
    steps->addWidget(flowPanel(page));
    steps->addStretch(1);
    row->addLayout(steps);
    // AlignTop keeps the room panel level with the top of the list rather than centred beside the
    // taller column.
    row->addWidget(roomPanel(page), 0, Qt::AlignTop);
    layout->addLayout(row);
    // The stretch under the row keeps the whole layout at the top of the page.
    layout->addStretch(1);
    // Each entry step starts with the keyboard where the technician goes on: the name, the first
    // picture, the flow slider.
    focusWhenShown(page, model.pexvalves, "exvalves");
    focusWhenShown(page, model.pEnterValvesRoomName, "dspValvesRoomName");
    focusWhenShown(page, model.pvalvesroomfunction, "Image9");
    focusWhenShown(page, model.pValvesRoomNameM3H, "ScrollBar2");
}

} // namespace veltrix::ui
