#include "sim/sim_program.h"

#include "app/clock.h"
#include "link/frame.h"
#include "sim/pty_module.h"
#include "sim/scenario.h"
#include "sim/sim_console.h"
#include "sim/sim_network.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace veltrix::sim {

namespace {

struct Options {
    QString scenario; // empty: the built-in demo
    QString socket;   // empty: commands from stdin only
};

Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated radio module and devices on a pty.\n"
        "Besides the simulator's commands, \"stream SECONDS\" (for a soak test) sends refresh-unit status\n"
        "answers unasked, back to back at the line's full rate, for SECONDS, then prints\n"
        "\"# streamed N frames\"."));
    p.addHelpOption();
    p.addVersionOption();
    p.addOption({QStringLiteral("scenario"), QStringLiteral("Scenario file (default: the built-in demo)."),
                 QStringLiteral("FILE")});
    p.addOption({QStringLiteral("socket"), QStringLiteral("Also take commands on this local socket."),
                 QStringLiteral("NAME")});
    p.process(app);
    return {p.value(QStringLiteral("scenario")), p.value(QStringLiteral("socket"))};
}

// The simulator of one scenario on a pty, with its log and its two command inputs.
class Simulator {
public:
    explicit Simulator(const Scenario& scenario) : m_scenario(scenario) {
        m_network.load(scenario);
        m_module.setPacing(scenario.baudRate, scenario.paced);
        QObject::connect(&m_streamer, &QTimer::timeout, [this]() { streamMore(); });
    }

    // Opens the pty and prints its path; false (said on stderr) when none can be had.
    bool open();
    // Every frame heard, ignored, answered or dropped is printed with the simulated moment.
    void logTraffic();
    // Lines typed on stdin are run as commands, their replies printed.
    void listenToStdin();
    // Lines sent on the local socket are run as commands, their replies sent back; false (said on
    // stderr) when the socket cannot be listened on.
    bool listenOn(const QString& socketName);

private:
    QString stamp() const { return QString::number(m_clock.nowMs() / 1000.0, 'f', 3).rightJustified(9); }
    QString run(const QString& line);
    QString startStream(const QString& line);
    void streamMore();

    const Scenario& m_scenario;
    AppClock m_clock;
    SimNetwork m_network{m_clock};
    PtyModule m_module{m_network, m_clock};
    SimConsole m_console{m_network, &m_module};

    // "stream SECONDS".
    QTimer m_streamer;
    qint64 m_streamed = 0;
    qint64 m_streamEndMs = 0;

    QSocketNotifier m_input{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray m_pending; // stdin read so far, up to the end of its last whole line
    QLocalServer m_server;
};

bool Simulator::open() {
    QString error;
    if (!m_module.open(&error)) {
        std::fprintf(stderr, "cannot open a pty: %s\n", qPrintable(error));
        return false;
    }
    std::printf("%s\n", qPrintable(m_module.path()));
    std::printf("# scenario \"%s\", %d devices; type help for commands\n", qPrintable(m_scenario.name),
                int(m_scenario.devices.size()));
    return true;
}

void Simulator::logTraffic() {
    QObject::connect(&m_network, &SimNetwork::frameReceived, [this](const QString& f) {
        std::printf("%s <- %s\n", qPrintable(stamp()), qPrintable(f));
    });
    QObject::connect(&m_network, &SimNetwork::frameIgnored, [this](const QString& f, const QString& why) {
        std::printf("%s    ignored (%s): %s\n", qPrintable(stamp()), qPrintable(why), qPrintable(f));
    });
    QObject::connect(&m_network, &SimNetwork::answerDelivered, [this](const QString& f) {
        std::printf("%s -> %s\n", qPrintable(stamp()),
                    qPrintable(QString(f).replace(QRegularExpression(QStringLiteral("[^\\x20-\\x7e]")),
                                                  QStringLiteral("?"))));
    });
    QObject::connect(&m_network, &SimNetwork::answerDropped, [this](const QString& f) {
        std::printf("%s    dropped: %s\n", qPrintable(stamp()), qPrintable(f));
    });
    QObject::connect(&m_module, &PtyModule::opened, [](const QString& path) {
        std::printf("# module plugged in at %s\n", qPrintable(path));
    });
}

QString Simulator::run(const QString& line) {
    if (line.trimmed().startsWith(QLatin1String("stream "))) return startStream(line.trimmed());
    const QString reply = m_console.execute(line);
    if (m_console.quitRequested()) QCoreApplication::quit();
    return reply;
}

// "stream SECONDS": the line is kept busy with a status answer of one of six units after the other, a
// frame or two ahead of the paced writer, so that it never idles. Not logged frame by frame.
QString Simulator::startStream(const QString& line) {
    bool ok = false;
    const int seconds = line.section(QLatin1Char(' '), 1, 1).toInt(&ok);
    if (!ok || seconds <= 0) return QStringLiteral("stream needs a number of seconds");
    m_streamed = 0;
    m_streamEndMs = m_clock.nowMs() + seconds * 1000LL;
    m_streamer.start(5);
    return QStringLiteral("# streaming for %1 s").arg(seconds);
}

void Simulator::streamMore() {
    if (!m_module.isOpen()) return;
    if (m_clock.nowMs() >= m_streamEndMs) {
        if (m_module.queuedBytes() > 0) return; // the last frames are still on the line
        m_streamer.stop();
        std::printf("# streamed %lld frames\n", static_cast<long long>(m_streamed));
        return;
    }
    while (m_module.queuedBytes() < 120) {
        // A refresh unit's status answer: mode, m3h, temperatures and the rest of its 28 characters.
        const QString text = QStringLiteral("00001VNU%1PCU999AMSO1120+12.5+45.008001000250080")
                                 .arg(int(m_streamed % 6) + 1, 3, 10, QLatin1Char('0'));
        m_network.output(frame::toWire(frame::freeText(text)) + "\r\n");
        ++m_streamed;
    }
}

void Simulator::listenToStdin() {
    QObject::connect(&m_input, &QSocketNotifier::activated, [this]() {
        char buffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) { // end of input: keep serving, stop listening
            m_input.setEnabled(false);
            return;
        }
        m_pending.append(buffer, qsizetype(n));
        qsizetype nl;
        while ((nl = m_pending.indexOf('\n')) >= 0) {
            const QString reply = run(QString::fromUtf8(m_pending.left(nl)));
            m_pending.remove(0, nl + 1);
            if (!reply.isEmpty()) std::printf("%s\n", qPrintable(reply));
        }
    });
}

bool Simulator::listenOn(const QString& socketName) {
    QLocalServer::removeServer(socketName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption); // only this user commands the simulator
    if (!m_server.listen(socketName)) {
        std::fprintf(stderr, "cannot listen on %s: %s\n", qPrintable(socketName),
                     qPrintable(m_server.errorString()));
        return false;
    }
    QObject::connect(&m_server, &QLocalServer::newConnection, [this]() {
        while (QLocalSocket* s = m_server.nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [this, s]() {
                while (s->canReadLine()) {
                    const QString reply = run(QString::fromUtf8(s->readLine()));
                    s->write((reply + QLatin1Char('\n')).toUtf8());
                }
            });
        }
    });
    std::printf("# commands also on local socket %s\n", qPrintable(m_server.fullServerName()));
    return true;
}

} // namespace

int runSimulator(int argc, char* argv[], const char* version) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrix-sim"));
    QCoreApplication::setApplicationVersion(QLatin1String(version));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const Options options = parseOptions(app);
    const ScenarioResult r = options.scenario.isEmpty() ? demoScenario() : loadScenario(options.scenario);
    if (!r.scenario) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return 2;
    }
    Simulator simulator(*r.scenario);
    if (!simulator.open()) return 1;
    simulator.logTraffic();
    simulator.listenToStdin();
    if (!options.socket.isEmpty() && !simulator.listenOn(options.socket)) return 1;
    return app.exec();
}

} // namespace veltrix::sim
