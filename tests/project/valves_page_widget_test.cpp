/*
 * Builds the real Application over a temporary folder, a virtual clock, scripted dialogs and a
 * recording launcher, shows its MainWindow, and opens wizard index 4, the valves page. Widgets are
 * looked up by object name: the first test checks their nesting and captions, and the second
 * clicks and types through QTest as a user does, then reads the results from the widgets and from
 * the project. find records a failure when no widget matches and still returns nullptr, so callers
 * ASSERT before any use that would dereference it.
 */
#include "project/project_records.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"

#include "support/temp_folder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct ValvesPageWidgets : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    // The window is declared after the app, so it is destroyed first and never outlives the
    // Application it references.
    std::unique_ptr<Application> app;
    std::unique_ptr<ui::MainWindow> window;
    ValvesPageWidgets() {
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        window = std::make_unique<ui::MainWindow>(*app);
        window->show();
        // The page is chosen through the app's own wizard model; the first test checks that the
        // QTabWidget follows it to index 4.
        app->windows().frame.Wizzard.setIndex(4);
    }
    template <typename W = QWidget> W* find(const char* name) {
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // This helper dereferences without a check, so it is only used for edits whose page is already
    // shown.
    QString text(const char* edit) { return find<QLineEdit>(edit)->text(); }
};

} // namespace

TEST_F(ValvesPageWidgets, PanelsAndControlsCarryTheirNamesAndCaptions) {
    QWidget* page = window->page(QStringLiteral("extraction valves"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find<QTabWidget>("Wizzard")->currentIndex(), 4);
    for (const char* panel : {"pexvalves", "pEnterValvesRoomName", "pvalvesroomfunction",
                              "pValvesRoomNameM3H", "pValves", "pValve1", "pValve2", "pValve3", "pValve4"}) {
        auto* w = find<QGroupBox>(panel);
        ASSERT_NE(w, nullptr);
        // Each panel must sit on the "extraction valves" page, not merely somewhere in the window.
        EXPECT_TRUE(page->isAncestorOf(w)) << panel;
    }
    EXPECT_EQ(find<QGroupBox>("pexvalves")->title(), "extraction piont Rooms");
    EXPECT_EQ(find<QGroupBox>("pValve3")->title(), "Valve 3");
    const std::pair<const char*, const char*> buttons[] = {{"BitBtn49", "+"},
                                                           {"BitBtn45", "-"},
                                                           {"BitBtn57", "Return"},
                                                           {"BitBtn58", "Next step"},
                                                           {"BitBtn61", "previous step"},
                                                           {"BitBtn59", "Return"},
                                                           {"BitBtn60", "Next step"},
                                                           {"btnAddValveToValveRoom", "Add valve"},
                                                           {"btnDeleteValveInRoom", "delete"},
                                                           {"BitBtn52", "delete"},
                                                           {"BitBtn54", "delete"},
                                                           {"BitBtn55", "delete"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = find<QPushButton>(name);
        ASSERT_NE(b, nullptr);
        // The caption as it reads: a mnemonic's mark only underlines its letter.
        EXPECT_EQ(QString(b->text()).remove(QLatin1Char('&')), QString::fromLatin1(caption)) << name;
    }
    const std::pair<const char*, const char*> captions[] = {{"StaticText134", "kitchen"},
                                                            {"StaticText135", "open kitchen"},
                                                            {"StaticText136", "bathroom"},
                                                            {"StaticText144", "washroom"},
                                                            {"StaticText148", "toilet"}};
    for (const auto& [name, caption] : captions) {
        auto* b = find<QToolButton>(name);
        ASSERT_NE(b, nullptr);
        // The caption as it reads: a mnemonic's mark only underlines its letter.
        EXPECT_EQ(QString(b->text()).remove(QLatin1Char('&')), QString::fromLatin1(caption)) << name;
    }
    for (const char* picture : {"Image9", "Image10", "Image11", "Image12", "Image13"})
        EXPECT_NE(find<QToolButton>(picture), nullptr);
    // The slider is horizontal, which is why the Left and Right keys move it in the second test.
    EXPECT_EQ(find<QScrollBar>("ScrollBar2")->orientation(), Qt::Horizontal);
    EXPECT_TRUE(find("pexvalves")->isVisible());
    EXPECT_FALSE(find("pValves")->isVisible());
}

TEST_F(ValvesPageWidgets, AWetRoomIsEnteredWithKeyboardPictureAndSlider) {
    QTest::mouseClick(find<QPushButton>("BitBtn49"), Qt::LeftButton);
    auto* name = find<QLineEdit>("dspValvesRoomName");
    EXPECT_TRUE(name->isVisible());
    // The focus is already in the name edit when its step shows, so the name can be typed at once.
    EXPECT_EQ(window->focusWidget(), name);
    EXPECT_FALSE(find("pexvalves")->isVisible());
    QTest::keyClicks(name, "Toilet up");
    // Return in the name edit acts as "Next step".
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(find("pvalvesroomfunction")->isVisible());
    EXPECT_FALSE(name->isVisible());

    QTest::mouseClick(find<QToolButton>("Image13"), Qt::LeftButton);
    auto* slider = find<QScrollBar>("ScrollBar2");
    EXPECT_TRUE(slider->isVisible());
    EXPECT_EQ(slider->minimum(), 25);
    EXPECT_EQ(slider->maximum(), 75);
    EXPECT_EQ(slider->value(), 75);
    EXPECT_EQ(text("dspM3HValvesRoom"), "75");

    // The left arrow lowers the flow, the right one raises it.
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(text("dspM3HValvesRoom"), "74");
    EXPECT_EQ(text("dspTotalM3HValves"), "74");
    // Two steps right from 74 stop at 75, the top of the toilet's range.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 75);
    EXPECT_EQ(text("dspM3HValvesRoom"), "75");
    // A value set in code updates the display as a user's move does.
    slider->setValue(50);
    EXPECT_EQ(text("dspM3HValvesRoom"), "50");

    QTest::mouseClick(find<QPushButton>("BitBtn60"), Qt::LeftButton);
    auto* list = find<QListWidget>("exvalves");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Toilet up");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(find("pValves")->isVisible());
    EXPECT_TRUE(find("pValve1")->isVisible());
    EXPECT_FALSE(find("pValve2")->isVisible());
    EXPECT_EQ(text("QnomValve1"), "50");
    EXPECT_EQ(text("dspValveRoomsFunction"), "toilet");

    QTest::mouseClick(find<QPushButton>("btnAddValveToValveRoom"), Qt::LeftButton);
    EXPECT_TRUE(find("pValve2")->isVisible());
    // Two valves share the 50, 25 each.
    EXPECT_EQ(text("QnomValve2"), "25");
    QTest::mouseClick(find<QPushButton>("BitBtn52"), Qt::LeftButton);
    EXPECT_FALSE(find("pValve2")->isVisible());
    // Deleting the second valve gives its share back to the first, and the room flow stays 50.
    EXPECT_EQ(text("QnomValve1"), "50");
    EXPECT_EQ(app->project().ValveRoom[0].fQTheroretical, 50);
}
