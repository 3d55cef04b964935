#pragma once

#include "app/sequencer.h"
#include "link/serial_port.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace veltrix::test {

// The reading side of the link, cut minimally for tests: "<" starts a frame, ">" ends it, and the text
// between is handed to the sequencer (which runs the decoder), as the serial worker hands frames over.
// Bytes outside a frame are dropped. Stops listening when destroyed.
class FrameCutter {
public:
    FrameCutter(SerialPort& port, Sequencer& seq) {
        QObject::connect(&port, &SerialPort::readyRead, &m_context, [this, &port, &seq]() {
            for (char ch : port.readAll()) {
                if (ch == '<') {
                    m_frame.clear();
                    m_inFrame = true;
                } else if (ch == '>' && m_inFrame) {
                    m_inFrame = false;
                    const QString text = QString::fromLatin1(m_frame);
                    handedOver << text;
                    seq.deliverFrame(text);
                } else if (m_inFrame) {
                    m_frame.append(ch);
                }
            }
        });
    }

    // Every frame handed over, without "<" and ">".
    QStringList handedOver;

private:
    QObject m_context;
    QByteArray m_frame;
    bool m_inFrame = false;
};

} // namespace veltrix::test
