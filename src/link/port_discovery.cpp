#include "link/port_discovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace veltrix {

namespace {

QString readLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.read(4096)).trimmed();
}

} // namespace

PortDiscovery::PortDiscovery() {
    const QByteArray env = qgetenv("VELTRIX_SYSFS_ROOT");
    m_sysfsRoot = env.isEmpty() ? QStringLiteral("/sys") : QString::fromLocal8Bit(env);
}

QString PortDiscovery::describe(const QString& ttyName) const {
    // class/tty/<name>/device points at the USB interface (ttyACM) or at the usb-serial port below it
    // (ttyUSB). Walk up to the USB device (the folder with idVendor), collecting the interface string
    // on the way and the product string there.
    const QString link = m_sysfsRoot + QStringLiteral("/class/tty/") + ttyName + QStringLiteral("/device");
    QString dir = QFileInfo(link).canonicalFilePath();
    if (dir.isEmpty()) return {};
    QStringList parts;
    for (int depth = 0; depth < 4 && !dir.isEmpty(); ++depth) {
        const QString interfaceText = readLine(dir + QStringLiteral("/interface"));
        if (!interfaceText.isEmpty()) parts << interfaceText;
        if (QFileInfo::exists(dir + QStringLiteral("/idVendor"))) {
            const QString product = readLine(dir + QStringLiteral("/product"));
            if (!product.isEmpty()) parts.prepend(product);
            return parts.join(QLatin1Char(' '));
        }
        dir = QFileInfo(dir).path();
    }
    return {}; // not a USB device
}

QList<PortInfo> PortDiscovery::systemPorts() const {
    QList<PortInfo> ports;
    QDir tty(m_sysfsRoot + QStringLiteral("/class/tty"));
    QStringList names = tty.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        // Virtual consoles and ptys have no device behind them.
        if (!QFileInfo(tty.filePath(name) + QStringLiteral("/device")).exists()) continue;
        ports.append({name, describe(name)});
    }
    if (!m_modulePath.isEmpty()) ports.append({m_modulePath, QString::fromLatin1(kVirtualDescription)});
    return ports;
}

QList<PortInfo> PortDiscovery::modulePorts() const {
    QList<PortInfo> modules;
    for (const PortInfo& p : systemPorts())
        if (p.description.contains(QLatin1String(kModuleMark))) modules.append(p);
    return modules;
}

QStringList PortDiscovery::moduleNames() const {
    QStringList names;
    for (const PortInfo& p : modulePorts())
        names << p.name;
    return names;
}

QStringList PortDiscovery::systemNames() const {
    QStringList names;
    for (const PortInfo& p : systemPorts())
        names << p.name;
    return names;
}

bool PortDiscovery::isModule(const QString& configuredPort) const {
    if (configuredPort.isEmpty()) return false;
    const QStringList modules = moduleNames();
    return std::any_of(modules.begin(), modules.end(), [&](const QString& name) {
        return name.compare(configuredPort, Qt::CaseInsensitive) == 0;
    });
}

bool PortDiscovery::isPresent(const QString& configuredPort) const {
    if (!isModule(configuredPort)) return false;
    // A sysfs entry comes and goes with the device; the --module path is listed all the time.
    return !configuredPort.startsWith(QLatin1Char('/')) || QFileInfo::exists(configuredPort);
}

QString PortDiscovery::portPath(const QString& name) {
    if (name.startsWith(QLatin1Char('/'))) return name;
    return QStringLiteral("/dev/") + name;
}

} // namespace veltrix
