#pragma once

#include "app/clock.h"
#include "sim/sim_device.h"

#include <QObject>
#include <QString>

#include <map>
#include <vector>

namespace veltrix::sim {

class SimNetwork;

// What a device keeps over a power cut: its SGI address and coupling, its memory cells (flows, box
// type, running mode, ...), an exhaust box's unit list and the modes it was set to.
struct DeviceMemory {
    DeviceKind kind = DeviceKind::RefreshUnit;
    bool coupled = false;
    int site = 0;
    QChar group = QLatin1Char('A');
    int id = 0;
    std::map<int, int> cells;
    std::vector<UnitRef> units;
    QChar ventilationMode = QLatin1Char('A');
    QChar hkcMode = QLatin1Char('O');
    int hkcLevel = 0;
};

// Keeps the simulated devices' memory in a file of its own between runs, as real devices keep theirs:
// what the program wrote yesterday is there after a restart. The file is an INI file with a
// [simulator] section and one section per device UID; devices of other scenarios in it are kept. It is
// written a moment after the memory changes and when this object ends, always whole (a temporary file
// renamed over it). UI thread.
class DeviceMemoryFile : public QObject {
    Q_OBJECT
public:
    // How long after a change the file is written: a run that couples and configures many devices
    // writes it a few times, not after every frame.
    static constexpr qint64 kSaveDelayMs = 1000;

    DeviceMemoryFile(SimNetwork& network, Clock& clock, QObject* parent = nullptr);
    // Writes what is not saved yet.
    ~DeviceMemoryFile() override;

    // Takes the network's devices as they are now as their factory state, then gives them the memory
    // kept in the file. A missing or damaged file leaves the factory state. Returns a line for the log.
    QString open(const QString& path);
    QString path() const { return m_path; }
    // Writes the file when the memory differs from what it holds. False when it could not be written.
    bool save();
    // Every device back to its factory state, and the file deleted. False when the file stays (or
    // open() was never called).
    bool reset();

signals:
    // A line for the simulator's log: the file could not be written or deleted.
    void noted(const QString& line);

private:
    void changed();
    // The file's memories: those read from it, updated with the network's devices.
    std::map<QString, DeviceMemory> current() const;

    SimNetwork& m_network;
    Clock& m_clock;
    QString m_path;
    std::vector<SimDevice> m_factory;
    // Memories read from the file, also of devices the scenario does not have.
    std::map<QString, DeviceMemory> m_read;
    QString m_savedText;
    Clock::TimerId m_saveTimer = 0;
    bool m_failing = false;
};

} // namespace veltrix::sim
