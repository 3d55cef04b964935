// The keys a desktop user expects, pressed in real windows: Enter on a focused button, Ctrl+S in the
// main window, Escape and the shortcuts of the report preview.
#include "reports/ui/report_preview.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "testpage/approval_page.h"
#include "testpage/ui/approval_page_window.h"

#include "support/app_harness.h"
#include "support/widget_helpers.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

using test::child;
using test::pdfOf;

// Keys reach a window, and its shortcuts match, only while it is the active one.
void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Each test gets a fresh harness, which supplies the app, the settings and message state in s, and
// the window models in win.
struct Keyboard : ::testing::Test, test::AppHarness {
    Keyboard() {
        s.folders.create();
        // A project name is needed before saving can produce a file; it also fixes the name that
        // projectFile() checks for.
        win.frame.dspProjectNaam.setText(QStringLiteral("Flat3"));
    }
    // The path a successful save is expected to write, e.g. the project folder followed by
    // Flat3.RF.
    QString projectFile() const { return s.folders.sProjectFolder + QStringLiteral("Flat3.RF"); }
};

} // namespace

TEST_F(Keyboard, EnterOrSpaceOnAFocusedButtonClicksItInTheMainWindow) {
    ui::MainWindow window(app);
    activate(window);
    auto* save = child<QPushButton>(&window, "btnSaveProject");
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool clicks;
    };
    // Return, keypad Enter (which carries KeypadModifier) and Space should press the button;
    // Ctrl+Return should not.
    for (const Case& c :
         {Case{Qt::Key_Return, Qt::NoModifier, true}, Case{Qt::Key_Enter, Qt::KeypadModifier, true},
          Case{Qt::Key_Space, Qt::NoModifier, true}, Case{Qt::Key_Return, Qt::ControlModifier, false}}) {
        // Both the file and the message are reset on each pass, so a click in one case cannot make
        // a later case pass.
        QFile::remove(projectFile());
        s.message.clear();
        save->setFocus();
        // If focus did not land on the button, the key would go elsewhere and the case would test
        // nothing, so the test stops here.
        ASSERT_TRUE(save->hasFocus());
        QTest::keyClick(save, c.key, c.modifiers);
        // Streaming the key and modifiers names the failing row of the table.
        EXPECT_EQ(QFile::exists(projectFile()), c.clicks) << c.key << " " << c.modifiers;
        EXPECT_EQ(s.message.text(), c.clicks ? QStringLiteral("Project saved: Flat3.RF") : QString());
    }
    // Enter in an edit stays the edit's: the button that had the focus before is not pressed.
    QFile::remove(projectFile());
    auto* siteName = child<QLineEdit>(&window, "dspProjectName");
    // The panel holding the edit is made visible, because a hidden widget does not take focus.
    app.projects().page().pProjectName.setVisible(true);
    siteName->setFocus();
    QTest::keyClick(siteName, Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(projectFile()));
}

TEST_F(Keyboard, ControlSSavesTheProjectFromAnyPageOnlyWhenSaveCanBePressed) {
    ui::MainWindow window(app);
    activate(window);
    // Switching to a page other than the first shows that the shortcut works across the whole
    // window, not only on one page.
    win.frame.PageControl2.setIndex(1);
    QWidget* focus = QApplication::focusWidget();
    // The key goes to whatever has focus, or to the window itself if nothing does.
    QTest::keyClick(focus ? focus : &window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(projectFile()));
    EXPECT_EQ(s.message.text(), "Project saved: Flat3.RF");
    EXPECT_EQ(s.message.colour(), "lime");

    QFile::remove(projectFile());
    // With the button disabled, the same shortcut must not save.
    win.frame.btnSaveProject.setEnabled(false);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(QFile::exists(projectFile()));
}

TEST_F(Keyboard, TheTestPageWindowClicksAFocusedButtonOnEnter) {
    ui::TestPageWindow window(app.testPage());
    activate(window);
    TestPageModel& page = app.testPage().page();
    page.PageControl1.setIndex(4); // "Save Test"
    page.dspFileName.setText(QStringLiteral("test1"));
    auto* save = child<QPushButton>(&window, "btnOpenProject");
    save->setFocus();
    ASSERT_TRUE(save->hasFocus());
    QTest::keyClick(save, Qt::Key_Return);
    // The file name comes from dspFileName, with the .bcca extension, saved in the snapshot
    // folder.
    EXPECT_TRUE(QFile::exists(s.folders.sBccaFolder + QStringLiteral("test1.bcca")));
    EXPECT_EQ(s.message.text(), "Snapshot saved: test1.bcca");
}

TEST_F(Keyboard, ThePreviewAnswersEnterItsShortcutsAndClosesOnEscape) {
    // The preview deletes itself when closed, as it does in the program.
    QPointer<ui::ReportPreview> preview =
        new ui::ReportPreview(pdfOf(3), QStringLiteral("Villa_Auditor_Report.pdf"), s.folders.sReportFolder);
    activate(*preview);
    auto* next = child<QPushButton>(preview, "previewNext");
    next->setFocus();
    ASSERT_TRUE(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Return);
    // Pages count from zero, so one press of Next from the first page gives 1.
    EXPECT_EQ(preview->currentPage(), 1);
    // Ctrl and + zooms in, as in other viewers.
    auto* pages = child<QPdfView>(preview, "previewPages");
    const qreal before = pages->zoomFactor();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    // Zooming by key leaves any fit mode and switches to a custom factor.
    EXPECT_EQ(pages->zoomMode(), QPdfView::ZoomMode::Custom);
    EXPECT_GT(pages->zoomFactor(), before);
    // Every button has an Alt+letter of its own.
    QSet<QString> mnemonics;
    for (QPushButton* button : preview->findChildren<QPushButton*>()) {
        const QKeySequence keys = QKeySequence::mnemonic(button->text());
        EXPECT_FALSE(keys.isEmpty()) << button->objectName().toStdString();
        mnemonics.insert(keys.toString());
    }
    // Duplicate mnemonics collapse in the set, so equal sizes mean no two buttons share an
    // Alt+letter.
    EXPECT_EQ(mnemonics.size(), preview->findChildren<QPushButton*>().size());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The object still exists right after Escape, so the key hid it rather than destroying it.
    ASSERT_FALSE(preview.isNull());
    EXPECT_FALSE(preview->isVisible());
    // The preview is deleted here so that it does not outlive the test.
    delete preview.data();
}
