#pragma once

#include "app/clock.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace veltrix::sim {

class SimNetwork;

// Serves a SimNetwork on a pseudo-terminal pair: the program opens the slave path like the radio
// module's serial port; this side reads the frames the program writes from the master and writes the
// network's answers back, if asked at the byte rate of a baud rate (ten bits per byte). Lives on the
// thread that creates it, which must run an event loop.
class PtyModule : public QObject {
    Q_OBJECT
public:
    PtyModule(SimNetwork& network, Clock& clock, QObject* parent = nullptr);
    ~PtyModule() override;

    // Creates the pair and starts serving; false with *error set when the system refuses (or the
    // link below cannot be made).
    bool open(QString* error = nullptr);
    // Pulls the plug: both sides are closed, so the program's port reports an error, and the link is
    // removed, as a real module's device node goes away.
    void close();
    bool isOpen() const { return m_master >= 0; }
    // A fixed path for the module: every open points a symbolic link there at the new pty (replacing
    // what was there in one step), so that the program can store the port once. Empty: no link.
    void setLinkPath(const QString& linkPath) { m_linkPath = linkPath; }
    QString linkPath() const { return m_linkPath; }
    // The path the program opens: the link when there is one, else the pty ("/dev/pts/N"); empty
    // while closed.
    QString path() const { return isOpen() && !m_linkPath.isEmpty() ? m_linkPath : m_path; }
    // The pty itself ("/dev/pts/N"), whichever path the program is given; empty while closed.
    QString ptyPath() const { return m_path; }
    // paced: answers leave at baudRate / 10 bytes per second; otherwise at once.
    void setPacing(int baudRate, bool paced);
    int baudRate() const { return m_baud; }
    bool paced() const { return m_paced; }
    // Bytes waiting to go out on the paced line.
    qsizetype queuedBytes() const { return m_out.size(); }

signals:
    void opened(const QString& path);
    void closed();

private:
    bool makeLink(QString* error);
    void removeLink();
    void readMaster();
    void send(const QByteArray& bytes);
    void flush();
    void scheduleFlush(qint64 ms);

    SimNetwork& m_network;
    Clock& m_clock;
    int m_master = -1;
    int m_slave = -1; // held open so that the master stays usable while the program reopens its port
    QString m_path;
    QString m_linkPath;
    bool m_linked = false; // the link points at this module's pty
    QSocketNotifier* m_reader = nullptr;
    QByteArray m_out;
    Clock::TimerId m_flushTimer = 0;
    qint64 m_paceStartMs = 0;
    qint64 m_paceSent = 0;
    int m_baud = 38400;
    bool m_paced = false;
};

} // namespace veltrix::sim
