#pragma once

#include <QString>

namespace veltrix {

struct Project;

// The SGI address a device gets from its place in the project, as decimal texts without leading
// zeros. Rooms use groups "A" to "O", boxes "Q" to "Y"; "P" is never used and "Z" is the scan's.
struct SgiAddress {
    QString sSite;
    QString sGroup;
    QString sID;
};

// Unit slot s (0 to 3) of dry-room slot r (0 to 14): group "A" + r, id r * 10 + s + 1.
SgiAddress unitAddress(int nSiteNr, int roomSlot, int unitSlot);
// Box slot b (0 to 8): group "Q" + b, id b * 10 + 9.
SgiAddress boxAddress(int nSiteNr, int boxSlot);

// Rewrites the address of every unit in use (rooms 0 to 14, units 0 to 3) from its slot.
void readdressUnits(Project& project);
// Rewrites the address of every box in use (slots 0 to 8) from its slot.
void readdressBoxes(Project& project);

} // namespace veltrix
