#include "sim/ui/simulator_window.h"

#include "sim/sim_device_model.h"
#include "sim/sim_network.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace veltrix::ui {

SimulatorWindow::SimulatorWindow(sim::SimNetwork& network, const QString& portPath, QWidget* parent)
    : QWidget(parent), m_network(network) {
    setObjectName(QStringLiteral("SimulatorWindow"));
    setWindowTitle(QStringLiteral("Simulator"));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its main window, not with this one
    resize(900, 420);

    auto* intro = new QLabel(
        QStringLiteral("Simulated radio module at %1. Select a device and press its button when the program "
                       "asks for it.")
            .arg(portPath),
        this);
    intro->setObjectName(QStringLiteral("lblSimModule"));
    intro->setWordWrap(true);

    m_model = new sim::SimDeviceModel(network, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("gridSimDevices"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->resizeColumnsToContents();

    m_press = new QPushButton(QStringLiteral("Press button"), this);
    m_press->setObjectName(QStringLiteral("btnSimPressButton"));
    m_power = new QPushButton(QStringLiteral("Power off"), this);
    m_power->setObjectName(QStringLiteral("btnSimPower"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblSimStatus"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_press);
    buttons->addWidget(m_power);
    buttons->addWidget(m_status, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_press, &QPushButton::clicked, this, [this]() {
        const QString uid = selectedUid();
        if (uid.isEmpty()) return;
        m_network.pressButton(uid);
        m_status->setText(QStringLiteral("Button of %1 pressed").arg(uid));
    });
    connect(m_power, &QPushButton::clicked, this, [this]() {
        const QString uid = selectedUid();
        const sim::SimDevice* d = m_network.device(uid);
        if (!d) return;
        m_network.setPresent(uid, !d->present);
        updateButtons();
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SimulatorWindow::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SimulatorWindow::updateButtons);
    // The button bit also ends with time alone.
    m_refresh = new QTimer(this);
    m_refresh->setInterval(1000);
    connect(m_refresh, &QTimer::timeout, m_model, &sim::SimDeviceModel::refresh);
    m_refresh->start();
    updateButtons();
}

QString SimulatorWindow::selectedUid() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(sim::SimDeviceModel::Uid);
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void SimulatorWindow::updateButtons() {
    const sim::SimDevice* d = m_network.device(selectedUid());
    m_press->setEnabled(d != nullptr);
    m_power->setEnabled(d != nullptr);
    m_power->setText(d && !d->present ? QStringLiteral("Power on") : QStringLiteral("Power off"));
}

} // namespace veltrix::ui
