/*
 * Checks the report renderer end to end: templates are written as XML in the designer's layout
 * through millimetre helpers, parsed, rendered to PDF with renderPdf, then read back through the
 * poppler command-line tools. pdftotext supplies each page's text and word boxes in points,
 * pdftoppm a bitmap whose pixels are probed, and pdfinfo and pdffonts the metadata and font table.
 * The tests cover tables continued over pages with repeated headings, long cells that narrow or
 * wrap, drawn fills, frames, lines and pictures, the shipped templates filled with program data,
 * size limits, the text layer and the archival properties. Each helper that runs a tool fails the
 * calling test when the tool is missing.
 */
#include "app/file_version.h"
#include "project/project_records.h"
#include "reports/report_builder.h"
#include "reports/report_renderer.h"
#include "reports/report_template.h"
#include "reports/report_templates.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <limits>
#include <memory>

#include <gtest/gtest.h>

using namespace veltrix::reports;
using veltrix::test::TempFolder;

namespace {

// Designer coordinates are in 1/96 inch; with 25.4 mm to the inch, 10 mm is about 37.795 units.
constexpr double kUnitsPerMm = 96 / 25.4;
// Points are 1/72 inch, the unit pdftotext reports boxes in; 10 mm is about 28.35 pt, so
// millimetre page positions are multiplied by this before being compared with word boxes.
constexpr double kPtPerMm = 72 / 25.4;

// Five decimals keep positions exact enough once written as text in the XML: units(10) gives
// "37.79528".
QByteArray units(double mm) {
    return QByteArray::number(mm * kUnitsPerMm, 'f', 5);
}

// A memo in the designer's layout, positioned in millimetres.
QByteArray memo(const char* name, double x, double y, double w, double h, const QString& text,
                const QByteArray& more = "Font.Name=\"DejaVu Sans\" Font.Size=\"9\"") {
    // Escapes ampersands, angle brackets and quotes so any text stays inside the Text attribute.
    QString escaped = text.toHtmlEscaped();
    // An XML parser normalises a literal line break inside an attribute to a space, so CR LF is
    // written as character references; each line of a column memo then survives as its own line.
    escaped.replace("\n", "&#13;&#10;");
    // When more is given it replaces the default font attributes rather than adding to them; an
    // empty more leaves the memo with no font attributes at all.
    return "<TfrxMemoView Name=\"" + QByteArray(name) + "\" Left=\"" + units(x) + "\" Top=\"" + units(y) +
           "\" Width=\"" + units(w) + "\" Height=\"" + units(h) + "\" " + more + " Text=\"" +
           escaped.toUtf8() + "\"/>";
}

// Band top and height are given in millimetres and converted; the extra attributes go in as
// written.
QByteArray band(const char* element, const char* name, double top, double height, const QByteArray& objects,
                const QByteArray& more = "") {
    return "<" + QByteArray(element) + " Name=\"" + name + "\" Top=\"" + units(top) + "\" Height=\"" +
           units(height) + "\" " + more + ">" + objects + "</" + element + ">\n";
}

// Page attributes stay in millimetres, unlike band and object positions; the default is A4 with 10
// mm margins, so a band at top 0 and an object at left 0 land 10 mm in from the page's top and
// left edges.
QByteArray report(const QByteArray& bands, const QByteArray& page = "PaperWidth=\"210\" PaperHeight=\"297\" "
                                                                    "LeftMargin=\"10\" RightMargin=\"10\" "
                                                                    "TopMargin=\"10\" BottomMargin=\"10\"") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport><TfrxReportPage Name=\"Page1\" " + page +
           ">" + bands + "</TfrxReportPage></TfrxReport>";
}

// A parse failure is recorded with the parser's error message and an empty template returned, so
// the calling test goes on and fails rather than dereferencing an empty optional.
ReportTemplate parsed(const QByteArray& xml) {
    QString error;
    std::optional<ReportTemplate> t = ReportTemplate::parse(xml, &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t ? *t : ReportTemplate();
}

// Runs one of the PDF tools; a missing tool fails the test, it does not skip it.
QByteArray tool(const QString& name, const QStringList& arguments) {
    // findExecutable searches PATH; an empty result means the tool is not installed.
    const QString path = QStandardPaths::findExecutable(name);
    EXPECT_FALSE(path.isEmpty()) << name.toStdString() << " is missing: install poppler-utils";
    if (path.isEmpty()) return {};
    QProcess process;
    process.start(path, arguments);
    // Waits at most 60 seconds; a timeout or a non-zero exit is recorded as a failure with stderr,
    // but whatever was printed is still returned so later checks can show what they got.
    EXPECT_TRUE(process.waitForFinished(60000)) << name.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << name.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QString writePdf(const TempFolder& folder, const QByteArray& pdf, const QString& name = "report.pdf") {
    // The caller's TempFolder must outlive the tools that read this path.
    folder.write(name, pdf);
    return folder.file(name);
}

// The text of each page as laid out by pdftotext.
QStringList pagesAsText(const QString& pdf) {
    // pdftotext ends every page with a form feed, so two pages give three pieces, the last empty.
    QStringList pages = QString::fromUtf8(tool("pdftotext", {"-layout", pdf, "-"})).split('\f');
    // Dropping that trailing piece makes the list length equal the page count, which the tests
    // compare with pageCount().
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// boxPt is built from xMin, yMin to xMax, yMax, so its top is yMin and y grows downward from the
// page's top edge.
struct Word {
    QString text;
    QRectF boxPt;
};

// Every word of each page with its box in points, as pdftotext finds it.
QList<QList<Word>> pagesAsWords(const QString& pdf) {
    // -bbox writes an HTML document with one page element per page and one word element per word,
    // coordinates in points.
    const QString html = QString::fromUtf8(tool("pdftotext", {"-bbox", pdf, "-"}));
    QList<QList<Word>> pages;
    // Matches only the attribute order xMin, yMin, xMax, yMax; the word is whatever stands between
    // the tags.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // Splitting at "<page" and dropping the first piece removes the head before the first page,
    // leaving one piece per page, in order.
    for (const QString& page : html.split("<page").mid(1)) {
        QList<Word> words;
        for (const QRegularExpressionMatch& m : word.globalMatch(page)) {
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            words.append({m.captured(5), QRectF(topLeft, bottomRight)});
        }
        pages.append(words);
    }
    return pages;
}

// Every cell of row i ends in the row's two digits: row(7, 0) is "Room07", row(7, 1) "Ref07",
// row(7, 2) "1007", row(7, 3) "2007", row(7, 4) "u07". For rows up to 99 the padding keeps one
// row's text from being found inside another's, as "Room1" would be inside "Room10".
QString row(int i, int column) {
    switch (column) {
    case 0:
        return QString("Room%1").arg(i, 2, 10, QChar('0'));
    case 1:
        return QString("Ref%1").arg(i, 2, 10, QChar('0'));
    case 2:
        return QString::number(1000 + i);
    case 3:
        return QString::number(2000 + i);
    default:
        return QString("u%1").arg(i, 2, 10, QChar('0'));
    }
}

// One memo text holding a whole column, one row per line with a trailing break: column(0, 2) is
// "Room01\nRoom02\n".
QString column(int column, int rows) {
    QString text;
    for (int i = 1; i <= rows; ++i)
        text += row(i, column) + "\n";
    return text;
}

// A title, a page header from the second page on, a table of five columns with its headings above
// and its total below, a second small table, and a footer with page numbers and the date.
ReportTemplate tableReport(int rows) {
    // Column 0 is bold at 11 pt and columns 2 and 3 right-aligned; columns 1 and 4 get an empty
    // more and so no font attributes.
    const QByteArray bold = "Font.Name=\"DejaVu Sans\" Font.Size=\"11\" Font.Style=\"1\"";
    const QByteArray right = "Font.Name=\"DejaVu Sans\" Font.Size=\"9\" HAlign=\"haRight\"";
    QByteArray xml = band("TfrxReportTitle", "Title", 0, 40, memo("T", 0, 0, 190, 10, "Table test"));
    // Marked not to print on the first page; the first test checks that "Header text" appears from
    // page two on only.
    xml += band("TfrxPageHeader", "Header", 40, 10, memo("H", 0, 0, 190, 6, "Header text"),
                "PrintOnFirstPage=\"False\"");
    QByteArray table;
    // Each left is the previous left plus its width, so the five columns fill 0 to 170 mm without
    // gap or overlap.
    const double x[] = {0, 50, 90, 120, 150};
    const double w[] = {50, 40, 30, 30, 20};
    const char* headings[] = {"HRoom", "HRef", "HTheo", "HMeas", "HUnit"};
    const char* names[] = {"TName", "TRefName", "TrefTheo", "TRefMeas", "UnitRef"};
    // Headings at the band's top, row memos 7 mm lower and the total at 13 mm under them: the
    // renderer has to keep headings above and the total after the rows, however many pages the
    // rows take.
    for (int c = 0; c < 5; ++c)
        table += memo(headings[c], x[c], 0, w[c], 6, headings[c]);
    for (int c = 0; c < 5; ++c)
        table += memo(names[c], x[c], 7, w[c], 5, column(c, rows),
                      c == 0 ? bold : (c == 2 || c == 3 ? right : ""));
    table += memo("Total", 90, 13, 100, 6, "Total of the table");
    // Starts at 55 mm, below the 40 mm title and the header band running from 40 to 50 mm.
    xml += band("TfrxMasterData", "Data1", 55, 20, table);
    xml += band("TfrxMasterData", "Data2", 80, 15,
                memo("Second", 0, 0, 60, 5, "Second01\nSecond02\nSecond03\n"));
    // The 8 mm footer at 250 mm; its [Page#], [TotalPages#] and [Date] fields are checked against
    // page number, page count and today's date.
    xml += band("TfrxPageFooter", "Footer", 250, 8,
                memo("F", 0, 2, 190, 5, "Page [Page#] of [TotalPages#], printed [Date]"));
    return parsed(report(xml));
}

} // namespace

TEST(ReportRenderer, TableContinuesAlignedOnTheNextPagesWithNoRowLost) {
    // Sixty rows cannot all fit on the first page under the title, so the table has to continue.
    const ReportTemplate t = tableReport(60);
    const QByteArray pdf = renderPdf(t);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    TempFolder folder;
    const QString file = writePdf(folder, pdf);

    const QStringList pages = pagesAsText(file);
    const int count = pageCount(t);
    EXPECT_GE(count, 2);
    // pageCount() must agree with the pages actually written.
    ASSERT_EQ(pages.size(), count);

    // Every row once, its five values on one line and in order, the rows in order across the pages.
    QStringList lines;
    // Maps each flattened line back to its page, so a row found by line index can be counted per
    // page.
    QList<int> pageOfLine;
    for (int p = 0; p < pages.size(); ++p) {
        for (const QString& line : pages[p].split('\n')) {
            lines << line;
            pageOfLine << p;
        }
    }
    int previousLine = -1;
    QList<int> rowsPerPage(count, 0);
    for (int i = 1; i <= 60; ++i) {
        // Anchored at both ends: the line holds the row's five cells in column order and nothing
        // else, e.g. "Room07 Ref07 1007 2007 u07".
        const QRegularExpression whole("^\\s*" + row(i, 0) + "\\s+" + row(i, 1) + "\\s+" + row(i, 2) +
                                       "\\s+" + row(i, 3) + "\\s+" + row(i, 4) + "\\s*$");
        int found = -1;
        for (int l = 0; l < lines.size(); ++l) {
            // The row is located by its first cell alone; a second line with it means the row
            // printed twice, and a located line that fails the whole-line pattern means its cells
            // were split or shifted.
            if (!lines[l].contains(row(i, 0))) continue;
            EXPECT_EQ(found, -1) << "row " << i << " printed twice";
            found = l;
            EXPECT_TRUE(whole.match(lines[l]).hasMatch()) << "row " << i << ": " << lines[l].toStdString();
        }
        ASSERT_GE(found, 0) << "row " << i << " lost";
        // Lines were appended page by page, so increasing indices also prove order across page
        // breaks.
        EXPECT_GT(found, previousLine) << "row " << i << " out of order";
        previousLine = found;
        ++rowsPerPage[pageOfLine[found]];
    }
    // Each page but the last must carry more than ten rows, so a table that breaks too early
    // fails; the last page may hold only the tail.
    for (int p = 0; p < count - 1; ++p)
        EXPECT_GT(rowsPerPage[p], 10) << "page " << p + 1;

    // The date is expected in dd-MM-yyyy form, from the local date.
    const QString today = QDate::currentDate().toString("dd-MM-yyyy");
    for (int p = 0; p < count; ++p) {
        EXPECT_TRUE(pages[p].contains(QString("Page %1 of %2, printed %3").arg(p + 1).arg(count).arg(today)))
            << pages[p].toStdString();
        EXPECT_EQ(pages[p].contains("Header text"), p > 0) << "page " << p + 1; // not on the first page
        // A page that holds no row of this table is exempt from the heading check.
        if (rowsPerPage[p] > 0) { // the column headings come again above the rows of each page
            EXPECT_TRUE(
                QRegularExpression("HRoom\\s+HRef\\s+HTheo\\s+HMeas\\s+HUnit").match(pages[p]).hasMatch())
                << "page " << p + 1;
        }
    }
    EXPECT_TRUE(pages[0].contains("Table test"));
    for (int p = 1; p < count; ++p)
        EXPECT_FALSE(pages[p].contains("Table test"));

    // The total once, after the last row; the next table right after it on the same page.
    const QString all = pages.join('\f');
    EXPECT_EQ(all.count("Total of the table"), 1);
    // row(60, 0) is "Room60", the last row.
    EXPECT_GT(all.indexOf("Total of the table"), all.indexOf(row(60, 0)));
    EXPECT_GT(all.indexOf("Second01"), all.indexOf("Total of the table"));
    // The total and the whole second table must close the last page.
    EXPECT_TRUE(pages.last().contains("Second03"));
    EXPECT_TRUE(pages.last().contains("Total of the table"));

    // On paper: every row between the page header and the page footer, the footer at the foot of
    // the page, and the five values of a row on one baseline.
    const QList<QList<Word>> words = pagesAsWords(file);
    ASSERT_EQ(words.size(), count);
    // The footer band begins 8 mm above the 10 mm bottom margin: 297 − 10 − 8 = 279 mm, about
    // 790.9 pt from the page's top.
    const double footerTopPt = (297 - 10 - 8) * kPtPerMm;
    // The header band ends at the 10 mm margin plus its 10 mm height, 20 mm or about 56.7 pt.
    const double headerBottomPt = (10 + 10) * kPtPerMm;
    for (int p = 0; p < count; ++p) {
        QMap<QString, QList<QRectF>> rowBoxes;
        for (const Word& word : words[p]) {
            // Only the footer produces words starting with "Page"; each must start at or below the
            // footer's top.
            if (word.text.startsWith("Page")) {
                EXPECT_GE(word.boxPt.top(), footerTopPt) << "page " << p + 1;
            }
            // Room and Ref cells and the numbers 1001–1060 and 2001–2060 are the table's words;
            // headings begin with H and the last column with u, so neither is counted.
            const bool tableWord = word.text.startsWith("Room") || word.text.startsWith("Ref") ||
                                   QRegularExpression("^[12]0\\d\\d$").match(word.text).hasMatch();
            if (!tableWord) continue;
            EXPECT_LE(word.boxPt.bottom(), footerTopPt) << word.text.toStdString() << " on page " << p + 1;
            // Page one has no page header, only the title above the table.
            if (p > 0) {
                EXPECT_GE(word.boxPt.top(), headerBottomPt) << word.text.toStdString();
            }
            // Grouped by the last two characters, the row number: Room07, Ref07, 1007 and 2007 all
            // go under "07", hence four boxes a row.
            rowBoxes[word.text.right(2)].append(word.boxPt);
        }
        for (auto it = rowBoxes.begin(); it != rowBoxes.end(); ++it) {
            // Any count other than four means some cell of that row is not on this page as one
            // word.
            ASSERT_EQ(it.value().size(), 4) << "row " << it.key().toStdString();
            // Room (11 pt bold) and the 9 pt columns: their boxes differ in height but share a baseline,
            // so each box must reach down to about the same line.
            for (const QRectF& box : it.value())
                EXPECT_NEAR(box.bottom(), it.value().first().bottom(), 1.5)
                    << "row " << it.key().toStdString();
        }
    }
}

TEST(ReportRenderer, FontsAreEmbedded) {
    TempFolder folder;
    // Five rows are enough to use both the regular and the bold font.
    const QString file = writePdf(folder, renderPdf(tableReport(5)));
    const QStringList lines = QString::fromUtf8(tool("pdffonts", {file})).split('\n', Qt::SkipEmptyParts);
    // Matches the tail of a pdffonts font line: the emb, sub and uni columns followed by object
    // and generation numbers, so capture 1 is emb and capture 3 is uni; heading lines do not match
    // and are skipped.
    static const QRegularExpression fontLine(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
    int fonts = 0;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = fontLine.match(line);
        if (!m.hasMatch()) continue;
        ++fonts;
        EXPECT_EQ(m.captured(1), "yes") << "not embedded: " << line.toStdString();
        EXPECT_EQ(m.captured(3), "yes") << "no text mapping: " << line.toStdString();
    }
    EXPECT_GE(fonts, 2); // regular and bold
}

namespace {

// The words of one page that begin with a prefix, top to bottom and left to right.
QList<Word> wordsStarting(const QList<Word>& page, const QString& prefix) {
    QList<Word> found;
    for (const Word& w : page)
        if (w.text.startsWith(prefix)) found << w;
    return found;
}

bool inside(const QRectF& boxPt, double leftMm, double topMm, double widthMm, double heightMm) {
    // The memo's box is given in page millimetres, margins included, and converted: a 40 × 5 mm
    // memo at (10, 10) becomes about 28.3, 28.3, 113.4 × 14.2 pt.
    const QRectF memoPt(leftMm * kPtPerMm, topMm * kPtPerMm, widthMm * kPtPerMm, heightMm * kPtPerMm);
    // Half a point of slack on every side absorbs rounding in pdftotext's boxes.
    return memoPt.adjusted(-0.5, -0.5, 0.5, 0.5).contains(boxPt);
}

} // namespace

TEST(ReportRenderer, LongCellsAreNarrowedThenWrappedAndTheirRowGrowsInEveryColumn) {
    const QString slightly = "ABCDEFGHIJKLM";         // a little wider than 25 mm: narrowed, kept whole
    const QString far = "NOPQRSTUVWXYZNOPQRSTUVWXYZ"; // twice too wide: broken over two lines
    const QString words = "Kitchen and dining room";  // too wide: wraps at the spaces
    // Each memo holds two lines, so the band has two rows; the long texts all sit in the first
    // row, "short" in the second.
    QByteArray objects = memo("A", 0, 0, 25, 5, slightly + "\nshort\n");
    objects += memo("B", 30, 0, 25, 5, far + "\nshort\n");
    objects += memo("C", 55, 0, 25, 5, words + "\nshort\n");
    // Column D has no long text: its "next" marks the first row's first line and "column" the
    // second row.
    objects += memo("D", 80, 0, 30, 5, "next\ncolumn\n");
    const ReportTemplate t = parsed(report(band("TfrxMasterData", "Data", 0, 10, objects)));
    TempFolder folder;
    const QString file = writePdf(folder, renderPdf(t));
    const QStringList pages = pagesAsText(file);
    ASSERT_EQ(pages.size(), 1);
    // No character lost, no ellipsis.
    QString all = pages[0];
    // U+2026 is the horizontal ellipsis; its absence means no cell was cut short with one.
    EXPECT_FALSE(all.contains(QChar(0x2026))) << all.toStdString();
    // With whitespace gone, text broken over lines reads as one string again.
    all.remove(QRegularExpression("\\s"));
    EXPECT_TRUE(all.contains(slightly)) << pages[0].toStdString();
    for (const QString& word : {QString("Kitchen"), QString("and"), QString("dining"), QString("room")})
        EXPECT_TRUE(pages[0].contains(word)) << word.toStdString();

    const QList<QList<Word>> paged = pagesAsWords(file);
    ASSERT_EQ(paged.size(), 1);
    const QList<Word>& page = paged[0];
    // Each cell stays inside its column.
    const double left[] = {0, 30, 55, 80};
    // The memos' lefts and widths; the checks add the 10 mm left margin.
    const double width[] = {25, 25, 25, 30};
    const QString firsts[] = {slightly, "NOPQ", "Kitchen", "next"};
    for (int c = 0; c < 4; ++c) {
        const QList<Word> w = wordsStarting(page, firsts[c]);
        ASSERT_FALSE(w.isEmpty()) << firsts[c].toStdString();
        // Only each column's first word is checked against that column's edges, with half a point
        // of slack.
        EXPECT_GE(w.first().boxPt.left(), (10 + left[c]) * kPtPerMm - 0.5) << firsts[c].toStdString();
        EXPECT_LE(w.first().boxPt.right(), (10 + left[c] + width[c]) * kPtPerMm + 0.5)
            << firsts[c].toStdString();
    }
    // The long word is in column B, whole, over two lines.
    QString columnB;
    int piecesB = 0;
    for (const Word& w : page)
        if (w.boxPt.left() >= (10 + 30) * kPtPerMm - 0.5 && w.boxPt.right() <= (10 + 55) * kPtPerMm + 0.5 &&
            w.text != "short") {
            columnB += w.text;
            ++piecesB;
        }
    EXPECT_EQ(columnB, far);
    // Two pieces that join back into the whole word: broken once, over two lines, with no letter
    // dropped.
    EXPECT_EQ(piecesB, 2);
    // The first row takes two lines in columns B and C; the second row starts below it in every
    // column, on one baseline.
    const QList<Word> shorts = wordsStarting(page, "short");
    const QList<Word> columns = wordsStarting(page, "column");
    ASSERT_EQ(shorts.size(), 3);
    ASSERT_EQ(columns.size(), 1);
    // "room" ends C's wrapped text, so its bottom marks the bottom of the first row's tallest
    // cell.
    const QList<Word> rooms = wordsStarting(page, "room");
    ASSERT_EQ(rooms.size(), 1);
    for (const Word& w : shorts) {
        EXPECT_NEAR(w.boxPt.bottom(), columns.first().boxPt.bottom(), 0.5);
        // Every second-row cell starts below that, so the whole second row moves down, not only
        // the columns that wrapped.
        EXPECT_GT(w.boxPt.top(), rooms.first().boxPt.bottom() - 0.5) << "row 2 overlaps the wrapped row 1";
    }
    const QList<Word> nexts = wordsStarting(page, "next");
    ASSERT_EQ(nexts.size(), 1);
    // The first row's single-line cells, "next" in D and the narrowed word in A, share a baseline.
    EXPECT_NEAR(nexts.first().boxPt.bottom(), wordsStarting(page, slightly).first().boxPt.bottom(), 0.5);
}

TEST(ReportRenderer, WrappedRowsStayAlignedAcrossPages) {
    // Sixty rows whose first column wraps onto two lines on every third row.
    QString names, refs;
    // Rows 3, 6, …, 60 get a name too wide for the 50 mm column: twenty wrapped rows over at least
    // two pages.
    for (int i = 1; i <= 60; ++i) {
        names +=
            (i % 3 == 0 ? QString("Room%1 with a name far too long for its column").arg(i, 2, 10, QChar('0'))
                        : QString("Room%1").arg(i, 2, 10, QChar('0'))) +
            "\n";
        refs += QString("Ref%1\n").arg(i, 2, 10, QChar('0'));
    }
    QByteArray table = memo("HRoom", 0, 0, 50, 6, "HRoom") + memo("HRef", 60, 0, 40, 6, "HRef");
    table += memo("TName", 0, 7, 50, 5, names) + memo("TRefName", 60, 7, 40, 5, refs);
    const ReportTemplate t = parsed(report(band("TfrxMasterData", "Data", 0, 14, table)));
    TempFolder folder;
    const QString file = writePdf(folder, renderPdf(t));
    const QList<QList<Word>> pages = pagesAsWords(file);
    ASSERT_GE(pages.size(), 2);
    // The page count must match what pageCount() predicts.
    ASSERT_EQ(int(pages.size()), pageCount(t));
    int seen = 0;
    for (int p = 0; p < pages.size(); ++p) {
        for (const Word& ref : wordsStarting(pages[p], "Ref")) {
            // "Ref07" gives "07", so its room is looked up as "Room07"; exactly one match on the
            // same page means the row did not split across a page break.
            const QString number = ref.text.mid(3);
            const QList<Word> room = wordsStarting(pages[p], "Room" + number);
            ASSERT_EQ(room.size(), 1) << "row " << number.toStdString() << " on page " << p + 1;
            // A wrapped name's first word shares a baseline with its reference, within 1.5 pt.
            EXPECT_NEAR(room.first().boxPt.bottom(), ref.boxPt.bottom(), 1.5)
                << "row " << number.toStdString();
            ++seen;
        }
        // A wrapped row ends above the next row: each "column" (a wrapped row's last word) sits
        // between the row's own reference and the next one.
        const QList<Word> refs = wordsStarting(pages[p], "Ref");
        for (const Word& end : wordsStarting(pages[p], "column")) {
            int above = 0;
            for (const Word& ref : refs)
                if (ref.boxPt.bottom() < end.boxPt.bottom() - 1) ++above;
            ASSERT_GT(above, 0);
            const int number = refs[above - 1].text.mid(3).toInt();
            // That row must be a multiple of three, one with a long name; any other means the
            // wrapped line landed below a following row.
            EXPECT_EQ(number % 3, 0) << "the second line of row " << number << " follows another row";
        }
    }
    // All sixty references found, each with its room on the same page.
    EXPECT_EQ(seen, 60);
    const QString text = pagesAsText(file).join('\f');
    EXPECT_EQ(text.count("far too long"), 0) << "the long names wrap"; // they break before "too" or "long"
    // Each long name contains "column" once, twenty in all.
    EXPECT_EQ(text.count("column"), 20);
}

TEST(ReportRenderer, AMemoOutsideATableKeepsItsBoxAndLosesNoCharacter) {
    // A 40 × 5 mm memo in a title band, outside any table.
    const QString name = "Vandenberghe-Oosterlinck Marie-Christine Anna"; // 44 characters and more
    QByteArray objects = memo("cnameprename", 0, 0, 40, 5, name);
    objects += memo("Below", 0, 5, 40, 5, "Below");
    const ReportTemplate t = parsed(report(band("TfrxReportTitle", "Title", 0, 20, objects)));
    TempFolder folder;
    const QString file = writePdf(folder, renderPdf(t));
    const QStringList text = pagesAsText(file);
    ASSERT_EQ(text.size(), 1);
    QString flat = text[0];
    flat.remove(QRegularExpression("\\s"));
    QString expected = name;
    // Spaces are removed from the expected text as well, since removing whitespace from the page
    // joins the name's words.
    expected.remove(' ');
    EXPECT_TRUE(flat.contains(expected)) << text[0].toStdString();
    const QList<QList<Word>> pages = pagesAsWords(file);
    ASSERT_EQ(pages.size(), 1);
    int words = 0;
    // Every word but the neighbouring memo's must lie within the memo's box at (10, 10) mm,
    // margins added.
    for (const Word& w : pages[0]) {
        if (w.text == "Below") continue;
        ++words;
        EXPECT_TRUE(inside(w.boxPt, 10, 10, 40, 5)) << w.text.toStdString() << " outside its box";
    }
    // At least three words shows the name came out as separate words rather than as nothing.
    EXPECT_GE(words, 3);
}

TEST(ReportRenderer, DrawsFillsFramesLinesAndPictures) {
    // An 8 × 8 pixel solid blue PNG, encoded in memory, covers bitmap pictures; the SVG is a solid
    // green square.
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(blue.save(&buffer, "PNG"));
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                           "<rect width=\"10\" height=\"10\" fill=\"#00ff00\"/></svg>";
    // Pictures are 20 × 20 mm at the band's top, their data inline as Base64.
    auto picture = [](const char* name, double x, const QByteArray& data) {
        return "<TfrxPictureView Name=\"" + QByteArray(name) + "\" Left=\"" + units(x) + "\" Top=\"" +
               units(0) + "\" Width=\"" + units(20) + "\" Height=\"" + units(20) + "\" Picture.Data=\"" +
               data.toBase64() + "\"/>";
    };
    // A horizontal line across the 190 mm printable width, zero height, at a given depth in
    // millimetres.
    auto line = [](const char* name, double y) {
        return "<TfrxLineView Name=\"" + QByteArray(name) + "\" Left=\"0\" Top=\"" + units(y) +
               "\" Width=\"" + units(190) + "\" Height=\"0\" Frame.Color=\"0\" Frame.Width=\"12\"/>";
    };
    // Each object gets its own 20 mm slot along the band, so a probe at a slot's centre sees that
    // object alone; the two lines lie below, at 30 and 40 mm.
    QByteArray objects = memo("Filled", 0, 0, 20, 20, "", "Color=\"255\"");
    objects += memo("Framed", 30, 0, 20, 20, "", "Frame.Typ=\"15\" Frame.Width=\"8\" Frame.Color=\"0\"");
    objects += picture("Png", 60, png);
    objects += picture("Svg", 90, svg);
    objects += line("Shown", 30);
    objects += line("Scheidingslijn", 40);
    // Has a colour but is marked invisible; its probe expects bare paper.
    objects += memo("Hidden", 120, 0, 20, 20, "", "Color=\"0\" Visible=\"False\"");
    // See-through colours, which an archival PDF cannot hold: drawn as they look on white paper.
    objects += memo("HalfRed", 145, 0, 20, 20, "", "Color=\"#80FF0000\"");
    objects += picture("HalfGreenSvg", 170,
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                       "<rect width=\"10\" height=\"10\" fill=\"#00ff00\" opacity=\"0.5\"/></svg>");
    ReportTemplate t = parsed(report(band("TfrxMasterData", "Data", 0, 50, objects)));
    // Recoloured after parsing: its probe must show white while the identical "Shown" line stays
    // black.
    ASSERT_TRUE(t.setColors("Scheidingslijn", Qt::white, Qt::white));

    TempFolder folder;
    const QString file = writePdf(folder, renderPdf(t));
    // Rasterises the page at 50 dpi into page.png in the folder; -singlefile writes only the first
    // page without a page number in the name.
    tool("pdftoppm", {"-png", "-r", "50", "-singlefile", file, folder.file("page")});
    const QImage page(folder.file("page.png"));
    ASSERT_FALSE(page.isNull());
    // Pixels per millimetre from the bitmap's width over A4's 210 mm, about 1.97 at 50 dpi.
    const double pxPerMm = page.width() / 210.0;
    auto at = [&](double xMm, double yMm) { // page position, the margins counted in
        return page.pixelColor(int((10 + xMm) * pxPerMm), int((10 + yMm) * pxPerMm));
    };
    auto near = [](const QColor& got, const QColor& wanted) {
        // Each channel may differ by less than 40 of 255, enough to absorb smoothing and rounding
        // in a 50 dpi bitmap.
        return std::abs(got.red() - wanted.red()) < 40 && std::abs(got.green() - wanted.green()) < 40 &&
               std::abs(got.blue() - wanted.blue()) < 40;
    };
    const struct {
        const char* what;
        double x, y;
        QColor wanted;
    } probes[] = {
        {"fill", 10, 10, Qt::red},
        {"frame's left side", 30.4, 10, Qt::black},
        {"frame's inside", 40, 10, Qt::white},
        {"PNG picture", 70, 10, Qt::blue},
        {"SVG picture", 100, 10, Qt::green},
        {"line", 100, 30, Qt::black},
        {"line made white", 100, 40, Qt::white},
        {"invisible memo", 130, 10, Qt::white},
        {"half see-through fill", 155, 10, QColor(255, 127, 127)},
        {"half see-through SVG", 180, 10, QColor(127, 255, 127)},
    };
    for (const auto& probe : probes) {
        const QColor got = at(probe.x, probe.y);
        EXPECT_TRUE(near(got, probe.wanted)) << probe.what << ": " << got.name().toStdString();
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Matches /ca or /CA followed by a value starting with 0, such as 0.5, so the blended colours
    // above must come from opaque drawing, not from a constant alpha.
    EXPECT_FALSE(QRegularExpression(R"(/(ca|CA) 0)").match(QString::fromLatin1(pdf.readAll())).hasMatch())
        << "a see-through graphics state";
}

TEST(ReportRenderer, DefaultTemplatesHoldEveryObjectTheProgramFillsAndRender) {
    // Every memo the program writes client and installer data into, and the table columns it
    // fills, must exist in the shipped templates and print whole on one page.
    const QStringList general = {"cnameprename",
                                 "clientstreet",
                                 "cleienthousnr",
                                 "clientpostcode",
                                 "clientcity",
                                 "clientepbfilenummer",
                                 "clientventilationsysytem",
                                 "installername"};
    const QStringList auditorOnly = {
        "installerstreet",           "installerhousenr", "installerpostcode",         "installercity",
        "installervatnumber",        "auditorname",      "auditordateofmeasrurement", "namebrandmeasuretool",
        "calibrationdatemeasuretool"};
    const struct {
        const char* file;
        const char* title;
        QStringList texts;
        QList<QStringList> tables; // the columns of each table, left to right
    } templates[] = {
        {"AuditorReport.fr3",
         "Ventilation audit report",
         general + auditorOnly + QStringList{"TotToe", "TotAf", "ProjectName"},
         {{"TName", "TRefName", "TrefTheo", "TRefMeas", "UnitRef"},
          {"TNameExh", "TexhVentielName", "RexhTheo", "TexhMeas", "UnitExh"}}},
        {"ProductReport.fr3",
         "Product report",
         general + QStringList{"ProjectName"},
         {{"TName", "TRefName", "TrefTheo", "TRefMeas", "RefSerialNr", "RefSite", "RefGroup", "RefID"},
          {"TNameExh", "ExhSerialNr", "ExhSite", "ExhGroup", "ExhID", "TName2", "RefSerialNr2"}}},
    };
    for (const auto& shipped : templates) {
        SCOPED_TRACE(shipped.file);
        std::optional<ReportTemplate> t = ReportTemplate::parse(defaultTemplate(shipped.file));
        ASSERT_TRUE(t);
        const ReportObject* rule = t->find("Scheidingslijn");
        ASSERT_NE(rule, nullptr);
        // The rule is looked up by name and must be a line, since setColors is applied to it
        // below.
        EXPECT_EQ(rule->kind, ObjectKind::Line);
        // Short, distinct values: each must come out whole, also in the narrow fields.
        QStringList values;
        for (int i = 0; i < shipped.texts.size(); ++i) {
            const ReportObject* o = t->find(shipped.texts[i]);
            ASSERT_NE(o, nullptr) << shipped.texts[i].toStdString();
            EXPECT_EQ(o->kind, ObjectKind::Memo) << shipped.texts[i].toStdString();
            // G00, G01, … are short and distinct, and padded so no value is contained in another.
            values << QString("G%1").arg(i, 2, 10, QChar('0'));
            EXPECT_TRUE(t->setText(shipped.texts[i], values.last()));
        }
        for (int table = 0; table < shipped.tables.size(); ++table) {
            for (int c = 0; c < shipped.tables[table].size(); ++c) {
                const QString& name = shipped.tables[table][c];
                const ReportObject* o = t->find(name);
                ASSERT_NE(o, nullptr) << name.toStdString();
                EXPECT_TRUE(o->text.isEmpty()) << name.toStdString(); // the program's to fill
                QString text;
                for (int r = 0; r < 3; ++r)
                    text += QString("T%1c%2r%3\n").arg(table).arg(c).arg(r);
                t->setText(name, text);
            }
        }
        t->setColors("Scheidingslijn", Qt::white, Qt::white);

        TempFolder folder;
        const QStringList pages = pagesAsText(writePdf(folder, renderPdf(*t)));
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pageCount(*t), 1);
        const QString& text = pages[0];
        EXPECT_TRUE(text.contains(shipped.title));
        EXPECT_TRUE(text.contains("Page 1 of 1"));
        EXPECT_TRUE(text.contains(QDate::currentDate().toString("dd-MM-yyyy")));
        for (const QString& value : values)
            EXPECT_TRUE(text.contains(value)) << value.toStdString();
        for (int table = 0; table < shipped.tables.size(); ++table) {
            for (int r = 0; r < 3; ++r) {
                QStringList cells;
                for (int c = 0; c < shipped.tables[table].size(); ++c)
                    cells << QString("T%1c%2r%3").arg(table).arg(c).arg(r);
                // A row's cells joined by whitespace must appear in column order, i.e. on one text
                // line.
                EXPECT_TRUE(QRegularExpression(cells.join("\\s+")).match(text).hasMatch())
                    << "table " << table << " row " << r << " in\n"
                    << text.toStdString();
            }
        }
    }
}

TEST(ReportRenderer, LayoutsThatCannotFitStillEndWithEveryRow) {
    // A small page on which a single 20 pt row barely fits between header and footer, and a band
    // taller than the page: one row per page, and the tall band printed as far as it goes.
    QString lines;
    // Thirty rows at 20 pt, about 7.1 mm a line, on a 40 × 40 mm page with 2 mm margins.
    for (int i = 1; i <= 30; ++i)
        lines += QString("Row%1\n").arg(i);
    QByteArray xml = band("TfrxPageHeader", "Header", 0, 10, memo("H", 0, 0, 30, 5, "Head"));
    xml += band("TfrxMasterData", "Data", 12, 10,
                memo("Column", 0, 0, 30, 8, lines, "Font.Name=\"DejaVu Sans\" Font.Size=\"20\""));
    // 300 mm high, far taller than the page; its text must still reach some page.
    xml += band("TfrxMasterData", "Tall", 30, 300, memo("TallText", 0, 0, 30, 5, "Tall"));
    xml += band("TfrxPageFooter", "Footer", 40, 10, memo("F", 0, 0, 30, 5, "[Page#]"));
    const ReportTemplate t = parsed(report(xml, "PaperWidth=\"40\" PaperHeight=\"40\" LeftMargin=\"2\" "
                                                "RightMargin=\"2\" TopMargin=\"2\" BottomMargin=\"2\""));
    const int count = pageCount(t);
    // Thirty rows at one a page, with slack of two pages for the tall band.
    EXPECT_GE(count, 30);
    EXPECT_LE(count, 32);
    TempFolder folder;
    const QStringList pages = pagesAsText(writePdf(folder, renderPdf(t)));
    ASSERT_EQ(pages.size(), count);
    const QString all = pages.join('\f');
    for (int i = 1; i <= 30; ++i)
        EXPECT_TRUE(QRegularExpression(QString("\\bRow%1\\b").arg(i)).match(all).hasMatch()) << i;
    EXPECT_TRUE(all.contains("Tall"));
}

TEST(ReportRenderer, ReportsFarBeyondAnyRealOneAreRefused) {
    // Half a million one-character rows in a template of 1 MB: thousands of pages.
    const QString rows = QString("x\n").repeated(500000);
    const ReportTemplate t =
        parsed(report(band("TfrxMasterData", "Data", 0, 10, memo("Column", 0, 0, 30, 5, rows))));
    // Past the renderer's bounds both calls give nothing: an empty PDF and zero pages.
    EXPECT_TRUE(renderPdf(t).isEmpty());
    EXPECT_EQ(pageCount(t), 0);

    // Within the bounds, a long report is made whole.
    const ReportTemplate longer =
        parsed(report(band("TfrxMasterData", "Data", 0, 10, memo("Column", 0, 0, 30, 5, column(0, 2000)))));
    const int pages = pageCount(longer);
    EXPECT_GT(pages, 30);
    TempFolder folder;
    const QString text = pagesAsText(writePdf(folder, renderPdf(longer))).join('\f');
    EXPECT_TRUE(text.contains("Room2000"));
}

TEST(ReportRenderer, NothingToDrawGivesNothing) {
    // A default template has no page, so there is nothing to count or draw.
    const ReportTemplate empty;
    EXPECT_TRUE(renderPdf(empty).isEmpty());
    EXPECT_EQ(pageCount(empty), 0);

    // A page without bands is still a page.
    const ReportTemplate blank = parsed(report(""));
    EXPECT_EQ(pageCount(blank), 1);
    EXPECT_TRUE(renderPdf(blank).startsWith("%PDF-"));
}

// What a whole dwelling gives: client data as long as people's names and streets are, and room and
// reference names past twenty characters. The shipped templates print it all, the client data on
// one line each, the table rows aligned.
TEST(ReportRenderer, DefaultTemplatesPrintLongClientDataAndNamesWhole) {
    const QString name = "Vandenberghe-Oosterlinck Marie-Christine Jo."; // 44 characters
    const QString street = "Burgemeester Van Gansberghelaan Oostend";    // 39 characters
    const QString number = "35 bus 12";
    const QString room = "Slaapkamer twee verdieping";       // 26 characters
    const QString reference = "Plafond boven het bed links"; // 27 characters
    ASSERT_EQ(name.size(), 44);
    ASSERT_EQ(street.size(), 39);

    // A project is too large for the stack.
    const auto owned = std::make_unique<veltrix::Project>();
    veltrix::Project& project = *owned;
    // Two rooms with one unit each, the first with the long room and reference names, and one
    // valve room.
    for (int r = 0; r < 2; ++r) {
        veltrix::RUIMTES& dry = project.Ruimte[std::size_t(r)];
        dry.sRuimteNaam = r == 0 ? room : QString("Living");
        veltrix::TOESTELLEN& unit = dry.Toestel[0];
        // Serial numbers end in the room index, so the two units differ.
        unit.sSerialNr = QString("102400000000010%1").arg(r);
        unit.sRefreshRefrenceName = r == 0 ? reference : QString("Wall");
        unit.sSite = "1";
        unit.sGroup = "A";
        unit.sID = QString::number(11 + r);
        unit.fQnomToSet = 30;
        // The measured 29 is looked for below on the same baseline as its room's name.
        unit.fQmeasured = 29;
    }
    project.ValveRoom[0].sRuimteNaam = "Badkamer met toilet en bad";
    project.ValveRoom[0].Valve[0].fQnomToSet = 50;
    project.ValveRoom[0].Valve[0].sValveRefrenceName = "Wand naast de douchebak";
    ReportInputs inputs;
    inputs.projectName = "Dwelling";
    inputs.generalInfo.insert("cnameprename", name);
    inputs.generalInfo.insert("clientstreet", street);
    inputs.generalInfo.insert("cleienthousnr", number);
    inputs.generalInfo.insert("clientpostcode", "9000");
    inputs.generalInfo.insert("clientcity", "Sint-Martens-Latem");
    inputs.generalInfo.insert("installername", name);
    inputs.generalInfo.insert("installerstreet", street);
    inputs.generalInfo.insert("installerhousenr", number);

    for (const bool auditor : {true, false}) {
        SCOPED_TRACE(auditor ? "auditor" : "product");
        std::optional<ReportTemplate> t =
            ReportTemplate::parse(defaultTemplate(auditor ? "AuditorReport.fr3" : "ProductReport.fr3"));
        ASSERT_TRUE(t);
        // The auditor report also takes totals from wholeMeasuredTotals.
        const ObjectTexts texts = auditor ? auditorReportTexts(project, inputs, wholeMeasuredTotals(project))
                                          : productReportTexts(project, inputs);
        EXPECT_TRUE(fillReport(*t, texts).isEmpty());
        TempFolder folder;
        const QString file = writePdf(folder, renderPdf(*t));
        const QStringList pages = pagesAsText(file);
        ASSERT_EQ(pages.size(), 1);
        const QString& text = pages[0];
        // Each on one line, whole, at the size of the text beside it.
        for (const QString& value : {name, street, number, QString("Sint-Martens-Latem")})
            EXPECT_EQ(text.count(value), value == name || (auditor && value != "Sint-Martens-Latem") ? 2 : 1)
                << value.toStdString() << "\n"
                << text.toStdString();
        EXPECT_FALSE(text.contains(QChar(0x2026)));
        const QList<QList<Word>> words = pagesAsWords(file);
        ASSERT_EQ(words.size(), 1);
        double labelHeight = 0;
        for (const Word& w : words[0])
            if (w.text == "Street") labelHeight = w.boxPt.height();
        ASSERT_GT(labelHeight, 0);
        for (const Word& w : words[0])
            if (w.text == "Vandenberghe-Oosterlinck" || w.text == "Gansberghelaan" || w.text == "bus") {
                EXPECT_NEAR(w.boxPt.height(), labelHeight, 0.5) << w.text.toStdString() << " made smaller";
            }

        // The long room and reference names: every word there, the row's values on the baseline of
        // its first line.
        for (const QString& word : (room + " " + reference).split(' '))
            EXPECT_TRUE(text.contains(word)) << word.toStdString();
        const Word* first = nullptr;
        const Word* serial = nullptr;
        for (const Word& w : words[0]) {
            // Only the first occurrence of each word counts.
            if (w.text == "Slaapkamer" && !first) first = &w;
            if (w.text == "29" && !serial) serial = &w;
        }
        ASSERT_NE(first, nullptr);
        ASSERT_NE(serial, nullptr);
        // "29" is the first room's measured flow; sharing the baseline of the room name's first
        // word puts the row's values on its first line, not its last.
        EXPECT_NEAR(first->boxPt.bottom(), serial->boxPt.bottom(), 1.5);
        // A two-line column heading stays above the rows, however tall the first row grows.
        for (const Word& w : words[0]) {
            // "(m3/h)" is a heading's second line; it must end above the first row's top.
            if (w.text == "(m3/h)") {
                EXPECT_LT(w.boxPt.bottom(), first->boxPt.top() + 0.5) << "a heading among the rows";
            }
        }
        // The next row ("Living") starts below every line of the wrapped one, in the unit table and,
        // below its heading, in the auditor report's balance table.
        double balanceTop = std::numeric_limits<double>::max();
        for (const Word& w : words[0])
            if (w.text == "Balance") balanceTop = std::min(balanceTop, w.boxPt.top());
        // balanceTop stays at the largest double when no "Balance" word exists, which is required
        // of the product report.
        EXPECT_EQ(balanceTop < std::numeric_limits<double>::max(), auditor);
        for (const bool inBalance : {false, true}) {
            // With inBalance false, words at or above the first "Balance" count as the unit table,
            // with true those below it; in the product report no word is below, so that pass
            // checks nothing.
            auto inTable = [&](const Word& w) { return (w.boxPt.top() > balanceTop) == inBalance; };
            double wrappedBottom = 0;
            // The lowest bottom of any word of the long room or reference name in this table.
            for (const Word& w : words[0])
                for (const QString& part : (room + " " + reference).split(' '))
                    if (w.text == part && inTable(w))
                        wrappedBottom = std::max(wrappedBottom, w.boxPt.bottom());
            for (const Word& w : words[0])
                if (w.text == "Living" && inTable(w)) {
                    // "Living", the second room, must start below all of that.
                    EXPECT_GT(w.boxPt.top(), wrappedBottom - 0.5)
                        << (inBalance ? "balance table" : "unit table");
                }
        }
    }
}

// What an archive searches: every text as filled in, whatever letters a font would join into one
// ligature glyph, with its accents, and a long name that wraps with every letter.
TEST(ReportRenderer, TheTextLayerHoldsEveryTextAsTyped) {
    // Letter pairs that fonts may join into one ligature glyph (ff, ffi, fl) and letters outside
    // ASCII, each in its own 80 mm memo 6 mm apart.
    const QStringList typed = {"Office", "Griffioen",    "EPB file number",
                               "Liège",  "Waffle fluff", "Ærøskøbing"};
    const QString wrapped = "Griffioen-Affleck Officieuse Fléchette Souffleur"; // too long for its 35 mm
    QByteArray objects;
    for (int i = 0; i < typed.size(); ++i)
        objects += memo(QByteArray("M" + QByteArray::number(i)).constData(), 0, 6 * i, 80, 6, typed[i]);
    objects += memo("Long", 100, 0, 35, 10, wrapped);
    const ReportTemplate t = parsed(report(band("TfrxReportTitle", "Title", 0, 40, objects)));
    TempFolder folder;
    const QStringList pages = pagesAsText(writePdf(folder, renderPdf(t)));
    ASSERT_EQ(pages.size(), 1);
    for (const QString& text : typed)
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString() << " not in:\n" << pages[0].toStdString();
    // U+FB00 to U+FB06 are the Latin ligature code points (ff, fi, fl, ffi, ffl, long s t, st);
    // the text layer must hold the separate letters.
    for (ushort ligature = 0xFB00; ligature <= 0xFB06; ++ligature)
        EXPECT_FALSE(pages[0].contains(QChar(ligature))) << pages[0].toStdString();
    QString flat = pages[0];
    flat.remove(QRegularExpression("\\s"));
    // Whitespace removed on both sides: the wrapped name must come back letter for letter.
    EXPECT_TRUE(flat.contains(QString(wrapped).remove(' '))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(wrapped)) << "the long name was meant to wrap";
}

namespace {

// pdfinfo's "Key: value" lines.
QMap<QString, QString> pdfInfo(const QString& pdf) {
    QMap<QString, QString> info;
    // -isodates prints dates in ISO 8601 so they parse with Qt::ISODate.
    for (const QString& line : QString::fromUtf8(tool("pdfinfo", {"-isodates", pdf})).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // Splits at the first colon only, so "Title: Ventilation audit report: Villa Liège" keeps
        // its second colon in the value; lines without a colon, or starting with one, are skipped.
        if (colon > 0) info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

} // namespace

// A report's properties as viewers show them, the same in the document information and in the XMP
// metadata (the archive format wants both to agree), and its archival part and level.
TEST(ReportRenderer, ReportsAreArchivalAndCarryTheirProperties) {
    DocumentProperties properties;
    // Markup characters, an empty keyword and letters outside ASCII test escaping and joining in
    // both metadata places.
    properties.title = "Ventilation audit report: Villa Liège";
    properties.subject = "Ventilation audit report, Rue de l'Église 3, 4000 Liège";
    properties.author = "Griffioen & Zonen";
    properties.keywords = {"Janssens <Piet>", "", "4000", "Liège"};
    const ReportTemplate t = tableReport(60); // more than one page
    TempFolder folder;
    const QString file = writePdf(folder, renderPdf(t, properties));

    const QMap<QString, QString> info = pdfInfo(file);
    EXPECT_EQ(info.value("Title"), properties.title);
    EXPECT_EQ(info.value("Subject"), properties.subject);
    EXPECT_EQ(info.value("Author"), properties.author);
    // The empty keyword is dropped and the rest joined by a comma and a space.
    EXPECT_EQ(info.value("Keywords"), "Janssens <Piet>, 4000, Liège");
    // The program's name followed by fileVersionText().
    EXPECT_EQ(info.value("Creator"), "Veltrix " + veltrix::fileVersionText());
    // Part 1, level B of PDF/A.
    EXPECT_EQ(info.value("PDF subtype"), "PDF/A-1b:2005");
    EXPECT_EQ(info.value("Pages").toInt(), pageCount(t));
    const QDateTime created = QDateTime::fromString(info.value("CreationDate"), Qt::ISODate);
    ASSERT_TRUE(created.isValid()) << info.value("CreationDate").toStdString();
    // Compared as instants, so the zone the PDF writes does not matter; an hour of slack covers
    // slow runs.
    EXPECT_LE(std::abs(created.secsTo(QDateTime::currentDateTimeUtc())), 3600);

    // -meta prints the XMP packet, an XML document.
    const QString xmp = QString::fromUtf8(tool("pdfinfo", {"-meta", file}));
    QXmlStreamReader reader(xmp);
    QMap<QString, QString> values; // the properties that are plain texts
    QStringList items;             // those that are lists: title, description and creator, in that order
    while (!reader.atEnd()) {
        // Only start elements matter; readElementText consumes each element through its end tag.
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = reader.qualifiedName().toString();
        // rdf:li items are gathered in document order whatever their parent, which is why their
        // order is compared below.
        if (name == "rdf:li")
            items << reader.readElementText();
        else if (QRegularExpression("^(pdfaid|pdf|xmp):").match(name).hasMatch())
            values.insert(name, reader.readElementText());
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << xmp.toStdString();
    // Part 1, conformance B agrees with the subtype pdfinfo reported.
    EXPECT_EQ(values.value("pdfaid:part"), "1");
    EXPECT_EQ(values.value("pdfaid:conformance"), "B");
    EXPECT_EQ(items, QStringList({properties.title, properties.subject, properties.author}));
    // The XMP copies must equal the document-information values exactly.
    EXPECT_EQ(values.value("pdf:Keywords"), info.value("Keywords"));
    EXPECT_EQ(values.value("xmp:CreatorTool"), info.value("Creator"));
    // Compared as QDateTime values so differing zone notation does not matter.
    EXPECT_EQ(QDateTime::fromString(values.value("xmp:CreateDate"), Qt::ISODate), created);

    // What the archive format asks besides: a colour profile as output intent, every font embedded.
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Searched in the raw bytes: the output intent dictionary and its PDF/A subtype, spelled
    // exactly /S/GTS_PDFA1.
    EXPECT_TRUE(bytes.contains("/OutputIntents")) << "no output intent";
    EXPECT_TRUE(bytes.contains("/S/GTS_PDFA1")) << "no output intent";
    const QString fonts = QString::fromUtf8(tool("pdffonts", {file}));
    // Any font line whose emb column says no fails the test; MultilineOption lets $ match at each
    // line end.
    EXPECT_FALSE(QRegularExpression(R"(\sno\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)",
                                    QRegularExpression::MultilineOption)
                     .match(fonts)
                     .hasMatch())
        << fonts.toStdString();
}
