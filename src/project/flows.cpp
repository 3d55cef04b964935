/*
 * Splits each room's flow over its units, sums the units' flows into project and box totals, and
 * suggests a box type from a box's needed flow. It also packs the project's units and filled boxes
 * into RFConfig, from which productSerials lists the serial numbers. recalcRooms readdresses the
 * units before sharing. neededFlow reads the flows that sharing writes, so it depends on an
 * earlier recalc.
 */
#include "project/flows.h"

#include "project/addresses.h"
#include "project/project_records.h"

namespace veltrix {

namespace {

// Rooms without units in use keep their units' flows as they were.
void shareRoomFlow(RUIMTES& room) {
    int used = 0;
    for (int s = 0; s < kUnitsPerRoom; ++s)
        if (unitInUse(room.Toestel[s].sSerialNr)) ++used;
    if (used == 0) return;
    // The flow is cut to an integer before dividing: 100 m3/h over 3 units gives 33 each.
    const int share = int(room.fQTheroretical) / used;
    int sum = 0;
    for (int s = 0; s < kUnitsPerRoom; ++s) {
        TOESTELLEN& unit = room.Toestel[s];
        if (!unitInUse(unit.sSerialNr)) continue;
        unit.fQnomToSet = float(share);
        sum += share;
    }
    // The units sit in slots 0 to used - 1 (slots never have gaps): the last one takes what the
    // integer division left over, up or down.
    if (float(sum) != room.fQTheroretical)
        room.Toestel[used - 1].fQnomToSet += room.fQTheroretical - float(sum);
}

} // namespace

// A serial counts as in use only when it sorts after "0"; an empty serial and "0" itself do not.
bool unitInUse(const QString& sSerialNr) {
    return QString::compare(sSerialNr, QStringLiteral("0"), Qt::CaseSensitive) > 0;
}

void recalcRooms(Project& p) {
    readdressUnits(p);
    float total = 0;
    for (int r = 0; r < kRoomsUsed; ++r) {
        RUIMTES& room = p.Ruimte[r];
        if (room.sRuimteNaam.isEmpty()) continue;
        shareRoomFlow(room);
        // Every unit with a non-empty serial is summed into the total, including one whose serial
        // is not in use and whose flow sharing left unchanged.
        for (int s = 0; s < kUnitsPerRoom; ++s)
            if (!room.Toestel[s].sSerialNr.isEmpty()) total += room.Toestel[s].fQnomToSet;
    }
    p.fTotalM3HRefUnits = total;
}

// Each of the box's room names is matched to project rooms ignoring case, and their units' shared
// flows are added. Example: rooms of 60 and 45 m3/h give 105.
float neededFlow(const Project& p, const EXHBOX& box) {
    float needed = 0;
    for (int b = 0; b < kBoxRoomsUsed; ++b) {
        const QString& name = box.Ruimte[b].sRuimteNaam;
        if (name.isEmpty()) continue;
        for (int r = 0; r < kRoomsUsed; ++r) {
            const RUIMTES& room = p.Ruimte[r];
            if (room.sRuimteNaam.isEmpty() || room.sRuimteNaam.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            for (int s = 0; s < kUnitsPerRoom; ++s)
                if (!room.Toestel[s].sSerialNr.isEmpty()) needed += room.Toestel[s].fQnomToSet;
        }
    }
    return needed;
}

BoxTypeSuggestion suggestBoxType(float needed) {
    BoxTypeSuggestion s;
    // Above 450 only tooSmall is set; up to 250 gives code 1 and up to 350 code 2. Between those,
    // the default-constructed suggestion is returned.
    if (needed > 450) {
        s.tooSmall = true;
        return s;
    }
    if (needed <= 250) return {1, QStringLiteral("250"), false};
    if (needed <= 350) return {2, QStringLiteral("350"), false};
    return s;
}

void packConfiguration(Project& p) {
    RFPROUDUCTCONFIGURATION& rf = p.RFConfig;
    // The packed configuration is rebuilt from scratch each time, so units and boxes removed since
    // earlier packs do not remain.
    rf = RFPROUDUCTCONFIGURATION{};
    std::size_t next = 0;
    for (int r = 0; r < kRoomsUsed; ++r)
        for (int s = 0; s < kBoxRoomUnits; ++s) {
            const TOESTELLEN& unit = p.Ruimte[r].Toestel[s];
            // Units fill the list in room order without gaps; those past its size are dropped.
            if (unit.sSerialNr.isEmpty() || next >= rf.Toestel.size()) continue;
            rf.Toestel[next++] = unit;
        }
    next = 0;
    for (int b = 0; b < kBoxesUsed; ++b)
        if (!p.ExhBox[b].sSerialNr.isEmpty()) rf.ExhBox[next++] = p.ExhBox[b];
}

// Units come before boxes, in packed order, which is the order the upload's product list shows.
QStringList productSerials(const Project& p) {
    QStringList serials;
    for (const TOESTELLEN& unit : p.RFConfig.Toestel)
        if (!unit.sSerialNr.isEmpty()) serials << unit.sSerialNr;
    for (const EXHBOX& box : p.RFConfig.ExhBox)
        if (!box.sSerialNr.isEmpty()) serials << box.sSerialNr;
    return serials;
}

} // namespace veltrix
