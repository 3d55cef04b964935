#pragma once

#include "project/project_records.h"

#include <QString>
#include <QStringList>

namespace veltrix {

// The wet rooms' arithmetic: valves sharing their room's flow, the valve total, and the wet-room
// and valve slots taken and freed. Pure functions over the project's records; the page's handlers
// show what they compute.

// A room shares its flow when it has a name; only wet-room slots 0 to 14 are rooms, the scratch
// slot is not.
bool isWetRoomInUse(const VALVEROOM& room);

// Number of valves sharing a room's flow: the valve slots 0 to 4 with a flow above 0. A fifth slot
// is only ever filled by a project file, and shares all the same.
int sharingValves(const VALVEROOM& room);

// Gives each sharing valve of the room an equal whole share of the room's flow (truncated to a
// whole number first); the last one takes what integer division leaves over, up or down, so the
// shares add up to the room's flow: 75 over two valves is 37 and 38.
void shareRoomFlow(VALVEROOM& room);
// shareRoomFlow for every wet room in use.
void shareValveFlows(Project& p);
// The flow of valve slots 0 to 3 above 0 over all wet rooms in use.
float valveFlowTotal(const Project& p);
// Shares every room's flow, then stores and returns the valve total (fTotalM3HValves).
float recalculateValves(Project& p);

// Valve slots of a room, 0 to 3.
// Takes the first free valve slot, giving it and the slots before it a provisional equal share of
// the room's flow; returns the slot, or -1 when all four are in use (nothing changes then).
int addValve(VALVEROOM& room);
// Frees valve slot `slot` by moving the following slots up one place.
void deleteValve(VALVEROOM& room, int slot);

// Wet-room slots 0 to 14.
// The names of the wet rooms in use, in slot order: the lines of the wet-room list.
QStringList wetRoomNames(const Project& p);
// The slot holding a room of this name, ignoring case; -1 when none does (or the name is empty).
int findWetRoom(const Project& p, const QString& name);
// Copies the scratch slot (name, function, flow and valves) into the first free slot; returns it, or
// -1 when all fifteen are in use (nothing is stored then).
int commitWetRoom(Project& p);
// Removes the room in `slot`, moving the following rooms up with their valves; the last slot is
// left empty.
void deleteWetRoom(Project& p, int slot);

// A flow as the page shows it: rounded to a whole number.
QString wholeFlow(float flow);

} // namespace veltrix
