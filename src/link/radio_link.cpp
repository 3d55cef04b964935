#include "link/radio_link.h"

#include "app/session.h"
#include "link/frame.h"
#include "link/serial_port.h"

namespace veltrix {

RadioLink::RadioLink(Session& session, QObject* parent) : QObject(parent), m_s(session) {}

void RadioLink::setConnected(bool connected) {
    if (connected == m_connected) return;
    m_connected = connected;
    emit connectedChanged(connected);
    m_s.seq.notify();
}

void RadioLink::SendRaw(const QString& text) {
    if (m_port) m_port->write(frame::toWire(text));
    m_s.rs232[QStringLiteral("ComMemo")].append(text);
    emit frameWritten(text);
}

} // namespace veltrix
