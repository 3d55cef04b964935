// The handlers of the windows where the port is chosen: communication window, first-time-run wizard
// and the "USB Veltrix info" page.
#include "link/link_controller.h"

namespace veltrix {

// Communication window -------------------------------------------------------------------------------

void LinkController::FormShow() {
    const QString configured = m_s.settings.comport();
    m_com.dspCurrentComport.setText(configured);
    m_fields.dspCurrentComportUser.setText(configured);
    QStringList ports = m_discovery.systemNames();
    ports.sort(Qt::CaseInsensitive); // "Comport list" is a sorted list
    m_com.ListBox1.setItems(ports);
    Field& combo = m_com.dspComport;
    const QString current = combo.text();
    combo.setItems(ports);
    combo.setIndex(int(ports.indexOf(current)));
}

QCoro::Task<> LinkController::btnDebugClick() {
    Field& list = m_com.ListBox1;
    if (list.index() < 0) {
        co_await m_dialogs.inform(QStringLiteral("No comport selected!\nFirst select an comport!"),
                                  QStringLiteral("Attention!!!"));
        co_return;
    }
    const QString port = list.currentItem();
    // Opening reads the port from the settings: when they cannot be written, reopening would only
    // reopen the old port and claim the new one. The port in use stays as it is.
    if (!m_s.settings.setValue(QStringLiteral("Communication"), QStringLiteral("Comport"), port)) {
        m_s.message.error(QStringLiteral("Cannot write ") + m_s.settings.path() +
                          QStringLiteral(": the comport is not changed"));
        co_return;
    }
    m_com.dspCurrentComport.setText(port);
    m_fields.dspCurrentComportUser.setText(port);
    m_com.dspComport.setText(port);
    co_await CloseRelaisBoxCommunictionPortClick();
    co_await OpenRelaisBoxCommunictionPortClick();
    if (bPortOpened) {
        co_await m_dialogs.inform(QStringLiteral("Comport opened.\nRS232 settings are changed!"),
                                  QStringLiteral("Attention!"));
        m_com.TRS232.setVisible(false);
    } else {
        co_await m_dialogs.inform(
            QStringLiteral("Could not open selected communicationport!\nSelect a different comport!"),
            QStringLiteral("Attention!!!"));
    }
}

QString LinkController::deviceManagementText() const {
    QStringList lines;
    for (const PortInfo& p : m_discovery.systemPorts())
        lines << PortDiscovery::portPath(p.name) + QStringLiteral("   ") +
                     (p.description.isEmpty() ? QStringLiteral("(no USB description)") : p.description);
    if (lines.isEmpty()) lines << QStringLiteral("No serial devices found.");
    return lines.join(QLatin1Char('\n'));
}

// First-time-run wizard ------------------------------------------------------------------------------

void LinkController::TForm3FormCreate() {
    btnInitialComportListClick();
    if (!m_wizardTimer) scheduleWizardScan();
}

void LinkController::btnInitialComportListClick() {
    m_wizard.ListBox1.setItems(m_discovery.systemNames());
}

void LinkController::scheduleWizardScan() {
    m_wizardTimer = m_s.clock.callAfter(kWizardScanMs, [this]() {
        m_wizardTimer = 0;
        Timer1Timer();
        scheduleWizardScan();
    });
}

void LinkController::Timer1Timer() {
    Field& list = m_wizard.ListBox1;
    const QStringList modules = m_discovery.moduleNames();
    list.setItems(modules);
    list.setIndex(int(modules.size()) - 1); // the module found last is preselected
    m_wizard.BitBtn1.setEnabled(list.count() > 0 && list.index() >= 0);
}

QCoro::Task<> LinkController::BitBtn1Click() {
    Field& list = m_wizard.ListBox1;
    if (list.index() >= 0) {
        const QString port = list.currentItem();
        const bool saved =
            m_s.settings.setValue(QStringLiteral("init"), QStringLiteral("start"), QStringLiteral("0")) &&
            m_s.settings.setValue(QStringLiteral("Communication"), QStringLiteral("Comport"), port);
        if (!saved) m_s.message.error(QStringLiteral("Cannot write ") + m_s.settings.path());
        Field& theirs = m_com.ListBox1;
        theirs.setItems(list.items());
        theirs.setIndex(int(list.items().indexOf(port)));
        co_await btnDebugClick();
    }
    m_wizard.TForm3.setVisible(false);
    m_frame.TSerialPortMonitor.setVisible(true);
}

void LinkController::exitClick() {
    m_wizard.TForm3.setVisible(false);
    m_frame.TSerialPortMonitor.setVisible(true);
}

void LinkController::FormClose() {
    // The close box ends the program, but through the main window's closing so that a changed
    // project is offered for saving first; when that closing is refused, the wizard just closes.
    emit closeRequested();
}

QString LinkController::manualInstallationText() {
    return QStringLiteral(
        "No driver needs to be installed on Linux: the kernel's FTDI driver (ftdi_sio) is built in and the "
        "module appears as a serial port such as /dev/ttyUSB0 as soon as it is plugged in.\n\n"
        "Installed from the Veltrix package, the program brings the udev rule "
        "/usr/lib/udev/rules.d/70-veltrix-amb84.rules, which lets the logged-in user and the group "
        "\"dialout\" use the module without administrator rights: nothing to install.\n\n"
        "Run from its sources, either add your user to the group \"dialout\" (sudo usermod -aG dialout "
        "$USER, then log out and in again), or install the same rule:\n"
        "sudo cp resources/70-veltrix-amb84.rules /etc/udev/rules.d/\n"
        "sudo udevadm control --reload-rules && sudo udevadm trigger\n\n"
        "Then unplug the module and plug it in again.");
}

// Page "USB Veltrix info" ----------------------------------------------------------------------------

void LinkController::txtManualCommandKeyUp() {
    Field& box = m_fields.txtManualCommand;
    if (!box.text().isEmpty() && box.text() == m_s.settings.testpage()) {
        // The access word opens the test page; it is neither sent nor echoed, and leaves the box.
        box.setText(QString());
        m_testPageFrame.TBCCAF.setVisible(true);
        m_fields.btnBCCATest.setVisible(true);
        return;
    }
    m_l.link.btnSendManualCommandClick();
}

QCoro::Task<> LinkController::BitBtn51Click() {
    const bool yes = co_await m_dialogs.askYesNo(
        QStringLiteral("Do you want to close the current connection to the ZRM.001 comport??"),
        QStringLiteral("Attention0"));
    if (!yes) co_return;
    co_await CloseRelaisBoxCommunictionPortClick();
    m_wizard.TForm3.setVisible(true);
    m_frame.TSerialPortMonitor.setVisible(false);
}

} // namespace veltrix
