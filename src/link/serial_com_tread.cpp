#include "link/serial_com_tread.h"

#include "link/qt_serial_port.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace veltrix {

SerialReader::SerialReader(SerialComTread& owner, std::function<SerialPort*()> makePort)
    : m_owner(owner), m_makePort(std::move(makePort)) {}

void SerialReader::begin() {
    m_owner.m_connected = false;
    if (m_owner.m_stop) return;
    m_owner.m_stopped = false;
    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(SerialComTread::kHeartbeatMs);
    connect(m_heartbeat, &QTimer::timeout, this, &SerialReader::beat);
    m_heartbeat->start();
}

bool SerialReader::open(const QString& path, const PortSettings& settings, QString* lowLatencyNote) {
    if (m_owner.m_stop) return false;
    if (!m_port) {
        m_port = m_makePort ? m_makePort() : new QtSerialPort;
        m_port->setParent(this);
        connect(m_port, &SerialPort::readyRead, this, &SerialReader::onReadyRead);
        connect(m_port, &SerialPort::errorOccurred, this, &SerialReader::onError);
    }
    if (!m_port->open(path, settings)) return false;
    if (auto* qt = qobject_cast<QtSerialPort*>(m_port)) *lowLatencyNote = qt->lowLatencyNote();
    m_framer.reset();
    m_owner.m_connected = true;
    return true;
}

void SerialReader::end() {
    m_owner.m_connected = false;
    delete m_heartbeat;
    m_heartbeat = nullptr;
    if (m_port) {
        m_port->close();
        delete m_port;
        m_port = nullptr;
    }
    m_owner.m_stopped = true;
    emit m_owner.stopped();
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
    if (bytes.isEmpty() || !m_owner.m_connected || m_owner.m_stop) return;
    QStringList frames;
    m_framer.feed(bytes, [&frames](const QString& frame) { frames << frame; });
    if (frames.isEmpty()) return;
    m_handingOver = true;
    SerialComTread* owner = &m_owner;
    QMetaObject::invokeMethod(
        owner, [owner, frames = std::move(frames)]() { owner->deliver(frames); }, Qt::QueuedConnection);
}

void SerialReader::onError(const QString& message, bool fatal) {
    (void)fatal;
    // Reported, then not connected; the program goes on and the port can be opened again.
    m_owner.m_connected = false;
    emit m_owner.readError(message);
}

void SerialReader::beat() {
    m_green = !m_green;
    emit m_owner.heartbeat(m_green, m_owner.m_connected.load());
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
    : QObject(parent), m_reader(new SerialReader(*this, std::move(makePort))), m_port(new WorkerPort(*this)) {
    m_thread.setObjectName(QStringLiteral("SerialComTread"));
    m_reader->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_reader, &SerialReader::begin);
    // Emitted on the reader thread; kept for errorString() on this one.
    connect(this, &SerialComTread::readError, m_port,
            [this](const QString& message) { m_port->m_error = message; });
    m_thread.start();
}

SerialComTread::~SerialComTread() {
    terminate();
    m_thread.wait();
    delete m_reader;
}

bool SerialComTread::OpenPort(const QString& path, const QString& settings) {
    return openPort(path, PortSettings::parse(settings));
}

bool SerialComTread::openPort(const QString& path, const PortSettings& settings) {
    // The reader thread runs until end(), which only a stop request queues.
    if (m_stop || m_stopped) return false;
    bool ok = false;
    QString note;
    // The reader never waits on this thread, so waiting for it here cannot deadlock.
    SerialReader* reader = m_reader;
    QMetaObject::invokeMethod(
        reader, [&]() { ok = reader->open(path, settings, &note); }, Qt::BlockingQueuedConnection);
    m_lowLatencyNote = note;
    return ok;
}

void SerialComTread::terminate() {
    if (m_stop.exchange(true)) return;
    // Behind the writes queued so far, so they still go out before the port closes.
    QMetaObject::invokeMethod(m_reader, &SerialReader::end, Qt::QueuedConnection);
}

SerialPort* SerialComTread::port() const {
    return m_port;
}

bool SerialComTread::write(const QByteArray& bytes) {
    if (m_stop) return false;
    SerialReader* reader = m_reader;
    // Queued calls to one object run in the order they were made: so do the writes.
    QMetaObject::invokeMethod(
        reader, [reader, bytes]() { reader->write(bytes); }, Qt::QueuedConnection);
    return true;
}

void SerialComTread::deliver(const QStringList& frames) {
    // A receiver may replace this worker; then nothing of it may be touched once it is gone.
    const QPointer<SerialComTread> alive(this);
    for (const QString& frame : frames) {
        if (m_stop) return; // stopped: the rest is dropped and end() is already queued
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
    QMetaObject::invokeMethod(m_reader, &SerialReader::batchDecoded, Qt::QueuedConnection);
}

} // namespace veltrix
