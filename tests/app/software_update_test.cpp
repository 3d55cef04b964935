// The about page's text, the version check and the self-update, against an HTTP server on 127.0.0.1
// run by the test, on virtual time (the network itself runs in real time).
#include "app/file_version.h"
#include "app/software_update.h"
#include "app/update_files.h"

#include "support/coro.h"
#include "support/loopback_http.h"
#include "support/temp_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// kOldProgram is written as the installed executable, and tests compare the file with it to tell
// whether the update replaced the program.
const QByteArray kOldProgram = "#!/bin/sh\n# the program as installed today\nexit 0\n";
const QByteArray kNewProgram = "#!/bin/sh\n# the program the maker published\necho new\nexit 0\n";

// The hex digest in the form the version page carries it; publishing the right one lets a download
// pass the check, and another one makes it fail.
QByteArray sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Builds the text file the update reads. The version sits between "version=" and "endversion", and
// an optional digest between "sha256=" and "endsha256". An empty digest leaves that line out,
// which the no-digest case relies on.
QByteArray versionPage(const QByteArray& version, const QByteArray& digest) {
    QByteArray page = "Veltrix\nversion=" + version + "endversion\n";
    if (!digest.isEmpty()) page += "sha256=" + digest + "endsha256\n";
    return page;
}

// The session lives in a temporary folder. The dialogs record each question and return a scripted
// answer, and the launcher records the URLs it is asked to open. The loopback server's base
// address is stored as the update host in the settings.
struct UpdateTest : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    Windows windows;
    Session s{clock, Folders::fromStart(dir.path()), windows};
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    AboutWindowModel about{windows.form1};
    SoftwareUpdate update{s, about, windows.frame.TSerialPortMonitor, dialogs, launcher};
    test::LoopbackHttp server;
    QString exe = dir.file(QStringLiteral("veltrix"));
    QString newFile = dir.file(QStringLiteral("veltrix.new"));
    QString oldFile = dir.file(QStringLiteral("veltrix.old"));
    // Set by the closeRequested signal, which a yes to the restart question emits after a good
    // update.
    bool closeRequested = false;
    // Virtual time given per pass while a transfer runs (0: the transfer is never timed out).
    qint64 transferStepMs = 0;

    UpdateTest() {
        s.folders.create();
        s.settings.setValue(QStringLiteral("update"), QStringLiteral("host"), server.base());
        clock.advance(10); // the about page fills itself after the window is created
        dir.write(QStringLiteral("veltrix"), kOldProgram);
        // The fake program gets owner read, write and execute plus group read and execute, so a
        // test can check that the replaced file keeps the same permissions.
        QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        // executablePath points at the temporary copy, so no update touches the test binary.
        update.executablePath = exe;
        QObject::connect(&update, &SoftwareUpdate::closeRequested, [this]() { closeRequested = true; });
    }

    void publish(const QByteArray& program, const QByteArray& page) {
        server.put(QStringLiteral("/downloads/software/Veltrix.exe"), program);
        server.put(QStringLiteral("/downloads/software/Veltrix.txt"), page);
    }

    // driveUntil runs the clock until the task is done. During a transfer, time moves by
    // transferStepMs per pass, as reported by transferring(). The assertion fails if the handler
    // never finishes.
    void drive(const test::Started<bool>& task) {
        ASSERT_TRUE(test::driveUntil(
            clock, [&task]() { return task.done(); }, [this]() { return update.transferring(); },
            transferStepMs))
            << "the handler did not finish";
    }

    void checkVersion() {
        auto task = test::start(update.GetDHKCSoftwareVersionWebPageClick());
        drive(task);
    }
    void runUpdate() {
        // The about page is opened first, which fills the local file name and download URL fields
        // that the update handler then runs from.
        update.BitBtn65Click();
        auto task = test::start(update.UpdateDHKCSoftwareVersionWebPageClick());
        drive(task);
    }
    QString status() const { return update.fields.dspDownloadStatus.text(); }
    QByteArray read(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The program is still the old one, nothing was moved aside.
    void expectProgramUntouched() {
        EXPECT_EQ(read(exe), kOldProgram);
        EXPECT_FALSE(QFileInfo::exists(oldFile));
        EXPECT_FALSE(closeRequested);
    }
};

const QString kNewerQuestion = QStringLiteral("Udate Avaialbe!: There is a new version avaialbe on the "
                                              "internet, do you want to download the new version?");
const QString kNoNewerQuestion =
    QStringLiteral("Attention!: There is no new version found!!! Do you want to download "
                   "the current version from the internet?");
const QString kErrorDownloadBox = QStringLiteral("Attention0: Error download!!!");

} // namespace

TEST(FileVersion, CurrentVersionIsTheFirstThreeCharacters) {
    EXPECT_EQ(fileVersionText().count(QLatin1Char('.')), 3) << "the build sets four numbers";
    struct Case {
        const char* text;
        float number;
    };
    for (const Case& c : {Case{"1.5.0.31", 1.5f}, Case{"2.0.1.0", 2.0f}, Case{"1.56.0.0", 1.5f},
                          Case{"x.5.0.0", 0.0f}, Case{"", 0.0f}})
        EXPECT_FLOAT_EQ(versionNumber(QLatin1String(c.text)), c.number) << c.text;
}

TEST(UpdateAddresses, OnlyHttpsOrThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://downloads.example.com/downloads/software/Veltrix.exe", true},
                          Case{"http://127.0.0.1:8080/x", true}, Case{"http://[::1]:8080/x", true},
                          Case{"http://localhost/x", true}, Case{"http://downloads.example.com/x", false},
                          Case{"http://127.0.0.2/x", false}, Case{"ftp://127.0.0.1/x", false},
                          Case{"file:///usr/bin/true", false}, Case{"", false}})
        EXPECT_EQ(isAllowedUpdateUrl(QUrl(QLatin1String(c.url))), c.allowed) << c.url;
}

TEST(UpdateFiles, WorkFilesSitBesideTheExecutable) {
    EXPECT_EQ(updateSibling(QStringLiteral("/opt/veltrix/Veltrix.exe"), QStringLiteral(".new")),
              "/opt/veltrix/Veltrix.new");
    // Without the Windows extension nothing of the name is cut off.
    EXPECT_EQ(updateSibling(QStringLiteral("/opt/veltrix/veltrix"), QStringLiteral(".old")),
              "/opt/veltrix/veltrix.old");
}

TEST(UpdateFiles, AProgramFromThePackageManagerIsNotReplacedByItself) {
    test::TempFolder dir;
    const QString own = dir.file(QStringLiteral("veltrix"));
    dir.write(QStringLiteral("veltrix"), kOldProgram);
    const QString linked = dir.file(QStringLiteral("env"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/env"), linked));
    struct Case {
        QString executable;
        bool packaged;
    };
    // Paths under /usr/bin count as packaged, including a link into it and a path that reaches it
    // through "..". Paths under /usr/local or /opt, the test folder and an empty path do not.
    for (const Case& c : {Case{QStringLiteral("/usr/bin/veltrix"), true}, Case{linked, true},
                          Case{own, false}, Case{QStringLiteral("/usr/local/bin/veltrix"), false},
                          Case{QStringLiteral("/usr/local/../bin/veltrix"), true},
                          Case{QStringLiteral("/opt/veltrix/veltrix"), false}, Case{QString(), false}})
        EXPECT_EQ(installedFromPackage(c.executable), c.packaged) << c.executable.toStdString();
}

// A packaged program stops the update before any request. The server log stays empty, and the only
// question and the status both point the user at the package manager.
TEST_F(UpdateTest, APackagedProgramSaysToUseThePackageManagerAndTouchesNothing) {
    publish(kNewProgram, versionPage("1.6", sha256(kNewProgram)));
    update.executablePath = QStringLiteral("/usr/bin/veltrix");
    dialogs.answer = true;
    runUpdate();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/bin/veltrix.new")));
    EXPECT_TRUE(server.requested.isEmpty());
    EXPECT_NE(update.state(), SoftwareUpdate::State::Done);
    EXPECT_TRUE(status().contains("package manager")) << status().toStdString();
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked.at(0).contains("package manager"));
    EXPECT_FALSE(closeRequested);
}

TEST_F(UpdateTest, AboutPageShowsVersionComputerAndHistory) {
    const QStringList lines = update.fields.VersionInfo.items();
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.at(0), "ProductName : Veltrix");
    EXPECT_EQ(lines.at(1), "FileVersion : " + fileVersionText());
    EXPECT_EQ(lines.at(3), "Computer Info");
    EXPECT_TRUE(lines.at(5).startsWith("Computername : "));
    EXPECT_TRUE(lines.at(6).startsWith("Username     : "));
    EXPECT_GT(lines.at(6).size(), 15) << "a user name is always found";
    // The window caption is the computer name and the user name, each taken after the 15-character
    // label in front of it.
    EXPECT_EQ(update.fields.TForm1.text(), lines.at(5).mid(15) + " " + lines.at(6).mid(15));
    const QString sep = QStringLiteral("------------------------------");
    const QString dots = QStringLiteral("..............................");
    const QStringList history{
        sep,
        "Version Info",
        dots,
        "Version 1.0.0.0 : (2018-10-01)",
        "Version info added",
        "First release",
        sep,
        "Fixed EXH box set to max if total M3H needed > box max of 450 --> always 450 in that case",
        "if total M3H needed > box max of 450 --> Fields will be made RED as remark for the user",
        "Added set manual ventilation time for ref units via expert mode",
        sep,
        sep,
        "Version 1.1.0.0",
        "Added return after scan",
        "Fixed label text",
        "Added return after scan",
        "Added return after scan",
        "Added cancel button to add unit",
        "Added location name of exhaust box",
        "Show room at adding refresh unit. This helps the user to know in what room he has to be.",
        "Improved URB ZRM.01 connection",
        sep,
        sep,
        "Version 1.2.0.0",
        "Check if exhoustboxes have no rooms assigned to it before download to products via RF",
        "Button Check for update on internet added",
        sep,
        sep,
        "Version 1.3.0.0",
        "Added update button without install needed",
        sep,
        "Version 1.4.0.0",
        "Fixed bug in displaying the box type in upload products",
        "Improved download of the exe file and updating via internet",
        "Added internal testing page for BCCA approval",
        sep,
        sep,
        "Version 1.5.0.0",
        "Fixed bug if comport is not a ZRM.001 module, it must be a ZRM.001 module before software starts",
        "Added a colum in expermode for viewing mode of the Exhaust box",
        "Added a link to the instruction video and a button to open it in a browser",
        sep};
    // Items 0 to 6 are the header; from index 7 on, the page lists this fixed history.
    EXPECT_EQ(lines.mid(7), history);
    EXPECT_EQ(lines.at(2), sep);
    EXPECT_EQ(lines.at(4), dots);
}

TEST_F(UpdateTest, AboutPageAndExit) {
    // As a splash, the about window shows without its version list and its update button.
    update.showAsSplash();
    EXPECT_TRUE(update.fields.TForm1.visible());
    EXPECT_FALSE(update.fields.VersionInfo.visible());
    EXPECT_FALSE(update.fields.UpdateDHKCSoftwareVersionWebPage.visible());
    update.hideSplash();

    windows.frame.TSerialPortMonitor.setVisible(true);
    // Opening the about page hides the monitor window and shows the version list, the close button
    // and both web buttons.
    update.BitBtn65Click();
    EXPECT_TRUE(update.fields.TForm1.visible());
    EXPECT_FALSE(windows.frame.TSerialPortMonitor.visible());
    for (Field* f :
         {&update.fields.VersionInfo, &update.fields.Close, &update.fields.GetDHKCSoftwareVersionWebPage,
          &update.fields.UpdateDHKCSoftwareVersionWebPage})
        EXPECT_TRUE(f->visible()) << f->name().toStdString();
    EXPECT_EQ(update.fields.dspLocalFileName.text(), exe);
    EXPECT_EQ(update.fields.DownloadURL.text(), server.base() + "/downloads/software/Veltrix.exe");
    // Clicking Close hides the about window and shows the monitor window again.
    windows.form1.trigger(about.Close, Event::Click);
    EXPECT_FALSE(update.fields.TForm1.visible());
    EXPECT_TRUE(windows.frame.TSerialPortMonitor.visible());
}

TEST_F(UpdateTest, VersionCheckComparesTheWebVersionWithThisOne) {
    struct Case {
        QByteArray page;
        QString shown;
        float web;
        QString question;
    };
    const QList<Case> cases{
        {versionPage("1.6", {}), "1.6", 1.6f, kNewerQuestion},
        // Only "1.5" of "1.5.0.31" counts: the same number is not newer.
        {versionPage("1.5", {}), "1.5", 1.5f, kNoNewerQuestion},
        {versionPage(" 1.7 ", {}), " 1.7 ", 1.7f, kNewerQuestion},
        // Not a number: the web version is 0.
        {versionPage("1.6.0.1", {}), "1.6.0.1", 0.0f, kNoNewerQuestion},
        {versionPage("new", {}), "new", 0.0f, kNoNewerQuestion},
    };
    // currentVersion is versionNumber of the build's version text, the value each web version is
    // compared with.
    ASSERT_FLOAT_EQ(update.currentVersion(), versionNumber(fileVersionText()));
    for (const Case& c : cases) {
        dialogs.asked.clear();
        server.put(QStringLiteral("/downloads/software/Veltrix.txt"), c.page);
        checkVersion();
        EXPECT_EQ(update.fields.dspSofwareVersionAvaialbleOnWebPage.text(), c.shown) << c.page.constData();
        EXPECT_FLOAT_EQ(update.webVersion(), c.web) << c.page.constData();
        EXPECT_EQ(dialogs.asked, QStringList{c.question}) << c.page.constData();
        // Memo2's second item is the page's second line as served, with its endversion marker
        // still attached.
        EXPECT_EQ(update.fields.Memo2.items().value(1),
                  "version=" + QString::fromLatin1(c.page).section('\n', 1, 1).mid(8));
    }
}

TEST_F(UpdateTest, APageWithoutVersionOrNoPageLeavesTheWebVersion) {
    server.put(QStringLiteral("/downloads/software/Veltrix.txt"), versionPage("1.9", {}));
    checkVersion();
    ASSERT_FLOAT_EQ(update.webVersion(), 1.9f);

    // A page without the marker, then no page at all (404).
    for (const bool served : {true, false}) {
        dialogs.asked.clear();
        if (served)
            server.put(QStringLiteral("/downloads/software/Veltrix.txt"), "maintenance, come back later\n");
        else
            server.drop(QStringLiteral("/downloads/software/Veltrix.txt"));
        checkVersion();
        // The shown text is cleared, while webVersion keeps 1.9, the last value it parsed.
        EXPECT_EQ(update.fields.dspSofwareVersionAvaialbleOnWebPage.text(), "");
        EXPECT_FLOAT_EQ(update.webVersion(), 1.9f);
        // 1.9 is still the last version seen, so the question is the newer one.
        EXPECT_EQ(dialogs.asked, QStringList{kNewerQuestion});
    }
}

TEST_F(UpdateTest, NoVersionPageAsksTheNoNewVersionQuestion) {
    // Nothing on the server: the web version stays 0 and the "no new version" question comes.
    dialogs.answer = true;
    // Nothing is served, so the fetch fails and webVersion is still 0.
    checkVersion();
    EXPECT_FLOAT_EQ(update.webVersion(), 0.0f);
    EXPECT_EQ(dialogs.asked, QStringList{kNoNewerQuestion});
    // Yes sends the browser to the installation archive and returns to the main window.
    EXPECT_EQ(launcher.urls, QStringList{server.base() + "/downloads/software/Veltrix.zip"});
    EXPECT_TRUE(windows.frame.TSerialPortMonitor.visible());
    EXPECT_FALSE(update.fields.TForm1.visible());
}

TEST_F(UpdateTest, WithoutAHostNothingIsFetched) {
    // With an empty host, both the version check and the update stop before any request, and each
    // asks one question, two in all.
    s.settings.setValue(QStringLiteral("update"), QStringLiteral("host"), QString());
    checkVersion();
    runUpdate();
    EXPECT_TRUE(server.requested.isEmpty());
    EXPECT_TRUE(launcher.urls.isEmpty());
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_TRUE(dialogs.asked.at(0).startsWith("Attention0: No web site for updates is set"))
        << dialogs.asked.at(0).toStdString();
    EXPECT_TRUE(status().startsWith("No web site for updates is set"));
    expectProgramUntouched();
    EXPECT_FALSE(QFileInfo::exists(newFile));
}

TEST_F(UpdateTest, PlainHttpToAnotherMachineIsRefused) {
    s.settings.setValue(QStringLiteral("update"), QStringLiteral("host"),
                        QStringLiteral("http://downloads.example.com"));
    runUpdate();
    // The host plus the fixed path is refused before any transfer, because it is plain HTTP to
    // another machine.
    EXPECT_EQ(status(),
              "Only HTTPS addresses are used: http://downloads.example.com/downloads/software/Veltrix.exe");
    EXPECT_EQ(dialogs.asked, QStringList{kErrorDownloadBox});
    expectProgramUntouched();
    // Without a scheme the host is reached over HTTPS.
    s.settings.setValue(QStringLiteral("update"), QStringLiteral("host"),
                        QStringLiteral("downloads.example.com/"));
    EXPECT_EQ(update.programUrl(), "https://downloads.example.com/downloads/software/Veltrix.exe");
}

TEST_F(UpdateTest, AGoodUpdateReplacesTheProgramAndAsksToRestart) {
    publish(kNewProgram, versionPage("1.6", sha256(kNewProgram)));
    // Kept so the test can check that the replacement has the same permissions as the old program.
    const QFileDevice::Permissions before = QFile::permissions(exe);
    dialogs.answer = true;
    runUpdate();
    EXPECT_EQ(update.state(), SoftwareUpdate::State::Done);
    EXPECT_EQ(status(), "Update complete");
    EXPECT_EQ(read(exe), kNewProgram);
    EXPECT_EQ(QFile::permissions(exe), before);
    // The old program stays beside it until the next start.
    EXPECT_EQ(read(oldFile), kOldProgram);
    EXPECT_FALSE(QFileInfo::exists(newFile));
    EXPECT_EQ(dialogs.asked, QStringList{"Attention: Update complete, do you want to restart?"});
    // A yes to the restart question sets bRestartAfterUpdate and emits closeRequested. The next
    // test shows that a no leaves both unset, yet the program is still replaced.
    EXPECT_TRUE(update.bRestartAfterUpdate);
    EXPECT_TRUE(closeRequested);
    EXPECT_FALSE(update.fields.TForm1.visible());
    // The progress bar counted the whole file and is hidden again; the button is back.
    EXPECT_EQ(update.fields.dspDownLoadProgress.maximum(), kNewProgram.size());
    EXPECT_EQ(update.fields.dspDownLoadProgress.position(), kNewProgram.size());
    EXPECT_FALSE(update.fields.dspDownLoadProgress.visible());
    EXPECT_TRUE(update.fields.UpdateDHKCSoftwareVersionWebPage.visible());
    // The version page is fetched before the program, and each only once.
    EXPECT_EQ(server.requested,
              (QStringList{"/downloads/software/Veltrix.txt", "/downloads/software/Veltrix.exe"}));
}

TEST_F(UpdateTest, NoRestartWhenTheAnswerIsNo) {
    publish(kNewProgram, versionPage("1.6", sha256(kNewProgram)));
    dialogs.answer = false;
    runUpdate();
    EXPECT_EQ(read(exe), kNewProgram);
    EXPECT_FALSE(update.bRestartAfterUpdate);
    EXPECT_FALSE(closeRequested);
}

TEST_F(UpdateTest, RefusedDownloadsRenameNothing) {
    struct Case {
        const char* what;
        QByteArray program;
        QByteArray page;
        QString status; // empty: whatever the transfer said last
        QString box;
    };
    const QByteArray tiny = "MZ-tiny!!!"; // 10 bytes
    // Each case fails before any rename: a ten-byte file, a digest that does not match, no digest
    // line, or a digest line that is not a valid SHA-256. Only the first two cases request the
    // program, which is why the count below is 2.
    const QList<Case> cases{
        {"ten bytes", tiny, versionPage("1.6", sha256(tiny)), {}, kErrorDownloadBox},
        {"digest differs", kNewProgram, versionPage("1.6", sha256(kOldProgram)),
         "Error checksum! The downloaded file is not the published program", kErrorDownloadBox},
        {"no digest published", kNewProgram, versionPage("1.6", {}),
         "No SHA-256 of the new program is published: update refused", kErrorDownloadBox},
        {"malformed digest", kNewProgram, versionPage("1.6", "abc123"),
         "No SHA-256 of the new program is published: update refused", kErrorDownloadBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.asked.clear();
        closeRequested = false;
        publish(c.program, c.page);
        runUpdate();
        EXPECT_EQ(update.state(), SoftwareUpdate::State::Failed);
        if (!c.status.isEmpty()) {
            EXPECT_EQ(status(), c.status);
        }
        EXPECT_EQ(dialogs.asked, QStringList{c.box});
        expectProgramUntouched();
        EXPECT_TRUE(update.fields.UpdateDHKCSoftwareVersionWebPage.visible());
    }
    // The program itself was never asked for when no digest was published.
    EXPECT_EQ(server.requested.count("/downloads/software/Veltrix.exe"), 2);
}

TEST_F(UpdateTest, AMissingProgramOnTheServerIsAnError) {
    server.put(QStringLiteral("/downloads/software/Veltrix.txt"), versionPage("1.6", sha256(kNewProgram)));
    // Only the version page is served, so the program request gets Not Found and the status shows
    // it.
    runUpdate();
    EXPECT_TRUE(status().contains("Not Found", Qt::CaseInsensitive)) << status().toStdString();
    EXPECT_EQ(dialogs.asked, QStringList{kErrorDownloadBox});
    expectProgramUntouched();
}

TEST_F(UpdateTest, WhenTheProgramCannotBeMovedAsideItStaysInPlace) {
    // ".old" is a directory that is not empty: no rename can replace it, not even as root.
    QDir().mkpath(oldFile + "/keep");
    publish(kNewProgram, versionPage("1.6", sha256(kNewProgram)));
    const qint64 start = clock.nowMs();
    runUpdate();
    EXPECT_EQ(status(), "Error rename file!");
    EXPECT_EQ(dialogs.asked, QStringList{kErrorDownloadBox});
    // Moving the program aside to .old fails, so it keeps its old bytes and the update ends with a
    // rename error.
    EXPECT_EQ(read(exe), kOldProgram);
    // The new file stays beside the program; the renames were tried for three seconds.
    EXPECT_EQ(read(newFile), kNewProgram);
    EXPECT_GE(clock.nowMs() - start, 2000 + 3000);
    EXPECT_FALSE(closeRequested);
}

TEST_F(UpdateTest, WhenTheNewFileCannotTakeItsPlaceTheOldProgramComesBack) {
    publish(kNewProgram, versionPage("1.6", sha256(kNewProgram)));
    // The new file vanishes (a virus scanner, a full disk) just as it is to be put in place.
    QObject::connect(&update.fields.dspDownloadStatus, &Field::textChanged, [this](const QString& text) {
        // Removing the new file when this status appears makes installing it fail. The test then
        // checks that exe holds the old program, that no .old file is left and that the owner
        // execute bit is set.
        if (text == "Installing the new program file") QFile::remove(newFile);
    });
    runUpdate();
    EXPECT_EQ(status(), "Error create program file!");
    EXPECT_EQ(dialogs.asked, QStringList{kErrorDownloadBox});
    expectProgramUntouched();
    EXPECT_EQ(QFile::permissions(exe) & QFileDevice::ExeOwner, QFileDevice::ExeOwner);
}

TEST_F(UpdateTest, CancelEndsTheDownloadAndInstallsNothing) {
    publish({}, versionPage("1.6", sha256(kNewProgram)));
    // The stalled reply's first value becomes the progress bar's maximum, and 40000 bytes of x
    // arrive without the transfer ever completing.
    server.stall(QStringLiteral("/downloads/software/Veltrix.exe"), {100000, QByteArray(40000, 'x')});
    // Once the progress moves and the cancel button is shown, a click on it is simulated, so the
    // cancel lands in the middle of the transfer.
    QObject::connect(&update.fields.dspDownLoadProgress, &Field::positionChanged, [this](int position) {
        if (position > 0 && update.fields.btnCancelDownload.visible())
            windows.form1.trigger(about.btnCancelDownload, Event::Click);
    });
    runUpdate();
    EXPECT_EQ(status(), "Download cancelled");
    EXPECT_EQ(update.fields.dspDownLoadProgress.maximum(), 100000);
    EXPECT_EQ(dialogs.asked, QStringList{kErrorDownloadBox});
    expectProgramUntouched();
    EXPECT_FALSE(update.fields.btnCancelDownload.visible());
}

TEST_F(UpdateTest, AStalledDownloadTimesOutAfterTwoSeconds) {
    publish({}, versionPage("1.6", sha256(kNewProgram)));
    server.stall(QStringLiteral("/downloads/software/Veltrix.exe"), {100000, QByteArray(40000, 'x')});
    // With 50 ms of virtual time per pass during the transfer, the stalled download reaches its
    // read timeout.
    transferStepMs = 50;
    runUpdate();
    EXPECT_EQ(status(), "Read timed out");
    EXPECT_EQ(dialogs.asked, QStringList{kErrorDownloadBox});
    expectProgramUntouched();
}
