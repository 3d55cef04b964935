#pragma once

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
    explicit DemoMode(Clock& clock, QObject* parent = nullptr);

    // Loads the scenario (the shipped demo when the path is empty) and opens the pty. False with
    // *error set when the scenario does not read or the pty cannot be made.
    bool start(const QString& scenarioPath, QString* error);
    // The port the program opens as its radio module.
    QString portPath() const { return m_module.path(); }
    SimNetwork& network() { return m_network; }
    PtyModule& module() { return m_module; }

private:
    SimNetwork m_network;
    PtyModule m_module;
};

} // namespace veltrix::sim
