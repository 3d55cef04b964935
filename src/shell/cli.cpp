/*
 * Runs one command-line command against the same Application the window uses. CliArguments turns
 * argv into a command, operands and options. runCli answers help, version and bad usage before
 * anything is built, then sets up the working folder, an optional simulator on a pty and the
 * Application. Reports run at once without a port; every other command goes through the runOnPort
 * coroutine inside the event loop, which opens the port, awaits one CliCommands method and quits
 * the loop, leaving the exit status in a variable that runCli returns. CliCommands drives the
 * window's click handlers and briefly points shared folder settings elsewhere, putting them back
 * after each run. Output goes through two Printer callbacks, and SIGINT or SIGTERM reach the loop
 * through a pipe.
 */
#include "shell/cli.h"

#include "app/scope_exit.h"
#include "link/decoder.h"
#include "link/frame.h"
#include "link/port_discovery.h"
#include "link/protocol.h"
#include "monitor/frame_log.h"
#include "project/project_file.h"
#include "reports/measurement_export.h"
#include "reports/report_templates.h"
#include "shell/application.h"
#include "sim/demo_mode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <unistd.h>

#include <coroutine>
#include <cstdio>
#include <memory>
#include <utility>

namespace veltrix {

namespace {

// Resumes the awaiting coroutine after ms on the given clock (virtual time in tests).
struct After {
    // The clock that schedules the resumption; it must outlive the wait.
    Clock& clock;
    qint64 ms;
    // Never ready, so every co_await suspends, even for zero milliseconds, and resumes from the
    // clock's callback.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        // The handle is resumed from inside the clock's callback, so the coroutine continues on
        // the event loop; its frame must still exist when the time comes.
        clock.callAfter(ms, [h]() { h.resume(); });
    }
    void await_resume() const noexcept {}
};

// The accepted command names; parse rejects any other first operand, and help asked for a name
// outside this list counts as bad usage.
const QStringList kCommands = {
    QStringLiteral("upload"), QStringLiteral("verify"), QStringLiteral("finetune"), QStringLiteral("send"),
    QStringLiteral("scan"),   QStringLiteral("report"), QStringLiteral("monitor"),  QStringLiteral("ports")};

// The kind of a device as the console's UID lists file it (lists in kind order, not coupled then
// coupled), its short name and its description.
struct KindName {
    // The three-letter code printed in scan's first column.
    const char* code;
    const char* text;
};
// Indexed by the UID list's number halved: lists 0 and 1 give VNU, 2 and 3 give EXH, 4 and 5 give
// HKC.
constexpr KindName kKindNames[] = {
    {"VNU", "refresh unit"}, {"EXH", "exhaust box"}, {"HKC", "heating-cooling"}};

// The write end of the pipe the stop signals are passed through; -1 when none.
volatile std::sig_atomic_t stopPipeWrite = -1;

// Only reads a variable and writes one byte, both of which may be done inside a signal handler;
// the loop does the real work when the byte arrives.
void onStopSignal(int) {
    const int fd = stopPipeWrite;
    // A signal that comes before StopSignals is built, or after it is gone, writes nothing.
    if (fd < 0) return;
    const char byte = 1;
    // The result is ignored because a signal handler has no way to report a failed write.
    [[maybe_unused]] const auto n = ::write(fd, &byte, 1);
}

// Turns numeric scan fields into JSON numbers and keeps anything else as text: "12" becomes 12,
// while "A3" stays "A3".
QJsonValue number(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? QJsonValue(n) : QJsonValue(text);
}

} // namespace

// Index 0 is the program name and is skipped. Options may come before or after the command. The
// first word that is not an option is the command and the rest are operands. Parsing stops at the
// first error.
CliArguments CliArguments::parse(const QStringList& arguments) {
    CliArguments a;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // Takes the word after the option and moves the loop past it. When the option is the last
        // word, it sets the error and returns an empty text.
        auto value = [&](const char* option) -> QString {
            if (i + 1 >= arguments.size()) {
                a.error = QStringLiteral("%1 needs a value").arg(QLatin1String(option));
                return {};
            }
            return arguments.at(++i);
        };
        // Both spellings fill the same field; when both are given, the later one wins.
        if (arg == QLatin1String("--port") || arg == QLatin1String("--module")) {
            a.port = value(arg == QLatin1String("--port") ? "--port" : "--module");
        } else if (arg == QLatin1String("--simulate")) {
            a.simulate = true;
            // The scenario is optional: only an existing .ini file after it is taken for one, so that
            // "--simulate upload p.RF" still reads as the command.
            if (i + 1 < arguments.size()) {
                const QString next = arguments.at(i + 1);
                // Only an existing file counts, so "--simulate x.ini" with no such file leaves
                // x.ini to be read as the command or an operand.
                if (next.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) && QFileInfo(next).isFile())
                    a.scenario = arguments.at(++i);
            }
        } else if (arg == QLatin1String("--workdir")) {
            a.workdir = value("--workdir");
            // The error check comes first so that a missing value keeps its "needs a value"
            // message; an empty value given explicitly is rejected here.
            if (a.error.isEmpty() && a.workdir.isEmpty())
                a.error = QStringLiteral("--workdir needs a folder");
        } else if (arg == QLatin1String("--version")) {
            a.version = true;
        } else if (arg == QLatin1String("--wait")) {
            bool ok = false;
            // "--wait 500" gives 500; "--wait soon" fails toInt and is rejected, as is any
            // negative number.
            a.waitMs = value("--wait").toInt(&ok);
            if (a.error.isEmpty() && (!ok || a.waitMs < 0))
                a.error = QStringLiteral("--wait needs milliseconds");
        } else if (arg == QLatin1String("--site")) {
            bool ok = false;
            a.site = value("--site").toInt(&ok);
            // Accepts 0 up to protocol::kMaxSite inclusive.
            if (a.error.isEmpty() && (!ok || a.site < 0 || a.site > protocol::kMaxSite))
                a.error = QStringLiteral("--site needs a site number");
        } else if (arg == QLatin1String("--out")) {
            a.outDir = value("--out");
        } else if (arg == QLatin1String("--seconds")) {
            bool ok = false;
            // Negative values are rejected here; runOnPort treats a negative count as running
            // until stopped.
            a.seconds = value("--seconds").toInt(&ok);
            if (a.error.isEmpty() && (!ok || a.seconds < 0))
                a.error = QStringLiteral("--seconds needs a number");
        } else if (arg == QLatin1String("--csv")) {
            a.csv = true;
        } else if (arg == QLatin1String("--json")) {
            a.json = true;
        } else if (arg == QLatin1String("--retry-failed")) {
            a.retryFailed = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // -h is the only short option; any other word with a single dash is taken as the
            // command or an operand.
            a.help = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            // Any unrecognised word that starts with two dashes ends parsing with this error.
            a.error = QStringLiteral("unknown option ") + arg;
        } else if (a.command.isEmpty()) {
            a.command = arg;
        } else {
            a.operands << arg;
        }
        // Returns at once, so the words after the first bad one are never looked at.
        if (!a.error.isEmpty()) return a;
    }
    // Help and the version need no command; help for an unknown command is bad usage.
    if ((a.help || a.version) && (a.command.isEmpty() || kCommands.contains(a.command))) return a;
    // The checks run in order and only the first one that fails is kept.
    if (a.command.isEmpty()) {
        a.error = QStringLiteral("no command given");
    } else if (!kCommands.contains(a.command)) {
        a.error = QStringLiteral("unknown command ") + a.command;
    } else if (a.command == QLatin1String("upload") && a.operands.size() != 1) {
        a.error = QStringLiteral("upload takes one project file");
    } else if (a.command == QLatin1String("verify") && a.operands.size() != 1) {
        a.error = QStringLiteral("verify takes one project file");
    } else if (a.retryFailed && a.command != QLatin1String("upload")) {
        a.error = QStringLiteral("--retry-failed is an option of upload");
    } else if (a.command == QLatin1String("finetune") &&
               (a.operands.size() != 2 ||
                (a.operands.at(0) != QLatin1String("on") && a.operands.at(0) != QLatin1String("off")))) {
        a.error = QStringLiteral("finetune takes on or off and one project file");
    } else if (a.command == QLatin1String("send") && a.operands.size() != 1) {
        a.error = QStringLiteral("send takes one frame text");
    } else if ((a.command == QLatin1String("scan") || a.command == QLatin1String("monitor") ||
                a.command == QLatin1String("ports")) &&
               !a.operands.isEmpty()) {
        a.error = a.command + QStringLiteral(" takes no operands");
    } else if (a.command == QLatin1String("report") &&
               (a.operands.size() != 2 || (a.operands.at(0) != QLatin1String("auditor") &&
                                           a.operands.at(0) != QLatin1String("product") &&
                                           a.operands.at(0) != QLatin1String("balance")))) {
        a.error = QStringLiteral("report takes auditor, product or balance and one project file");
    } else if (a.command == QLatin1String("report") && a.operands.at(0) == QLatin1String("balance") &&
               a.json == a.csv) {
        a.error = QStringLiteral("report balance takes --json or --csv");
    }
    return a;
}

// With an empty command it returns the whole text; with a known command it returns only that
// command's lines between the shared header and the options.
QString CliArguments::usage(const QString& command) {
    // Each command's lines, in the order the whole usage lists them.
    static const std::pair<const char*, const char*> kUsages[] = {
        {"upload",
         "  upload PROJECT.RF [--retry-failed]\n"
         "                             couple the project's devices and write their settings (Start);\n"
         "                             the RF log is written beside the project file (NAME.rflog), and\n"
         "                             what each device's steps concluded (NAME.upstate); with\n"
         "                             --retry-failed only the steps that failed or did not run\n"},
        {"verify",
         "  verify PROJECT.RF [--json]  ask every device of the project whether it is coupled at its\n"
         "                             address and holds its Q nom or box type; print the differences and\n"
         "                             the step that fixes each (a box's list cannot be read back)\n"},
        {"finetune",
         "  finetune on|off PROJECT.RF\n"
         "                             put the project's units into fine-tuning or back to normal mode\n"},
        {"send",
         "  send TEXT [--wait MS]      send <TEXT + checksum> and print the answers (default 3000 ms)\n"},
        {"scan", "  scan [--site N] [--json]   scan all (three passes) and print every device heard\n"},
        {"report",
         "  report auditor|product PROJECT.RF [--out DIR]\n"
         "                             save the project's report as PDF (default: the reports folder)\n"
         "  report balance PROJECT.RF --json|--csv\n"
         "                             print the measured flows and the balance check\n"},
        {"monitor", "  monitor [--csv] [--seconds N]\n"
                    "                             print every frame sent and received, decoded, with the\n"
                    "                             round trip of each answer, until interrupted (or N s)\n"},
        {"ports", "  ports                      list the radio modules and the serial ports\n"},
    };
    // The header names the command when one is given, so "upload --help" reads "usage: veltrix-cli
    // [OPTIONS] upload ...".
    QString text = QStringLiteral("usage: veltrix-cli [OPTIONS] ") +
                   (command.isEmpty() ? QStringLiteral("COMMAND ...") : command + QStringLiteral(" ...")) +
                   QLatin1Char('\n');
    // A name with no entry in the table adds no lines, leaving only the header and the options.
    for (const auto& [name, lines] : kUsages)
        if (command.isEmpty() || command == QLatin1String(name)) text += QLatin1String(lines);
    text += QStringLiteral(
        "options (before or after the command's arguments):\n"
        "  --port PATH, --module PATH  the radio module's port, used as it is (default: the stored port)\n"
        "  --simulate [SCENARIO.ini]   run against the built-in simulator (default: the demo scenario)\n"
        "  --workdir DIR               the folder holding projects/, inifiles/, reports/ ... (default:\n"
        "                              ~/.local/share/veltrix, or $XDG_DATA_HOME/veltrix; the current\n"
        "                              folder for a program built in a clone; made when missing)\n"
        "  --help                      this text; after a command, that command's usage\n"
        "  --version                   the program's version\n"
        "A bare project name is looked up in the working folder's projects folder.\n"
        "Exit status: 0 done, 1 a step failed, 2 bad usage or an unreadable file.");
    return text;
}

// There is no one to ask, so every question is answered yes. The question is still shown with "->
// yes" so the output records what was assumed; runCli routes it to stderr.
QCoro::Task<bool> CliDialogs::askYesNo(const QString& text, const QString& caption) {
    m_show(caption + QStringLiteral(": ") + text + QStringLiteral(" -> yes"));
    co_return true;
}

// Shows the caption and text on one line and returns at once.
QCoro::Task<> CliDialogs::inform(const QString& text, const QString& caption) {
    m_show(caption + QStringLiteral(": ") + text);
    co_return;
}

// Holds the Application by reference, so the Application must outlive these commands.
CliCommands::CliCommands(Application& app, Printer out, Printer err, QObject* parent)
    : QObject(parent), m_app(app), m_out(std::move(out)), m_err(std::move(err)) {}

// A name with a slash, or one that exists relative to the current folder, is used as it is.
// Otherwise ".RF" is added when the name has no suffix, and the name is put under the projects
// folder: "house" becomes the projects folder plus "house.RF".
QString CliCommands::projectPath(const QString& name) const {
    if (name.contains(QLatin1Char('/')) || QFileInfo::exists(name)) return name;
    QString file = name;
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".RF");
    return m_app.session().folders.sProjectFolder + file;
}

// Records the resolved path in m_projectFile, which upload and verify use later to find the
// project's own folder.
bool CliCommands::openProject(const QString& name) {
    m_projectFile = projectPath(name);
    // This default reason is shown when the file is missing, because the short circuit then skips
    // openProjectFile.
    QString why = QStringLiteral("no such file");
    // Prints the path and the reason to stderr and returns false; callers turn that into exit
    // status 2.
    if (!QFileInfo(m_projectFile).isFile() || !m_app.projects().openProjectFile(m_projectFile, &why)) {
        m_err(QStringLiteral("cannot read project file ") + m_projectFile + QStringLiteral(": ") + why);
        return false;
    }
    // The opening's warning about a file cut off is for the person at the terminal too.
    if (projectFileCutOff(m_projectFile)) m_err(m_app.session().message.text());
    return true;
}

// Failures are printed but not fatal; a command that needs the missing folder or templates reports
// its own error later.
void CliCommands::startUp() {
    Session& s = m_app.session();
    // Each entry in the returned list is a folder that could not be made; they are printed joined
    // with commas.
    const QStringList folderErrors = s.folders.create();
    if (!folderErrors.isEmpty())
        m_err(QStringLiteral("Cannot create working folder ") + folderErrors.join(QStringLiteral(", ")));
    QString templateError;
    reports::installDefaultTemplates(s.folders.sIniFolder, &templateError);
    if (!templateError.isEmpty()) m_err(QStringLiteral("Cannot install report templates: ") + templateError);
}

// Returns 2 when the project cannot be read, 1 when the save reports red or no file appears, and 0
// after printing the report's path.
int CliCommands::report(bool auditor, QString project, QString outDir) {
    if (!openProject(project)) return 2;
    Session& s = m_app.session();
    ReportActions& reports = m_app.reports();
    // The file name is built from the project name shown on the frame, which comes from the opened
    // project.
    const QString name = m_app.windows().frame.dspProjectNaam.text();
    const QString file =
        auditor ? ReportActions::auditorReportName(name) : ReportActions::productReportName(name);
    // The window saves into the reports folder; another folder stands in for it for this save only.
    const QString reportFolder = s.folders.sReportFolder;
    if (!outDir.isEmpty()) {
        // A folder named on the command line is made when it is not there yet.
        QDir().mkpath(outDir);
        s.folders.sReportFolder = QDir(outDir).absolutePath() + QLatin1Char('/');
    }
    const QString path = s.folders.sReportFolder + file;
    // Cleared so that the text and colour read afterwards belong to this save only.
    s.message.clear();
    if (auditor)
        reports.btnGenerateAuditorReportClick(ReportActions::kSave);
    else
        reports.BitBtn2Click(ReportActions::kSave);
    // Put back before anything is judged, so a later save in the same process uses the usual
    // folder.
    s.folders.sReportFolder = reportFolder;
    // A red message line is the only failure signal read from the save itself; a missing file
    // counts as failure too.
    const bool failed = s.message.colour() == MessageLine::colourName(MessageLine::Colour::Red);
    if (!s.message.text().isEmpty()) m_err(s.message.text());
    if (failed || !QFileInfo(path).isFile()) {
        // Used only when the window left no message, so the user is never left without a reason.
        if (s.message.text().isEmpty()) m_err(QStringLiteral("report not written: ") + path);
        return 1;
    }
    m_out(path);
    return 0;
}

int CliCommands::reportBalance(QString project, bool json) {
    if (!openProject(project)) return 2;
    // The balance check uses the tolerance from the stored settings.
    const reports::BalanceCheck check = reports::checkBalance(
        m_app.projects().project(), reports::balanceTolerance(m_app.session().settings));
    const QString text = json ? QString::fromUtf8(reports::balanceJson(m_app.projects().project(), check))
                              : reports::balanceCsv(m_app.projects().project(), check);
    // Drops one trailing newline because m_out adds its own: "a\nb\n" prints as two lines, not
    // three.
    m_out(text.chopped(text.endsWith(QLatin1Char('\n')) ? 1 : 0));
    return 0;
}

// Opens the project and moves the wizard to the upload page; upload, verify and finetune all
// depend on that page change.
bool CliCommands::loadProject(const QString& name) {
    if (!openProject(name)) return false;
    // The upload page's product list and packed configuration are made by the page change.
    m_app.windows().frame.Wizzard.setIndex(3);
    return true;
}

// Waits on the session clock, so the time is virtual under a test clock.
QCoro::Task<> CliCommands::pause(qint64 ms) {
    co_await After{m_app.session().clock, ms};
}

// phases and errors must be the same length. Each pair is printed as "name: count" and any count
// above zero gives 1. For example, counts {0, 2, 0, 0} print four lines and return 1.
int CliCommands::finishRun(const QStringList& phases, const QList<int>& errors) {
    bool failed = false;
    m_out(QStringLiteral("== errors per phase"));
    for (int i = 0; i < phases.size(); ++i) {
        m_out(QStringLiteral("%1: %2").arg(phases.at(i)).arg(errors.at(i)));
        failed = failed || errors.at(i) > 0;
    }
    return failed ? 1 : 0;
}

// Streams each RF log line to stdout as the run appends it. A plain upload ends with the error
// counts per phase; with retryFailed it ends with the per-device upload state.
QCoro::Task<int> CliCommands::upload(QString project, bool retryFailed) {
    if (!loadProject(project)) co_return 2;
    CommissioningRuns& runs = m_app.commissioning();
    const QMetaObject::Connection live = connect(&runs.uploadPage().RFLog, &Field::appended, this,
                                                 [this](const QString& line) { m_out(line); });
    // The log file goes beside the project file: the run writes it into the projects folder, so the
    // project's own folder stands in for that for the run only.
    Folders& folders = m_app.session().folders;
    const QString projectFolder = folders.sProjectFolder;
    // "/p/house.RF" makes the projects folder "/p/" until the run has finished.
    folders.sProjectFolder = QFileInfo(m_projectFile).absolutePath() + QLatin1Char('/');
    // The upload state of the project is the one beside it too.
    runs.loadUploadState();
    if (retryFailed)
        co_await runs.btnRetryFailedClick();
    else
        co_await runs.StartClick();
    const QString log = runs.rfLogPath();
    // The folder is put back and the live printing stops only after the awaited run returns.
    folders.sProjectFolder = projectFolder;
    disconnect(live);
    if (QFileInfo::exists(log))
        m_err(QStringLiteral("RF log written to ") + log);
    else
        m_err(QStringLiteral("RF log not written: ") + m_app.session().message.text());
    if (retryFailed) co_return printUploadState();
    // The run's counters, one per phase, in the same order as the names passed to finishRun.
    const CommissioningErrors& e = runs.steps().errors;
    co_return finishRun({QStringLiteral("connect"), QStringLiteral("Q nom"), QStringLiteral("box type"),
                         QStringLiteral("box lists")},
                        {e.nConnectErrors, e.nQnomErrors, e.nBoxTypeErrors, e.nBoxListErrors});
}

// Prints one line per device, listing only the steps that hold a value. Returns 0 only when the
// upload state says every device is done.
int CliCommands::printUploadState() {
    const UploadState& state = m_app.commissioning().uploadState();
    m_out(QStringLiteral("== upload state"));
    for (const UploadDevice& d : state.devices()) {
        QStringList steps;
        for (int s = 0; s < kUploadSteps; ++s)
            if (d.values[std::size_t(s)])
                steps << UploadState::stepName(UploadStep(s)) + QStringLiteral(": ") +
                             state.cellText(d, UploadStep(s));
        m_out(QStringLiteral("%1 %2 %3  %4")
                  .arg(d.serial, d.box ? QStringLiteral("box ") : QStringLiteral("unit"), d.address,
                       steps.join(QStringLiteral(", "))));
    }
    return state.allOk() ? 0 : 1;
}

// The check writes what it finds into the upload state beside the project, so the same folder
// redirection as upload is needed.
QCoro::Task<int> CliCommands::verify(QString project, bool json) {
    if (!loadProject(project)) co_return 2;
    CommissioningRuns& runs = m_app.commissioning();
    // The state beside the project takes what the check finds.
    Folders& folders = m_app.session().folders;
    const QString projectFolder = folders.sProjectFolder;
    folders.sProjectFolder = QFileInfo(m_projectFile).absolutePath() + QLatin1Char('/');
    runs.loadUploadState();
    // The folder is put back only after the check has finished.
    const std::vector<DeviceCheck> checks = co_await runs.verifyInstallation();
    folders.sProjectFolder = projectFolder;
    // A count mismatch alone is a difference: 5 devices in the state and 4 checks give 1 even when
    // every check is ok.
    bool differs = checks.size() != runs.uploadState().devices().size();
    QJsonArray devices;
    for (const DeviceCheck& c : checks) {
        differs = differs || !c.ok();
        // JSON results are gathered and printed once as an array; text results print as each
        // device's lines come.
        if (json)
            devices.append(c.toJson());
        else
            for (const QString& line : c.lines())
                m_out(line);
    }
    // trimmed removes the newline toJson ends with, since m_out adds one.
    if (json) m_out(QString::fromUtf8(QJsonDocument(devices).toJson(QJsonDocument::Indented)).trimmed());
    co_return differs ? 1 : 0;
}

// On streams the fine-tuning log and off streams the normal-mode log. Each returns 1 when its
// single phase counted errors.
QCoro::Task<int> CliCommands::finetune(bool on, QString project) {
    if (!loadProject(project)) co_return 2;
    CommissioningRuns& runs = m_app.commissioning();
    FineTuningPagesModel& pages = runs.fineTuningPages();
    Field& memo = on ? pages.RFLog2 : pages.RFLog3;
    const QMetaObject::Connection live =
        connect(&memo, &Field::appended, this, [this](const QString& line) { m_out(line); });
    if (on)
        co_await runs.btnSetDevicesIntoFineTuningClick();
    else
        co_await runs.btnStopFineTuningClick();
    disconnect(live);
    const CommissioningErrors& e = runs.steps().errors;
    co_return on ? finishRun({QStringLiteral("fine-tuning")}, {e.nFineTuneErrors})
                 : finishRun({QStringLiteral("normal mode")}, {e.nNormalModeErrors});
}

QCoro::Task<int> CliCommands::send(QString text, int waitMs) {
    Session& s = m_app.session();
    // Builds the frame to send from the given text; usage describes it as the text plus a
    // checksum.
    const QString sent = frame::freeText(text);
    const qint64 start = s.clock.nowMs();
    // Every frame still goes to the decoder; the ones arriving within the wait are printed as well.
    // The handler is kept by the session, not by this coroutine: it owns its share of the count, and
    // the decoder alone takes the frames again however the wait ends.
    const auto answers = std::make_shared<int>(0);
    // Every answer still reaches the decoder, and is also printed with the milliseconds since
    // sending, right-aligned to six places: an answer after 120 ms prints as "   120 ms  " and the
    // frame.
    s.seq.setFrameHandler([this, &clock = s.clock, start, answers](const QString& f) {
        m_app.decoder().DecodeData(f);
        m_out(QStringLiteral("%1 ms  %2").arg(clock.nowMs() - start, 6).arg(f));
        ++*answers;
    });
    // Runs however the coroutine ends, so the sequencer goes back to the decoder alone and stops
    // calling into this object.
    const ScopeExit decoderOnly([&seq = s.seq, &decoder = m_app.decoder()]() {
        seq.setFrameHandler([&decoder](const QString& f) { decoder.DecodeData(f); });
    });
    m_out(QStringLiteral("sent    ") + sent);
    // Sent only after the handler is in place, so an immediate answer is not missed.
    m_app.link().link.SendRaw(sent);
    co_await pause(waitMs);
    // Zero answers within the wait is the only case that returns 1.
    if (*answers == 0) m_err(QStringLiteral("no answer within %1 ms").arg(waitMs));
    co_return *answers > 0 ? 0 : 1;
}

QCoro::Task<int> CliCommands::scan(int site, bool json) {
    // The site filter is set in the window before the scan, so the scan runs with it.
    if (site >= 0) m_app.windows().frame.SiteFilter.setText(QString::number(site));
    // Returns 1 without scanning when the link reports no connection.
    if (!m_app.link().link.bConnected()) {
        m_err(QStringLiteral("Nothing was sent: no radio module is connected"));
        co_return 1;
    }
    co_await m_app.deviceConsole().btnScanClick();
    // Still scanning after the click returns means the click found another scan running, so the
    // table is not read.
    if (m_app.deviceConsole().scanning()) {
        m_err(QStringLiteral("another scan is running"));
        co_return 1;
    }
    const UidTable& uids = m_app.link().answers.sIDDATA;
    const auto lists = m_app.link().fields.uidLists();
    QJsonArray devices;
    // Entry 0 is never listed; an entry with an empty UID is unused, and with a site given,
    // entries of other sites are skipped.
    for (int i = 1; i < UidTable::kEntries; ++i) {
        const UidEntry& e = uids[i];
        // The site is compared as a number, and a site text that is not a number counts as 0.
        if (e.sUID.isEmpty() || (site >= 0 && e.sSite.toInt() != site)) continue;
        int kind = -1;
        // Stops at the first list that holds the UID; for example, a UID in list 3 gives kind 1,
        // the exhaust box. A UID in no list is printed with "?" and "unknown".
        for (int l = 0; l < 6 && kind < 0; ++l)
            if (lists[std::size_t(l)]->items().contains(e.sUID)) kind = l / 2;
        const KindName name = kind >= 0 ? kKindNames[kind] : KindName{"?", "unknown"};
        if (json) {
            devices.append(QJsonObject{{QStringLiteral("kind"), QLatin1String(name.code)},
                                       {QStringLiteral("description"), QLatin1String(name.text)},
                                       {QStringLiteral("uid"), e.sUID},
                                       {QStringLiteral("coupled"), e.sCoupled == QLatin1String("1")},
                                       {QStringLiteral("site"), number(e.sSite)},
                                       {QStringLiteral("group"), number(e.sGroup)},
                                       {QStringLiteral("id"), number(e.sID)}});
        } else {
            m_out(QStringLiteral("%1 %2 UID %3 coupled %4 site %5 group %6 id %7")
                      .arg(QLatin1String(name.code), QString::fromLatin1(name.text).leftJustified(15), e.sUID,
                           e.sCoupled, e.sSite, e.sGroup, e.sID));
        }
    }
    if (json) m_out(QString::fromUtf8(QJsonDocument(devices).toJson(QJsonDocument::Indented)).trimmed());
    co_return 0;
}

// Always returns 0, even when both lists are empty; an empty group prints "(none)".
int CliCommands::ports() {
    const PortDiscovery& discovery = m_app.linkController().discovery();
    auto list = [this](const QString& title, const QList<PortInfo>& ports) {
        m_out(title);
        if (ports.isEmpty()) m_out(QStringLiteral("  (none)"));
        for (const PortInfo& p : ports) {
            const QString path = PortDiscovery::portPath(p.name);
            // A port's path is padded to 20 characters before its description so the descriptions
            // line up; a port with no description prints its path alone.
            m_out(QStringLiteral("  ") + (p.description.isEmpty()
                                              ? path
                                              : path.leftJustified(20) + QLatin1Char(' ') + p.description));
        }
    };
    list(QStringLiteral("radio modules:"), discovery.modulePorts());
    list(QStringLiteral("serial ports:"), discovery.systemPorts());
    return 0;
}

// Frames written by the link and frames arriving at the sequencer are both recorded in one
// FrameLog. Each append prints the newest entry, as CSV or as a decoded line. The log is owned by
// m_monitorLog and must stay there while the connections feed it.
void CliCommands::startMonitor(bool csv) {
    Session& s = m_app.session();
    // Only the pairing needs the frames gone by: a short ring does.
    constexpr int kFramesKept = 1000;
    m_monitorLog = std::make_unique<FrameLog>(s.clock, kFramesKept);
    FrameLog& log = *m_monitorLog;
    // The CSV header is printed once, before any frame.
    if (csv) m_out(FrameLog::csvLine(FrameLog::csvColumns()));
    connect(&m_app.link().link, &RadioLink::frameWritten, &log, &FrameLog::recordSent);
    connect(&s.seq, &Sequencer::frameArrived, &log, &FrameLog::recordReceived);
    connect(&log, &FrameLog::appended, this, [this, &log, csv]() {
        // An append means the newest frame is the last one in the log.
        const LoggedFrame& f = log.at(log.size() - 1);
        if (csv) {
            m_out(FrameLog::csvLine(log.csvValues(f)));
            return;
        }
        const FrameFields d = FrameLog::fields(f);
        const bool sent = f.direction == FrameDirection::Sent;
        // Milliseconds since the log started, right-aligned to 8 places, followed by the direction
        // padded to the same width either way.
        QString line =
            QStringLiteral("%1 ms  %2 %3")
                .arg(QString::number(log.sinceStart(f)).rightJustified(8),
                     sent ? QStringLiteral("sent    ") : QStringLiteral("received"), FrameLog::wireText(f));
        // Each decoded part is added only when the frame has it, so short frames print short
        // lines.
        if (!d.kind.isEmpty())
            line += QStringLiteral("  %1 site %2 group %3 id %4").arg(d.kind, d.site, d.group, d.id);
        if (!d.uid.isEmpty()) line += QStringLiteral(" UID ") + d.uid;
        if (!d.command.isEmpty()) line += QStringLiteral(" command %1 value %2").arg(d.command, d.value);
        // A nonzero pairedWith marks an answer: "#12 ... answers #11 after 85 ms" means frame 12
        // answered frame 11 and the round trip was 85 ms.
        if (f.pairedWith) line += QStringLiteral("  answers #%1 after %2 ms").arg(f.pairedWith).arg(f.rttMs);
        m_out(QStringLiteral("#%1 ").arg(f.number) + line);
    });
}

namespace {

using Printer = CliCommands::Printer;

// --help, --version and bad usage are answered without a working folder; -1 when there is a command to
// run.
int answerWithoutRunning(const CliArguments& args, const Printer& out, const Printer& err) {
    // Help is checked before version, so "--help --version" prints the usage only. Either one
    // alongside a parse error falls through to the error.
    if (args.help && args.error.isEmpty()) {
        out(CliArguments::usage(args.command));
        return 0;
    }
    if (args.version && args.error.isEmpty()) {
        out(QStringLiteral("veltrix-cli ") + QCoreApplication::applicationVersion());
        return 0;
    }
    if (!args.error.isEmpty()) {
        err(QStringLiteral("veltrix-cli: ") + args.error);
        // After a bad-usage message the whole usage is printed, not that of the command.
        err(CliArguments::usage());
        return 2;
    }
    return -1;
}

// The simulated module on a pty, its devices remembered between runs; the pty's path, or an empty
// text when it could not start.
QString startSimulator(sim::DemoMode& demo, const QString& scenario, const Folders& folders,
                       const Printer& err) {
    // An upload in one run and fine-tuning in the next find the devices as the upload left them.
    demo.setMemoryFile(folders.sSettingsFolder + QLatin1String(sim::DemoMode::kMemoryFileName));
    QString error;
    // Returns an empty path when the simulator cannot start; runCli then exits with status 2.
    if (!demo.start(scenario, &error)) {
        err(QStringLiteral("simulator: ") + error);
        return {};
    }
    err(QStringLiteral("simulator: ") + demo.memoryNote());
    // Later notes from the device memory keep going to stderr for as long as the memory object
    // exists.
    QObject::connect(&demo.memory(), &sim::DeviceMemoryFile::noted,
                     [err](const QString& line) { err(QStringLiteral("simulator: ") + line); });
    err(QStringLiteral("simulator: module at ") + demo.portPath());
    // The pty path stands as the port for the rest of the run.
    return demo.portPath();
}

// A port given on the command line is used for this run only: the stored settings are read from a
// copy, so the window keeps the port it was set up with.
void usePortForThisRun(Application& app, const QString& port, const QTemporaryDir& settingsCopy) {
    // settingsCopy must outlive every use of the settings, since they are read from and written to
    // the copy inside it; runCli keeps it until it returns.
    Settings& settings = app.session().settings;
    const QString copy = settingsCopy.filePath(QStringLiteral("setings.ini"));
    QFile::copy(settings.path(), copy);
    // From here on, reads and writes of the settings go to the copy, so the port written below
    // never reaches the stored file.
    settings.setPath(copy);
    settings.setValue(QStringLiteral("Communication"), QStringLiteral("Comport"), port);
    // Port discovery is told the same path, so the ports command and the port opening both use it.
    app.linkController().discovery().setModulePath(port);
}

// SIGINT and SIGTERM end the program through the event loop: the handler only writes a byte to a
// pipe, which the loop reads. Lives as long as the loop runs.
class StopSignals {
public:
    // When the pipe cannot be made, the constructor returns with nothing installed, the signals
    // keep their default action, and the destructor does nothing.
    StopSignals(QCoreApplication& qapp, std::function<void()> stopped) {
        if (::pipe(m_fds) != 0) return;
        // Published before the handlers are installed, so a signal that comes right away finds the
        // pipe.
        stopPipeWrite = m_fds[1];
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, nullptr);
        ::sigaction(SIGTERM, &action, nullptr);
        // The read end of the pipe wakes the event loop; the stop callback runs there, outside the
        // signal handler.
        m_notifier = std::make_unique<QSocketNotifier>(m_fds[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &qapp, [this, stopped]() {
            char byte = 0;
            // Reads one byte per activation, so each signal leads to one call of the stop
            // callback.
            [[maybe_unused]] const auto n = ::read(m_fds[0], &byte, 1);
            stopped();
        });
    }
    // Default handling comes back and stopPipeWrite is cleared before the pipe is closed, so a
    // late signal never writes to a closed descriptor.
    ~StopSignals() {
        if (m_fds[0] < 0) return;
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        stopPipeWrite = -1;
        m_notifier.reset();
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    // Not copyable because the notifier's callback holds this object's address and its
    // descriptors; deleting the copy also stops any implicit move.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Opens the port, runs the command and ends the event loop (but for a monitor, which runs until it
// is stopped); `status` is the program's exit status.
QCoro::Task<> runOnPort(QCoreApplication& qapp, Application& app, CliCommands& commands,
                        const CliArguments& args, const Printer& err, int& status) {
    // Every wait below runs on the session clock.
    Clock& clock = app.session().clock;
    co_await app.linkController().OpenRelaisBoxCommunictionPortClick();
    // Polls every 50 ms for up to 3000 ms, which is at most 60 checks, before giving up on the
    // port.
    for (int waited = 0; !app.link().link.bConnected() && waited < 3000; waited += 50)
        co_await After{clock, 50};
    const QString& command = args.command;
    if (!app.link().link.bConnected()) {
        err(QStringLiteral("cannot open the port ") + app.session().settings.comport());
        status = 1;
    } else if (command == QLatin1String("upload")) {
        // Each command's result becomes the exit status; the operands were checked by parse, so
        // the indexes used are there.
        status = co_await commands.upload(args.operands.at(0), args.retryFailed);
    } else if (command == QLatin1String("verify")) {
        status = co_await commands.verify(args.operands.at(0), args.json);
    } else if (command == QLatin1String("finetune")) {
        status = co_await commands.finetune(args.operands.at(0) == QLatin1String("on"), args.operands.at(1));
    } else if (command == QLatin1String("send")) {
        status = co_await commands.send(args.operands.at(0), args.waitMs);
    } else if (command == QLatin1String("scan")) {
        status = co_await commands.scan(args.site, args.json);
    } else if (command == QLatin1String("monitor")) {
        // Runs until SIGINT or SIGTERM ends the event loop, or for the seconds asked.
        commands.startMonitor(args.csv);
        // A started monitor counts as success; StopSignals then leaves 0 in place when it stops
        // the monitor.
        status = 0;
        // With no seconds given, the loop goes on until a signal quits it, and this coroutine does
        // not quit it.
        if (args.seconds < 0) co_return;
        co_await After{clock, qint64(args.seconds) * 1000};
    }
    // Quit is queued with a zero timer instead of called here, so it takes effect inside the
    // running loop even if the task gets here before exec has started.
    QTimer::singleShot(0, &qapp, &QCoreApplication::quit);
}

} // namespace

// Returns 0 when done, 1 when a step failed or the run was stopped, and 2 for bad usage, an
// unreadable file or a working folder that cannot be made.
int runCli(QCoreApplication& qapp) {
    QCoreApplication::setApplicationName(QStringLiteral("veltrix-cli"));
    // Line-buffered so each printed line appears at once, even when stdout is a pipe, which a
    // running monitor depends on.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Each call prints one line in the local 8-bit encoding; err does the same on stderr.
    const Printer out = [](const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); };
    const Printer err = [](const QString& line) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    };

    const CliArguments args = CliArguments::parse(QCoreApplication::arguments());
    if (const int answered = answerWithoutRunning(args, out, err); answered >= 0) return answered;

    // The working folder is made when it is not there; its subfolders are made by the start-up.
    const QString start = Folders::baseFolder(args.workdir);
    // The folder must be a directory after mkpath; a file of that name makes the run fail with
    // status 2.
    if (!QDir().mkpath(start) || !QFileInfo(start).isDir()) {
        err(QStringLiteral("veltrix-cli: cannot create the working folder ") + start);
        return 2;
    }
    const Folders folders = Folders::fromStart(start);
    AppClock clock;
    std::unique_ptr<sim::DemoMode> demo;
    QString port = args.port;
    // The simulator is started before the Application is built, so its pty path becomes the port
    // for this run.
    if (args.simulate) {
        demo = std::make_unique<sim::DemoMode>(clock);
        port = startSimulator(*demo, args.scenario, folders, err);
        if (port.isEmpty()) return 2;
    }
    // Dialog questions and notes go to stderr, keeping stdout for the command's results.
    CliDialogs dialogs(err);
    RecordingLauncher launcher;
    Application app(clock, folders, dialogs, launcher);
    CliCommands commands(app, out, err);
    // The reports below use the folders and templates set up here.
    commands.startUp();
    // A report needs the project file only, no port.
    if (args.command == QLatin1String("report") && args.operands.at(0) == QLatin1String("balance"))
        return commands.reportBalance(args.operands.at(1), args.json);
    if (args.command == QLatin1String("report"))
        return commands.report(args.operands.at(0) == QLatin1String("auditor"), args.operands.at(1),
                               args.outDir);

    QTemporaryDir settingsCopy;
    // An empty port keeps the stored settings as they are.
    if (!port.isEmpty()) usePortForThisRun(app, port, settingsCopy);
    // Handled after the port override so a port given for this run is reported, and before the
    // stored-port check so listing ports needs no port.
    if (args.command == QLatin1String("ports")) return commands.ports();
    if (app.session().settings.comport().isEmpty()) {
        err(QStringLiteral("veltrix-cli: no port stored; give --port PATH or --simulate"));
        return 2;
    }

    // An unreadable project is bad usage, found before the port is touched.
    const int projectOperand =
        args.command == QLatin1String("upload") || args.command == QLatin1String("verify") ? 0
        : args.command == QLatin1String("finetune")                                        ? 1
                                                                                           : -1;
    if (projectOperand >= 0 && !QFileInfo(commands.projectPath(args.operands.at(projectOperand))).isFile()) {
        err(QStringLiteral("cannot read project file ") +
            commands.projectPath(args.operands.at(projectOperand)));
        return 2;
    }
    // Stays 2 until runOnPort or the stop callback sets it.
    int status = 2;
    const StopSignals stopSignals(qapp, [&]() {
        err(QStringLiteral("veltrix-cli: stopped"));
        // Only a running monitor is meant to be ended so; anything else was cut short.
        if (args.command != QLatin1String("monitor") || status != 0) status = 1;
        QCoreApplication::quit();
    });
    // The task is kept in a variable so it lives while exec runs; the command itself runs inside
    // the loop.
    auto task = runOnPort(qapp, app, commands, args, err, status);
    qapp.exec();
    return status;
}

} // namespace veltrix
