/*
 * Computes the wet rooms' valve flows and manages the project's fixed arrays of room and valve
 * slots. Each room's theoretical flow is divided among its valve slots with a flow above 0. Rooms
 * and valves are kept without gaps, because deletions move later slots up. A new room is entered
 * in the scratch slot, and commitWetRoom copies it into the first free slot.
 */
#include "project/valve_flows.h"

#include <QtMath>

namespace veltrix {

namespace {

// Valve slots that take part in sharing a room's flow; the pages show only the first four.
constexpr int kSharingSlots = 5;
// The sharing loops index Valve[0] to Valve[4], so the build fails if a room's slot array is
// smaller than that.
static_assert(kSharingSlots <= kUnitArray, "every sharing slot is a slot of the room");

} // namespace

bool isWetRoomInUse(const VALVEROOM& room) {
    return !room.sRuimteNaam.isEmpty();
}

int sharingValves(const VALVEROOM& room) {
    int k = 0;
    for (int v = 0; v < kSharingSlots; ++v)
        if (room.Valve[v].fQnomToSet > 0) ++k;
    return k;
}

void shareRoomFlow(VALVEROOM& room) {
    const int k = sharingValves(room);
    // A room without valves keeps its flows, and this also keeps flow / k from dividing by zero.
    if (k == 0) return;
    // The flow is truncated before sharing. For a flow of 10.6 over three valves, each valve gets
    // 3, and the last one also takes the 1.6 left over, ending at 4.6.
    const int flow = int(room.fQTheroretical);
    int sum = 0;
    for (int v = 0; v < kSharingSlots; ++v) {
        if (room.Valve[v].fQnomToSet <= 0) continue;
        room.Valve[v].fQnomToSet = float(flow / k);
        sum += flow / k;
    }
    // Slots never have gaps, so the k sharing valves are slots 0 to k - 1.
    if (float(sum) != room.fQTheroretical) room.Valve[k - 1].fQnomToSet += room.fQTheroretical - float(sum);
}

void shareValveFlows(Project& p) {
    for (int w = 0; w < kRoomsUsed; ++w)
        if (isWetRoomInUse(p.ValveRoom[w])) shareRoomFlow(p.ValveRoom[w]);
}

float valveFlowTotal(const Project& p) {
    float total = 0;
    for (int w = 0; w < kRoomsUsed; ++w) {
        if (!isWetRoomInUse(p.ValveRoom[w])) continue;
        for (int v = 0; v < kUnitsPerRoom; ++v)
            if (p.ValveRoom[w].Valve[v].fQnomToSet > 0) total += p.ValveRoom[w].Valve[v].fQnomToSet;
    }
    return total;
}

float recalculateValves(Project& p) {
    shareValveFlows(p);
    p.fTotalM3HValves = valveFlowTotal(p);
    return p.fTotalM3HValves;
}

int addValve(VALVEROOM& room) {
    int slot = 0;
    // With no gaps, the first slot without a flow is also the count of valves. A room of 90 with
    // two valves adds slot 2 and gives slots 0 to 2 each 30.
    while (slot < kUnitsPerRoom && room.Valve[slot].fQnomToSet > 0)
        ++slot;
    if (slot == kUnitsPerRoom) return -1;
    for (int v = 0; v <= slot; ++v)
        room.Valve[v].fQnomToSet = room.fQTheroretical / float(slot + 1);
    return slot;
}

void deleteValve(VALVEROOM& room, int slot) {
    if (slot < 0 || slot >= kUnitsPerRoom) return;
    // The sharing slots after it move up; the last of them, the last valve slot, is left free.
    for (int v = slot; v < kSharingSlots - 1; ++v)
        room.Valve[v] = room.Valve[v + 1];
    room.Valve[kSharingSlots - 1] = VALVES{};
}

QStringList wetRoomNames(const Project& p) {
    QStringList names;
    for (int w = 0; w < kRoomsUsed; ++w)
        if (isWetRoomInUse(p.ValveRoom[w])) names << p.ValveRoom[w].sRuimteNaam;
    return names;
}

int findWetRoom(const Project& p, const QString& name) {
    // Free slots have empty names, so without this check an empty name would match the first free
    // slot.
    if (name.isEmpty()) return -1;
    for (int w = 0; w < kRoomsUsed; ++w)
        if (p.ValveRoom[w].sRuimteNaam.compare(name, Qt::CaseInsensitive) == 0) return w;
    return -1;
}

int commitWetRoom(Project& p) {
    for (int w = 0; w < kRoomsUsed; ++w) {
        if (isWetRoomInUse(p.ValveRoom[w])) continue;
        // The scratch room is left as it is; BitBtn49Click clears it before a new entry.
        p.ValveRoom[w] = p.ValveRoom[kScratchRoom];
        return w;
    }
    return -1;
}

void deleteWetRoom(Project& p, int slot) {
    if (slot < 0 || slot >= kRoomsUsed) return;
    for (int w = slot; w < kRoomsUsed - 1; ++w)
        p.ValveRoom[w] = p.ValveRoom[w + 1];
    p.ValveRoom[kRoomsUsed - 1] = VALVEROOM{};
}

QString wholeFlow(float flow) {
    return QString::number(qRound(flow));
}

} // namespace veltrix
