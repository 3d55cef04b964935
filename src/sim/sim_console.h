#pragma once

#include <QString>

namespace veltrix::sim {

class PtyModule;
class SimNetwork;
struct Faults;
struct SimDevice;

// The simulator operator's commands, one text line each (from stdin or a local socket): list the
// devices, press a button, power a device off and on, unplug and plug the module, change faults.
// Every line gives a reply text.
class SimConsole {
public:
    SimConsole(SimNetwork& network, PtyModule* module) : m_network(network), m_module(module) {}

    QString execute(const QString& line);
    bool quitRequested() const { return m_quit; }

    static QString help();
    // One line: kind, UID, address, coupled and button bits, mode, Q nom, label.
    static QString describe(const SimDevice& d, bool button);
    static QString describe(const Faults& f);

private:
    SimNetwork& m_network;
    PtyModule* m_module;
    bool m_quit = false;
};

} // namespace veltrix::sim
