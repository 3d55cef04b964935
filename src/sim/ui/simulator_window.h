#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace veltrix::sim {
class PtyModule;
class SimDeviceModel;
class SimNetwork;
} // namespace veltrix::sim

namespace veltrix::ui {

// The "Simulator" window of the demo mode: the simulated devices with their state, the actions a
// person takes on a device by hand (press its button, power it off and on), and pulling the radio
// module out and putting it back. Closing only hides it; the program shows it again on request.
class SimulatorWindow : public QWidget {
    Q_OBJECT
public:
    SimulatorWindow(sim::SimNetwork& network, sim::PtyModule& module, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    // Shows the window, brought to the front when it is open already.
    void reopen();

private:
    QString selectedUid() const;
    void updateButtons();
    void updateModule();

    sim::SimNetwork& m_network;
    sim::PtyModule& m_module;
    sim::SimDeviceModel* m_model;
    QLabel* m_moduleText;
    QTableView* m_table;
    QPushButton* m_press;
    QPushButton* m_power;
    QPushButton* m_unplug;
    QPushButton* m_plug;
    QLabel* m_status;
    QTimer* m_refresh;
};

} // namespace veltrix::ui
