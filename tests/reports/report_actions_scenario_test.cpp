// The reporting page on a whole application: the four report buttons, the saved-reports list and its
// buttons, with the files they make, the messages they show and the questions they ask.
#include "reports/report_actions.h"
#include "reports/report_builder.h"
#include "reports/report_templates.h"

#include "app/language.h"

#include "support/app_harness.h"
#include "support/coro.h"
#include "support/main_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QStringList kAuditorObjects = [] {
    QStringList names{"ProjectName", "TotToe", "TotAf"};
    names << reports::generalInfoNames();
    names << QStringList{"TName",    "TRefName",        "TrefTheo", "TRefMeas", "UnitRef",
                         "TNameExh", "TexhVentielName", "RexhTheo", "TexhMeas", "UnitExh"};
    return names;
}();

const QStringList kProductObjects = [] {
    QStringList names{"ProjectName"};
    names << reports::generalInfoNames().mid(0, reports::kProductGeneralInfo);
    names << QStringList{"TName",    "TRefName", "TrefTheo",    "TRefMeas", "RefSerialNr",
                         "RefSite",  "RefGroup", "RefID",       "TNameExh", "ExhSite",
                         "ExhGroup", "ExhID",    "ExhSerialNr", "TName2",   "RefSerialNr2"};
    return names;
}();

// A template of one data band holding a memo per name, four to a row, and the separator line.
QByteArray templateXml(const QStringList& memos) {
    // Opens an A4 page with a single master data band 1000 high, so every memo placed below and
    // the separator line at Top 990 fall inside the band.
    QString xml = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport>
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">
    <TfrxMasterData Name="MasterData1" Top="0" Height="1000">
)");
    // Four memos to a row, 180 apart across and 105 apart down; each is 175 by 100, which leaves a
    // gap of 5 on each side. For example the sixth name (i = 5) lands at Left 180, Top 105.
    for (int i = 0; i < memos.size(); ++i)
        xml += QStringLiteral(
                   R"(      <TfrxMemoView Name="%1" Left="%2" Top="%3" Width="175" Height="100" Text=""/>
)")
                   .arg(memos[i])
                   .arg((i % 4) * 180)
                   .arg((i / 4) * 105);
    // The separator line carries the name that fillReport looks for. A template built here
    // therefore never reports it as lacking, unless a test renames it.
    xml += QStringLiteral(
        R"(      <TfrxLineView Name="Scheidingslijn" Left="0" Top="990" Width="700" Height="0"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)");
    return xml.toUtf8();
}

// What one of poppler's PDF tools says of a PDF; the tools are part of the test set-up, so their absence
// fails.
QString pdfTool(const char* name, const QStringList& arguments) {
    // The tool is looked up on PATH.
    const QString tool = QStandardPaths::findExecutable(QLatin1String(name));
    // EXPECT rather than ASSERT, because ASSERT cannot return a value from this function.
    // Returning an empty string makes every later contains check in the caller fail as well.
    EXPECT_FALSE(tool.isEmpty()) << name << " (poppler-utils) is needed to read the reports";
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, arguments);
    // Waits at most 30 seconds. A non-zero exit code fails the test and prints the tool's standard
    // error.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF as pdftotext reads it.
QString pdfText(const QString& path) {
    // "-layout" keeps the text in its printed columns, and "-" sends it to standard output, where
    // pdfTool reads it.
    return pdfTool("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// Base classes are built before the members below, so the harness's app already exists when these
// references and the page set are bound to it.
struct Reporting : ::testing::Test, test::AppHarness {
    ReportActions& reports = app.reports();
    Project& p = app.project();
    test::MainPages pg{app};

    // Every test starts with both templates holding every object the reports fill, and with the
    // project name "Villa", from which every expected file name (such as Villa_Auditor_Report.pdf)
    // is derived.
    Reporting() {
        s.folders.create();
        writeTemplate("AuditorReport.fr3", templateXml(kAuditorObjects));
        writeTemplate("ProductReport.fr3", templateXml(kProductObjects));
        pg.frame.dspProjectNaam.setText(QStringLiteral("Villa"));
    }
    void writeTemplate(const char* name, const QByteArray& xml) {
        // The name is appended to the folder string with no separator in between, the same joining
        // the expected messages use.
        QFile f(s.folders.sIniFolder + QLatin1String(name));
        // A failed ASSERT here returns from writeTemplate only; the constructor and the test carry
        // on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    QString reportPath(const QString& name) const { return s.folders.sReportFolder + name; }
    QStringList savedReports() const {
        // QDir sorts by name by default, and the expected lists in the tests are written in that
        // order. Directories are listed too.
        return QDir(s.folders.sReportFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    Field& list() { return pg.start.FileListBox2; }
    // A small dwelling. Its two units measure 120.4 and 124.2, which add up to 244.6 and print as
    // "245 m3/h". Its one kitchen valve measures 31. Its box serves "Livingroom", spelt exactly as
    // the room, so that the box gets rows in the product report.
    void dwelling() {
        RUIMTES& living = p.Ruimte[0];
        living.sRuimteNaam = QStringLiteral("Livingroom");
        living.Toestel[0].sSerialNr = QStringLiteral("1234567890123401");
        // A unit's flow of a third of a hundred prints as the whole number 33. The same value on
        // the kitchen valve prints in full as 33.3333320617676.
        living.Toestel[0].fQnomToSet = float(100.0 / 3.0);
        living.Toestel[0].fQmeasured = 120.4f;
        // Only the first unit gets a reference name; the second leaves its line in that column
        // empty.
        living.Toestel[0].sRefreshRefrenceName = QStringLiteral("window left");
        living.Toestel[1].sSerialNr = QStringLiteral("1234567890123402");
        living.Toestel[1].fQnomToSet = 75;
        living.Toestel[1].fQmeasured = 124.2f;
        VALVEROOM& kitchen = p.ValveRoom[0];
        kitchen.sRuimteNaam = QStringLiteral("Kitchen");
        kitchen.Valve[0].fQnomToSet = float(100.0 / 3.0);
        kitchen.Valve[0].fQmeasured = 31;
        EXHBOX& box = p.ExhBox[0];
        box.sSerialNr = QStringLiteral("1234567890123490");
        box.sSite = QStringLiteral("2");
        box.sGroup = QStringLiteral("Q");
        box.sID = QStringLiteral("9");
        box.Ruimte[0].sRuimteNaam = QStringLiteral("Livingroom");
        pg.info.cnameprename.setText(QStringLiteral("Janssens Piet"));
        pg.info.installername.setText(QStringLiteral("Installer Bert"));
        pg.info.auditorname.setText(QStringLiteral("Auditor Anna"));
    }
};

} // namespace

TEST_F(Reporting, SavedAuditorReportHoldsTheProjectAndIsListed) {
    dwelling();
    // The button is triggered through the page, as a click would, rather than by calling the
    // handler.
    ASSERT_TRUE(pg.trigger(pg.reporting.btnSaveAuditorReport));

    const QString path = reportPath(QStringLiteral("Villa_Auditor_Report.pdf"));
    // If no file was made, the message line usually says why, so it is printed with the failure.
    ASSERT_TRUE(QFileInfo(path).isFile()) << s.message.text().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first five bytes are the PDF signature.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // No message on success, and the list shows the new file.
    EXPECT_NE(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Red));
    EXPECT_TRUE(list().items().contains(QStringLiteral("Villa_Auditor_Report.pdf")));

    const QString text = pdfText(path);
    // "Valve 0" is the name the unnamed kitchen valve gets from its slot. "245 m3/h" and "31 m3/h"
    // are the two totals.
    for (const char* expected :
         {"Villa", "Janssens Piet", "Installer Bert", "Auditor Anna", "Livingroom", "window left", "245 m3/h",
          "31 m3/h", "Kitchen", "Valve 0", "33.3333320617676"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " not in:\n" << text.toStdString();
    // Whole numbers for the units: a third of a hundred and the measured 120.4.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b33\\b"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b120\\b"))));
}

TEST_F(Reporting, SavedProductReportListsUnitsAndBoxes) {
    dwelling();
    ASSERT_TRUE(pg.trigger(pg.reporting.btnSaveProductReport));

    const QString path = reportPath(QStringLiteral("Villa_Products_Report.pdf"));
    ASSERT_TRUE(QFileInfo(path).isFile()) << s.message.text().toStdString();
    const QString text = pdfText(path);
    // "Exhaust box 0" names the box by its slot; its serial and the room it serves follow.
    for (const char* expected : {"Janssens Piet", "Installer Bert", "1234567890123401", "1234567890123402",
                                 "Exhaust box 0", "1234567890123490", "Livingroom"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " not in:\n" << text.toStdString();
    // The auditor's details are not part of the product report.
    EXPECT_FALSE(text.contains(QStringLiteral("Auditor Anna")));
}

TEST_F(Reporting, TheShippedTemplatesLabelsFollowTheLanguageAndAnEditedOneIsLeftAsItIs) {
    dwelling();
    // The shipped product report, as the first start installs it.
    ASSERT_TRUE(QFile::remove(s.folders.sIniFolder + QStringLiteral("ProductReport.fr3")));
    ASSERT_EQ(reports::installDefaultTemplates(s.folders.sIniFolder), QStringList{"ProductReport.fr3"});
    const QString path = reportPath(QStringLiteral("Villa_Products_Report.pdf"));
    // The language is set back to English before the PDF is read, so a language left switched on
    // cannot carry over into what runs next.
    const auto saved = [&](const char* language) {
        EXPECT_TRUE(Language::use(QLatin1String(language)));
        EXPECT_TRUE(pg.trigger(pg.reporting.btnSaveProductReport));
        Language::use(QStringLiteral("en"));
        return pdfText(path);
    };
    // Each language paired with the title the shipped product template shows in it.
    for (const auto& [language, title] :
         {std::pair{"en", "Product report"}, std::pair{"nl", "Toestelrapport"},
          std::pair{"fr", "Rapport des appareils"}}) {
        const QString text = saved(language);
        EXPECT_TRUE(text.contains(QLatin1String(title))) << language << ":\n" << text.toStdString();
        // What the report fills in is the project's, in any language.
        EXPECT_TRUE(text.contains(QStringLiteral("Janssens Piet"))) << language;
    }
    // A template the user changed is his own: its labels stay as he wrote them.
    QFile edited(s.folders.sIniFolder + QStringLiteral("ProductReport.fr3"));
    // Appending one line feed is enough to make the installed template differ from the shipped
    // one. After that, "nl" still gives the English labels.
    ASSERT_TRUE(edited.open(QIODevice::Append));
    edited.write("\n");
    edited.close();
    EXPECT_TRUE(saved("nl").contains(QStringLiteral("Product report")));
    // The file name never changes with the language.
    EXPECT_TRUE(QFileInfo(path).isFile());
}

TEST_F(Reporting, SavingAgainReplacesTheEarlierFile) {
    dwelling();
    // The handler is called directly with kSave, bypassing the button.
    reports.btnGenerateAuditorReportClick(ReportActions::kSave);
    const QString path = reportPath(QStringLiteral("Villa_Auditor_Report.pdf"));
    ASSERT_TRUE(pdfText(path).contains(QStringLiteral("245 m3/h")));

    // The second unit now measures 200, so the total becomes 120.4 + 200 = 320.4 and prints as
    // 320.
    p.Ruimte[0].Toestel[1].fQmeasured = 200;
    reports.btnGenerateAuditorReportClick(ReportActions::kSave);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("320 m3/h"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("245 m3/h")));
    // The second save overwrote the file under the same name; no second file appeared beside it.
    EXPECT_EQ(savedReports(), QStringList{"Villa_Auditor_Report.pdf"});
    EXPECT_NE(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Red));
}

TEST_F(Reporting, ASavedReportSaysWhereItWentAndReplacesAnEarlierError) {
    dwelling();
    struct Case {
        Field* button;
        const char* file;
    };
    for (const Case& c : {Case{&pg.reporting.btnSaveAuditorReport, "Villa_Auditor_Report.pdf"},
                          Case{&pg.reporting.btnSaveProductReport, "Villa_Products_Report.pdf"}}) {
        // A red error is planted first, to show that the success message replaces it.
        s.message.error(QStringLiteral("Enter a location name"));
        ASSERT_TRUE(pg.trigger(*c.button));
        ASSERT_TRUE(QFileInfo(reportPath(QLatin1String(c.file))).isFile()) << c.button->name().toStdString();
        // The message gives the full path of the saved file.
        EXPECT_EQ(s.message.text(), QStringLiteral("Report saved: ") + reportPath(QLatin1String(c.file)));
        EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Lime));
    }
    // A preview saves nothing and says nothing of a save.
    s.message.clear();
    ASSERT_TRUE(pg.trigger(pg.reporting.btnGenerateAuditorReport));
    EXPECT_EQ(s.message.text(), QString());
}

// A saved report's properties name its kind and project, the installer who made it and the client;
// both reports are archival.
TEST_F(Reporting, SavedReportsCarryTheirPropertiesAndAreArchival) {
    dwelling();
    struct Case {
        bool auditor;
        const char* file;
        const char* title;
    };
    for (const Case& c : {Case{true, "Villa_Auditor_Report.pdf", "Ventilation audit report: Villa"},
                          Case{false, "Villa_Products_Report.pdf", "Product report: Villa"}}) {
        // BitBtn2Click is the product report's handler, matching the product file name in the
        // second case.
        if (c.auditor)
            reports.btnGenerateAuditorReportClick(ReportActions::kSave);
        else
            reports.BitBtn2Click(ReportActions::kSave);
        // pdfinfo prints one "Key:   value" line per property.
        const QString info = pdfTool("pdfinfo", {reportPath(QLatin1String(c.file))});
        const QList<std::pair<QString, QString>> expected = {
            {QStringLiteral("Title"), QLatin1String(c.title)},
            {QStringLiteral("Author"), QStringLiteral("Installer Bert")},
            {QStringLiteral("Keywords"), QStringLiteral("Janssens Piet")},
            {QStringLiteral("PDF subtype"), QStringLiteral("PDF/A-1b:2005")}};
        for (const auto& [key, value] : expected)
            EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + key + QStringLiteral(":\\s+") +
                                               QRegularExpression::escape(value) + QLatin1Char('$'),
                                           QRegularExpression::MultilineOption)
                            .match(info)
                            .hasMatch())
                << c.file << ": " << key.toStdString() << " is not " << value.toStdString() << " in\n"
                << info.toStdString();
    }
}

TEST_F(Reporting, AnEmptyProjectNameGivesTheBareSuffix) {
    pg.frame.dspProjectNaam.setText(QString());
    reports.btnGenerateAuditorReportClick(ReportActions::kSave);
    reports.BitBtn2Click(ReportActions::kSave);
    // An empty project name still saves both reports; their names then start with the underscore.
    EXPECT_EQ(savedReports(), QStringList({"_Auditor_Report.pdf", "_Products_Report.pdf"}));
    EXPECT_EQ(list().items(), QStringList({"_Auditor_Report.pdf", "_Products_Report.pdf"}));
}

TEST_F(Reporting, PreviewHandsOverTheReportAndWritesNothing) {
    dwelling();
    // The spy records each previewRequested signal as its argument list: the PDF bytes, then the
    // file name a save would use.
    QSignalSpy previews(&reports, &ReportActions::previewRequested);
    ASSERT_TRUE(pg.trigger(pg.reporting.btnGenerateAuditorReport));
    ASSERT_TRUE(pg.trigger(pg.reporting.BitBtn2));

    // One signal per preview button, in the order they were triggered.
    ASSERT_EQ(previews.size(), 2);
    EXPECT_TRUE(previews[0][0].toByteArray().startsWith("%PDF-"));
    EXPECT_EQ(previews[0][1].toString(), "Villa_Auditor_Report.pdf");
    EXPECT_TRUE(previews[1][0].toByteArray().startsWith("%PDF-"));
    EXPECT_EQ(previews[1][1].toString(), "Villa_Products_Report.pdf");
    // A preview hands the PDF over and leaves the reports folder empty.
    EXPECT_EQ(savedReports(), QStringList());
}

TEST_F(Reporting, AMissingTemplateStopsWithARedMessage) {
    struct Case {
        Field* button;
        const char* templateName;
    };
    // Preview and save of one report share its template, so each button is checked with the
    // template it needs.
    const Case cases[] = {{&pg.reporting.btnGenerateAuditorReport, "AuditorReport.fr3"},
                          {&pg.reporting.btnSaveAuditorReport, "AuditorReport.fr3"},
                          {&pg.reporting.BitBtn2, "ProductReport.fr3"},
                          {&pg.reporting.btnSaveProductReport, "ProductReport.fr3"}};
    QSignalSpy previews(&reports, &ReportActions::previewRequested);
    for (const Case& c : cases) {
        const QString templatePath = s.folders.sIniFolder + QLatin1String(c.templateName);
        QFile::rename(templatePath, templatePath + QStringLiteral(".away"));
        s.message.clear();
        ASSERT_TRUE(pg.trigger(*c.button));
        // The message names the full path of the template that was looked for.
        EXPECT_EQ(s.message.text(),
                  QStringLiteral("Reportfile Missing ") + s.folders.sIniFolder + c.templateName)
            << c.button->name().toStdString();
        EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Red));
        QFile::rename(templatePath + QStringLiteral(".away"), templatePath);
    }
    // No preview was sent and no file written for any of the four buttons.
    EXPECT_EQ(previews.size(), 0);
    EXPECT_EQ(savedReports(), QStringList());
}

TEST_F(Reporting, AFileThatCannotBeWrittenIsReportedAndTheListStays) {
    // A first save works: the failure below is the file's, not the rendering's.
    reports.BitBtn2Click(ReportActions::kSave);
    ASSERT_EQ(list().items(), QStringList{"Villa_Products_Report.pdf"});
    // A directory in the file's place cannot be replaced by a file, not even by root.
    const QString path = reportPath(QStringLiteral("Villa_Auditor_Report.pdf"));
    // mkpath creates a directory at the very path the auditor report would take.
    ASSERT_TRUE(QDir().mkpath(path));
    // A report that appeared meanwhile shows only when the list is refreshed.
    QFile other(reportPath(QStringLiteral("other.pdf")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    reports.btnGenerateAuditorReportClick(ReportActions::kSave);
    // Note the two spaces before the path in this message.
    EXPECT_EQ(s.message.text(), QStringLiteral("Error Creating report file  ") + path);
    EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Red));
    // other.pdf was written behind the app's back and a failed save does not refresh the list, so
    // the list still shows only the earlier file.
    EXPECT_EQ(list().items(), QStringList{"Villa_Products_Report.pdf"});
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(Reporting, AProjectNameThatLeavesTheReportsFolderIsRefused) {
    // The names try a parent step, a forward slash, a backslash and a bare "..".
    for (const char* name : {"../Villa", "sub/Villa", "sub\\Villa", ".."}) {
        pg.frame.dspProjectNaam.setText(QLatin1String(name));
        s.message.clear();
        reports.btnGenerateAuditorReportClick(ReportActions::kSave);
        EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Red)) << name;
        EXPECT_TRUE(s.message.text().startsWith(QStringLiteral("Project name ")))
            << s.message.text().toStdString();
    }
    EXPECT_EQ(savedReports(), QStringList());
    // No file ended up in the start folder either.
    EXPECT_FALSE(QFileInfo::exists(s.folders.sStartFolder + QStringLiteral("/Villa_Auditor_Report.pdf")));
}

TEST_F(Reporting, ATemplateLackingObjectsStillGivesTheReportAndSaysWhatIsMissing) {
    QStringList partial = kAuditorObjects;
    partial.removeAll(QStringLiteral("TotAf"));
    partial.removeAll(QStringLiteral("UnitExh"));
    partial.removeAll(QStringLiteral("ProjectName")); // our own addition: no template needs it
    // The separator is renamed next, so the template lacks it as well.
    QByteArray xml = templateXml(partial);
    xml.replace("Scheidingslijn", "Line1");
    writeTemplate("AuditorReport.fr3", xml);

    reports.btnGenerateAuditorReportClick(ReportActions::kSave);
    // Missing objects are named in the order the report fills them, with the separator last.
    // ProjectName is not named, and the report is saved all the same, with a yellow warning
    // instead of a red error.
    EXPECT_EQ(s.message.text(), "Report template lacks the objects: TotAf, UnitExh, Scheidingslijn");
    EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Yellow));
    EXPECT_EQ(savedReports(), QStringList{"Villa_Auditor_Report.pdf"});
}

TEST_F(Reporting, TheAuditorReportWritesTheTotalsAsWholeNumbersIntoTheirFields) {
    dwelling();
    Field* units = &pg.meas.totalmeasref;
    Field* valves = &pg.meas.totaalvalverooms;
    // A value is planted so the check sees it overwritten: 120.4 + 124.2 = 244.6 becomes "245".
    units->setText(QStringLiteral("244.6"));
    reports.btnGenerateAuditorReportClick(ReportActions::kPreview);
    EXPECT_EQ(units->text(), "245");
    EXPECT_EQ(valves->text(), "31");
}

TEST_F(Reporting, DeletingAsksNamingTheFileAndDeletesOnYes) {
    for (const char* name : {"a.pdf", "b.pdf"}) {
        QFile f(reportPath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The files were written directly, so the lists are refreshed for the list box to show them;
    // index 1 is b.pdf.
    app.projects().refreshFileLists();
    list().setIndex(1);

    // The harness answers the question with no, and records the question's text.
    dialogs.answer = false;
    ASSERT_TRUE(pg.trigger(pg.reporting.BitBtn5));
    EXPECT_EQ(dialogs.asked, QStringList{"Attention0: Do you want to delete the file b.pdf?"});
    EXPECT_EQ(savedReports(), QStringList({"a.pdf", "b.pdf"}));

    dialogs.answer = true;
    // BitBtn5Click is a coroutine; test::start runs it, and done() confirms it ran to its end with
    // the harness's answer.
    auto deleted = test::start(reports.BitBtn5Click());
    ASSERT_TRUE(deleted.done());
    EXPECT_EQ(savedReports(), QStringList{"a.pdf"});
    // Deleting also refreshes the list box.
    EXPECT_EQ(list().items(), QStringList{"a.pdf"});

    // Nothing chosen: nothing asked.
    list().setIndex(-1);
    dialogs.asked.clear();
    auto nothing = test::start(reports.BitBtn5Click());
    ASSERT_TRUE(nothing.done());
    EXPECT_EQ(dialogs.asked, QStringList());
    EXPECT_EQ(savedReports(), QStringList{"a.pdf"});
}

TEST_F(Reporting, OpenFileAndOpenInExplorerGoToTheDesktop) {
    QFile f(reportPath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    app.projects().refreshFileLists();

    ASSERT_TRUE(pg.trigger(pg.reporting.btnOpenReport));
    EXPECT_EQ(launcher.files, QStringList()); // nothing chosen yet
    list().setIndex(0);
    ASSERT_TRUE(pg.trigger(pg.reporting.btnOpenReport));
    ASSERT_TRUE(pg.trigger(pg.reporting.BitBtn3));
    // btnOpenReport hands over the chosen file and BitBtn3 hands over the reports folder, in that
    // order.
    EXPECT_EQ(launcher.files, QStringList({reportPath(QStringLiteral("a.pdf")), s.folders.sReportFolder}));
}

TEST_F(Reporting, StartUpInstallsTheShippedTemplatesWhichHoldEveryObject) {
    for (const char* name : {"AuditorReport.fr3", "ProductReport.fr3"})
        ASSERT_TRUE(QFile::remove(s.folders.sIniFolder + QLatin1String(name)));
    // FormCreate installs both shipped templates in place of the removed ones.
    app.shell().FormCreate();
    dwelling();

    reports.btnGenerateAuditorReportClick(ReportActions::kSave);
    // Lime, and not yellow, means the saved message came without a warning of missing objects.
    // That shows the shipped templates hold every object both reports fill.
    EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Lime))
        << s.message.text().toStdString();
    reports.BitBtn2Click(ReportActions::kSave);
    EXPECT_EQ(s.message.colour(), MessageLine::colourName(MessageLine::Colour::Lime))
        << s.message.text().toStdString();
    ASSERT_EQ(savedReports(), QStringList({"Villa_Auditor_Report.pdf", "Villa_Products_Report.pdf"}));

    const QString auditor = pdfText(reportPath(QStringLiteral("Villa_Auditor_Report.pdf")));
    for (const char* expected :
         {"Villa", "Janssens Piet", "Auditor Anna", "window left", "245 m3/h", "Valve 0", "33.3333320617676"})
        EXPECT_TRUE(auditor.contains(QLatin1String(expected))) << expected << " not in:\n"
                                                               << auditor.toStdString();
    const QString product = pdfText(reportPath(QStringLiteral("Villa_Products_Report.pdf")));
    for (const char* expected : {"Janssens Piet", "1234567890123402", "Exhaust box 0", "1234567890123490"})
        EXPECT_TRUE(product.contains(QLatin1String(expected))) << expected << " not in:\n"
                                                               << product.toStdString();
}
