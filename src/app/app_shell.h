#pragma once

#include "app/dialogs.h"
#include "app/session.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace veltrix {

// Start-up, the one-second housekeeping timer and closing of the main window. The steps that belong to
// other subsystems are hooks that those subsystems fill when they are wired in; an empty hook does
// nothing. UI thread.
class AppShell : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> clearids;                 // expert console: clear the UID lists
        std::function<void()> ClearDevicesGrid;         // expert console: clear device table and grids
        std::function<void()> ClearRooms;               // project: empty the project
        std::function<void()> btnResize;                // view: centre the pages' content
        std::function<void()> refreshFileLists;         // project/report/manual file lists
        std::function<void()> assignFieldsToArrays;     // measurement entry arrays
        std::function<QCoro::Task<>()> openPort;        // OpenRelaisBoxCommunictionPortClick
        std::function<QCoro::Task<>()> closePort;       // CloseRelaisBoxCommunictionPortClick
        std::function<bool()> isConnected;              // the worker's bConnected
        std::function<void()> updateUidGrid;            // btnUpdateUIDGridClick
        std::function<void()> ageDevices;               // device table ageing
        std::function<void()> updateHcGrid;             // btnUpdateHCGridClick
        std::function<void()> updateGrid;               // btnUpdateGridClick
        std::function<QCoro::Task<bool>()> saveProject; // btnSaveProjectClick; false: nothing written
        std::function<void(int)> setSiteNr;             // project nSiteNr
    };

    AppShell(Session& session, Dialogs& dialogs, QObject* parent = nullptr);
    ~AppShell() override;
    Hooks hooks;

    // Main window created: folders, welcome message, start-up timer in one second.
    void FormCreate();
    // One second after FormCreate, once.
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
    void startupFinished();
    void restartRequested();
    void quitRequested();

private:
    void scheduleTimer1();

    Session& m_s;
    Dialogs& m_dialogs;
    Clock::TimerId m_timer1 = 0;
    Clock::TimerId m_startupTimer = 0;
    bool m_timer1Enabled = false;
    bool m_startupDone = false;
};

} // namespace veltrix
