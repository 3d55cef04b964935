/*
 * Turns the simulated devices' memory into INI text and back, and keeps one file of it in step
 * with the network. memoryOf and applyMemory copy the remembered fields between a SimDevice and a
 * DeviceMemory, memoryIni writes a map of them keyed by UID, and parseMemory and readMemory read
 * it back, rejecting the whole file at the first bad section or key. DeviceMemoryFile::open()
 * records the network's devices as factory state, applies what the file holds and records the text
 * it would write. A devicesChanged signal starts one delayed save, and save() writes only when the
 * text differs from the recorded one.
 */
#include "sim/device_memory.h"

#include "app/ini_file.h"
#include "app/numbers.h"
#include "sim/sim_network.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <optional>

namespace veltrix::sim {

namespace {

const QString kHead = QStringLiteral("simulator");
const QString kFormat = QStringLiteral("1");
// A memory file of a few hundred devices is far smaller; anything larger is not one.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// The values ventmode and hkcmode may take; readMemory accepts only a single character from these.
const QString kVentModes = QStringLiteral("OAB012345");
const QString kHkcModes = QStringLiteral("HCO");

// True only for a non-empty string of digits; the empty string is false.
bool isDigits(const QString& s) {
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return !s.isEmpty();
}

// The uid is not copied, because it serves as the map key in every memory map.
DeviceMemory memoryOf(const SimDevice& d) {
    DeviceMemory m;
    m.kind = d.kind;
    m.coupled = d.coupled;
    m.site = d.site;
    m.group = d.group;
    m.id = d.id;
    m.cells = d.cells;
    m.units = d.units;
    m.ventilationMode = d.ventilationMode;
    m.hkcMode = d.hkcMode;
    m.hkcLevel = d.hkcLevel;
    return m;
}

void applyMemory(const DeviceMemory& m, SimDevice& d) {
    d.coupled = m.coupled;
    d.site = m.site;
    d.group = m.group;
    d.id = m.id;
    d.cells = m.cells;
    d.units = m.units;
    d.ventilationMode = m.ventilationMode;
    d.hkcMode = m.hkcMode;
    d.hkcLevel = m.hkcLevel;
}

// The head section carries format=1. Each device gets kind, coupled, site, group, id and one
// cell.N key per stored cell, plus the keys of its kind only: ventmode for a refresh unit, units
// for an exhaust box, hkcmode and hkclevel for a heating/cooling device. Memories are visited in
// UID order.
IniFile memoryIni(const std::map<QString, DeviceMemory>& memories) {
    IniFile ini;
    ini.setValue(kHead, QStringLiteral("format"), kFormat);
    for (const auto& [uid, m] : memories) {
        auto set = [&](const QString& key, const QString& value) { ini.setValue(uid, key, value); };
        set(QStringLiteral("kind"), kindCode(m.kind));
        set(QStringLiteral("coupled"), m.coupled ? QStringLiteral("1") : QStringLiteral("0"));
        set(QStringLiteral("site"), QString::number(m.site));
        set(QStringLiteral("group"), QString(m.group));
        set(QStringLiteral("id"), QString::number(m.id));
        for (const auto& [address, value] : m.cells)
            set(QStringLiteral("cell.%1").arg(address), QString::number(value));
        if (m.kind == DeviceKind::RefreshUnit) set(QStringLiteral("ventmode"), QString(m.ventilationMode));
        if (m.kind == DeviceKind::ExhaustBox) {
            QStringList units;
            // Each unit is written as its group letter and a three-digit id, e.g. group B with id
            // 12 gives B012, and the units are joined by commas.
            for (const UnitRef& u : m.units)
                units << QString(u.group) + zeroPad(u.id, 3);
            set(QStringLiteral("units"), units.join(QLatin1Char(',')));
        }
        if (m.kind == DeviceKind::HeatingCooling) {
            set(QStringLiteral("hkcmode"), QString(m.hkcMode));
            set(QStringLiteral("hkclevel"), QString::number(m.hkcLevel));
        }
    }
    return ini;
}

// One device's section; an error text, or an empty one.
QString readMemory(const IniFile& ini, const QString& uid, DeviceMemory& m) {
    const QString where = QStringLiteral("[%1] ").arg(uid);
    // The section name must be exactly 16 digits: 0123456789012345 passes, while a 15-digit or
    // lettered name rejects the file.
    if (uid.size() != 16 || !isDigits(uid)) return where + QStringLiteral("is not a 16-digit UID");
    // Kind is parsed before any other key, and its own key is skipped in the loop.
    if (!parseKind(ini.value(uid, QStringLiteral("kind")), &m.kind))
        return where + QStringLiteral("kind must be VNU, EXH or HKC");
    for (const QString& rawKey : ini.keys(uid)) {
        // Keys match case-insensitively, but error texts show the key as it was written.
        const QString key = rawKey.toLower();
        const QString value = ini.value(uid, rawKey);
        // A number is parsed only from plain digits, so signs, spaces and empty values fail every
        // number() check.
        const std::optional<int> n = isDigits(value) ? toInt(value) : std::nullopt;
        auto bad = [&](const QString& what) { return where + rawKey + QStringLiteral(": ") + what; };
        // Sets target only on success; otherwise returns an error naming the key and the range,
        // e.g. site=1200 gives "[uid] site: a whole number 0..999".
        auto number = [&](int& target, int lo, int hi) -> QString {
            if (!n || *n < lo || *n > hi) return bad(QStringLiteral("a whole number %1..%2").arg(lo).arg(hi));
            target = *n;
            return {};
        };
        // Exactly one allowed character: ventmode=3 passes, while ventmode=X or ventmode=AB fail.
        auto oneOf = [&](QChar& target, const QString& allowed) -> QString {
            if (value.size() != 1 || !allowed.contains(value[0]))
                return bad(QStringLiteral("one of ") + allowed);
            target = value[0];
            return {};
        };
        QString err;
        if (key == QLatin1String("kind")) {
            continue;
        } else if (key == QLatin1String("coupled")) {
            int flag = 0;
            err = number(flag, 0, 1);
            m.coupled = flag == 1;
        } else if (key == QLatin1String("site")) {
            err = number(m.site, 0, 999);
        } else if (key == QLatin1String("id")) {
            err = number(m.id, 0, 999);
        } else if (key == QLatin1String("group")) {
            if (value.size() != 1 || !value[0].isLetter())
                err = bad(QStringLiteral("one letter"));
            else
                m.group = value[0];
        } else if (key.startsWith(QLatin1String("cell."))) {
            // The address is the text after "cell.", e.g. cell.12 gives 12, which must be below
            // cell::Count; the value must lie in 0..65535.
            const QString address = key.mid(5);
            int cellValue = 0;
            if (!isDigits(address) || address.toInt() >= cell::Count)
                err = bad(QStringLiteral("address 0..%1").arg(cell::Count - 1));
            else if ((err = number(cellValue, 0, 65535)).isEmpty())
                m.cells[address.toInt()] = cellValue;
        } else if (key == QLatin1String("units")) {
            // Empty items are skipped, so "A011,,B012," gives two units; each trimmed item must be
            // one letter followed by three digits.
            for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString u = item.trimmed();
                if (u.size() != 4 || !u[0].isLetter() || !isDigits(u.mid(1))) {
                    err = bad(QStringLiteral("a list like A011,B012"));
                    break;
                }
                m.units.push_back(UnitRef{u[0], u.mid(1).toInt()});
            }
        } else if (key == QLatin1String("ventmode")) {
            err = oneOf(m.ventilationMode, kVentModes);
        } else if (key == QLatin1String("hkcmode")) {
            err = oneOf(m.hkcMode, kHkcModes);
        } else if (key == QLatin1String("hkclevel")) {
            err = number(m.hkcLevel, 0, 3);
        } else {
            err = bad(QStringLiteral("unknown key"));
        }
        // The first error ends the section, and parseMemory then drops the whole file.
        if (!err.isEmpty()) return err;
    }
    return {};
}

std::optional<std::map<QString, DeviceMemory>> parseMemory(const QByteArray& bytes, QString* error) {
    if (bytes.contains('\0')) {
        *error = QStringLiteral("not a text file");
        return std::nullopt;
    }
    IniFile ini;
    ini.parse(QString::fromUtf8(bytes));
    // Without a [simulator] section holding format=1, nothing is read, and open() reports the file
    // as damaged.
    if (ini.value(kHead, QStringLiteral("format")) != kFormat) {
        *error = QStringLiteral("no [simulator] section with format=1");
        return std::nullopt;
    }
    std::map<QString, DeviceMemory> out;
    for (const QString& section : ini.sections()) {
        // The head section is matched case-insensitively and skipped; every other section must be
        // a device.
        if (section.compare(kHead, Qt::CaseInsensitive) == 0) continue;
        DeviceMemory m;
        *error = readMemory(ini, section, m);
        if (!error->isEmpty()) return std::nullopt;
        out[section] = m;
    }
    return out;
}

} // namespace

DeviceMemoryFile::DeviceMemoryFile(SimNetwork& network, Clock& clock, QObject* parent)
    : QObject(parent), m_network(network), m_clock(clock) {
    connect(&m_network, &SimNetwork::devicesChanged, this, &DeviceMemoryFile::changed);
}

// The pending timer is cancelled so its callback cannot run on this ended object, and the memory
// is then written at once.
DeviceMemoryFile::~DeviceMemoryFile() {
    if (m_saveTimer) m_clock.cancel(m_saveTimer);
    m_saveTimer = 0;
    save();
}

QString DeviceMemoryFile::open(const QString& path) {
    m_path = path;
    // The devices as they stand before the file is applied are what reset() restores.
    m_factory = m_network.devices();
    m_read.clear();
    m_savedText.clear();
    const QString fromScenario = QStringLiteral("the simulated devices start from the scenario");
    auto damaged = [&](const QString& why) {
        // The next change writes the file again, from the scenario's devices.
        return QStringLiteral("Saved memory %1 is damaged (%2): ").arg(path, why) + fromScenario;
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        // Nothing to write until the memory changes.
        m_savedText = memoryIni(current()).toText();
        return QStringLiteral("No saved memory at %1: ").arg(path) + fromScenario;
    }
    if (!info.isFile()) return damaged(QStringLiteral("not a file"));
    // A file over kMaxFileBytes (4 MiB) is refused before it is read.
    if (info.size() > kMaxFileBytes) return damaged(QStringLiteral("far too large"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return damaged(file.errorString());
    QString error;
    std::optional<std::map<QString, DeviceMemory>> read =
        parseMemory(file.read(std::min(kMaxFileBytes, file.size())), &error);
    if (!read) return damaged(error);

    // Works on a copy: the first device whose kind differs from its memory rejects the file and
    // leaves the network untouched.
    std::vector<SimDevice> devices = m_network.devices();
    int restored = 0;
    for (SimDevice& d : devices) {
        const auto it = read->find(d.uid);
        if (it == read->end()) continue;
        if (it->second.kind != d.kind)
            return damaged(QStringLiteral("[%1] is a %2 in the scenario").arg(d.uid, kindName(d.kind)));
        applyMemory(it->second, d);
        ++restored;
    }
    // All read memories are kept, including UIDs the scenario lacks, so current() writes them
    // back.
    m_read = std::move(*read);
    m_network.setDevices(std::move(devices));
    m_savedText = memoryIni(current()).toText();
    return QStringLiteral("Memory of %1 simulated devices read from %2").arg(restored).arg(path);
}

std::map<QString, DeviceMemory> DeviceMemoryFile::current() const {
    // Network devices override read memories with the same UID: a file holding {A,B} and a network
    // holding {B,C} give A from the file and B, C from the network.
    std::map<QString, DeviceMemory> memories = m_read;
    for (const SimDevice& d : m_network.devices())
        memories[d.uid] = memoryOf(d);
    return memories;
}

void DeviceMemoryFile::changed() {
    // Nothing happens before open() sets a path, and a pending save absorbs further changes, so a
    // burst of changes is written once, kSaveDelayMs after its first change.
    if (m_path.isEmpty() || m_saveTimer) return;
    m_saveTimer = m_clock.callAfter(kSaveDelayMs, [this]() {
        m_saveTimer = 0;
        save();
    });
}

bool DeviceMemoryFile::save() {
    if (m_path.isEmpty()) return true;
    const IniFile ini = memoryIni(current());
    const QString text = ini.toText();
    // Unchanged text means no write, and m_failing keeps its value.
    if (text == m_savedText) return true;
    if (!ini.save(m_path)) {
        // Said once until a write succeeds again: the memory changes with nearly every frame.
        if (!m_failing)
            emit noted(
                QStringLiteral("Cannot save the simulated devices' memory to %1: check that its folder "
                               "exists and can be written")
                    .arg(m_path));
        m_failing = true;
        return false;
    }
    m_failing = false;
    m_savedText = text;
    return true;
}

bool DeviceMemoryFile::reset() {
    if (m_path.isEmpty()) return false; // never opened: no factory state taken
    // The pending save is dropped so it cannot write the old memory back after the reset.
    if (m_saveTimer) m_clock.cancel(m_saveTimer);
    m_saveTimer = 0;
    m_read.clear();
    m_network.setDevices(m_factory);
    // The factory state needs no file: without one the devices start from it.
    m_savedText = memoryIni(current()).toText();
    // True when there was no file or it was removed; the devices are already reset either way.
    if (!QFileInfo::exists(m_path) || QFile::remove(m_path)) return true;
    emit noted(QStringLiteral("Cannot delete %1: delete it by hand before the next start").arg(m_path));
    return false;
}

} // namespace veltrix::sim
