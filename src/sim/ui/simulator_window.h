#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace veltrix::sim {
class SimDeviceModel;
class SimNetwork;
} // namespace veltrix::sim

namespace veltrix::ui {

// The "Simulator" window of the demo mode: the simulated devices with their state, and the actions a
// person takes on a device by hand (press its button, power it off and on).
class SimulatorWindow : public QWidget {
    Q_OBJECT
public:
    SimulatorWindow(sim::SimNetwork& network, const QString& portPath, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }

private:
    QString selectedUid() const;
    void updateButtons();

    sim::SimNetwork& m_network;
    sim::SimDeviceModel* m_model;
    QTableView* m_table;
    QPushButton* m_press;
    QPushButton* m_power;
    QLabel* m_status;
    QTimer* m_refresh;
};

} // namespace veltrix::ui
