// Damaged and hostile files in the test folder: a "project.ini" and an existing snapshot that are cut
// off, binary, 50 MB large, a folder, or full of control characters. The page says what it could not
// read, works on with its defaults, and changes no other file.
#include "app/ini_file.h"
#include "support/file_bytes.h"
#include "support/sim_harness.h"
#include "testpage/approval_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace veltrix;
using test::binaryBytes;

namespace {

// A 50 MB INI file that reads as one, written in pieces.
void writeLarge(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SITE]\r\nnr=9\r\n[REFUNITS]\r\n");
    const QByteArray chunk = QByteArray("1_Name=big\r\n").repeated(64 * 1024 / 12);
    while (f.size() < 50LL * 1024 * 1024)
        ASSERT_GT(f.write(chunk), 0);
}

struct TestPageHostileFiles : ::testing::Test, test::SimHarness {
    TestPage& page = app.testPage();
    TestPageModel& p = page.page();

    TestPageHostileFiles() {
        s.folders.create();
        dir.write("BCCA/other.bcca", "[EXTRACTIONS]\r\n1_Name=keep\r\n");
    }
    QString projectIni() const { return dir.file("BCCA/project.ini"); }
    QString bcca(const char* name) const { return dir.file(QStringLiteral("BCCA/") + QLatin1String(name)); }
    void expectDefaults() {
        EXPECT_EQ(p.SiteFilter.text(), "1");
        for (const TestConfig::Product& u : page.config.units) {
            EXPECT_EQ(u.sID, "1");
            EXPECT_EQ(u.sName, "none");
        }
        EXPECT_EQ(page.config.box.sID, "1");
    }
};

} // namespace

TEST_F(TestPageHostileFiles, AProjectIniThatHoldsNoSetUpIsNamedAndTheDefaultsAreUsed) {
    struct Case {
        const char* name;
        QByteArray bytes;
        enum { Bytes, Huge, Folder } kind;
        const char* why;
    };
    const Case cases[] = {
        {"binary", binaryBytes(64 * 1024), Case::Bytes, "not a text file"},
        {"text with a NUL byte", QByteArray("[SITE]\r\nnr=3\0\r\n", 15), Case::Bytes, "not a text file"},
        {"50 MB", {}, Case::Huge, "larger than any test file"},
        {"folder", {}, Case::Folder, "a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == Case::Bytes) dir.write("BCCA/project.ini", c.bytes);
        if (c.kind == Case::Huge) writeLarge(projectIni());
        if (c.kind == Case::Folder) {
            ASSERT_TRUE(QDir().mkpath(projectIni()));
        }
        const qint64 size = QFileInfo(projectIni()).size();
        s.message.clear();
        page.FormCreate();
        EXPECT_EQ(s.message.colour(), "red");
        EXPECT_TRUE(s.message.text().startsWith(QStringLiteral("Cannot read ") + projectIni() + ": "))
            << qPrintable(s.message.text());
        EXPECT_TRUE(s.message.text().contains(QLatin1String(c.why))) << qPrintable(s.message.text());
        expectDefaults();
        // Said again when the window opens, since other messages have replaced it meanwhile.
        s.message.clear();
        app.windows().testPageFrame.TBCCAF.setVisible(true);
        EXPECT_TRUE(s.message.text().contains(QLatin1String(c.why))) << qPrintable(s.message.text());
        app.windows().testPageFrame.TBCCAF.setVisible(false);
        // Reading changed nothing on disk.
        EXPECT_EQ(QFileInfo(projectIni()).size(), size);
        if (c.kind == Case::Bytes) {
            EXPECT_EQ(test::readBytes(projectIni()), c.bytes);
        }
        EXPECT_EQ(test::readBytes(bcca("other.bcca")), "[EXTRACTIONS]\r\n1_Name=keep\r\n");
        if (c.kind == Case::Folder) {
            ASSERT_TRUE(QDir(projectIni()).removeRecursively());
        } else {
            ASSERT_TRUE(QFile::remove(projectIni()));
        }
    }
}

TEST_F(TestPageHostileFiles, SavingTheSetUpReplacesAFileThatHeldNone) {
    dir.write("BCCA/project.ini", binaryBytes(4096));
    page.FormCreate();
    p.SiteFilter.setText("4");
    ASSERT_TRUE(p.window().trigger(p.SiteFilter, Event::Change));
    const IniFile ini(projectIni());
    EXPECT_EQ(ini.value("SITE", "nr"), "4");
    EXPECT_EQ(ini.value("REFUNITS", "1_ID"), "1");
    // Saved: opening the window no longer speaks of the old file.
    s.message.clear();
    app.windows().testPageFrame.TBCCAF.setVisible(true);
    EXPECT_TRUE(s.message.text().isEmpty()) << qPrintable(s.message.text());
    app.windows().testPageFrame.TBCCAF.setVisible(false);

    // A folder in its place cannot be replaced: the save says so and the folder stays.
    ASSERT_TRUE(QFile::remove(projectIni()));
    ASSERT_TRUE(QDir().mkpath(projectIni()));
    s.message.clear();
    p.SiteFilter.setText("5");
    ASSERT_TRUE(p.window().trigger(p.SiteFilter, Event::Change));
    EXPECT_EQ(s.message.text(), QStringLiteral("Cannot write ") + projectIni());
    EXPECT_TRUE(QFileInfo(projectIni()).isDir());
}

TEST_F(TestPageHostileFiles, ACutOffOrControlCharacterProjectIniGivesWhatItHolds) {
    // Cut off in the middle of a key: what stands before it is read, the rest is the default.
    dir.write("BCCA/project.ini", "[SITE]\r\nnr=2\r\n[REFUNITS]\r\n1_ID=4\r\n2_I");
    s.message.clear();
    page.FormCreate();
    EXPECT_TRUE(s.message.text().isEmpty()) << qPrintable(s.message.text());
    EXPECT_EQ(p.SiteFilter.text(), "2");
    EXPECT_EQ(page.config.units[0].sID, "4");
    EXPECT_EQ(page.config.units[1].sID, "1");

    // Control characters in the values: the site is no number, so the filter says so.
    dir.write("BCCA/project.ini", "[SITE]\r\nnr=\x01\x02 3\x1f\r\n[REFUNITS]\r\n1_Name=\x07\x08\x1b[2J\r\n");
    page.FormCreate();
    EXPECT_EQ(p.SiteFilter.color(), "red");
    EXPECT_EQ(page.config.units[0].sName, "\x07\x08\x1b[2J");
    EXPECT_EQ(test::readBytes(bcca("other.bcca")), "[EXTRACTIONS]\r\n1_Name=keep\r\n");
}

TEST_F(TestPageHostileFiles, OverwritingASnapshotThatIsNoneWritesAGoodOne) {
    page.FormCreate();
    struct Case {
        const char* name;
        bool huge;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"binary", false, binaryBytes(64 * 1024)},
        {"control characters", false, QByteArray("\x01\x02\x03[EXTRACTIONS\x1b\r\n1_Name=\x7f\x08")},
        {"50 MB", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.huge)
            writeLarge(bcca("test1.bcca"));
        else
            dir.write("BCCA/test1.bcca", c.bytes);
        p.dspFileName.setText("test1");
        dialogs.answer = true; // "Filename exists, do you want to overwrite"
        ASSERT_TRUE(p.window().trigger(p.btnOpenProject, Event::Click));
        clock.advance(200);
        EXPECT_EQ(dialogs.asked.last(), "attention!!: Filename exists, do you want to overwrite");
        const IniFile written(bcca("test1.bcca"));
        EXPECT_EQ(written.value("EXTRACTIONS", "1_Name"), "none");
        EXPECT_EQ(written.value("EXHBOX", "1_sProductID"), "1");
        EXPECT_LT(QFileInfo(bcca("test1.bcca")).size(), 4096);
        EXPECT_EQ(test::readBytes(bcca("other.bcca")), "[EXTRACTIONS]\r\n1_Name=keep\r\n");
        EXPECT_EQ(p.FileListBox1.items(), (QStringList{"other.bcca", "test1.bcca"}));
    }
}
