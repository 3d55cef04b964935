#pragma once

#include "app/clock.h"
#include "app/dialogs.h"
#include "monitor/frame_log.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCoreApplication;

namespace veltrix {

class Application;

// What the command line asked for: the subcommand, its operands and the options.
struct CliArguments {
    QString command;
    QStringList operands;
    QString port;             // --port PATH or --module PATH; empty: the stored port
    bool simulate = false;    // --simulate: the built-in simulator is the module
    QString scenario;         // --simulate SCENARIO.ini: the simulator's scenario; empty: the shipped demo
    QString workdir;          // --workdir DIR: the folder holding projects/, inifiles/ ...; empty: current
    bool help = false;        // --help: the usage (of the command when one is given)
    bool version = false;     // --version
    int waitMs = 3000;        // send --wait MS
    int site = -1;            // scan --site N; -1: every site
    bool json = false;        // scan --json, verify --json, report balance --json
    bool retryFailed = false; // upload --retry-failed
    bool csv = false;         // monitor --csv, report balance --csv
    int seconds = -1;         // monitor --seconds N; -1: until interrupted
    QString outDir;           // report --out DIR; empty: the reports folder
    QString error;            // set for bad usage

    static CliArguments parse(const QStringList& arguments); // argv[0] included
    // The whole usage, or the usage of one command when command names one.
    static QString usage(const QString& command = QString());
};

// Answers every question of a run with yes and shows it, since nobody is there to click.
class CliDialogs : public Dialogs {
public:
    explicit CliDialogs(std::function<void(const QString&)> show) : m_show(std::move(show)) {}
    QCoro::Task<bool> askYesNo(const QString& text, const QString& caption) override;
    QCoro::Task<> inform(const QString& text, const QString& caption) override;

private:
    std::function<void(const QString&)> m_show;
};

// The subcommands over the program's logic: each one drives the handlers the windows use and prints
// what they log. Exit status: 0 done, 1 a step failed or nothing answered, 2 bad usage or a file that
// cannot be read. UI thread.
class CliCommands : public QObject {
    Q_OBJECT
public:
    using Printer = std::function<void(const QString&)>;
    CliCommands(Application& app, Printer out, Printer err, QObject* parent = nullptr);

    // Loads the project, packs it as the wizard's page change does and runs "Start"; or, with
    // retryFailed, "Retry failed" over the upload state kept beside the project, then prints that
    // state (1 when a step is still not OK).
    QCoro::Task<int> upload(QString project, bool retryFailed = false);
    // "Verify installation" over the project's devices: each one's findings as lines, or all of them as
    // a JSON array; 1 when a device differs from the project or did not answer.
    QCoro::Task<int> verify(QString project, bool json);
    // The fine-tuning run (on) or the normal-mode run (off) over the project's devices.
    QCoro::Task<int> finetune(bool on, QString project);
    // Sends "<" + text + checksum + ">" and prints each answer received within waitMs.
    QCoro::Task<int> send(QString text, int waitMs);
    // "Scan all" (with the site filter set to site when it is not -1), then every device heard, one
    // line each or as a JSON array; devices of other sites are left out when a site is given.
    QCoro::Task<int> scan(int site, bool json);

    // The project's auditor or product report saved as PDF under the name the window gives it, in
    // outDir or else the reports folder; 1 when it could not be made or written.
    int report(bool auditor, QString project, QString outDir);
    // The project's measured flows and balance check, against the tolerance of the settings, printed
    // as JSON or CSV; 2 when the project cannot be read.
    int reportBalance(QString project, bool json);

    // From now on every frame sent and received is printed as the frame monitor logs it (received
    // frames are still decoded), with the milliseconds since this call, its decoded fields and, for an
    // answer, the round trip to its command, until the program ends; --csv: the monitor window's CSV
    // columns, a header line and then one line per frame.
    void startMonitor(bool csv);

    // The radio modules found and every serial port of the system, with their USB descriptions, as the
    // port windows list them. Always 0.
    int ports();

    // What the program's start-up does before any command: the working folders and the report
    // templates in the ini folder. Problems are printed; the commands report their own failures.
    void startUp();

    // The project file for a name: a bare name is looked up in the projects folder (".RF" added when
    // it has no suffix), a path is used as it stands.
    QString projectPath(const QString& name) const;

private:
    // Opens the project and turns the wizard to the upload page; false when the file cannot be read.
    bool loadProject(const QString& name);
    // Opens the project as the project page does; false (and said) when the file cannot be read.
    bool openProject(const QString& name);
    // Prints the RF log's summary and where its file went; the exit status of the run.
    int finishRun(const QStringList& phases, const QList<int>& errors);
    // Prints each device's steps as the upload state has them; 1 when a step is not OK.
    int printUploadState();
    QCoro::Task<> pause(qint64 ms);

    Application& m_app;
    std::unique_ptr<FrameLog> m_monitorLog;
    Printer m_out;
    Printer m_err;
    QString m_projectFile;
};

// The command-line program: parses the arguments, opens the port (or the built-in simulator) and runs
// the subcommand on the real clock. Returns the exit status.
int runCli(QCoreApplication& qapp);

} // namespace veltrix
