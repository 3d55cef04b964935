// The self-update as the program does it: through the loopback server, the main window's close with
// the restart flag, the new executable started again, and the next start clearing what was left.
#include "app/restart.h"
#include "app/update_files.h"
#include "shell/application.h"

#include "support/app_harness.h"
#include "support/coro.h"
#include "support/loopback_http.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct SelfUpdate : ::testing::Test, test::AppHarness {
    test::LoopbackHttp server;
    QString exe = dir.file(QStringLiteral("veltrix"));
    QString oldFile = dir.file(QStringLiteral("veltrix.old"));
    int restarts = 0;
    bool quit = false;

    SelfUpdate() {
        app.shell().FormCreate();
        s.settings.setValue(QStringLiteral("update"), QStringLiteral("host"), server.base());
        app.setExecutablePath(exe);
        QObject::connect(&app.shell(), &AppShell::restartRequested, [this]() { ++restarts; });
        QObject::connect(&app.shell(), &AppShell::quitRequested, [this]() { quit = true; });
    }

    void publish(const QByteArray& program) {
        const QByteArray digest = QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex();
        server.put(QStringLiteral("/downloads/software/Veltrix.exe"), program);
        server.put(QStringLiteral("/downloads/software/Veltrix.txt"),
                   "version=1.6endversion\nsha256=" + digest + "endsha256\n");
    }

    // "Info about the software", then "Update software", answering Yes to the restart.
    void updateAndRestart() {
        dialogs.answer = true;
        win.main.trigger(app.projects().page().BitBtn65, Event::Click);
        ASSERT_TRUE(app.update().fields.TForm1.visible());
        win.form1.trigger(app.about().UpdateDHKCSoftwareVersionWebPage, Event::Click);
        ASSERT_TRUE(test::driveUntil(
            clock, [this]() { return quit; }, [this]() { return app.update().transferring(); }))
            << app.update().fields.dspDownloadStatus.text().toStdString();
    }
};

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(SelfUpdate, TheNextStartDeletesTheOldProgram) {
    const QByteArray before = "#!/bin/sh\necho 1.5\n";
    const QByteArray after = "#!/bin/sh\necho 1.6 with more in it\n";
    dir.write(QStringLiteral("veltrix"), before);
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    publish(after);
    updateAndRestart();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(app.update().bRestartAfterUpdate) << "the close clears the flag it acted on";
    EXPECT_EQ(read(exe), after);
    EXPECT_EQ(read(oldFile), before);

    // The next start, in the same folder, removes the ".old" file and keeps the new program.
    VirtualClock nextClock;
    ScriptedDialogs nextDialogs;
    RecordingLauncher nextLauncher;
    Application next(nextClock, Folders::fromStart(dir.path()), nextDialogs, nextLauncher);
    next.setExecutablePath(exe);
    next.shell().FormCreate();
    nextClock.advance(1000);
    ASSERT_TRUE(next.shell().startupDone());
    EXPECT_FALSE(QFileInfo::exists(oldFile));
    EXPECT_EQ(read(exe), after);
}

TEST_F(SelfUpdate, TheRestartedCopyIsTheNewProgramAndRuns) {
    // Today's program: a copy of a small system executable.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), exe));
    const QFileDevice::Permissions permissions = QFile::permissions(exe);
    // The published one leaves a mark in its start folder with the arguments it was given.
    publish("#!/bin/sh\necho \"started $*\" > restarted.txt\n");
    QObject::connect(&app.shell(), &AppShell::restartRequested, [this]() {
        EXPECT_TRUE(startProgramAgain(exe, {QStringLiteral("--simulate")}, s.folders.sStartFolder));
    });
    updateAndRestart();
    ASSERT_EQ(restarts, 1);
    EXPECT_EQ(QFile::permissions(exe), permissions);
    const QString mark = dir.file(QStringLiteral("restarted.txt"));
    ASSERT_TRUE(test::driveUntil(
        clock, [&mark]() { return !read(mark).isEmpty(); }, []() { return false; }))
        << "the new program did not run";
    EXPECT_EQ(read(mark), "started --simulate\n");
}
