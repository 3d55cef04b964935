// Damaged and hostile files where the program reads a project or a report template: cut off, binary,
// 50 MB large, full of control characters. Each is refused or read with a clear message, and nothing
// else changes: the project in memory, the files on disk, the reports folder.
#include "project/project_controller.h"
#include "project/project_records.h"
#include "reports/report_templates.h"

#include "support/app_harness.h"
#include "support/coro.h"
#include "support/file_bytes.h"
#include "support/main_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace veltrix;
using test::binaryBytes;

namespace {

// Every byte below 32 but the line ends, over and over.
QByteArray controlBytes(qsizetype size) {
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; bytes.size() < size; ++i) {
        const char c = char(i % 32);
        if (c != '\r' && c != '\n') bytes += c;
    }
    return bytes;
}

// A 50 MB file: written in pieces, so the test never holds it in memory.
void writeLarge(const QString& path, const QByteArray& head) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(head);
    const QByteArray chunk = QByteArray("[ROOM1]\r\nsRuimteNaam=Living\r\n").repeated(64 * 1024 / 30);
    while (f.size() < 50LL * 1024 * 1024)
        ASSERT_GT(f.write(chunk), 0);
}

struct HostileFiles : ::testing::Test, test::AppHarness {
    ProjectController& projects = app.projects();
    Project& p = app.project();
    test::MainPages pg{app};

    HostileFiles() {
        s.folders.create();
        reports::installDefaultTemplates(s.folders.sIniFolder);
        // The project the technician is working on, saved, then the one in memory.
        pg.frame.dspProjectNaam.setText("Current");
        p.Ruimte[0].sRuimteNaam = "Kitchen";
        p.Ruimte[0].Toestel[0].sSerialNr = "1234567890123401";
        auto saved = test::start(projects.btnSaveProjectClick());
        EXPECT_TRUE(saved.done() && saved.value());
    }
    QString projectFile(const QString& name) const { return s.folders.sProjectFolder + name; }
    QStringList folder(const QString& path) const {
        return QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    void open(const QString& fileName) {
        s.message.clear();
        pg.start.dspFileName.setText(fileName);
        projects.btnOpenProjectClick();
    }
};

} // namespace

TEST_F(HostileFiles, UnreadableProjectFilesAreRefusedAndTheProjectInMemoryStays) {
    const QByteArray good = test::readBytes(projectFile("Current.RF"));
    ASSERT_TRUE(good.startsWith("[MAIN]"));
    const QStringList rooms = pg.rooms.Rooms.items();
    struct Case {
        const char* name;
        QByteArray bytes;
        bool huge; // 50 MB: the good file followed by rooms over and over
        const char* why;
    };
    const Case cases[] = {
        {"Binary.RF", binaryBytes(64 * 1024), false, "not a project file"},
        {"Controls.RF", controlBytes(8 * 1024), false, "not a project file"},
        {"Empty.RF", QByteArray(), false, "not a project file"},
        {"Settings.RF", "[Communication]\r\nComport=/dev/ttyUSB0\r\n", false, "not a project file"},
        {"Huge.RF", QByteArray(), true, "larger than any project file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = projectFile(c.name);
        if (c.huge) {
            writeLarge(path, good);
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        const qint64 size = QFileInfo(path).size();
        open(c.name);
        EXPECT_EQ(s.message.colour(), "red");
        EXPECT_TRUE(
            s.message.text().startsWith(QStringLiteral("ERROR project file could not be read: ") + c.name))
            << qPrintable(s.message.text());
        EXPECT_TRUE(s.message.text().contains(QLatin1String(c.why))) << qPrintable(s.message.text());
        // The project in memory is the one that was there.
        EXPECT_EQ(pg.frame.dspProjectNaam.text(), "Current");
        EXPECT_EQ(p.Ruimte[0].sRuimteNaam, "Kitchen");
        EXPECT_EQ(p.Ruimte[0].Toestel[0].sSerialNr, "1234567890123401");
        EXPECT_EQ(pg.rooms.Rooms.items(), rooms);
        // Nothing written: the bad file as it was, the good one too.
        EXPECT_EQ(QFileInfo(path).size(), size);
        if (!c.huge) {
            EXPECT_EQ(test::readBytes(path), c.bytes);
        }
        EXPECT_EQ(test::readBytes(projectFile("Current.RF")), good);
        QFile::remove(path);
    }
    EXPECT_EQ(folder(s.folders.sProjectFolder), QStringList{"Current.RF"});
}

TEST_F(HostileFiles, ProjectFileWithControlCharactersOrCutOffOpensWithWhatItHolds) {
    const QByteArray good = test::readBytes(projectFile("Current.RF"));
    // Control characters inside values read as spaces: one damaged value costs only itself.
    QByteArray controls = good;
    controls.replace("Kitchen", QByteArray("Kit\x01\x07h\0en", 9));
    // Cut off in the middle of the first unit's serial number, as a full disk leaves a file.
    const QByteArray cut = good.left(good.indexOf("1234567890123401") + 6);
    ASSERT_FALSE(cut.endsWith('\n'));
    struct Case {
        const char* name;
        QByteArray bytes;
        QString room;
        QString serial;
        QString message; // empty: none
    };
    const Case cases[] = {
        {"Controls.RF", controls, "Kit  h en", "1234567890123401", QString()},
        {"Cut.RF", cut, "Kitchen", "123456",
         "Project file ends in the middle of a line and may be incomplete: Cut.RF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = projectFile(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        p.Ruimte[0].sRuimteNaam = "Other";
        open(c.name);
        EXPECT_EQ(p.Ruimte[0].sRuimteNaam, c.room);
        EXPECT_EQ(p.Ruimte[0].Toestel[0].sSerialNr, c.serial);
        EXPECT_EQ(pg.frame.Wizzard.index(), 1);
        EXPECT_EQ(s.message.text(), c.message);
        EXPECT_EQ(test::readBytes(path), c.bytes); // opening writes nothing
    }
    EXPECT_EQ(test::readBytes(projectFile("Current.RF")), good);
}

TEST_F(HostileFiles, UnreadableTemplatesGiveAClearMessageAndNoReport) {
    const QString templatePath = s.folders.sIniFolder + "AuditorReport.fr3";
    const QByteArray shipped = test::readBytes(templatePath);
    ASSERT_TRUE(shipped.contains("TfrxReportPage"));
    // A good report first: the template and the project are fit to make one.
    ASSERT_TRUE(pg.trigger(pg.reporting.btnSaveAuditorReport));
    ASSERT_EQ(folder(s.folders.sReportFolder), QStringList{"Current_Auditor_Report.pdf"})
        << qPrintable(s.message.text());
    const QByteArray goodPdf = test::readBytes(s.folders.sReportFolder + "Current_Auditor_Report.pdf");

    QByteArray controls = shipped;
    controls.replace("Name=\"TotToe\"", "Name=\"Tot\x01\x02Toe\"");
    struct Case {
        const char* what;
        QByteArray bytes; // empty: the 50 MB file
        const char* says; // what the message holds after the path
    };
    const Case cases[] = {
        {"cut off", shipped.left(shipped.size() / 2), "Premature end of document"},
        {"binary", binaryBytes(64 * 1024), "line 1"},
        {"control characters", controls, "line "},
        {"only control characters", controlBytes(4096), "line 1"},
        {"50 MB", QByteArray(), "bytes, larger than any template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.isEmpty())
            writeLarge(templatePath, shipped);
        else {
            QFile f(templatePath);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        const qint64 size = QFileInfo(templatePath).size();
        const QByteArray before = c.bytes.isEmpty() ? QByteArray() : test::readBytes(templatePath);
        s.message.clear();
        for (Field* button : {&pg.reporting.btnSaveAuditorReport, &pg.reporting.btnGenerateAuditorReport}) {
            SCOPED_TRACE(button->name().toStdString());
            ASSERT_TRUE(pg.trigger(*button));
            EXPECT_EQ(s.message.colour(), "red");
            EXPECT_TRUE(
                s.message.text().startsWith("Report template could not be read: " + templatePath + ": "))
                << qPrintable(s.message.text());
            EXPECT_TRUE(s.message.text().contains(QLatin1String(c.says))) << qPrintable(s.message.text());
        }
        // The earlier report is untouched and no other file appeared; the edited template is kept.
        EXPECT_EQ(folder(s.folders.sReportFolder), QStringList{"Current_Auditor_Report.pdf"});
        EXPECT_EQ(test::readBytes(s.folders.sReportFolder + "Current_Auditor_Report.pdf"), goodPdf);
        EXPECT_EQ(QFileInfo(templatePath).size(), size);
        if (!before.isEmpty()) {
            EXPECT_EQ(test::readBytes(templatePath), before);
        }
    }
    EXPECT_EQ(p.Ruimte[0].sRuimteNaam, "Kitchen");
}
