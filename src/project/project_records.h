#pragma once

#include <QString>

#include <array>

namespace veltrix {

// Sizes of the project arrays. Each array holds exactly the slots that the pages, the project file,
// clearing and the upload reach, and no more: the project is a few hundred kilobytes of records
// that are all value-initialised, so every spare slot would cost resident memory in both programs.
inline constexpr int kRoomsUsed = 15;               // slots 0 to 14 hold rooms
inline constexpr int kScratchRoom = 15;             // the room being entered, until committed
inline constexpr int kRoomArray = kScratchRoom + 1; // RUIMTES / VALVEROOM arrays of the project
inline constexpr int kUnitsPerRoom = 4;             // unit (and valve) slots 0 to 3 are used by the pages
inline constexpr int kBoxRoomUnits = 5;             // unit slots 0 to 4 of a box room (file and clearing)
inline constexpr int kUnitArray = kBoxRoomUnits;    // TOESTELLEN / VALVES arrays: slot 4 too, which
                                                    // clearing, the valve file keys and the totals reach
inline constexpr int kBoxesUsed = 9;                // box slots 0 to 8
inline constexpr int kBoxArray = kBoxesUsed;        // EXHBOX arrays
inline constexpr int kBoxRoomsUsed = 15;            // rooms per box, slots 0 to 14
inline constexpr int kBoxRoomArray = kBoxRoomsUsed; // the RUIMTES array of a box
inline constexpr int kRfUnits = kRoomsUsed * kBoxRoomUnits; // packed units: room for every unit slot

// One refresh unit: one unit slot of a dry room. Fields in stored order; an empty serial number is a
// free slot. Floats are 32-bit as the devices and the file's values expect.
struct TOESTELLEN {
    QString sSerialNr;
    float fQmeasured = 0;
    float fQnomToSet = 0;
    float fQMax = 0;
    QString sSite;
    QString sGroup;
    QString sID;
    QString sCountryCode;
    int nCountryCode = 0;
    QString sProductType;
    int nProductType = 0;
    QString sFanType;
    int nFanType = 0;
    QString sRefreshRefrenceName;
};

// A dry room with its unit slots; an empty name is a free slot.
struct RUIMTES {
    QString sRuimteNaam;
    int nFunctie = 0;
    float fQTheroretical = 0;
    std::array<TOESTELLEN, kUnitArray> Toestel{};
};

// One extraction valve; in use when fQnomToSet > 0.
struct VALVES {
    float fQnomToSet = 0;
    float fQmeasured = 0;
    QString sValveRefrenceName;
};

// A wet room with its valve slots; an empty name is a free slot.
struct VALVEROOM {
    QString sRuimteNaam;
    int nFunctie = 0;
    float fQTheroretical = 0;
    std::array<VALVES, kUnitArray> Valve{};
};

// An exhaust box and copies of the rooms it serves; an empty serial number is a free slot.
struct EXHBOX {
    int nDeviceKind = 2;
    QString sLocationName;
    QString sSerialNr;
    QString sFanType;
    int nFanType = 0;
    int nBoxTypeSuggested = 1;
    QString sBoxTypeSuggested;
    QString sSite;
    QString sGroup;
    QString sID;
    float fM3HNeeded = 0;
    std::array<RUIMTES, kBoxRoomArray> Ruimte{};

    // Whether any of the box's room slots 0 to 14 holds a room.
    bool hasRooms() const {
        for (int r = 0; r < kBoxRoomsUsed; ++r)
            if (!Ruimte[std::size_t(r)].sRuimteNaam.isEmpty()) return true;
        return false;
    }
};

// The packed copy the upload page works from: units in room order, boxes in slot order. It has a slot
// for every unit slot and every box slot the project has, so the packing never runs out of room,
// and none beyond them.
struct RFPROUDUCTCONFIGURATION {
    std::array<TOESTELLEN, kRfUnits> Toestel{};
    std::array<EXHBOX, kBoxArray> ExhBox{};
};

// The one project the main window holds: rooms, wet rooms, boxes, the packed upload copy and the
// project-level numbers. The project name, file name and general-information texts live in the
// fields of their edits. About 350 kB: allocate it once (the Application owns it). UI thread.
struct Project {
    std::array<RUIMTES, kRoomArray> Ruimte{};
    std::array<VALVEROOM, kRoomArray> ValveRoom{};
    std::array<EXHBOX, kBoxArray> ExhBox{};
    RFPROUDUCTCONFIGURATION RFConfig;
    int nSiteNr = 2;
    int nCountryCode = 0;
    float fTotalM3HRefUnits = 0;
    float fTotalM3HValves = 0;
    int nQMinRoom = 0;
    int nQMaxRoom = 0;

    // The data part of ClearRoomsClick: rooms, boxes (and their packed copies) and wet rooms of
    // slots 0 to 14 emptied; scratch slots, site number and country stay.
    void clearRooms();
    // Moves used slots up over free ones (rooms, units, boxes, box rooms, wet rooms, valves), so
    // that list line i is slot i even for a hand-edited file with holes.
    void closeGaps();

    int roomCount() const;
    int wetRoomCount() const;
    int boxCount() const;
};

} // namespace veltrix
