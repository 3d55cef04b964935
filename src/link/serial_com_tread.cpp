#include "link/serial_com_tread.h"

#include "link/qt_serial_port.h"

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

bool SerialReader::open(const QString& path, const PortSettings& settings) {
    if (m_owner.m_stop) return false;
    if (!m_port) {
        m_port = m_makePort ? m_makePort() : new QtSerialPort;
        m_port->setParent(this);
        connect(m_port, &SerialPort::readyRead, this, &SerialReader::onReadyRead);
        connect(m_port, &SerialPort::errorOccurred, this, &SerialReader::onError);
    }
    if (!m_port->open(path, settings)) return false;
    if (auto* qt = qobject_cast<QtSerialPort*>(m_port)) m_owner.m_lowLatencyNote = qt->lowLatencyNote();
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

void SerialReader::onReadyRead() {
    if (!m_port) return;
    const QByteArray bytes = m_port->readAll();
    if (!m_owner.m_connected || m_owner.m_stop) return;
    m_framer.feed(bytes, [this](const QString& frame) { handOver(frame); });
}

void SerialReader::onError(const QString& message, bool fatal) {
    (void)fatal;
    // Reported, then not connected; the program goes on and the port can be opened again.
    m_owner.m_connected = false;
    emit m_owner.readError(message);
}

void SerialReader::handOver(const QString& frame) {
    if (m_owner.m_stop) return;
    SerialComTread* owner = &m_owner;
    QMetaObject::invokeMethod(
        owner, [owner, frame]() { owner->deliver(frame); }, Qt::QueuedConnection);
    // Wait until the UI thread has decoded it; give up only when asked to stop.
    while (!m_owner.m_decoded.tryAcquire(1, 20))
        if (m_owner.m_stop) return;
}

void SerialReader::beat() {
    m_green = !m_green;
    emit m_owner.heartbeat(m_green, m_owner.m_connected.load());
}

SerialComTread::SerialComTread(std::function<SerialPort*()> makePort, QObject* parent)
    : QObject(parent), m_reader(new SerialReader(*this, std::move(makePort))) {
    m_thread.setObjectName(QStringLiteral("SerialComTread"));
    m_reader->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_reader, &SerialReader::begin);
    m_thread.start();
}

SerialComTread::~SerialComTread() {
    terminate();
    m_thread.wait();
    delete m_reader;
}

bool SerialComTread::OpenPort(const QString& path, const QString& settings) {
    if (m_stop || m_stopped) return false;
    const PortSettings parsed = PortSettings::parse(settings);
    bool ok = false;
    // The reader is not reading yet, so it cannot be waiting on the UI thread.
    QMetaObject::invokeMethod(
        m_reader, [&]() { ok = m_reader->open(path, parsed); }, Qt::BlockingQueuedConnection);
    return ok;
}

void SerialComTread::terminate() {
    if (m_stop.exchange(true)) return;
    m_decoded.release(); // a pending hand-over ends at once
    QMetaObject::invokeMethod(m_reader, &SerialReader::end, Qt::QueuedConnection);
}

SerialPort* SerialComTread::port() const {
    return m_stop ? nullptr : m_reader->port();
}

void SerialComTread::deliver(const QString& frame) {
    try {
        emit frameReceived(frame);
    } catch (const std::exception& e) {
        emit handOverFailed(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        emit handOverFailed(QStringLiteral("unknown error"));
    }
    m_decoded.release();
}

} // namespace veltrix
