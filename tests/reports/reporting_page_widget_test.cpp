// The page "7) Reporting" in the main window, and the preview window over a prepared report.
#include "reports/report_actions.h"
#include "reports/ui/report_preview.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"

#include "support/app_harness.h"
#include "support/widget_helpers.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

using test::child;
using test::pdfOf;

// Reads the label that shows "page N of M", or the failure text when the bytes cannot be shown, so
// one helper serves both cases below.
QString pageNumber(ui::ReportPreview& preview) {
    return child<QLabel>(&preview, "previewPageNumber")->text();
}

// The fixture adds nothing of its own; the tests use the s, dir, app and launcher that AppHarness
// supplies.
struct ReportingWidgets : ::testing::Test, test::AppHarness {};

} // namespace

TEST_F(ReportingWidgets, ThePageHoldsTheReportButtonsAndTheSavedReports) {
    s.folders.create();
    dir.write("reports/Villa_Auditor_Report.pdf", "%PDF");
    // The PDF is written before the window exists and refreshFileLists runs after it, so the
    // page's list box is filled from the file just written.
    ui::MainWindow window(app);
    app.projects().refreshFileLists();
    QWidget* page = window.page(QStringLiteral("7) Reporting"));
    ASSERT_NE(page, nullptr);
    // Each pair is an objectName and the caption it must show; after '&' is dropped the captions
    // are compared character for character, so spacing counts.
    const std::pair<const char*, const char*> buttons[] = {
        {"btnGenerateAuditorReport", "Preview auditor report"},
        {"btnSaveAuditorReport", "Save  auditor report"},
        {"BitBtn2", "Preview product report"},
        {"btnSaveProductReport", "Save product report"},
        {"btnOpenReport", "Open file"},
        {"BitBtn5", "Delete file"},
        {"BitBtn3", "Open in explorer"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = child<QPushButton>(page, name);
        ASSERT_NE(b, nullptr);
        // A QPushButton's text may hold '&' marks for keyboard shortcuts, so they are removed from
        // a copy before comparing; streaming the name shows which button failed.
        EXPECT_EQ(QString(b->text()).remove(QLatin1Char('&')), QLatin1String(caption)) << name;
    }
    auto* list = child<QListWidget>(page, "FileListBox2");
    ASSERT_NE(list, nullptr);
    // Only one PDF was written, so exactly one entry is expected.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Villa_Auditor_Report.pdf");

    // Choosing the file and pressing "Open file" hands it to the desktop.
    list->setCurrentRow(0);
    QTest::mouseClick(child<QPushButton>(page, "btnOpenReport"), Qt::LeftButton);
    // The launcher records the path it was given: the report folder joined directly with the
    // selected entry's text.
    EXPECT_EQ(launcher.files, QStringList{s.folders.sReportFolder + "Villa_Auditor_Report.pdf"});
}

TEST_F(ReportingWidgets, PreviewPagesThroughTheReport) {
    // The preview gets the bytes, the file name to propose and the folder to propose it in;
    // pdfOf(3) gives a three-page document.
    ui::ReportPreview preview(pdfOf(3), QStringLiteral("Villa_Auditor_Report.pdf"), s.folders.sReportFolder);
    preview.show();
    EXPECT_EQ(preview.windowTitle(), "Report preview");
    ASSERT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(pageNumber(preview), "page 1 of 3");
    auto* previous = child<QPushButton>(&preview, "previewPrevious");
    auto* next = child<QPushButton>(&preview, "previewNext");
    // On the first page only forward paging is possible.
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    QTest::mouseClick(next, Qt::LeftButton);
    // currentPage counts from zero and the label counts from one: index 1 shows "page 2 of 3".
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(pageNumber(preview), "page 2 of 3");
    EXPECT_TRUE(previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(pageNumber(preview), "page 3 of 3");
    // On the last page the next button is disabled.
    EXPECT_FALSE(next->isEnabled());
    // A page past the end is clamped: 7 with three pages lands on index 2, the last page.
    preview.goToPage(7);
    EXPECT_EQ(preview.currentPage(), 2);
    // One step back from index 2 gives index 1, shown as "page 2 of 3".
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(pageNumber(preview), "page 2 of 3");
}

TEST_F(ReportingWidgets, PreviewSavesExactlyTheBytesItShows) {
    s.folders.create();
    const QByteArray pdf = pdfOf(2);
    ui::ReportPreview preview(pdf, QStringLiteral("Villa_Products_Report.pdf"), s.folders.sReportFolder);
    // The proposed path is the report folder followed by the file name given to the constructor.
    EXPECT_EQ(preview.proposedPath(), s.folders.sReportFolder + "Villa_Products_Report.pdf");

    const QString copy = dir.file(QStringLiteral("copy.pdf"));
    ASSERT_TRUE(preview.saveTo(copy));
    // The saved copy must match the input byte for byte.
    EXPECT_EQ(dir.read(QStringLiteral("copy.pdf")), pdf);
    // A directory in the way, and a path below a regular file, cannot be written.
    dir.write("in_the_way.pdf/keep", "x");
    // The dir.write above made in_the_way.pdf a directory by writing a file inside it.
    EXPECT_FALSE(preview.saveTo(dir.file(QStringLiteral("in_the_way.pdf"))));
    EXPECT_FALSE(preview.saveTo(dir.file(QStringLiteral("copy.pdf/below.pdf"))));
    // The failed saves leave the earlier copy untouched.
    EXPECT_EQ(dir.read(QStringLiteral("copy.pdf")), pdf);
}

TEST_F(ReportingWidgets, PrintNeedsAPrinterAndUnreadableBytesShowNothing) {
    ui::ReportPreview preview(pdfOf(1), QStringLiteral("x.pdf"), s.folders.sReportFolder);
    auto* print = child<QPushButton>(&preview, "previewPrint");
    // Whether a printer exists depends on the machine running the test, so the expectation follows
    // that machine, not a fixed value.
    const bool printers = !QPrinterInfo::availablePrinters().isEmpty();
    EXPECT_EQ(print->isEnabled(), printers);
    if (!printers) {
        EXPECT_EQ(print->toolTip(), "No printer available");
    }

    // Bytes that are not a PDF still build a preview, but it has no pages.
    ui::ReportPreview broken(QByteArray("no pdf at all"), QStringLiteral("x.pdf"), s.folders.sReportFolder);
    EXPECT_EQ(broken.pageCount(), 0);
    EXPECT_EQ(pageNumber(broken), "The report can not be shown");
    // With no pages there is nothing to page to or print.
    EXPECT_FALSE(child<QPushButton>(&broken, "previewNext")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&broken, "previewPrint")->isEnabled());
    // The bytes can still be saved for someone to look at.
    EXPECT_TRUE(child<QPushButton>(&broken, "previewSave")->isEnabled());
}
