#pragma once

#include "link/framer.h"
#include "link/serial_port.h"

#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>

class QTimer;

namespace veltrix {

class SerialComTread;

// The reading side, living on the worker thread: owns the port, cuts frames, hands each over and
// waits until it is decoded, and beats the heartbeat. Internal to SerialComTread.
class SerialReader : public QObject {
    Q_OBJECT
public:
    SerialReader(SerialComTread& owner, std::function<SerialPort*()> makePort);

    void begin(); // thread started
    bool open(const QString& path, const PortSettings& settings);
    void end(); // ends the loop: closes and frees the port
    SerialPort* port() const { return m_port; }

private:
    void onReadyRead();
    void onError(const QString& message, bool fatal);
    void handOver(const QString& frame);
    void beat();

    SerialComTread& m_owner;
    std::function<SerialPort*()> m_makePort;
    SerialPort* m_port = nullptr;
    QTimer* m_heartbeat = nullptr;
    Framer m_framer;
    bool m_green = false;
};

// SerialComTread: the serial worker. A reader thread owns the port; every complete frame is handed
// to the UI thread (frameReceived) and the reader waits until that handler has returned, so frames
// are decoded one at a time and in order. Reading is driven by the port's readyRead, so an answer is
// handed over as soon as its ">" arrives. Every call except the reader's own runs on the UI thread.
//
// The UI thread never blocks on the reader while the reader may be waiting on a hand-over: OpenPort
// blocks only before reading starts, and stopping is a request whose completion is signalled
// (stopped()); the reader gives up a pending hand-over as soon as it is asked to stop.
class SerialComTread : public QObject {
    Q_OBJECT
public:
    // Slow enough to cost nothing, fast enough that a technician sees the link blink.
    static constexpr int kHeartbeatMs = 250;

    // The thread starts at once. makePort creates the port on the reader thread (a QtSerialPort by
    // default).
    explicit SerialComTread(std::function<SerialPort*()> makePort = {}, QObject* parent = nullptr);
    ~SerialComTread() override;

    // Opens the port on the reader thread and starts reading. True when connected.
    bool OpenPort(const QString& path, const QString& settings);
    // bStopWorker = 1: the loop ends, the port is closed and stopped() follows.
    void terminate();

    bool bConnected() const { return m_connected.load(); }
    bool bWorkerStopped() const { return m_stopped.load(); }
    bool stopRequested() const { return m_stop.load(); }
    // The open port, for writes from the UI thread; null when none. Valid until terminate().
    SerialPort* port() const;
    // Why low-latency mode could not be set on the last open (empty when it was, or not asked).
    QString lowLatencyNote() const { return m_lowLatencyNote; }

signals:
    // UI thread; the reader waits until every receiver has returned.
    void frameReceived(const QString& frameText);
    // A receiver of frameReceived threw; the loop goes on.
    void handOverFailed(const QString& message);
    // Heartbeat, every kHeartbeatMs: shape colour and the connection state.
    void heartbeat(bool green, bool connected);
    // A read error: the worker is now not connected (the port is closed when the device is gone).
    void readError(const QString& message);
    // The loop has ended and the port is closed.
    void stopped();

private:
    friend class SerialReader;
    void deliver(const QString& frame); // UI thread

    QThread m_thread;
    SerialReader* m_reader;
    QSemaphore m_decoded;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_stopped{false};
    QString m_lowLatencyNote;
};

} // namespace veltrix
