// A dwelling set up in the real window as a technician does it: a room entered by keyboard and
// pictures, its unit found by pressing the unit's button in the simulator, a box found the same way
// and given the room; saved, emptied and opened again.
#include "link/memory_serial_port.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"
#include "support/framed_port.h"
#include "support/main_pages.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct DwellingSetup : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
    std::unique_ptr<ui::MainWindow> window;
    MemorySerialPort port;
    sim::SimNetwork net{clock};
    std::unique_ptr<test::FramedPort> cutter;

    DwellingSetup() {
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        window = std::make_unique<ui::MainWindow>(*app);
        window->buildAllPages(); // the tests reach the controls of pages never opened
        const sim::ScenarioResult demo = sim::demoScenario();
        if (!demo.scenario) ADD_FAILURE() << demo.error.toStdString();
        net.load(demo.scenario.value_or(sim::Scenario{}));
        net.attach(port);
        port.open(QStringLiteral("mem"), {});
        app->link().link.setPort(&port);
        app->link().link.setConnected(true);
        cutter = std::make_unique<test::FramedPort>(port, app->session().seq);
        app->shell().FormCreate(); // the work folders, the settings, the cleared project
        clock.advance(1000);
        window->show();
    }
    template <typename W = QWidget> W* find(const char* name) {
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) {
        QWidget* w = find(name);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << name;
        ASSERT_TRUE(w->isEnabled()) << name;
        QTest::mouseClick(w, Qt::LeftButton);
        clock.advance(0);
    }
    void type(const char* name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        ASSERT_NE(edit, nullptr);
        // The window has no activation on the test's screen: the widget that would take the
        // keyboard is the window's focus widget.
        ASSERT_EQ(window->focusWidget(), edit) << name << " should have the keyboard";
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        clock.advance(0);
    }
    void chooseRow(const char* list, const QString& text) {
        auto* w = find<QListWidget>(list);
        ASSERT_NE(w, nullptr);
        const auto items = w->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << list;
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(items.first()).center());
        clock.advance(0);
    }
    Project& p() { return app->project(); }
    test::MainPages pg() { return test::MainPages(*app); }
};

} // namespace

TEST_F(DwellingSetup, RoomUnitAndBoxByClickingSurviveSaveAndOpen) {
    pg().frame.dspProjectNaam.setText("Flat9");
    pg().frame.Wizzard.setIndex(1); // "refresh units"

    click("BitBtn37"); // "+"
    type("dspRoomName", "Living");
    click("Image3"); // living room
    auto* slider = find<QScrollBar>("ScrollBar1");
    ASSERT_EQ(window->focusWidget(), slider);
    QTest::keyClick(slider, Qt::Key_Left); // one down from the top of the range
    EXPECT_EQ(find<QLineEdit>("dspQTheoretical")->text(), "149");
    click("BitBtn44"); // "Next step"
    EXPECT_EQ(find<QListWidget>("Rooms")->currentItem()->text(), "Living");

    click("btnAddRefUnit");
    ASSERT_TRUE(net.pressButton("Living room unit"));
    clock.advance(2500);
    EXPECT_EQ(find<QLineEdit>("dspSerialNumberDetected")->text(), "1024000000000101");
    EXPECT_EQ(find<QLineEdit>("dspQMaxFound")->text(), "180");
    click("btnSerialNrOK");
    clock.advance(500);
    ASSERT_TRUE(find("pRef1")->isVisible());
    EXPECT_EQ(find<QLineEdit>("dspQnomToSetRef1")->text(), "149");
    EXPECT_EQ(find<QLineEdit>("dspTotalM3HRefUnits")->text(), "149");

    pg().frame.Wizzard.setIndex(2); // "exhaust boxes"
    click("btnAddEXHBoxRoom");
    ASSERT_TRUE(net.pressButton("Attic box"));
    clock.advance(2000);
    EXPECT_EQ(find<QLineEdit>("dspSerialNumberDetectedExh")->text(), "2048000000000202");
    type("dspLocationNameEXHBox", "Attic");
    EXPECT_EQ(find<QListWidget>("ExhBoxes")->count(), 1);
    click("BitBtn27"); // "Edit"
    chooseRow("RoomListForExhBox", "Living");
    click("btnAddRoomToExhBox");
    click("ReturnToExhBoxMain");
    EXPECT_EQ(find<QLineEdit>("dspM3HNeeded")->text(), "149");
    EXPECT_EQ(find<QLineEdit>("dspBoxTypeSugested")->text(), "250");
    // The label to stick on the box is shown on the page "6) Place id label".
    EXPECT_FALSE(find("picture250")->isHidden());

    click("btnSaveProject");
    clock.advance(100);
    ASSERT_TRUE(QFile::exists(dir.file("projects/Flat9.RF")));

    app->projects().ClearRoomsClick();
    ASSERT_EQ(p().roomCount(), 0);
    pg().start.dspFileName.setText("Flat9.RF");
    pg().frame.Wizzard.setIndex(0);
    click("btnOpenProject");
    EXPECT_EQ(pg().rooms.Rooms.items(), QStringList{"Living"});
    EXPECT_EQ(p().Ruimte[0].fQTheroretical, 149);
    EXPECT_EQ(p().Ruimte[0].Toestel[0].sSerialNr, "1024000000000101");
    EXPECT_EQ(p().Ruimte[0].Toestel[0].fQMax, 180);
    EXPECT_EQ(p().ExhBox[0].sSerialNr, "2048000000000202");
    EXPECT_EQ(p().ExhBox[0].sLocationName, "Attic");
    EXPECT_EQ(p().ExhBox[0].Ruimte[0].sRuimteNaam, "Living");
    EXPECT_EQ(find<QListWidget>("ExhBoxes")->count(), 1);
    EXPECT_EQ(find<QLineEdit>("dspTotalM3HRefUnits")->text(), "149");
}
