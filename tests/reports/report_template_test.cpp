/*
 * These tests check how ReportTemplate reads designer XML templates: pages, bands and objects come
 * out in millimetres, points and QColor values, with defaults for missing attributes and limits on
 * absurd numbers. They also check how malformed, hostile or oversized input and bad file paths are
 * refused, each time with an error message. Further tests cover looking up objects by name and
 * editing their text and colours. The last group checks that installDefaultTemplates writes only
 * the missing default files. Most tests go through `parsed`, often on a document built by `wrap`,
 * so each test states only the objects it is about.
 */
#include "reports/report_template.h"
#include "reports/report_templates.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace veltrix::reports;
using veltrix::test::TempFolder;

namespace {

constexpr double kUnit = 25.4 / 96; // one designer unit in millimetres

// Puts the given objects inside one master data band on one page. The band's Top of 37.7953 and
// Height of 75.5906 units come to 10 mm and 20 mm. pageAttributes is spliced into the page's start
// tag, so tests can set paper and margins.
QByteArray wrap(const QByteArray& bandContent, const QByteArray& pageAttributes = "") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6.0\">\n"
           "<TfrxReportPage Name=\"Page1\" " +
           pageAttributes + ">\n<TfrxMasterData Name=\"Band1\" Top=\"37.7953\" Height=\"75.5906\">\n" +
           bandContent + "\n</TfrxMasterData>\n</TfrxReportPage>\n</TfrxReport>\n";
}

// The check is non-fatal, so the parse error is printed but the test keeps running. On failure it
// returns a default-constructed template rather than stopping.
ReportTemplate parsed(const QByteArray& xml) {
    QString error;
    std::optional<ReportTemplate> t = ReportTemplate::parse(xml, &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t ? *t : ReportTemplate();
}

// A template with one object of each kind, every attribute set.
const QByteArray kFull = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>
<TfrxReport Version="6.0" ReportOptions.Name="x">
  <TfrxDataPage Name="Data"><TfrxMemoView Name="NotPrinted"/></TfrxDataPage>
  <TfrxReportPage Name="Page1" PaperWidth="297" PaperHeight="210" LeftMargin="12.5" RightMargin="8" TopMargin="7" BottomMargin="6">
    <TfrxReportTitle Name="Title" Left="0" Top="0" Width="718.1" Height="56.69295">
      <TfrxMemoView Name="Memo1" Left="37.7953" Top="18.89765" Width="188.9765" Height="22.67718"
        Font.Name="DejaVu Sans" Font.Height="-16" Font.Style="3" Font.Color="255" HAlign="haRight" VAlign="vaCenter"
        Frame.Typ="15" Frame.Color="16711680" Frame.Width="2" Color="16777215" LineSpacing="4"
        Text="first&#13;&#10;second&#13;third&#10;"/>
      <Formats><TfrxMemoView Name="Nested"/></Formats>
    </TfrxReportTitle>
    <TfrxPageHeader Name="Header" Top="60" Height="20" PrintOnFirstPage="False"/>
    <TfrxHeader Name="Heading" Top="90" Height="20">
      <TfrxLineView Name="Rule" Left="0" Top="3.77953" Width="377.953" Height="0" Frame.Color="32768" Frame.Width="3"/>
      <TfrxShapeView Name="Shape"/>
    </TfrxHeader>
    <TfrxMasterData Name="Data1" Top="120" Height="20"><TfrxSysMemoView Name="Sys" Font.Size="12" Font.Style="2" Text="[Page#]"/></TfrxMasterData>
    <TfrxReportSummary Name="Summary" Top="150" Height="20"/>
    <TfrxPageFooter Name="Footer" Top="180" Height="20"/>
  </TfrxReportPage>
  <TfrxDialogPage Name="Dialog"/>
</TfrxReport>
)";

} // namespace

// Works through kFull: every unit conversion, colour decoding and band classification on one page.
TEST(ReportTemplateLoad, ReadsPagesBandsAndObjectsInMillimetres) {
    const ReportTemplate t = parsed(kFull);
    ASSERT_EQ(t.pages().size(), 1); // data and dialog pages print nothing
    const ReportPage& page = t.pages().first();
    EXPECT_EQ(page.name, "Page1");
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 297); // paper and margins are millimetres already
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 210);
    EXPECT_DOUBLE_EQ(page.leftMarginMm, 12.5);
    EXPECT_DOUBLE_EQ(page.rightMarginMm, 8);
    EXPECT_DOUBLE_EQ(page.topMarginMm, 7);
    EXPECT_DOUBLE_EQ(page.bottomMarginMm, 6);

    // TfrxHeader has no kind of its own and becomes BandKind::Other. The bands keep their document
    // order.
    ASSERT_EQ(page.bands.size(), 6);
    const BandKind kinds[] = {BandKind::ReportTitle, BandKind::PageHeader, BandKind::Other,
                              BandKind::MasterData,  BandKind::Summary,    BandKind::PageFooter};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(page.bands[i].kind, kinds[i]) << i;
    // 56.69295 units × 0.2646 ≈ 15 mm. Unlike paper and margins, band and object geometry is
    // converted from designer units.
    EXPECT_NEAR(page.bands[0].heightMm, 15, 1e-4);
    // 60 units × 0.2646 = 15.875 mm.
    EXPECT_NEAR(page.bands[1].topMm, 60 * kUnit, 1e-9);
    EXPECT_FALSE(page.bands[1].printOnFirstPage);
    // The Heading band has no PrintOnFirstPage attribute, so the default of true applies.
    EXPECT_TRUE(page.bands[2].printOnFirstPage);

    // Objects nested deeper than a band's children, and kinds the engine does not draw, are left out.
    ASSERT_EQ(page.bands[0].objects.size(), 1);
    // Only Memo1 is kept. Nested sits inside <Formats> rather than directly in the band.
    const ReportObject& memo = page.bands[0].objects.first();
    EXPECT_EQ(memo.kind, ObjectKind::Memo);
    // Left 37.7953, Top 18.89765, Width 188.9765 and Height 22.67718 units convert to 10, 5, 50
    // and 6 mm.
    EXPECT_NEAR(memo.rectMm.left(), 10, 1e-4);
    EXPECT_NEAR(memo.rectMm.top(), 5, 1e-4);
    EXPECT_NEAR(memo.rectMm.width(), 50, 1e-4);
    EXPECT_NEAR(memo.rectMm.height(), 6, 1e-4);
    // CR LF pairs, a lone CR and a lone LF each become a single "\n".
    EXPECT_EQ(memo.text, "first\nsecond\nthird\n");
    EXPECT_EQ(memo.fontFamily, "DejaVu Sans");
    // Font.Height -16 is sixteen pixels, and 16 × 72 / 96 = 12 pt. The minus sign is dropped.
    EXPECT_DOUBLE_EQ(memo.fontSizePt, 12); // 16 pixels at 96 per inch
    // Font.Style 3 has both the bold (1) and the italic (2) bits set.
    EXPECT_TRUE(memo.bold);
    EXPECT_TRUE(memo.italic);
    EXPECT_EQ(memo.alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(memo.frame);
    // Frame.Typ 15 has all four side bits set. A non-zero value also turns the frame on.
    EXPECT_EQ(memo.frameSides, 15);
    EXPECT_NEAR(memo.frameWidthMm, 2 * kUnit, 1e-9);
    EXPECT_EQ(memo.frameColor, QColor(0, 0, 255)); // blue-green-red order
    // Font.Color 255 is read in blue-green-red order, so it becomes red.
    EXPECT_EQ(memo.textColor, QColor(255, 0, 0));
    EXPECT_EQ(memo.color, QColor(Qt::white));
    EXPECT_NEAR(memo.lineSpacingMm, 4 * kUnit, 1e-9);
    EXPECT_TRUE(memo.visible);

    // The TfrxShapeView in the same band is dropped, so only the line is left.
    ASSERT_EQ(page.bands[2].objects.size(), 1);
    const ReportObject& line = page.bands[2].objects.first();
    EXPECT_EQ(line.kind, ObjectKind::Line);
    EXPECT_NEAR(line.rectMm.width(), 100, 1e-4);
    EXPECT_EQ(line.color, QColor(0, 128, 0)); // a line takes its frame's colour
    EXPECT_NEAR(line.frameWidthMm, 3 * kUnit, 1e-9);

    // A TfrxSysMemoView counts as a memo. Font.Size 12 is taken as points directly, and Font.Style
    // 2 sets only italic.
    const ReportObject& sys = page.bands[3].objects.first();
    EXPECT_EQ(sys.kind, ObjectKind::Memo);
    EXPECT_DOUBLE_EQ(sys.fontSizePt, 12);
    EXPECT_FALSE(sys.bold);
    EXPECT_TRUE(sys.italic);
}

// Bare elements without any attributes still parse.
TEST(ReportTemplateLoad, MissingAttributesTakeDefaults) {
    const ReportTemplate t = parsed("<TfrxReport><TfrxReportPage><TfrxMasterData>"
                                    "<TfrxMemoView/><TfrxLineView/><TfrxPictureView/>"
                                    "</TfrxMasterData></TfrxReportPage></TfrxReport>");
    const ReportPage& page = t.pages().first();
    // A page without paper attributes is A4 portrait (210 × 297 mm) with 10 mm margins.
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 210);
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 297);
    EXPECT_DOUBLE_EQ(page.leftMarginMm, 10);
    EXPECT_DOUBLE_EQ(page.bottomMarginMm, 10);
    const ReportBand& band = page.bands.first();
    EXPECT_DOUBLE_EQ(band.topMm, 0);
    EXPECT_DOUBLE_EQ(band.heightMm, 0);
    ASSERT_EQ(band.objects.size(), 3);
    const ReportObject& memo = band.objects[0];
    EXPECT_TRUE(memo.name.isEmpty());
    EXPECT_EQ(memo.rectMm, QRectF());
    EXPECT_TRUE(memo.text.isEmpty());
    EXPECT_EQ(memo.fontFamily, "Arial");
    EXPECT_DOUBLE_EQ(memo.fontSizePt, 10);
    EXPECT_FALSE(memo.bold || memo.italic || memo.frame);
    EXPECT_EQ(memo.alignment, Qt::AlignLeft | Qt::AlignTop);
    // With no Color attribute a memo has no fill, so its colour is fully transparent.
    EXPECT_EQ(memo.color.alpha(), 0);
    EXPECT_EQ(memo.textColor, QColor(Qt::black));
    EXPECT_TRUE(memo.visible);
    EXPECT_EQ(band.objects[1].color, QColor(Qt::black)); // a line without colours is black
    // A picture without data loads as an empty byte array, not as a failure.
    EXPECT_TRUE(band.objects[2].picture.isEmpty());
}

// Each case sets only the Color attribute of one memo. Plain decimals are blue-green-red, "$" hex
// is blue-green-red too, "#" hex is red-green-blue, and "cl" names match whatever their letter
// case.
TEST(ReportTemplateLoad, ColoursInEveryNotation) {
    // Read as a fill, whose default (no fill) is transparent: a text that is no colour keeps it.
    const QColor none(Qt::transparent);
    const struct {
        const char* text;
        QColor expected;
    } cases[] = {
        {"0", QColor(0, 0, 0)},
        {"16777215", QColor(255, 255, 255)},
        {"255", QColor(255, 0, 0)}, // blue-green-red order
        {"65280", QColor(0, 255, 0)},
        {"16711680", QColor(0, 0, 255)},
        {"6240799", QColor(0x1F, 0x3A, 0x5F)},
        {"$005F3A1F", QColor(0x1F, 0x3A, 0x5F)},
        {"#1F3A5F", QColor(0x1F, 0x3A, 0x5F)},
        {"clWhite", QColor(255, 255, 255)},
        {"clred", QColor(255, 0, 0)},
        {"-16777201", QColor(0xF0, 0xF0, 0xF0)}, // the system's button face
        {"-16777208", QColor(0, 0, 0)},          // the system's window text
        {"536870911", none},                     // none
        {"clNone", none},
        {"not a colour", none},
        {"#12", none},
        {"", none},
    };
    for (const auto& c : cases) {
        const ReportTemplate t =
            parsed(wrap(QByteArray("<TfrxMemoView Name=\"M\" Color=\"") + c.text + "\"/>"));
        const QColor got = t.pages().first().bands.first().objects.first().color;
        // Only alpha is compared for "no colour", so the RGB channels of a transparent result are
        // left unchecked.
        if (c.expected.alpha() == 0) {
            EXPECT_EQ(got.alpha(), 0) << c.text;
        } else {
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
}

// Each case is one memo with the given attributes. Fields not named in a case should keep their
// defaults: 10 pt, left/top alignment, no frame and visible.
TEST(ReportTemplateLoad, FontSizesStylesAlignmentsFramesAndVisibility) {
    struct Case {
        const char* attributes;
        double sizePt;
        bool bold, italic, frame;
        int sides;
        Qt::Alignment alignment;
        bool visible;
    } cases[] = {
        {"Font.Height=\"-13\"", 9.75, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
        {"Font.Height=\"13\"", 9.75, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
        {"Font.Size=\"14\" Font.Height=\"-40\"", 14, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop,
         true},
        {"Font.Style=\"1\"", 10, true, false, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
        {"Font.Style=\"2\"", 10, false, true, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
        {"Font.Style=\"[fsBold,fsItalic]\"", 10, true, true, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
        {"Font.Style=\"4\"", 10, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
        {"HAlign=\"haCenter\" VAlign=\"vaBottom\"", 10, false, false, false, 15,
         Qt::AlignHCenter | Qt::AlignBottom, true},
        {"HAlign=\"haBlock\" VAlign=\"vaTop\"", 10, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop,
         true},
        {"Frame.Typ=\"0\"", 10, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
        {"Frame.Typ=\"8\"", 10, false, false, true, 8, Qt::AlignLeft | Qt::AlignTop, true},
        {"Frame.Typ=\"ftLeft, ftTop\"", 10, false, false, true, 5, Qt::AlignLeft | Qt::AlignTop, true},
        {"Visible=\"False\"", 10, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop, false},
        {"Visible=\"0\"", 10, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop, false},
        {"Visible=\"maybe\"", 10, false, false, false, 15, Qt::AlignLeft | Qt::AlignTop, true},
    };
    for (const Case& c : cases) {
        const ReportTemplate t = parsed(wrap(QByteArray("<TfrxMemoView Name=\"M\" ") + c.attributes + "/>"));
        const ReportObject& o = t.pages().first().bands.first().objects.first();
        EXPECT_DOUBLE_EQ(o.fontSizePt, c.sizePt) << c.attributes;
        EXPECT_EQ(o.bold, c.bold) << c.attributes;
        EXPECT_EQ(o.italic, c.italic) << c.attributes;
        EXPECT_EQ(o.frame, c.frame) << c.attributes;
        // The side count is checked only when a frame is drawn.
        if (c.frame) {
            EXPECT_EQ(o.frameSides, c.sides) << c.attributes;
        }
        EXPECT_EQ(o.alignment, c.alignment) << c.attributes;
        EXPECT_EQ(o.visible, c.visible) << c.attributes;
    }
}

// P1 carries hex-encoded property data and P2 carries base64 image data. P3's data cannot be
// decoded.
TEST(ReportTemplateLoad, PicturesFromPropertyDataOrBase64) {
    // The length is passed explicitly so the whole byte sequence is kept: 8 signature bytes plus
    // 13 bytes of "rest-of-image" make 21.
    const QByteArray png("\x89PNG\r\n\x1a\nrest-of-image", 21);
    // The designer's property data: the picture class's name with its length, then the image.
    const QByteArray propData = QByteArray("\x09TPngImage") + png;
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
    const ReportTemplate t =
        parsed(wrap("<TfrxPictureView Name=\"P1\" Picture.PropData=\"" + propData.toHex() +
                    "\"/><TfrxPictureView Name=\"P2\" Picture.Data=\"" + svg.toBase64() +
                    "\"/><TfrxPictureView Name=\"P3\" Picture.PropData=\"zz-not-hex\"/>"));
    EXPECT_EQ(t.find("P1")->picture, png);
    EXPECT_EQ(t.find("P2")->picture, svg);
    EXPECT_EQ(t.find("P1")->kind, ObjectKind::Picture);
    ASSERT_NE(t.find("P3"), nullptr); // unreadable data: an empty picture, not a failure
}

// Each absurd value must end up inside a limit or at its default, never passed through as given.
TEST(ReportTemplateLoad, AbsurdNumbersAreBoundedNotTrusted) {
    const ReportTemplate t =
        parsed(wrap("<TfrxMemoView Name=\"M\" Left=\"1e308\" Top=\"nan\" Width=\"-50\" "
                    "Height=\"inf\" Font.Size=\"100000\" LineSpacing=\"-3\"/>",
                    "PaperWidth=\"0\" PaperHeight=\"1e9\" LeftMargin=\"500\" TopMargin=\"-4\""));
    const ReportPage& page = t.pages().first();
    // A paper width of 0 is raised to the 10 mm minimum, and 1e9 is lowered to the 2000 mm
    // maximum.
    EXPECT_DOUBLE_EQ(page.paperWidthMm, 10);
    EXPECT_DOUBLE_EQ(page.paperHeightMm, 2000);
    // A 500 mm margin on 10 mm paper is cut to less than half the width, so some printable area
    // remains.
    EXPECT_LT(page.leftMarginMm, page.paperWidthMm / 2);
    EXPECT_DOUBLE_EQ(page.topMarginMm, 0);
    const ReportObject& o = page.bands.first().objects.first();
    EXPECT_LE(o.rectMm.left(), 5000);
    EXPECT_DOUBLE_EQ(o.rectMm.top(), 0);    // not a number: the default
    EXPECT_DOUBLE_EQ(o.rectMm.width(), 0);  // no negative boxes
    EXPECT_DOUBLE_EQ(o.rectMm.height(), 0); // not finite: the default
    EXPECT_LE(o.fontSizePt, 200);
    EXPECT_GE(o.lineSpacingMm, 0);
}

// Each case must return no template and a non-empty error.
TEST(ReportTemplateLoad, HostileInputIsRefusedWithAReason) {
    QByteArray binary(4096, '\0');
    QRandomGenerator rng(42);
    for (char& c : binary)
        c = char(rng.bounded(256));
    const QByteArray truncated = kFull.left(kFull.size() / 2);
    // The base entity is 32 characters, and each of the nine further levels repeats the one before
    // ten times. Full expansion of e8 would give 32 × 10^9 characters.
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    QByteArray previous = "a";
    for (int i = 0; i < 9; ++i) {
        const QByteArray name = "e" + QByteArray::number(i);
        bomb += "<!ENTITY " + name + " \"" + QByteArray("&" + previous + ";").repeated(10) + "\">";
        previous = name;
    }
    bomb += "]><TfrxReport><TfrxReportPage><TfrxMasterData><TfrxMemoView Text=\"&" + previous +
            ";\"/></TfrxMasterData></TfrxReportPage></TfrxReport>";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"plain text", "this is no template, just words"},
        {"binary", binary},
        {"truncated", truncated},
        {"no page", "<TfrxReport Version=\"6.0\"><TfrxDataPage/></TfrxReport>"},
        {"two roots", "<TfrxReport><TfrxReportPage/></TfrxReport><TfrxReport/>"},
        {"entity expansion", bomb},
        {"too large", QByteArray(ReportTemplate::kMaxBytes + 1, ' ')},
    };
    for (const auto& c : cases) {
        QString error;
        // Every input must be refused, and each refusal must say why.
        EXPECT_FALSE(ReportTemplate::parse(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    QString error;
    EXPECT_FALSE(ReportTemplate::parse(truncated, &error));
    // The truncated kFull must fail with a message naming the line where reading stopped.
    EXPECT_TRUE(error.contains("line")) << error.toStdString(); // says where
}

// 200,000 nested <x> elements inside the memo must be skipped without recursion and must not hide
// M.
TEST(ReportTemplateLoad, DeepNestingIsPassedOverIteratively) {
    QByteArray deep = "<TfrxReport><TfrxReportPage><TfrxMasterData><TfrxMemoView Name=\"M\">";
    deep += QByteArray("<x>").repeated(200000) + QByteArray("</x>").repeated(200000);
    deep += "</TfrxMemoView></TfrxMasterData></TfrxReportPage></TfrxReport>";
    const ReportTemplate t = parsed(deep);
    EXPECT_NE(t.find("M"), nullptr);
}

TEST(ReportTemplateLoad, FilesTooLargeMissingOrNoFileAreRefused) {
    TempFolder folder;
    folder.write("good.fr3", kFull);
    QString error;
    // First a readable file, so the later failures come from the paths themselves.
    ASSERT_TRUE(ReportTemplate::load(folder.file("good.fr3"), &error)) << error.toStdString();

    // 50 MB: refused by its size, before any of it is read.
    QFile big(folder.file("big.fr3"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // resize gives a 50 MB file without writing its contents.
    ASSERT_TRUE(big.resize(50LL * 1024 * 1024));
    big.close();
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"too large", folder.file("big.fr3")},
        {"missing", folder.file("absent.fr3")},
        {"a folder", folder.path()},
        {"below a file", folder.file("good.fr3/inner.fr3")},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(ReportTemplate::load(c.path, &error)) << c.what;
        // Each error message must name the path it was given.
        EXPECT_TRUE(error.contains(c.path)) << c.what << ": " << error.toStdString();
    }
}

// There are two objects named TName, one nameless memo, and a line.
TEST(ReportTemplateObjects, FindSetTextAndSetColors) {
    ReportTemplate t = parsed(wrap("<TfrxMemoView Name=\"TName\" Text=\"a\"/>"
                                   "<TfrxMemoView Name=\"TName\" Text=\"second of that name\"/>"
                                   "<TfrxMemoView Text=\"nameless\"/>"
                                   "<TfrxLineView Name=\"Scheidingslijn\" Frame.Color=\"0\"/>"));
    ASSERT_NE(t.find("TName"), nullptr);
    EXPECT_EQ(t.find("TName")->text, "a"); // the first of that name
    EXPECT_EQ(t.find("tname"), nullptr);   // exact, letter case included
    EXPECT_EQ(t.find(""), nullptr);        // a nameless object cannot be asked for
    EXPECT_EQ(t.find("TNam"), nullptr);

    EXPECT_TRUE(t.setText("TName", "Living room\nKitchen\n"));
    EXPECT_EQ(t.find("TName")->text, "Living room\nKitchen\n");
    // setText changes only the first object with that name, and the later one keeps its text.
    EXPECT_EQ(t.pages()[0].bands[0].objects[1].text, "second of that name");
    EXPECT_FALSE(t.setText("Missing", "x"));

    EXPECT_TRUE(t.setColors("Scheidingslijn", Qt::white, Qt::white));
    // The const reference makes the test call the read-only find.
    const ReportTemplate& constant = t;
    EXPECT_EQ(constant.find("Scheidingslijn")->color, QColor(Qt::white));
    EXPECT_EQ(constant.find("Scheidingslijn")->frameColor, QColor(Qt::white));
    EXPECT_FALSE(t.setColors("Missing", Qt::white, Qt::white));
}

// The target folder "ini/nested" does not exist yet, so the install must create the missing
// levels.
TEST(DefaultTemplates, InstallWritesOnlyWhatIsMissingAndNeverOverwrites) {
    TempFolder folder;
    const QString ini = folder.file("ini/nested");
    // The error starts as "stale" to show that a successful install clears it.
    QString error = "stale";
    // The result lists the file names that were written, in this order.
    EXPECT_EQ(installDefaultTemplates(ini, &error), QStringList({"AuditorReport.fr3", "ProductReport.fr3"}));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (const QString& name : defaultTemplateNames()) {
        QFile file(QDir(ini).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), defaultTemplate(name));
        EXPECT_FALSE(defaultTemplate(name).isEmpty());
    }
    // A second run writes nothing, because both files already exist.
    EXPECT_TRUE(installDefaultTemplates(ini, &error).isEmpty());              // both there now
    // Hidden files are counted too, so exactly two files means the install leaves nothing else
    // behind.
    EXPECT_TRUE(QDir(ini).entryList(QDir::Files | QDir::Hidden).size() == 2); // no temporary files left

    // An edited auditor template stays as the user left it; the deleted product template comes back.
    const QByteArray edited = "<TfrxReport><!-- my own layout --></TfrxReport>";
    {
        QFile file(QDir(ini).filePath("AuditorReport.fr3"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(edited);
    }
    ASSERT_TRUE(QFile::remove(QDir(ini).filePath("ProductReport.fr3")));
    // Only the deleted file is written again. The edited one is detected and left as it is.
    EXPECT_EQ(installDefaultTemplates(ini, &error), QStringList({"ProductReport.fr3"}));
    QFile file(QDir(ini).filePath("AuditorReport.fr3"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), edited);

    // An unknown name has no built-in template and gives an empty array.
    EXPECT_TRUE(defaultTemplate("Other.fr3").isEmpty());
}

TEST(DefaultTemplates, InstallReportsAFolderItCannotWriteTo) {
    TempFolder folder;
    folder.write("plain-file", "x");
    QString error;
    // A folder below a regular file cannot be made, whoever runs the test.
    EXPECT_TRUE(installDefaultTemplates(folder.file("plain-file/ini"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    // A folder in the way of one template: that one is the user's business and is skipped.
    ASSERT_TRUE(QDir().mkpath(folder.file("ini2/AuditorReport.fr3")));
    // A directory with a template's name blocks only that file. The other template is still
    // written, and no error is set.
    EXPECT_EQ(installDefaultTemplates(folder.file("ini2"), &error), QStringList({"ProductReport.fr3"}));
    EXPECT_TRUE(error.isEmpty());
}
