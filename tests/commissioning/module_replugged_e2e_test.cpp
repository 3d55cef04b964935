// The radio module pulled out in the middle of "Start" and put back, over the real serial thread and
// the simulator's pty module as in demo mode, on the real clock: the program opens the port again by
// itself and says so, and the next "Start" goes through.
#include "commissioning/commissioning_runs.h"
#include "project/project_records.h"
#include "shell/application.h"
#include "sim/pty_module.h"
#include "sim/scenario.h"
#include "sim/sim_network.h"

#include "support/coro.h"
#include "support/temp_folder.h"
#include "support/two_room_flat.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

using test::waitUntil;

struct Replugged : ::testing::Test {
    test::TempFolder dir;
    test::TempFolder emptySysfs;
    AppClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app{clock, Folders::fromStart(dir.path()), dialogs, launcher};
    Session& s = app.session();
    sim::SimNetwork net{clock};
    sim::PtyModule module{net, clock};
    QStringList messages; // every text the message line showed, with its colour

    void SetUp() override {
        s.folders.create();
        net.load(test::twoRoomFlatDevices());
        // As in demo mode: the module is known by a fixed link to its pty, stored as the port.
        module.setLinkPath(dir.file("veltrix-sim-module"));
        QString error;
        ASSERT_TRUE(module.open(&error)) << qPrintable(error);
        app.linkController().discovery().setSysfsRoot(emptySysfs.path());
        app.linkController().discovery().setModulePath(module.linkPath());
        ASSERT_TRUE(s.settings.setValue("Communication", "Comport", module.linkPath()));
        // A message sets its text, then its colour (which stays when it is the same).
        Field& line = app.windows().frame.Message;
        QObject::connect(&line, &Field::textChanged,
                         [this](const QString& text) { messages << s.message.colour() + ": " + text; });
        QObject::connect(&line, &Field::colorChanged, [this](const QString& colour) {
            if (!messages.isEmpty()) messages.last() = colour + ": " + s.message.text();
        });

        Project& p = app.project();
        app.windows().frame.dspProjectNaam.setText("Flat5");
        test::fillTwoRoomFlat(p);
        test::showUploadPage(app);
    }
    void TearDown() override { s.seq.close(); }

    bool allLime() {
        const UploadPageModel& upload = app.commissioningPages().upload;
        for (const Field* panel :
             {&upload.pconnectall, &upload.psetqnom, &upload.psetboxtype, &upload.paddrefunits})
            if (panel->color() != "lime") return false;
        return true;
    }
};

} // namespace

TEST_F(Replugged, TheLinkReopensByItselfAndTheNextRunSucceeds) {
    auto open = test::start(app.linkController().OpenRelaisBoxCommunictionPortClick());
    ASSERT_TRUE(waitUntil([&] { return open.done(); }));
    ASSERT_TRUE(app.link().link.bConnected());
    Field& state = app.link().fields.linkState;
    EXPECT_EQ(state.text(), "Radio module: connected");

    // Out as soon as the first unit is coupled; back in once the program has noticed.
    bool unplugged = false;
    bool seenLost = false;
    QObject::connect(&app.commissioningPages().upload.RFLog, &Field::appended, [&](const QString& line) {
        if (unplugged || line != "Connect OK to site group id to device") return;
        unplugged = true;
        module.close();
    });
    QObject::connect(&state, &Field::textChanged, [&](const QString& text) {
        if (text != "Radio module: lost") return;
        seenLost = true;
        QString error;
        EXPECT_TRUE(module.open(&error)) << qPrintable(error);
    });
    auto first = test::start(app.commissioning().StartClick());
    ASSERT_TRUE(waitUntil([&] { return first.done(); }, 60000));
    ASSERT_TRUE(unplugged);
    EXPECT_TRUE(seenLost);
    EXPECT_TRUE(messages.filter("Radio module lost: ").value(0).startsWith("red: "))
        << qPrintable(messages.join(" | "));
    EXPECT_TRUE(messages.contains("lime: Radio module back on " + module.linkPath() + ", link reopened"))
        << qPrintable(messages.join(" | "));
    EXPECT_TRUE(app.link().link.bConnected());
    EXPECT_EQ(state.text(), "Radio module: connected");

    // Nobody touched the communication window: the next run is all green.
    auto second = test::start(app.commissioning().StartClick());
    ASSERT_TRUE(waitUntil([&] { return second.done(); }, 60000));
    EXPECT_TRUE(allLime()) << qPrintable(app.commissioningPages().upload.RFLog.items().join("\n"));
}
