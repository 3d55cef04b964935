/*
 * Tests the project data model: clearing and gap-closing on a Project, the address helpers and the
 * readdress passes, deep copying of room records, and the code-table lookups. Each Project test
 * builds a fresh Project on the heap, fills a few chosen slots, runs one operation, and then
 * checks the fields that should change and those that should not. No test relies on another having
 * run first.
 */
#include "project/addresses.h"
#include "project/code_tables.h"
#include "project/project_records.h"

#include <gtest/gtest.h>

#include <memory>

using namespace veltrix;

namespace {

// Builds an occupied unit record with the given serial and flow. The fixed fQMax of 90 lets a test
// see that clearing resets it to 0.
TOESTELLEN unit(const QString& serial, float qnom = 50) {
    TOESTELLEN t;
    t.sSerialNr = serial;
    t.fQnomToSet = qnom;
    t.fQMax = 90;
    t.sCountryCode = QStringLiteral("BE");
    t.sProductType = QStringLiteral("manual");
    t.nProductType = 1;
    return t;
}

} // namespace

// Expects clearRooms to reset slots 0 and 14 of Ruimte and ValveRoom, including their units, and
// leave slot 15. Every box in use should go back to device kind 2 and suggested type 1, in
// RFConfig too, and RFConfig units should be wiped. nSiteNr and nCountryCode should survive.
TEST(ProjectModel, ClearEmptiesRoomsBoxesAndWetRoomsButKeepsScratchSlotsAndProjectNumbers) {
    auto p = std::make_unique<Project>();
    p->nSiteNr = 7;
    p->nCountryCode = 1;
    // Slot 15 is filled like the others, so the later check proves that clearRooms skips it rather
    // than finding it already empty.
    for (int r : {0, 14, 15}) {
        p->Ruimte[r].sRuimteNaam = QStringLiteral("room %1").arg(r);
        p->Ruimte[r].nFunctie = 3;
        p->Ruimte[r].fQTheroretical = 120;
        p->Ruimte[r].Toestel[4] = unit(QStringLiteral("1111222233334444"));
        p->ValveRoom[r].sRuimteNaam = QStringLiteral("wet %1").arg(r);
        p->ValveRoom[r].Valve[4].fQnomToSet = 50;
    }
    // Box 8 gets kind 0 and suggested type 3, which differ from the reset values, so the loop
    // below can prove they were reset to 2 and 1.
    p->ExhBox[8].sSerialNr = QStringLiteral("9999000011112222");
    p->ExhBox[8].nBoxTypeSuggested = 3;
    p->ExhBox[8].nDeviceKind = 0;
    p->ExhBox[8].fM3HNeeded = 300;
    p->ExhBox[8].Ruimte[14].sRuimteNaam = QStringLiteral("copy");
    p->ExhBox[8].Ruimte[14].Toestel[4] = unit(QStringLiteral("5555"));
    p->RFConfig.Toestel[19] = unit(QStringLiteral("stale unit"));

    p->clearRooms();

    for (int r : {0, 14}) {
        EXPECT_TRUE(p->Ruimte[r].sRuimteNaam.isEmpty());
        EXPECT_EQ(p->Ruimte[r].nFunctie, 0);
        EXPECT_EQ(p->Ruimte[r].fQTheroretical, 0);
        EXPECT_TRUE(p->Ruimte[r].Toestel[4].sSerialNr.isEmpty());
        EXPECT_EQ(p->Ruimte[r].Toestel[4].fQMax, 0);
        EXPECT_TRUE(p->ValveRoom[r].sRuimteNaam.isEmpty());
        EXPECT_EQ(p->ValveRoom[r].Valve[4].fQnomToSet, 0);
    }
    // The room being entered stays.
    EXPECT_EQ(p->Ruimte[15].sRuimteNaam, "room 15");
    EXPECT_EQ(p->ValveRoom[15].sRuimteNaam, "wet 15");
    // Only the first kBoxesUsed boxes are checked for the reset defaults.
    for (int b = 0; b < kBoxesUsed; ++b) {
        EXPECT_EQ(p->ExhBox[b].nDeviceKind, 2) << b;
        EXPECT_EQ(p->ExhBox[b].nBoxTypeSuggested, 1) << b;
        EXPECT_TRUE(p->ExhBox[b].sSerialNr.isEmpty());
        EXPECT_EQ(p->RFConfig.ExhBox[b].nDeviceKind, 2);
    }
    EXPECT_EQ(p->ExhBox[8].fM3HNeeded, 0);
    EXPECT_TRUE(p->ExhBox[8].Ruimte[14].sRuimteNaam.isEmpty());
    EXPECT_TRUE(p->ExhBox[8].Ruimte[14].Toestel[4].sSerialNr.isEmpty());
    EXPECT_TRUE(p->RFConfig.Toestel[19].sSerialNr.isEmpty());
    EXPECT_EQ(p->nSiteNr, 7);
    EXPECT_EQ(p->nCountryCode, 1);
}

// Each case pairs a site, room and slot with the group and ID it must produce. For example, site
// 5, room 2, slot 1 gives "C" and "22", and site 98, room 14, slot 3 gives "O" and "144". The site
// text is always the plain site number.
TEST(ProjectModel, AddressesFollowTheSlots) {
    struct Case {
        int site, room, slot;
        const char *group, *id;
    };
    for (const Case& c : {Case{5, 2, 1, "C", "22"}, Case{5, 1, 1, "B", "12"}, Case{1, 0, 0, "A", "1"},
                          Case{98, 14, 3, "O", "144"}}) {
        const SgiAddress a = unitAddress(c.site, c.room, c.slot);
        EXPECT_EQ(a.sSite, QString::number(c.site));
        EXPECT_EQ(a.sGroup, c.group);
        EXPECT_EQ(a.sID, c.id);
    }
    // Box addresses use their own groups: box 0 gives "Q" and "9", and box 8 gives "Y" and "89".
    EXPECT_EQ(boxAddress(3, 0).sGroup, "Q");
    EXPECT_EQ(boxAddress(3, 0).sID, "9");
    EXPECT_EQ(boxAddress(3, 8).sGroup, "Y");
    EXPECT_EQ(boxAddress(3, 8).sID, "89");
}

// readdressUnits takes the address from the unit's current room slot and nSiteNr. After the room
// moves from slot 2 to 1 and the site becomes 6, the same unit reads "6", "B" and "12".
TEST(ProjectModel, ReaddressingAfterARoomMovesUpAndASiteChange) {
    auto p = std::make_unique<Project>();
    p->nSiteNr = 5;
    p->Ruimte[2].sRuimteNaam = QStringLiteral("bed");
    p->Ruimte[2].Toestel[1] = unit(QStringLiteral("A1"));
    readdressUnits(*p);
    EXPECT_EQ(p->Ruimte[2].Toestel[1].sSite, "5");
    EXPECT_EQ(p->Ruimte[2].Toestel[1].sGroup, "C");
    EXPECT_EQ(p->Ruimte[2].Toestel[1].sID, "22");
    // Room slot 1 deleted: the following rooms move up.
    p->Ruimte[1] = p->Ruimte[2];
    p->Ruimte[2] = RUIMTES{};
    p->nSiteNr = 6;
    readdressUnits(*p);
    EXPECT_EQ(p->Ruimte[1].Toestel[1].sSite, "6");
    EXPECT_EQ(p->Ruimte[1].Toestel[1].sGroup, "B");
    EXPECT_EQ(p->Ruimte[1].Toestel[1].sID, "12");
    // Free unit slots get no address.
    EXPECT_TRUE(p->Ruimte[1].Toestel[0].sGroup.isEmpty());

    // Only box 8 gets a serial, so readdressBoxes must address it and leave the empty box 0
    // without a group.
    p->ExhBox[8].sSerialNr = QStringLiteral("B8");
    readdressBoxes(*p);
    EXPECT_EQ(p->ExhBox[8].sGroup, "Y");
    EXPECT_EQ(p->ExhBox[8].sID, "89");
    EXPECT_TRUE(p->ExhBox[0].sGroup.isEmpty());
}

// Copying a RUIMTES must duplicate every unit. Changing the copy's serials and flows must leave
// the source's "S0", "S1" and so on, and their flows, as they were.
TEST(ProjectModel, CopyingARoomIsDeep) {
    RUIMTES source;
    source.sRuimteNaam = QStringLiteral("living");
    for (int i = 0; i < kUnitArray; ++i)
        source.Toestel[i] = unit(QStringLiteral("S%1").arg(i), float(i));
    RUIMTES copy = source;
    for (int i = 0; i < kUnitArray; ++i) {
        EXPECT_EQ(copy.Toestel[i].sSerialNr, source.Toestel[i].sSerialNr);
        copy.Toestel[i].sSerialNr = QStringLiteral("changed");
        copy.Toestel[i].fQnomToSet = 999;
    }
    for (int i = 0; i < kUnitArray; ++i) {
        EXPECT_EQ(source.Toestel[i].sSerialNr, QStringLiteral("S%1").arg(i));
        EXPECT_EQ(source.Toestel[i].fQnomToSet, float(i));
    }
}

// closeGaps should move the rooms in slots 1 and 4 to slots 0 and 1 in order, and pack the unit in
// slot 2 down to slot 0. Box 3 should move to box 0, with slot 3 reset to device kind 2. ValveRoom
// 15 should stay untouched and not be counted by wetRoomCount.
TEST(ProjectModel, ClosingGapsKeepsOrderAndLeavesTheScratchSlot) {
    auto p = std::make_unique<Project>();
    p->Ruimte[1].sRuimteNaam = QStringLiteral("b");
    p->Ruimte[4].sRuimteNaam = QStringLiteral("e");
    p->Ruimte[4].Toestel[2] = unit(QStringLiteral("U"));
    p->ValveRoom[15].sRuimteNaam = QStringLiteral("scratch");
    p->ExhBox[3].sSerialNr = QStringLiteral("BOX");
    p->closeGaps();
    EXPECT_EQ(p->Ruimte[0].sRuimteNaam, "b");
    EXPECT_EQ(p->Ruimte[1].sRuimteNaam, "e");
    EXPECT_EQ(p->Ruimte[1].Toestel[0].sSerialNr, "U");
    EXPECT_TRUE(p->Ruimte[4].sRuimteNaam.isEmpty());
    EXPECT_EQ(p->roomCount(), 2);
    EXPECT_EQ(p->ExhBox[0].sSerialNr, "BOX");
    EXPECT_EQ(p->boxCount(), 1);
    EXPECT_EQ(p->ExhBox[3].nDeviceKind, 2);
    EXPECT_EQ(p->wetRoomCount(), 0);
    EXPECT_EQ(p->ValveRoom[15].sRuimteNaam, "scratch");
}

// Dry-room codes outside the table give "NA", and wet-room codes past 5 give "other".
// productTypeText and productTypeIndex round-trip for 0 to 5. Box type "450" maps to 3, "350" to
// 2, and unknown text to 0.
TEST(CodeTables, TextsAndRanges) {
    EXPECT_EQ(dryRoomText(0), "NA");
    EXPECT_EQ(dryRoomText(4), "bedroom");
    EXPECT_EQ(dryRoomCaption(4), "Bed room");
    EXPECT_EQ(dryRoomText(9), "NA");
    EXPECT_EQ(dryRoomFlowRange(3).min, 75);
    EXPECT_EQ(dryRoomFlowRange(3).max, 150);
    EXPECT_EQ(dryRoomFlowRange(5).max, 72);
    EXPECT_EQ(wetRoomText(2), "open kitchen");
    EXPECT_EQ(wetRoomText(6), "other");
    EXPECT_EQ(wetRoomText(42), "other");
    EXPECT_EQ(wetRoomFlowRange(5).min, 25);
    EXPECT_EQ(wetRoomFlowRange(5).max, 75);
    EXPECT_EQ(wetRoomFlowRange(6).max, 150);
    for (int t = 0; t <= 5; ++t)
        EXPECT_EQ(productTypeIndex(productTypeText(t)), t);
    EXPECT_TRUE(isBalancedRefreshUnit(productTypeIndex("man co2")));
    EXPECT_FALSE(isBalancedRefreshUnit(productTypeIndex("bms slave")));
    EXPECT_FALSE(isBalancedRefreshUnit(productTypeIndex("bms")));
    EXPECT_EQ(countryIndex("GE"), 3);
    EXPECT_EQ(countryText(1), "NL");
    EXPECT_EQ(projectCountryItem(1), "nl");
    EXPECT_EQ(boxTypeText(3), "450");
    EXPECT_EQ(boxTypeCode("350"), 2);
    EXPECT_EQ(boxTypeCode("999"), 0);
}
