/*
 * Fed bytes wait in a buffer until readAll takes them, writes are recorded and passed to onWrite
 * only while open, and errors go out through errorOccurred, with unplug also closing the port.
 */
#include "link/memory_serial_port.h"

namespace veltrix {

bool MemorySerialPort::open(const QString& /*path*/, const PortSettings& /*settings*/) {
    if (!m_available) {
        m_error = QStringLiteral("No such file or directory");
        return false;
    }
    m_open = true;
    m_error.clear();
    return true;
}

bool MemorySerialPort::write(const QByteArray& bytes) {
    if (!m_open) return false;
    m_written += bytes;
    if (onWrite) onWrite(bytes);
    return true;
}

QByteArray MemorySerialPort::readAll() {
    QByteArray out;
    // Swapping empties the buffer, so each fed byte is read only once.
    out.swap(m_rx);
    return out;
}

void MemorySerialPort::feed(const QByteArray& bytes) {
    // Bytes fed to a closed port are dropped without a readyRead.
    if (!m_open) return;
    m_rx += bytes;
    emit readyRead();
}

QByteArray MemorySerialPort::takeWritten() {
    QByteArray out;
    out.swap(m_written);
    return out;
}

void MemorySerialPort::injectError(const QString& message) {
    m_error = message;
    emit errorOccurred(message, false);
}

void MemorySerialPort::unplug() {
    m_error = QStringLiteral("The device is not connected");
    // The port is closed before the signal, so handlers already see isOpen false and their writes
    // fail.
    m_open = false;
    emit errorOccurred(m_error, true);
}

} // namespace veltrix
