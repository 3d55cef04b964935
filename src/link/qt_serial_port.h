#pragma once

#include "link/serial_port.h"

class QSerialPort;

namespace veltrix {

// The serial port of the radio module (or a pseudo terminal standing in for it) through Qt Serial
// Port. Lives on the serial reader's thread and is used only there: open, close, readAll and write
// all run on that thread (the UI thread's writes reach it as queued calls through the serial worker),
// so nothing else ever touches its descriptor.
class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    // At most this many received bytes are held while the reader holds off reading (a batch of
    // frames is being decoded); beyond that the bytes wait in the driver.
    static constexpr qint64 kReadAheadBytes = 4096;

    explicit QtSerialPort(QObject* parent = nullptr);
    ~QtSerialPort() override;

    bool open(const QString& path, const PortSettings& settings) override;
    void close() override;
    bool isOpen() const override;
    // Queues the bytes behind earlier writes and sends what the driver takes at once; the rest
    // follows as the port drains, in order.
    bool write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    QString errorString() const override;

    // Empty when the driver accepted low-latency mode; otherwise why not (a pty, a built-in UART).
    QString lowLatencyNote() const { return m_lowLatencyNote; }

private:
    void onError(int error);

    QSerialPort* m_port;
    QString m_lowLatencyNote;
    bool m_gone = false; // a fatal error: the device is gone, the port closes itself
};

} // namespace veltrix
