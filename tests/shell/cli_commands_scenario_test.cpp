// The command-line subcommands over the simulator on virtual time: the arguments, the upload of a
// project file read from disk with the lines "Start" logs, and the exit statuses.
#include "link/frame.h"
#include "shell/cli.h"
#include "support/coro.h"
#include "support/sim_harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// The unit and box uids, shared by the simulated devices and the expected output.
const QString kUnit = QStringLiteral("1024000000000101");
const QString kBox = QStringLiteral("2048000000000201");

// Each argument list is parsed and only whether an error came back is checked. --site needs a
// whole number of zero or more, so -1 cannot be given even though it is the default; --help gives
// a known command's usage but does not rescue an unknown command; --retry-failed belongs to upload
// only; --workdir needs a non-empty value; an option missing its value is an error.
TEST(CliArguments, BadUsageIsAnErrorAndGoodUsageHasItsOperands) {
    const struct {
        QStringList args;
        bool ok;
    } cases[] = {
        {{}, false},
        {{"frobnicate"}, false},
        {{"upload"}, false},
        {{"upload", "a.RF", "b.RF"}, false},
        {{"finetune", "maybe", "a.RF"}, false},
        {{"finetune", "on"}, false},
        {{"send"}, false},
        {{"send", "X", "--wait"}, false},
        {{"send", "X", "--wait", "soon"}, false},
        {{"--bogus", "upload", "a.RF"}, false},
        {{"scan", "extra"}, false},
        {{"scan", "--site", "x"}, false},
        {{"scan", "--site", "-1"}, false},
        {{"scan", "--site"}, false},
        {{"report", "a.RF"}, false},
        {{"report", "summary", "a.RF"}, false},
        {{"report", "auditor", "a.RF", "--out"}, false},
        {{"upload", "a.RF"}, true},
        {{"scan", "--site", "0", "--json"}, true},
        {{"monitor", "now"}, false},
        {{"monitor", "--csv"}, true},
        {{"monitor", "--csv", "--seconds", "5"}, true},
        {{"monitor", "--seconds", "soon"}, false},
        {{"monitor", "--seconds", "-1"}, false},
        {{"ports", "all"}, false},
        {{"ports"}, true},
        {{"report", "product", "a.RF", "--out", "/tmp"}, true},
        {{"--simulate", "finetune", "off", "a.RF"}, true},
        {{"send", "00999PCU999ALL999ZUID212", "--wait", "500", "--port", "/dev/ttyUSB1"}, true},
        {{"upload", "a.RF", "--module"}, false},
        {{"--module", "/dev/pts/7", "upload", "a.RF"}, true},
        {{"scan", "--workdir"}, false},
        {{"scan", "--workdir", ""}, false},
        {{"--workdir", "/tmp/w", "scan"}, true},
        {{"--version"}, true},
        {{"--help"}, true},
        {{"upload", "--help"}, true},
        {{"frobnicate", "--help"}, false},
        {{"--simulate", "missing.ini", "upload", "a.RF"}, false},
        {{"upload", "a.RF", "--retry-failed"}, true},
        {{"scan", "--retry-failed"}, false},
        {{"verify"}, false},
        {{"verify", "a.RF", "--json"}, true},
    };
    for (const auto& c : cases) {
        // The program name goes first as argv[0], so parse sees a real command line.
        const CliArguments a = CliArguments::parse(QStringList{"veltrix-cli"} + c.args);
        // On failure the output shows the arguments and the parser's error text.
        EXPECT_EQ(a.error.isEmpty(), c.ok) << c.args.join(' ').toStdString() << ": " << a.error.toStdString();
    }
    const CliArguments send =
        CliArguments::parse({"veltrix-cli", "send", "ABC", "--wait", "500", "--port", "/dev/ttyUSB1"});
    EXPECT_EQ(send.command, "send");
    EXPECT_EQ(send.operands, QStringList{"ABC"});
    EXPECT_EQ(send.waitMs, 500);
    EXPECT_EQ(send.port, "/dev/ttyUSB1");
    EXPECT_TRUE(CliArguments::parse({"veltrix-cli", "finetune", "on", "x"}).error.isEmpty());
    const CliArguments scan = CliArguments::parse({"veltrix-cli", "scan", "--json", "--site", "12"});
    EXPECT_EQ(scan.site, 12);
    EXPECT_TRUE(scan.json);
    // Without --site the site stays -1.
    EXPECT_EQ(CliArguments::parse({"veltrix-cli", "scan"}).site, -1);
}

TEST(CliArguments, CommonOptionsStandBeforeOrAfterTheCommandsArguments) {
    QTemporaryDir dir;
    // The empty small.ini exists, so --simulate takes it as its scenario in both orders below.
    const QString scenario = dir.filePath("small.ini");
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The same options, once all before the command and once all after its operand, must give the
    // same result.
    for (const QStringList& args : {QStringList{"--module", "/dev/pts/7", "--workdir", "/tmp/w", "--simulate",
                                                scenario, "upload", "a.RF"},
                                    QStringList{"upload", "a.RF", "--simulate", scenario, "--workdir",
                                                "/tmp/w", "--module", "/dev/pts/7"}}) {
        const CliArguments a = CliArguments::parse(QStringList{"veltrix-cli"} + args);
        EXPECT_TRUE(a.error.isEmpty()) << a.error.toStdString();
        EXPECT_EQ(a.command, "upload");
        EXPECT_EQ(a.operands, QStringList{"a.RF"});
        EXPECT_EQ(a.port, "/dev/pts/7");
        EXPECT_EQ(a.workdir, "/tmp/w");
        EXPECT_TRUE(a.simulate);
        EXPECT_EQ(a.scenario, scenario);
    }
    // Without a scenario file after it, --simulate takes nothing: the next word is the command, and a
    // file that is no .ini scenario stays an operand.
    const CliArguments bare = CliArguments::parse({"veltrix-cli", "--simulate", "upload", "a.RF"});
    EXPECT_TRUE(bare.simulate);
    EXPECT_TRUE(bare.scenario.isEmpty());
    EXPECT_EQ(bare.command, "upload");
    const QString project = dir.filePath("p.RF");
    QFile(scenario).copy(project);
    const CliArguments last = CliArguments::parse({"veltrix-cli", "upload", "--simulate", project});
    EXPECT_TRUE(last.scenario.isEmpty());
    EXPECT_EQ(last.operands, QStringList{project});

    // --help after a command is that command's usage; --version needs no command.
    const CliArguments help = CliArguments::parse({"veltrix-cli", "upload", "--help"});
    EXPECT_TRUE(help.help);
    EXPECT_EQ(help.command, "upload");
    // usage with a command gives that command's line plus the common options and leaves out the
    // other commands; without a command it lists them all.
    const QString upload = CliArguments::usage("upload");
    EXPECT_TRUE(upload.contains("upload PROJECT.RF"));
    EXPECT_FALSE(upload.contains("scan [--site N]"));
    EXPECT_TRUE(upload.contains("--workdir DIR"));
    EXPECT_TRUE(CliArguments::usage().contains("scan [--site N]"));
    EXPECT_TRUE(CliArguments::parse({"veltrix-cli", "--version"}).version);
}

// Builds a simulated device of the given kind and uid; an exhaust box also gets its BoxType cell
// set to 3, and other kinds keep their defaults.
sim::SimDevice device(sim::DeviceKind kind, const QString& uid) {
    sim::SimDevice d;
    d.kind = kind;
    d.uid = uid;
    if (kind == sim::DeviceKind::ExhaustBox) d.setCell(sim::cell::BoxType, 3);
    return d;
}

struct CliRun : ::testing::Test, test::SimHarness {
    QStringList out, err;
    // The two callbacks collect output lines and error lines, so the tests can compare them whole.
    CliCommands commands{app, [this](const QString& l) { out << l; }, [this](const QString& l) { err << l; }};

    // Without answering devices the scenario has none, so nothing on the network replies.
    void start(bool devicesAnswer) {
        sim::Scenario sc;
        if (devicesAnswer)
            sc.devices = {device(sim::DeviceKind::RefreshUnit, kUnit),
                          device(sim::DeviceKind::ExhaustBox, kBox)};
        startWith(sc);
    }
    // A project as the window saves it (CR LF, Windows-1252), under another folder than the projects
    // folder: one living room with an accented name, one unit in it, one box extracting from it.
    QString writeProject() {
        Project& p = app.project();
        app.windows().frame.dspProjectNaam.setText("Maison");
        p.nSiteNr = 3;
        p.Ruimte[0].sRuimteNaam = QStringLiteral("S\u00e9jour");
        p.Ruimte[0].fQTheroretical = 150;
        p.Ruimte[0].Toestel[0].sSerialNr = kUnit;
        p.ExhBox[0].sSerialNr = kBox;
        // The box's first room is a copy of the living room, so the box extracts from it.
        p.ExhBox[0].Ruimte[0] = p.Ruimte[0];
        QDir(dir.path()).mkpath("elsewhere");
        const QString path = dir.path() + "/elsewhere/Maison.RF";
        EXPECT_TRUE(app.projects().writeProject(path));
        // Rooms and name are cleared after writing, so an upload can get the project only from the
        // file.
        app.projects().ClearRoomsClick();
        app.windows().frame.dspProjectNaam.setText("");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // In Windows-1252 the accented letter is the single byte 0xE9; UTF-8 would write two
        // bytes.
        EXPECT_TRUE(bytes.contains("S\xe9jour")) << "not Windows-1252";
        EXPECT_TRUE(bytes.contains("\r\n")) << "not CR LF";
        return path;
    }
    template <typename T> void finish(const test::Started<T>& task) {
        // Advances 100 ms at a time, up to 600000 ms of virtual time, and stops once the task is
        // done; a task still running after that fails the test.
        for (qint64 t = 0; t < 600'000 && !task.done(); t += 100)
            clock.advance(100);
        ASSERT_TRUE(task.done());
    }
};

TEST_F(CliRun, UploadPrintsTheRfLogAsStartWritesItAndSucceeds) {
    start(true);
    const QString path = writeProject();
    const auto run = test::start(commands.upload(path));
    finish(run);
    // Exit status 0 is success; on failure the error lines are shown.
    EXPECT_EQ(run.value(), 0) << err.join('\n').toStdString();

    // Every line the run logged was printed live, in order, followed by the summary.
    const QStringList log = app.commissioning().uploadPage().RFLog.items();
    // More than twenty lines shows that a real run took place, not just a summary.
    ASSERT_GT(log.size(), 20);
    // The first log.size() printed lines equal the RF log items, in order.
    EXPECT_EQ(out.mid(0, log.size()), log);
    EXPECT_TRUE(log.contains(QStringLiteral("Ruimtenaam : S\u00e9jour")));
    EXPECT_TRUE(log.contains("sSerialNrToConnect : " + kUnit));
    EXPECT_TRUE(log.contains("Restart exh box complete"));
    // The summary gives the failure count of each phase, all zero here.
    EXPECT_EQ(out.mid(log.size()),
              (QStringList{"== errors per phase", "connect: 0", "Q nom: 0", "box type: 0", "box lists: 0"}));

    // The log file sits beside the project file, outside the projects folder, with the lines the run
    // logged ended by CR LF; the projects folder gets none and is the projects folder again afterwards.
    const QString rflog = QFileInfo(path).absolutePath() + "/Maison.rflog";
    ASSERT_TRUE(QFile::exists(rflog));
    EXPECT_FALSE(QFile::exists(s.folders.sProjectFolder + "Maison.rflog"));
    EXPECT_EQ(s.folders.sProjectFolder, dir.path() + "/projects/");
    QFile file(rflog);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Equal counts of CR LF and of LF mean every line ends in CR LF and none in a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), log.size());
    EXPECT_EQ(bytes.count('\n'), log.size()) << "a bare LF";
    EXPECT_TRUE(bytes.contains("Ruimtenaam : S\xe9jour\r\n"));
    ASSERT_FALSE(err.isEmpty());
    // The log file's path is the last line on the error stream.
    EXPECT_EQ(err.last(), "RF log written to " + rflog);
}

TEST_F(CliRun, AModuleThatNeverAnswersFailsTheRun) {
    start(false);
    const QString path = writeProject();
    const auto run = test::start(commands.upload(path));
    finish(run);
    // Exit status 1 when nothing answers.
    EXPECT_EQ(run.value(), 1);
    // Nothing answered, so every phase counted failures.
    for (const char* ok : {"connect: 0", "Q nom: 0", "box type: 0", "box lists: 0"})
        EXPECT_FALSE(out.contains(ok)) << ok;
}

TEST_F(CliRun, RetryFailedRedoesWhatTheStateBesideTheProjectLeftAndPrintsTheState) {
    start(true);
    const QString path = writeProject();
    // Index 0 is the unit, as listed in start(true); it stays silent for the first run.
    net.devices()[0].present = false; // the unit
    const auto first = test::start(commands.upload(path));
    finish(first);
    EXPECT_EQ(first.value(), 1);
    // The upload state is written beside the project file, not in the projects folder.
    const QString upstate = QFileInfo(path).absolutePath() + "/Maison.upstate";
    ASSERT_TRUE(QFile::exists(upstate));
    EXPECT_FALSE(QFile::exists(s.folders.sProjectFolder + "Maison.upstate"));

    net.devices()[0].present = true;
    out.clear();
    // The second argument, true, asks the upload to retry what the state file marks as failed.
    const auto retry = test::start(commands.upload(path, true));
    finish(retry);
    EXPECT_EQ(retry.value(), 0) << out.join('\n').toStdString();
    // Only the unit's coupling and Q nom steps are redone, and the box clearing of a full upload
    // is skipped.
    EXPECT_TRUE(out.contains("retry : " + kUnit + " : coupling, Q nom"));
    EXPECT_FALSE(out.contains("First clearing exhbox : "));
    const qsizetype at = out.indexOf("== upload state");
    ASSERT_GE(at, 0);
    // The state block is the last three lines: its header, the unit, then the box.
    ASSERT_EQ(out.size(), at + 3);
    EXPECT_TRUE(out.at(at + 1).startsWith(kUnit + " unit ")) << out.at(at + 1).toStdString();
    // After the retry both of the unit's steps read OK.
    EXPECT_TRUE(out.at(at + 1).endsWith("  coupling: OK, Q nom: OK")) << out.at(at + 1).toStdString();
    EXPECT_TRUE(out.at(at + 2).startsWith(kBox + " box ")) << out.at(at + 2).toStdString();
    EXPECT_FALSE(out.at(at + 2).contains("failed"));
}

TEST_F(CliRun, VerifyListsWhatDiffersWithItsFixAsJsonAndFailsTheRun) {
    start(true);
    const QString path = writeProject();
    const auto upload = test::start(commands.upload(path));
    finish(upload);
    ASSERT_EQ(upload.value(), 0);
    // Verifying right after a successful upload finds no differences, so the exit status is 0.
    const auto clean = test::start(commands.verify(path, false));
    finish(clean);
    EXPECT_EQ(clean.value(), 0) << out.join('\n').toStdString();

    // Setting the unit's nominal flow cell to 99 makes its Q nom step differ.
    net.devices()[0].setCell(sim::cell::NominalFlow, 99); // the unit
    out.clear();
    const auto verify = test::start(commands.verify(path, true));
    finish(verify);
    EXPECT_EQ(verify.value(), 1);
    // The JSON spans several printed lines, so they are joined before parsing.
    const QJsonDocument doc = QJsonDocument::fromJson(out.join('\n').toUtf8());
    ASSERT_TRUE(doc.isArray()) << out.join('\n').toStdString();
    const QJsonArray devices = doc.array();
    ASSERT_EQ(devices.size(), 2);
    const QJsonObject unit = devices.at(0).toObject();
    EXPECT_EQ(unit.value("serial").toString(), kUnit);
    // With a default of true, a missing "ok" key also fails this check.
    EXPECT_EQ(unit.value("ok").toBool(true), false);
    const QJsonObject diff = unit.value("differences").toArray().at(0).toObject();
    EXPECT_EQ(diff.value("step").toString(), "Q nom");
    // found is a string holding the value read back, here 99.
    EXPECT_EQ(diff.value("found").toString().toInt(), 99);
    EXPECT_EQ(diff.value("fix").toString(), "Set Qnom");
    const QJsonObject box = devices.at(1).toObject();
    EXPECT_TRUE(box.value("ok").toBool());
    // The box is still ok even though its box list cannot be read back.
    EXPECT_EQ(box.value("boxList").toString(), "cannot be read back");
}

TEST_F(CliRun, AMissingOrUnreadableProjectIsBadUsage) {
    start(true);
    // A bare name is looked up in the projects folder; a directory is no project file.
    QDir(s.folders.sProjectFolder).mkpath("Folder.RF");
    for (const QString& name :
         {QStringLiteral("Nothere"), QStringLiteral("Folder.RF"), dir.path() + "/no/x.RF"}) {
        err.clear();
        const auto run = test::start(commands.upload(name));
        finish(run);
        // Exit status 2 means bad usage, with exactly one error line for each name.
        EXPECT_EQ(run.value(), 2) << name.toStdString();
        ASSERT_EQ(err.size(), 1);
        EXPECT_TRUE(err.first().startsWith("cannot read project file ")) << err.first().toStdString();
    }
    // A bare name becomes the projects folder, then the name, then ".RF".
    EXPECT_EQ(commands.projectPath("Nothere"), s.folders.sProjectFolder + "Nothere.RF");
    // None of the failures wrote to standard output.
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(CliRun, SendPrintsTheAnswersWithinTheWaitAndFailsWithoutOne) {
    start(true);
    // The wait is 1000 ms of virtual time; the printed sent frame is longer than the text given,
    // and the unit and the box each answer on a line of their own.
    const auto run = test::start(commands.send("00999PCU999ALL999ZUID212", 1000));
    finish(run);
    EXPECT_EQ(run.value(), 0);
    ASSERT_EQ(out.size(), 3) << out.join('\n').toStdString();
    EXPECT_EQ(out.first(), "sent    <00999PCU999ALL999ZUID212015>");
    EXPECT_TRUE(out.at(1).contains("UID" + kUnit));
    EXPECT_TRUE(out.at(2).contains("UID" + kBox));

    out.clear();
    // A frame nobody answers prints only the sent line and exits with 1.
    const auto quiet = test::start(commands.send("00003PCU999VNU077ZREA021", 1000));
    finish(quiet);
    EXPECT_EQ(quiet.value(), 1);
    EXPECT_EQ(out.size(), 1);
}

// A network of three kinds on two sites, one not coupled; the frames the network heard are kept.
struct CliScan : CliRun {
    QStringList heard;
    // The unit is coupled at site 3, group B, id 5; the box is coupled at site 7, id 9, with its
    // group left alone; the heating-cooling device keeps every default and is not coupled.
    void SetUp() override {
        sim::SimDevice unit = device(sim::DeviceKind::RefreshUnit, kUnit);
        unit.coupled = true;
        unit.site = 3;
        unit.group = QLatin1Char('B');
        unit.id = 5;
        sim::SimDevice box = device(sim::DeviceKind::ExhaustBox, kBox);
        box.coupled = true;
        box.site = 7;
        box.id = 9;
        sim::SimDevice hkc = device(sim::DeviceKind::HeatingCooling, kHkc);
        sim::Scenario sc;
        sc.devices = {unit, box, hkc};
        startWith(sc);
        // Connected after startWith, so heard collects only frames sent after the scenario
        // started.
        QObject::connect(&net, &sim::SimNetwork::frameReceived, [this](const QString& f) { heard << f; });
    }
    static inline const QString kHkc = QStringLiteral("3072000000000301");
};

TEST_F(CliScan, ScanSendsThreePassesAndPrintsEveryDeviceHeard) {
    // Site -1 scans without a site filter and prints text, not JSON.
    const auto run = test::start(commands.scan(-1, false));
    finish(run);
    EXPECT_EQ(run.value(), 0) << err.join('\n').toStdString();
    // Three passes of two broadcast frames, and nothing else (the network hears them without checksum).
    EXPECT_EQ(heard, QStringList(6, QStringLiteral("<00999PCU999ALL999ZUID212>")));
    ASSERT_EQ(out.size(), 3) << out.join('\n').toStdString();
    // Finds the printed line for a uid; simplified() collapses the padding between columns, so
    // column widths do not affect the comparison.
    auto line = [&](const QString& uid) {
        for (const QString& l : out)
            if (l.contains("UID " + uid + " ")) return l.simplified();
        return QString();
    };
    EXPECT_EQ(line(kUnit), "VNU refresh unit UID " + kUnit + " coupled 1 site 003 group B id 005");
    EXPECT_EQ(line(kBox), "EXH exhaust box UID " + kBox + " coupled 1 site 007 group A id 009");
    // Default values print as site 000, group A, id 000.
    EXPECT_EQ(line(kHkc), "HKC heating-cooling UID " + kHkc + " coupled 0 site 000 group A id 000");
}

TEST_F(CliScan, ASiteChoosesTheFilterAndTheDevicesAsJson) {
    // Site 3 sets the window's site filter, and of the three devices only the unit at site 3 is
    // printed.
    const auto run = test::start(commands.scan(3, true));
    finish(run);
    EXPECT_EQ(run.value(), 0);
    // The site does not change what is sent: still six frames.
    EXPECT_EQ(heard.size(), 6);
    EXPECT_EQ(win.frame.SiteFilter.text(), "3");
    ASSERT_EQ(out.size(), 1);
    QJsonParseError error;
    // The whole JSON array is printed as a single line.
    const QJsonDocument doc = QJsonDocument::fromJson(out.first().toUtf8(), &error);
    ASSERT_TRUE(doc.isArray()) << error.errorString().toStdString();
    ASSERT_EQ(doc.array().size(), 1);
    const QJsonObject unit = doc.array().first().toObject();
    EXPECT_EQ(unit["kind"].toString(), "VNU");
    EXPECT_EQ(unit["uid"].toString(), kUnit);
    EXPECT_EQ(unit["coupled"], true);
    EXPECT_EQ(unit["site"].toInt(), 3);
    EXPECT_EQ(unit["group"].toString(), "B");
    EXPECT_EQ(unit["id"].toInt(), 5);
}

TEST_F(CliRun, MonitorPrintsEveryFrameWithItsTimeAndFieldsAndStillDecodesIt) {
    start(true);
    clock.advance(500);
    // false selects text lines instead of CSV.
    commands.startMonitor(false);
    // A status answer from a unit at site 002, id 011, group A, then a text that is no addressed frame.
    port.feed("<00002VNU011PCU999ASTA1234567089>");
    clock.advance(250);
    port.feed("<OK>");
    // Advancing by zero delivers the fed bytes without moving time.
    clock.advance(0);
    ASSERT_EQ(out.size(), 2) << out.join('\n').toStdString();
    // Times are relative: the frame fed right after the monitor started shows 0 ms, and the one
    // fed 250 ms later shows 250 ms.
    EXPECT_EQ(out.at(0).simplified(),
              "#1 0 ms received <00002VNU011PCU999ASTA1234567089> VNU site 002 group A id 011 "
              "command STA value 1234567");
    // A text that is not an addressed frame is printed with only its number, time and direction.
    EXPECT_EQ(out.at(1).simplified(), "#2 250 ms received <OK>");
    // The decoder saw the frame: the device table holds the unit.
    EXPECT_EQ(l.answers.sProduct.get(2, 11).sID, "011");
}

TEST_F(CliRun, MonitorCsvHasTheWindowsColumnsAndPairsAnAnswerWithItsCommand) {
    start(true);
    // true selects CSV; the first line is the header built from the same columns the window's log
    // uses.
    commands.startMonitor(true);
    // A frame sent through the link is printed too, before the answer fed 40 ms later.
    l.link.SendRaw(frame::addressed("002", "EXH", "007", "D", "REA262"));
    clock.advance(40);
    port.feed("<00002EXH007PCU999DREA262,5\"x089>");
    clock.advance(0);
    ASSERT_EQ(out.size(), 3) << out.join('\n').toStdString();
    EXPECT_EQ(out.at(0), FrameLog::csvLine(FrameLog::csvColumns()));
    // The sent frame, then the answer: a value with a comma and a quote is quoted.
    EXPECT_TRUE(out.at(1).startsWith("1,")) << out.at(1).toStdString();
    EXPECT_TRUE(out.at(1).contains(",sent,EXH,002,D,007,,REA,262,,,<00002PCU999EXH007DREA262"))
        << out.at(1).toStdString();
    EXPECT_TRUE(out.at(2).startsWith("2,")) << out.at(2).toStdString();
    // The value 262,5"x holds a comma and a quote, so the field is wrapped in quotes with the
    // inner quote doubled, as CSV requires; the raw frame is quoted the same way.
    EXPECT_TRUE(out.at(2).endsWith(
        ",40,received,EXH,002,D,007,,REA,\"262,5\"\"x\",40,1,\"<00002EXH007PCU999DREA262,5\"\"x089>\""))
        << out.at(2).toStdString();
}

TEST_F(CliRun, PortsListsNoneWhereThereAreNoneAndTheModuleGivenByPath) {
    // A system without serial ports: an empty sysfs tree.
    PortDiscovery& discovery = app.linkController().discovery();
    // An empty folder as the sysfs root, with no module path, gives a system without ports.
    discovery.setSysfsRoot(dir.path() + "/sys");
    discovery.setModulePath(QString());
    EXPECT_EQ(commands.ports(), 0);
    // Each heading is followed by "(none)" when it has nothing to list.
    EXPECT_EQ(out, (QStringList{"radio modules:", "  (none)", "serial ports:", "  (none)"}));

    // A port given by path counts as a module and as a serial port, with its description.
    out.clear();
    // A module given by path is listed under both headings with the same description.
    discovery.setModulePath("/tmp/veltrix-module");
    EXPECT_EQ(commands.ports(), 0);
    ASSERT_EQ(out.size(), 4) << out.join('\n').toStdString();
    EXPECT_EQ(out.at(1).simplified(), "/tmp/veltrix-module AMB84 virtual module");
    EXPECT_EQ(out.at(3).simplified(), "/tmp/veltrix-module AMB84 virtual module");
}

} // namespace
