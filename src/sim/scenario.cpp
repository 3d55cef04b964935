/*
 * Turns scenario text in INI form into a Scenario: parseScenario reads the [scenario] settings,
 * then the [faults] section through readFaults and setFault, then treats every other section as
 * one device read by readDevice and readDeviceKey. Each reader stops at the first problem and
 * hands back an error text naming the section and key, so a scenario is either read whole or
 * refused. Devices start from the defaults of their kind before their keys are applied, and a uid
 * may appear in only one section. loadScenario and demoScenario add only file reading on top of
 * parseScenario.
 */
#include "sim/scenario.h"

#include "app/ini_file.h"
#include "app/numbers.h"

#include <QFile>
#include <QSet>
#include <algorithm>

namespace veltrix::sim {

namespace {

// Sections this file reads itself; parseScenario treats every other section as a device, and it
// skips these two without regard to case.
const QString kScenario = QStringLiteral("scenario");
const QString kFaults = QStringLiteral("faults");

// An empty string returns false, so a check made with isDigits alone never accepts empty text.
bool isDigits(const QString& s) {
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return !s.isEmpty();
}

// Defaults that make a plausible device of the kind.
void setDefaults(SimDevice& d) {
    // Runs before any key of the section is read, so keys such as qnom, qmin or boxtype override
    // these values.
    if (d.kind == DeviceKind::RefreshUnit) {
        d.setCell(cell::MinimumFlow, 40);
        d.setCell(cell::NominalFlow, 100);
        d.setCell(cell::MaximumFlow, 180);
        d.setCell(cell::ManualVentilationTime, 1);
    }
    if (d.kind == DeviceKind::ExhaustBox) d.setCell(cell::BoxType, 1);
    // Every kind gets this running mode, not only refresh units.
    d.setCell(cell::RunningMode, 2);
}

// Reads one key of a device section other than its kind and uid; returns an error text (starting
// with `where`) or an empty one.
QString readDeviceKey(SimDevice& d, const QString& where, const QString& rawKey, const QString& value) {
    // Keys match without regard to case, but error texts quote rawKey as the file wrote it.
    const QString key = rawKey.toLower();
    // The value is parsed both ways once, up front; each lambda below uses the form it needs,
    // leaves its target untouched on failure and returns the error text.
    const std::optional<int> n = toInt(value);
    const std::optional<double> r = toReal(value);
    auto bad = [&](const QString& what) { return where + rawKey + QStringLiteral(": ") + what; };
    auto number = [&](int& target, int lo, int hi) -> QString {
        if (!n || *n < lo || *n > hi) return bad(QStringLiteral("a whole number %1..%2").arg(lo).arg(hi));
        target = *n;
        return {};
    };
    auto real = [&](double& target) -> QString {
        if (!r) return bad(QStringLiteral("a number"));
        target = *r;
        return {};
    };
    // Writes the value into the device's memory cell at address; values are limited to 0..9999
    // whatever the cell.
    auto memory = [&](int address) -> QString {
        if (!n || *n < 0 || *n > 9999) return bad(QStringLiteral("a whole number 0..9999"));
        d.setCell(address, *n);
        return {};
    };
    QString err;
    int flag = 0;
    if (key == QLatin1String("producttype"))
        err = number(d.productType, 0, 99);
    else if (key == QLatin1String("country"))
        err = number(d.country, 0, 9);
    else if (key == QLatin1String("fantype"))
        err = number(d.fanType, 0, 9);
    else if (key == QLatin1String("boxmode")) {
        if (value.size() != 2 || !isDigits(value)) err = bad(QStringLiteral("two digits"));
        d.boxMode = value;
    } else if (key == QLatin1String("modeletter")) {
        if (value.size() != 1 || !value[0].isUpper())
            err = bad(QStringLiteral("one capital letter"));
        else
            d.boxModeLetter = value[0];
    } else if (key == QLatin1String("hkcchar")) {
        if (value.size() != 1)
            err = bad(QStringLiteral("one character"));
        else
            d.hkcScanChar = value[0];
    } else if (key == QLatin1String("coupled") || key == QLatin1String("present")) {
        // coupled and present share one 0/1 parse; the conditional picks which member receives the
        // result.
        err = number(flag, 0, 1);
        (key == QLatin1String("coupled") ? d.coupled : d.present) = flag == 1;
    } else if (key == QLatin1String("site"))
        err = number(d.site, 0, 999);
    else if (key == QLatin1String("id"))
        err = number(d.id, 0, 999);
    else if (key == QLatin1String("group")) {
        if (value.size() != 1 || !value[0].isUpper())
            err = bad(QStringLiteral("one capital letter"));
        else
            d.group = value[0];
    } else if (key == QLatin1String("qnom"))
        err = memory(cell::NominalFlow);
    else if (key == QLatin1String("qmin"))
        err = memory(cell::MinimumFlow);
    else if (key == QLatin1String("qmax"))
        err = memory(cell::MaximumFlow);
    else if (key == QLatin1String("venttime"))
        err = memory(cell::ManualVentilationTime);
    else if (key == QLatin1String("runningmode"))
        err = memory(cell::RunningMode);
    else if (key == QLatin1String("boxtype")) {
        if (!n || *n < 1 || *n > 3)
            err = bad(QStringLiteral("1, 2 or 3"));
        else
            d.setCell(cell::BoxType, *n);
    } else if (key.startsWith(QLatin1String("cell."))) {
        const std::optional<int> address = toInt(key.mid(5));
        if (!address || *address < 0 || *address >= cell::Count)
            err = bad(QStringLiteral("address 0..1023"));
        else
            err = memory(*address);
    } else if (key == QLatin1String("ventmode")) {
        // The ventilation mode must be exactly one character from the set O, A, B, 0..5.
        if (value.size() != 1 || !QStringLiteral("OAB012345").contains(value[0]))
            err = bad(QStringLiteral("one of O, A, B, 0..5"));
        else
            d.ventilationMode = value[0];
    } else if (key == QLatin1String("co2"))
        err = number(d.co2Level, 0, 9999);
    else if (key == QLatin1String("rh"))
        err = real(d.averageRh);
    else if (key == QLatin1String("airtemp"))
        err = real(d.airTemp);
    else if (key == QLatin1String("outsideair"))
        err = real(d.outsideAir);
    else if (key == QLatin1String("roomtemp"))
        err = real(d.roomTemp);
    else if (key == QLatin1String("pipes")) {
        // number() admits 2..4 and stores it; a stored 3 is then turned into an error, so only two
        // or four pipes pass.
        err = number(d.fourPipe, 2, 4);
        if (d.fourPipe == 3) err = bad(QStringLiteral("2 or 4"));
    } else if (key == QLatin1String("capacity"))
        err = number(d.unitCapacity, 0, 99);
    else if (key == QLatin1String("units")) {
        // Each comma-separated item is a capital letter followed by a number 0..999, e.g. "A011"
        // gives UnitRef{'A', 11}; empty items between commas are skipped, and the first bad item
        // ends the loop with an error.
        for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString u = item.trimmed();
            const std::optional<int> id = toInt(u.mid(1));
            if (u.size() < 2 || !u[0].isUpper() || !id || *id < 0 || *id > 999) {
                err = bad(QStringLiteral("a list like A011,B012"));
                break;
            }
            d.units.push_back(UnitRef{u[0], *id});
        }
    } else
        err = bad(QStringLiteral("unknown key"));
    return err;
}

// Reads the keys of one device section; returns an error text or an empty one.
QString readDevice(const IniFile& ini, const QString& section, SimDevice& d) {
    const QString where = QStringLiteral("[%1] ").arg(section);
    auto text = [&](const char* key) { return ini.value(section, QLatin1String(key)).trimmed(); };
    // kind and uid are checked first, because setDefaults depends on the kind; the key loop below
    // skips both.
    if (!parseKind(text("kind"), &d.kind)) return where + QStringLiteral("kind must be VNU, EXH or HKC");
    // The section name becomes the device's label.
    d.label = section;
    d.uid = text("uid");
    if (d.uid.size() != 16 || !isDigits(d.uid)) return where + QStringLiteral("uid must be 16 digits");
    setDefaults(d);
    for (const QString& rawKey : ini.keys(section)) {
        const QString key = rawKey.toLower();
        if (key == QLatin1String("kind") || key == QLatin1String("uid")) continue;
        const QString err = readDeviceKey(d, where, rawKey, ini.value(section, rawKey).trimmed());
        // The first bad key aborts the device, and with it the whole scenario in parseScenario.
        if (!err.isEmpty()) return err;
    }
    return {};
}

} // namespace

// The key is trimmed and lowercased before matching, so " Drop " and "drop" are the same; the
// error text keeps the trimmed key as typed. Shares must lie in 0..1, whole numbers in the range
// given per key.
bool setFault(Faults& f, const QString& rawKey, const QString& rawValue, QString* error) {
    const QString key = rawKey.trimmed().toLower();
    const QString value = rawValue.trimmed();
    const std::optional<int> n = toInt(value);
    const std::optional<double> r = toReal(value);
    auto fail = [&](const QString& what) {
        if (error) *error = rawKey.trimmed() + QStringLiteral(": ") + what;
        return false;
    };
    auto whole = [&](int& target, int lo, int hi) {
        if (!n || *n < lo || *n > hi) return fail(QStringLiteral("a whole number %1..%2").arg(lo).arg(hi));
        target = *n;
        return true;
    };
    auto share = [&](double& target) {
        if (!r || *r < 0.0 || *r > 1.0) return fail(QStringLiteral("a share 0..1"));
        target = *r;
        return true;
    };
    if (key == QLatin1String("answerdelayms")) return whole(f.answerDelayMs, 0, 60000);
    if (key == QLatin1String("answerspacingms")) return whole(f.answerSpacingMs, 0, 60000);
    if (key == QLatin1String("drop")) return share(f.dropRate);
    if (key == QLatin1String("answerfromattempt")) return whole(f.answerFromAttempt, 1, 100);
    if (key == QLatin1String("attemptwindowms")) return whole(f.attemptWindowMs, 0, 3600000);
    if (key == QLatin1String("noise")) return share(f.noiseRate);
    if (key == QLatin1String("noisebytes")) return whole(f.noiseBytes, 1, 256);
    if (key == QLatin1String("corrupt")) return share(f.corruptRate);
    if (key == QLatin1String("splitpieces")) return whole(f.splitPieces, 1, 64);
    if (key == QLatin1String("splitgapms")) return whole(f.splitGapMs, 0, 10000);
    if (key == QLatin1String("seed")) {
        int seed = 0;
        // The seed is read as a non-negative int and stored as unsigned, so seeds above 2147483647
        // are refused rather than wrapped.
        if (!whole(seed, 0, 2147483647)) return false;
        f.seed = unsigned(seed);
        return true;
    }
    // An unknown key leaves f unchanged.
    return fail(QStringLiteral("unknown fault"));
}

// faults is taken by value and returned, so the caller passes the settings to start from, e.g. the
// network's present faults. Every key is applied even after a bad one; only the first error text
// is kept, and only if *error was empty on entry.
Faults readFaults(const IniFile& ini, const QString& section, Faults faults, QString* error) {
    for (const QString& key : ini.keys(section)) {
        QString err;
        if (!setFault(faults, key, ini.value(section, key), &err)) {
            if (error && error->isEmpty()) *error = QStringLiteral("[%1] ").arg(section) + err;
        }
    }
    return faults;
}

ScenarioResult parseScenario(const QString& text) {
    IniFile ini;
    ini.parse(text);
    Scenario s;
    QString error;
    // The section is optional; without it the Scenario defaults stay (38400 baud, unpaced, 5000 ms
    // button hold).
    if (ini.hasSection(kScenario)) {
        // name is read here and skipped in the loop. Any other key besides the three known ones,
        // or a value out of range, rejects the whole scenario, e.g. baud=200 is below 300 and
        // fails.
        s.name = ini.value(kScenario, QStringLiteral("name"));
        for (const QString& key : ini.keys(kScenario)) {
            const QString k = key.toLower();
            const std::optional<int> n = toInt(ini.value(kScenario, key));
            if (k == QLatin1String("name")) continue;
            if (k == QLatin1String("baud") && n && *n >= 300 && *n <= 4000000)
                s.baudRate = *n;
            else if (k == QLatin1String("paced") && n && (*n == 0 || *n == 1))
                s.paced = *n == 1;
            else if (k == QLatin1String("buttonholdms") && n && *n >= 0)
                s.buttonHoldMs = *n;
            else
                return {std::nullopt, QStringLiteral("[scenario] %1: unknown key or bad value").arg(key)};
        }
    }
    // readFaults starts from s.faults, so keys absent from [faults] keep the Faults defaults; any
    // error in that section rejects the scenario.
    s.faults = readFaults(ini, kFaults, s.faults, &error);
    if (!error.isEmpty()) return {std::nullopt, error};
    // Collects the uids of all sections so that a second device with the same uid is refused.
    QSet<QString> uids;
    for (const QString& section : ini.sections()) {
        if (section.compare(kScenario, Qt::CaseInsensitive) == 0 ||
            section.compare(kFaults, Qt::CaseInsensitive) == 0)
            continue;
        // A fresh SimDevice for each section, so no values carry over from one device to the next.
        SimDevice d;
        error = readDevice(ini, section, d);
        if (!error.isEmpty()) return {std::nullopt, error};
        if (uids.contains(d.uid))
            return {std::nullopt, QStringLiteral("[%1] uid %2 used twice").arg(section, d.uid)};
        uids.insert(d.uid);
        // Devices keep the order in which ini.sections() lists them.
        s.devices.push_back(std::move(d));
    }
    return {std::move(s), {}};
}

ScenarioResult loadScenario(const QString& path) {
    QFile file(path);
    // errorString follows the path here; a parse error gets the path added below instead.
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, path + QStringLiteral(": ") + file.errorString()};
    // Read what the file holds, not the cap: reading the cap allocates it, 8 MB of peak heap at start.
    const QByteArray bytes = file.read(std::min<qint64>(4 * 1024 * 1024, file.size()));
    ScenarioResult r = parseScenario(QString::fromUtf8(bytes));
    // Only a failed parse gets the path prefix; a successful result keeps its empty error.
    if (!r.scenario) r.error = path + QStringLiteral(": ") + r.error;
    return r;
}

// A Qt resource path; the QFile in loadScenario opens it like any other file.
QString demoScenarioPath() {
    return QStringLiteral(":/sim/demo.ini");
}

ScenarioResult demoScenario() {
    return loadScenario(demoScenarioPath());
}

} // namespace veltrix::sim
