// The set-up pages' room entry as a technician does it with mouse and keyboard: the flow typed beside
// its slider, a wet room's function chosen by its caption, and "-" on a dry room with units.
#include "project/project_records.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "support/app_harness.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct RoomFlowEntry : ::testing::Test, test::AppHarness {
    ui::MainWindow window{app};
    RoomFlowEntry() { window.show(); }

    template <typename W = QWidget> W* find(const char* name) {
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) {
        auto* b = find<QAbstractButton>(name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString text(const char* edit) { return find<QLineEdit>(edit)->text(); }
    // Replaces what an edit holds the way a person does: select it all and type over it.
    void typeOver(const char* name, const QString& typed) {
        auto* edit = find<QLineEdit>(name);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, typed);
    }
    void enterName(const char* plus, const char* edit, const QString& name) {
        click(plus);
        QTest::keyClicks(find<QLineEdit>(edit), name);
        QTest::keyClick(find<QLineEdit>(edit), Qt::Key_Return);
    }
};

} // namespace

TEST_F(RoomFlowEntry, ADryRoomsFlowIsTypedBesideTheSlider) {
    app.windows().frame.Wizzard.setIndex(1);
    enterName("BitBtn37", "dspRoomName", QStringLiteral("Living"));
    click("Image3");
    auto* slider = find<QScrollBar>("ScrollBar1");
    ASSERT_EQ(slider->value(), 150);
    auto* flow = find<QLineEdit>("dspQTheoretical");
    EXPECT_FALSE(flow->isReadOnly());

    typeOver("dspQTheoretical", QStringLiteral("120"));
    QTest::keyClick(flow, Qt::Key_Return);
    EXPECT_EQ(slider->value(), 120);
    EXPECT_EQ(flow->text(), "120");

    // Out of the range: said on the message line, the slider stays, the text waits to be corrected.
    typeOver("dspQTheoretical", QStringLiteral("200"));
    QTest::keyClick(flow, Qt::Key_Return);
    EXPECT_EQ(text("Message"), "Enter a room flow from 75 to 150 m3/h");
    EXPECT_EQ(slider->value(), 120);
    EXPECT_EQ(flow->text(), "200");
    click("BitBtn44");
    EXPECT_TRUE(find("pRoomFlow")->isVisible());
    EXPECT_EQ(find<QListWidget>("Rooms")->count(), 0);

    // Typed with a comma, then "Next step" with the mouse: the typed flow is the room's.
    typeOver("dspQTheoretical", QStringLiteral("130,4"));
    click("BitBtn44");
    EXPECT_EQ(text("Message"), "Room added");
    ASSERT_EQ(find<QListWidget>("Rooms")->count(), 1);
    EXPECT_EQ(text("dspSelectedQTheoretical"), "130.0");
    EXPECT_EQ(app.project().Ruimte[0].fQTheroretical, 130);
}

TEST_F(RoomFlowEntry, AWetRoomsCaptionAndTypedFlowWorkAsPictureAndSlider) {
    app.windows().frame.Wizzard.setIndex(4);
    enterName("BitBtn49", "dspValvesRoomName", QStringLiteral("Toilet"));
    click("Image13");
    typeOver("dspM3HValvesRoom", QStringLiteral("40"));
    QTest::keyClick(find<QLineEdit>("dspM3HValvesRoom"), Qt::Key_Return);
    EXPECT_EQ(find<QScrollBar>("ScrollBar2")->value(), 40);
    click("BitBtn60");
    EXPECT_EQ(text("QnomValve1"), "40");

    // "kitchen" under its picture, after the toilet's narrower range: the kitchen's range, from its top.
    enterName("BitBtn49", "dspValvesRoomName", QStringLiteral("Kitchen"));
    click("StaticText134");
    auto* slider = find<QScrollBar>("ScrollBar2");
    EXPECT_EQ(slider->minimum(), 50);
    EXPECT_EQ(slider->maximum(), 150);
    EXPECT_EQ(slider->value(), 150);
    EXPECT_EQ(text("dspM3HValvesRoom"), "150");
    typeOver("dspM3HValvesRoom", QStringLiteral("120"));
    QTest::keyClick(find<QLineEdit>("dspM3HValvesRoom"), Qt::Key_Return);
    EXPECT_EQ(text("dspTotalM3HValves"), "160");
    click("BitBtn60");
    EXPECT_EQ(text("Message"), "Room added");
    EXPECT_EQ(text("QnomValve1"), "120");
    click("btnAddValveToValveRoom");
    EXPECT_EQ(text("QnomValve1"), "60");
    EXPECT_EQ(text("QnomValve2"), "60");
}

TEST_F(RoomFlowEntry, MinusOnADryRoomWithUnitsAsksAndTheTotalFollows) {
    app.windows().frame.Wizzard.setIndex(1);
    enterName("BitBtn37", "dspRoomName", QStringLiteral("Living"));
    click("Image3");
    click("BitBtn44");
    for (const char* serial : {"1111111111111111", "2222222222222222"}) {
        click("btnAddRefUnit");
        typeOver("dspSerialNumberDetected", QLatin1String(serial));
        QTest::keyClick(find<QLineEdit>("dspSerialNumberDetected"), Qt::Key_Return);
        clock.advance(1000);
    }
    ASSERT_TRUE(find("pRef2")->isVisible());
    ASSERT_EQ(text("dspTotalM3HRefUnits"), "150");

    dialogs.answer = false;
    click("btnDeleteRoom");
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked.last(), "Attention0: Delete room \"Living\" and its 2 refresh units?");
    EXPECT_EQ(find<QListWidget>("Rooms")->count(), 1);
    EXPECT_TRUE(find("pRoom")->isVisible());

    dialogs.answer = true;
    click("btnDeleteRoom");
    EXPECT_EQ(find<QListWidget>("Rooms")->count(), 0);
    EXPECT_FALSE(find("pRoom")->isVisible());
    EXPECT_EQ(text("Message"), "Room deleted");
    EXPECT_EQ(text("dspTotalM3HRefUnits"), "0");
}
