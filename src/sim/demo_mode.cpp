/*
 * Wires a simulated network, the pty module that serves it and its devices' memory file to one
 * clock, and starts them in that order.
 */
#include "sim/demo_mode.h"

#include "sim/scenario.h"

#include <QDir>

namespace veltrix::sim {

DemoMode::DemoMode(Clock& clock, QObject* parent)
    : QObject(parent), m_network(clock, this), m_module(m_network, clock, this),
      m_memory(m_network, clock, this) {}

void DemoMode::setModuleFolder(const QString& folder) {
    m_module.setLinkPath(QDir(folder).absoluteFilePath(QLatin1String(kModuleLinkName)));
}

bool DemoMode::start(const QString& scenarioPath, QString* error) {
    const ScenarioResult r = scenarioPath.isEmpty() ? demoScenario() : loadScenario(scenarioPath);
    if (!r.scenario) {
        if (error) *error = r.error;
        return false;
    }
    m_network.load(*r.scenario);
    // Runs after load(), because open() takes the scenario's devices as their factory state; a
    // memory problem only becomes the note.
    if (!m_memoryPath.isEmpty()) m_memoryNote = m_memory.open(m_memoryPath);
    m_module.setPacing(r.scenario->baudRate, r.scenario->paced);
    return m_module.open(error);
}

} // namespace veltrix::sim
