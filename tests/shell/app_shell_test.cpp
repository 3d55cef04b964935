/*
 * Tests AppShell's start-up, its timed clearing of the message, and its closing, with the
 * subsystems replaced by FakeParts, which counts the calls it gets and records a timeline in
 * virtual time. World builds the windows, session, link session, start page model, fake parts and
 * shell together. The Shell fixture builds a fresh World through make(), so a settings file
 * written before make() is there when that shell starts. FormCreate begins start-up, advancing the
 * VirtualClock runs its delayed work, and closing is a coroutine driven through test::start.
 */
#include "shell/app_shell.h"

#include "link/link_session.h"
#include "project/project_pages.h"

#include "support/coro.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace veltrix;

namespace {

// The subsystems as start-up and closing see them, recording what they were asked.
struct FakeParts : ShellParts {
    // Each counter is raised by the override of the same kind; siteNr stays -1 until setSiteNr is
    // called, and the start-up tests expect 2.
    int opens = 0, closes = 0, saves = 0, deviceClears = 0, projectClears = 0, refreshes = 0;
    int siteNr = -1;
    bool connects = false;
    // saveProject hands back this value, so a test can make saving fail.
    bool saveWrites = true;
    // What the program entry showed and hid, with the virtual time of each.
    std::function<qint64()> now;
    QStringList timeline;
    // make() sets now to read the virtual clock; both splash calls use it, so it must be set
    // before either runs.
    void showSplash() override { timeline << QString::number(now()) + " splash shown"; }
    void hideSplash() override { timeline << QString::number(now()) + " splash hidden"; }
    void refreshFileLists() override {}
    void clearDevices() override { ++deviceClears; }
    void clearProject() override { ++projectClears; }
    void resizePages() override {}
    void setSiteNr(int site) override { siteNr = site; }
    // The port coroutines finish at once through co_return, so awaiting them never waits on time.
    QCoro::Task<> openPort() override {
        ++opens;
        co_return;
    }
    QCoro::Task<> closePort() override {
        ++closes;
        co_return;
    }
    bool isConnected() const override { return connects; }
    void refreshDevices() override { ++refreshes; }
    QCoro::Task<bool> saveProject() override {
        ++saves;
        co_return saveWrites;
    }
    bool changed = false;
    QString fileName;
    bool restartAfterUpdate = false;
    bool projectChanged() const override { return changed; }
    void forgetProjectChanges() override { changed = false; }
    void setProjectFileName(const QString& name) override { fileName = name; }
    // std::exchange returns the flag and clears it, so only the first call after it is set returns
    // true.
    bool takeRestartAfterUpdate() override { return std::exchange(restartAfterUpdate, false); }
};

struct World {
    // Members are built in declaration order, not in the order of this list, so each one follows
    // those it is given: session after windows, link after session, shell after parts.
    World(Clock& clock, const QString& dir, Dialogs& dialogs)
        : session(clock, Folders::fromStart(dir), windows), link(session, windows), startPage(windows.main),
          shell(session, dialogs, parts,
                ShellFields{windows.frame, windows.testPageFrame, link.wizard.TForm3,
                            link.fields.btnBCCATest}) {}
    Windows windows;
    Session session;
    LinkSession link;
    StartPageModel startPage;
    FakeParts parts;
    AppShell shell;
};

struct Shell : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    // Held through unique_ptr so make() can drop the previous World and build a new one for each
    // case of a table.
    std::unique_ptr<World> world;
    Session& s() { return world->session; }
    MainFrame& frame() { return world->windows.frame; }
    AppShell& shell() { return world->shell; }
    FakeParts& parts() { return world->parts; }
    void make() {
        world = std::make_unique<World>(clock, dir.path(), dialogs);
        // The lambda reads the clock each time it is called, so every timeline entry carries the
        // virtual time of its own event.
        world->parts.now = [this]() { return clock.nowMs(); };
    }
    void settings(const QByteArray& text) { dir.write("inifiles/setings.ini", text); }
};

} // namespace

TEST_F(Shell, FoldersAreCreatedAndExistingOnesKeepTheirFiles) {
    // A project file that is already there must survive the creation of the folders.
    dir.write("projects/Flat3.RF", "[MAIN]\r\n");
    make();
    shell().FormCreate();
    for (const char* name : {"settings", "logfiles", "inifiles", "projects", "reports", "manuals", "BCCA"})
        EXPECT_TRUE(QDir(dir.file(name)).exists()) << name;
    EXPECT_EQ(dir.read("projects/Flat3.RF"), "[MAIN]\r\n");
    // The project folder is kept with a trailing slash and the start folder without one.
    EXPECT_EQ(s().folders.sProjectFolder, dir.path() + "/projects/");
    EXPECT_EQ(s().folders.sStartFolder, dir.path());
    EXPECT_EQ(s().message.text(), "Welcome");
    EXPECT_EQ(s().message.colour(), "lime");
}

TEST_F(Shell, UnwritableWorkingFolderIsReportedAndStartUpGoesOn) {
    // A plain file named reports blocks creating that folder; the red message names it, and
    // start-up still finishes.
    dir.write("reports", "a file where a folder should be");
    make();
    shell().FormCreate();
    EXPECT_EQ(s().message.colour(), "red");
    EXPECT_TRUE(s().message.text().contains("reports")) << s().message.text().toStdString();
    settings("[init]\nstart=1\n");
    // One second of virtual time lets the delayed start-up work run.
    clock.advance(1000);
    EXPECT_TRUE(shell().startupDone());
}

TEST_F(Shell, StartKeyChoosesBetweenWizardAndOpeningTheLink) {
    struct Case {
        QByteArray ini;
        bool connects;
        bool wizardShown;
        int opens;
    };
    // No file or key shows the wizard without opening the link; start=1 shows the wizard; start=0
    // opens the link once and leaves the wizard hidden when isConnected is true; upper-case [INIT]
    // and START are read the same way, and a failed open also shows the wizard.
    const Case cases[] = {
        {"", false, true, 0}, // missing file/key: first-time-run wizard
        {"[init]\nstart=1\n", true, true, 0},
        {"[init]\nstart=0\n", true, false, 1}, // link opens, main window stays
        {"[INIT]\nSTART=0\n", false, true, 1}, // no module: wizard after a failed open
    };
    for (const Case& c : cases) {
        dir.write("inifiles/setings.ini", c.ini);
        make();
        // Set after make() and before FormCreate, so isConnected answers as the case needs when
        // start-up asks.
        parts().connects = c.connects;
        Field& wizard = world->link.wizard.TForm3;
        // Hidden first, so visible() afterwards shows only what start-up did.
        wizard.setVisible(false);
        shell().FormCreate();
        clock.advance(1000);
        EXPECT_EQ(wizard.visible(), c.wizardShown) << c.ini.constData();
        // The serial port monitor is visible exactly when the wizard is not.
        EXPECT_EQ(frame().TSerialPortMonitor.visible(), !c.wizardShown) << c.ini.constData();
        EXPECT_EQ(parts().opens, c.opens) << c.ini.constData();
        // Every case sets site 2, clears devices and project once each, and shows the site in
        // SiteFilter.
        EXPECT_EQ(parts().siteNr, 2);
        EXPECT_EQ(parts().deviceClears, 1);
        EXPECT_EQ(parts().projectClears, 1);
        EXPECT_EQ(frame().SiteFilter.text(), "2");
        // Only after a failed open is the port closed again, with start-up left unfinished while
        // the wizard is up.
        if (c.opens && !c.connects) {
            // Start-up waits for the wizard before it finishes.
            EXPECT_EQ(parts().closes, 1);
            EXPECT_FALSE(shell().startupDone());
            // A stop request (from a commissioning Stop) does not end the wait for the wizard.
            s().seq.requestStop();
            EXPECT_EQ(s().seq.running(), 1);
            // The wizard's buttons and close box only hide it: that alone ends the wait.
            wizard.setVisible(false);
            // Advancing by zero lets the pending continuation run without moving time.
            clock.advance(0);
        }
        EXPECT_TRUE(shell().startupDone()) << c.ini.constData();
    }
}

TEST_F(Shell, StartUpWorkRunsOneSecondAfterTheMainWindowIsShown) {
    struct Case {
        QByteArray ini;
        QStringList timeline;
    };
    // An empty or "no" splash key still shows the splash for 3000 ms; only "0" skips it, so the
    // main window comes at 0 and the wizard at 1000.
    const Case cases[] = {
        // The splash stays three seconds; the wizard (first run) comes one second after the main window.
        {"", {"0 splash shown", "3000 splash hidden", "3000 main window", "4000 wizard"}},
        {"[init]\nsplash=no\n", {"0 splash shown", "3000 splash hidden", "3000 main window", "4000 wizard"}},
        {"[init]\nsplash=0\n", {"0 main window", "1000 wizard"}},
    };
    for (const Case& c : cases) {
        settings(c.ini);
        make();
        QStringList& timeline = parts().timeline;
        Field& wizard = world->link.wizard.TForm3;
        wizard.setVisible(false);
        QObject::connect(&wizard, &Field::visibleChanged, [&](bool shown) {
            if (shown) timeline << QString::number(clock.nowMs()) + " wizard";
        });
        QObject::connect(&shell(), &AppShell::showMainWindow,
                         [&]() { timeline << QString::number(clock.nowMs()) + " main window"; });
        // The clock is a fixture member and keeps running across cases, so each case measures its
        // times from its own start.
        const qint64 start = clock.nowMs();
        shell().FormCreate();
        shell().showSplashThenMainWindow();
        clock.advance(5000);
        // Times from the start of this case.
        QStringList fromStart;
        for (const QString& event : timeline) {
            // Splits each entry at its first space: if start is 5000, "8000 splash hidden" becomes
            // "3000 splash hidden".
            const qsizetype space = event.indexOf(' ');
            fromStart << QString::number(event.left(space).toLongLong() - start) + event.mid(space);
        }
        EXPECT_EQ(fromStart, c.timeline) << c.ini.constData();
        EXPECT_TRUE(shell().startupDone()) << c.ini.constData();
    }
}

// After attention("Scanning"), ticks one and two count; writing the same text again keeps the
// count, so the fifth tick overall clears the message to empty and white.
TEST_F(Shell, MessageIsClearedFiveTicksAfterItLastChanged) {
    make();
    s().message.attention("Scanning");
    for (int tick = 1; tick <= 2; ++tick)
        shell().Timer1Timer();
    // The same text written again does not restart the count.
    s().message.attention("Scanning");
    for (int tick = 3; tick <= 4; ++tick)
        shell().Timer1Timer();
    EXPECT_EQ(s().message.text(), "Scanning");
    EXPECT_EQ(world->windows.testPageFrame.Message.text(), "Scanning");
    // An attention message is yellow and is copied into the test page frame's Message field.
    EXPECT_EQ(world->windows.testPageFrame.Message.color(), "yellow");
    shell().Timer1Timer();
    EXPECT_EQ(s().message.text(), "");
    EXPECT_EQ(s().message.colour(), "white");

    // A new text restarts the count.
    s().message.success("one");
    shell().Timer1Timer();
    shell().Timer1Timer();
    // A different text restarts the count: after "two", four ticks leave it in place and the fifth
    // clears it.
    s().message.success("two");
    for (int tick = 0; tick < 4; ++tick)
        shell().Timer1Timer();
    EXPECT_EQ(s().message.text(), "two");
    shell().Timer1Timer();
    EXPECT_EQ(s().message.text(), "");
}

TEST_F(Shell, CloseAsksToSaveAndRefusesWithoutAName) {
    make();
    parts().changed = true;
    // The scripted dialog answers yes to saving.
    dialogs.answer = true;
    // test::start runs the coroutine; the test requires it to have finished without any advance of
    // the clock.
    auto refused = test::start(shell().FormClose());
    ASSERT_TRUE(refused.done());
    EXPECT_FALSE(refused.value());
    // Without a project name the close is refused and nothing is saved; saves reaches 1 only on
    // the second attempt.
    EXPECT_EQ(s().message.text(), "Please enter a filename");
    EXPECT_EQ(s().message.colour(), "red");
    EXPECT_FALSE(s().bClosing());
    EXPECT_EQ(dialogs.asked, QStringList{"Attention0: Do you want to save your changes?"});

    // With a name, the same answer saves once, passes the name to setProjectFileName and marks the
    // session as closing.
    frame().dspProjectNaam.setText("Flat3");
    auto closed = test::start(shell().FormClose());
    ASSERT_TRUE(closed.done());
    EXPECT_TRUE(closed.value());
    EXPECT_EQ(parts().saves, 1);
    EXPECT_EQ(parts().fileName, "Flat3");
    EXPECT_TRUE(s().bClosing());
}

TEST_F(Shell, ClosingWhileStartUpWaitsForTheWizardUnwindsIt) {
    // start=0 with isConnected left false leaves start-up waiting for the wizard, with one
    // sequence running.
    settings("[init]\nstart=0\n");
    make();
    shell().FormCreate();
    clock.advance(1000);
    EXPECT_EQ(s().seq.running(), 1);
    auto closed = test::start(shell().FormClose());
    ASSERT_TRUE(closed.done());
    // Closing ends that sequence and stops the timers.
    EXPECT_EQ(s().seq.running(), 0);
    EXPECT_FALSE(shell().timersEnabled());
}
