#include "link/qt_serial_port.h"

#include <QSerialPort>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace veltrix {

namespace {

QSerialPort::Parity parityOf(QChar c) {
    switch (c.toUpper().toLatin1()) {
    case 'E':
        return QSerialPort::EvenParity;
    case 'O':
        return QSerialPort::OddParity;
    case 'M':
        return QSerialPort::MarkParity;
    case 'S':
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

// USB serial adapters hold received bytes up to 16 ms before passing them on; low-latency mode makes
// the FTDI driver flush every millisecond. Returns why it could not be set, or nothing.
QString requestLowLatency(int fd) {
    serial_struct ss;
    std::memset(&ss, 0, sizeof ss);
    if (::ioctl(fd, TIOCGSERIAL, &ss) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    if (ss.flags & ASYNC_LOW_LATENCY) return {};
    ss.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &ss) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace

QtSerialPort::QtSerialPort(QObject* parent) : SerialPort(parent), m_port(new QSerialPort(this)) {
    connect(m_port, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { onError(int(e)); });
}

QtSerialPort::~QtSerialPort() {
    close();
}

bool QtSerialPort::open(const QString& path, const PortSettings& settings) {
    close();
    m_port->setPortName(path);
    if (!m_port->open(QIODevice::ReadWrite)) return false;
    m_port->clear(QSerialPort::AllDirections);
    m_port->setBaudRate(settings.baudRate);
    m_port->setDataBits(QSerialPort::DataBits(settings.dataBits));
    m_port->setParity(parityOf(settings.parity));
    m_port->setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setReadBufferSize(0);
    const int fd = int(m_port->handle());
    m_lowLatencyNote = requestLowLatency(fd);
    errno = 0; // a refused ioctl must not colour a later error report
    m_fd.store(fd);
    return true;
}

void QtSerialPort::close() {
    m_fd.store(-1);
    if (m_port->isOpen()) m_port->close();
}

bool QtSerialPort::write(const QByteArray& bytes) {
    const int fd = m_fd.load();
    if (fd < 0) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The port is opened non-blocking; wait briefly for room in the output queue.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 100) <= 0) return false;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

QByteArray QtSerialPort::readAll() {
    return m_port->readAll();
}

QString QtSerialPort::errorString() const {
    return m_port->errorString();
}

void QtSerialPort::onError(int error) {
    const auto e = QSerialPort::SerialPortError(error);
    if (e == QSerialPort::NoError || !m_port->isOpen()) return;
    if (e == QSerialPort::TimeoutError) return;
    QString text = m_port->portName() + QStringLiteral(" : ") + m_port->errorString();
    // A hang-up reads as zero bytes without an error number; say what it means.
    if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError)
        text = m_port->portName() + QStringLiteral(" : read failed, the device is gone or hung up (") +
               m_port->errorString() + QLatin1Char(')');
    // A read that fails once fails again: the device is gone (unplugged, or the far end of a pty
    // closed) or no longer ours. The port closes itself, after Qt has left its read notification.
    const bool fatal =
        e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::PermissionError;
    m_port->clearError();
    if (fatal) {
        m_fd.store(-1);
        QMetaObject::invokeMethod(
            this, [this]() { close(); }, Qt::QueuedConnection);
    }
    emit errorOccurred(text, fatal);
}

} // namespace veltrix
