/*
 * Maps device kinds to their three-letter codes and display names and back, and derives from a
 * device's plain data the values its answers report. These are memory cell reads and range-checked
 * writes, the address fields that an uncoupled device reports as zeros and group A, the scan state
 * character, the flow it runs at now and its box type.
 */
#include "sim/sim_device.h"

#include <algorithm>

namespace veltrix::sim {

QString kindCode(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::RefreshUnit:
        return QStringLiteral("VNU");
    case DeviceKind::ExhaustBox:
        return QStringLiteral("EXH");
    case DeviceKind::HeatingCooling:
        return QStringLiteral("HKC");
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

QString kindName(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::RefreshUnit:
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "refresh unit"));
    case DeviceKind::ExhaustBox:
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "exhaust box"));
    case DeviceKind::HeatingCooling:
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "heating/cooling unit"));
    }
    return {};
}

bool parseKind(const QString& text, DeviceKind* kind) {
    const QString t = text.trimmed();
    // Each kind is tried in turn against the trimmed text, so " exh " parses as ExhaustBox; on no
    // match *kind is left untouched.
    for (DeviceKind k : {DeviceKind::RefreshUnit, DeviceKind::ExhaustBox, DeviceKind::HeatingCooling}) {
        if (t.compare(kindCode(k), Qt::CaseInsensitive) == 0 ||
            t.compare(kindName(k), Qt::CaseInsensitive) == 0) {
            *kind = k;
            return true;
        }
    }
    return false;
}

int SimDevice::cellValue(int address) const {
    // find rather than operator[], so a read never adds the address to the map.
    const auto it = cells.find(address);
    return it == cells.end() ? 0 : it->second;
}

void SimDevice::setCell(int address, int value) {
    // Addresses outside 0..cell::Count-1 are dropped silently, so the map never holds them.
    if (address < 0 || address >= cell::Count) return;
    cells[address] = value;
}

QString SimDevice::siteText() const {
    // A coupled device at site 7 gives "007"; an uncoupled one gives "000" whatever site holds.
    return QString::number(coupled ? site : 0).rightJustified(3, QLatin1Char('0'));
}

QString SimDevice::idText() const {
    return QString::number(coupled ? id : 0).rightJustified(3, QLatin1Char('0'));
}

QChar SimDevice::groupChar() const {
    return coupled ? group : QLatin1Char('A');
}

QChar SimDevice::stateChar(bool button) const {
    // Coupled adds 1 and button adds 2: coupled with the button pressed gives '3', uncoupled
    // without it gives '0'.
    return QLatin1Char(char('0' + (coupled ? 1 : 0) + (button ? 2 : 0)));
}

int SimDevice::currentFlow() const {
    const int qmin = cellValue(cell::MinimumFlow);
    // The maximum is raised to the minimum and the nominal clamped between them, so std::clamp
    // never gets lo above hi.
    const int qmax = std::max(cellValue(cell::MaximumFlow), qmin);
    const int qnom = std::clamp(cellValue(cell::NominalFlow), qmin, qmax);
    if (cellValue(cell::RunningMode) == 11) return qnom; // fine-tuning runs at the nominal flow
    const QChar m = ventilationMode;
    if (m == QLatin1Char('O')) return 0;
    // Manual levels interpolate linearly: with qmin 50 and qnom 150, level '3' gives 50 + 100*3/5
    // = 110.
    if (m >= QLatin1Char('0') && m <= QLatin1Char('5')) return qmin + (qnom - qmin) * (m.unicode() - '0') / 5;
    // Automatic and BMS follow the CO2 level between 500 and 1200 ppm.
    const int co2 = useRemoteCo2 ? remoteCo2Level : co2Level;
    // With 800 ppm the share is 300 and the flow 50 + 100*300/700 = 92 by integer division; below
    // 500 gives qmin, above 1200 gives qnom.
    const int share = std::clamp(co2 - 500, 0, 700);
    return qmin + (qnom - qmin) * share / 700;
}

int SimDevice::boxTypeFlow() const {
    switch (cellValue(cell::BoxType)) {
    case 1:
        return 250;
    case 2:
        return 350;
    case 3:
        return 450;
    default:
        return 0;
    }
}

} // namespace veltrix::sim
