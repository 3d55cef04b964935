#include "link/link_controller.h"

#include <QDebug>
#include <QPointer>

namespace veltrix {

namespace {
const QStringList kBaudRates = {QStringLiteral("600"),    QStringLiteral("1200"),  QStringLiteral("2400"),
                                QStringLiteral("4800"),   QStringLiteral("9600"),  QStringLiteral("19200"),
                                QStringLiteral("38400"),  QStringLiteral("57600"), QStringLiteral("115200"),
                                QStringLiteral("230400"), QStringLiteral("256000")};

void setCombo(Field& f, const QStringList& items, const QString& value) {
    f.setItems(items);
    f.setIndex(int(items.indexOf(value)));
    f.setText(value);
}
} // namespace

LinkController::LinkController(LinkSession& link, MainFrame& mainFrame, TestPageFrame& testPageFrame,
                               Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_fields(link.fields), m_com(link.comWindow),
      m_wizard(link.wizard), m_frame(mainFrame), m_testPageFrame(testPageFrame), m_dialogs(dialogs) {
    initFields();
    registerHandlers();
}

LinkController::~LinkController() {
    if (m_wizardTimer) m_s.clock.cancel(m_wizardTimer);
    stopWatching();
    m_l.link.setPort(nullptr);
    // The reader never waits on this thread, so joining it here cannot deadlock. Should this run
    // inside the worker's own hand-over, the worker touches nothing of itself once it is gone.
    m_worker.reset();
}

void LinkController::initFields() {
    CommunicationWindowModel& c = m_com;
    c.dspCurrentComport.setText(QStringLiteral("N/A"));
    setCombo(c.dspBaudrate, kBaudRates, QStringLiteral("38400"));
    setCombo(c.dspDatabits, {QStringLiteral("7"), QStringLiteral("8")}, QStringLiteral("8"));
    setCombo(c.dspParity, {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("O")},
             QStringLiteral("N"));
    setCombo(c.dspStopBits, {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("1"));
    for (Field* fixed : {&c.dspDatabits, &c.dspParity, &c.dspStopBits})
        fixed->setEnabled(false);
    c.dspComport.setText(QStringLiteral("ttyUSB0"));
    c.CloseRelaisBoxCommunictionPort.setEnabled(false);
    c.SerialCommandEdit.setText(QStringLiteral("PCU999HKC999ZPEE"));
    c.TRS232.setVisible(false);

    m_fields.dspCurrentComportUser.setText(QStringLiteral("N/A"));
    m_fields.comEdit.setText(QStringLiteral("Init"));
    // The console's sample frames: disabled, sent as they stand.
    if (m_fields.Edit1.text().isEmpty())
        m_fields.Edit1.setText(QStringLiteral("<00002PCU999VNU001ARCL1440\?\?\?>"));
    m_fields.Edit1.setEnabled(false);
    if (m_fields.Edit3.text().isEmpty())
        m_fields.Edit3.setText(QStringLiteral("<00002PCU999HKC004CRLC1440\?\?\?>"));
    m_fields.Edit3.setEnabled(false);

    m_wizard.BitBtn1.setEnabled(false);
    showLinkState();
    // Whoever connects the link (a test harness too), the state in sight follows.
    connect(&m_l.link, &RadioLink::connectedChanged, this, [this]() { showLinkState(); });
}

void LinkController::registerHandlers() {
    RadioLink& link = m_l.link;
    LinkMainFields& m = m_fields;
    m.on(m.btnSendCommand1, Event::Click, [&link]() { link.btnSendCommand1Click(); });
    m.on(m.btnSendCommandHC, Event::Click, [&link]() { link.btnSendCommandHCClick(); });
    m.on(m.btnSendManualCommand, Event::Click, [&link]() { link.btnSendManualCommandClick(); });
    m.on(m.txtManualCommand, Event::KeyPress, [this]() { txtManualCommandKeyUp(); });
    m.on(m.btnShowCopmportForm, Event::Click, [this]() {
        Field& window = m_com.TRS232;
        if (window.visible())
            FormShow(); // open already (perhaps behind another window): the click still lists afresh
        else
            window.setVisible(true);
    });
    m.on(m.BitBtn51, Event::Click,
         [this]() { m_s.tasks.spawn(QStringLiteral("BitBtn51Click"), BitBtn51Click()); });
    m.on(m.btnShowSimulator, Event::Click, [this]() { emit simulatorWindowRequested(); });
    m.on(m.ComLog, Event::DblClick, [this]() { m_fields.ComLog.clear(); });
    m.on(m.Memo1, Event::DblClick, [this]() { m_fields.Memo1.clear(); });
    // The heating/cooling memo empties itself, not the ventilation one.
    m.on(m.Memo3, Event::DblClick, [this]() { m_fields.Memo3.clear(); });

    CommunicationWindowModel& c = m_com;
    c.on(c.FormShow, [this]() { FormShow(); });
    // Whatever shows the communication window (its button, the view, a handler), it lists the ports
    // as they are now: a module plugged in since it was last open must be there to choose.
    connect(&c.TRS232, &Field::visibleChanged, this, [this](bool shown) {
        if (shown) FormShow();
    });
    c.on(c.btnDebug, Event::Click,
         [this]() { m_s.tasks.spawn(QStringLiteral("btnDebugClick"), btnDebugClick()); });
    c.on(c.OpenRelaisBoxCommunictionPort, Event::Click, [this]() {
        m_s.tasks.spawn(QStringLiteral("OpenRelaisBoxCommunictionPortClick"),
                        OpenRelaisBoxCommunictionPortClick());
    });
    c.on(c.CloseRelaisBoxCommunictionPort, Event::Click, [this]() {
        m_s.tasks.spawn(QStringLiteral("CloseRelaisBoxCommunictionPortClick"),
                        CloseRelaisBoxCommunictionPortClick());
    });
    c.on(c.ComMemo, Event::DblClick, [this]() { m_com.ComMemo.clear(); });
    c.on(c.ComInfo, Event::DblClick, [this]() { m_com.ComInfo.clear(); });
    c.on(c.BitBtn1, Event::Click, [this]() {
        m_com.ComMemo.clear();
        m_com.ComInfo.clear();
    });
    c.on(c.Button2, Event::Click, [&link]() { link.Button2Click(); });
    c.on(c.SerialCommandEdit, Event::KeyPress, [&link]() { link.Button2Click(); });
    auto leave = [this]() {
        m_frame.TSerialPortMonitor.setEnabled(true);
        m_com.TRS232.setVisible(false);
    };
    c.on(c.btnCancel, Event::Click, leave);
    c.on(c.btnExit, Event::Click, leave);
    c.on(c.BitBtn2, Event::Click,
         [this]() { m_dialogs.inform(deviceManagementText(), QStringLiteral("device management")); });
    c.on(c.BitBtn3, Event::Click, [this]() {
        m_wizard.TForm3.setVisible(true);
        m_com.TRS232.setVisible(false);
    });

    FirstRunWizardModel& w = m_wizard;
    w.on(w.FormCreate, [this]() { TForm3FormCreate(); });
    w.on(w.BitBtn3, Event::Click, [this]() { m_wizard.PageControl1.setIndex(1); });
    w.on(w.BitBtn4, Event::Click, [this]() { m_wizard.PageControl1.setIndex(2); });
    w.on(w.BitBtn2, Event::Click, [this]() {
        m_dialogs.inform(manualInstallationText(), QStringLiteral("Start manual installation"));
    });
    w.on(w.BitBtn1, Event::Click,
         [this]() { m_s.tasks.spawn(QStringLiteral("BitBtn1Click"), BitBtn1Click()); });
    w.on(w.exit, Event::Click, [this]() { exitClick(); });
    w.on(w.FormClose, [this]() { FormClose(); });
}

void LinkController::showStatus(const QString& text, const QString& colour) {
    // The port's state shows in the communication window and on the USB page alike.
    for (Field* f : {&m_com.comEdit, &m_fields.comEdit}) {
        f->setText(text);
        f->setTextColor(colour);
    }
}

void LinkController::showLinkState() {
    Field& state = m_l.fields.linkState;
    if (m_l.link.bConnected()) {
        state.setText(QStringLiteral("Radio module: connected"));
        state.setTextColor(QStringLiteral("green"));
    } else if (m_lost) {
        state.setText(QStringLiteral("Radio module: lost"));
        state.setTextColor(QStringLiteral("red"));
    } else if (m_s.settings.comport().isEmpty()) {
        state.setText(QStringLiteral("Radio module: not chosen"));
        state.setTextColor(QStringLiteral("red"));
    } else {
        state.setText(QStringLiteral("Radio module: not connected"));
        state.setTextColor(QStringLiteral("red"));
    }
}

QCoro::Task<> LinkController::OpenRelaisBoxCommunictionPortClick() {
    stopWatching();
    co_await openLink();
}

QCoro::Task<> LinkController::openLink() {
    const bool found = choosePort();
    // Guarded: a replaced worker's late signals, and this handler after its pause, must not mistake
    // a newer worker at the same address for it.
    const QPointer<SerialComTread> worker = startWorker();
    // The worker's first turn; a stop request does not cut it short, only closing does.
    (void)co_await m_s.seq.pause(100);
    bPortOpened = false;
    if (!isCurrent(worker)) co_return; // a newer open took over meanwhile
    if (m_s.bClosing() || !found) {
        worker->terminate();
        co_return;
    }
    if (worker->OpenPort(sPortPath, sPortSettings))
        showOpened(*worker);
    else
        showOpenFailed(*worker);
    showLinkState();
}

bool LinkController::choosePort() {
    const QString configured = m_s.settings.comport();
    m_com.dspCurrentComport.setText(configured);
    m_fields.dspCurrentComportUser.setText(configured);

    // The module must be on the configured port; use the module's own spelling of the name, since
    // device names on Linux are case-sensitive while the comparison is not.
    QString modulePort;
    for (const QString& name : m_discovery.moduleNames())
        if (!configured.isEmpty() && name.compare(configured, Qt::CaseInsensitive) == 0) modulePort = name;
    const bool found = !modulePort.isEmpty();

    m_com.dspComport.setText(configured);
    sPortPath = PortDiscovery::portPath(found ? modulePort : configured);
    m_fields.dspCurrentComportUser.setText(sPortPath);
    const CommunicationWindowModel& c = m_com;
    sPortSettings = c.dspBaudrate.text() + QLatin1Char(',') + c.dspParity.text() + QLatin1Char(',') +
                    c.dspDatabits.text() + QLatin1Char(',') + c.dspStopBits.text();
    return found;
}

SerialComTread* LinkController::startWorker() {
    // Only the newest worker runs: an earlier one (not connected, or lost its device) is stopped.
    // It may be the very worker whose hand-over resumed this handler, so it is deleted from the event
    // loop, never from inside its own call.
    m_l.link.setPort(nullptr);
    m_l.link.setConnected(false);
    if (m_worker) {
        m_worker->terminate();
        m_worker.release()->deleteLater();
    }
    m_worker = std::make_unique<SerialComTread>(m_portFactory);
    const QPointer<SerialComTread> worker = m_worker.get();
    connect(worker, &SerialComTread::frameReceived, this, &LinkController::handOver);
    connect(worker, &SerialComTread::handOverFailed, this, [this](const QString& message) {
        m_com.ComInfo.append(QStringLiteral("Error : ") + message);
        m_s.message.error(QStringLiteral("Error : ") + message);
    });
    connect(worker, &SerialComTread::heartbeat, this, [this, worker](bool green, bool connected) {
        if (!isCurrent(worker)) return; // a replaced worker beats until its loop has ended
        const QString colour = green ? QStringLiteral("green") : QStringLiteral("purple");
        m_com.ComStatus.setColor(colour);
        m_fields.ComStatus.setColor(colour);
        if (connected)
            showStatus(QStringLiteral("connected"), QStringLiteral("green"));
        else
            showStatus(QStringLiteral("Not connected"), QStringLiteral("red"));
    });
    connect(worker, &SerialComTread::readError, this, [this, worker](const QString& message) {
        qWarning().noquote() << "serial read error:" << message;
        m_com.ComMemo.append(message);
        if (isCurrent(worker)) onModuleLost(message);
    });
    connect(worker, &SerialComTread::portError, this, [this](const QString& message) {
        // The port is still open and read: said in the log, not on the message line, since nothing
        // needs doing.
        qWarning().noquote() << "serial port error, reading goes on:" << message;
        m_com.ComMemo.append(message);
        m_com.ComInfo.append(QStringLiteral("Port error, still reading: ") + message);
    });
    connect(worker, &SerialComTread::stopped, this, [this, worker]() {
        if (isCurrent(worker)) onStopped(worker);
    });
    return worker;
}

void LinkController::showOpened(SerialComTread& worker) {
    showStatus(QStringLiteral("Connected"), QStringLiteral("green"));
    if (!worker.lowLatencyNote().isEmpty() && !m_lowLatencyLogged) {
        m_lowLatencyLogged = true;
        qInfo().noquote() << "low-latency mode not available on" << sPortPath << ":"
                          << worker.lowLatencyNote();
    }
    m_l.link.setPort(worker.port());
    m_l.link.setConnected(true);
    bPortOpened = true;
    CommunicationWindowModel& c = m_com;
    c.OpenRelaisBoxCommunictionPort.setEnabled(false);
    c.CloseRelaisBoxCommunictionPort.setEnabled(true);
    for (Field* setting : {&c.dspBaudrate, &c.dspDatabits, &c.dspParity, &c.dspStopBits, &c.dspComport})
        setting->setEnabled(false);
}

void LinkController::showOpenFailed(const SerialComTread& worker) {
    showStatus(QStringLiteral("Not connected"), QStringLiteral("red"));
    if (worker.portDidNotAnswer()) {
        // A driver stuck in its open: the window goes on, and the technician learns where the
        // fault is (unplug the module, or choose another port).
        const QString text =
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "The radio module's port does not answer: %1"))
                .arg(sPortPath);
        qWarning().noquote() << text;
        m_com.ComInfo.append(text);
        m_s.message.error(text);
    }
}

void LinkController::onModuleLost(const QString& message) {
    // Pulling out the module must not end the program: report, go to not connected, and reopen the
    // port by itself once the module is back.
    m_l.link.setConnected(false);
    m_l.comWindow.OpenRelaisBoxCommunictionPort.setEnabled(true);
    m_l.comWindow.CloseRelaisBoxCommunictionPort.setEnabled(false);
    showStatus(QStringLiteral("Not connected"), QStringLiteral("red"));
    // The USB page is rarely in view while a technician works on the other pages: a module that
    // is gone has to show where they look, or the next commands just get no answer.
    m_s.message.error(QStringLiteral("Radio module lost: ") + message);
    m_lost = true;
    showLinkState();
    scheduleModuleCheck();
}

void LinkController::stopWatching() {
    m_lost = false;
    if (m_moduleTimer) m_s.clock.cancel(m_moduleTimer);
    m_moduleTimer = 0;
}

void LinkController::scheduleModuleCheck() {
    if (m_moduleTimer) return;
    m_moduleTimer = m_s.clock.callAfter(kModuleWatchMs, [this]() {
        m_moduleTimer = 0;
        if (!m_lost || m_s.bClosing()) return;
        if (!m_discovery.isPresent(m_s.settings.comport())) {
            scheduleModuleCheck();
            return;
        }
        m_s.tasks.spawn(QStringLiteral("reopenLostModule"), reopenLostModule());
    });
}

QCoro::Task<> LinkController::reopenLostModule() {
    co_await openLink();
    if (!m_lost) co_return; // opened or closed by hand meanwhile
    if (bPortOpened) {
        m_lost = false;
        showLinkState();
        const QString text =
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Radio module back on %1, link reopened"))
                .arg(sPortPath);
        qInfo().noquote() << text;
        m_l.comWindow.ComInfo.append(text);
        m_s.message.success(text);
    } else if (m_worker && m_worker->portDidNotAnswer()) {
        // Trying again every second would freeze the window for the open's time limit each time.
        stopWatching();
        showLinkState();
    } else {
        scheduleModuleCheck(); // there, but not ready yet (its device node, its permissions)
    }
}

QCoro::Task<> LinkController::CloseRelaisBoxCommunictionPortClick() {
    stopWatching();
    showLinkState();
    const QPointer<SerialComTread> worker = m_worker.get();
    if (!worker || !worker->bConnected()) co_return;
    auto running = m_s.seq.begin();
    // Not connected from here on: the worker's stopped() reaches this thread only later, and a
    // sequence that runs before it must not take the link for connected.
    m_l.link.setPort(nullptr);
    m_l.link.setConnected(false);
    worker->terminate();
    // A pause, not a sleep: a pending stop request must not turn this into a busy loop.
    while (worker && worker == m_worker.get() && !worker->bWorkerStopped() && !m_s.bClosing())
        (void)co_await m_s.seq.pause(50);
}

void LinkController::onStopped(SerialComTread* worker) {
    if (worker != m_worker.get()) return;
    m_l.link.setPort(nullptr);
    m_l.link.setConnected(false);
    m_wizard.ListBox1.setItems({});
    showStatus(QStringLiteral("Not connected"), QStringLiteral("red"));
    showLinkState();
    m_s.seq.notify();
}

void LinkController::handOver(const QString& frameText) {
    m_l.comWindow.ComMemo.append(frameText);
    m_s.seq.deliverFrame(frameText);
}

} // namespace veltrix
