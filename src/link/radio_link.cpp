#include "link/radio_link.h"

#include "app/numbers.h"
#include "app/session.h"
#include "link/frame.h"
#include "link/serial_port.h"

#include <QElapsedTimer>

namespace veltrix {

namespace {
QString addressedFrame(const QString& site, const QString& sender, const QString& addressee,
                       const QString& group, const QString& command) {
    return frame::withChecksum(QStringLiteral("<00") + site + sender + addressee + group + command +
                               QLatin1Char('>'));
}
} // namespace

RadioLink::RadioLink(Session& session, QObject* parent) : QObject(parent), m_s(session) {}

void RadioLink::setConnected(bool connected) {
    if (connected == m_connected) return;
    m_connected = connected;
    emit connectedChanged(connected);
    m_s.seq.notify();
}

void RadioLink::SendRaw(const QString& text) {
    // A closed window puts nothing more on the air, whichever sequence is still unwinding.
    if (m_s.seq.closing()) return;
    if (m_port) m_port->write(frame::toWire(text));
    m_s.rs232[QStringLiteral("ComMemo")].append(text);
    emit frameWritten(text);
}

void RadioLink::SendFrameTimed(const QString& text) {
    if (m_s.seq.closing()) return;
    const QString f = frame::withChecksum(text);
    const QByteArray wire = frame::toWire(f);
    const bool delay = m_s.main[QStringLiteral("ckDelay")].checked();
    const double ms = delay ? toReal(m_s.main[QStringLiteral("dspSleepTime")].text()).value_or(0) : 0;
    for (char byte : wire) {
        if (m_port) m_port->write(QByteArray(1, byte));
        if (delay) BusyDelay(ms);
    }
    m_s.rs232[QStringLiteral("ComMemo")].append(f);
    m_s.main[QStringLiteral("ComLog")].append(f);
    emit frameWritten(f);
}

void RadioLink::BusyDelay(double ms) {
    QElapsedTimer t;
    t.start();
    while (double(t.nsecsElapsed()) / 1e6 < ms) {
    }
}

void RadioLink::sendAddressed(const QString& f, const char* memo, bool toComLog) {
    if (!m_connected) return;
    SendRaw(f);
    m_s.main[QLatin1String(memo)].append(f);
    if (toComLog) m_s.main[QStringLiteral("ComLog")].append(f);
}

void RadioLink::SendCommandToREFUNIT(const QString& sender, const QString& command) {
    FieldRegistry& m = m_s.main;
    sendAddressed(addressedFrame(m[QStringLiteral("dspSite")].text(), sender,
                                 QStringLiteral("VNU") + m[QStringLiteral("dspID")].text(),
                                 m[QStringLiteral("dspGroup")].text(), command),
                  "Memo1", true);
}

void RadioLink::SendCommandToEXHBOX(const QString& sender, const QString& command) {
    FieldRegistry& m = m_s.main;
    sendAddressed(addressedFrame(m[QStringLiteral("dspSiteEXH")].text(), sender,
                                 QStringLiteral("EXH") + m[QStringLiteral("dspIDEXH")].text(),
                                 m[QStringLiteral("dspGroupEXH")].text(), command),
                  "Memo1", true);
}

void RadioLink::SendCommandToHKCUNIT(const QString& sender, const QString& command) {
    FieldRegistry& m = m_s.main;
    sendAddressed(addressedFrame(m[QStringLiteral("dspSiteHC")].text(), sender,
                                 QStringLiteral("HKC") + m[QStringLiteral("dspIDHC")].text(),
                                 m[QStringLiteral("dspGroupHC")].text(), command),
                  "Memo3", false);
}

void RadioLink::SendCommandToHKCGROUP(const QString& sender, const QString& command) {
    FieldRegistry& m = m_s.main;
    sendAddressed(addressedFrame(m[QStringLiteral("dspSiteHC")].text(), sender, QStringLiteral("HKC999"),
                                 m[QStringLiteral("dspGroupHC")].text(), command),
                  "Memo3", false);
}

void RadioLink::btnSendCommand1Click() {
    if (!m_connected) return;
    const QString f = frame::freeText(m_s.main[QStringLiteral("Edit1")].text());
    SendRaw(f);
    m_s.main[QStringLiteral("Memo1")].append(f);
}

void RadioLink::btnSendCommandHCClick() {
    if (!m_connected) return;
    const QString f = frame::freeText(m_s.main[QStringLiteral("Edit3")].text());
    SendRaw(f);
    m_s.main[QStringLiteral("Memo1")].append(f);
}

void RadioLink::btnSendManualCommandClick() {
    const QString text = m_s.main[QStringLiteral("txtManualCommand")].text();
    if (text.isEmpty()) return;
    m_s.rs232[QStringLiteral("SerialCommandEdit")].setText(text);
    SendFrameTimed(QLatin1Char('<') + text + QLatin1Char('>'));
}

void RadioLink::Button2Click() {
    SendFrameTimed(QLatin1Char('<') + m_s.rs232[QStringLiteral("SerialCommandEdit")].text() +
                   QLatin1Char('>'));
}

} // namespace veltrix
