#pragma once

#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/session.h"

#include <QCoro/QCoroTask>

namespace veltrix {

// What start-up, the one-second timer and closing ask of the subsystems. The composition root
// implements it with the real controllers; tests give their own.
class ShellParts {
public:
    virtual ~ShellParts() = default;
    virtual void refreshFileLists() = 0;
    // Empties the UID lists (twice, as the lists are filled twice per scan) and the device grids.
    virtual void clearDevices() = 0;
    virtual void clearProject() = 0;
    virtual void resizePages() = 0;
    virtual void setSiteNr(int site) = 0;
    virtual QCoro::Task<> openPort() = 0;
    virtual QCoro::Task<> closePort() = 0;
    virtual bool isConnected() const = 0;
    // Once a second: the identity grid, the ageing of the device table, the device grids.
    virtual void refreshDevices() = 0;
    // Saves the project; false when nothing was written.
    virtual QCoro::Task<bool> saveProject() = 0;
    // Whether the project has changes not yet saved; forgetting them is for a fresh start.
    virtual bool projectChanged() const = 0;
    virtual void forgetProjectChanges() = 0;
    // The name the project is saved under when closing asks to save it.
    virtual void setProjectFileName(const QString& name) = 0;
    // Whether a finished self-update asked for a restart; asking clears it.
    virtual bool takeRestartAfterUpdate() = 0;
    // The about window as the splash: the picture only.
    virtual void showSplash() = 0;
    virtual void hideSplash() = 0;
};

// What start-up and closing show and hide, each declared by the page model that owns it.
struct ShellFields {
    MainFrame& frame;
    TestPageFrame& testPageFrame;
    // The first-time-run wizard's window.
    Field& wizard;
    // The USB page's button that opens the test page.
    Field& btnBCCATest;
};

// Start-up, the one-second housekeeping timer and closing of the main window. UI thread.
class AppShell : public QObject {
    Q_OBJECT
public:
    AppShell(Session& session, Dialogs& dialogs, ShellParts& parts, const ShellFields& fields,
             QObject* parent = nullptr);
    ~AppShell() override;

    // Main window created: folders, welcome message, start-up timer in one second (held back while a
    // splash shows).
    void FormCreate();
    // Program entry once the windows exist: the splash for three seconds unless the settings switch it
    // off, then the main window (showMainWindow()). The start-up work waits for the main window: it
    // runs one second after the window is shown.
    void showSplashThenMainWindow();
    // One second after the main window is shown, once.
    QCoro::Task<> StartupTimerTimer();
    // Every second.
    void Timer1Timer();
    // The close box: returns whether the window may close (false when the save question is
    // answered Yes and there is no project name).
    QCoro::Task<bool> FormClose();

    bool startupDone() const { return m_startupDone; }
    bool timersEnabled() const { return m_timer1Enabled; }
    // Path of the executable whose ".old" copy is deleted at start.
    QString executablePath;
    // Failed folder creations at start, shown in the message line.
    QStringList folderErrors;

signals:
    // The splash is over (or was switched off): the view shows the main window, unless the
    // first-time-run wizard is up.
    void showMainWindow();
    void startupFinished();
    void restartRequested();
    void quitRequested();

private:
    void scheduleTimer1();
    void scheduleStartup();

    Session& m_s;
    Dialogs& m_dialogs;
    ShellParts& m_parts;
    ShellFields m_fields;
    Clock::TimerId m_timer1 = 0;
    Clock::TimerId m_startupTimer = 0;
    Clock::TimerId m_splashTimer = 0;
    bool m_timer1Enabled = false;
    bool m_startupDone = false;
};

} // namespace veltrix
