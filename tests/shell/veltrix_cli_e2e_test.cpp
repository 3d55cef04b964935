// The built veltrix-cli program: bad usage ends with status 2 and the usage on stderr, before any port
// or file is touched; --help and --version print on stdout; an upload over the built-in simulator.
#include "link/frame.h"
#include "project/project_file.h"
#include "project/project_records.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using namespace veltrix;

namespace {

// The program sits in the build folder, one above the test executables.
QString cliBinary() {
    // When the environment variable is set and not empty it names the folder; otherwise the parent
    // of the test executable's folder is used. Either way "/veltrix-cli" is appended, so "/build"
    // gives "/build/veltrix-cli".
    const QString dir = qEnvironmentVariable("VELTRIX_BINARY_DIR");
    return (dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : dir) +
           QStringLiteral("/veltrix-cli");
}

// Holds one run's outcome. exitCode stays -1 when the program did not finish, so a timed-out run
// never matches the expected 0 or 2.
struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program in a fresh working folder (it makes its folders in the current directory).
Result runCli(const QStringList& args) {
    // The temporary folder lives only for this call, so each run starts in an empty working
    // directory and whatever the program creates there is gone when runCli returns.
    test::TempFolder work;
    QProcess p;
    p.setWorkingDirectory(work.path());
    p.start(cliBinary(), args);
    Result r;
    // Waits up to 30 seconds. On timeout the failure is recorded without stopping the test, the
    // process is killed and given up to 5 more seconds to end, and the Result with -1 and empty
    // output is returned.
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << "veltrix-cli did not finish: " << args.join(' ').toStdString();
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    // A crash is reported here, but the exit code and both outputs are still collected so the
    // later checks can show what was printed.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(VeltrixCliE2E, BadUsageExitsWithTwoAndTheUsageOnStderr) {
    ASSERT_TRUE(QFileInfo(cliBinary()).isExecutable()) << "not built: " << cliBinary().toStdString();
    // Each case pairs the arguments with the reason stderr must name: a missing command, an
    // unknown command, an extra operand, an option without its value, wrong report operands, a
    // missing report format and an unknown option before the command.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"scan", "extra"}, "scan takes no operands"},
        {{"scan", "--site"}, "--site needs a value"},
        {{"report", "auditor"}, "report takes auditor, product or balance and one project file"},
        {{"report", "balance", "p.RF"}, "report balance takes --json or --csv"},
        {{"--bogus", "ports"}, "unknown option --bogus"},
    };
    // Every case must end with status 2, the reason and the usage on stderr, and nothing at all on
    // stdout.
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
    // A project file that cannot be read gives status 2 like other bad usage, for both the product
    // and the balance report.
    for (const QStringList& args : {QStringList{"report", "product", "/nonexistent/p.RF"},
                                    QStringList{"report", "balance", "/nonexistent/p.RF", "--csv"}}) {
        const Result report = runCli(args);
        EXPECT_EQ(report.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(report.err.contains("cannot read project file /nonexistent/p.RF"))
            << report.err.toStdString();
    }

    // Asked for, the usage goes to stdout with status 0. Each command must start an indented line,
    // which is why the newline and two spaces are part of the search.
    const Result help = runCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: veltrix-cli"));
    for (const char* command : {"upload", "finetune", "send", "scan", "report", "monitor", "ports"})
        EXPECT_TRUE(help.out.contains(QStringLiteral("\n  ") + QLatin1String(command))) << command;
}

TEST(VeltrixCliE2E, TheBalanceOfAProjectFileIsPrintedOnStdout) {
    ASSERT_TRUE(QFileInfo(cliBinary()).isExecutable()) << "not built: " << cliBinary().toStdString();
    // A bedroom of 50 m3/h measured at 45: -5 m3/h, -10 %, nothing extracted.
    const auto project = std::make_unique<Project>();
    // Only the first room and its first unit are filled in. The balance then has one supply row:
    // 45 - 50 = -5 m3/h, and -5 / 50 = -10 %.
    project->Ruimte[0].sRuimteNaam = "Bedroom";
    project->Ruimte[0].fQTheroretical = 50;
    project->Ruimte[0].Toestel[0].sSerialNr = "1024000000000101";
    project->Ruimte[0].Toestel[0].fQnomToSet = 50;
    project->Ruimte[0].Toestel[0].fQmeasured = 45;
    test::TempFolder dir;
    const QString file = dir.path() + "/Flat.RF";
    // The file must exist before the program runs, since the program reads the project from this
    // path.
    ASSERT_TRUE(writeProjectFile(*project, {}).save(file));

    const Result csv = runCli({"report", "balance", file, "--csv"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // Empty entries are skipped, so a trailing newline adds no blank line. The header must come
    // first, while the room's row may be anywhere after it.
    const QStringList lines = csv.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(),
              "section,side,room,name,theoretical_m3h,measured_m3h,deviation_m3h,deviation_percent,status");
    // The row follows the header: section room, side supply, room Bedroom, an empty name, then 50,
    // 45, -5, -10 and status ok.
    EXPECT_TRUE(lines.contains("room,supply,Bedroom,,50,45,-5,-10,ok")) << csv.out.toStdString();

    const Result json = runCli({"report", "balance", file, "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    // Only this key and value are checked, so the rest of the JSON layout may change.
    EXPECT_TRUE(json.out.contains("\"state\": \"incomplete\"")) << json.out.toStdString();
}

TEST(VeltrixCliE2E, VersionAndHelpOfOneCommand) {
    ASSERT_TRUE(QFileInfo(cliBinary()).isExecutable()) << "not built: " << cliBinary().toStdString();
    const Result version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version must start with the program name and a space, and something must follow once
    // trimmed, so an empty version fails.
    EXPECT_TRUE(version.out.startsWith("veltrix-cli ")) << version.out.toStdString();
    EXPECT_GT(version.out.trimmed().size(), QStringLiteral("veltrix-cli ").size());

    // Help for one command must show that command's usage and not another's. The monitor line
    // tells it apart from the general help.
    const Result help = runCli({"upload", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("upload PROJECT.RF"));
    EXPECT_FALSE(help.out.contains("monitor [--csv]"));
}

// A project file as the Windows program writes it (CR LF): one room with one unit of the demo scenario
// and one box of it extracting from that room, site 3.
const char kProject[] = "[MAIN]\r\nprojectname=Cli\r\nnCountryCode=1\r\n"
                        "[ROOM0]\r\nsRuimteNaam=Living\r\nnFunctie=3\r\nfQTheroretical=150\r\n"
                        "sSerialNr0=1024000000000101\r\nsSite0=3\r\nsGroup0=A\r\nsID0=1\r\n"
                        "[EXHBOX0]\r\nsSerialNr=2048000000000201\r\nsSite=3\r\nsGroup=Q\r\nsID=9\r\n"
                        "RuimteNaam0=Living\r\nRuimte0Toestel0=1024000000000101\r\n";

TEST(VeltrixCliE2E, UploadOverTheBuiltInSimulatorWritesTheRfLogBesideTheProject) {
    ASSERT_TRUE(QFileInfo(cliBinary()).isExecutable()) << "not built: " << cliBinary().toStdString();
    test::TempFolder dir;
    // The project lives outside the work folder, which does not exist yet.
    ASSERT_TRUE(QDir(dir.path()).mkpath("site"));
    const QString project = dir.file("site/Cli.RF");
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kProject);
    file.close();
    const QString work = dir.file("work/deep");

    QProcess p;
    p.setWorkingDirectory(dir.path());
    // Here --simulate comes before the command and selects the built-in simulator. --workdir names
    // a folder two levels deep that does not exist yet.
    p.start(cliBinary(), {"--simulate", "upload", project, "--workdir", work});
    ASSERT_TRUE(p.waitForFinished(60000)) << "veltrix-cli upload did not finish";
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString() << out.toStdString();
    // The program must create the work folder and its projects folder, yet the RF log must not be
    // written there.
    EXPECT_TRUE(QFileInfo(work + "/projects").isDir()) << "the work folder was not made";
    EXPECT_FALSE(QFile::exists(work + "/projects/Cli.rflog"));

    // The log is written beside the project, with the project's base name and ".rflog", and its
    // path is announced on stderr.
    const QString rflog = dir.file("site/Cli.rflog");
    EXPECT_TRUE(err.contains("RF log written to " + rflog)) << err.toStdString();
    QFile logFile(rflog);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = logFile.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // The file ends in CR LF, and the count of CR LF equals the count of LF, so no line ends in a
    // bare LF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "a line not ended by CR LF";
    // Splitting after the final CR LF leaves an empty last entry, which is removed so only real
    // lines remain.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();

    // The file holds the lines printed live, in order, before the summary.
    const QStringList printed = out.split(QLatin1Char('\n'));
    // stdout must begin with exactly the log's lines in order, and the very next printed line is
    // the summary heading.
    ASSERT_GE(printed.size(), lines.size());
    EXPECT_EQ(printed.mid(0, lines.size()), lines);
    EXPECT_EQ(printed.at(lines.size()), "== errors per phase");

    // Every frame sent is whole and carries its checksum; the run couples the project's unit and box by
    // their UIDs to their addresses on site 3 first.
    QStringList frames;
    // Only lines with this prefix are frames. The prefix is cut off, leaving the frame text alone.
    const QString sending = QStringLiteral("sending command : ");
    for (const QString& line : lines)
        if (line.startsWith(sending)) frames << line.mid(sending.size());
    ASSERT_GE(frames.size(), 4) << lines.join('\n').toStdString();
    for (const QString& f : frames) {
        ASSERT_GE(f.size(), 6) << f.toStdString();
        // The body drops the first character and the last four: a 10-character frame keeps indices
        // 1 to 5. freeText on that body must rebuild the whole frame as sent.
        EXPECT_EQ(frame::freeText(f.mid(1, f.size() - 5)), f) << "bad checksum: " << f.toStdString();
    }
    // The first two frames couple by UID and carry site, group and id from the project. The unit's
    // sSite0=3, sGroup0=A and sID0=1 give "003A001"; the box's 3, Q and 9 give "003Q009".
    EXPECT_TRUE(frames.at(0).startsWith("<UID1024000000000101") && frames.at(0).contains("003A001"))
        << frames.at(0).toStdString();
    EXPECT_TRUE(frames.at(1).startsWith("<UID2048000000000201") && frames.at(1).contains("003Q009"))
        << frames.at(1).toStdString();
    // Nothing else is spoken to than the project's two devices, by UID or at their site.
    for (const QString& f : frames.mid(2))
        EXPECT_TRUE(f.startsWith("<00003PCU999") || f.startsWith("<UID1024000000000101") ||
                    f.startsWith("<UID2048000000000201"))
            << "not one of the project's devices: " << f.toStdString();
}

TEST(VeltrixCliE2E, ASimulatorScenarioFileReplacesTheDemo) {
    ASSERT_TRUE(QFileInfo(cliBinary()).isExecutable()) << "not built: " << cliBinary().toStdString();
    test::TempFolder dir;
    const QString scenario = dir.file("one.ini");
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The scenario has a faults section with a 5 ms answer delay and a single VNU, coupled, on
    // site 7, group B, id 2.
    file.write("[scenario]\nname=one unit\n[faults]\nanswerDelayMs=5\n"
               "[Lone unit]\nkind=VNU\nuid=1024000000000999\ncoupled=1\nsite=7\ngroup=B\nid=2\n");
    file.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // Here --simulate comes after the command and takes the scenario file, which replaces the demo
    // devices.
    p.start(cliBinary(), {"scan", "--simulate", scenario, "--workdir", dir.file("work")});
    ASSERT_TRUE(p.waitForFinished(60000)) << "veltrix-cli scan did not finish";
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Only the scenario's device answers, none of the demo's.
    const QStringList lines = out.trimmed().split(QLatin1Char('\n'));
    // After trimming there must be exactly one line, so any demo device answering would add a line
    // and fail.
    ASSERT_EQ(lines.size(), 1) << out.toStdString();
    EXPECT_TRUE(lines.at(0).contains("UID 1024000000000999 coupled 1")) << lines.at(0).toStdString();
}

} // namespace
