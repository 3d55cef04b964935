#pragma once

#include "app/about_window_model.h"
#include "app/dialogs.h"
#include "app/http_get.h"
#include "app/launcher.h"
#include "app/session.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

namespace veltrix {

// The logic of TForm1: the splash and the about page, the check for a newer version on the maker's
// web site, and the replacement of the running executable with a downloaded one. The update only
// installs a file whose SHA-256 the version page publishes, over HTTPS (or loopback), and puts the
// old program back when the new one cannot be put in its place. UI thread.
class SoftwareUpdate : public QObject {
    Q_OBJECT
public:
    // Where the update is: for the tests and for whoever waits on it.
    enum class State { Idle, Downloading, Finishing, Done, Failed };

    // `mainWindow` is hidden while the about page shows.
    SoftwareUpdate(Session& session, AboutWindowModel& about, Field& mainWindow, Dialogs& dialogs,
                   Launcher& launcher, QObject* parent = nullptr);
    ~SoftwareUpdate() override;

    AboutWindowModel& fields;
    // Set when the new program is in place and the user wants it: the main window's close starts it.
    bool bRestartAfterUpdate = false;
    // The running executable: the about page offers it for replacement.
    QString executablePath;

    // The maker's addresses, from the host in the settings; empty when no host is set.
    QString versionPageUrl() const;
    QString archiveUrl() const;
    QString programUrl() const;

    // Fills the about text and the caption; runs once, 10 ms after the window is created.
    void Timer1Timer();
    // The splash: the picture only.
    void showAsSplash();
    void hideSplash();
    // "Info about the software" on the main window: shows this window as the about page.
    void BitBtn65Click();
    // "Exit": back to the main window.
    void CloseClick();
    // "Download full installation file": compares the web site's version with this one and offers
    // the installation archive in the browser.
    QCoro::Task<> GetDHKCSoftwareVersionWebPageClick();
    // "Update software": downloads the new executable beside this one and swaps them.
    QCoro::Task<> UpdateDHKCSoftwareVersionWebPageClick();
    // "Cancel": disconnects the running download.
    void btnCancelDownloadClick();

    // Reads a version page: the version between "version=" and "endversion", the SHA-256 of the new
    // executable between "sha256=" and "endsha256". A page without "version=" changes neither.
    void decodeVersionPage(const QString& page);

    float currentVersion() const { return m_currentVersion; }
    float webVersion() const { return m_webVersion; }
    State state() const { return m_state; }
    bool transferring() const { return m_http.running(); }

signals:
    // The update is complete and the user wants the new program: the main window closes (and the
    // restart flag makes the shell start the program again).
    void closeRequested();

private:
    // How the checks after the transfer ended: install and ask to restart, fail with the
    // "Error download!!!" box, or already ended with a box of their own.
    enum class Finish { Good, Failed, Ended };
    // The AfterDownload step, 2 s after the transfer: the downloaded file is checked and swapped in.
    QCoro::Task<Finish> AfterDownloadTimer(Sequencer::Run& run, QString expected);
    // The two bounded renames, with the old program put back when the second one fails.
    QCoro::Task<bool> swapProgramFiles(Sequencer::Run& run);
    QCoro::Task<bool> fetchVersionPage();
    // The update's steps: whether this program may be replaced from this address (false when it said
    // why not), the transfer into the work file with its progress bar, and the swap and restart
    // question after it.
    QCoro::Task<bool> mayDownload(const QUrl& url);
    QCoro::Task<HttpOutcome> transfer(const QUrl& url, QFile& work);
    QCoro::Task<> finishUpdate(Sequencer::Run& run, QString expected);
    // A failed update: its reason on the status line, then "Error download!!!".
    QCoro::Task<> failDownload(const QString& text);
    QCoro::Task<bool> retryFor(Sequencer::Run& run, qint64 ms, std::function<bool()> attempt);
    QCoro::Task<> sayNoHost();
    void status(const QString& text);
    void showAboutControls(bool shown);

    Session& m_s;
    Field& m_mainWindow;
    Dialogs& m_dialogs;
    Launcher& m_launcher;
    QNetworkAccessManager m_network;
    HttpGet m_http;
    Clock::TimerId m_fillTimer = 0;
    float m_currentVersion = 0;
    float m_webVersion = 0;
    QString m_fileVersion;
    QString m_publishedSha256;
    QString m_localFileName;
    QString m_workFileName;
    State m_state = State::Idle;
};

} // namespace veltrix
