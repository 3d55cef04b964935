/*
 * Drives the about page and the self-update. It fills the page with the product, computer, user
 * and version history, and compares the version published on the site from the settings with the
 * running one. Clicks start coroutine tasks through the session. The update passes through
 * mayDownload, then fetchVersionPage for the published SHA-256, then transfer into a ".new"
 * sibling. It ends with finishUpdate, AfterDownloadTimer and swapProgramFiles, which wait with
 * sleeps of the update's own run. m_state keeps a second update from starting while one is
 * downloading or finishing, and a ScopeExit puts the controls back on every exit.
 */
#include "app/software_update.h"

#include "app/file_version.h"
#include "app/scope_exit.h"
#include "app/update_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace veltrix {

namespace {

const QString kProductName = QStringLiteral("Veltrix");
const QString kSeparator = QStringLiteral("------------------------------");
const QString kDots = QStringLiteral("..............................");
// The paths on the maker's web site; the host is a setting.
const QString kVersionPagePath = QStringLiteral("/downloads/software/Veltrix.txt");
const QString kArchivePath = QStringLiteral("/downloads/software/Veltrix.zip");
const QString kProgramPath = QStringLiteral("/downloads/software/Veltrix.exe");
// The one-shot fill of the about page after the window is created.
constexpr qint64 kFillDelayMs = 10;
// Connect and read time-out of the HTTP client.
constexpr qint64 kHttpTimeoutMs = 2000;
// The pause between the end of the transfer and the checks of the downloaded file.
constexpr qint64 kAfterDownloadMs = 2000;
// Every wait for a file and every rename is bounded by this.
constexpr qint64 kFileStepMs = 3000;
// The sleep between two attempts in retryFor.
constexpr qint64 kRetryMs = 100;
// A version page is a few lines; anything much larger is not one.
constexpr qint64 kMaxPageBytes = 1024 * 1024;
// A download of this size or less is an error page or nothing, never a program.
constexpr qint64 kMinProgramBytes = 10;

const QString kErrorDownload = QStringLiteral("Error download!!!");
const QString kAttention0 = QStringLiteral("Attention0");

// Static lines appended to the about list after the computer details; kSeparator lines divide the
// releases.
QStringList versionHistory() {
    return {
        QStringLiteral("Version 1.0.0.0 : (2018-10-01)"),
        QStringLiteral("Version info added"),
        QStringLiteral("First release"),
        kSeparator,
        QStringLiteral(
            "Fixed EXH box set to max if total M3H needed > box max of 450 --> always 450 in that case"),
        QStringLiteral(
            "if total M3H needed > box max of 450 --> Fields will be made RED as remark for the user"),
        QStringLiteral("Added set manual ventilation time for ref units via expert mode"),
        kSeparator,
        kSeparator,
        QStringLiteral("Version 1.1.0.0"),
        QStringLiteral("Added return after scan"),
        QStringLiteral("Fixed label text"),
        QStringLiteral("Added return after scan"),
        QStringLiteral("Added return after scan"),
        QStringLiteral("Added cancel button to add unit"),
        QStringLiteral("Added location name of exhaust box"),
        QStringLiteral(
            "Show room at adding refresh unit. This helps the user to know in what room he has to be."),
        QStringLiteral("Improved URB ZRM.01 connection"),
        kSeparator,
        kSeparator,
        QStringLiteral("Version 1.2.0.0"),
        QStringLiteral(
            "Check if exhoustboxes have no rooms assigned to it before download to products via RF"),
        QStringLiteral("Button Check for update on internet added"),
        kSeparator,
        kSeparator,
        QStringLiteral("Version 1.3.0.0"),
        QStringLiteral("Added update button without install needed"),
        kSeparator,
        QStringLiteral("Version 1.4.0.0"),
        QStringLiteral("Fixed bug in displaying the box type in upload products"),
        QStringLiteral("Improved download of the exe file and updating via internet"),
        QStringLiteral("Added internal testing page for BCCA approval"),
        kSeparator,
        kSeparator,
        QStringLiteral("Version 1.5.0.0"),
        QStringLiteral(
            "Fixed bug if comport is not a ZRM.001 module, it must be a ZRM.001 module before software "
            "starts"),
        QStringLiteral("Added a colum in expermode for viewing mode of the Exhaust box"),
        QStringLiteral("Added a link to the instruction video and a button to open it in a browser"),
        kSeparator,
    };
}

// The text between the first `open` and the first `close` after it; null when `open` is missing.
QString between(const QString& page, const QString& open, const QString& close) {
    // Example: on a page holding "version=1.5endversion" the text found is "1.5". Without a
    // closing marker, the text is everything after the opening one.
    const int at = page.indexOf(open);
    if (at < 0) return {};
    const int from = at + int(open.size());
    const int end = page.indexOf(close, from);
    QString text = end < 0 ? page.mid(from) : page.mid(from, end - from);
    // A marker that is present but followed by nothing gives an empty, non-null string, so callers
    // can tell it from a missing marker with isNull().
    if (text.isNull()) text = QLatin1String("");
    return text;
}

QString limited(QString text) {
    // Names taken from the host and the environment are cut to 255 characters before they reach
    // the page.
    return text.left(255);
}

QString userName() {
    // The first non-empty variable wins. When none is set and the user database has no entry, the
    // name is empty.
    for (const char* name : {"USER", "USERNAME", "LOGNAME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return limited(value);
    }
    // Services and containers often run without those variables: ask the user database.
    if (const passwd* entry = getpwuid(geteuid())) return limited(QString::fromLocal8Bit(entry->pw_name));
    return {};
}

} // namespace

SoftwareUpdate::SoftwareUpdate(Session& session, AboutWindowModel& about, Field& mainWindow, Dialogs& dialogs,
                               Launcher& launcher, QObject* parent)
    : QObject(parent), fields(about), m_s(session), m_mainWindow(mainWindow), m_dialogs(dialogs),
      m_launcher(launcher), m_http(m_network, session.seq) {
    // The same client fetches the version page and the program, so this time-out covers both.
    m_http.timeoutMs = kHttpTimeoutMs;
    about.on(about.Close, Event::Click, [this]() { CloseClick(); });
    // The long handlers run as session-owned tasks, so they go on after the click handler returns.
    about.on(about.GetDHKCSoftwareVersionWebPage, Event::Click, [this]() {
        m_s.tasks.spawn(QStringLiteral("GetDHKCSoftwareVersionWebPageClick"),
                        GetDHKCSoftwareVersionWebPageClick());
    });
    about.on(about.UpdateDHKCSoftwareVersionWebPage, Event::Click, [this]() {
        m_s.tasks.spawn(QStringLiteral("UpdateDHKCSoftwareVersionWebPageClick"),
                        UpdateDHKCSoftwareVersionWebPageClick());
    });
    about.on(about.btnCancelDownload, Event::Click, [this]() { btnCancelDownloadClick(); });
    // The page is filled 10 ms after construction. The id is zeroed when the timer fires, so the
    // destructor cancels only a timer that is still pending.
    m_fillTimer = m_s.clock.callAfter(kFillDelayMs, [this]() {
        m_fillTimer = 0;
        Timer1Timer();
    });
}

SoftwareUpdate::~SoftwareUpdate() {
    if (m_fillTimer) m_s.clock.cancel(m_fillTimer);
}

QString SoftwareUpdate::versionPageUrl() const {
    const QString host = m_s.settings.updateHost();
    if (host.isEmpty()) return {};
    // A host without a scheme gets https. Trailing slashes are cut so that the path, which begins
    // with one, is not doubled. An empty setting gives an empty address, which callers read as no
    // host.
    QString base = host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + kVersionPagePath;
}

QString SoftwareUpdate::archiveUrl() const {
    QString page = versionPageUrl();
    // Replaces the page path at the end of the address with the archive path; an empty address
    // stays empty.
    return page.isEmpty() ? page : page.left(page.size() - kVersionPagePath.size()) + kArchivePath;
}

QString SoftwareUpdate::programUrl() const {
    QString page = versionPageUrl();
    return page.isEmpty() ? page : page.left(page.size() - kVersionPagePath.size()) + kProgramPath;
}

void SoftwareUpdate::Timer1Timer() {
    // m_currentVersion, taken from the file version text, is what the web version is compared
    // with.
    m_fileVersion = fileVersionText();
    m_currentVersion = versionNumber(m_fileVersion);
    const QString computer = limited(QSysInfo::machineHostName());
    const QString user = userName();
    fields.TForm1.setText(computer + QLatin1Char(' ') + user);
    QStringList lines{QStringLiteral("ProductName : ") + kProductName,
                      QStringLiteral("FileVersion : ") + m_fileVersion,
                      kSeparator,
                      QStringLiteral("Computer Info"),
                      kDots,
                      QStringLiteral("Computername : ") + computer,
                      QStringLiteral("Username     : ") + user,
                      kSeparator,
                      QStringLiteral("Version Info"),
                      kDots};
    lines << versionHistory();
    fields.VersionInfo.setItems(lines);
    // The progress bar stays hidden until a download reports its total size.
    fields.dspDownLoadProgress.setVisible(false);
}

void SoftwareUpdate::showAboutControls(bool shown) {
    for (Field* f : {&fields.VersionInfo, &fields.Close, &fields.GetDHKCSoftwareVersionWebPage,
                     &fields.UpdateDHKCSoftwareVersionWebPage, &fields.dspSofwareVersionAvaialbleOnWebPage,
                     &fields.DownloadURL, &fields.dspLocalFileName})
        f->setVisible(shown);
}

void SoftwareUpdate::showAsSplash() {
    // As a splash only the caption window shows: the about controls and the status line are
    // hidden.
    showAboutControls(false);
    fields.dspDownloadStatus.setVisible(false);
    fields.TForm1.setVisible(true);
}

void SoftwareUpdate::hideSplash() {
    fields.TForm1.setVisible(false);
}

void SoftwareUpdate::BitBtn65Click() {
    // The update later reads this field as the file it replaces.
    fields.dspLocalFileName.setText(executablePath);
    // The address follows the settings, which may have been edited by hand since the start.
    fields.DownloadURL.setText(programUrl());
    showAboutControls(true);
    m_mainWindow.setVisible(false);
    fields.TForm1.setVisible(true);
}

void SoftwareUpdate::CloseClick() {
    fields.TForm1.setVisible(false);
    m_mainWindow.setVisible(true);
}

void SoftwareUpdate::btnCancelDownloadClick() {
    m_http.cancel();
}

void SoftwareUpdate::status(const QString& text) {
    fields.dspDownloadStatus.setText(text);
}

void SoftwareUpdate::decodeVersionPage(const QString& page) {
    // The whole page is listed line by line, even when it has no version marker.
    fields.Memo2.setItems(page.split(QLatin1Char('\n')));
    const QString version = between(page, QStringLiteral("version="), QStringLiteral("endversion"));
    // Without a version marker nothing else is read, not even the digest, so an earlier digest
    // stays as it was.
    if (version.isNull()) return;
    fields.dspSofwareVersionAvaialbleOnWebPage.setText(version);
    bool ok = false;
    // The C locale fixes the decimal point as a dot whatever the user's locale; text that does not
    // parse gives 0.
    const float value = QLocale::c().toFloat(version.trimmed(), &ok);
    m_webVersion = ok ? value : 0.0f;
    // Only a well-formed digest counts as published.
    const QString digest =
        between(page, QStringLiteral("sha256="), QStringLiteral("endsha256")).trimmed().toLower();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    // Kept only as exactly 64 hex digits after trimming and lowercasing; anything else clears it.
    m_publishedSha256 = hex.match(digest).hasMatch() ? digest : QString();
}

QCoro::Task<bool> SoftwareUpdate::fetchVersionPage() {
    const QUrl url(versionPageUrl());
    // A disallowed address gives false without sending any request.
    if (!isAllowedUpdateUrl(url)) co_return false;
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    // The size cap holds only for this page and is reset afterwards, so the program download
    // through the same client does not inherit it.
    m_http.maxBytes = kMaxPageBytes;
    const HttpOutcome got = co_await m_http.get(url, &page);
    m_http.maxBytes = 0;
    // A failed read leaves every decoded value untouched.
    if (!got.ok) co_return false;
    decodeVersionPage(QString::fromUtf8(page.data()));
    co_return true;
}

QCoro::Task<> SoftwareUpdate::sayNoHost() {
    const QString text =
        QStringLiteral(
            QT_TRANSLATE_NOOP("Veltrix",
                              "No web site for updates is set: add host=https://... under [update] in %1"))
            .arg(m_s.settings.path());
    // The status line may have been hidden by showAsSplash, so it is shown before the text is set.
    fields.dspDownloadStatus.setVisible(true);
    status(text);
    co_await m_dialogs.inform(text, kAttention0);
}

QCoro::Task<> SoftwareUpdate::GetDHKCSoftwareVersionWebPageClick() {
    auto run = m_s.seq.begin();
    // The displayed web version is cleared first. After a failed read the field stays empty while
    // m_webVersion keeps its previous value.
    fields.dspSofwareVersionAvaialbleOnWebPage.setText(QString());
    if (versionPageUrl().isEmpty()) {
        co_await sayNoHost();
        co_return;
    }
    if (!isAllowedUpdateUrl(QUrl(versionPageUrl()))) {
        fields.dspDownloadStatus.setVisible(true);
        status(QStringLiteral("Only HTTPS addresses are used: ") + versionPageUrl());
        co_return;
    }
    // A page that cannot be read leaves the web version as it was.
    (void)co_await fetchVersionPage();
    if (m_s.bClosing()) co_return;
    // Compared as numbers; a web version that did not parse counts as 0.
    const bool newer = m_webVersion > m_currentVersion;
    const bool download =
        newer ? co_await m_dialogs.askYesNo(
                    QStringLiteral(
                        "There is a new version avaialbe on the internet, do you want to download the new "
                        "version?"),
                    QStringLiteral("Udate Avaialbe!"))
              : co_await m_dialogs.askYesNo(QStringLiteral("There is no new version found!!! Do you want to "
                                                           "download the current version from the internet?"),
                                            QStringLiteral("Attention!"));
    // Closing is checked after the dialog, because the window may have begun closing while it was
    // open. A yes opens the archive even when the version is not newer.
    if (!download || m_s.bClosing()) co_return;
    // The system's browser takes the archive over.
    m_launcher.openUrl(archiveUrl());
    // Hands the screen back to the main window.
    fields.TForm1.setVisible(false);
    m_mainWindow.setVisible(true);
}

QCoro::Task<bool> SoftwareUpdate::retryFor(Sequencer::Run& run, qint64 ms, std::function<bool()> attempt) {
    // The attempt always runs at least once. After each failure the loop gives up on closing or
    // once ms have passed since the start; otherwise it sleeps kRetryMs. With 3000 ms and 100 ms
    // sleeps that is about 31 attempts.
    const qint64 start = m_s.seq.nowMs();
    while (true) {
        if (attempt()) co_return true;
        if (m_s.bClosing() || m_s.seq.nowMs() - start >= ms) co_return false;
        (void)co_await run.sleep(kRetryMs);
    }
}

QCoro::Task<> SoftwareUpdate::UpdateDHKCSoftwareVersionWebPageClick() {
    // A click while a download or its final checks are under way is ignored; after Done or Failed
    // a new update may start.
    if (m_state == State::Downloading || m_state == State::Finishing) co_return;
    // The run lives in this frame for the whole update, and the finishing steps borrow it by
    // reference.
    auto run = m_s.seq.begin();
    Field& updateButton = fields.UpdateDHKCSoftwareVersionWebPage;
    fields.dspDownloadStatus.setVisible(true);
    updateButton.setVisible(false);
    m_state = State::Downloading;
    // However the update ends, the button comes back and the status line keeps the last text.
    ScopeExit restore([this, &updateButton]() {
        updateButton.setVisible(true);
        fields.dspDownloadStatus.setVisible(true);
        fields.btnCancelDownload.setVisible(false);
        fields.dspDownLoadProgress.setVisible(false);
        // Any exit that did not reach Done is marked Failed, including closing and destruction of
        // the coroutine. Because the finishing steps are awaited here, this runs only after the
        // restart question.
        if (m_state != State::Done) m_state = State::Failed;
    });

    // Both names are fixed here for every later step; the work file is the ".new" sibling of the
    // program.
    m_localFileName = fields.dspLocalFileName.text();
    m_workFileName = updateSibling(m_localFileName, QStringLiteral(".new"));
    const QUrl url(fields.DownloadURL.text().trimmed());
    if (!co_await mayDownload(url)) co_return;

    // Only a file whose digest the maker publishes is installed: read it first.
    status(QStringLiteral("Reading the version page"));
    // Cleared first, so a digest from an earlier page read can never vouch for this download.
    m_publishedSha256.clear();
    const bool pageRead = co_await fetchVersionPage();
    if (m_s.bClosing()) co_return;
    const QString expected = m_publishedSha256;
    if (expected.isEmpty()) {
        // The message tells a page without a well-formed digest apart from a page that could not
        // be read.
        co_await failDownload(
            pageRead ? QStringLiteral("No SHA-256 of the new program is published: update refused")
                     : QStringLiteral("The version page cannot be read: update refused"));
        co_return;
    }

    QFile work(m_workFileName);
    // Truncate drops whatever an earlier broken download left in the work file.
    if (!work.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        co_await failDownload(QStringLiteral("Can't create ") + m_workFileName + QStringLiteral(": ") +
                              work.errorString());
        co_return;
    }
    const HttpOutcome got = co_await transfer(url, work);
    if (m_s.bClosing()) co_return;
    if (!got.ok) {
        // A broken or cancelled transfer is never installed; the partial file is overwritten next time.
        co_await failDownload(got.error);
        co_return;
    }
    // expected is passed by value, so the finishing steps keep their own copy across their waits.
    co_await finishUpdate(run, expected);
}

QCoro::Task<bool> SoftwareUpdate::mayDownload(const QUrl& url) {
    // A program installed from the package belongs to the package manager: nothing is downloaded or
    // replaced here.
    if (installedFromPackage(m_localFileName)) {
        const QString text = QStringLiteral("Veltrix was installed from a package: update it through the "
                                            "package manager (sudo apt update && sudo apt upgrade)");
        status(text);
        co_await m_dialogs.inform(text, kAttention0);
        co_return false;
    }
    // The version page address is checked too, since the digest comes from it.
    if (versionPageUrl().isEmpty()) {
        co_await sayNoHost();
        co_return false;
    }
    if (!isAllowedUpdateUrl(url) || !isAllowedUpdateUrl(QUrl(versionPageUrl()))) {
        co_await failDownload(QStringLiteral("Only HTTPS addresses are used: ") + url.toString());
        co_return false;
    }
    // The file to be replaced must exist as a regular file.
    if (m_localFileName.isEmpty() || !QFileInfo(m_localFileName).isFile()) {
        co_await failDownload(QStringLiteral("The program file is not found: ") + m_localFileName);
        co_return false;
    }
    co_return true;
}

QCoro::Task<HttpOutcome> SoftwareUpdate::transfer(const QUrl& url, QFile& work) {
    Field& bar = fields.dspDownLoadProgress;
    bool barStarted = false;
    // The cancel button shows only during the transfer; its click cancels the client's request.
    fields.btnCancelDownload.setVisible(true);
    const HttpOutcome got = co_await m_http.get(
        url, &work, [this](const QString& text) { status(text); },
        [&bar, &barStarted](qint64 received, qint64 total) {
            // The bar is set up on the first report that has a known total; later reports only
            // move it.
            if (!barStarted && total > 0) {
                barStarted = true;
                bar.setPosition(0);
                // The bar takes int values, so sizes are clamped to INT_MAX: a total of 5 GB shows
                // as INT_MAX, and positions are clamped the same way.
                bar.setRange(0, int(std::min<qint64>(total, INT_MAX)));
                bar.setVisible(true);
            }
            bar.setPosition(int(std::min<qint64>(received, INT_MAX)));
        });
    // Closed before the file is checked, hashed or renamed, so every byte QFile buffered has been
    // written.
    work.close();
    fields.btnCancelDownload.setVisible(false);
    co_return got;
}

QCoro::Task<> SoftwareUpdate::finishUpdate(Sequencer::Run& run, QString expected) {
    // AfterDownload: the file is checked and swapped a little after the transfer ends.
    m_state = State::Finishing;
    (void)co_await run.sleep(kAfterDownloadMs);
    if (m_s.bClosing()) co_return;
    fields.dspDownLoadProgress.setVisible(false);
    const Finish finish = co_await AfterDownloadTimer(run, expected);
    // Ended means the failure was already reported with its own dialog and state, so nothing more
    // is shown or restored here.
    if (m_s.bClosing() || finish == Finish::Ended) co_return;
    fields.UpdateDHKCSoftwareVersionWebPage.setVisible(true);
    fields.dspDownloadStatus.setVisible(true);
    if (finish == Finish::Failed) {
        m_state = State::Failed;
        co_await m_dialogs.inform(kErrorDownload, kAttention0);
        co_return;
    }
    m_state = State::Done;
    status(QStringLiteral("Update complete"));
    const bool restart = co_await m_dialogs.askYesNo(
        QStringLiteral("Update complete, do you want to restart?"), QStringLiteral("Attention"));
    if (!restart || m_s.bClosing()) co_return;
    // The flag tells whoever handles closeRequested that the program should be started again.
    bRestartAfterUpdate = true;
    fields.TForm1.setVisible(false);
    emit closeRequested();
}

QCoro::Task<> SoftwareUpdate::failDownload(const QString& text) {
    status(text);
    m_state = State::Failed;
    co_await m_dialogs.inform(kErrorDownload, kAttention0);
}

QCoro::Task<SoftwareUpdate::Finish> SoftwareUpdate::AfterDownloadTimer(Sequencer::Run& run,
                                                                       QString expected) {
    const bool arrived =
        co_await retryFor(run, kFileStepMs, [this]() { return QFileInfo::exists(m_workFileName); });
    if (m_s.bClosing()) co_return Finish::Ended;
    if (!arrived) {
        status(QStringLiteral("Error file download!"));
        co_return Finish::Failed;
    }
    QFile downloaded(m_workFileName);
    if (!downloaded.open(QIODevice::ReadOnly)) {
        // The state is set here because Ended skips the failure branch in finishUpdate.
        m_state = State::Failed;
        co_await m_dialogs.inform(QStringLiteral("Can't perform the following file operation: Open"),
                                  QStringLiteral("File Error"));
        co_return Finish::Ended;
    }
    const qint64 size = downloaded.size();
    downloaded.close();
    // A file of 10 bytes or fewer is taken as an error page or nothing.
    if (size <= kMinProgramBytes) {
        m_state = State::Failed;
        co_await m_dialogs.inform(kErrorDownload, kAttention0);
        co_return Finish::Ended;
    }
    // Any difference from the published digest refuses the install before the program file is
    // touched.
    if (fileSha256(m_workFileName) != expected) {
        status(QStringLiteral("Error checksum! The downloaded file is not the published program"));
        co_return Finish::Failed;
    }
    // The new program runs as the old one did.
    if (!QFile::setPermissions(m_workFileName, QFile::permissions(m_localFileName))) {
        status(QStringLiteral("Can't set the permissions of ") + m_workFileName);
        co_return Finish::Failed;
    }
    // Good only when the swap put the new file in place.
    co_return co_await swapProgramFiles(run) ? Finish::Good : Finish::Failed;
}

QCoro::Task<bool> SoftwareUpdate::swapProgramFiles(Sequencer::Run& run) {
    // Named through updateSibling, like the ".new" work file.
    const QString oldFileName = updateSibling(m_localFileName, QStringLiteral(".old"));
    // The running program steps aside as ".old"; it is deleted at the next start (while it runs it
    // may be in use, and until the new one has started it is the way back).
    status(QStringLiteral("Moving the running program aside"));
    // Each rename is retried for up to 3000 ms, because a file in use may refuse for a moment.
    const bool movedAside =
        co_await retryFor(run, kFileStepMs, [&]() { return replaceFile(m_localFileName, oldFileName); });
    if (!movedAside) {
        status(QStringLiteral("Error rename file!"));
        co_return false;
    }
    status(QStringLiteral("Installing the new program file"));
    const bool installed =
        co_await retryFor(run, kFileStepMs, [&]() { return replaceFile(m_workFileName, m_localFileName); });
    // The old file was moved aside before this step, so a failure here still leaves it to put
    // back.
    if (installed) co_return true;
    // A working program always remains: the old one goes back in its place.
    const bool restored =
        co_await retryFor(run, kFileStepMs, [&]() { return replaceFile(oldFileName, m_localFileName); });
    // When the old program could not be put back, the status names where it now lies.
    status(restored ? QStringLiteral("Error create program file!")
                    : QStringLiteral("Error create program file! The previous program is ") + oldFileName);
    co_return false;
}

} // namespace veltrix
