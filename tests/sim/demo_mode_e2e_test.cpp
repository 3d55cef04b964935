// The program in demo mode over the simulator's real pty: the port chosen in the first run names the
// module in the next one, and the module can be pulled out and put back.
#include "link/frame.h"
#include "shell/application.h"
#include "sim/demo_mode.h"

#include "support/coro.h"
#include "support/pty_pair.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace veltrix;

namespace {

using test::waitUntil;

// One start of the program with --simulate in a working folder: the demo module, then the program's
// logic, which knows the module by the demo's port path.
struct DemoRun {
    AppClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    sim::DemoMode demo{clock};
    std::unique_ptr<Application> app;
    QString error;

    DemoRun(const QString& folder, const QString& sysfs) {
        demo.setModuleFolder(folder);
        demo.setMemoryFile(Folders::fromStart(folder).sSettingsFolder + sim::DemoMode::kMemoryFileName);
        if (!demo.start(QString(), &error)) return;
        app = std::make_unique<Application>(clock, Folders::fromStart(folder), dialogs, launcher);
        app->session().folders.create();
        app->linkController().discovery().setSysfsRoot(sysfs); // no real serial ports
        app->linkController().discovery().setModulePath(demo.portPath());
    }
    ~DemoRun() { app.reset(); } // the program ends before its simulator
    Session& s() { return app->session(); }
    bool connected() { return app->link().link.bConnected(); }
    // The start-up work that one second after start shows the wizard or opens the stored port.
    bool startUp() {
        auto t = test::start(app->shell().StartupTimerTimer());
        return waitUntil([&] { return t.done() || app->link().wizard.TForm3.visible(); });
    }
};

struct DemoProgram : ::testing::Test {
    test::TempFolder dir;
    test::TempFolder noSysfs;
};

} // namespace

TEST_F(DemoProgram, PortChosenInTheFirstRunOpensTheModuleInTheNext) {
    QString firstPty;
    {
        DemoRun first(dir.path(), noSysfs.path());
        ASSERT_TRUE(first.app) << qPrintable(first.error);
        firstPty = first.demo.module().ptyPath();
        ASSERT_TRUE(first.startUp());
        ASSERT_TRUE(first.app->link().wizard.TForm3.visible()); // never run here: the wizard
        first.app->linkController().Timer1Timer();              // its module scan
        EXPECT_EQ(first.app->link().wizard.ListBox1.currentItem(), first.demo.portPath());
        auto save = test::start(first.app->linkController().BitBtn1Click()); // "Save and exit"
        ASSERT_TRUE(waitUntil([&] { return save.done(); }));
        EXPECT_TRUE(first.connected());
        EXPECT_EQ(first.s().settings.comport(), dir.file("veltrix-sim-module"));
        EXPECT_EQ(first.s().settings.start(), "0");
    }
    // Something else takes the pty number the first run had, as terminals opened meanwhile do. Tests
    // running beside this one open ptys too and may take that number first, so ptys are held until
    // one of them has it (or it is held elsewhere, which keeps it from the second run just as well).
    std::vector<std::unique_ptr<test::PtyPair>> meanwhile;
    for (int i = 0; i < 32; ++i) {
        meanwhile.push_back(std::make_unique<test::PtyPair>());
        ASSERT_TRUE(meanwhile.back()->ok());
        if (meanwhile.back()->slavePath() == firstPty) break;
    }

    DemoRun second(dir.path(), noSysfs.path());
    ASSERT_TRUE(second.app) << qPrintable(second.error);
    ASSERT_NE(second.demo.module().ptyPath(), firstPty);
    ASSERT_TRUE(second.startUp());
    EXPECT_FALSE(second.app->link().wizard.TForm3.visible());
    EXPECT_TRUE(second.connected());
    EXPECT_EQ(second.app->link().fields.dspCurrentComportUser.text(), dir.file("veltrix-sim-module"));
}

TEST_F(DemoProgram, UnpluggedModuleIsLostAndOpensAgainOncePluggedIn) {
    DemoRun run(dir.path(), noSysfs.path());
    ASSERT_TRUE(run.app) << qPrintable(run.error);
    // As the wizard left it in an earlier run.
    ASSERT_TRUE(run.s().settings.setValue("Communication", "Comport", dir.file("veltrix-sim-module")));
    ASSERT_TRUE(run.s().settings.setValue("init", "start", "0"));
    ASSERT_TRUE(run.startUp());
    ASSERT_TRUE(run.connected());

    run.demo.module().close(); // "Unplug"
    ASSERT_TRUE(waitUntil([&] { return !run.connected(); }));
    EXPECT_TRUE(run.s().message.text().startsWith("Radio module lost")) << qPrintable(run.s().message.text());
    EXPECT_EQ(run.s().message.colour(), "red");
    EXPECT_TRUE(run.app->link().comWindow.OpenRelaisBoxCommunictionPort.enabled());

    QString error;
    ASSERT_TRUE(run.demo.module().open(&error)) << qPrintable(error); // "Plug"
    ASSERT_TRUE(run.app->windows().rs232.trigger(run.app->link().comWindow.OpenRelaisBoxCommunictionPort,
                                                 Event::Click));
    ASSERT_TRUE(waitUntil([&] { return run.connected(); }));
    run.app->link().link.SendRaw(frame::broadcastScan());
    Field& notCoupled = run.app->link().fields.UIDSNOTCOUPLEDREF;
    EXPECT_TRUE(waitUntil([&] { return !notCoupled.items().isEmpty(); })); // answered over the new pty
}

TEST_F(DemoProgram, DevicesKeepWhatTheProgramWroteToThemForTheNextRun) {
    const QString unit = QStringLiteral("1024000000000101"); // not coupled in the demo
    auto openPort = [&](DemoRun& run) {
        EXPECT_TRUE(run.s().settings.setValue("Communication", "Comport", dir.file("veltrix-sim-module")));
        EXPECT_TRUE(run.s().settings.setValue("init", "start", "0"));
        return run.startUp() && run.connected();
    };
    {
        DemoRun first(dir.path(), noSysfs.path());
        ASSERT_TRUE(first.app) << qPrintable(first.error);
        EXPECT_TRUE(first.demo.memoryNote().startsWith("No saved memory"))
            << qPrintable(first.demo.memoryNote());
        ASSERT_TRUE(openPort(first));
        // The unit gets its address and its Q nom, as an upload gives them.
        first.app->link().link.SendRaw(frame::byUid(unit, "WDA1003A001"));
        first.app->link().link.SendRaw(frame::freeText("00003PCU999VNU001AWEE021125"));
        const sim::SimDevice* d = first.demo.network().device(unit);
        ASSERT_TRUE(waitUntil([&] { return d->coupled && d->cellValue(sim::cell::NominalFlow) == 125; }));
    }
    DemoRun second(dir.path(), noSysfs.path());
    ASSERT_TRUE(second.app) << qPrintable(second.error);
    EXPECT_TRUE(second.demo.memoryNote().startsWith("Memory of ")) << qPrintable(second.demo.memoryNote());
    ASSERT_TRUE(openPort(second));
    // Over the air: the unit answers at its address with the Q nom it was given yesterday.
    second.app->link().link.SendRaw(frame::broadcastScan());
    Field& coupled = second.app->link().fields.UIDSCOUPLEDREF;
    EXPECT_TRUE(waitUntil([&] { return coupled.items().join(' ').contains(unit); }))
        << qPrintable(coupled.items().join('\n'));
    const QStringList answers = second.demo.network().answersTo(frame::freeText("00003PCU999VNU001AREA021"));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers.at(0).contains("125")) << qPrintable(answers.at(0));
}
