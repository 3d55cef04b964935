/*
 * Drives the real widget main window on top of an Application that runs on a virtual clock,
 * scripted dialogs and a recording launcher in a temporary folder. Each test looks controls up by
 * object name, then feeds answer frames into the session's sequencer or clicks and types through
 * QTest. It then reads back models, texts and the fields the widgets mirror. Grids follow frames
 * at the console's redraw interval, so frames are followed by a clock advance before the grids are
 * read. The log memo lays out its lines on the event loop and is waited for with qWaitFor.
 */
#include "link/answer_frames.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::test::answers;

namespace {

// Members are built in declaration order: the folder before the Application that takes its path,
// the Application before the window built on it, and they are destroyed the other way round.
struct Pages : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app{clock, Folders::fromStart(dir.path()), dialogs, launcher};
    ui::MainWindow window{app};

    Pages() {
        window.buildAllPages(); // the tests reach the controls of pages never opened
        window.show();
    }
    // A missing control records a failure naming it but still returns, so the caller gets nullptr.
    template <typename W> W* find(const char* name) {
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace

TEST_F(Pages, ProductsPageHasItsBlocksListsAndGrid) {
    for (const char* name : {"UIDSNOTCOUPLEDREF", "UIDSCOUPLEDREF", "UIDSNOTCOUPLEDEXH", "UIDSCOUPLEDEXH",
                             "UIDSNOTCOUPLEDHKC", "UIDSCOUPLEDHKC", "SiteNrsInUse"})
        find<QListWidget>(name);
    for (const char* name : {"cbxAddOnlyFromButtonConfirmREFUnits", "cbxAddOnlyFromButtonConfirmEXHUnits",
                             "cbxAddOnlyFromButtonConfirmHKCUnits"})
        EXPECT_EQ(find<QCheckBox>(name)->text(), "filter");
    // Defaults each edit shows before anything is chosen: site 001, id 001, box group D and id
    // 007, and empty UIDs.
    const std::pair<const char*, const char*> edits[] = {
        {"iSITE", "001"},   {"iGROUP", "A"},   {"iID", "001"},      {"iSITEEXH", "001"},
        {"iGROUPEXH", "D"}, {"iIDEXH", "007"}, {"iSITEHKC", "001"}, {"iGROUPHKC", "A"},
        {"iIDHKC", "001"},  {"iUID", ""},      {"iUIDEXH", ""},     {"iUIDHKC", ""}};
    for (const auto& [name, text] : edits)
        EXPECT_EQ(find<QLineEdit>(name)->text(), text) << name;
    EXPECT_EQ(find<QPushButton>("ConnectREF")->text(), "Connect to S G I");
    EXPECT_EQ(find<QPushButton>("BitBtn9")->text(), "Disconnect from S G I");
    EXPECT_EQ(find<QPushButton>("btnScanSiteNumbers")->text(), "scan");
    auto* uidGrid = find<QTableView>("StringGridUID");
    EXPECT_EQ(uidGrid->model()->columnCount(), 5);
    // The UID grid has 127 rows and 5 columns before any device is heard.
    EXPECT_EQ(uidGrid->model()->rowCount(), 127);
    EXPECT_TRUE(window.page("products")->isAncestorOf(uidGrid));
}

TEST_F(Pages, VentilationGridsFollowTheDecoder) {
    auto* grid1 = find<QTableView>("StringGrid1");
    auto* grid2 = find<QTableView>("StringGrid2");
    EXPECT_TRUE(window.page("Ventilation")->isAncestorOf(grid1));
    EXPECT_EQ(grid1->model()->columnCount(), 17);
    EXPECT_EQ(grid1->model()->rowCount(), 127);
    EXPECT_EQ(grid2->model()->columnCount(), 17);
    Session& s = app.session();
    // Site 1, group A, id 3: the grid shows the id as 3, and the command fields later show 001, A
    // and 003.
    s.seq.deliverFrame(refScan(QStringLiteral("1234567890123456"), "1", 1, "A", 3));
    s.seq.deliverFrame(exhStatus(1, "D", 7));
    clock.advance(DeviceConsole::kRedrawMs); // the grids follow at their redraw rate
    EXPECT_EQ(grid1->model()->headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(grid1->model()->index(0, 0).data().toString(), "3");
    EXPECT_EQ(grid2->model()->index(0, 0).data().toString(), "7");
    EXPECT_EQ(find<QListWidget>("UIDSCOUPLEDREF")->count(), 1);
    EXPECT_EQ(find<QListWidget>("SiteNrsInUse")->item(0)->text(), "001");
    // The log lays out the lines of a burst together, a moment later.
    EXPECT_TRUE(
        QTest::qWaitFor([&]() { return find<QPlainTextEdit>("Memo1")->toPlainText().count('\n') == 1; }));

    // Clicking the unit's row puts its address into the command fields.
    const QRect cell = grid1->visualRect(grid1->model()->index(0, 1));
    QTest::mouseClick(grid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(find<QLineEdit>("dspSite")->text(), "001");
    EXPECT_EQ(find<QLineEdit>("dspGroup")->text(), "A");
    EXPECT_EQ(find<QLineEdit>("dspID")->text(), "003");
    // Clicking an empty row of the box grid changes nothing.
    const QRect empty = grid2->visualRect(grid2->model()->index(3, 1));
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {}, empty.center());
    EXPECT_TRUE(find<QLineEdit>("dspSiteEXH")->text().isEmpty());
    // Row 0 holds the box heard at id 7, shown padded as 007.
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {},
                      grid2->visualRect(grid2->model()->index(0, 0)).center());
    EXPECT_EQ(find<QLineEdit>("dspIDEXH")->text(), "007");
}

TEST_F(Pages, ArrowKeysInAUidListChooseTheDevice) {
    auto* pages = find<QTabWidget>("PageControl2");
    // The products tab is made current so the list can take focus and key presses.
    for (int i = 0; i < pages->count(); ++i)
        if (pages->tabText(i) == "products") pages->setCurrentIndex(i);
    ASSERT_TRUE(window.page("products")->isVisible());
    Session& s = app.session();
    // Two coupled units, at 002 B 005 and at 003 C 009.
    s.seq.deliverFrame(refScan(QStringLiteral("1111222233334444"), "1", 2, "B", 5));
    s.seq.deliverFrame(refScan(QStringLiteral("5555666677778888"), "1", 3, "C", 9));
    auto* list = find<QListWidget>("UIDSCOUPLEDREF");
    ASSERT_EQ(list->count(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(find<QLineEdit>("iUID")->text(), "1111222233334444");
    EXPECT_EQ(find<QLineEdit>("iID")->text(), "005");

    // The device chosen with the keyboard is the one whose address the coupling buttons use.
    list->setFocus();
    // Down moves to the second unit, and all four address fields follow the current item, not just
    // a click.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(find<QLineEdit>("iUID")->text(), "5555666677778888");
    EXPECT_EQ(find<QLineEdit>("iSITE")->text(), "003");
    EXPECT_EQ(find<QLineEdit>("iGROUP")->text(), "C");
    EXPECT_EQ(find<QLineEdit>("iID")->text(), "009");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(find<QLineEdit>("iUID")->text(), "1111222233334444");
    EXPECT_EQ(find<QLineEdit>("iSITE")->text(), "002");
    EXPECT_EQ(find<QLineEdit>("iGROUP")->text(), "B");
}

TEST_F(Pages, ExpertShowsTheCommandPanelAndTheSiteFilterIsTyped) {
    auto* panel = window.findChild<QWidget*>("CommandPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden());
    QTest::mouseClick(find<QCheckBox>("Expert"), Qt::LeftButton);
    EXPECT_FALSE(panel->isHidden());

    // A unit at site 12 with id 9, so typing 12 into the site filter keeps its row.
    app.session().seq.deliverFrame(refStatus(12, "A", 9, 'A'));
    auto* filter = find<QComboBox>("SiteFilter");
    filter->lineEdit()->selectAll();
    QTest::keyClicks(filter->lineEdit(), "12");
    auto* grid1 = find<QTableView>("StringGrid1");
    EXPECT_EQ(grid1->model()->index(0, 0).data().toString(), "9");
    // "12x" is no number: the next refresh colours the filter red and the grid keeps its rows.
    QTest::keyClicks(filter->lineEdit(), "x");
    // Called directly to run the refresh that reads the filter text.
    app.deviceConsole().btnUpdateGridClick();
    EXPECT_EQ(app.windows().frame.SiteFilter.color(), "red");
    EXPECT_EQ(grid1->model()->index(0, 0).data().toString(), "9");
    // Scan all: the button shows its pass while the scan runs, and keeps its Alt+S.
    auto* scan = find<QPushButton>("btnScan");
    QTest::mouseClick(scan, Qt::LeftButton);
    // During the scan the button text carries the pass number and keeps its & mnemonic.
    EXPECT_EQ(scan->text(), "&Scan 1");
    EXPECT_FALSE(scan->isEnabled());
    // 9 s of virtual time let the scan finish and restore the label.
    clock.advance(9000);
    EXPECT_EQ(scan->text(), "&Scan");
    EXPECT_TRUE(scan->isEnabled());
}

TEST_F(Pages, EveryGroupEditTakesWhatIsTypedInCapitals) {
    QTest::mouseClick(find<QCheckBox>("Expert"), Qt::LeftButton);
    const LinkMainFields& link = app.link().fields;
    const ProductsPageModel& products = app.consolePages().products;
    // Link-page and products-page group fields alike, with Expert ticked so the command panel's
    // edits are shown.
    for (Field* field :
         {&link.dspGroup, &link.dspGroupEXH, &products.iGROUP, &products.iGROUPEXH, &products.iGROUPHKC}) {
        const std::string name = field->name().toStdString();
        auto* group = find<QLineEdit>(name.c_str());
        ASSERT_NE(group, nullptr);
        // Widget and field are both emptied so the typed "a" is the whole text.
        group->clear();
        field->setText(QString());
        QTest::keyClicks(group, "a");
        // The field model and the widget both hold the capital.
        EXPECT_EQ(field->text(), "A") << name;
        EXPECT_EQ(group->text(), "A") << name;
    }
}
