// The radio module pulled out in the middle of "Start" and put back afterwards: the steps after the
// unplug fail one by one with their texts and counts, the run still ends and writes its RF log, the
// project and settings files stay as they were, and the port opens again for the next run.
#include "commissioning/commissioning_runs.h"
#include "link/frame.h"
#include "project/project_controller.h"
#include "project/project_records.h"
#include "support/coro.h"
#include "support/file_bytes.h"
#include "support/sim_harness.h"
#include "support/two_room_flat.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace veltrix;

namespace {

const QString& kUnit1 = test::kFlatUnit1;
const QString& kUnit2 = test::kFlatUnit2;
const QString& kBox = test::kFlatBox;

struct Unplug : ::testing::Test, test::TwoRoomFlatRun {
    Unplug() : TwoRoomFlatRun("Flat5") {
        // Saved and packed for the upload.
        auto saved = test::start(app.projects().btnSaveProjectClick());
        EXPECT_TRUE(saved.done() && saved.value());
        EXPECT_TRUE(s.settings.setValue("Communication", "Comport", "mem"));
        showUploadPage();
    }
    // Runs "Start" to its end; calls `then` once, as the log takes that line (before the run goes on).
    void start(const QString& atLine, const std::function<void()>& then) {
        TwoRoomFlatRun::start([atLine](const QString& line) { return line == atLine; }, then,
                              "the line \"" + atLine.toStdString() + "\"");
    }
};

} // namespace

TEST_F(Unplug, StepsAfterTheUnplugFailCleanlyAndTheNextRunSucceeds) {
    const QString projectPath = s.folders.sProjectFolder + "Flat5.RF";
    const QByteArray projectBefore = test::readBytes(projectPath);
    ASSERT_TRUE(projectBefore.startsWith("[MAIN]"));
    const QByteArray settingsBefore = test::readBytes(s.settings.path());

    // Out as soon as the first unit is coupled.
    qint64 unpluggedAt = 0;
    start("Connect OK to site group id to device", [&] {
        port.unplug();
        unpluggedAt = clock.nowMs();
    });
    // Before the unplug the first unit's coupling; after it nothing reached a device.
    EXPECT_EQ(heard, QStringList{frame::byUid(kUnit1, "WDA1003A001")});
    EXPECT_FALSE(port.isOpen());

    // Every step after the unplug tried its six attempts and failed with its own text.
    const QStringList lines = log();
    EXPECT_EQ(lines.count("Connect OK to site group id to device"), 1);
    EXPECT_EQ(lines.count("ERROR to connect site group id to device"), 2);
    EXPECT_EQ(lines.count("sending command : " + frame::byUid(kUnit2, "WDA1003B011")), 6);
    EXPECT_EQ(lines.count("sending command : " + frame::byUid(kBox, "WDA1003Q009")), 6);
    EXPECT_EQ(lines.count("ERROR to set Q nom"), 2);
    EXPECT_EQ(lines.count("Q nom set OK"), 0);
    EXPECT_EQ(lines.count("ERROR to set BoxType"), 1);
    EXPECT_EQ(lines.count("ERROR clearing exh box list"), 1);
    EXPECT_EQ(lines.count("ERROR restart exh box"), 1);
    EXPECT_EQ(lines.count("sending command : " + frame::byUid(kBox, "RST")), 6);
    // A list that could not be cleared gets no units added.
    EXPECT_FALSE(lines.contains("sending command : " + frame::byUid(kBox, "ADDA001")));
    const CommissioningErrors& e = runs.steps().errors;
    EXPECT_EQ(e.nConnectErrors, 3); // the two couplings, and the box's restart counts here too
    EXPECT_EQ(e.nQnomErrors, 2);
    EXPECT_EQ(e.nBoxTypeErrors, 1);
    EXPECT_EQ(e.nBoxListErrors, 1);
    for (Field* panel : {&upload.pconnectall, &upload.psetqnom, &upload.psetboxtype, &upload.paddrefunits})
        EXPECT_EQ(panel->color(), "red") << panel->name().toStdString();
    // At least six 3 s waits for each of the steps that followed: the run did not skip them.
    EXPECT_GE(clock.nowMs() - unpluggedAt, 7 * 6 * 3000);
    EXPECT_FALSE(runs.busy());
    EXPECT_TRUE(upload.Start.enabled());

    // The RF log file holds the whole log; the project and the settings are as they were.
    const QByteArray rfLog = test::readBytes(s.folders.sProjectFolder + "Flat5.rflog");
    EXPECT_EQ(rfLog, (lines.join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(test::readBytes(projectPath), projectBefore);
    EXPECT_EQ(test::readBytes(s.settings.path()), settingsBefore);
    EXPECT_EQ(p.Ruimte[1].Toestel[0].sSerialNr, kUnit2);

    // Plugged in again: the same port opens without a restart and the whole run goes through.
    ASSERT_TRUE(port.open("mem", {}));
    heard.clear();
    const auto again = test::start(runs.StartClick());
    for (qint64 t = 0; t < 1'200'000 && !again.done(); t += 100)
        clock.advance(100);
    ASSERT_TRUE(again.done());
    for (Field* panel : {&upload.pconnectall, &upload.psetqnom, &upload.psetboxtype, &upload.paddrefunits})
        EXPECT_EQ(panel->color(), "lime") << panel->name().toStdString();
    EXPECT_EQ(heard.last(), frame::byUid(kBox, "RST"));
    EXPECT_EQ(test::readBytes(projectPath), projectBefore);
}
