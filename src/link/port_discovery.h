#pragma once

#include <QList>
#include <QString>

namespace veltrix {

// One serial port as discovery sees it: its name ("ttyUSB0", or a path given with --module) and the
// USB description the driver reports (product and interface strings), empty when there is none.
struct PortInfo {
    QString name;
    QString description;
    bool operator==(const PortInfo&) const = default;
};

// Finds the radio module and the serial ports on Linux by reading sysfs: the module list is every USB
// serial port whose description contains "AMB84"; the system list is every serial device node. A path
// given with --module counts as a module described "AMB84 virtual module". The sysfs root can be moved
// with VELTRIX_SYSFS_ROOT so that tests run this parser on a fixture tree. Any thread; no state but
// its configuration.
class PortDiscovery {
public:
    static constexpr const char* kModuleMark = "AMB84";
    static constexpr const char* kVirtualDescription = "AMB84 virtual module";

    PortDiscovery();

    void setModulePath(const QString& path) { m_modulePath = path; }
    void setSysfsRoot(const QString& root) { m_sysfsRoot = root; }
    QString sysfsRoot() const { return m_sysfsRoot; }

    // Every tty with a device behind it (real serial ports, USB adapters), sorted by name, and the
    // --module path.
    QList<PortInfo> systemPorts() const;
    // The ports of the radio modules, in discovery order (by name; the --module path last).
    QList<PortInfo> modulePorts() const;
    QStringList moduleNames() const;
    QStringList systemNames() const;
    // Whether the configured port belongs to a radio module (names compare without regard to case).
    bool isModule(const QString& configuredPort) const;
    // Whether the configured port belongs to a module that is there now: listed, and for a path given
    // with --module (listed whether or not it exists) its device node exists.
    bool isPresent(const QString& configuredPort) const;
    // "/dev/" + name; a name that is already a path (the --module option) is used as it is.
    static QString portPath(const QString& name);

private:
    QString describe(const QString& ttyName) const;

    QString m_sysfsRoot;
    QString m_modulePath;
};

} // namespace veltrix
