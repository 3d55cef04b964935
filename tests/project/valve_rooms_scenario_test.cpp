// The "extraction valves" page driven through its handlers, as the controls fire them.
#include "project/project_records.h"
#include "project/valve_flows.h"

#include "support/app_harness.h"
#include "support/main_pages.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// The fixture drives the page model pg, which is built over the harness's app. Each helper below
// goes through fire, so a control whose handler is not wired fails at once and names the control
// and the event.
struct ValveRooms : ::testing::Test, test::AppHarness {
    test::MainPages pg{app};
    Project& p() { return app.project(); }
    void fire(Field& control, Event event) {
        // In a void helper, ASSERT_TRUE returns only from the helper and the test goes on. The
        // streamed control name and event name tell which trigger found no handler.
        ASSERT_TRUE(pg.trigger(control, event)) << control.name().toStdString() << " " << eventName(event);
    }
    void click(Field& control) { fire(control, Event::Click); }
    void slide(int position) {
        // The position is set first because the Change handler reads it. The tests show that the
        // displayed flow never leaves the slider's range: a position below the minimum shows the
        // minimum.
        pg.valves.ScrollBar2.setPosition(position);
        fire(pg.valves.ScrollBar2, Event::Change);
    }
    void enterName(const QString& name) {
        // "+" empties the name edit, so the name can only be typed after this click; typed before
        // it, the name would be wiped.
        click(pg.valves.BitBtn49);
        pg.valves.dspValvesRoomName.setText(name);
        // "Next step" of the name step checks the name and moves the entry on to the function
        // pictures.
        click(pg.valves.BitBtn58);
    }
    // A whole wet room: "+", its name, a picture, its flow and "Next step".
    void addRoom(const QString& name, Field& picture, int flow) {
        // The order matters: the picture sets the slider's range and puts it at the top of that
        // range. A flow slid before the picture would be overwritten by that maximum.
        enterName(name);
        click(picture);
        slide(flow);
        // "Next step" of the flow step stores the room from the scratch slot into the next free
        // slot and selects it.
        click(pg.valves.BitBtn60);
    }
    // The flows the valve panels show, in panel order; "-" for a hidden panel.
    QStringList valvePanels() {
        QStringList shown;
        const ValveRoomsPageModel& v = pg.valves;
        // Each valve panel is paired with the flow edit it holds. One valve of 120 reads {"120",
        // "-", "-", "-"}.
        const std::pair<const Field*, const Field*> panels[] = {{&v.pValve1, &v.QnomValve1},
                                                                {&v.pValve2, &v.QnomValve2},
                                                                {&v.pValve3, &v.QnomValve3},
                                                                {&v.pValve4, &v.QnomValve4}};
        for (const auto& [panel, flow] : panels)
            shown << (panel->visible() ? flow->text() : QStringLiteral("-"));
        return shown;
    }
    void expectMessage(const QString& text, const char* colour) {
        // Text and colour of the one shared status message are checked together. Tests clear it
        // before an action whose message must be new.
        EXPECT_EQ(s.message.text(), text);
        EXPECT_EQ(s.message.colour(), colour);
    }
};

} // namespace

TEST_F(ValveRooms, AWetRoomIsEnteredByNameFunctionAndFlow) {
    // At the start only the list of wet rooms shows; every entry step and the room panel are
    // hidden.
    EXPECT_TRUE(pg.valves.pexvalves.visible());
    for (const Field* hidden : {&pg.valves.pEnterValvesRoomName, &pg.valves.pvalvesroomfunction,
                                &pg.valves.pValvesRoomNameM3H, &pg.valves.pValves})
        EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();
    // Text left over in the edit, so the test can show that "+" clears it.
    pg.valves.dspValvesRoomName.setText(QStringLiteral("left from before"));

    click(pg.valves.BitBtn49);
    // "+" alone already marks the project as changed.
    EXPECT_TRUE(app.projects().bProjectChanged);
    EXPECT_EQ(pg.valves.dspValvesRoomName.text(), "");
    EXPECT_FALSE(pg.valves.pexvalves.visible());
    EXPECT_FALSE(pg.valves.pValves.visible());
    EXPECT_TRUE(pg.valves.pEnterValvesRoomName.visible());

    pg.valves.dspValvesRoomName.setText(QStringLiteral("Kitchen"));
    click(pg.valves.BitBtn58);
    // The name goes only to the scratch slot kScratchRoom at this point, not to the list.
    EXPECT_EQ(p().ValveRoom[kScratchRoom].sRuimteNaam, "Kitchen");
    EXPECT_FALSE(pg.valves.pEnterValvesRoomName.visible());
    EXPECT_TRUE(pg.valves.pvalvesroomfunction.visible());

    click(pg.valves.Image9);
    // Image9 carries function 1. Its range of 50 to 150 m3/h puts the flow at 150 when its step
    // opens.
    EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, 1);
    EXPECT_FALSE(pg.valves.pvalvesroomfunction.visible());
    EXPECT_TRUE(pg.valves.pValvesRoomNameM3H.visible());
    EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), "150");

    slide(120);
    EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), "120");
    // Slot 0 stays empty while the entry is still open; the flow only changes the display.
    EXPECT_TRUE(p().ValveRoom[0].sRuimteNaam.isEmpty()); // nothing stored before "Next step"

    app.projects().bProjectChanged = false;
    click(pg.valves.BitBtn60);
    const VALVEROOM& room = p().ValveRoom[0];
    EXPECT_EQ(room.sRuimteNaam, "Kitchen");
    EXPECT_EQ(room.nFunctie, 1);
    // The room's whole flow goes to its single first valve; Valve[1] stays at 0.
    EXPECT_EQ(room.fQTheroretical, 120);
    EXPECT_EQ(room.Valve[0].fQnomToSet, 120);
    EXPECT_EQ(room.Valve[1].fQnomToSet, 0);
    EXPECT_TRUE(app.projects().bProjectChanged); // its first valve was added
    EXPECT_EQ(pg.valves.exvalves.items(), QStringList{"Kitchen"});
    EXPECT_EQ(pg.valves.exvalves.index(), 0);
    expectMessage(QStringLiteral("Room added"), "lime");
    EXPECT_FALSE(pg.valves.pValvesRoomNameM3H.visible());
    EXPECT_TRUE(pg.valves.pexvalves.visible());
    EXPECT_TRUE(pg.valves.pValves.visible());
    EXPECT_EQ(pg.valves.dspValveRoomsName.text(), "Kitchen");
    EXPECT_EQ(pg.valves.dspValveRoomsFunction.text(), "kitchen");
    // The theoretical flow is shown with one decimal, while the valve and total fields show whole
    // numbers.
    EXPECT_EQ(pg.valves.dpsValveRoomsQTheoretical.text(), "120.0");
    EXPECT_EQ(valvePanels(), (QStringList{"120", "-", "-", "-"}));
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "120");
    EXPECT_EQ(p().fTotalM3HValves, 120);

    // The second room goes to the next slot and is the one selected.
    addRoom(QStringLiteral("Toilet"), pg.valves.Image13, 50);
    EXPECT_EQ(pg.valves.exvalves.items(), (QStringList{"Kitchen", "Toilet"}));
    EXPECT_EQ(pg.valves.exvalves.index(), 1);
    EXPECT_EQ(pg.valves.dspValveRoomsFunction.text(), "toilet");
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "170");

    // A click on the first line shows it again.
    pg.valves.exvalves.setIndex(0);
    click(pg.valves.exvalves);
    EXPECT_EQ(pg.valves.dspValveRoomsName.text(), "Kitchen");
    EXPECT_EQ(valvePanels(), (QStringList{"120", "-", "-", "-"}));
}

TEST_F(ValveRooms, NamesAreRefusedWhenEmptyOrTakenInAnyCase) {
    addRoom(QStringLiteral("Kitchen"), pg.valves.Image9, 150);

    // An empty name is refused, and the entry stays on the name step.
    enterName(QString());
    expectMessage(QStringLiteral("Valves room name empty, enter a room name"), "yellow");
    EXPECT_TRUE(pg.valves.pEnterValvesRoomName.visible());
    EXPECT_FALSE(pg.valves.pvalvesroomfunction.visible());

    // The Enter key in the name edit does what "Next step" does.
    for (const char* taken : {"KITCHEN", "kitchen", "Kitchen"}) {
        // The message is cleared on each pass, so each refusal must write it again.
        s.message.clear();
        pg.valves.dspValvesRoomName.setText(QLatin1String(taken));
        fire(pg.valves.dspValvesRoomName, Event::KeyPress);
        expectMessage(QStringLiteral("Valve room name exists, change name"), "yellow");
        EXPECT_TRUE(pg.valves.pEnterValvesRoomName.visible()) << taken;
        EXPECT_FALSE(pg.valves.pvalvesroomfunction.visible()) << taken;
    }
    // None of the refused names reached the scratch slot.
    EXPECT_TRUE(p().ValveRoom[kScratchRoom].sRuimteNaam.isEmpty());

    // Dry rooms are another list: a wet room may share a dry room's name.
    p().Ruimte[0].sRuimteNaam = QStringLiteral("Bathroom");
    pg.valves.dspValvesRoomName.setText(QStringLiteral("Bathroom"));
    fire(pg.valves.dspValvesRoomName, Event::KeyPress);
    EXPECT_TRUE(pg.valves.pvalvesroomfunction.visible());
    EXPECT_EQ(p().ValveRoom[kScratchRoom].sRuimteNaam, "Bathroom");
}

TEST_F(ValveRooms, EachPictureSetsItsFunctionsRangeStartingAtTheMaximum) {
    struct Case {
        Field* picture;
        int nFunctie;
        int min;
        int max;
    };
    // Narrow ranges come before wider ones: a new range is reached whatever the last one was.
    const Case cases[] = {{&pg.valves.Image13, 5, 25, 75}, {&pg.valves.Image9, 1, 50, 150},
                          {&pg.valves.Image11, 3, 50, 75}, {&pg.valves.Image10, 2, 75, 150},
                          {&pg.valves.Image12, 4, 50, 75}, {&pg.valves.Image9, 1, 50, 150}};
    for (const Case& c : cases) {
        enterName(QStringLiteral("Wet"));
        click(*c.picture);
        const Field& slider = pg.valves.ScrollBar2;
        EXPECT_EQ(slider.minimum(), c.min) << c.picture->name().toStdString();
        EXPECT_EQ(slider.maximum(), c.max) << c.picture->name().toStdString();
        EXPECT_EQ(slider.position(), c.max) << c.picture->name().toStdString();
        EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), QString::number(c.max))
            << c.picture->name().toStdString();
        EXPECT_EQ(p().nQMinRoom, c.min) << c.picture->name().toStdString();
        EXPECT_EQ(p().nQMaxRoom, c.max) << c.picture->name().toStdString();
        EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, c.nFunctie) << c.picture->name().toStdString();
        // Out of the range by hand the slider does not go.
        slide(c.min - 10);
        EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), QString::number(c.min))
            << c.picture->name().toStdString();
        // Back through the flow, function and name steps to the list, with nothing stored. The
        // next pass then starts its entry as the first one did.
        click(pg.valves.BitBtn59);
        click(pg.valves.BitBtn61);
        click(pg.valves.BitBtn57);
    }
}

TEST_F(ValveRooms, ACaptionChoosesTheFunctionAndItsRangeAsThePictureDoes) {
    // The first room of a project by its caption: the slider has had no range of a function yet.
    enterName(QStringLiteral("Kitchen"));
    // StaticText134 is the "kitchen" caption, which the widget test checks. It sets the same
    // function and range as Image9.
    click(pg.valves.StaticText134);
    EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, 1);
    EXPECT_FALSE(pg.valves.pvalvesroomfunction.visible());
    EXPECT_TRUE(pg.valves.pValvesRoomNameM3H.visible());
    EXPECT_EQ(pg.valves.ScrollBar2.minimum(), 50);
    EXPECT_EQ(pg.valves.ScrollBar2.maximum(), 150);
    EXPECT_EQ(pg.valves.ScrollBar2.position(), 150);
    EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), "150");
    click(pg.valves.BitBtn60);
    EXPECT_EQ(p().ValveRoom[0].fQTheroretical, 150);
    EXPECT_EQ(valvePanels(), (QStringList{"150", "-", "-", "-"}));

    // After a toilet left the slider at 25 to 75, "kitchen" still reaches 150.
    addRoom(QStringLiteral("Toilet"), pg.valves.Image13, 40);
    enterName(QStringLiteral("Second kitchen"));
    click(pg.valves.StaticText134);
    EXPECT_EQ(pg.valves.ScrollBar2.minimum(), 50);
    EXPECT_EQ(pg.valves.ScrollBar2.maximum(), 150);
    EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), "150");
    // Kitchen 150, Toilet 40 and the 150 previewed for the entry still open: 150 + 40 + 150 = 340.
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "340");
    click(pg.valves.BitBtn60);
    // It is the third room stored, so it goes to slot 2.
    EXPECT_EQ(p().ValveRoom[2].nFunctie, 1);
    EXPECT_EQ(p().ValveRoom[2].fQTheroretical, 150);

    // Every caption carries its function and the function's range, starting at its top.
    struct Case {
        Field* caption;
        int nFunctie;
        int min;
        int max;
    };
    const Case cases[] = {{&pg.valves.StaticText148, 5, 25, 75},
                          {&pg.valves.StaticText134, 1, 50, 150},
                          {&pg.valves.StaticText136, 3, 50, 75},
                          {&pg.valves.StaticText135, 2, 75, 150},
                          {&pg.valves.StaticText144, 4, 50, 75}};
    for (const Case& c : cases) {
        enterName(QStringLiteral("Other"));
        click(*c.caption);
        EXPECT_EQ(p().ValveRoom[kScratchRoom].nFunctie, c.nFunctie) << c.caption->name().toStdString();
        EXPECT_EQ(pg.valves.ScrollBar2.minimum(), c.min) << c.caption->name().toStdString();
        EXPECT_EQ(pg.valves.ScrollBar2.maximum(), c.max) << c.caption->name().toStdString();
        EXPECT_EQ(pg.valves.ScrollBar2.position(), c.max) << c.caption->name().toStdString();
        EXPECT_EQ(p().nQMaxRoom, c.max) << c.caption->name().toStdString();
        // Each case leaves its entry by the same three steps back, so nothing is stored.
        click(pg.valves.BitBtn59);
        click(pg.valves.BitBtn61);
        click(pg.valves.BitBtn57);
    }
}

TEST_F(ValveRooms, ARoomFlowOfZeroIsRefusedAndTheEntryStays) {
    enterName(QStringLiteral("Kitchen"));
    click(pg.valves.Image9);
    // However the slider came to 0, no room of 0 m3/h is stored.
    pg.valves.ScrollBar2.setRange(0, 999);
    slide(0);
    // Cleared so that the refusal's message must be written by this click.
    s.message.clear();
    click(pg.valves.BitBtn60);
    expectMessage(QStringLiteral("Room flow is 0, set the room flow"), "yellow");
    EXPECT_TRUE(pg.valves.pValvesRoomNameM3H.visible());
    EXPECT_FALSE(pg.valves.pexvalves.visible());
    // Nothing is stored: no room is counted and the list stays empty.
    EXPECT_EQ(p().wetRoomCount(), 0);
    EXPECT_TRUE(pg.valves.exvalves.items().isEmpty());

    // A flow set then is taken as usual.
    slide(90);
    click(pg.valves.BitBtn60);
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
    // After one more valve, each case would have less than 1 m3/h per valve. For example, 1 m3/h
    // over 2 valves is 0.5 each.
    const Case cases[] = {
        {0, 0, {"-", "-", "-", "-"}}, {1, 1, {"1", "-", "-", "-"}}, {2, 2, {"1", "1", "-", "-"}}};
    for (const Case& c : cases) {
        VALVEROOM& room = p().ValveRoom[0];
        // The whole record is reset, so valves from the previous case do not remain.
        room = VALVEROOM{};
        room.sRuimteNaam = QStringLiteral("Old");
        room.fQTheroretical = c.flow;
        for (int v = 0; v < c.valves; ++v)
            room.Valve[v].fQnomToSet = c.flow / float(c.valves);
        // The list is rebuilt from the records and its line clicked, so the handler shows the room
        // as if it had been loaded.
        pg.valves.exvalves.setItems(wetRoomNames(p()));
        pg.valves.exvalves.setIndex(0);
        click(pg.valves.exvalves);
        s.message.clear();
        click(pg.valves.btnAddValveToValveRoom);
        expectMessage(QStringLiteral("No valve added: room flow too low, delete the room and add it again"),
                      "yellow");
        // The refused click left the room's valve count as it was.
        EXPECT_EQ(sharingValves(room), c.valves) << c.flow;
        EXPECT_EQ(valvePanels(), c.panels) << c.flow;
    }
    // With a valve's worth of flow per valve, "Add valve" adds one.
    p().ValveRoom[0].fQTheroretical = 3;
    click(pg.valves.btnAddValveToValveRoom);
    EXPECT_EQ(valvePanels(), (QStringList{"1", "1", "1", "-"}));
}

TEST_F(ValveRooms, ValvesAreAddedUpToFourAndShareTheRoomFlow) {
    addRoom(QStringLiteral("Bath"), pg.valves.Image11, 50);
    EXPECT_EQ(valvePanels(), (QStringList{"50", "-", "-", "-"}));

    const QStringList afterAdding[] = {
        {"25", "25", "-", "-"}, {"16", "16", "18", "-"}, {"12", "12", "12", "14"}};
    for (const QStringList& panels : afterAdding) {
        app.projects().bProjectChanged = false;
        click(pg.valves.btnAddValveToValveRoom);
        EXPECT_TRUE(app.projects().bProjectChanged);
        EXPECT_EQ(valvePanels(), panels);
        EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "50");
    }
    EXPECT_EQ(p().ValveRoom[0].Valve[3].fQnomToSet, 14);

    s.message.clear();
    // A fifth valve is refused; Valve[4] is a slot of the record that stays at 0.
    click(pg.valves.btnAddValveToValveRoom);
    expectMessage(QStringLiteral("Max valves reached"), "yellow");
    EXPECT_EQ(valvePanels(), (QStringList{"12", "12", "12", "14"}));
    EXPECT_EQ(p().ValveRoom[0].Valve[4].fQnomToSet, 0);

    // With no room selected there is nothing to add to.
    pg.valves.exvalves.setIndex(-1);
    app.projects().bProjectChanged = false;
    s.message.clear();
    click(pg.valves.btnAddValveToValveRoom);
    EXPECT_FALSE(app.projects().bProjectChanged);
    EXPECT_EQ(s.message.text(), "");
}

TEST_F(ValveRooms, DeletingValveTwoOfThreeLeavesTwoThatShare) {
    addRoom(QStringLiteral("Bath"), pg.valves.Image11, 50);
    click(pg.valves.btnAddValveToValveRoom);
    click(pg.valves.btnAddValveToValveRoom);
    // Reference names make it visible which record moves into which slot.
    for (int v = 0; v < 3; ++v)
        p().ValveRoom[0].Valve[v].sValveRefrenceName = QStringLiteral("V%1").arg(v + 1);
    ASSERT_EQ(valvePanels(), (QStringList{"16", "16", "18", "-"}));

    app.projects().bProjectChanged = false;
    click(pg.valves.BitBtn52); // the delete button of the second valve panel
    EXPECT_TRUE(app.projects().bProjectChanged);
    // V3 moved down from slot 2 into slot 1, and 50 is shared again over two valves, 25 each.
    EXPECT_EQ(valvePanels(), (QStringList{"25", "25", "-", "-"}));
    EXPECT_EQ(p().ValveRoom[0].Valve[1].sValveRefrenceName, "V3");
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "50");

    // This button deletes the first panel's valve, V1. V3 moves down into slot 0 and takes the
    // whole 50.
    click(pg.valves.btnDeleteValveInRoom);
    EXPECT_EQ(valvePanels(), (QStringList{"50", "-", "-", "-"}));
    EXPECT_EQ(p().ValveRoom[0].Valve[0].sValveRefrenceName, "V3");

    // The third and fourth panels' buttons delete their own slots.
    click(pg.valves.btnAddValveToValveRoom);
    click(pg.valves.btnAddValveToValveRoom);
    click(pg.valves.btnAddValveToValveRoom);
    p().ValveRoom[0].Valve[3].sValveRefrenceName = QStringLiteral("last");
    // The third panel's button deletes slot 2; the valve named "last" moves from slot 3 into it.
    click(pg.valves.BitBtn54);
    EXPECT_EQ(p().ValveRoom[0].Valve[2].sValveRefrenceName, "last");
    EXPECT_EQ(valvePanels(), (QStringList{"16", "16", "18", "-"}));
    click(pg.valves.BitBtn55); // its panel is hidden now: slot 3 is free, nothing moves
    EXPECT_EQ(valvePanels(), (QStringList{"16", "16", "18", "-"}));
}

TEST_F(ValveRooms, DeletingWetRooms) {
    app.projects().bProjectChanged = false;
    // With no rooms at all the project is still marked changed, and a message says there is
    // nothing to delete.
    click(pg.valves.BitBtn45);
    EXPECT_TRUE(app.projects().bProjectChanged);
    expectMessage(QStringLiteral("noting to delete"), "yellow");

    addRoom(QStringLiteral("Kitchen"), pg.valves.Image9, 150);
    addRoom(QStringLiteral("Toilet"), pg.valves.Image13, 75);
    click(pg.valves.btnAddValveToValveRoom);
    addRoom(QStringLiteral("Bath"), pg.valves.Image11, 60);
    // There is no selection, so nothing is deleted and all three rooms remain.
    pg.valves.exvalves.setIndex(-1);
    click(pg.valves.BitBtn45);
    expectMessage(QStringLiteral("Select a valve room to delete"), "yellow");
    EXPECT_EQ(pg.valves.exvalves.count(), 3);

    // Toilet, the second room, with its two valves, is selected and shown before the delete.
    pg.valves.exvalves.setIndex(1);
    click(pg.valves.exvalves);
    click(pg.valves.BitBtn45);
    expectMessage(QStringLiteral("Valve room deleted"), "lime");
    EXPECT_EQ(pg.valves.exvalves.items(), (QStringList{"Kitchen", "Bath"}));
    EXPECT_EQ(pg.valves.exvalves.index(), 0);
    // The gap is closed: Bath moves from slot 2 into slot 1 with its valve, and slot 2 is emptied.
    EXPECT_EQ(p().ValveRoom[1].sRuimteNaam, "Bath");
    EXPECT_EQ(p().ValveRoom[1].Valve[0].fQnomToSet, 60);
    EXPECT_TRUE(p().ValveRoom[2].sRuimteNaam.isEmpty());
    EXPECT_EQ(p().ValveRoom[2].Valve[0].fQnomToSet, 0);
    EXPECT_TRUE(pg.valves.pValves.visible());
    EXPECT_EQ(pg.valves.dspValveRoomsName.text(), "Kitchen");
    // The selection moves to the first line. The total is Kitchen 150 plus Bath 60 = 210.
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "210");

    // Each delete removes the line now selected, the first, until the list is empty.
    click(pg.valves.BitBtn45);
    click(pg.valves.BitBtn45);
    EXPECT_TRUE(pg.valves.exvalves.items().isEmpty());
    EXPECT_EQ(pg.valves.exvalves.index(), -1);
    EXPECT_FALSE(pg.valves.pValves.visible());
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "0");
    EXPECT_EQ(p().wetRoomCount(), 0);
}

TEST_F(ValveRooms, ThePreviewTotalIncludesTheFlowBeingSetUntilTheEntryIsLeft) {
    addRoom(QStringLiteral("Kitchen"), pg.valves.Image9, 150);
    enterName(QStringLiteral("Toilet"));
    click(pg.valves.Image13);
    // Image13 starts the toilet at its maximum of 75, so 150 + 75 = 225 before any slide.
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "225");
    slide(30);
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "180");
    // The project's own total holds the preview as well, not only the display.
    EXPECT_EQ(p().fTotalM3HValves, 180);

    // Back through the steps: flow, pictures, name, list.
    click(pg.valves.BitBtn59);
    EXPECT_FALSE(pg.valves.pValvesRoomNameM3H.visible());
    EXPECT_TRUE(pg.valves.pvalvesroomfunction.visible());
    click(pg.valves.BitBtn61);
    EXPECT_FALSE(pg.valves.pvalvesroomfunction.visible());
    EXPECT_TRUE(pg.valves.pEnterValvesRoomName.visible());
    click(pg.valves.BitBtn57);
    EXPECT_FALSE(pg.valves.pEnterValvesRoomName.visible());
    EXPECT_TRUE(pg.valves.pexvalves.visible());
    EXPECT_TRUE(pg.valves.pValves.visible());
    // Leaving the entry drops its preview, and the total is Kitchen's 150 again.
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "150");
    EXPECT_EQ(pg.valves.exvalves.items(), QStringList{"Kitchen"});
}

TEST_F(ValveRooms, ASixteenthWetRoomIsNotStored) {
    for (int w = 1; w <= kRoomsUsed; ++w)
        addRoom(QStringLiteral("Room %1").arg(w), pg.valves.Image13, 30);
    ASSERT_EQ(pg.valves.exvalves.count(), kRoomsUsed);
    // kRoomsUsed rooms of 30 m3/h each give 450.
    ASSERT_EQ(pg.valves.dspTotalM3HValves.text(), "450");
    // A room other than the last is selected, to show that the refusal leaves the selection and
    // its valves alone.
    pg.valves.exvalves.setIndex(3);
    click(pg.valves.exvalves);

    addRoom(QStringLiteral("Room 16"), pg.valves.Image9, 100);
    expectMessage(QStringLiteral("Maximum number of valve rooms reached, room not added"), "yellow");
    EXPECT_EQ(pg.valves.exvalves.count(), kRoomsUsed);
    EXPECT_EQ(pg.valves.exvalves.index(), 3);
    EXPECT_EQ(p().wetRoomCount(), kRoomsUsed);
    EXPECT_EQ(findWetRoom(p(), QStringLiteral("Room 16")), -1);
    // No valve went anywhere: every room keeps its one valve, the selected one too.
    for (int w = 0; w < kRoomsUsed; ++w) {
        EXPECT_EQ(p().ValveRoom[w].Valve[0].fQnomToSet, 30) << w;
        EXPECT_EQ(p().ValveRoom[w].Valve[1].fQnomToSet, 0) << w;
    }
    EXPECT_EQ(valvePanels(), (QStringList{"30", "-", "-", "-"}));
    // The 100 previewed for the refused room was dropped from the total.
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "450"); // the preview of the refused room is gone
    EXPECT_TRUE(pg.valves.pexvalves.visible());
    EXPECT_FALSE(pg.valves.pValvesRoomNameM3H.visible());
}

TEST_F(ValveRooms, EveryWizardPageChangeSharesTheValveFlowsAgain) {
    // As a project file leaves them: shares that do not add up to the room's flow.
    VALVEROOM& bath = p().ValveRoom[0];
    bath.sRuimteNaam = QStringLiteral("Bath");
    bath.fQTheroretical = 75;
    bath.Valve[0].fQnomToSet = 10;
    bath.Valve[1].fQnomToSet = 10;

    // Moving the wizard to index 4 shares the flow again. 75 over two valves gives 37, and the
    // last valve gets 75 - 37 = 38.
    pg.frame.Wizzard.setIndex(4);
    EXPECT_EQ(bath.Valve[0].fQnomToSet, 37);
    EXPECT_EQ(bath.Valve[1].fQnomToSet, 38);
    EXPECT_EQ(p().fTotalM3HValves, 75);
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "75");
    // No line is selected: the room panel stays hidden.
    EXPECT_FALSE(pg.valves.pValves.visible());
}

TEST_F(ValveRooms, TheRoomFlowCanBeTypedWithinTheSlidersRange) {
    // The helper types and fires Change only. The value is taken by Enter, by "Next step", or
    // refused by Exit.
    const auto type = [this](const char* text) {
        pg.valves.dspM3HValvesRoom.setText(QLatin1String(text));
        fire(pg.valves.dspM3HValvesRoom, Event::Change);
    };
    addRoom(QStringLiteral("Toilet"), pg.valves.Image13, 50);
    enterName(QStringLiteral("Kitchen"));
    click(pg.valves.Image9);
    ASSERT_EQ(pg.valves.ScrollBar2.position(), 150);

    // Enter takes a typed flow: the slider and the preview total follow.
    type("120");
    fire(pg.valves.dspM3HValvesRoom, Event::KeyPress);
    EXPECT_EQ(pg.valves.ScrollBar2.position(), 120);
    EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), "120");
    // The total is Toilet 50 plus the typed 120 = 170.
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "170");

    // 151 is above the range and 49 below it; "1O0" holds a letter and is no number.
    for (const char* refused : {"151", "49", "1O0"}) {
        type(refused);
        fire(pg.valves.dspM3HValvesRoom, Event::Exit);
        expectMessage(QStringLiteral("Enter a room flow from 50 to 150 m3/h"), "yellow");
        EXPECT_EQ(pg.valves.ScrollBar2.position(), 120) << refused;
        // The refused text stays in the edit, but the slider keeps the last flow that was taken.
        EXPECT_EQ(pg.valves.dspM3HValvesRoom.text(), QLatin1String(refused));
        click(pg.valves.BitBtn60);
        EXPECT_TRUE(pg.valves.pValvesRoomNameM3H.visible()) << refused;
        EXPECT_EQ(p().wetRoomCount(), 1) << refused;
    }

    // Typed and not yet taken, it counts when "Next step" is clicked.
    type("80.4");
    // The typed 80.4 is taken by "Next step" without Enter and stored as 80. The total is 50 + 80
    // = 130.
    click(pg.valves.BitBtn60);
    expectMessage(QStringLiteral("Room added"), "lime");
    EXPECT_EQ(p().ValveRoom[1].fQTheroretical, 80);
    EXPECT_EQ(valvePanels(), (QStringList{"80", "-", "-", "-"}));
    EXPECT_EQ(pg.valves.dspTotalM3HValves.text(), "130");
}
