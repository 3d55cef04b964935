/*
 * Checks the single-instance lock in two ways. In process, two SingleInstance objects that share a
 * lock folder clash only when their executables have the same file name, whatever the folder. End
 * to end, two real program processes share one runtime folder. The second must print its refusal
 * on stderr without creating working folders, while the first keeps running.
 */
#include "app/single_instance.h"

#include "support/temp_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

QString veltrixBinary() {
    return QStringLiteral(VELTRIX_BINARY_DIR "/veltrix");
}

// XDG_RUNTIME_DIR points at the test's own folder, so the lock is taken there rather than in the
// user's runtime folder, and the offscreen platform needs no display.
QProcessEnvironment isolatedEnvironment(const QString& runtimeDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

TEST(SingleInstance, LockIsPerExecutableName) {
    test::TempFolder dir;
    SingleInstance first("/opt/a/veltrix", dir.path());
    SingleInstance second("/elsewhere/veltrix", dir.path());
    SingleInstance other("/opt/a/veltrix-sim", dir.path());
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(other.acquire());
}

TEST(SingleInstance, SecondProgramIsRefusedAndTheFirstRunsOn) {
    test::TempFolder runtime;
    test::TempFolder work1;
    test::TempFolder work2;
    QProcess first;
    first.setProcessEnvironment(isolatedEnvironment(runtime.path()));
    first.start(veltrixBinary(), {QStringLiteral("--folder"), work1.path()});
    ASSERT_TRUE(first.waitForStarted(5000));
    // The first copy takes its lock after its start-up pause; wait until its folders exist.
    for (int i = 0; i < 100 && !QFileInfo::exists(work1.file("inifiles")); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(work1.file("inifiles")));

    QProcess second;
    second.setProcessEnvironment(isolatedEnvironment(runtime.path()));
    second.start(veltrixBinary(), {QStringLiteral("--folder"), work2.path()});
    ASSERT_TRUE(second.waitForStarted(5000));
    QByteArray err;
    // Reads stderr in 100 ms steps, for up to about ten seconds, until the refusal text appears.
    for (int i = 0; i < 100 && !err.contains("Program Already running"); ++i) {
        second.waitForReadyRead(100);
        err += second.readAllStandardError();
    }
    EXPECT_TRUE(err.contains("Program Already running")) << err.constData();
    // Refused before any window: it made no working folders.
    EXPECT_FALSE(QFileInfo::exists(work2.file("inifiles")));
    second.kill();
    second.waitForFinished(5000);

    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
}
