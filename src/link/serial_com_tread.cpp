#include "link/serial_com_tread.h"

#include "link/qt_serial_port.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <condition_variable>
#include <exception>
#include <memory>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#define VELTRIX_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELTRIX_TSAN_BUILD 1
#endif
#endif

#ifdef VELTRIX_TSAN_BUILD
// Qt is not built with ThreadSanitizer, so it cannot see that QThread::wait() orders the finishing
// thread's last steps before the join returns: the condition variable QThread signals as its thread
// ends would be reported as destroyed while in use when the worker is deleted. Only that pair, which
// lies wholly inside Qt, is suppressed.
extern "C" const char* __tsan_default_suppressions() {
    return "race:QWaitCondition::wakeAll\n";
}
#endif

namespace veltrix {

void CallQueue::post(std::function<void()> call) {
    // The wake-up is posted under the lock too: whoever takes the lock next (the receiver's owner
    // about to delete it, say) comes after this call's last touch of the receiver.
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiver) return;
    const bool wake = m_calls.empty(); // otherwise a wake-up is on its way already
    m_calls.push_back(std::move(call));
    if (wake) QMetaObject::invokeMethod(m_receiver, "runQueued", Qt::QueuedConnection);
}

void CallQueue::runAll() {
    std::deque<std::function<void()>> calls;
    QObject* receiver = nullptr;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        calls.swap(m_calls);
        receiver = m_receiver;
    }
    if (!receiver) return;
    if (!m_callsMayDeleteReceiver) {
        for (const auto& call : calls)
            call();
        return;
    }
    // Only locals are touched once a call has run: it may have deleted the receiver and this queue.
    const QPointer<QObject> alive(receiver);
    for (const auto& call : calls) {
        call();
        if (!alive) return;
    }
}

void CallQueue::clear() {
    std::deque<std::function<void()>> dropped;
    const std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_calls);
}

void CallQueue::detach() {
    std::deque<std::function<void()>> dropped;
    const std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_calls);
    m_receiver = nullptr;
}

namespace {
// Cores whose threads could not be joined, until those threads end. Never destroyed: a thread still
// stuck when the program exits keeps using its core to the last.
std::vector<WorkerCore*>& coresStillEnding() {
    static auto* cores = new std::vector<WorkerCore*>;
    return *cores;
}
} // namespace

WorkerCore::WorkerCore(SerialComTread& owner, std::function<SerialPort*()> makePort)
    : reader(new SerialReader(*this, &owner, std::move(makePort))), toUi(owner, true) {
    thread.setObjectName(QStringLiteral("SerialComTread"));
    reader->moveToThread(&thread);
    connect(&thread, &QThread::started, reader, &SerialReader::begin);
}

WorkerCore::~WorkerCore() {
    std::erase(coresStillEnding(), this);
    thread.wait();
    // What the reader posted last is moot now; taking the queue's lock also orders the reader's
    // last steps before the delete below.
    toUi.clear();
    delete reader;
}

void WorkerCore::letGo(std::unique_ptr<WorkerCore> owned) {
    WorkerCore* core = owned.release();
    coresStillEnding().push_back(core);
    // Freed on this (the UI) thread once the thread has ended; it may have ended just now.
    connect(&core->thread, &QThread::finished, core, &QObject::deleteLater);
    if (core->thread.isFinished()) core->deleteLater();
}

int WorkerCore::stillEnding() {
    return int(coresStillEnding().size());
}

SerialReader::SerialReader(WorkerCore& core, SerialComTread* owner, std::function<SerialPort*()> makePort)
    : m_core(core), m_owner(owner), m_makePort(std::move(makePort)) {}

void SerialReader::runQueued() {
    m_core.toReader.runAll();
}

void SerialReader::begin() {
    m_core.connected = false;
    if (m_core.stop) return;
    m_core.stopped = false;
    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(SerialComTread::kHeartbeatMs);
    connect(m_heartbeat, &QTimer::timeout, this, &SerialReader::beat);
    m_heartbeat->start();
}

bool SerialReader::open(const QString& path, const PortSettings& settings, QString* lowLatencyNote) {
    if (m_core.stop) return false;
    if (!m_port) {
        m_port = m_makePort ? m_makePort() : new QtSerialPort;
        m_port->setParent(this);
        connect(m_port, &SerialPort::readyRead, this, &SerialReader::onReadyRead);
        connect(m_port, &SerialPort::errorOccurred, this, &SerialReader::onError);
    }
    if (!m_port->open(path, settings)) return false;
    // An open that returned only after the UI thread gave up on it: the worker is stopping.
    if (m_core.stop) {
        m_port->close();
        return false;
    }
    if (auto* qt = qobject_cast<QtSerialPort*>(m_port)) *lowLatencyNote = qt->lowLatencyNote();
    m_framer.reset();
    m_core.connected = true;
    return true;
}

void SerialReader::end() {
    m_core.connected = false;
    delete m_heartbeat;
    m_heartbeat = nullptr;
    if (m_port) {
        m_port->close();
        delete m_port;
        m_port = nullptr;
    }
    m_core.stopped = true;
    SerialComTread* owner = m_owner;
    m_core.toUi.post([owner]() { emit owner->stopped(); });
    thread()->quit();
}

void SerialReader::write(const QByteArray& bytes) {
    // A closed port drops the bytes, as a write to a closed port fails silently.
    if (m_port) m_port->write(bytes);
}

void SerialReader::batchDecoded() {
    m_handingOver = false;
    onReadyRead(); // what arrived meanwhile
}

void SerialReader::onReadyRead() {
    if (!m_port || m_handingOver) return;
    const QByteArray bytes = m_port->readAll();
    if (bytes.isEmpty() || !m_core.connected || m_core.stop) return;
    QStringList frames;
    m_framer.feed(bytes, [&frames](const QString& frame) { frames << frame; });
    if (frames.isEmpty()) return;
    m_handingOver = true;
    SerialComTread* owner = m_owner;
    m_core.toUi.post([owner, frames = std::move(frames)]() { owner->deliver(frames); });
}

void SerialReader::onError(const QString& message, bool fatal) {
    SerialComTread* owner = m_owner;
    if (!fatal) {
        // The port is still ours (a framing or parity error, a write that failed once): reading goes
        // on, or the link would stay deaf to every answer while its writes still go out.
        m_core.toUi.post([owner, message]() { emit owner->portError(message); });
        return;
    }
    // The device is gone: reported, then not connected; the program goes on and the port can be
    // opened again.
    m_core.connected = false;
    m_core.toUi.post([owner, message]() { owner->readFailed(message); });
}

void SerialReader::beat() {
    m_green = !m_green;
    SerialComTread* owner = m_owner;
    m_core.toUi.post([owner, green = m_green, connected = m_core.connected.load()]() {
        emit owner->heartbeat(green, connected);
    });
}

WorkerPort::WorkerPort(SerialComTread& worker) : SerialPort(&worker), m_worker(worker) {}

bool WorkerPort::open(const QString& path, const PortSettings& settings) {
    return m_worker.openPort(path, settings);
}

void WorkerPort::close() {
    m_worker.terminate();
}

bool WorkerPort::isOpen() const {
    return m_worker.bConnected();
}

bool WorkerPort::write(const QByteArray& bytes) {
    return m_worker.write(bytes);
}

SerialComTread::SerialComTread(std::function<SerialPort*()> makePort, QObject* parent)
    : QObject(parent), m_core(std::make_unique<WorkerCore>(*this, std::move(makePort))),
      m_port(new WorkerPort(*this)) {
    m_core->thread.start();
}

SerialComTread::~SerialComTread() {
    terminate();
    if (m_core->thread.wait(QDeadlineTimer(kJoinMs))) {
        m_core.reset();
        return;
    }
    // The reader is stuck in a call into its driver. Waiting longer would freeze the window, and the
    // thread still uses the core: it is let go of, with its queue to this object cut, and freed once
    // the call returns and the thread ends (the end() queued above comes next there).
    qWarning().noquote() << "serial thread did not end within" << kJoinMs << "ms; left to end by itself";
    m_core->toUi.detach();
    WorkerCore::letGo(std::move(m_core));
}

bool SerialComTread::bConnected() const {
    return m_core->connected.load();
}

bool SerialComTread::bWorkerStopped() const {
    return m_core->stopped.load();
}

bool SerialComTread::stopRequested() const {
    return m_core->stop.load();
}

void SerialComTread::runQueued() {
    m_core->toUi.runAll();
}

bool SerialComTread::OpenPort(const QString& path, const QString& settings) {
    return openPort(path, PortSettings::parse(settings));
}

bool SerialComTread::openPort(const QString& path, const PortSettings& settings) {
    m_noAnswer = false;
    // Until a stop request queues end(), the reader thread runs and will take this call.
    if (m_core->stop || m_core->stopped) return false;
    struct Reply {
        std::mutex mutex;
        std::condition_variable done;
        bool ready = false;
        bool ok = false;
        QString note;
    };
    // Shared with the call: a reply that comes after this wait gave up lands in it all the same.
    auto reply = std::make_shared<Reply>();
    SerialReader* reader = m_core->reader;
    m_core->toReader.post([reader, path, settings, reply]() {
        QString note;
        const bool ok = reader->open(path, settings, &note);
        const std::lock_guard<std::mutex> lock(reply->mutex);
        reply->ok = ok;
        reply->note = note;
        reply->ready = true;
        reply->done.notify_one();
    });
    // The reader never waits on this thread, so waiting for it here cannot deadlock; but its driver
    // may never return, and this is the UI thread.
    std::unique_lock<std::mutex> lock(reply->mutex);
    if (!reply->done.wait_for(lock, std::chrono::milliseconds(kOpenAnswerMs),
                              [&reply]() { return reply->ready; })) {
        lock.unlock();
        m_noAnswer = true;
        // Nothing more goes through a reader that is stuck; should the open still return, the port
        // is closed again.
        terminate();
        return false;
    }
    m_lowLatencyNote = reply->note;
    return reply->ok;
}

void SerialComTread::terminate() {
    if (m_core->stop.exchange(true)) return;
    // Behind the writes queued so far, so they still go out before the port closes.
    SerialReader* reader = m_core->reader;
    m_core->toReader.post([reader]() { reader->end(); });
}

SerialPort* SerialComTread::port() const {
    return m_port;
}

bool SerialComTread::write(const QByteArray& bytes) {
    if (m_core->stop) return false;
    SerialReader* reader = m_core->reader;
    m_core->toReader.post([reader, bytes]() { reader->write(bytes); });
    return true;
}

void SerialComTread::readFailed(const QString& message) {
    m_port->m_error = message;
    emit readError(message);
}

void SerialComTread::deliver(const QStringList& frames) {
    // A receiver may replace this worker; then nothing of it may be touched once it is gone.
    const QPointer<SerialComTread> alive(this);
    for (const QString& frame : frames) {
        if (m_core->stop) return; // stopped: the rest is dropped and end() is already queued
        bool failed = false;
        QString message;
        try {
            emit frameReceived(frame);
        } catch (const std::exception& e) {
            failed = true;
            message = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failed = true;
            message = QStringLiteral("unknown error");
        }
        if (!alive) return;
        if (failed) {
            emit handOverFailed(message);
            if (!alive) return;
        }
    }
    SerialReader* reader = m_core->reader;
    m_core->toReader.post([reader]() { reader->batchDecoded(); });
}

} // namespace veltrix
