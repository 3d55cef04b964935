#pragma once

#include <QObject>
#include <QString>

namespace veltrix {

class Sequencer;
class SerialPort;
class Field;
struct LinkMainFields;
struct CommunicationWindowModel;

// The write side of the radio link, on the UI thread: raw and timed writes and the send operations
// that build frames from the console's address edits. The reader side (the serial worker) reports
// connection state here.
class RadioLink : public QObject {
    Q_OBJECT
public:
    // The sequencer learns of every change of the connection; the pages give the address edits, the
    // free-text boxes and the memos the frames are echoed to.
    RadioLink(Sequencer& seq, LinkMainFields& fields, CommunicationWindowModel& comWindow,
              QObject* parent = nullptr);

    // The worker's bConnected: true while the port is open and read from.
    bool bConnected() const { return m_connected; }
    void setConnected(bool connected);

    // The port that writes go to; may be null (nothing is written).
    void setPort(SerialPort* port) { m_port = port; }
    SerialPort* port() const { return m_port; }

    // Writes the text as 8-bit characters in one write and appends it to the communication window's
    // ComMemo. Does not look at bConnected: callers do.
    void SendRaw(const QString& text);
    // The text is a whole frame "<" + body + ">" without checksum: inserts the checksum and writes the
    // frame one byte per write, with a BusyDelay of dspSleepTime ms after each byte while ckDelay is
    // checked; then echoes the frame to ComMemo and ComLog. Writes whether or not the port is open.
    void SendFrameTimed(const QString& text);
    // Spins for ms milliseconds on the real clock without processing events (a per-byte pause for
    // slow receivers; it deliberately blocks the UI thread).
    static void BusyDelay(double ms);

    // The console's send operations: build the addressed frame from the address edits of the page,
    // and only when connected write it and echo it (REFUNIT, EXHBOX: Memo1 and ComLog; HKC: Memo3).
    // `sender` is the PC's type and id, "PCU999".
    void SendCommandToREFUNIT(const QString& sender, const QString& command);
    void SendCommandToEXHBOX(const QString& sender, const QString& command);
    void SendCommandToHKCUNIT(const QString& sender, const QString& command);
    void SendCommandToHKCGROUP(const QString& sender, const QString& command);

    // Free-text senders: "<" + text + checksum + ">".
    void btnSendCommand1Click();      // Edit1, when connected, echoed to Memo1
    void btnSendCommandHCClick();     // Edit3, when connected, echoed to Memo1
    void btnSendManualCommandClick(); // txtManualCommand through SendFrameTimed; nothing when empty
    void Button2Click();              // the communication window's SerialCommandEdit, SendFrameTimed

signals:
    void connectedChanged(bool connected);
    void frameWritten(const QString& frame);

private:
    void sendAddressed(const QString& frame, Field& memo, bool toComLog);

    Sequencer& m_seq;
    LinkMainFields& m_fields;
    CommunicationWindowModel& m_com;
    SerialPort* m_port = nullptr;
    bool m_connected = false;
};

} // namespace veltrix
