#pragma once

#include "link/framer.h"
#include "link/serial_port.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QTimer;

namespace veltrix {

class SerialComTread;

// Calls handed from one thread to an object living on another, run there in the order they were
// posted. The calls cross under a mutex and Qt's event loop only carries the wake-up (the receiver's
// invokable "runQueued"), so every hand-over between the two threads is also plain to see for
// ThreadSanitizer, which cannot see the locks inside Qt's own queued calls.
class CallQueue {
public:
    // callsMayDeleteReceiver: a call may delete the receiver (and so this queue); the calls still
    // waiting are then dropped.
    CallQueue(QObject& receiver, bool callsMayDeleteReceiver)
        : m_receiver(&receiver), m_callsMayDeleteReceiver(callsMayDeleteReceiver) {}

    // Any thread. Dropped once the queue is detached.
    void post(std::function<void()> call);
    // The receiver's thread: runs what was posted so far.
    void runAll();
    // Drops what is waiting.
    void clear();
    // The receiver's thread, as the receiver goes away while the other thread may still post: what
    // is waiting and whatever comes later is dropped, and the receiver is never woken again.
    void detach();

private:
    QObject* m_receiver; // null once detached; written under the mutex
    const bool m_callsMayDeleteReceiver;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};

class WorkerCore;

// The reading side, living on the worker thread: owns the port (the only one that touches it), cuts
// frames, hands the frames of each read over as one batch and reads on once they are decoded, writes
// what the UI thread queues, and beats the heartbeat. It never waits on the UI thread. Internal to
// SerialComTread.
class SerialReader : public QObject {
    Q_OBJECT
public:
    SerialReader(WorkerCore& core, SerialComTread* owner, std::function<SerialPort*()> makePort);

    void begin(); // thread started
    // Opens (creating the port on first use); *lowLatencyNote says why low-latency mode is off.
    bool open(const QString& path, const PortSettings& settings, QString* lowLatencyNote);
    void end();                          // ends the loop: closes and frees the port
    void write(const QByteArray& bytes); // queued from the UI thread, in order
    void batchDecoded();                 // the UI thread has decoded the batch in hand

private:
    Q_INVOKABLE void runQueued(); // the UI thread's calls
    void onReadyRead();
    void onError(const QString& message, bool fatal);
    void beat();

    WorkerCore& m_core;
    // Only carried in the calls posted to the UI thread, which run there while the worker exists;
    // never used on this thread.
    SerialComTread* const m_owner;
    std::function<SerialPort*()> m_makePort;
    SerialPort* m_port = nullptr;
    QTimer* m_heartbeat = nullptr;
    Framer m_framer;
    bool m_green = false;
    // A batch is with the UI thread: nothing more is read (received bytes wait in the port and the
    // driver) until it is decoded, so the reader never runs ahead of the decoder.
    bool m_handingOver = false;
};

// What the UI thread and the reader thread share: the thread, the reader living on it, the two call
// queues and the flags. The worker owns it. Should the thread not end in time when the worker is
// destroyed (a driver stuck in a call), the worker lets go of it instead: it is freed on the UI thread
// once that thread has ended, and nothing the thread still uses is freed before. Internal to
// SerialComTread.
class WorkerCore : public QObject {
    Q_OBJECT
public:
    WorkerCore(SerialComTread& owner, std::function<SerialPort*()> makePort);
    ~WorkerCore() override; // the thread has ended

    // Hands over a core whose thread is still running: it frees itself when the thread ends.
    static void letGo(std::unique_ptr<WorkerCore> core);
    // Cores let go of whose threads have not ended yet (UI thread).
    static int stillEnding();

    QThread thread;
    SerialReader* const reader;
    CallQueue toReader{*reader, false}; // the reader is deleted here, after its thread ended
    CallQueue toUi;                     // a receiver of frameReceived may replace the worker
    std::atomic<bool> connected{false};
    std::atomic<bool> stop{false};
    std::atomic<bool> stopped{false};
};

// The worker's port as the UI thread sees it: every write is queued, in order, to the reader thread,
// which owns the real port. Received bytes never come out here (they arrive as frames); opening and
// closing are the worker's. UI thread.
class WorkerPort : public SerialPort {
    Q_OBJECT
public:
    explicit WorkerPort(SerialComTread& worker);

    bool open(const QString& path, const PortSettings& settings) override; // the worker's OpenPort
    void close() override;                                                 // stops the worker
    bool isOpen() const override;                                          // the worker's bConnected
    // False once the worker is stopping; otherwise the bytes are on their way.
    bool write(const QByteArray& bytes) override;
    QByteArray readAll() override { return {}; }
    QString errorString() const override { return m_error; }

private:
    friend class SerialComTread;
    SerialComTread& m_worker;
    QString m_error; // the last read error the worker reported
};

// SerialComTread: the serial worker. A reader thread owns the port; the frames of every read are
// handed to the UI thread in one queued call and delivered there one by one, in order
// (frameReceived); the reader reads on when the batch is decoded. Reading is driven by the port's
// readyRead, so an answer is handed over as soon as its ">" arrives. Writes from the UI thread are
// queued to the reader (port()). Every call except the reader's own runs on the UI thread.
//
// Nothing here blocks on the other thread while that one may wait: the reader never waits on the UI
// thread, so OpenPort (which waits for the reader) and the destructor (which joins it) cannot
// deadlock, and stopping ends a pending hand-over at once. Both waits are bounded all the same: a
// driver stuck inside a call would otherwise freeze the window with it.
//
// A receiver of frameReceived may replace this worker (a sequence resumed by a frame opens the port
// again). Its owner then stops it and deletes it later (deleteLater); the hand-over in progress
// touches nothing of the worker once it is gone, should it be deleted at once all the same.
class SerialComTread : public QObject {
    Q_OBJECT
public:
    // Slow enough to cost nothing, fast enough that a technician sees the link blink.
    static constexpr int kHeartbeatMs = 250;
    // An open takes milliseconds; a port that has not answered by then is stuck in its driver.
    static constexpr int kOpenAnswerMs = 3000;
    // Ending the loop takes one turn of the reader's event loop, unless the reader is stuck in a call.
    static constexpr int kJoinMs = 3000;

    // The thread starts at once. makePort creates the port on the reader thread (a QtSerialPort by
    // default).
    explicit SerialComTread(std::function<SerialPort*()> makePort = {}, QObject* parent = nullptr);
    ~SerialComTread() override;

    // Opens the port on the reader thread and starts reading. True when connected. Waits at most
    // kOpenAnswerMs: a port that does not answer by then leaves this worker stopping
    // (portDidNotAnswer()).
    bool OpenPort(const QString& path, const QString& settings);
    // The last open was given up because the port did not answer in time.
    bool portDidNotAnswer() const { return m_noAnswer; }
    // bStopWorker = 1: the loop ends, the port is closed and stopped() follows. Frames not yet
    // delivered are dropped.
    void terminate();

    bool bConnected() const;
    bool bWorkerStopped() const;
    bool stopRequested() const;
    // The UI thread's side of the port, for writes; valid as long as this worker.
    SerialPort* port() const;
    // Workers destroyed while their thread was stuck in the driver, whose threads have not ended yet.
    static int threadsStillEnding() { return WorkerCore::stillEnding(); }
    // Why low-latency mode could not be set on the last open (empty when it was, or not asked).
    QString lowLatencyNote() const { return m_lowLatencyNote; }

signals:
    // UI thread, once per received frame, in order.
    void frameReceived(const QString& frameText);
    // A receiver of frameReceived threw; the next frame is delivered all the same.
    void handOverFailed(const QString& message);
    // Heartbeat, every kHeartbeatMs: shape colour and the connection state.
    void heartbeat(bool green, bool connected);
    // A fatal error, the device is gone: the worker is now not connected and the port closes.
    void readError(const QString& message);
    // An error that leaves the port usable (a framing or parity error, a write that failed): the
    // worker stays connected and goes on reading.
    void portError(const QString& message);
    // The loop has ended and the port is closed.
    void stopped();

private:
    friend class SerialReader;
    friend class WorkerPort;
    bool openPort(const QString& path, const PortSettings& settings);
    bool write(const QByteArray& bytes);
    void deliver(const QStringList& frames); // UI thread
    void readFailed(const QString& message); // UI thread
    Q_INVOKABLE void runQueued();            // the reader's calls

    // Everything that crosses between the two threads goes through the core's two queues and its
    // atomic flags; the signals are all emitted on this object's own thread.
    std::unique_ptr<WorkerCore> m_core;
    WorkerPort* m_port;
    QString m_lowLatencyNote;
    bool m_noAnswer = false;
};

} // namespace veltrix
