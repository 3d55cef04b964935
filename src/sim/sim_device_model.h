#pragma once

#include <QAbstractTableModel>

namespace veltrix::sim {

class SimNetwork;

// The simulated devices as a table for the Simulator window: kind, UID, address, coupled and button
// bits, mode, Q nom, powered, label. Follows the network's changes; UI thread.
class SimDeviceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Kind, Uid, Site, Group, Id, Coupled, Button, Mode, Qnom, Power, Label, ColumnCount };

    explicit SimDeviceModel(SimNetwork& network, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Re-reads the devices (the button bit also changes with time alone).
    void refresh();

private:
    SimNetwork& m_network;
    int m_rows = 0;
};

} // namespace veltrix::sim
