#include "project/ui/exhaust_boxes_page.h"

#include "project/project_pages.h"

#include "app/field.h"
#include "app/ui/widgets.h"
#include "project/ui/page_parts.h"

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

// A list as wide as asked, not as wide as a list would like to be: the panels side by side fit a
// laptop screen.
QListWidget* list(const QString& name, QWidget* parent, QSize minimum) {
    auto* l = named<QListWidget>(name, parent);
    l->setMinimumHeight(minimum.height());
    l->setFixedWidth(minimum.width());
    return l;
}

QWidget* boxesPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pExhBoxes"), QStringLiteral("Exhaust box(es)"), parent);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(list(QStringLiteral("ExhBoxes"), p, QSize(220, 260)));
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("btnAddEXHBoxRoom"), QStringLiteral("+"), p));
    row->addWidget(button(QStringLiteral("btnDeleteExhBox"), QStringLiteral("-"), p));
    // A broadcast scan; its field keeps it hidden.
    row->addWidget(button(QStringLiteral("scanning"), QStringLiteral("+"), p));
    layout->addLayout(row);
    layout->addWidget(label(QStringLiteral("Click + to add exhaust box"), p));
    return p;
}

QWidget* boxInfoPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pExhaustBoxInfo"), QStringLiteral("Exhaustbox info"), parent);
    // The rooms under the box, not beside it: the panel stands beside the widest step of the left
    // column on a laptop screen.
    auto* layout = new QVBoxLayout(p);

    // The box: its address, location and type, the flow it must extract and the type that fits.
    auto* box = new QGridLayout;
    box->addWidget(label(QStringLiteral("SNr : "), p), 0, 0);
    auto* serial = display(QStringLiteral("dspSerialExh"), p);
    serial->setMinimumWidth(160);
    box->addWidget(serial, 0, 1, 1, 5);
    box->addWidget(label(QStringLiteral("Site"), p), 1, 0);
    box->addWidget(shortDisplay(QStringLiteral("dspSiteNrExh"), p, 50), 1, 1);
    box->addWidget(label(QStringLiteral("Group"), p), 1, 2);
    box->addWidget(shortDisplay(QStringLiteral("dspGroupNrExh"), p, 50), 1, 3);
    box->addWidget(label(QStringLiteral("IDNr"), p), 1, 4);
    box->addWidget(shortDisplay(QStringLiteral("dspIdNrExh"), p, 50), 1, 5);
    box->addWidget(label(QStringLiteral("Location : "), p), 2, 0);
    box->addWidget(display(QStringLiteral("dspLocationName"), p), 2, 1, 1, 5);
    box->addWidget(label(QStringLiteral("Box :"), p), 3, 0);
    box->addWidget(shortDisplay(QStringLiteral("dspBoxType"), p, 50), 3, 1);
    box->addWidget(label(QStringLiteral("m3/h"), p), 3, 2);
    box->addWidget(label(QStringLiteral("total m3/h needed"), p), 4, 0, 1, 2);
    box->addWidget(shortDisplay(QStringLiteral("dspM3HNeeded"), p, 50), 4, 2);
    box->addWidget(label(QStringLiteral("Boxtype suggested"), p), 5, 0, 1, 2);
    box->addWidget(label(QStringLiteral("Box :"), p), 6, 0);
    box->addWidget(shortDisplay(QStringLiteral("dspBoxTypeSugested"), p, 50), 6, 1);
    box->addWidget(label(QStringLiteral("m3/h"), p), 6, 2);
    auto* typeChange = named<QLabel>(QStringLiteral("lblBoxTypeUpload"), p);
    typeChange->setWordWrap(true);
    box->addWidget(typeChange, 7, 0, 1, 6);
    box->setRowStretch(8, 1);
    // Run by the logic whenever the box or its rooms change; its field keeps it hidden.
    box->addWidget(
        button(QStringLiteral("btnCalculateM3HNeeded"), QStringLiteral("Calculate m3/h needed"), p), 9, 0, 1,
        3);
    layout->addLayout(box);

    // The box's rooms and the units in the room chosen.
    auto* rooms = new QGridLayout;
    rooms->addWidget(label(QStringLiteral("Roomlist of the exh box"), p), 0, 0);
    rooms->addWidget(list(QStringLiteral("RoomListExh"), p, QSize(180, 150)), 1, 0);
    rooms->addWidget(label(QStringLiteral("Serial numbers of refresh units"), p), 0, 1);
    rooms->addWidget(list(QStringLiteral("SerialNumberListExh"), p, QSize(180, 150)), 1, 1);
    rooms->addWidget(button(QStringLiteral("BitBtn27"), QStringLiteral("Edit"), p), 2, 0, Qt::AlignLeft);
    layout->addLayout(rooms);
    return p;
}

QWidget* findBoxPanel(QWidget* parent, QLineEdit*& locationEdit) {
    auto* p = stepPanel(QStringLiteral("pFindEXHBox"), QString(), parent);
    auto* layout = new QVBoxLayout(p);
    // The instruction, and the seconds left of the listening beside it.
    auto* top = new QHBoxLayout;
    // On two lines where a language says it at length, so that the box beside the steps still fits a
    // laptop screen.
    auto* instruction =
        label(QStringLiteral("Press  short on the middle min (-) button to detect the Exhaustbox"), p);
    instruction->setWordWrap(true);
    instruction->setMaximumWidth(380);
    top->addWidget(instruction, 1);
    top->addWidget(shortDisplay(QStringLiteral("dspTimeoutEXHBox"), p, 50));
    layout->addLayout(top);
    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Serial Nr :"), p), 0, 0);
    auto* serial = edit(QStringLiteral("dspSerialNumberDetectedExh"), p);
    serial->setMinimumWidth(180);
    grid->addWidget(serial, 0, 1);
    grid->addWidget(label(QStringLiteral("Mode : "), p), 1, 0);
    grid->addWidget(display(QStringLiteral("dspModeExh"), p), 1, 1);
    grid->addWidget(label(QStringLiteral("Software : "), p), 2, 0);
    grid->addWidget(display(QStringLiteral("dspSoftwareModeExh"), p), 2, 1);
    grid->addWidget(label(QStringLiteral("Fan type : "), p), 3, 0);
    grid->addWidget(display(QStringLiteral("dspFanTypeFoundExh"), p), 3, 1);
    grid->addWidget(label(QStringLiteral("Enter location : "), p), 4, 0);
    locationEdit = edit(QStringLiteral("dspLocationNameEXHBox"), p);
    grid->addWidget(locationEdit, 4, 1);
    layout->addLayout(grid);
    auto* row = new QHBoxLayout;
    row->addWidget(button(QStringLiteral("btnCancelAddEXHBox"), QStringLiteral("Cancel"), p));
    row->addStretch(1);
    row->addWidget(button(QStringLiteral("btnSerialNrOKEhx"), QStringLiteral("ok"), p));
    layout->addLayout(row);
    // The detection the page runs itself; its field keeps it hidden.
    layout->addWidget(button(QStringLiteral("btnFindSerialExh"), QStringLiteral("Find serial"), p));
    return p;
}

QWidget* roomsToAddPanel(QWidget* parent) {
    auto* p = stepPanel(QStringLiteral("pRoomListToAdd"), QString(), parent);
    auto* grid = new QGridLayout(p);
    grid->addWidget(label(QStringLiteral("Available rooms"), p), 0, 0);
    grid->addWidget(list(QStringLiteral("RoomListForExhBox"), p, QSize(160, 260)), 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(button(QStringLiteral("btnAddRoomToExhBox"), QStringLiteral("--> Add -->"), p));
    moves->addWidget(button(QStringLiteral("btnDeleteRoomToExhBox"), QStringLiteral("<-- delete <--"), p));
    moves->addStretch(1);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(label(QStringLiteral("Roomlist of the exh box"), p), 0, 2);
    grid->addWidget(list(QStringLiteral("RoomListExhTijdelijk"), p, QSize(160, 260)), 1, 2);
    grid->addWidget(button(QStringLiteral("ReturnToExhBoxMain"), QStringLiteral("Return"), p), 2, 0,
                    Qt::AlignLeft);
    return p;
}

} // namespace

void buildExhaustBoxesPage(QWidget* page, ExhaustBoxesPageModel& model) {
    if (!page) return;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    // The boxes list and the two steps that replace it (finding a box, assigning rooms) share the
    // left column; the selected box stands beside the list.
    auto* left = new QVBoxLayout;
    QLineEdit* locationEdit = nullptr;
    QWidget* boxes = boxesPanel(page);
    left->addWidget(boxes);
    QWidget* findPanel = findBoxPanel(page, locationEdit);
    left->addWidget(findPanel);
    QWidget* roomsToAdd = roomsToAddPanel(page);
    left->addWidget(roomsToAdd);
    keepWidestWidth(left, {boxes, findPanel, roomsToAdd});
    left->addStretch(1);
    row->addLayout(left);
    QWidget* info = boxInfoPanel(page);
    keepRoomWhenHidden(info);
    row->addWidget(info, 0, Qt::AlignTop);
    layout->addLayout(row);
    layout->addStretch(1);
    // While the box is being found the technician types where it is.
    focusWhenShown(model.pFindEXHBox, findPanel, locationEdit);
    focusWhenShown(page, model.pExhBoxes, "ExhBoxes");
    focusWhenShown(page, model.pRoomListToAdd, "RoomListForExhBox");
}

} // namespace veltrix::ui
