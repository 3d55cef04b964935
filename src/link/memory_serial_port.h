#pragma once

#include "link/serial_port.h"

#include <functional>

namespace veltrix {

// An in-memory serial port: tests (and the in-process simulator) feed the bytes the module would
// send, read back what the program wrote, inject an error or pull the plug. Single-threaded.
class MemorySerialPort : public SerialPort {
    Q_OBJECT
public:
    using SerialPort::SerialPort;

    bool open(const QString& path, const PortSettings& settings) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    QString errorString() const override { return m_error; }

    // Test side.
    void feed(const QByteArray& bytes); // bytes from the module; emits readyRead
    QByteArray takeWritten();           // everything the program wrote since the last call
    const QByteArray& written() const { return m_written; }
    void injectError(const QString& message); // a non-fatal read error
    void unplug();                            // the device disappears: fatal error, port closed
    void setAvailable(bool available) { m_available = available; } // false: open() fails
    // Called for every write, after it is recorded (the simulator listens here).
    std::function<void(const QByteArray&)> onWrite;

private:
    bool m_open = false;
    bool m_available = true;
    QByteArray m_rx;
    QByteArray m_written;
    QString m_error;
};

} // namespace veltrix
