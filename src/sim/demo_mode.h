#pragma once

#include "sim/device_memory.h"
#include "sim/pty_module.h"
#include "sim/sim_network.h"

#include <QObject>
#include <QString>

namespace veltrix::sim {

// The built-in demo: the simulator serving a scenario on a pty inside the program, so that the
// program finds it as its radio module. Lives on the UI thread.
class DemoMode : public QObject {
    Q_OBJECT
public:
    // The module's fixed name in the working folder.
    static constexpr const char* kModuleLinkName = "veltrix-sim-module";
    // The devices' memory, in the working folder's settings folder.
    static constexpr const char* kMemoryFileName = "simulator.ini";

    explicit DemoMode(Clock& clock, QObject* parent = nullptr);

    // The module appears as kModuleLinkName in this folder, a link to the pty of the run, so that the
    // port stored by the first-time-run wizard names the module again in the next run (a pty gets a
    // new number every time). Call before start().
    void setModuleFolder(const QString& folder);
    // The devices keep their memory in this file from one run to the next (a file of the working
    // folder's). Call before start().
    void setMemoryFile(const QString& path) { m_memoryPath = path; }
    // Loads the scenario (the shipped demo when the path is empty), gives its devices the memory they
    // kept and opens the pty. False with *error set when the scenario does not read, the pty cannot be
    // made or the link not be placed; a missing or damaged memory file is no error (memoryNote()).
    bool start(const QString& scenarioPath, QString* error);
    // What start() made of the memory file, for the log.
    QString memoryNote() const { return m_memoryNote; }
    DeviceMemoryFile& memory() { return m_memory; }
    // The port the program opens as its radio module: the link in the module folder when one was
    // given, else the pty.
    QString portPath() const { return m_module.path(); }
    SimNetwork& network() { return m_network; }
    PtyModule& module() { return m_module; }

private:
    SimNetwork m_network;
    PtyModule m_module;
    QString m_memoryPath;
    QString m_memoryNote;
    // Declared after the network: it writes the devices' memory when it ends.
    DeviceMemoryFile m_memory;
};

} // namespace veltrix::sim
