#include "shell/app_shell.h"

#include "app/update_files.h"
#include "reports/report_templates.h"

#include <QFile>

namespace veltrix {

namespace {
// Start-up waits for the first-time-run wizard in rounds of an hour (a person may leave it open).
constexpr qint64 kWizardWaitMs = 3600 * 1000;
constexpr qint64 kSplashMs = 3000;
} // namespace

AppShell::AppShell(Session& session, Dialogs& dialogs, ShellParts& parts, const ShellFields& fields,
                   QObject* parent)
    : QObject(parent), m_s(session), m_dialogs(dialogs), m_parts(parts), m_fields(fields) {}

AppShell::~AppShell() {
    if (m_timer1) m_s.clock.cancel(m_timer1);
    if (m_startupTimer) m_s.clock.cancel(m_startupTimer);
    if (m_splashTimer) m_s.clock.cancel(m_splashTimer);
}

void AppShell::FormCreate() {
    (void)m_parts.takeRestartAfterUpdate();
    m_parts.forgetProjectChanges();
    folderErrors = m_s.folders.create();
    if (folderErrors.isEmpty()) {
        m_s.message.success(QStringLiteral("Welcome"));
    } else {
        // The program still starts; file operations in that folder fail later with their own messages.
        m_s.message.error(QStringLiteral("Cannot create working folder ") +
                          folderErrors.join(QStringLiteral(", ")));
    }
    // The report templates ship with the program and are copied where the reports look for them; a
    // template the user edited there is kept.
    QString templateError;
    reports::installDefaultTemplates(m_s.folders.sIniFolder, &templateError);
    if (folderErrors.isEmpty() && !templateError.isEmpty())
        m_s.message.error(QStringLiteral("Cannot install report templates: ") + templateError);
    // The one-second timer runs from window creation on; the start-up work follows one second later,
    // or one second after the splash when there is one (showSplashThenMainWindow()).
    m_timer1Enabled = true;
    scheduleTimer1();
    scheduleStartup();
}

void AppShell::scheduleStartup() {
    m_startupTimer = m_s.clock.callAfter(1000, [this]() {
        m_startupTimer = 0;
        StartupTimerTimer();
    });
}

void AppShell::showSplashThenMainWindow() {
    if (m_s.settings.splash() == QLatin1String("0")) {
        emit showMainWindow();
        return;
    }
    // The start-up work opens the first-time-run wizard or the link: it waits until the splash is gone
    // and the main window has been up for the same second it would have had without a splash.
    const bool startupDue = m_startupTimer != 0;
    if (startupDue) m_s.clock.cancel(m_startupTimer);
    m_startupTimer = 0;
    m_parts.showSplash();
    m_splashTimer = m_s.clock.callAfter(kSplashMs, [this, startupDue]() {
        m_splashTimer = 0;
        m_parts.hideSplash();
        emit showMainWindow();
        if (startupDue) scheduleStartup();
    });
}

QCoro::Task<> AppShell::StartupTimerTimer() {
    auto running = m_s.seq.begin();
    m_parts.refreshFileLists();
    m_parts.clearDevices();
    m_parts.clearProject();
    m_parts.resizePages();
    m_parts.setSiteNr(2);
    MainFrame& frame = m_fields.frame;
    frame.SiteFilter.setText(QStringLiteral("2"));
    for (Field* f : {&frame.btnScan, &frame.clearids, &frame.ClearDevicesGrid, &m_fields.btnBCCATest})
        f->setVisible(true);
    frame.PageControl2.setIndex(0);
    frame.Wizzard.setIndex(0);
    const QString startKey = m_s.settings.start();

    Field& wizard = m_fields.wizard;
    Field& mainWindow = frame.TSerialPortMonitor;
    if (startKey == QLatin1String("1")) {
        wizard.setVisible(true);
        mainWindow.setVisible(false);
    } else {
        co_await m_parts.openPort();
        if (!m_parts.isConnected() && !m_s.bClosing()) {
            co_await m_parts.closePort();
            wizard.setVisible(true);
            mainWindow.setVisible(false);
            // Wait (without blocking) until the wizard is done.
            while (wizard.visible() && !m_s.bClosing())
                (void)co_await m_s.seq.waitFor([&wizard]() { return !wizard.visible(); }, kWizardWaitMs);
        }
    }
    if (m_s.bClosing()) co_return;
    if (!executablePath.isEmpty()) {
        // Left over by a self-update; a missing file or a failed delete is not an error.
        QFile::remove(updateSibling(executablePath, QStringLiteral(".old")));
    }
    m_startupDone = true;
    emit startupFinished();
}

void AppShell::scheduleTimer1() {
    m_timer1 = m_s.clock.callAfter(1000, [this]() {
        m_timer1 = 0;
        if (!m_timer1Enabled) return;
        Timer1Timer();
        if (m_timer1Enabled) scheduleTimer1();
    });
}

void AppShell::Timer1Timer() {
    m_parts.refreshDevices();
    Field& own = m_fields.frame.Message;
    Field& testPage = m_fields.testPageFrame.Message;
    testPage.setText(own.text());
    testPage.setColor(own.color());
    m_s.message.tick();
}

QCoro::Task<bool> AppShell::FormClose() {
    m_fields.wizard.setVisible(false);
    m_timer1Enabled = false;
    if (m_timer1) m_s.clock.cancel(m_timer1);
    m_timer1 = 0;
    // With nothing to ask, the stop and the close come together: a sequence resumed by the stop alone
    // would go on to its next step (a run to its next phase) and put frames on the air after the
    // close. With a question, the stop ends what runs while the window waits for the answer.
    const bool changed = m_parts.projectChanged();
    if (!changed) m_s.seq.close();
    m_s.seq.requestStop();
    if (changed) {
        const bool save = co_await m_dialogs.askYesNo(QStringLiteral("Do you want to save your changes?"),
                                                      QStringLiteral("Attention0"));
        if (save) {
            Field& name = m_fields.frame.dspProjectNaam;
            m_parts.setProjectFileName(name.text());
            if (name.text().isEmpty()) {
                m_s.message.error(QStringLiteral("Please enter a filename"));
                // The window stays open and keeps running.
                m_timer1Enabled = true;
                scheduleTimer1();
                co_return false;
            }
            // A save that wrote nothing (refused or failed) keeps the window open: closing would lose
            // the changes.
            const bool saved = co_await m_parts.saveProject();
            if (!saved) {
                m_timer1Enabled = true;
                scheduleTimer1();
                co_return false;
            }
        }
    }
    if (m_parts.takeRestartAfterUpdate()) emit restartRequested();
    // Every running wait ends now and its sequence unwinds before anything is destroyed.
    m_s.seq.close();
    emit quitRequested();
    co_return true;
}

} // namespace veltrix
