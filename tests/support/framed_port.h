#pragma once

#include "app/sequencer.h"
#include "link/framer.h"
#include "link/serial_port.h"

#include <QObject>
#include <QStringList>

namespace veltrix::test {

// The reading side of the link without its thread: the bytes a port receives are cut by the product's
// Framer and each frame is handed to the sequencer (which runs the decoder), as the serial worker
// hands frames over. Stops listening when destroyed.
class FramedPort {
public:
    FramedPort(SerialPort& port, Sequencer& seq) {
        QObject::connect(&port, &SerialPort::readyRead, &m_context, [this, &port, &seq]() {
            m_framer.feed(port.readAll(), [this, &seq](const QString& text) {
                handedOver << text;
                seq.deliverFrame(text);
            });
        });
    }

    // Every frame handed over, without "<" and ">".
    QStringList handedOver;

private:
    QObject m_context;
    Framer m_framer;
};

} // namespace veltrix::test
