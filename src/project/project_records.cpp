#include "project/project_records.h"

#include <utility>

namespace veltrix {

namespace {

// Moves the entries of [0, used) that `inUse` accepts to the front, in order; a slot moved from
// becomes empty, free slots that were not moved keep what they hold.
template <typename Array, typename InUse> void compact(Array& entries, int used, InUse inUse) {
    int to = 0;
    for (int from = 0; from < used; ++from) {
        if (!inUse(entries[from])) continue;
        if (from != to) {
            entries[to] = std::move(entries[from]);
            entries[from] = {};
        }
        ++to;
    }
}

void clearRoom(RUIMTES& room) {
    room.sRuimteNaam.clear();
    room.nFunctie = 0;
    room.fQTheroretical = 0;
    for (int u = 0; u < kBoxRoomUnits; ++u)
        room.Toestel[u] = TOESTELLEN{};
}

} // namespace

void Project::clearRooms() {
    for (int r = 0; r < kRoomsUsed; ++r)
        clearRoom(Ruimte[r]);
    // The whole packed unit list is reset, not only its first entries: it is rebuilt from the rooms
    // before an upload, and stale units of an earlier project must never reach it.
    for (TOESTELLEN& unit : RFConfig.Toestel)
        unit = TOESTELLEN{};
    for (int b = 0; b < kBoxesUsed; ++b) {
        EXHBOX& box = ExhBox[b];
        box.nDeviceKind = 2;
        box.nBoxTypeSuggested = 1;
        box.sLocationName.clear();
        box.sSerialNr.clear();
        box.sFanType.clear();
        box.sBoxTypeSuggested.clear();
        box.sSite.clear();
        box.sGroup.clear();
        box.sID.clear();
        box.nFanType = 0;
        box.fM3HNeeded = 0;
        for (int r = 0; r < kBoxRoomsUsed; ++r)
            clearRoom(box.Ruimte[r]);
        RFConfig.ExhBox[b] = box;
    }
    for (int w = 0; w < kRoomsUsed; ++w) {
        VALVEROOM& room = ValveRoom[w];
        room.sRuimteNaam.clear();
        room.nFunctie = 0;
        room.fQTheroretical = 0;
        for (int p = 0; p < kBoxRoomUnits; ++p)
            room.Valve[p] = VALVES{};
    }
}

void Project::closeGaps() {
    const auto hasSerial = [](const TOESTELLEN& t) { return !t.sSerialNr.isEmpty(); };
    const auto hasName = [](const auto& room) { return !room.sRuimteNaam.isEmpty(); };
    compact(Ruimte, kRoomsUsed, hasName);
    for (int r = 0; r < kRoomsUsed; ++r)
        compact(Ruimte[r].Toestel, kUnitsPerRoom, hasSerial);
    compact(ExhBox, kBoxesUsed, [](const EXHBOX& b) { return !b.sSerialNr.isEmpty(); });
    for (int b = 0; b < kBoxesUsed; ++b) {
        // A free box slot keeps the values a cleared box has.
        if (ExhBox[b].sSerialNr.isEmpty()) {
            ExhBox[b].nDeviceKind = 2;
            ExhBox[b].nBoxTypeSuggested = 1;
        }
        compact(ExhBox[b].Ruimte, kBoxRoomsUsed, hasName);
        for (int r = 0; r < kBoxRoomsUsed; ++r)
            compact(ExhBox[b].Ruimte[r].Toestel, kBoxRoomUnits, hasSerial);
    }
    compact(ValveRoom, kRoomsUsed, hasName);
    for (int w = 0; w < kRoomsUsed; ++w)
        compact(ValveRoom[w].Valve, kBoxRoomUnits, [](const VALVES& v) { return v.fQnomToSet > 0; });
}

int Project::roomCount() const {
    int n = 0;
    while (n < kRoomsUsed && !Ruimte[n].sRuimteNaam.isEmpty())
        ++n;
    return n;
}

int Project::wetRoomCount() const {
    int n = 0;
    while (n < kRoomsUsed && !ValveRoom[n].sRuimteNaam.isEmpty())
        ++n;
    return n;
}

int Project::boxCount() const {
    int n = 0;
    while (n < kBoxesUsed && !ExhBox[n].sSerialNr.isEmpty())
        ++n;
    return n;
}

} // namespace veltrix
