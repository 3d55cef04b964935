// veltrix-sim: serves a simulated installation on a pty, logs every frame, takes operator commands
// from stdin and, with --socket, from a local socket.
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

int main(int argc, char* argv[]) {
    using namespace veltrix;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrix-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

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

    const QString path = p.value(QStringLiteral("scenario"));
    const sim::ScenarioResult r = path.isEmpty() ? sim::demoScenario() : sim::loadScenario(path);
    if (!r.scenario) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return 2;
    }
    AppClock clock;
    sim::SimNetwork network(clock);
    network.load(*r.scenario);
    sim::PtyModule module(network, clock);
    module.setPacing(r.scenario->baudRate, r.scenario->paced);
    QString error;
    if (!module.open(&error)) {
        std::fprintf(stderr, "cannot open a pty: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(module.path()));
    std::printf("# scenario \"%s\", %d devices; type help for commands\n", qPrintable(r.scenario->name),
                int(r.scenario->devices.size()));

    auto stamp = [&clock]() { return QString::number(clock.nowMs() / 1000.0, 'f', 3).rightJustified(9); };
    QObject::connect(&network, &sim::SimNetwork::frameReceived, [&](const QString& f) {
        std::printf("%s <- %s\n", qPrintable(stamp()), qPrintable(f));
    });
    QObject::connect(&network, &sim::SimNetwork::frameIgnored, [&](const QString& f, const QString& why) {
        std::printf("%s    ignored (%s): %s\n", qPrintable(stamp()), qPrintable(why), qPrintable(f));
    });
    QObject::connect(&network, &sim::SimNetwork::answerDelivered, [&](const QString& f) {
        std::printf("%s -> %s\n", qPrintable(stamp()),
                    qPrintable(QString(f).replace(QRegularExpression(QStringLiteral("[^\\x20-\\x7e]")),
                                                  QStringLiteral("?"))));
    });
    QObject::connect(&network, &sim::SimNetwork::answerDropped, [&](const QString& f) {
        std::printf("%s    dropped: %s\n", qPrintable(stamp()), qPrintable(f));
    });
    QObject::connect(&module, &sim::PtyModule::opened, [](const QString& path) {
        std::printf("# module plugged in at %s\n", qPrintable(path));
    });

    // "stream SECONDS": the line is kept busy with a status answer of one of six units after the other,
    // a frame or two ahead of the paced writer, so that it never idles. Not logged frame by frame.
    qint64 streamed = 0;
    qint64 streamEndMs = 0;
    QTimer streamer;
    QObject::connect(&streamer, &QTimer::timeout, [&]() {
        if (!module.isOpen()) return;
        if (clock.nowMs() >= streamEndMs) {
            if (module.queuedBytes() > 0) return; // the last frames are still on the line
            streamer.stop();
            std::printf("# streamed %lld frames\n", static_cast<long long>(streamed));
            return;
        }
        while (module.queuedBytes() < 120) {
            // A refresh unit's status answer: mode, m3h, temperatures and the rest of its 28 characters.
            const QString text = QStringLiteral("00001VNU%1PCU999AMSO1120+12.5+45.008001000250080")
                                     .arg(int(streamed % 6) + 1, 3, 10, QLatin1Char('0'));
            network.output(frame::toWire(frame::freeText(text)) + "\r\n");
            ++streamed;
        }
    });
    auto startStream = [&](const QString& line) {
        bool ok = false;
        const int seconds = line.section(QLatin1Char(' '), 1, 1).toInt(&ok);
        if (!ok || seconds <= 0) return QStringLiteral("stream needs a number of seconds");
        streamed = 0;
        streamEndMs = clock.nowMs() + seconds * 1000LL;
        streamer.start(5);
        return QStringLiteral("# streaming for %1 s").arg(seconds);
    };

    sim::SimConsole console(network, &module);
    auto run = [&](const QString& line) {
        if (line.trimmed().startsWith(QLatin1String("stream "))) return startStream(line.trimmed());
        const QString reply = console.execute(line);
        if (console.quitRequested()) QCoreApplication::quit();
        return reply;
    };

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&]() {
        char buffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) { // end of input: keep serving, stop listening
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, qsizetype(n));
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QString reply = run(QString::fromUtf8(pending.left(nl)));
            pending.remove(0, nl + 1);
            if (!reply.isEmpty()) std::printf("%s\n", qPrintable(reply));
        }
    });

    QLocalServer server;
    const QString socketName = p.value(QStringLiteral("socket"));
    if (!socketName.isEmpty()) {
        QLocalServer::removeServer(socketName);
        server.setSocketOptions(QLocalServer::UserAccessOption); // only this user commands the simulator
        if (!server.listen(socketName)) {
            std::fprintf(stderr, "cannot listen on %s: %s\n", qPrintable(socketName),
                         qPrintable(server.errorString()));
            return 1;
        }
        QObject::connect(&server, &QLocalServer::newConnection, [&]() {
            while (QLocalSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QLocalSocket::readyRead, s, [&, s]() {
                    while (s->canReadLine()) {
                        const QString reply = run(QString::fromUtf8(s->readLine()));
                        s->write((reply + QLatin1Char('\n')).toUtf8());
                    }
                });
            }
        });
        std::printf("# commands also on local socket %s\n", qPrintable(server.fullServerName()));
    }
    return app.exec();
}
