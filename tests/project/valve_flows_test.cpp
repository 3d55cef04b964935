/*
 * Tests the valve flow functions that work on a Project's wet room slots: adding and deleting
 * valves, sharing a room's flow over its valves, finding, committing and deleting rooms, and
 * formatting flows. The helpers build an empty project, name a room slot and give it a flow, then
 * read back the per-valve flows to set. A room counts only when its slot has a name, and
 * kScratchRoom is a separate slot for the room being entered. It is copied into the first free
 * room slot on commit. Valve slots hold five records, while adding valves stops at four.
 */
#include "project/project_records.h"
#include "project/valve_flows.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Each case uses a fresh default project, so valves and totals never carry over between cases.
std::unique_ptr<Project> emptyProject() {
    return std::make_unique<Project>();
}

// Sets only the name and the room's flow; giving a slot a name is what makes it count as a wet
// room.
VALVEROOM& wetRoom(Project& p, int slot, const QString& name, float flow) {
    VALVEROOM& room = p.ValveRoom[slot];
    room.sRuimteNaam = name;
    room.fQTheroretical = flow;
    return room;
}

// Reads fQnomToSet for the first `count` valve slots; the default of five also covers the fifth
// slot, which only a project file fills.
std::vector<float> flowsOf(const VALVEROOM& room, int count = 5) {
    std::vector<float> flows;
    for (int v = 0; v < count; ++v)
        flows.push_back(room.Valve[v].fQnomToSet);
    return flows;
}

} // namespace

// Each share is the room's flow divided by the number of valves, cut to a whole number, and the
// last valve takes what remains. For example, 50 over 3 gives 16 and 16, then 50 - 32 = 18.
// Likewise 150 over 4 gives 37 three times, then 150 - 111 = 39.
TEST(ValveFlows, ValvesShareTheRoomFlowInWholeNumbersAndTheLastTakesTheRest) {
    struct Case {
        float flow;
        int valves;
        std::vector<float> shares; // valve slots 0 to 4
    };
    const Case cases[] = {
        {50, 1, {50, 0, 0, 0, 0}},
        {50, 2, {25, 25, 0, 0, 0}},
        {50, 3, {16, 16, 18, 0, 0}},
        {75, 2, {37, 38, 0, 0, 0}},
        {150, 2, {75, 75, 0, 0, 0}},
        {150, 4, {37, 37, 37, 39, 0}},
        {25, 3, {8, 8, 9, 0, 0}},
        // A flow with a fraction (only a project file gives one): the shares are whole, the last
        // one carries the fraction so that they still add up to the room's flow.
        {75.5f, 2, {37, 38.5f, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto p = emptyProject();
        VALVEROOM& room = wetRoom(*p, 0, QStringLiteral("Kitchen"), c.flow);
        for (int v = 0; v < c.valves; ++v)
            ASSERT_EQ(addValve(room), v);
        // The return value and fTotalM3HValves both equal the room's whole flow, because the last
        // share takes up any remainder.
        EXPECT_EQ(recalculateValves(*p), c.flow) << c.flow << " over " << c.valves;
        EXPECT_EQ(p->fTotalM3HValves, c.flow);
        EXPECT_EQ(flowsOf(room), c.shares) << c.flow << " over " << c.valves;
    }
}

// addValve returns the new slot's index and gives every used slot the unrounded share, here 50/3.
// The rounding only happens in recalculateValves.
TEST(ValveFlows, AddingAValveGivesEverySlotUpToItAProvisionalShare) {
    auto p = emptyProject();
    VALVEROOM& room = wetRoom(*p, 0, QStringLiteral("Bath"), 50);
    EXPECT_EQ(addValve(room), 0);
    EXPECT_EQ(addValve(room), 1);
    EXPECT_EQ(addValve(room), 2);
    const float third = 50.0f / 3.0f;
    EXPECT_EQ(flowsOf(room), (std::vector<float>{third, third, third, 0, 0}));
    EXPECT_EQ(addValve(room), 3);

    // A fifth valve does not fit; nothing changes.
    room.Valve[3].sValveRefrenceName = QStringLiteral("V4");
    const std::vector<float> before = flowsOf(room);
    // A fifth add is refused with -1, and no flow or field of the existing valves changes.
    EXPECT_EQ(addValve(room), -1);
    EXPECT_EQ(flowsOf(room), before);
    EXPECT_EQ(room.Valve[3].sValveRefrenceName, "V4");
}

// Three valves are given measured flows 10, 11 and 12 and the names V1 to V3, so the test can see
// which record moved where.
TEST(ValveFlows, DeletingAValveMovesTheFollowingOnesUpAndTheRestShare) {
    auto p = emptyProject();
    VALVEROOM& room = wetRoom(*p, 0, QStringLiteral("Bath"), 50);
    for (int v = 0; v < 3; ++v) {
        addValve(room);
        room.Valve[v].fQmeasured = float(10 + v);
        room.Valve[v].sValveRefrenceName = QStringLiteral("V%1").arg(v + 1);
    }
    recalculateValves(*p);

    // Deleting slot 1 moves V3's whole record into slot 1 and clears slot 2, which leaves two
    // valves. After recalculating they share 50 as 25 and 25.
    deleteValve(room, 1);
    EXPECT_EQ(room.Valve[0].sValveRefrenceName, "V1");
    EXPECT_EQ(room.Valve[1].sValveRefrenceName, "V3"); // the whole record moved up
    EXPECT_EQ(room.Valve[1].fQmeasured, 12);
    EXPECT_EQ(room.Valve[2].fQnomToSet, 0);
    EXPECT_TRUE(room.Valve[2].sValveRefrenceName.isEmpty());
    EXPECT_EQ(sharingValves(room), 2);
    recalculateValves(*p);
    EXPECT_EQ(flowsOf(room), (std::vector<float>{25, 25, 0, 0, 0}));

    // The last one, then the only one.
    deleteValve(room, 1);
    recalculateValves(*p);
    EXPECT_EQ(flowsOf(room), (std::vector<float>{50, 0, 0, 0, 0}));
    deleteValve(room, 0);
    // Once no valve is left, the room adds nothing to the total even though its flow is still 50.
    EXPECT_EQ(recalculateValves(*p), 0);
    EXPECT_EQ(sharingValves(room), 0);

    // Five valves, as only a project file can give: the fifth moves up too and its slot is freed.
    for (int v = 0; v < 5; ++v) {
        room.Valve[v].fQnomToSet = 10;
        room.Valve[v].sValveRefrenceName = QStringLiteral("F%1").arg(v + 1);
    }
    deleteValve(room, 0);
    EXPECT_EQ(room.Valve[3].sValveRefrenceName, "F5");
    EXPECT_EQ(room.Valve[4].fQnomToSet, 0);
    EXPECT_TRUE(room.Valve[4].sValveRefrenceName.isEmpty());
    EXPECT_EQ(sharingValves(room), 4);
}

// Only named room slots take part in sharing and in the total; an unnamed slot and the scratch
// slot keep their stored flows.
TEST(ValveFlows, OnlyNamedWetRoomsShareAndCount) {
    auto p = emptyProject();
    VALVEROOM& kitchen = wetRoom(*p, 0, QStringLiteral("Kitchen"), 150);
    kitchen.Valve[0].fQnomToSet = 10;
    kitchen.Valve[1].fQnomToSet = 10;
    // A free slot with a stray valve, and the room being entered: neither is a room yet.
    p->ValveRoom[1].fQTheroretical = 90;
    p->ValveRoom[1].Valve[0].fQnomToSet = 60;
    VALVEROOM& scratch = wetRoom(*p, kScratchRoom, QStringLiteral("being entered"), 75);
    scratch.Valve[0].fQnomToSet = 40;
    // Five valves, as only a project file can give: all five share, the pages' four count.
    VALVEROOM& bath = wetRoom(*p, 2, QStringLiteral("Bath"), 100);
    for (int v = 0; v < 5; ++v)
        bath.Valve[v].fQnomToSet = 1;

    // The kitchen counts 150, and the bath's five valves each get 100/5 = 20. Only four of them
    // enter the total, so the total is 150 + 80 = 230, not 250.
    EXPECT_EQ(recalculateValves(*p), 150 + 4 * 20);
    EXPECT_EQ(flowsOf(kitchen), (std::vector<float>{75, 75, 0, 0, 0}));
    EXPECT_EQ(flowsOf(bath), (std::vector<float>{20, 20, 20, 20, 20}));
    EXPECT_EQ(p->ValveRoom[1].Valve[0].fQnomToSet, 60);
    EXPECT_EQ(scratch.Valve[0].fQnomToSet, 40);
}

// The match is on the whole name with any letter case; a prefix such as "Toilet" does not match,
// and neither does an empty name or the scratch slot.
TEST(ValveFlows, WetRoomsAreFoundByNameInAnyCaseAmongTheFifteenSlots) {
    auto p = emptyProject();
    wetRoom(*p, 0, QStringLiteral("Kitchen"), 150);
    wetRoom(*p, 1, QStringLiteral("Toilet up"), 50);
    wetRoom(*p, kScratchRoom, QStringLiteral("Attic"), 50);
    EXPECT_EQ(findWetRoom(*p, QStringLiteral("kitchen")), 0);
    EXPECT_EQ(findWetRoom(*p, QStringLiteral("TOILET UP")), 1);
    EXPECT_EQ(findWetRoom(*p, QStringLiteral("Toilet")), -1);
    EXPECT_EQ(findWetRoom(*p, QStringLiteral("Attic")), -1); // the scratch slot is no room
    EXPECT_EQ(findWetRoom(*p, QString()), -1);               // free slots have empty names
    // Names come back in slot order, without the scratch slot.
    EXPECT_EQ(wetRoomNames(*p), (QStringList{"Kitchen", "Toilet up"}));
}

// Each commit copies the scratch slot into the lowest free slot and returns that slot's index,
// giving 0 to kRoomsUsed - 1 in turn.
TEST(ValveFlows, CommittingTakesTheFirstFreeSlotUntilFifteenAreInUse) {
    auto p = emptyProject();
    VALVEROOM& scratch = wetRoom(*p, kScratchRoom, QStringLiteral("Room"), 60);
    scratch.nFunctie = 3;
    scratch.Valve[0].sValveRefrenceName = QStringLiteral("ref");
    for (int w = 0; w < kRoomsUsed; ++w) {
        scratch.sRuimteNaam = QStringLiteral("Room %1").arg(w + 1);
        ASSERT_EQ(commitWetRoom(*p), w);
    }
    EXPECT_EQ(p->ValveRoom[4].sRuimteNaam, "Room 5");
    EXPECT_EQ(p->ValveRoom[4].nFunctie, 3);
    EXPECT_EQ(p->ValveRoom[4].fQTheroretical, 60);
    EXPECT_EQ(p->ValveRoom[4].Valve[0].sValveRefrenceName, "ref");
    // A copy: changing the scratch slot leaves the stored room alone.
    scratch.Valve[0].sValveRefrenceName = QStringLiteral("changed");
    // Slot 14 took its copy last, yet it still holds "ref", so each commit copies the valve
    // records rather than sharing them with the scratch slot.
    EXPECT_EQ(p->ValveRoom[14].Valve[0].sValveRefrenceName, "ref");

    scratch.sRuimteNaam = QStringLiteral("Room 16");
    // When every slot is taken, commit returns -1 and stores nothing.
    EXPECT_EQ(commitWetRoom(*p), -1);
    EXPECT_EQ(wetRoomNames(*p).size(), kRoomsUsed);
    EXPECT_FALSE(wetRoomNames(*p).contains(QStringLiteral("Room 16")));

    // Deleting frees the last slot, and the next commit takes it.
    deleteWetRoom(*p, 0);
    // Deleting room 0 moves the others up and frees the last slot, kRoomsUsed - 1, which is where
    // the next commit goes.
    EXPECT_EQ(commitWetRoom(*p), kRoomsUsed - 1);
    EXPECT_EQ(p->ValveRoom[kRoomsUsed - 1].sRuimteNaam, "Room 16");
}

// Room w gets the flow 50 + w, the function w % 5 + 1 and w % 4 + 1 valves, so each moved field
// can be traced back to its room.
TEST(ValveFlows, DeletingAWetRoomMovesTheFollowingRoomsUpWithTheirValves) {
    auto p = emptyProject();
    for (int w = 0; w < kRoomsUsed; ++w) {
        VALVEROOM& room = wetRoom(*p, w, QStringLiteral("Room %1").arg(w), float(50 + w));
        room.nFunctie = w % 5 + 1;
        for (int v = 0; v <= w % 4; ++v)
            addValve(room);
    }
    // After deleting slot 3, slot 3 holds "Room 4" with function 4 % 5 + 1 = 5, flow 54 and 4 % 4
    // + 1 = 1 valve. "Room 5" in slot 4 has 2 valves. The last slot is fully cleared: no name, no
    // valves and no flow.
    deleteWetRoom(*p, 3);
    EXPECT_EQ(p->ValveRoom[2].sRuimteNaam, "Room 2");
    EXPECT_EQ(p->ValveRoom[3].sRuimteNaam, "Room 4");
    EXPECT_EQ(p->ValveRoom[3].nFunctie, 5);
    EXPECT_EQ(p->ValveRoom[3].fQTheroretical, 54);
    EXPECT_EQ(sharingValves(p->ValveRoom[3]), 1);
    EXPECT_EQ(sharingValves(p->ValveRoom[4]), 2); // "Room 5"
    EXPECT_EQ(p->ValveRoom[13].sRuimteNaam, "Room 14");
    EXPECT_TRUE(p->ValveRoom[14].sRuimteNaam.isEmpty());
    EXPECT_EQ(sharingValves(p->ValveRoom[14]), 0);
    EXPECT_EQ(p->ValveRoom[14].fQTheroretical, 0);

    // The last slot itself.
    deleteWetRoom(*p, 13);
    EXPECT_EQ(wetRoomNames(*p).size(), 13);
    EXPECT_EQ(wetRoomNames(*p).last(), "Room 13");
}

// Flows are rounded to the nearest whole number, with a half rounded up: 37.4 gives 37, 37.5 gives
// 38 and 16.6667 gives 17.
TEST(ValveFlows, FlowsShowAsWholeNumbers) {
    EXPECT_EQ(wholeFlow(0), "0");
    EXPECT_EQ(wholeFlow(37.4f), "37");
    EXPECT_EQ(wholeFlow(37.5f), "38");
    EXPECT_EQ(wholeFlow(16.6667f), "17");
    EXPECT_EQ(wholeFlow(1250), "1250");
}
