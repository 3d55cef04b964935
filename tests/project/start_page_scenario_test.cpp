/*
 * Drives the start page's new-project wizard through its handlers on a virtual clock, with an
 * in-memory serial port: naming a project, scanning for site numbers in use, checking the chosen
 * site, picking the country and opening the instruction video. The StartPage fixture builds an
 * Application over a temporary folder, scripted dialogs and a recording launcher. It attaches the
 * port to the radio link and logs every written frame with its virtual time in `sent`. Handlers
 * that wait return coroutines started with test::start, and each test advances the clock and
 * checks done() to see when a step or scan has finished. hear() puts sites into both in-use lists
 * the scan answers fill.
 */
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "project/project_controller.h"
#include "project/project_records.h"
#include "project/project_wizard.h"
#include "shell/application.h"

#include "support/coro.h"
#include "support/main_pages.h"
#include "support/temp_folder.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// One frame the radio link reported as written, with the virtual millisecond it was written at;
// the timing checks compare `at` with multiples of the scan cycle.
struct Sent {
    qint64 at;
    QString frame;
};

// The members above `app` are constructed first and destroyed after it, so the clock, dialogs and
// launcher it is built from outlive it.
struct StartPage : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
    MemorySerialPort port;
    QList<Sent> sent;

    StartPage() {
        // Folders::fromStart roots every project file under the temporary folder, which is why the
        // tests read files such as projects/Flat3.RF through `dir`.
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        // The folders are created before any handler saves, so a new project's file can be written
        // straight away.
        s().folders.create();
        port.open(QStringLiteral("mem"), PortSettings{});
        // Attaching the port alone does not make the link connected. Tests that expect frames also
        // call setConnected(true); the closed-port test does not, and nothing is sent.
        app->link().link.setPort(&port);
        // The frame is timestamped when the signal fires, so the first cycle's two sends are
        // recorded at 0 and 100 ms.
        QObject::connect(&app->link().link, &RadioLink::frameWritten, [this](const QString& f) {
            sent << Sent{clock.nowMs(), f};
        });
    }
    Session& s() { return app->session(); }
    Project& p() { return app->project(); }
    ProjectWizard& wizard() { return app->projectWizard(); }
    // Each call returns a fresh MainPages view by value over the same application.
    test::MainPages pg() { return test::MainPages(*app); }
    // Returned by reference so tests can clear the flag before an action and read it afterwards.
    bool& projectChanged() { return app->projects().bProjectChanged; }
    // The decoder's part: the sites heard in scan answers, at the simulated moment.
    void hear(std::initializer_list<int> sites) {
        // Each site goes into both lists. SiteNrsInUse2 is the list the link page shows sorted,
        // for example 4 then 1 appears as "001", "004".
        for (int site : sites) {
            app->link().answers.SiteNrsInUse << site;
            app->link().answers.SiteNrsInUse2 << site;
        }
    }
    // Drops the times so the frame order can be compared with a list such as QStringList(10,
    // broadcastScan()).
    QStringList frames() const {
        QStringList out;
        for (const Sent& x : sent)
            out << x.frame;
        return out;
    }
};

} // namespace

TEST_F(StartPage, NewProjectFromNameToRefreshUnitsPage) {
    app->link().link.setConnected(true);
    // A leftover room name shows that an empty project name leaves the old project untouched and a
    // valid one clears it.
    p().Ruimte[0].sRuimteNaam = QStringLiteral("from the old project");
    // Only the EXH filter is checked beforehand. The scan checks every filter box while it runs,
    // and the end of the test shows the earlier states come back.
    pg().link.cbxAddOnlyFromButtonConfirmEXHUnits.setChecked(true);
    QList<int> pagesShown;
    QObject::connect(&wizard(), &ProjectWizard::wizardPageChanged, [&](int page) { pagesShown << page; });
    int firstRoomResets = 0;
    QObject::connect(&app->projects(), &ProjectController::firstRoomIndexReset, [&]() { ++firstRoomResets; });

    wizard().btnStartNewProjectClick();
    EXPECT_TRUE(pg().start.pProjectName.visible());
    EXPECT_FALSE(pg().start.pOpenProject.visible());
    EXPECT_FALSE(pg().start.btnStartNewProject.visible());
    EXPECT_FALSE(pg().start.pManuals.visible());
    EXPECT_EQ(pg().start.dspProjectName.text(), "");

    // An empty name finishes the step at once: no scan, no file, and the name panel stays open.
    auto empty = test::start(wizard().btnNextProjectStepClick());
    EXPECT_TRUE(empty.done());
    EXPECT_TRUE(pg().start.pProjectName.visible());
    EXPECT_EQ(p().Ruimte[0].sRuimteNaam, "from the old project");

    pg().start.dspProjectName.setText("Flat3");
    // A valid name saves the new empty project and starts the scan, so this coroutine stays
    // pending until the scan's last cycle ends.
    auto next = test::start(wizard().btnNextProjectStepClick());
    EXPECT_FALSE(next.done());
    EXPECT_TRUE(p().Ruimte[0].sRuimteNaam.isEmpty());
    EXPECT_EQ(pg().frame.dspProjectNaam.text(), "Flat3");
    EXPECT_EQ(pg().start.dspFileName.text(), "Flat3");
    EXPECT_TRUE(QFile::exists(dir.file("projects/Flat3.RF")));
    EXPECT_FALSE(pg().start.pProjectName.visible());
    EXPECT_TRUE(pg().start.pScanSiteNumbers.visible());
    EXPECT_FALSE(pg().start.btnScanDone.enabled());
    EXPECT_FALSE(pg().start.btnScanSiteNumbers2.enabled());
    EXPECT_EQ(pg().start.btnScanSiteNumbers2.text(), "Scan 9");
    EXPECT_EQ(s().message.text(), "Scanning");
    EXPECT_EQ(s().message.colour(), "yellow");
    for (const Field* filter : pg().link.filterBoxes())
        EXPECT_TRUE(filter->checked()) << filter->name().toStdString();

    clock.advance(1500);
    hear({4, 1});
    clock.advance(600);
    EXPECT_EQ(pg().link.SiteNrsInUse2.items(), (QStringList{"001", "004"})); // shown while the scan runs
    // At 3200 ms the second cycle, which began at 3100, is running, and the label has counted down
    // from "Scan 9".
    clock.advance(1100);
    EXPECT_EQ(pg().start.btnScanSiteNumbers2.text(), "Scan 8");
    hear({2});
    // 1500 + 600 + 1100 + 12299 = 15499 ms, one short of five cycles of 3100 ms.
    clock.advance(12299);
    EXPECT_FALSE(next.done());
    clock.advance(1);
    ASSERT_TRUE(next.done());
    EXPECT_EQ(firstRoomResets, 1);

    // Two sends 100 ms apart in each of the five cycles of 3.1 s.
    ASSERT_EQ(sent.size(), 10);
    // Cycle c sends at c × 3100 and 100 ms later, for example cycle 2 at 6200 and 6300.
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(sent[2 * c].at, c * 3100);
        EXPECT_EQ(sent[2 * c + 1].at, c * 3100 + 100);
    }
    EXPECT_EQ(frames(), QStringList(10, frame::broadcastScan()));
    // The memo logs one line per cycle, not one per send.
    EXPECT_EQ(pg().link.Memo1.items(), QStringList(5, frame::broadcastScan()));
    EXPECT_EQ(port.takeWritten(), frame::toWire(frame::broadcastScan()).repeated(10));

    EXPECT_EQ(pg().link.SiteNrsInUse2.items(), (QStringList{"001", "002", "004"}));
    // Sites 1, 2 and 4 were heard, so the lowest free one, 3, is suggested and stored in nSiteNr.
    EXPECT_EQ(pg().start.dspSugestedSiteNr.text(), "003");
    EXPECT_EQ(p().nSiteNr, 3);
    EXPECT_TRUE(pg().start.btnScanDone.enabled());
    EXPECT_TRUE(pg().start.btnScanSiteNumbers2.enabled());
    EXPECT_EQ(pg().start.btnScanSiteNumbers2.text(), "Scan");
    EXPECT_FALSE(pg().link.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    EXPECT_TRUE(pg().link.cbxAddOnlyFromButtonConfirmEXHUnits.checked());
    EXPECT_FALSE(pg().link.cbxAddOnlyFromButtonConfirmHKCUnits.checked());

    // Accepting the suggestion copies the site number into the top bar's SiteFilter and moves on
    // to the country panel.
    wizard().btnScanDoneClick();
    EXPECT_TRUE(pg().start.pCountryCode.visible());
    EXPECT_FALSE(pg().start.pScanSiteNumbers.visible());
    EXPECT_FALSE(pg().start.btnCountryNext.enabled());
    EXPECT_EQ(pg().frame.SiteFilter.text(), "3");
    // No country is highlighted yet, and Next stays disabled until one is picked.
    EXPECT_EQ(pg().start.Belgium.color(), "white");

    wizard().NetherlandsClick();
    EXPECT_TRUE(pg().start.btnCountryNext.enabled());
    EXPECT_EQ(pg().start.Netherlands.color(), "lime");
    EXPECT_EQ(pg().start.Belgium.color(), "white");
    EXPECT_EQ(pg().frame.CountrycodeSelection.index(), 1);
    EXPECT_EQ(p().nCountryCode, 1);

    wizard().btnCountryNextClick();
    EXPECT_TRUE(pg().start.pOpenProject.visible());
    EXPECT_TRUE(pg().start.btnStartNewProject.visible());
    EXPECT_TRUE(pg().start.pManuals.visible());
    EXPECT_FALSE(pg().start.pCountryCode.visible());
    EXPECT_EQ(pg().frame.Wizzard.index(), 1);
    // Moving to the refresh-units page is announced once, so that the pages recalculate.
    EXPECT_EQ(pagesShown, QList<int>{1});
    // The country reaches the file at the next save.
    EXPECT_TRUE(dir.read("projects/Flat3.RF").contains("nCountryCode=0"));
    // The save handler is a coroutine too, and here it finishes at once and reports success.
    auto saved = test::start(app->projects().btnSaveProjectClick());
    ASSERT_TRUE(saved.done() && saved.value());
    EXPECT_TRUE(dir.read("projects/Flat3.RF").contains("nCountryCode=1"));
}

// With the port closed each cycle lasts 3000 ms, so the scan ends at exactly 15000 ms.
TEST_F(StartPage, ScanWithThePortClosedSendsNothingAndSuggestsSiteOne) {
    auto scan = test::start(wizard().btnScanSiteNumbersClick());
    // Five cycles of 3 s without the two sends and their pause.
    clock.advance(14999);
    EXPECT_FALSE(scan.done());
    EXPECT_EQ(pg().start.btnScanSiteNumbers2.text(), "Scan 5");
    clock.advance(1);
    ASSERT_TRUE(scan.done());
    EXPECT_TRUE(sent.isEmpty());
    // Nothing was heard, so site 1 is suggested.
    EXPECT_EQ(pg().start.dspSugestedSiteNr.text(), "001");
    EXPECT_EQ(p().nSiteNr, 1);
    wizard().btnScanDoneClick();
    EXPECT_TRUE(pg().start.pCountryCode.visible());
    EXPECT_EQ(pg().frame.SiteFilter.text(), "1");
}

// Numbers outside 1 to 98 and text that is not a number get different messages. Every refusal
// leaves nSiteNr and SiteFilter at 7 and keeps the scan panel open.
TEST_F(StartPage, SiteErrorsKeepThePanel) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"2", "ERROR Site Number is in use. Enter a different site number"},
        {"002", "ERROR Site Number is in use. Enter a different site number"},
        {"99", "ERROR Site Number must be a number value between 1 and 98"},
        {"0", "ERROR Site Number must be a number value between 1 and 98"},
        {"-5", "ERROR Site Number must be a number value between 1 and 98"},
        {"abc", "ERROR Site Number must be a number value from 001 to 098"},
        {"", "ERROR Site Number must be a number value from 001 to 098"},
    };
    // Site 2 is in use, so both "2" and the padded "002" are refused as taken.
    hear({2});
    pg().start.pScanSiteNumbers.setVisible(true);
    p().nSiteNr = 7;
    pg().frame.SiteFilter.setText("7");
    for (const Case& c : cases) {
        s().message.clear();
        pg().start.dspSugestedSiteNr.setText(c.typed);
        wizard().btnScanDoneClick();
        EXPECT_EQ(s().message.text(), c.message) << c.typed;
        EXPECT_EQ(s().message.colour(), "red") << c.typed;
        EXPECT_TRUE(pg().start.pScanSiteNumbers.visible()) << c.typed;
        EXPECT_FALSE(pg().start.pCountryCode.visible()) << c.typed;
        EXPECT_EQ(p().nSiteNr, 7) << c.typed;
        EXPECT_EQ(pg().frame.SiteFilter.text(), "7") << c.typed;
    }
    // 98 is the top of the accepted range and goes through to the country panel.
    pg().start.dspSugestedSiteNr.setText("98");
    wizard().btnScanDoneClick();
    EXPECT_EQ(p().nSiteNr, 98);
    EXPECT_TRUE(pg().start.pCountryCode.visible());
}

// Previous at 4000 ms falls inside the second cycle (3100 to 6200). The scan stops only when that
// cycle ends: 4000 + 2199 + 1 = 6200 ms, after 2 × 2 = 4 sends.
TEST_F(StartPage, PreviousDuringTheSecondCycleEndsTheScanAfterThatCycle) {
    app->link().link.setConnected(true);
    pg().start.pScanSiteNumbers.setVisible(true);
    auto scan = test::start(wizard().btnScanSiteNumbersClick());
    clock.advance(4000);
    EXPECT_EQ(pg().start.btnScanSiteNumbers2.text(), "Scan 8");
    wizard().btnPreviousClick();
    EXPECT_TRUE(pg().start.pProjectName.visible());
    EXPECT_FALSE(pg().start.pScanSiteNumbers.visible());
    clock.advance(2199);
    EXPECT_FALSE(scan.done());
    clock.advance(1);
    ASSERT_TRUE(scan.done());
    EXPECT_EQ(sent.size(), 4);
    EXPECT_EQ(pg().start.dspSugestedSiteNr.text(), "001");
    EXPECT_TRUE(pg().start.btnScanDone.enabled());
    EXPECT_EQ(pg().start.btnScanSiteNumbers2.text(), "Scan");
}

// Sites 90 down to 1 are heard in falling order, so the lowest free site, 91, does not depend on
// the order in which they arrive.
TEST_F(StartPage, EverySiteUpToNinetyInUseSuggestsNinetyOne) {
    auto scan = test::start(wizard().btnScanSiteNumbersClick());
    for (int site = 90; site >= 1; --site)
        hear({site});
    clock.advance(15500);
    ASSERT_TRUE(scan.done());
    EXPECT_EQ(pg().start.dspSugestedSiteNr.text(), "091");
    EXPECT_EQ(p().nSiteNr, 91);
}

// Going back from the country panel opens the scan panel and starts a new scan by itself, 10 sends
// over 15.5 s on a connected link.
TEST_F(StartPage, ReturnOnTheCountryPanelScansAgain) {
    app->link().link.setConnected(true);
    pg().start.pCountryCode.setVisible(true);
    wizard().BitBtn53Click();
    EXPECT_FALSE(pg().start.pCountryCode.visible());
    EXPECT_TRUE(pg().start.pScanSiteNumbers.visible());
    EXPECT_TRUE(wizard().scanRunning());
    clock.advance(15500);
    EXPECT_FALSE(wizard().scanRunning());
    EXPECT_EQ(sent.size(), 10);
    wizard().BitBtn50Click();
    EXPECT_TRUE(pg().start.pOpenProject.visible());
    EXPECT_FALSE(pg().start.pScanSiteNumbers.visible());
}

// The second scan starts at 1000 ms. The first ends when its current 3000 ms cycle ends, within
// the 2000 ms advance.
TEST_F(StartPage, ANewScanTakesOverFromARunningOne) {
    pg().link.cbxAddOnlyFromButtonConfirmHKCUnits.setChecked(true);
    auto first = test::start(wizard().btnScanSiteNumbersClick());
    clock.advance(1000);
    auto second = test::start(wizard().btnScanSiteNumbersClick());
    clock.advance(2000);
    EXPECT_TRUE(first.done()); // ended after its current cycle
    EXPECT_FALSE(second.done());
    EXPECT_TRUE(pg().link.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    // The second scan's five cycles end at 1000 + 15000 = 16000 ms. The filters then return to
    // their states from before the first scan, not the all-checked states the second scan found
    // when it began.
    clock.advance(13500);
    ASSERT_TRUE(second.done());
    EXPECT_FALSE(pg().link.cbxAddOnlyFromButtonConfirmREFUnits.checked());
    EXPECT_TRUE(pg().link.cbxAddOnlyFromButtonConfirmHKCUnits.checked());
    EXPECT_EQ(pg().start.dspSugestedSiteNr.text(), "001");
}

TEST_F(StartPage, ClosingDuringAScanUnwindsIt) {
    auto scan = test::start(wizard().btnScanSiteNumbersClick());
    clock.advance(1000);
    EXPECT_EQ(s().seq.running(), 1);
    // Closing the sequencer ends the suspended scan at once, without any clock advance.
    s().seq.close();
    EXPECT_TRUE(scan.done());
    EXPECT_EQ(s().seq.running(), 0);
}

// A name with "../" is refused before the rooms are cleared or any file is written.
TEST_F(StartPage, AnUnsafeNewProjectNameIsRefusedBeforeAnythingChanges) {
    p().Ruimte[0].sRuimteNaam = QStringLiteral("kept");
    pg().start.pProjectName.setVisible(true);
    pg().start.dspProjectName.setText("../Flat3");
    auto next = test::start(wizard().btnNextProjectStepClick());
    ASSERT_TRUE(next.done());
    EXPECT_EQ(s().message.colour(), "red");
    EXPECT_EQ(p().Ruimte[0].sRuimteNaam, "kept");
    EXPECT_TRUE(pg().start.pProjectName.visible());
    EXPECT_FALSE(pg().start.pScanSiteNumbers.visible());
    EXPECT_FALSE(QFile::exists(dir.file("Flat3.RF")));
}

// Refusing the overwrite leaves the existing file byte for byte as it was and starts no scan.
TEST_F(StartPage, ANewProjectNamedLikeAnotherAsksAndStaysOnTheNameWhenRefused) {
    dir.write("projects/Flat3.RF", "[MAIN]\nprojectname=Flat3\n");
    pg().start.pProjectName.setVisible(true);
    pg().start.dspProjectName.setText("Flat3");
    dialogs.answer = false;
    auto next = test::start(wizard().btnNextProjectStepClick());
    ASSERT_TRUE(next.done());
    EXPECT_EQ(dialogs.asked, QStringList{"attention!!: Filename exists, do you want to overwrite"});
    EXPECT_EQ(s().message.text(), "Enter a different filename");
    EXPECT_TRUE(pg().start.pProjectName.visible());
    EXPECT_FALSE(wizard().scanRunning());
    EXPECT_EQ(dir.read("projects/Flat3.RF"), "[MAIN]\nprojectname=Flat3\n");
}

TEST_F(StartPage, RefusingTheOverwriteForANewProjectLeavesTheProjectAsItWas) {
    dir.write("projects/Flat3.RF", "[MAIN]\nprojectname=Flat3\n[ROOM0]\nsRuimteNaam=Hall\n");
    dir.write("projects/Flat4.RF", "[MAIN]\nprojectname=Flat4\n");
    pg().start.dspFileName.setText("Flat3.RF");
    app->projects().btnOpenProjectClick();
    ASSERT_EQ(pg().frame.dspProjectNaam.text(), "Flat3");
    // The opened project is marked changed so the test can show that refusing a new name does not
    // reset the flag.
    projectChanged() = true;
    // The name of another project's file, and the name of the open project's own file: a new
    // project would replace either, so both ask.
    for (const char* name : {"Flat4", "Flat3"}) {
        dialogs.asked.clear();
        dialogs.answer = false;
        pg().start.pProjectName.setVisible(true);
        pg().start.dspProjectName.setText(name);
        auto next = test::start(wizard().btnNextProjectStepClick());
        ASSERT_TRUE(next.done()) << name;
        EXPECT_EQ(dialogs.asked, QStringList{"attention!!: Filename exists, do you want to overwrite"})
            << name;
        EXPECT_EQ(s().message.text(), "Enter a different filename") << name;
        EXPECT_EQ(pg().frame.dspProjectNaam.text(), "Flat3") << name;
        EXPECT_EQ(pg().start.dspFileName.text(), "Flat3.RF") << name;
        EXPECT_EQ(p().Ruimte[0].sRuimteNaam, "Hall") << name;
        EXPECT_EQ(pg().rooms.Rooms.items(), QStringList{"Hall"}) << name;
        EXPECT_TRUE(projectChanged()) << name;
        EXPECT_TRUE(pg().start.pProjectName.visible()) << name;
    }
    // The open project is still saved to its own file without a question.
    dialogs.asked.clear();
    auto save = test::start(app->projects().btnSaveProjectClick());
    ASSERT_TRUE(save.done());
    EXPECT_TRUE(save.value());
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(dir.read("projects/Flat3.RF").contains("sRuimteNaam=Hall"));
    EXPECT_EQ(dir.read("projects/Flat4.RF"), "[MAIN]\nprojectname=Flat4\n");

    // Yes: the new project replaces the file, empty.
    dialogs.answer = true;
    // Answering yes replaces Flat4's file with the new empty project and starts a scan; the 16000
    // ms advance lets that scan finish.
    pg().start.dspProjectName.setText("Flat4");
    auto yes = test::start(wizard().btnNextProjectStepClick());
    EXPECT_TRUE(p().Ruimte[0].sRuimteNaam.isEmpty());
    EXPECT_EQ(pg().frame.dspProjectNaam.text(), "Flat4");
    EXPECT_TRUE(pg().start.pScanSiteNumbers.visible());
    EXPECT_FALSE(dir.read("projects/Flat4.RF").contains("Hall"));
    EXPECT_TRUE(dir.read("projects/Flat4.RF").contains("projectname=Flat4"));
    clock.advance(16000);
    EXPECT_TRUE(yes.done());
}

TEST_F(StartPage, ChoosingAnotherCountryMarksTheProjectChanged) {
    struct Case {
        const char* how;
        std::function<void()> choose;
        int country;
    };
    // The same country is chosen four ways: both country buttons, the top-bar combo's exit
    // handler, and its change event.
    const Case cases[] = {
        {"Netherlands", [&] { wizard().NetherlandsClick(); }, 1},
        {"Belgium", [&] { wizard().BelgiumClick(); }, 0},
        {"top bar nl",
         [&] {
             pg().frame.CountrycodeSelection.setIndex(1);
             wizard().CountrycodeSelectionExit();
         },
         1},
        {"top bar be",
         [&] {
             pg().frame.CountrycodeSelection.setIndex(0);
             pg().trigger(pg().frame.CountrycodeSelection, Event::Change);
         },
         0},
    };
    for (const Case& c : cases) {
        projectChanged() = false;
        c.choose();
        EXPECT_EQ(p().nCountryCode, c.country) << c.how;
        EXPECT_TRUE(projectChanged()) << c.how;
        // The same country again, or leaving the combo without a new choice, changes nothing.
        projectChanged() = false;
        c.choose();
        wizard().CountrycodeSelectionExit();
        EXPECT_FALSE(projectChanged()) << c.how;
    }
}

TEST_F(StartPage, CountryFromTheTopBarAndInstructionVideo) {
    pg().frame.CountrycodeSelection.setIndex(1);
    wizard().CountrycodeSelectionExit();
    EXPECT_EQ(p().nCountryCode, 1);
    wizard().BelgiumClick();
    EXPECT_EQ(p().nCountryCode, 0);
    EXPECT_EQ(pg().start.Belgium.color(), "lime");
    EXPECT_EQ(pg().start.Netherlands.color(), "white");

    // The settings file is read from inifiles/setings.ini, spelled that way, under the [init] key
    // InstructionVideo.
    dir.write("inifiles/setings.ini", "[init]\nInstructionVideo=https://video.example/howto\n");
    s().settings.setPath(s().folders.settingsFile());
    wizard().btnInstructionVideoClick();
    EXPECT_EQ(launcher.urls, QStringList{"https://video.example/howto"});
}

TEST_F(StartPage, TheInstructionVideoWithoutAnAddressSaysWhereToSetIt) {
    // No settings file, an empty value, and blanks only: nothing to open.
    for (const char* ini : {"", "[init]\nInstructionVideo=\n", "[init]\nInstructionVideo=   \n"}) {
        dir.write("inifiles/setings.ini", ini);
        s().settings.setPath(s().folders.settingsFile());
        s().message.clear();
        wizard().btnInstructionVideoClick();
        EXPECT_TRUE(launcher.urls.isEmpty()) << ini;
        EXPECT_EQ(s().message.text(),
                  "No instruction video set: add InstructionVideo=<web address> under [init] in " +
                      s().folders.settingsFile())
            << ini;
        EXPECT_EQ(s().message.colour(), "yellow");
    }
    // An address the desktop has no program for is said to fail.
    dir.write("inifiles/setings.ini", "[init]\nInstructionVideo=https://video.example/howto\n");
    s().settings.setPath(s().folders.settingsFile());
    // With handled set to false the launcher reports failure, and the page says so in red.
    launcher.handled = false;
    wizard().btnInstructionVideoClick();
    EXPECT_EQ(s().message.text(), "No program could open https://video.example/howto");
    EXPECT_EQ(s().message.colour(), "red");
}
