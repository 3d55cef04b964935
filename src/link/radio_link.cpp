/*
 * Builds frames and puts them on the air from the UI thread, then echoes each one to the memos and
 * emits frameWritten. SendRaw is the common path: it does nothing while the sequencer is closing
 * and writes only when a port is set. The four addressed senders build a frame and pass it to
 * sendAddressed, which writes it only while connected. SendFrameTimed instead inserts the checksum
 * itself and writes one byte at a time, with an optional busy pause after each byte. setConnected
 * records the reader's connection state and wakes the sequencer.
 */
#include "link/radio_link.h"

#include "app/numbers.h"
#include "app/sequencer.h"
#include "link/frame.h"
#include "link/link_pages.h"
#include "link/serial_port.h"

#include <QElapsedTimer>

namespace veltrix {

namespace {
// The site, sender, addressee, group and command are joined after "<00" and closed with ">", and
// then frame::withChecksum adds the checksum; sender "PCU999" and addressee "VNU" plus the ID edit
// sit side by side with no separator.
QString addressedFrame(const QString& site, const QString& sender, const QString& addressee,
                       const QString& group, const QString& command) {
    return frame::withChecksum(QStringLiteral("<00") + site + sender + addressee + group + command +
                               QLatin1Char('>'));
}
} // namespace

RadioLink::RadioLink(Sequencer& seq, LinkMainFields& fields, CommunicationWindowModel& comWindow,
                     QObject* parent)
    : QObject(parent), m_seq(seq), m_fields(fields), m_com(comWindow) {}

void RadioLink::setConnected(bool connected) {
    // Repeated reports of the same state neither emit connectedChanged nor wake the sequencer a
    // second time.
    if (connected == m_connected) return;
    m_connected = connected;
    emit connectedChanged(connected);
    m_seq.notify();
}

void RadioLink::SendRaw(const QString& text) {
    // A closed window puts nothing more on the air, whichever sequence is still unwinding.
    if (m_seq.closing()) return;
    // Without a port the text is still echoed and frameWritten still fires, so the memos show
    // frames that never left.
    if (m_port) m_port->write(frame::toWire(text));
    m_com.ComMemo.append(text);
    emit frameWritten(text);
}

void RadioLink::SendFrameTimed(const QString& text) {
    if (m_seq.closing()) return;
    const QString f = frame::withChecksum(text);
    const QByteArray wire = frame::toWire(f);
    const bool delay = m_fields.ckDelay.checked();
    // A sleep time that does not parse gives 0 ms, so there is no pause at all; "2.5" gives 2.5 ms
    // after each byte, so a 20-byte frame blocks for about 50 ms.
    const double ms = delay ? toReal(m_fields.dspSleepTime.text()).value_or(0) : 0;
    for (char byte : wire) {
        if (m_port) m_port->write(QByteArray(1, byte));
        if (delay) BusyDelay(ms);
    }
    m_com.ComMemo.append(f);
    m_fields.ComLog.append(f);
    emit frameWritten(f);
}

void RadioLink::BusyDelay(double ms) {
    QElapsedTimer t;
    t.start();
    // Nanoseconds are divided by 1e6 so that fractional milliseconds count; a value of zero or
    // less ends the loop before its first turn.
    while (double(t.nsecsElapsed()) / 1e6 < ms) {
    }
}

void RadioLink::sendAddressed(const QString& f, Field& memo, bool toComLog) {
    // When disconnected, nothing is written and nothing is echoed to the memo or the log.
    if (!m_connected) return;
    SendRaw(f);
    memo.append(f);
    if (toComLog) m_fields.ComLog.append(f);
}

void RadioLink::SendCommandToREFUNIT(const QString& sender, const QString& command) {
    sendAddressed(addressedFrame(m_fields.dspSite.text(), sender,
                                 QStringLiteral("VNU") + m_fields.dspID.text(), m_fields.dspGroup.text(),
                                 command),
                  m_fields.Memo1, true);
}

void RadioLink::SendCommandToEXHBOX(const QString& sender, const QString& command) {
    sendAddressed(addressedFrame(m_fields.dspSiteEXH.text(), sender,
                                 QStringLiteral("EXH") + m_fields.dspIDEXH.text(),
                                 m_fields.dspGroupEXH.text(), command),
                  m_fields.Memo1, true);
}

void RadioLink::SendCommandToHKCUNIT(const QString& sender, const QString& command) {
    sendAddressed(addressedFrame(m_fields.dspSiteHC.text(), sender,
                                 QStringLiteral("HKC") + m_fields.dspIDHC.text(), m_fields.dspGroupHC.text(),
                                 command),
                  m_fields.Memo3, false);
}

void RadioLink::SendCommandToHKCGROUP(const QString& sender, const QString& command) {
    // Addressed to the whole HKC group through the fixed "HKC999" instead of the unit ID edit.
    sendAddressed(addressedFrame(m_fields.dspSiteHC.text(), sender, QStringLiteral("HKC999"),
                                 m_fields.dspGroupHC.text(), command),
                  m_fields.Memo3, false);
}

void RadioLink::btnSendCommand1Click() {
    if (!m_connected) return;
    const QString f = frame::freeText(m_fields.Edit1.text());
    SendRaw(f);
    m_fields.Memo1.append(f);
}

void RadioLink::btnSendCommandHCClick() {
    if (!m_connected) return;
    const QString f = frame::freeText(m_fields.Edit3.text());
    SendRaw(f);
    m_fields.Memo1.append(f);
}

void RadioLink::btnSendManualCommandClick() {
    const QString text = m_fields.txtManualCommand.text();
    if (text.isEmpty()) return;
    // Copied into SerialCommandEdit so that Button2Click can send the same text again later.
    m_com.SerialCommandEdit.setText(text);
    SendFrameTimed(QLatin1Char('<') + text + QLatin1Char('>'));
}

void RadioLink::Button2Click() {
    // There is no connection or empty check here: an empty edit still sends "<>" with its
    // checksum.
    SendFrameTimed(QLatin1Char('<') + m_com.SerialCommandEdit.text() + QLatin1Char('>'));
}

} // namespace veltrix
