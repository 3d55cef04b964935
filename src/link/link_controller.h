#pragma once

#include "app/clock.h"
#include "app/dialogs.h"
#include "app/main_frame.h"
#include "link/link_session.h"
#include "link/port_discovery.h"
#include "link/serial_com_tread.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace veltrix {

// Opens and closes the radio link and carries the handlers of the three places where the port is
// chosen and checked: the first-time-run wizard TForm3, the communication window TRS232 and the main
// window's page "USB Veltrix info". Owns the newest serial worker. Besides the link's own pages it
// shows and hides the main window and, when the access word is typed, the test page. UI thread.
class LinkController : public QObject {
    Q_OBJECT
public:
    static constexpr int kWizardScanMs = 500;
    // While the module is lost, its port is looked for this often and reopened once it is back.
    static constexpr int kModuleWatchMs = 1000;

    LinkController(LinkSession& link, MainFrame& mainFrame, TestPageFrame& testPageFrame, Dialogs& dialogs,
                   QObject* parent = nullptr);
    ~LinkController() override;

    PortDiscovery& discovery() { return m_discovery; }
    // Creates the port inside each new worker (tests; default: the Qt serial port).
    void setPortFactory(std::function<SerialPort*()> factory) { m_portFactory = std::move(factory); }

    // Opening and closing the link. Both, called by anyone, end the watch for a lost module: the
    // user (or the start-up work) has taken the link in hand.
    QCoro::Task<> OpenRelaisBoxCommunictionPortClick();
    QCoro::Task<> CloseRelaisBoxCommunictionPortClick();
    SerialComTread* worker() const { return m_worker.get(); }
    // The module was lost (the current worker's device went away) and its port is being watched for.
    bool moduleLost() const { return m_lost; }

    QString sPortPath;
    QString sPortSettings;
    bool bPortOpened = false;

    // Communication window TRS232.
    void FormShow();
    QCoro::Task<> btnDebugClick();
    QString deviceManagementText() const;

    // First-time-run wizard TForm3.
    void TForm3FormCreate(); // btnInitialComportListClick, then the module scan every 500 ms
    void btnInitialComportListClick();
    void Timer1Timer();
    QCoro::Task<> BitBtn1Click();
    void exitClick();
    void FormClose();
    static QString manualInstallationText();

    // Main window, page "USB Veltrix info".
    void txtManualCommandKeyUp();
    QCoro::Task<> BitBtn51Click();

signals:
    // The wizard's close box: close the program the way the main window closes (which asks to save a
    // changed project); when that is refused, exitClick() closes just the wizard.
    void closeRequested();
    // "Open simulator window" on the USB page (shown in demo mode only): the simulator's window is to
    // be shown again.
    void simulatorWindowRequested();

private:
    QCoro::Task<> openLink(); // the open itself, whoever asks for it
    // The steps of the open: the port and settings as configured (true when the module is on that
    // port), a new worker in place of the old one, and what an open or a failed open shows.
    bool choosePort();
    SerialComTread* startWorker();
    bool isCurrent(const SerialComTread* worker) const { return worker && worker == m_worker.get(); }
    void showOpened(SerialComTread& worker);
    void showOpenFailed(const SerialComTread& worker);
    void onModuleLost(const QString& message);
    void stopWatching();
    void scheduleModuleCheck();
    QCoro::Task<> reopenLostModule();
    void showLinkState();
    void initFields();
    void registerHandlers();
    void handOver(const QString& frameText);
    void showStatus(const QString& text, const QString& colour);
    void onStopped(SerialComTread* worker);
    void scheduleWizardScan();

    Session& m_s;
    LinkSession& m_l;
    LinkMainFields& m_fields;
    CommunicationWindowModel& m_com;
    FirstRunWizardModel& m_wizard;
    MainFrame& m_frame;
    TestPageFrame& m_testPageFrame;
    Dialogs& m_dialogs;
    PortDiscovery m_discovery;
    std::function<SerialPort*()> m_portFactory;
    std::unique_ptr<SerialComTread> m_worker;
    Clock::TimerId m_wizardTimer = 0;
    bool m_lost = false;
    Clock::TimerId m_moduleTimer = 0;
    bool m_lowLatencyLogged = false;
};

} // namespace veltrix
