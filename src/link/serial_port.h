#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace veltrix {

// Line settings of the radio module's port ("38400,N,8,1").
struct PortSettings {
    int baudRate = 38400;
    QChar parity = QLatin1Char('N');
    int dataBits = 8;
    int stopBits = 1;
    // Parses the mode-command syntax "baud,parity,data,stop"; fields that do not convert keep the default.
    static PortSettings parse(const QString& text);
    QString toString() const;
};

// The one way in and out for bytes. Implementations: the Qt Serial Port (a real or pseudo terminal)
// and an in-memory port for tests and the built-in simulator.
//
// Threading: a port is used only on the thread it lives on. The Qt port lives on the serial worker's
// reader thread, which alone opens, reads, writes and closes it; the UI thread's writes reach it as
// queued calls (SerialComTread::port()). The in-memory port of the tests lives on the UI thread.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    virtual bool open(const QString& path, const PortSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Writes all bytes; false when the port is closed or the write failed.
    virtual bool write(const QByteArray& bytes) = 0;
    // Takes every byte received so far.
    virtual QByteArray readAll() = 0;
    virtual QString errorString() const = 0;

signals:
    void readyRead();
    // A read or write error; `fatal` means the device is gone (unplugged) and the port closed itself.
    void errorOccurred(const QString& message, bool fatal);
};

} // namespace veltrix
