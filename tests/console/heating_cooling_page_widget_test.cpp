// The "Heating/Cooling" page as a person uses it: the grid follows the units' answers, a click or the
// arrow keys in the grid choose a unit, "Expert" opens the command panel.
#include "console/heating_cooling_console.h"
#include "link/answer_frames.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::test::answers;

namespace {

// Builds its own Application with a virtual clock and a real MainWindow, shows the window,
// switches PageControl2 to the tab titled "Heating/Cooling" and filters on site 2, the site
// unitAnswers uses.
struct HcPage : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app{clock, Folders::fromStart(dir.path()), dialogs, launcher};
    ui::MainWindow window{app};

    HcPage() {
        window.show();
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl2"));
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i) == "Heating/Cooling") pages->setCurrentIndex(i);
        app.windows().frame.SiteFilter.setText(QStringLiteral("2"));
    }
    // A widget missing from the window is reported as a test failure naming it, and the null
    // pointer is returned.
    template <typename W> W* find(const char* name) {
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A unit's status and "SDI" answers, as the decoder gets them.
    void unitAnswers(int id, const QString& group) {
        Session& s = app.session();
        s.seq.deliverFrame(answer(2, "HKC", id, group, "MH2", "000021.00019.50066"));
        s.seq.deliverFrame(answer(2, "HKC", id, group, "SDI", "0035.00030.0012"));
        // Advancing one redraw interval lets the pass draw both answers.
        clock.advance(DeviceConsole::kRedrawMs);
    }
};

} // namespace

// The grid has 127 rows and 17 columns. Unit 4 sits in model row 3 (its id minus one), and row 0
// stays empty because there is no unit 1.
TEST_F(HcPage, GridShowsEachUnitInTheRowOfItsId) {
    ASSERT_TRUE(window.page("Heating/Cooling")->isVisible());
    auto* grid = find<QTableView>("StringGrid3");
    EXPECT_TRUE(window.page("Heating/Cooling")->isAncestorOf(grid));
    EXPECT_EQ(grid->model()->rowCount(), 127);
    EXPECT_EQ(grid->model()->columnCount(), 17);
    EXPECT_EQ(grid->model()->headerData(9, Qt::Horizontal).toString(), "Valve H");
    unitAnswers(4, "B");
    EXPECT_EQ(grid->model()->index(3, 0).data().toString(), "4");
    EXPECT_EQ(grid->model()->index(3, 2).data().toString(), "HEATING");
    EXPECT_EQ(grid->model()->index(3, 4).data().toString(), "019.5");
    EXPECT_EQ(grid->model()->index(3, 9).data().toString(), "open");
    EXPECT_TRUE(grid->model()->index(0, 0).data().toString().isEmpty());
    bool captioned = false;
    for (QLabel* l : window.page("Heating/Cooling")->findChildren<QLabel*>())
        captioned = captioned || l->text() == "H / C units";
    EXPECT_TRUE(captioned);
}

// BitBtn28 is disabled until a unit is chosen; clicking column 1 of unit 4's row fills the site,
// group and id fields as "002", "B" and "004" and enables it.
TEST_F(HcPage, ClickAndArrowKeysChooseTheUnit) {
    unitAnswers(4, "B");
    unitAnswers(5, "B");
    auto* grid = find<QTableView>("StringGrid3");
    auto* status = find<QPushButton>("BitBtn28");
    EXPECT_FALSE(status->isEnabled());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(3, 1)).center());
    EXPECT_EQ(find<QLineEdit>("dspSiteHC")->text(), "002");
    EXPECT_EQ(find<QLineEdit>("dspGroupHC")->text(), "B");
    EXPECT_EQ(find<QLineEdit>("dspIDHC")->text(), "004");
    EXPECT_TRUE(status->isEnabled());

    grid->setFocus();
    // The Down key moves to unit 5. Another Down reaches an empty row, which empties the id and
    // disables BitBtn28 while H1 stays enabled.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(find<QLineEdit>("dspIDHC")->text(), "005");
    QTest::keyClick(grid, Qt::Key_Down); // row 6: no unit
    EXPECT_TRUE(find<QLineEdit>("dspIDHC")->text().isEmpty());
    EXPECT_FALSE(status->isEnabled());
    EXPECT_TRUE(find<QPushButton>("H1")->isEnabled());
}

// The panel starts hidden, and a click on ExpertHC shows it. Edit3 is disabled and already holds a
// frame addressed to HKC id 004.
TEST_F(HcPage, ExpertOpensTheCommandPanel) {
    auto* panel = find<QWidget>("CommandPanelHC");
    auto* expert = find<QCheckBox>("ExpertHC");
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(expert, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    auto* frame = find<QLineEdit>("Edit3");
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_EQ(frame->text(), "<00002PCU999HKC004CRLC1440\?\?\?>");
    EXPECT_TRUE(find<QPushButton>("btnSendCommandHC")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("btnSendCommandHC2")->isEnabled());
    auto* tabs = panel->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "communication info");
    EXPECT_EQ(tabs->tabText(1), "Varia");
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(find<QPlainTextEdit>("Memo3")));
    // With the checkbox focused, Space toggles it off and hides the panel again.
    expert->setFocus();
    QTest::keyClick(expert, Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());

    // The group is typed in capitals.
    auto* group = find<QLineEdit>("dspGroupHC");
    group->setFocus();
    // A lowercase "d" ends up as "D" in both the widget and the link's field.
    QTest::keyClicks(group, "d");
    EXPECT_EQ(app.link().fields.dspGroupHC.text(), "D");
    EXPECT_EQ(group->text(), "D");
}
