/*
 * Derives each device's SGI address from its slot and writes it into the project's unit and box
 * records. Slots without a serial number keep the address they had.
 */
#include "project/addresses.h"

#include "project/project_records.h"

namespace veltrix {

SgiAddress unitAddress(int nSiteNr, int roomSlot, int unitSlot) {
    // For example, site 12, room 2, unit 3 gives site "12", group "C", id "24".
    return {QString::number(nSiteNr), QString(QChar(u'A' + roomSlot)),
            QString::number(roomSlot * 10 + unitSlot + 1)};
}

SgiAddress boxAddress(int nSiteNr, int boxSlot) {
    // For example, box 1 gives group "R", id "19".
    return {QString::number(nSiteNr), QString(QChar(u'Q' + boxSlot)), QString::number(boxSlot * 10 + 9)};
}

void readdressUnits(Project& project) {
    for (int r = 0; r < kRoomsUsed; ++r) {
        for (int s = 0; s < kUnitsPerRoom; ++s) {
            TOESTELLEN& unit = project.Ruimte[r].Toestel[s];
            // An empty serial number marks a slot not in use.
            if (unit.sSerialNr.isEmpty()) continue;
            const SgiAddress a = unitAddress(project.nSiteNr, r, s);
            unit.sSite = a.sSite;
            unit.sGroup = a.sGroup;
            unit.sID = a.sID;
        }
    }
}

void readdressBoxes(Project& project) {
    for (int b = 0; b < kBoxesUsed; ++b) {
        EXHBOX& box = project.ExhBox[b];
        if (box.sSerialNr.isEmpty()) continue;
        const SgiAddress a = boxAddress(project.nSiteNr, b);
        box.sSite = a.sSite;
        box.sGroup = a.sGroup;
        box.sID = a.sID;
    }
}

} // namespace veltrix
