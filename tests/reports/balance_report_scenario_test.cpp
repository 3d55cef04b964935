// The balance check in the saved auditor report: the shipped template prints the verdict and marks
// the rooms outside the tolerance in words, and a template made without the check's objects still
// gives the report it gave before, without a word about missing objects.
#include "reports/report_actions.h"
#include "reports/report_templates.h"

#include "support/app_harness.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QString kSerial = QStringLiteral("1024000000000101");

// The text of a PDF as pdftotext lays it out; the tool is part of the test set-up, so its absence
// fails.
QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed to read the reports";
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct BalanceReport : ::testing::Test, test::AppHarness {
    QString pdf;

    BalanceReport() {
        s.folders.create();
        win.frame.dspProjectNaam.setText(QStringLiteral("Flat"));
        pdf = s.folders.sReportFolder + ReportActions::auditorReportName(QStringLiteral("Flat"));
        // Living measured 112 against 100 (+12 %), the bedroom not measured, the wet rooms on their
        // flows: supply 112 against extraction 150.
        Project& p = app.project();
        p.Ruimte[0].sRuimteNaam = QStringLiteral("Living");
        p.Ruimte[0].fQTheroretical = 100;
        p.Ruimte[0].Toestel[0].sSerialNr = kSerial;
        p.Ruimte[0].Toestel[0].fQnomToSet = 100;
        p.Ruimte[0].Toestel[0].fQmeasured = 112;
        p.Ruimte[1].sRuimteNaam = QStringLiteral("Bedroom");
        p.Ruimte[1].fQTheroretical = 50;
        p.Ruimte[1].Toestel[0].sSerialNr = kSerial;
        p.Ruimte[1].Toestel[0].fQnomToSet = 50;
        p.ValveRoom[0].sRuimteNaam = QStringLiteral("Kitchen");
        p.ValveRoom[0].fQTheroretical = 75;
        p.ValveRoom[0].Valve[0].fQnomToSet = 75;
        p.ValveRoom[0].Valve[0].fQmeasured = 75;
        p.ValveRoom[1].sRuimteNaam = QStringLiteral("Bathroom");
        p.ValveRoom[1].fQTheroretical = 75;
        p.ValveRoom[1].Valve[0].fQnomToSet = 75;
        p.ValveRoom[1].Valve[0].fQmeasured = 75;
    }
    void writeTemplate(const QByteArray& xml) {
        QFile f(s.folders.sIniFolder + QStringLiteral("AuditorReport.fr3"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
    }
    // Saves the auditor report; the message the person sees.
    QString save() {
        app.reports().btnGenerateAuditorReportClick(ReportActions::kSave);
        return s.message.text();
    }
    // The line of the report that names the room in the balance table (it is also in the unit table).
    static QString balanceLine(const QString& text, const QString& room) {
        const QRegularExpression side(QStringLiteral("\\b(Supply|Extraction)\\b"));
        for (const QString& line : text.split('\n'))
            if (line.contains(room) && line.contains(side)) return line;
        return {};
    }
};

} // namespace

TEST_F(BalanceReport, TheShippedTemplatePrintsTheVerdictAndMarksTheRowsInWords) {
    writeTemplate(reports::defaultTemplate(QStringLiteral("AuditorReport.fr3")));
    EXPECT_TRUE(save().startsWith(QStringLiteral("Report saved"))) << s.message.text().toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Balance check"))) << text.toStdString();
    // -38 m3/h of 150 is -25.3 %.
    EXPECT_TRUE(text.simplified().contains(
        QStringLiteral("Out of balance: supply 112.0 m3/h, extraction 150.0 m3/h, difference -38.0 m3/h "
                       "(-25.3 %) outside 10 %; 1 room outside 10 %; 1 room not measured")))
        << text.toStdString();
    const struct {
        const char* room;
        const char* figures; // theoretical, measured, deviation, percent and mark, as printed in a row
    } rows[] = {
        {"Living", "Supply\\s+100\\.0\\s+112\\.0\\s+\\+12\\.0\\s+\\+12\\.0 %\\s+! outside"},
        {"Bedroom", "Supply\\s+50\\.0\\s+0\\.0\\s+-50\\.0\\s+-100\\.0 %\\s+\\? not measured"},
        {"Kitchen", "Extraction\\s+75\\.0\\s+75\\.0\\s+0\\.0\\s+0\\.0 %\\s+ok"},
    };
    for (const auto& r : rows) {
        const QString line = balanceLine(text, QLatin1String(r.room));
        EXPECT_TRUE(line.contains(QRegularExpression(QLatin1String(r.figures))))
            << r.room << ": \"" << line.toStdString() << "\"\n"
            << text.toStdString();
    }
    // The totals with their difference, marked as the rows are.
    EXPECT_TRUE(
        text.contains(QRegularExpression("Supply\\s+112\\.0 m3/h\\s+Extraction\\s+150\\.0 "
                                         "m3/h\\s+Difference\\s+-38\\.0 m3/h \\(-25\\.3 %\\)\\s+! outside")))
        << text.toStdString();
}

TEST_F(BalanceReport, ATemplateWithoutTheBalanceObjectsRendersAsBefore) {
    // The shipped template without its balance band: what a template made before the check holds.
    QString xml = QString::fromUtf8(reports::defaultTemplate(QStringLiteral("AuditorReport.fr3")));
    const QRegularExpression band(
        QStringLiteral("<TfrxMasterData Name=\"MasterData3\".*?</TfrxMasterData>\\s*"),
        QRegularExpression::DotMatchesEverythingOption);
    ASSERT_TRUE(xml.contains(band));
    xml.remove(band);
    ASSERT_FALSE(xml.contains(QStringLiteral("Bal")));
    writeTemplate(xml.toUtf8());

    // Saved without a word about objects the template lacks.
    EXPECT_TRUE(save().startsWith(QStringLiteral("Report saved"))) << s.message.text().toStdString();
    const QString text = pdfText(pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("Balance check")));
    EXPECT_FALSE(text.contains(QStringLiteral("outside")));
    EXPECT_FALSE(text.contains(QStringLiteral("Out of balance")));
    // The tables and totals it always printed are all there.
    for (const char* expected : {"Supply: refresh units", "Extraction: valves", "Living", "Bedroom",
                                 "Kitchen", "Bathroom", "Total measured supply", "112 m3/h", "150 m3/h"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}
