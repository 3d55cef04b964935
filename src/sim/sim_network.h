#pragma once

#include "app/clock.h"
#include "sim/scenario.h"
#include "sim/sim_device.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace veltrix {
class MemorySerialPort;
}

namespace veltrix::sim {

// The simulated air: every device of a scenario listening to the frames the PC sends and answering
// in the layouts the PC's decoder reads, at the simulated moment given by the injected clock, with
// the scenario's faults. Lives on one thread (the UI thread in demo mode).
class SimNetwork : public QObject {
    Q_OBJECT
public:
    explicit SimNetwork(Clock& clock, QObject* parent = nullptr);
    ~SimNetwork() override;

    void load(const Scenario& scenario);
    // Other devices, or the same ones in another state (their memory read back, their factory state);
    // answers not yet delivered are dropped. The faults stay.
    void setDevices(std::vector<SimDevice> devices);
    std::vector<SimDevice>& devices() { return m_devices; }
    const std::vector<SimDevice>& devices() const { return m_devices; }
    // By UID or by scenario label (without regard to case); null when none.
    SimDevice* device(const QString& uidOrLabel);

    const Faults& faults() const { return m_faults; }
    // New faults; the random generator starts again from their seed.
    void setFaults(const Faults& faults);
    void setButtonHoldMs(int ms) { m_buttonHoldMs = ms; }

    // The device's button: pressed now. A present device announces itself with a scan answer with
    // the button bit, sent unasked to the PC with the scenario's delay and faults; its scan answers
    // carry the button bit until one of them has carried it and the hold time has passed.
    bool pressButton(const QString& uidOrLabel);
    bool buttonBit(const SimDevice& d) const;
    // Powers a device off (it answers nothing) or on.
    bool setPresent(const QString& uidOrLabel, bool present);

    // The answers of every addressed device to one frame as the PC sends it ("<" ... checksum ">"),
    // in order; the devices' state changes as the command says. No timing and no faults. A frame with
    // a wrong checksum or an unknown layout is not heard.
    QStringList answersTo(const QString& frame);

    // Bytes the PC wrote. They are cut into frames; each frame's answers go to `output` after the
    // scenario's delay, with its faults.
    void receive(const QByteArray& bytes);
    // Where answer bytes go: the receive side of the port the PC reads.
    std::function<void(const QByteArray&)> output;
    // Puts the network behind an in-memory port: what the program writes is heard, answers are fed.
    void attach(MemorySerialPort& port);
    // Drops every answer not yet delivered.
    void cancelPending();
    int pendingCount() const { return int(m_pending.size()); }

signals:
    void frameReceived(const QString& frame);
    // A frame that no device takes: bad checksum, unknown layout, or not yet heard (attempt count).
    void frameIgnored(const QString& frame, const QString& reason);
    void answerDelivered(const QString& frame);
    void answerDropped(const QString& frame);
    void devicesChanged();

private:
    struct Command {
        bool byUid = false;
        QString uid;
        int site = -1;
        QString type;
        QString id;
        QChar group;
        QString command;
    };
    struct Seen {
        int count = 0;
        qint64 lastMs = 0;
    };
    static bool parse(const QString& frame, Command* out, QString* reason);
    bool addresses(const SimDevice& d, const Command& c) const;
    // A command to one addressed device: its state changes as the command says; returns its answers.
    QStringList execute(SimDevice& d, const Command& c);
    QStringList couple(SimDevice& d, const QString& arg);
    QStringList hkcCommand(SimDevice& d, const QString& command);
    // The memory reads and writes and the restart of refresh units and exhaust boxes; nothing when the
    // command is none of them.
    std::optional<QStringList> memoryCommand(SimDevice& d, const Command& c);
    QStringList unitCommand(SimDevice& d, const Command& c);
    QStringList boxCommand(SimDevice& d, const Command& c);
    QString scanAnswer(SimDevice& d);
    void handleFrame(const QString& frame);
    void schedule(const QString& answer);
    void deliverAt(qint64 atMs, const QByteArray& bytes, const QString& whole);
    double chance();

    Clock& m_clock;
    std::vector<SimDevice> m_devices;
    Faults m_faults;
    int m_buttonHoldMs = 5000;
    std::mt19937 m_random;
    QByteArray m_rx;
    QHash<QString, Seen> m_seen;
    qint64 m_airFreeAt = 0;
    std::set<Clock::TimerId> m_pending;
};

} // namespace veltrix::sim
