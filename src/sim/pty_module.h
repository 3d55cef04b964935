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

    // Creates the pair and starts serving; false with *error set when the system refuses.
    bool open(QString* error = nullptr);
    // Pulls the plug: both sides are closed, so the program's port reports an error.
    void close();
    bool isOpen() const { return m_master >= 0; }
    // The path the program opens ("/dev/pts/N"); empty while closed.
    QString path() const { return m_path; }
    // paced: answers leave at baudRate / 10 bytes per second; otherwise at once.
    void setPacing(int baudRate, bool paced);
    int baudRate() const { return m_baud; }
    bool paced() const { return m_paced; }

signals:
    void opened(const QString& path);
    void closed();

private:
    void readMaster();
    void send(const QByteArray& bytes);
    void flush();
    void scheduleFlush(qint64 ms);

    SimNetwork& m_network;
    Clock& m_clock;
    int m_master = -1;
    int m_slave = -1; // held open so that the master stays usable while the program reopens its port
    QString m_path;
    QSocketNotifier* m_reader = nullptr;
    QByteArray m_out;
    Clock::TimerId m_flushTimer = 0;
    qint64 m_paceStartMs = 0;
    qint64 m_paceSent = 0;
    int m_baud = 38400;
    bool m_paced = false;
};

} // namespace veltrix::sim
