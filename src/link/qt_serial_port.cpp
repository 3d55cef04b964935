#include "link/qt_serial_port.h"

#include "link/serial_platform_linux.h"

#include <QSerialPort>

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
    m_gone = false;
    m_port->clear(QSerialPort::AllDirections);
    m_port->setBaudRate(settings.baudRate);
    m_port->setDataBits(QSerialPort::DataBits(settings.dataBits));
    m_port->setParity(parityOf(settings.parity));
    m_port->setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setReadBufferSize(kReadAheadBytes);
    m_lowLatencyNote = platform::requestLowLatency(m_port->handle());
    return true;
}

void QtSerialPort::close() {
    if (m_port->isOpen()) m_port->close();
}

bool QtSerialPort::isOpen() const {
    return m_port->isOpen();
}

bool QtSerialPort::write(const QByteArray& bytes) {
    if (!m_port->isOpen() || m_gone) return false;
    if (m_port->write(bytes) != bytes.size()) return false;
    // Qt writes from its buffer when the descriptor is writable; flushing now saves a turn of the
    // event loop, and what the driver does not take yet still follows in order.
    m_port->flush();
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
        m_gone = true; // writes fail from now on, not only once the close below has run
        QMetaObject::invokeMethod(
            this, [this]() { close(); }, Qt::QueuedConnection);
    }
    emit errorOccurred(text, fatal);
}

} // namespace veltrix
