/*
 * Builds the simulator window over a simulated network, a pty-backed radio module and a device
 * memory file, and turns the window's clicks into calls on them. The device table shows a
 * SimDeviceModel of the network, which a one-second timer refreshes. The Uid column of the
 * selected row names the device that the press and power buttons act on. Module open and close
 * signals, selection changes and model resets all lead to updateModule and updateButtons, which
 * rebuild enabled states and texts from the current state, so a language change only has to call
 * both again. Resetting the devices runs as a coroutine behind a yes/no dialog.
 */
#include "sim/ui/simulator_window.h"

#include "app/dialogs.h"
#include "app/language.h"
#include "app/ui/window_placement.h"
#include "sim/device_memory.h"
#include "sim/pty_module.h"
#include "sim/sim_device_model.h"
#include "sim/sim_network.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace veltrix::ui {

SimulatorWindow::SimulatorWindow(sim::SimNetwork& network, sim::PtyModule& module,
                                 sim::DeviceMemoryFile& memory, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_network(network), m_module(module), m_memory(memory), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("SimulatorWindow"));
    setWindowTitle(QStringLiteral("Simulator"));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with its main window, not with this one
    // Out of the way of the main window's detection panel, which sits in the middle of the screen.
    WindowPlacement::manage(this, objectName(), QSize(900, 420), Qt::AlignRight | Qt::AlignBottom);

    m_moduleText = new QLabel(this);
    m_moduleText->setObjectName(QStringLiteral("lblSimModule"));
    m_moduleText->setWordWrap(true);
    // Selectable so that the pty path shown here can be marked with the mouse.
    m_moduleText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_unplug = new QPushButton(QStringLiteral("Unplug"), this);
    m_unplug->setObjectName(QStringLiteral("btnSimUnplug"));
    m_unplug->setToolTip(QStringLiteral("Pull the radio module out: the program loses its port"));
    m_plug = new QPushButton(QStringLiteral("Plug"), this);
    m_plug->setObjectName(QStringLiteral("btnSimPlug"));
    m_plug->setToolTip(QStringLiteral("Put the radio module back: the program can open its port again"));
    auto* moduleRow = new QHBoxLayout;
    moduleRow->addWidget(m_moduleText, 1);
    moduleRow->addWidget(m_unplug);
    moduleRow->addWidget(m_plug);

    // Parented to the window, so Qt deletes the model together with it.
    m_model = new sim::SimDeviceModel(network, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("gridSimDevices"));
    m_table->setModel(m_model);
    // Whole rows, one at a time: selectedUid reads at most one row, and the first one is the only
    // one.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    // The columns follow their texts as they change ("pressed" is longer than its header).
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setHighlightSections(false);

    m_press = new QPushButton(QStringLiteral("Press button"), this);
    m_press->setObjectName(QStringLiteral("btnSimPressButton"));
    m_power = new QPushButton(QStringLiteral("Power off"), this);
    m_power->setObjectName(QStringLiteral("btnSimPower"));
    m_reset = new QPushButton(QStringLiteral("Reset devices"), this);
    m_reset->setObjectName(QStringLiteral("btnResetSimulation"));
    m_reset->setToolTip(
        QStringLiteral("Put every simulated device back to its factory state and forget its saved memory"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblSimStatus"));
    m_status->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_press);
    buttons->addWidget(m_power);
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_reset);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(moduleRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    // With no row selected the click does nothing; otherwise the status line names the uid that
    // was pressed.
    connect(m_press, &QPushButton::clicked, this, [this]() {
        const QString uid = selectedUid();
        if (uid.isEmpty()) return;
        m_network.pressButton(uid);
        m_status->setText(Language::text(QStringLiteral("Button of %1 pressed")).arg(uid));
    });
    // Flips the device's present flag: a present device is powered off and an absent one on. An
    // unknown or empty uid gives no device and the click is ignored. updateButtons runs at once so
    // that the caption flips with the state.
    connect(m_power, &QPushButton::clicked, this, [this]() {
        const QString uid = selectedUid();
        const sim::SimDevice* d = m_network.device(uid);
        if (!d) return;
        m_network.setPresent(uid, !d->present);
        updateButtons();
    });
    // Only closes the module. The plug and unplug buttons follow through the closed signal
    // connected below, not here.
    connect(m_unplug, &QPushButton::clicked, this, [this]() {
        m_module.close();
        m_status->setText(Language::text(QStringLiteral("Radio module unplugged")));
    });
    // On failure the module's own error text is shown in the status line, for example "Cannot plug
    // the radio module in: <error>".
    connect(m_plug, &QPushButton::clicked, this, [this]() {
        QString error;
        if (m_module.open(&error))
            m_status->setText(Language::text(
                QStringLiteral("Radio module plugged in: the program reopens its port within a second")));
        else
            m_status->setText(
                Language::text(QStringLiteral("Cannot plug the radio module in: %1")).arg(error));
    });
    connect(m_reset, &QPushButton::clicked, this, [this]() { resetDevices(); });
    // m_status is the context object, so the connection ends when the label is destroyed.
    connect(&m_memory, &sim::DeviceMemoryFile::noted, m_status,
            [this](const QString& note) { m_status->setText(Language::text(note)); });
    connect(&m_module, &sim::PtyModule::opened, this, &SimulatorWindow::updateModule);
    connect(&m_module, &sim::PtyModule::closed, this, &SimulatorWindow::updateModule);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SimulatorWindow::updateButtons);
    // A model reset can drop the table's selection, so the buttons are computed again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &SimulatorWindow::updateButtons);
    // The button bit also ends with time alone.
    m_refresh = new QTimer(this);
    // Once a second the model pulls the network's state again, which also picks up changes that no
    // signal reports.
    m_refresh->setInterval(1000);
    connect(m_refresh, &QTimer::timeout, m_model, &sim::SimDeviceModel::refresh);
    m_refresh->start();
    // Sets the initial enabled states and texts, before any signal has fired.
    updateButtons();
    updateModule();
}

QCoro::Task<> SimulatorWindow::resetDevices() {
    // The window can be destroyed while the dialog waits, so `self` is checked after the co_await
    // before any member is touched.
    QPointer<SimulatorWindow> self(this);
    const bool yes = co_await m_dialogs.askYesNo(
        QStringLiteral("Put every simulated device back to its factory state? The addresses, flows and box "
                       "lists the program gave them are lost."),
        QStringLiteral("Simulator"));
    if (!self || !yes) co_return;
    // The status line changes only when the reset succeeds; on failure it is left as it was.
    if (m_memory.reset())
        m_status->setText(
            Language::text(QStringLiteral("Every simulated device is back to its factory state")));
    // The selected device may have changed its present state, so the power caption is computed
    // again.
    updateButtons();
}

void SimulatorWindow::reopen() {
    // showNormal also restores a minimized window; raise and activateWindow bring it to the front.
    showNormal();
    raise();
    activateWindow();
}

QString SimulatorWindow::selectedUid() const {
    // selectedRows with the Uid column gives that column's index in each fully selected row; with
    // single selection there is at most one. An empty selection gives an empty uid.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(sim::SimDeviceModel::Uid);
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void SimulatorWindow::updateButtons() {
    const sim::SimDevice* d = m_network.device(selectedUid());
    m_press->setEnabled(d != nullptr);
    m_power->setEnabled(d != nullptr);
    // "Power on" only for a selected device that is absent. With no selection the disabled button
    // reads "Power off".
    m_power->setText(
        Language::text(d && !d->present ? QStringLiteral("Power on") : QStringLiteral("Power off")));
}

void SimulatorWindow::updateModule() {
    const bool plugged = m_module.isOpen();
    m_unplug->setEnabled(plugged);
    m_plug->setEnabled(!plugged);
    if (!plugged) {
        m_moduleText->setText(Language::text(QStringLiteral("The simulated radio module is unplugged.")));
        return;
    }
    // When path() and ptyPath() differ, both are shown: path "A" and ptyPath "B" read "A (now B)".
    const QString where =
        m_module.path() == m_module.ptyPath()
            ? m_module.path()
            : Language::text(QStringLiteral("%1 (now %2)")).arg(m_module.path(), m_module.ptyPath());
    m_moduleText->setText(
        Language::text(QStringLiteral("Simulated radio module at %1. Select a device and press "
                                      "its button when the program asks for it."))
            .arg(where));
}

void SimulatorWindow::changeEvent(QEvent* event) {
    // The texts this window sets itself, in the language just chosen; the fixed captions follow by
    // themselves.
    if (event->type() == QEvent::LanguageChange) {
        updateButtons();
        updateModule();
    }
    // Passed on so that QWidget still handles every event, the language change included.
    QWidget::changeEvent(event);
}

} // namespace veltrix::ui
