// The command line's report: the project file read from disk, the PDF saved under the window's name in
// the reports folder or another one, its text, and the exit statuses when it cannot be made.
#include "shell/cli.h"
#include "support/app_harness.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QString kUnit = QStringLiteral("1024000000000101");
const QString kRoom = QStringLiteral("Chambre parents");

struct CliReport : ::testing::Test, test::AppHarness {
    QStringList out, err;
    CliCommands commands{app, [this](const QString& l) { out << l; }, [this](const QString& l) { err << l; }};

    // A project saved by the window elsewhere than the projects folder, then closed.
    QString writeProject() {
        Project& p = app.project();
        app.windows().frame.dspProjectNaam.setText("Maison");
        p.nSiteNr = 3;
        p.Ruimte[0].sRuimteNaam = kRoom;
        p.Ruimte[0].fQTheroretical = 150;
        p.Ruimte[0].Toestel[0].sSerialNr = kUnit;
        QDir(dir.path()).mkpath("elsewhere");
        const QString path = dir.path() + "/elsewhere/Maison.RF";
        EXPECT_TRUE(app.projects().writeProject(path));
        app.projects().ClearRoomsClick();
        app.windows().frame.dspProjectNaam.setText("");
        return path;
    }
};

// The text of a PDF; the test fails when the tool is missing rather than passing unchecked.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext did not run on " << pdf.toStdString() << ": "
                      << p.errorString().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(CliReport, BothReportsAreSavedUnderTheWindowsNamesWithTheProjectInThem) {
    const QString project = writeProject();
    commands.startUp();
    EXPECT_TRUE(err.isEmpty()) << err.join('\n').toStdString();

    const struct {
        bool auditor;
        QString outDir;
        QString expected;
        bool listsSerials; // the product report lists the units by serial number, the audit by room
    } cases[] = {
        {true, QString(), s.folders.sReportFolder + "Maison_Auditor_Report.pdf", false},
        {false, QString(), s.folders.sReportFolder + "Maison_Products_Report.pdf", true},
        {false, dir.path() + "/out", dir.path() + "/out/Maison_Products_Report.pdf", true},
    };
    QDir(dir.path()).mkpath("out");
    for (const auto& c : cases) {
        out.clear();
        EXPECT_EQ(commands.report(c.auditor, project, c.outDir), 0) << err.join('\n').toStdString();
        EXPECT_EQ(out, QStringList{c.expected});
        ASSERT_TRUE(QFile::exists(c.expected)) << c.expected.toStdString();
        const QString text = pdfText(c.expected);
        EXPECT_TRUE(text.contains(kRoom)) << c.expected.toStdString() << "\n" << text.toStdString();
        EXPECT_EQ(text.contains(kUnit), c.listsSerials) << c.expected.toStdString() << "\n"
                                                        << text.toStdString();
    }
    // Saving elsewhere left the reports folder where it was.
    EXPECT_EQ(s.folders.sReportFolder, Folders::fromStart(dir.path()).sReportFolder);
}

TEST_F(CliReport, AReportThatCannotBeWrittenFailsAndAnUnreadableProjectIsBadUsage) {
    const QString project = writeProject();
    commands.startUp();
    // A folder under a regular file cannot be written, not even by root.
    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(commands.report(true, project, dir.path() + "/plain/sub"), 1);
    ASSERT_FALSE(err.isEmpty());
    EXPECT_TRUE(err.last().startsWith("Error Creating report file")) << err.last().toStdString();
    EXPECT_TRUE(out.isEmpty());

    err.clear();
    EXPECT_EQ(commands.report(false, dir.path() + "/no/such.RF", QString()), 2);
    ASSERT_EQ(err.size(), 1);
    EXPECT_TRUE(err.first().startsWith("cannot read project file"));
}

TEST_F(CliReport, WithoutTheStartUpThereIsNoTemplateAndNoReport) {
    const QString project = writeProject();
    EXPECT_EQ(commands.report(false, project, QString()), 1);
    ASSERT_FALSE(err.isEmpty());
    EXPECT_TRUE(err.last().startsWith("Reportfile Missing")) << err.last().toStdString();
}

} // namespace
