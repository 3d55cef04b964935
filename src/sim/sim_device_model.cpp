/*
 * Presents the network's devices as a read-only table, one row per device and one column per
 * Column enumerator, reading every value live from the SimNetwork on each data() call. The row
 * count is cached in m_rows and changed only by refresh(), which the devicesChanged signal drives:
 * a changed count resets the model, an equal count marks every cell changed. Only the display role
 * yields cell values, and header texts pass through Language::tableText with the role.
 */
#include "sim/sim_device_model.h"

#include "app/language.h"

#include "sim/sim_network.h"

namespace veltrix::sim {

SimDeviceModel::SimDeviceModel(SimNetwork& network, QObject* parent)
    : QAbstractTableModel(parent), m_network(network), m_rows(int(network.devices().size())) {
    connect(&m_network, &SimNetwork::devicesChanged, this, &SimDeviceModel::refresh);
}

int SimDeviceModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : m_rows;
}

int SimDeviceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SimDeviceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    static const char* const names[] = {"Kind",   "UID",  "Site",  "Group", "ID",  "Coupled",
                                        "Button", "Mode", "Q nom", "Power", "Name"};
    return Language::tableText(QString::fromLatin1(names[section]), role);
}

QVariant SimDeviceModel::data(const QModelIndex& index, int role) const {
    const auto& devices = m_network.devices();
    // The row is checked against the live vector, not m_rows, because the devices may change size
    // before refresh runs.
    if (!index.isValid() || index.row() >= int(devices.size()) || role != Qt::DisplayRole) return {};
    const SimDevice& d = devices[std::size_t(index.row())];
    const bool unit = d.kind == DeviceKind::RefreshUnit;
    switch (index.column()) {
    case Kind:
        return Language::text(kindName(d.kind));
    case Uid:
        return d.uid;
    case Site:
        // Uncoupled devices show blank address cells here, unlike siteText, which reports "000".
        return d.coupled ? QString::number(d.site).rightJustified(3, QLatin1Char('0')) : QString();
    case Group:
        return d.coupled ? QString(d.group) : QString();
    case Id:
        return d.coupled ? QString::number(d.id).rightJustified(3, QLatin1Char('0')) : QString();
    case Coupled:
        return Language::text(d.coupled ? QStringLiteral("yes") : QStringLiteral("no"));
    case Button:
        // The bit depends on the clock as well as the device, which is why refresh also marks
        // unchanged rows.
        return m_network.buttonBit(d) ? Language::text(QStringLiteral("pressed")) : QString();
    case Mode:
        switch (d.kind) {
        case DeviceKind::RefreshUnit:
            if (d.cellValue(cell::RunningMode) == 11) return Language::text(QStringLiteral("fine-tuning"));
            return Language::text(QStringLiteral("normal, %1")).arg(d.ventilationMode);
        case DeviceKind::ExhaustBox:
            // Box mode "05", letter 'A', type cell 2 and three units give "05A, type 350, 3
            // units".
            return Language::text(QStringLiteral("%1, type %2, %3 units"))
                .arg(d.boxMode + d.boxModeLetter)
                .arg(d.boxTypeFlow())
                .arg(d.units.size());
        case DeviceKind::HeatingCooling:
            if (d.hkcMode == QLatin1Char('O')) return Language::text(QStringLiteral("off"));
            return Language::text(d.hkcMode == QLatin1Char('H') ? QStringLiteral("heating %1")
                                                                : QStringLiteral("cooling %1"))
                .arg(d.hkcLevel);
        }
        return {};
    case Qnom:
        // Only refresh units show Q nom; other kinds get an invalid variant, which a view shows as
        // an empty cell.
        return unit ? QVariant(d.cellValue(cell::NominalFlow)) : QVariant();
    case Power:
        return Language::text(d.present ? QStringLiteral("on") : QStringLiteral("off"));
    case Label:
        return d.label;
    default:
        return {};
    }
}

void SimDeviceModel::refresh() {
    const int rows = int(m_network.devices().size());
    if (rows != m_rows) {
        // Rows were added or removed without insert or remove notifications, so only a full reset
        // keeps views consistent.
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // Guarded because an empty table has no row -1 to name as the last index.
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1));
}

} // namespace veltrix::sim
