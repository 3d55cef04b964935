/*
 * Checks the Qt widgets of the main window, the communication window and the first-run wizard over
 * the application's field model: captions and first values, and that clicks and key presses on
 * widgets reach the same handlers the field-level tests drive. Each test gets a fresh Application
 * on a virtual clock with scripted dialogs and an empty temporary sysfs root, so port discovery
 * finds nothing unless a test builds device entries itself. Widgets are looked up by object name,
 * so these names must match the ones the window classes set.
 */
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"

#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Members are built in declaration order: dir and sysfs exist before app reads dir's path, and s
// and l are references into app, so they must come after it.
struct PortWindows : ::testing::Test {
    test::TempFolder dir;
    test::TempFolder sysfs;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app{clock, Folders::fromStart(dir.path()), dialogs, launcher};
    Session& s = app.session();
    LinkSession& l = app.link();
    std::unique_ptr<ui::MainWindow> main;
    std::unique_ptr<ui::CommunicationWindow> rs232;
    std::unique_ptr<ui::FirstRunWizard> wizard;

    // The sysfs root is set before any window is built, so every listing the windows make reads
    // the temporary tree and never the host's.
    void SetUp() override {
        s.folders.create();
        app.linkController().discovery().setSysfsRoot(sysfs.path());
        main = std::make_unique<ui::MainWindow>(app);
        main->buildAllPages(); // the tests reach the controls of pages never opened
        rs232 = std::make_unique<ui::CommunicationWindow>(l.comWindow);
        wizard = std::make_unique<ui::FirstRunWizard>(l.wizard);
        // The program starts the wizard's module scan beside its window.
        l.wizard.window().trigger(l.wizard.FormCreate);
    }
    // findChild searches all descendants by object name; a miss records a failed expectation
    // naming the control but still returns null, so a caller that dereferences the result relies
    // on the name being right.
    template <typename W> W* find(QWidget* root, const char* name) {
        W* w = root->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace

// Each case pairs a root window, an object name and the expected caption; a missing button fails
// in find and is then skipped, so the remaining cases are still checked.
TEST_F(PortWindows, CaptionsOfTheControls) {
    struct Case {
        QWidget* root;
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        {wizard.get(), "BitBtn1", "Save and exit"},
        {wizard.get(), "exit", "exit"},
        {wizard.get(), "BitBtn2", "Start manual installation"},
        {rs232.get(), "btnDebug", "Use selected port"},
        {rs232.get(), "OpenRelaisBoxCommunictionPort", "Open Com"},
        {rs232.get(), "CloseRelaisBoxCommunictionPort", "Close com"},
        {rs232.get(), "BitBtn1", "Clear Log"},
        {rs232.get(), "Button2", "Send command"},
        {rs232.get(), "BitBtn2", "device management"},
        {rs232.get(), "BitBtn3", "Open wizzard"},
        {main.get(), "btnShowCopmportForm", "Open communication window"},
        {main.get(), "BitBtn51", "Open ZRMU.01 wizzard"},
        {main.get(), "btnSendManualCommand", "Send"},
    };
    for (const Case& c : cases) {
        auto* b = find<QAbstractButton>(c.root, c.name);
        if (b) {
            EXPECT_EQ(b->text(), c.caption) << c.name;
        }
    }
    EXPECT_EQ(wizard->windowTitle(), "First time run");
    EXPECT_EQ(rs232->windowTitle(), "Communication box");
    // With no port opened yet, closing is not offered, and the other controls show the values they
    // start with before any settings file exists.
    EXPECT_FALSE(find<QAbstractButton>(rs232.get(), "CloseRelaisBoxCommunictionPort")->isEnabled());
    EXPECT_EQ(find<QComboBox>(rs232.get(), "dspBaudrate")->currentText(), "38400");
    EXPECT_EQ(find<QLineEdit>(main.get(), "comEdit")->text(), "Init");
    EXPECT_EQ(find<QLineEdit>(main.get(), "dspCurrentComportUser")->text(), "N/A");
}

// The empty sysfs gives the wizard's scan no module, so its save button is disabled; triggering
// the click on the field bypasses the widget and shows the handler itself writes no settings file
// when nothing is selected.
TEST_F(PortWindows, SaveAndExitWithNothingSelectedWritesNothing) {
    l.wizard.TForm3.setVisible(true);
    auto* save = find<QAbstractButton>(wizard.get(), "BitBtn1");
    EXPECT_FALSE(save->isEnabled());                             // no module: stays disabled
    app.windows().form3.trigger(l.wizard.BitBtn1, Event::Click); // as if clicked anyway
    EXPECT_FALSE(QFile::exists(s.settings.path()));
    EXPECT_FALSE(l.wizard.TForm3.visible());
}

// Typing into the line edit and pressing Return sends the framed command, checksum appended, and
// copies the text into the communication window's command edit.
TEST_F(PortWindows, TypingACommandAndEnterSendsIt) {
    MemorySerialPort port;
    port.open("x", {});
    l.link.setPort(&port);
    auto* box = find<QLineEdit>(main.get(), "txtManualCommand");
    QTest::keyClicks(box, "abc");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(port.written(), "<abc084>");
    EXPECT_EQ(find<QLineEdit>(rs232.get(), "SerialCommandEdit")->text(), "abc");
    // Detached so the link no longer refers to the local port once it is destroyed at the end of
    // the test.
    l.link.setPort(nullptr);
}

TEST_F(PortWindows, EveryOpeningListsThePortsOnce) {
    // A serial port with a device behind it, as sysfs shows one.
    auto plug = [&](const QString& tty) {
        QDir().mkpath(sysfs.path() + "/devices/platform/serial8250/tty/" + tty);
        QDir().mkpath(sysfs.path() + "/class/tty/" + tty);
        ASSERT_TRUE(QFile::link(sysfs.path() + "/devices/platform/serial8250",
                                sysfs.path() + "/class/tty/" + tty + "/device"));
    };
    plug("ttyS0");
    main->show();
    auto* open = find<QAbstractButton>(main.get(), "btnShowCopmportForm");
    auto* list = find<QListWidget>(rs232.get(), "ListBox1");
    // The spy counts itemsChanged on the model list, so an opening that listed twice, say once
    // from the click and once from the window becoming visible, would raise the count past one.
    QSignalSpy listings(&l.comWindow.ListBox1, &Field::itemsChanged);
    open->click();
    EXPECT_TRUE(rs232->isVisible());
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(listings.count(), 1);

    // Closed with the window's close box; a port appears; opened again: listed, once.
    rs232->close();
    EXPECT_FALSE(l.comWindow.TRS232.visible());
    plug("ttyS1");
    open->click();
    EXPECT_TRUE(rs232->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "ttyS1");
    EXPECT_EQ(listings.count(), 2);
}

TEST_F(PortWindows, SimulatorButtonShowsOnlyInDemoModeAndAsksForTheSimulatorWindow) {
    auto* button = find<QAbstractButton>(main.get(), "btnShowSimulator");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Open simulator window");
    // isVisibleTo the parent is used because the main window is not shown here, where isVisible
    // would be false whatever the button's own state.
    EXPECT_FALSE(button->isVisibleTo(button->parentWidget())); // no simulator, no button
    QSignalSpy asked(&app.linkController(), &LinkController::simulatorWindowRequested);
    l.fields.btnShowSimulator.setVisible(true); // what demo mode does
    EXPECT_TRUE(button->isVisibleTo(button->parentWidget()));
    button->click();
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(PortWindows, CommunicationWindowFollowsItsField) {
    app.windows().main.trigger(l.fields.btnShowCopmportForm, Event::Click);
    EXPECT_TRUE(rs232->isVisible());
    QTest::mouseClick(find<QAbstractButton>(rs232.get(), "btnExit"), Qt::LeftButton);
    EXPECT_FALSE(rs232->isVisible());
}
