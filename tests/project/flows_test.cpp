// The project's flow arithmetic and the packing for the upload, on records built in the test.
#include "project/flows.h"
#include "project/project_records.h"

#include <gtest/gtest.h>

#include <memory>

using namespace veltrix;

namespace {

QString serial(int n) {
    return QStringLiteral("10240000%1").arg(n, 8, 10, QLatin1Char('0'));
}

void fillRoom(Project& p, int r, const QString& name, float flow, int units, int firstSerial) {
    p.Ruimte[r].sRuimteNaam = name;
    p.Ruimte[r].fQTheroretical = flow;
    for (int s = 0; s < units; ++s)
        p.Ruimte[r].Toestel[s].sSerialNr = serial(firstSerial + s);
}

} // namespace

TEST(Flows, RoomSharesAddUpToTheRoomFlow) {
    struct Case {
        float flow;
        int units;
        std::vector<float> shares;
    };
    for (const Case& c :
         {Case{75, 2, {37, 38}}, Case{75, 3, {25, 25, 25}}, Case{150, 1, {150}},
          Case{72, 4, {18, 18, 18, 18}}, Case{73, 4, {18, 18, 18, 19}}, Case{25, 3, {8, 8, 9}}}) {
        auto p = std::make_unique<Project>();
        fillRoom(*p, 0, "Room", c.flow, c.units, 1);
        recalcRooms(*p);
        for (int s = 0; s < c.units; ++s)
            EXPECT_EQ(p->Ruimte[0].Toestel[s].fQnomToSet, c.shares[std::size_t(s)])
                << c.flow << "/" << c.units;
        EXPECT_EQ(p->fTotalM3HRefUnits, c.flow);
    }
}

TEST(Flows, AddressesFollowSlotsAndSiteAndUnnamedRoomsCountNothing) {
    auto p = std::make_unique<Project>();
    p->nSiteNr = 5;
    fillRoom(*p, 0, "A", 50, 1, 1);
    fillRoom(*p, 2, "C", 60, 2, 10);
    // Units left in a slot whose room has no name are not counted in the total.
    p->Ruimte[1].Toestel[0].sSerialNr = serial(99);
    p->Ruimte[1].Toestel[0].fQnomToSet = 40;
    recalcRooms(*p);
    const TOESTELLEN& u = p->Ruimte[2].Toestel[1];
    EXPECT_EQ(u.sSite, "5");
    EXPECT_EQ(u.sGroup, "C");
    EXPECT_EQ(u.sID, "22");
    EXPECT_EQ(p->fTotalM3HRefUnits, 110);
    p->nSiteNr = 12;
    recalcRooms(*p);
    EXPECT_EQ(p->Ruimte[0].Toestel[0].sSite, "12");
}

TEST(Flows, BoxTypeSuggestion) {
    struct Case {
        float needed;
        int code;
        const char* text;
        bool tooSmall;
    };
    for (const Case& c :
         {Case{0, 1, "250", false}, Case{222, 1, "250", false}, Case{250, 1, "250", false},
          Case{250.5f, 2, "350", false}, Case{350, 2, "350", false}, Case{351, 3, "450", false},
          Case{450, 3, "450", false}, Case{451, 3, "450", true}, Case{460, 3, "450", true}}) {
        const BoxTypeSuggestion s = suggestBoxType(c.needed);
        EXPECT_EQ(s.code, c.code) << c.needed;
        EXPECT_EQ(s.text, c.text) << c.needed;
        EXPECT_EQ(s.tooSmall, c.tooSmall) << c.needed;
    }
}

TEST(Flows, NeededFlowComesFromTheProjectRoomsMatchedByName) {
    auto p = std::make_unique<Project>();
    fillRoom(*p, 0, "Living", 150, 1, 1);
    fillRoom(*p, 1, "Bedroom", 72, 2, 2);
    recalcRooms(*p);
    EXHBOX& box = p->ExhBox[0];
    box.sSerialNr = QStringLiteral("2048000000000201");
    box.Ruimte[0] = p->Ruimte[0];
    box.Ruimte[1] = p->Ruimte[1];
    box.Ruimte[1].sRuimteNaam = QStringLiteral("BEDROOM"); // names match without regard to case
    EXPECT_EQ(neededFlow(*p, box), 222);
    // The box's copy keeps the room after it is deleted from the project; it adds nothing then.
    p->Ruimte[0] = p->Ruimte[1];
    p->Ruimte[1] = RUIMTES{};
    EXPECT_EQ(neededFlow(*p, box), 72);
}

TEST(Flows, PackingKeepsEveryUnitInRoomOrderThenTheBoxes) {
    auto p = std::make_unique<Project>();
    // A full dwelling: 15 rooms of four units, more than an upload list of 20 would hold.
    for (int r = 0; r < kRoomsUsed; ++r)
        fillRoom(*p, r, QStringLiteral("Room %1").arg(r), 72, 4, r * 4 + 1);
    p->ExhBox[0].sSerialNr = QStringLiteral("2048000000000201");
    p->ExhBox[1].sSerialNr = QStringLiteral("2048000000000202");
    recalcRooms(*p);
    packConfiguration(*p);
    const QStringList serials = productSerials(*p);
    ASSERT_EQ(serials.size(), 62);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(serials[i], serial(i + 1));
    EXPECT_EQ(serials[60], "2048000000000201");
    EXPECT_EQ(p->RFConfig.Toestel[59].sGroup, "O");
    EXPECT_EQ(p->RFConfig.Toestel[59].sID, "144");

    // A smaller project packed over it leaves nothing of the larger one behind.
    auto q = std::make_unique<Project>();
    fillRoom(*q, 3, "Only", 50, 1, 500);
    q->RFConfig = p->RFConfig;
    packConfiguration(*q);
    EXPECT_EQ(productSerials(*q), QStringList{serial(500)});
}
