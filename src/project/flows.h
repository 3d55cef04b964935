#pragma once

#include <QString>
#include <QStringList>

namespace veltrix {

struct Project;
struct EXHBOX;

// The project's flow arithmetic and the packing for the upload: pure functions over the records.

// Whether a unit slot counts as in use when the rooms are recalculated: its serial number sorts after
// "0" (in practice, any serial number).
bool unitInUse(const QString& sSerialNr);

// The recalculation of the dry rooms: every unit in use gets its address from its slot and an equal
// share of its room's flow in whole m3/h, the last unit of a room taking the remainder, so that the
// shares add up to the room's flow; fTotalM3HRefUnits becomes the sum of all shares.
void recalcRooms(Project& project);

// The flow a box has to extract: the shares of the units of the project's rooms whose names equal
// (without regard to case) the names of the box's rooms. Taken from the rooms as they are now, not
// from the box's copies.
float neededFlow(const Project& project, const EXHBOX& box);

// The box type for a needed flow: the smallest of 250, 350 and 450 that carries it. Above 450 the
// suggestion stays 450 and is marked as too small.
struct BoxTypeSuggestion {
    int code = 3; // 1 "250", 2 "350", 3 "450"
    QString text = QStringLiteral("450");
    bool tooSmall = false; // the flow is above what the largest box carries
};
BoxTypeSuggestion suggestBoxType(float neededM3H);

// Rebuilds the packed upload copy: every unit with a serial number in room order (room slots 0 to
// 14, unit slots 0 to 4), then every box with a serial number in slot order. Holds every unit the
// rooms can hold, so none is ever left out of an upload.
void packConfiguration(Project& project);
// The serial numbers of the products to upload, as the product list shows them: the packed units,
// then the packed boxes.
QStringList productSerials(const Project& project);

} // namespace veltrix
