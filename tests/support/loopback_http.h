#pragma once

#include "app/clock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <functional>

namespace veltrix::test {

// A tiny HTTP/1.1 server on 127.0.0.1 for the update tests: each path answers with a fixed body
// (status 200), or 404 when unknown. A "stalled" path announces its length, sends the first bytes
// and then nothing more, as a connection that hangs.
class LoopbackHttp : public QTcpServer {
public:
    struct Stall {
        qint64 announced = 0;
        QByteArray first;
    };

    LoopbackHttp() {
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = nextPendingConnection())
                serve(socket);
        });
        listen(QHostAddress::LocalHost);
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    void put(const QString& path, const QByteArray& body) { m_bodies.insert(path, body); }
    void drop(const QString& path) { m_bodies.remove(path); }
    void stall(const QString& path, Stall s) { m_stalls.insert(path, s); }
    // Every path asked for, in order.
    QStringList requested;

private:
    void serve(QTcpSocket* socket) {
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer]() {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n")) return;
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QString path = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
            requested << path;
            if (m_stalls.contains(path)) {
                const Stall s = m_stalls.value(path);
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(s.announced) +
                              "\r\nContent-Type: application/octet-stream\r\n\r\n" + s.first);
                socket->flush();
                return;
            }
            const bool known = m_bodies.contains(path);
            const QByteArray body = known ? m_bodies.value(path) : QByteArray("not found");
            socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                          QByteArray("Content-Type: application/octet-stream\r\nContent-Length: ") +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QHash<QString, QByteArray> m_bodies;
    QHash<QString, Stall> m_stalls;
};

// Runs the event loop (the loopback server and the client in real time) and virtual time until done()
// holds or 20 s of real time have passed: while a transfer runs, virtual time moves by transferStepMs
// a pass (0: a transfer never times out), otherwise by 100 ms. Returns done().
inline bool driveUntil(VirtualClock& clock, const std::function<bool()>& done,
                       const std::function<bool()>& transferring, qint64 transferStepMs = 0) {
    QElapsedTimer real;
    real.start();
    while (!done() && real.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (transferring()) {
            QThread::usleep(200);
            clock.advance(transferStepMs);
        } else {
            clock.advance(100);
        }
    }
    return done();
}

} // namespace veltrix::test
