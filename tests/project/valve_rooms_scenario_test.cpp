// The "extraction valves" page driven through its handlers, as the controls fire them.
#include "project/project_records.h"
#include "project/valve_flows.h"

#include "support/app_harness.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct ValveRooms : ::testing::Test, test::AppHarness {
    Field& f(const char* name) { return s.main[QLatin1String(name)]; }
    Project& p() { return app.project(); }
    bool visible(const char* name) { return f(name).visible(); }
    void fire(const QString& handler) { ASSERT_TRUE(s.main.trigger(handler)) << handler.toStdString(); }
    void click(const char* control) { fire(QLatin1String(control) + QStringLiteral("Click")); }
    void slide(int position) {
        f("ScrollBar2").setPosition(position);
        fire(QStringLiteral("ScrollBar2Change"));
    }
    void enterName(const QString& name) {
        click("BitBtn49");
        f("dspValvesRoomName").setText(name);
        click("BitBtn58");
    }
    // A whole wet room: "+", its name, a picture, its flow and "Next step".
    void addRoom(const QString& name, const char* picture, int flow) {
        enterName(name);
        click(picture);
        slide(flow);
        click("BitBtn60");
    }
    // The flows the valve panels show, in panel order; "-" for a hidden panel.
    QStringList valvePanels() {
        QStringList shown;
        for (int n = 1; n <= 4; ++n) {
            const QByteArray panel = "pValve" + QByteArray::number(n);
            const QByteArray flow = "QnomValve" + QByteArray::number(n);
            shown << (visible(panel.constData()) ? f(flow.constData()).text() : QStringLiteral("-"));
        }
        return shown;
    }
    void expectMessage(const QString& text, const char* colour) {
        EXPECT_EQ(s.message.text(), text);
        EXPECT_EQ(s.message.colour(), colour);
    }
};

} // namespace

TEST_F(ValveRooms, AWetRoomIsEnteredByNameFunctionAndFlow) {
    EXPECT_TRUE(visible("pexvalves"));
    for (const char* hidden :
         {"pEnterValvesRoomName", "pvalvesroomfunction", "pValvesRoomNameM3H", "pValves"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    f("dspValvesRoomName").setText(QStringLiteral("left from before"));

    click("BitBtn49");
    EXPECT_TRUE(s.bProjectChanged);
    EXPECT_EQ(f("dspValvesRoomName").text(), "");
    EXPECT_FALSE(visible("pexvalves"));
    EXPECT_FALSE(visible("pValves"));
    EXPECT_TRUE(visible("pEnterValvesRoomName"));

    f("dspValvesRoomName").setText(QStringLiteral("Kitchen"));
    click("BitBtn58");
    EXPECT_EQ(p().ValveRoom[kScratchRoom].sRuimteNaam, "Kitchen");
    EXPECT_FALSE(visible("pEnterValvesRoomName"));
    EXPECT_TRUE(visible("pvalvesroomfunction"));

    click("Image9");
    EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, 1);
    EXPECT_FALSE(visible("pvalvesroomfunction"));
    EXPECT_TRUE(visible("pValvesRoomNameM3H"));
    EXPECT_EQ(f("dspM3HValvesRoom").text(), "150");

    slide(120);
    EXPECT_EQ(f("dspM3HValvesRoom").text(), "120");
    EXPECT_TRUE(p().ValveRoom[0].sRuimteNaam.isEmpty()); // nothing stored before "Next step"

    s.bProjectChanged = false;
    click("BitBtn60");
    const VALVEROOM& room = p().ValveRoom[0];
    EXPECT_EQ(room.sRuimteNaam, "Kitchen");
    EXPECT_EQ(room.nFunctie, 1);
    EXPECT_EQ(room.fQTheroretical, 120);
    EXPECT_EQ(room.Valve[0].fQnomToSet, 120);
    EXPECT_EQ(room.Valve[1].fQnomToSet, 0);
    EXPECT_TRUE(s.bProjectChanged); // its first valve was added
    EXPECT_EQ(f("exvalves").items(), QStringList{"Kitchen"});
    EXPECT_EQ(f("exvalves").index(), 0);
    expectMessage(QStringLiteral("Room added"), "lime");
    EXPECT_FALSE(visible("pValvesRoomNameM3H"));
    EXPECT_TRUE(visible("pexvalves"));
    EXPECT_TRUE(visible("pValves"));
    EXPECT_EQ(f("dspValveRoomsName").text(), "Kitchen");
    EXPECT_EQ(f("dspValveRoomsFunction").text(), "kitchen");
    EXPECT_EQ(f("dpsValveRoomsQTheoretical").text(), "120.0");
    EXPECT_EQ(valvePanels(), (QStringList{"120", "-", "-", "-"}));
    EXPECT_EQ(f("dspTotalM3HValves").text(), "120");
    EXPECT_EQ(p().fTotalM3HValves, 120);

    // The second room goes to the next slot and is the one selected.
    addRoom(QStringLiteral("Toilet"), "Image13", 50);
    EXPECT_EQ(f("exvalves").items(), (QStringList{"Kitchen", "Toilet"}));
    EXPECT_EQ(f("exvalves").index(), 1);
    EXPECT_EQ(f("dspValveRoomsFunction").text(), "toilet");
    EXPECT_EQ(f("dspTotalM3HValves").text(), "170");

    // A click on the first line shows it again.
    f("exvalves").setIndex(0);
    click("exvalves");
    EXPECT_EQ(f("dspValveRoomsName").text(), "Kitchen");
    EXPECT_EQ(valvePanels(), (QStringList{"120", "-", "-", "-"}));
}

TEST_F(ValveRooms, NamesAreRefusedWhenEmptyOrTakenInAnyCase) {
    addRoom(QStringLiteral("Kitchen"), "Image9", 150);

    enterName(QString());
    expectMessage(QStringLiteral("Valves room name empty, enter a room name"), "yellow");
    EXPECT_TRUE(visible("pEnterValvesRoomName"));
    EXPECT_FALSE(visible("pvalvesroomfunction"));

    // The Enter key in the name edit does what "Next step" does.
    for (const char* taken : {"KITCHEN", "kitchen", "Kitchen"}) {
        s.message.clear();
        f("dspValvesRoomName").setText(QLatin1String(taken));
        fire(QStringLiteral("dspValvesRoomNameKeyPress"));
        expectMessage(QStringLiteral("Valve room name exists, change name"), "yellow");
        EXPECT_TRUE(visible("pEnterValvesRoomName")) << taken;
        EXPECT_FALSE(visible("pvalvesroomfunction")) << taken;
    }
    EXPECT_TRUE(p().ValveRoom[kScratchRoom].sRuimteNaam.isEmpty());

    // Dry rooms are another list: a wet room may share a dry room's name.
    p().Ruimte[0].sRuimteNaam = QStringLiteral("Bathroom");
    f("dspValvesRoomName").setText(QStringLiteral("Bathroom"));
    fire(QStringLiteral("dspValvesRoomNameKeyPress"));
    EXPECT_TRUE(visible("pvalvesroomfunction"));
    EXPECT_EQ(p().ValveRoom[kScratchRoom].sRuimteNaam, "Bathroom");
}

TEST_F(ValveRooms, EachPictureSetsItsFunctionsRangeStartingAtTheMaximum) {
    struct Case {
        const char* picture;
        int nFunctie;
        int min;
        int max;
    };
    // Narrow ranges come before wider ones: a new range is reached whatever the last one was.
    const Case cases[] = {{"Image13", 5, 25, 75},  {"Image9", 1, 50, 150}, {"Image11", 3, 50, 75},
                          {"Image10", 2, 75, 150}, {"Image12", 4, 50, 75}, {"Image9", 1, 50, 150}};
    for (const Case& c : cases) {
        enterName(QStringLiteral("Wet"));
        click(c.picture);
        const Field& slider = f("ScrollBar2");
        EXPECT_EQ(slider.minimum(), c.min) << c.picture;
        EXPECT_EQ(slider.maximum(), c.max) << c.picture;
        EXPECT_EQ(slider.position(), c.max) << c.picture;
        EXPECT_EQ(f("dspM3HValvesRoom").text(), QString::number(c.max)) << c.picture;
        EXPECT_EQ(p().nQMinRoom, c.min) << c.picture;
        EXPECT_EQ(p().nQMaxRoom, c.max) << c.picture;
        EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, c.nFunctie) << c.picture;
        // Out of the range by hand the slider does not go.
        slide(c.min - 10);
        EXPECT_EQ(f("dspM3HValvesRoom").text(), QString::number(c.min)) << c.picture;
        click("BitBtn59");
        click("BitBtn61");
        click("BitBtn57");
    }
}

TEST_F(ValveRooms, ACaptionChoosesTheFunctionAndItsRangeAsThePictureDoes) {
    // The first room of a project by its caption: the slider has had no range of a function yet.
    enterName(QStringLiteral("Kitchen"));
    click("StaticText134");
    EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, 1);
    EXPECT_FALSE(visible("pvalvesroomfunction"));
    EXPECT_TRUE(visible("pValvesRoomNameM3H"));
    EXPECT_EQ(f("ScrollBar2").minimum(), 50);
    EXPECT_EQ(f("ScrollBar2").maximum(), 150);
    EXPECT_EQ(f("ScrollBar2").position(), 150);
    EXPECT_EQ(f("dspM3HValvesRoom").text(), "150");
    click("BitBtn60");
    EXPECT_EQ(p().ValveRoom[0].fQTheroretical, 150);
    EXPECT_EQ(valvePanels(), (QStringList{"150", "-", "-", "-"}));

    // After a toilet left the slider at 25 to 75, "kitchen" still reaches 150.
    addRoom(QStringLiteral("Toilet"), "Image13", 40);
    enterName(QStringLiteral("Second kitchen"));
    click("StaticText134");
    EXPECT_EQ(f("ScrollBar2").minimum(), 50);
    EXPECT_EQ(f("ScrollBar2").maximum(), 150);
    EXPECT_EQ(f("dspM3HValvesRoom").text(), "150");
    EXPECT_EQ(f("dspTotalM3HValves").text(), "340");
    click("BitBtn60");
    EXPECT_EQ(p().ValveRoom[2].nFunctie, 1);
    EXPECT_EQ(p().ValveRoom[2].fQTheroretical, 150);

    // Every caption carries its function and the function's range, starting at its top.
    struct Case {
        const char* caption;
        int nFunctie;
        int min;
        int max;
    };
    const Case cases[] = {{"StaticText148", 5, 25, 75},
                          {"StaticText134", 1, 50, 150},
                          {"StaticText136", 3, 50, 75},
                          {"StaticText135", 2, 75, 150},
                          {"StaticText144", 4, 50, 75}};
    for (const Case& c : cases) {
        enterName(QStringLiteral("Other"));
        click(c.caption);
        EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, c.nFunctie) << c.caption;
        EXPECT_EQ(f("ScrollBar2").minimum(), c.min) << c.caption;
        EXPECT_EQ(f("ScrollBar2").maximum(), c.max) << c.caption;
        EXPECT_EQ(f("ScrollBar2").position(), c.max) << c.caption;
        EXPECT_EQ(p().nQMaxRoom, c.max) << c.caption;
        click("BitBtn59");
        click("BitBtn61");
        click("BitBtn57");
    }
}

TEST_F(ValveRooms, ARoomFlowOfZeroIsRefusedAndTheEntryStays) {
    enterName(QStringLiteral("Kitchen"));
    click("Image9");
    // However the slider came to 0, no room of 0 m3/h is stored.
    f("ScrollBar2").setRange(0, 999);
    slide(0);
    s.message.clear();
    click("BitBtn60");
    expectMessage(QStringLiteral("Room flow is 0, set the room flow"), "yellow");
    EXPECT_TRUE(visible("pValvesRoomNameM3H"));
    EXPECT_FALSE(visible("pexvalves"));
    EXPECT_EQ(p().wetRoomCount(), 0);
    EXPECT_TRUE(f("exvalves").items().isEmpty());

    // A flow set then is taken as usual.
    slide(90);
    click("BitBtn60");
    expectMessage(QStringLiteral("Room added"), "lime");
    EXPECT_EQ(p().ValveRoom[0].fQTheroretical, 90);
    EXPECT_EQ(valvePanels(), (QStringList{"90", "-", "-", "-"}));
}

TEST_F(ValveRooms, AddValveSaysWhyItAddsNoneToARoomWithTooLittleFlow) {
    // Rooms as older project files may hold them: no flow at all, or fewer m3/h than valves.
    struct Case {
        float flow;
        int valves;
        QStringList panels;
    };
    const Case cases[] = {
        {0, 0, {"-", "-", "-", "-"}}, {1, 1, {"1", "-", "-", "-"}}, {2, 2, {"1", "1", "-", "-"}}};
    for (const Case& c : cases) {
        VALVEROOM& room = p().ValveRoom[0];
        room = VALVEROOM{};
        room.sRuimteNaam = QStringLiteral("Old");
        room.fQTheroretical = c.flow;
        for (int v = 0; v < c.valves; ++v)
            room.Valve[v].fQnomToSet = c.flow / float(c.valves);
        f("exvalves").setItems(wetRoomNames(p()));
        f("exvalves").setIndex(0);
        click("exvalves");
        s.message.clear();
        click("btnAddValveToValveRoom");
        expectMessage(QStringLiteral("No valve added: room flow too low, delete the room and add it again"),
                      "yellow");
        EXPECT_EQ(sharingValves(room), c.valves) << c.flow;
        EXPECT_EQ(valvePanels(), c.panels) << c.flow;
    }
    // With a valve's worth of flow per valve, "Add valve" adds one.
    p().ValveRoom[0].fQTheroretical = 3;
    click("btnAddValveToValveRoom");
    EXPECT_EQ(valvePanels(), (QStringList{"1", "1", "1", "-"}));
}

TEST_F(ValveRooms, ValvesAreAddedUpToFourAndShareTheRoomFlow) {
    addRoom(QStringLiteral("Bath"), "Image11", 50);
    EXPECT_EQ(valvePanels(), (QStringList{"50", "-", "-", "-"}));

    const QStringList afterAdding[] = {
        {"25", "25", "-", "-"}, {"16", "16", "18", "-"}, {"12", "12", "12", "14"}};
    for (const QStringList& panels : afterAdding) {
        s.bProjectChanged = false;
        click("btnAddValveToValveRoom");
        EXPECT_TRUE(s.bProjectChanged);
        EXPECT_EQ(valvePanels(), panels);
        EXPECT_EQ(f("dspTotalM3HValves").text(), "50");
    }
    EXPECT_EQ(p().ValveRoom[0].Valve[3].fQnomToSet, 14);

    s.message.clear();
    click("btnAddValveToValveRoom");
    expectMessage(QStringLiteral("Max valves reached"), "yellow");
    EXPECT_EQ(valvePanels(), (QStringList{"12", "12", "12", "14"}));
    EXPECT_EQ(p().ValveRoom[0].Valve[4].fQnomToSet, 0);

    // With no room selected there is nothing to add to.
    f("exvalves").setIndex(-1);
    s.bProjectChanged = false;
    s.message.clear();
    click("btnAddValveToValveRoom");
    EXPECT_FALSE(s.bProjectChanged);
    EXPECT_EQ(s.message.text(), "");
}

TEST_F(ValveRooms, DeletingValveTwoOfThreeLeavesTwoThatShare) {
    addRoom(QStringLiteral("Bath"), "Image11", 50);
    click("btnAddValveToValveRoom");
    click("btnAddValveToValveRoom");
    for (int v = 0; v < 3; ++v)
        p().ValveRoom[0].Valve[v].sValveRefrenceName = QStringLiteral("V%1").arg(v + 1);
    ASSERT_EQ(valvePanels(), (QStringList{"16", "16", "18", "-"}));

    s.bProjectChanged = false;
    click("BitBtn52"); // the delete button of the second valve panel
    EXPECT_TRUE(s.bProjectChanged);
    EXPECT_EQ(valvePanels(), (QStringList{"25", "25", "-", "-"}));
    EXPECT_EQ(p().ValveRoom[0].Valve[1].sValveRefrenceName, "V3");
    EXPECT_EQ(f("dspTotalM3HValves").text(), "50");

    click("btnDeleteValveInRoom");
    EXPECT_EQ(valvePanels(), (QStringList{"50", "-", "-", "-"}));
    EXPECT_EQ(p().ValveRoom[0].Valve[0].sValveRefrenceName, "V3");

    // The third and fourth panels' buttons delete their own slots.
    click("btnAddValveToValveRoom");
    click("btnAddValveToValveRoom");
    click("btnAddValveToValveRoom");
    p().ValveRoom[0].Valve[3].sValveRefrenceName = QStringLiteral("last");
    click("BitBtn54");
    EXPECT_EQ(p().ValveRoom[0].Valve[2].sValveRefrenceName, "last");
    EXPECT_EQ(valvePanels(), (QStringList{"16", "16", "18", "-"}));
    click("BitBtn55"); // its panel is hidden now: slot 3 is free, nothing moves
    EXPECT_EQ(valvePanels(), (QStringList{"16", "16", "18", "-"}));
}

TEST_F(ValveRooms, DeletingWetRooms) {
    s.bProjectChanged = false;
    click("BitBtn45");
    EXPECT_TRUE(s.bProjectChanged);
    expectMessage(QStringLiteral("noting to delete"), "yellow");

    addRoom(QStringLiteral("Kitchen"), "Image9", 150);
    addRoom(QStringLiteral("Toilet"), "Image13", 75);
    click("btnAddValveToValveRoom");
    addRoom(QStringLiteral("Bath"), "Image11", 60);
    f("exvalves").setIndex(-1);
    click("BitBtn45");
    expectMessage(QStringLiteral("Select a valve room to delete"), "yellow");
    EXPECT_EQ(f("exvalves").count(), 3);

    f("exvalves").setIndex(1);
    click("exvalves");
    click("BitBtn45");
    expectMessage(QStringLiteral("Valve room deleted"), "lime");
    EXPECT_EQ(f("exvalves").items(), (QStringList{"Kitchen", "Bath"}));
    EXPECT_EQ(f("exvalves").index(), 0);
    EXPECT_EQ(p().ValveRoom[1].sRuimteNaam, "Bath");
    EXPECT_EQ(p().ValveRoom[1].Valve[0].fQnomToSet, 60);
    EXPECT_TRUE(p().ValveRoom[2].sRuimteNaam.isEmpty());
    EXPECT_EQ(p().ValveRoom[2].Valve[0].fQnomToSet, 0);
    EXPECT_TRUE(visible("pValves"));
    EXPECT_EQ(f("dspValveRoomsName").text(), "Kitchen");
    EXPECT_EQ(f("dspTotalM3HValves").text(), "210");

    click("BitBtn45");
    click("BitBtn45");
    EXPECT_TRUE(f("exvalves").items().isEmpty());
    EXPECT_EQ(f("exvalves").index(), -1);
    EXPECT_FALSE(visible("pValves"));
    EXPECT_EQ(f("dspTotalM3HValves").text(), "0");
    EXPECT_EQ(p().wetRoomCount(), 0);
}

TEST_F(ValveRooms, ThePreviewTotalIncludesTheFlowBeingSetUntilTheEntryIsLeft) {
    addRoom(QStringLiteral("Kitchen"), "Image9", 150);
    enterName(QStringLiteral("Toilet"));
    click("Image13");
    EXPECT_EQ(f("dspTotalM3HValves").text(), "225");
    slide(30);
    EXPECT_EQ(f("dspTotalM3HValves").text(), "180");
    EXPECT_EQ(p().fTotalM3HValves, 180);

    // Back through the steps: flow, pictures, name, list.
    click("BitBtn59");
    EXPECT_FALSE(visible("pValvesRoomNameM3H"));
    EXPECT_TRUE(visible("pvalvesroomfunction"));
    click("BitBtn61");
    EXPECT_FALSE(visible("pvalvesroomfunction"));
    EXPECT_TRUE(visible("pEnterValvesRoomName"));
    click("BitBtn57");
    EXPECT_FALSE(visible("pEnterValvesRoomName"));
    EXPECT_TRUE(visible("pexvalves"));
    EXPECT_TRUE(visible("pValves"));
    EXPECT_EQ(f("dspTotalM3HValves").text(), "150");
    EXPECT_EQ(f("exvalves").items(), QStringList{"Kitchen"});
}

TEST_F(ValveRooms, ASixteenthWetRoomIsNotStored) {
    for (int w = 1; w <= kRoomsUsed; ++w)
        addRoom(QStringLiteral("Room %1").arg(w), "Image13", 30);
    ASSERT_EQ(f("exvalves").count(), kRoomsUsed);
    ASSERT_EQ(f("dspTotalM3HValves").text(), "450");
    f("exvalves").setIndex(3);
    click("exvalves");

    addRoom(QStringLiteral("Room 16"), "Image9", 100);
    expectMessage(QStringLiteral("Maximum number of valve rooms reached, room not added"), "yellow");
    EXPECT_EQ(f("exvalves").count(), kRoomsUsed);
    EXPECT_EQ(f("exvalves").index(), 3);
    EXPECT_EQ(p().wetRoomCount(), kRoomsUsed);
    EXPECT_TRUE(p().ValveRoom[kScratchRoom + 1].sRuimteNaam.isEmpty());
    EXPECT_EQ(findWetRoom(p(), QStringLiteral("Room 16")), -1);
    // No valve went anywhere: every room keeps its one valve, the selected one too.
    for (int w = 0; w < kRoomsUsed; ++w) {
        EXPECT_EQ(p().ValveRoom[w].Valve[0].fQnomToSet, 30) << w;
        EXPECT_EQ(p().ValveRoom[w].Valve[1].fQnomToSet, 0) << w;
    }
    EXPECT_EQ(valvePanels(), (QStringList{"30", "-", "-", "-"}));
    EXPECT_EQ(f("dspTotalM3HValves").text(), "450"); // the preview of the refused room is gone
    EXPECT_TRUE(visible("pexvalves"));
    EXPECT_FALSE(visible("pValvesRoomNameM3H"));
}

TEST_F(ValveRooms, EveryWizardPageChangeSharesTheValveFlowsAgain) {
    // As a project file leaves them: shares that do not add up to the room's flow.
    VALVEROOM& bath = p().ValveRoom[0];
    bath.sRuimteNaam = QStringLiteral("Bath");
    bath.fQTheroretical = 75;
    bath.Valve[0].fQnomToSet = 10;
    bath.Valve[1].fQnomToSet = 10;

    f("Wizzard").setIndex(4);
    EXPECT_EQ(bath.Valve[0].fQnomToSet, 37);
    EXPECT_EQ(bath.Valve[1].fQnomToSet, 38);
    EXPECT_EQ(p().fTotalM3HValves, 75);
    EXPECT_EQ(f("dspTotalM3HValves").text(), "75");
    // No line is selected: the room panel stays hidden.
    EXPECT_FALSE(visible("pValves"));
}

TEST_F(ValveRooms, TheRoomFlowCanBeTypedWithinTheSlidersRange) {
    const auto type = [this](const char* text) {
        f("dspM3HValvesRoom").setText(QLatin1String(text));
        fire(QStringLiteral("dspM3HValvesRoomChange"));
    };
    addRoom(QStringLiteral("Toilet"), "Image13", 50);
    enterName(QStringLiteral("Kitchen"));
    click("Image9");
    ASSERT_EQ(f("ScrollBar2").position(), 150);

    // Enter takes a typed flow: the slider and the preview total follow.
    type("120");
    fire(QStringLiteral("dspM3HValvesRoomKeyPress"));
    EXPECT_EQ(f("ScrollBar2").position(), 120);
    EXPECT_EQ(f("dspM3HValvesRoom").text(), "120");
    EXPECT_EQ(f("dspTotalM3HValves").text(), "170");

    for (const char* refused : {"151", "49", "1O0"}) {
        type(refused);
        fire(QStringLiteral("dspM3HValvesRoomExit"));
        expectMessage(QStringLiteral("Enter a room flow from 50 to 150 m3/h"), "yellow");
        EXPECT_EQ(f("ScrollBar2").position(), 120) << refused;
        EXPECT_EQ(f("dspM3HValvesRoom").text(), QLatin1String(refused));
        click("BitBtn60");
        EXPECT_TRUE(visible("pValvesRoomNameM3H")) << refused;
        EXPECT_EQ(p().wetRoomCount(), 1) << refused;
    }

    // Typed and not yet taken, it counts when "Next step" is clicked.
    type("80.4");
    click("BitBtn60");
    expectMessage(QStringLiteral("Room added"), "lime");
    EXPECT_EQ(p().ValveRoom[1].fQTheroretical, 80);
    EXPECT_EQ(valvePanels(), (QStringList{"80", "-", "-", "-"}));
    EXPECT_EQ(f("dspTotalM3HValves").text(), "130");
}
