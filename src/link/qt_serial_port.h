#pragma once

#include "link/serial_port.h"

#include <atomic>

class QSerialPort;

namespace veltrix {

// The serial port of the radio module (or a pseudo terminal standing in for it) through Qt Serial
// Port. Lives on the serial reader's thread: open, close and readAll run there and readyRead is
// emitted there. write() may be called from the UI thread while the reader reads: it goes straight to
// the file descriptor, which the kernel allows for one reader and one writer.
class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject* parent = nullptr);
    ~QtSerialPort() override;

    bool open(const QString& path, const PortSettings& settings) override;
    void close() override;
    bool isOpen() const override { return m_fd.load() >= 0; }
    bool write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    QString errorString() const override;

    // Empty when the driver accepted low-latency mode; otherwise why not (a pty, a built-in UART).
    QString lowLatencyNote() const { return m_lowLatencyNote; }

private:
    void onError(int error);

    QSerialPort* m_port;
    std::atomic<int> m_fd{-1};
    QString m_lowLatencyNote;
};

} // namespace veltrix
