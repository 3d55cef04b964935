/*
 * Tests the start page of the main window by driving its widgets as a user would and checking both
 * the widgets and the application's project state. The fixture writes one project file and one
 * manual into a temporary folder. It then builds the Application on a virtual clock, scripted
 * dialogs and a recording launcher, builds and shows the window, and refreshes the file lists.
 * Each test looks up widgets by object name through `find`, so the names and captions checked here
 * are what the tests rely on.
 */
#include "project/project_controller.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"

#include "support/temp_folder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// A fresh fixture is built for each test, so each test starts with its own temporary folder,
// application and window, and nothing carries over from an earlier test.
struct StartPageWidgets : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
    std::unique_ptr<ui::MainWindow> window;
    StartPageWidgets() {
        // The project sets nCountryCode to 1 and names one room "Living"; the opening test expects
        // to see these as "nl" and "Living".
        dir.write("projects/Flat3.RF",
                  "[MAIN]\nprojectname=Flat3\nnCountryCode=1\n[ROOM0]\nsRuimteNaam=Living\n");
        dir.write("manuals/Install.pdf", "%PDF");
        // The application's folders are rooted at the temporary folder, so the "projects" and
        // "manuals" subfolders written above are the ones it lists.
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        window = std::make_unique<ui::MainWindow>(*app);
        // The window is built before the lists are refreshed, and the tests then expect the
        // project and the manual to appear in its list widgets.
        app->projects().refreshFileLists();
        // In Qt a widget only reports isVisible() as true once its window is shown, so the
        // visibility checks in the tests depend on this call.
        window->show();
    }
    // `find` only records a failure for a missing widget and still returns null, so any caller
    // that dereferences the result at once relies on the widget being there. W defaults to QWidget
    // for checks that need nothing more specific.
    template <typename W = QWidget> W* find(const char* name) {
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace

TEST_F(StartPageWidgets, PanelsAndControlsCarryTheirNamesAndCaptions) {
    QWidget* page = window->page(QStringLiteral("Start"));
    ASSERT_NE(page, nullptr);
    for (const char* panel :
         {"pOpenProject", "pProjectName", "pScanSiteNumbers", "pCountryCode", "pManuals"}) {
        auto* w = find<QGroupBox>(panel);
        ASSERT_NE(w, nullptr);
        // Each panel must lie inside the "Start" page itself, not just somewhere in the window.
        EXPECT_TRUE(page->isAncestorOf(w)) << panel;
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"btnOpenProject", "open"},
        {"btnDeleteProject", "Delete"},
        {"btnStartNewProject", "New project"},
        {"BitBtn50", "Return"},
        {"btnNextProjectStep", "Next step"},
        {"btnScanSiteNumbers2", "scanning for sitenumbers"},
        {"btnScanDone", "Next step"},
        {"btnPrevious", "previous"},
        {"Belgium", "Belgium"},
        {"Netherlands", "Netherlands"},
        {"BitBtn53", "Return"},
        {"btnCountryNext", "Next step"},
        {"BitBtn26", "Open manual"},
        {"BitBtn65", "Info about the software"},
        {"btnInstructionVideo", "Software instruction video"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = find<QPushButton>(name);
        ASSERT_NE(b, nullptr);
        // The caption as it reads: a mnemonic's mark only underlines its letter.
        EXPECT_EQ(QString(b->text()).remove(QLatin1Char('&')), QString::fromLatin1(caption)) << name;
    }
    // The two file lists and the list of site numbers in use.
    for (const char* list : {"FileListBox1", "FileListBox3", "SiteNrsInUse2"})
        EXPECT_NE(find<QListWidget>(list), nullptr);
    for (const char* edit : {"dspFileName", "dspProjectName", "dspSugestedSiteNr"})
        EXPECT_NE(find<QLineEdit>(edit), nullptr);
    // Before anything is chosen, the file name box holds the project file pattern.
    EXPECT_EQ(find<QLineEdit>("dspFileName")->text(), "*.RF");
    // Exactly one entry, because the fixture wrote only Flat3.RF.
    EXPECT_EQ(find<QListWidget>("FileListBox1")->count(), 1);
    // The manuals list shows the bare file name, without its folder.
    EXPECT_EQ(find<QListWidget>("FileListBox3")->item(0)->text(), "Install.pdf");
    // At the start only the project list and the manuals show.
    EXPECT_TRUE(find("pOpenProject")->isVisible());
    EXPECT_TRUE(find("pManuals")->isVisible());
    EXPECT_FALSE(find("pProjectName")->isVisible());
    EXPECT_FALSE(find("pScanSiteNumbers")->isVisible());
    EXPECT_FALSE(find("pCountryCode")->isVisible());
}

TEST_F(StartPageWidgets, ChoosingAProjectAndOpeningItTurnsToTheRefreshUnitsPage) {
    auto* list = find<QListWidget>("FileListBox1");
    QListWidgetItem* item = list->item(0);
    // Clicking on the viewport at the item's centre selects the item, which fills the file name
    // box.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(find<QLineEdit>("dspFileName")->text(), "Flat3.RF");
    QTest::mouseClick(find<QPushButton>("btnOpenProject"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("dspProjectNaam")->text(), "Flat3");
    // Opening a project switches the "Wizzard" tabs to index 1.
    EXPECT_EQ(find<QTabWidget>("Wizzard")->currentIndex(), 1);
    // nCountryCode 1 from the file shows as "nl" in the combo box.
    EXPECT_EQ(find<QComboBox>("CountrycodeSelection")->currentText(), "nl");
    EXPECT_EQ(app->project().Ruimte[0].sRuimteNaam, "Living");
}

TEST_F(StartPageWidgets, NewProjectTakesTheTypedNameWithTheEnterKey) {
    QTest::mouseClick(find<QPushButton>("btnStartNewProject"), Qt::LeftButton);
    auto* name = find<QLineEdit>("dspProjectName");
    EXPECT_TRUE(name->isVisible());
    // Starting a new project moves keyboard focus into the name box, so typing goes straight
    // there.
    EXPECT_EQ(window->focusWidget(), name);
    QTest::keyClicks(name, "House 7");
    // Return accepts the name: the project file is created under that name with ".RF", and the
    // page moves on from the name panel to the site number scan.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(find<QLineEdit>("dspProjectNaam")->text(), "House 7");
    EXPECT_TRUE(find("pScanSiteNumbers")->isVisible());
    EXPECT_FALSE(find("pProjectName")->isVisible());
    // Right after the name is taken, the scan cannot be finished yet.
    EXPECT_FALSE(find<QPushButton>("btnScanDone")->isEnabled());
    EXPECT_TRUE(QFile::exists(dir.file("projects/House 7.RF")));
    // Advances the virtual clock by 15000 units, after which the suggested site number box reads
    // "001".
    clock.advance(15000);
    EXPECT_EQ(find<QLineEdit>("dspSugestedSiteNr")->text(), "001");
    QTest::mouseClick(find<QPushButton>("btnScanDone"), Qt::LeftButton);
    EXPECT_TRUE(find("pCountryCode")->isVisible());
    QTest::mouseClick(find<QPushButton>("Netherlands"), Qt::LeftButton);
    // The "Netherlands" button selects "nl", and the next test shows that this is index 1, that is
    // code 1.
    EXPECT_EQ(find<QComboBox>("CountrycodeSelection")->currentText(), "nl");
    EXPECT_TRUE(find<QPushButton>("btnCountryNext")->isEnabled());
    QTest::mouseClick(find<QPushButton>("btnCountryNext"), Qt::LeftButton);
    EXPECT_EQ(find<QTabWidget>("Wizzard")->currentIndex(), 1);
    EXPECT_EQ(app->project().nCountryCode, 1);
}

// Setting the combo box index from code also reaches the project, since QComboBox signals an index
// change whether it comes from code or from the user; index 1 gives code 1 and index 0 gives code
// 0.
TEST_F(StartPageWidgets, TopBarCountryComboSetsTheProjectCountry) {
    auto* combo = find<QComboBox>("CountrycodeSelection");
    combo->setCurrentIndex(1);
    EXPECT_EQ(app->project().nCountryCode, 1);
    combo->setCurrentIndex(0);
    EXPECT_EQ(app->project().nCountryCode, 0);
}

TEST_F(StartPageWidgets, ArrowKeysChooseTheProjectThatIsOpenedOrDeleted) {
    dir.write("projects/Flat4.RF", "[MAIN]\nprojectname=Flat4\n[ROOM0]\nsRuimteNaam=Attic\n");
    // The second file is only listed after another refresh.
    app->projects().refreshFileLists();
    auto* list = find<QListWidget>("FileListBox1");
    ASSERT_EQ(list->count(), 2);
    auto* fileName = find<QLineEdit>("dspFileName");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(fileName->text(), "Flat3.RF");

    // Down: the next project is chosen, and "open" opens it.
    list->setFocus();
    // The arrow key moves the current item, and the file name box follows it without a click.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(fileName->text(), "Flat4.RF");
    QTest::mouseClick(find<QPushButton>("btnOpenProject"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("dspProjectNaam")->text(), "Flat4");
    // The room comes from Flat4.RF, which confirms that the file picked by the arrow key is the
    // one opened.
    EXPECT_EQ(app->project().Ruimte[0].sRuimteNaam, "Attic");

    // Up: back to the first, and "Delete" asks about that file by name and deletes only it.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(fileName->text(), "Flat3.RF");
    // The scripted dialog first declines. The question names the chosen file, and the file stays.
    dialogs.answer = false;
    QTest::mouseClick(find<QPushButton>("btnDeleteProject"), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked, QStringList{"Attention0: Do you want to delete the projectfile Flat3.RF?"});
    EXPECT_TRUE(QFile::exists(dir.file("projects/Flat3.RF")));
    dialogs.answer = true;
    // After a confirmation the file is removed and the list updates itself to the remaining file,
    // without a refresh call.
    QTest::mouseClick(find<QPushButton>("btnDeleteProject"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(dir.file("projects/Flat3.RF")));
    EXPECT_TRUE(QFile::exists(dir.file("projects/Flat4.RF")));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Flat4.RF");
}
