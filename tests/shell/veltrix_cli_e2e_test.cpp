// The built veltrix-cli program: bad usage ends with status 2 and the usage on stderr, before any port
// or file is touched; --help prints the usage on stdout.
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// The program sits in the build folder, one above the test executables.
QString cliBinary() {
    const QString dir = qEnvironmentVariable("VELTRIX_BINARY_DIR");
    return (dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : dir) +
           QStringLiteral("/veltrix-cli");
}

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program in a fresh working folder (it makes its folders in the current directory).
Result runCli(const QStringList& args) {
    test::TempFolder work;
    QProcess p;
    p.setWorkingDirectory(work.path());
    p.start(cliBinary(), args);
    Result r;
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << "veltrix-cli did not finish: " << args.join(' ').toStdString();
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(VeltrixCliE2E, BadUsageExitsWithTwoAndTheUsageOnStderr) {
    ASSERT_TRUE(QFileInfo(cliBinary()).isExecutable()) << "not built: " << cliBinary().toStdString();
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"scan", "extra"}, "scan takes no operands"},
        {{"scan", "--site"}, "--site needs a value"},
        {{"report", "auditor"}, "report takes auditor or product and one project file"},
        {{"--bogus", "ports"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        const Result r = runCli(c.args);
        const std::string name = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << name;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << name << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("usage: veltrix-cli")) << name;
        EXPECT_TRUE(r.out.isEmpty()) << name << "\n" << r.out.toStdString();
    }
}

TEST(VeltrixCliE2E, AnUnreadableProjectIsBadUsageAndHelpIsNot) {
    ASSERT_TRUE(QFileInfo(cliBinary()).isExecutable()) << "not built: " << cliBinary().toStdString();
    const Result report = runCli({"report", "product", "/nonexistent/p.RF"});
    EXPECT_EQ(report.exitCode, 2);
    EXPECT_TRUE(report.err.contains("cannot read project file /nonexistent/p.RF"))
        << report.err.toStdString();

    const Result help = runCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: veltrix-cli"));
    for (const char* command : {"upload", "finetune", "send", "scan", "report", "monitor", "ports"})
        EXPECT_TRUE(help.out.contains(QStringLiteral("\n  ") + QLatin1String(command))) << command;
}

} // namespace
