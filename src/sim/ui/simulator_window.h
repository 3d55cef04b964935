#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace veltrix {
class Dialogs;
}

namespace veltrix::sim {
class DeviceMemoryFile;
class PtyModule;
class SimDeviceModel;
class SimNetwork;
} // namespace veltrix::sim

namespace veltrix::ui {

// The "Simulator" window of the demo mode: the simulated devices with their state, the actions a
// person takes on a device by hand (press its button, power it off and on), pulling the radio module
// out and putting it back, and putting every device back to its factory state. Closing only hides it;
// the program shows it again on request.
class SimulatorWindow : public QWidget {
    Q_OBJECT
public:
    SimulatorWindow(sim::SimNetwork& network, sim::PtyModule& module, sim::DeviceMemoryFile& memory,
                    Dialogs& dialogs, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    // Shows the window, brought to the front when it is open already.
    void reopen();

protected:
    void changeEvent(QEvent* event) override;

private:
    QString selectedUid() const;
    void updateButtons();
    void updateModule();
    // Asks first: the devices forget their addresses and flows.
    QCoro::Task<> resetDevices();

    sim::SimNetwork& m_network;
    sim::PtyModule& m_module;
    sim::DeviceMemoryFile& m_memory;
    Dialogs& m_dialogs;
    sim::SimDeviceModel* m_model;
    QLabel* m_moduleText;
    QTableView* m_table;
    QPushButton* m_press;
    QPushButton* m_power;
    QPushButton* m_reset;
    QPushButton* m_unplug;
    QPushButton* m_plug;
    QLabel* m_status;
    QTimer* m_refresh;
};

} // namespace veltrix::ui
