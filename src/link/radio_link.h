#pragma once

#include <QObject>
#include <QString>

namespace veltrix {

class Session;
class SerialPort;

// The write side of the radio link, on the UI thread: raw writes and the send operations that build
// frames. The reader side (the serial worker) reports connection state here.
class RadioLink : public QObject {
    Q_OBJECT
public:
    explicit RadioLink(Session& session, QObject* parent = nullptr);

    // The worker's bConnected: true while the port is open and read from.
    bool bConnected() const { return m_connected; }
    void setConnected(bool connected);

    // The port that writes go to; may be null (nothing is written).
    void setPort(SerialPort* port) { m_port = port; }
    SerialPort* port() const { return m_port; }

    // Writes the text as 8-bit characters in one write and appends it to the communication window's
    // ComMemo. Does not look at bConnected: callers do.
    void SendRaw(const QString& text);

signals:
    void connectedChanged(bool connected);
    void frameWritten(const QString& frame);

private:
    Session& m_s;
    SerialPort* m_port = nullptr;
    bool m_connected = false;
};

} // namespace veltrix
