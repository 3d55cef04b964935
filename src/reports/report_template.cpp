#include "reports/report_template.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace veltrix::reports {

using namespace Qt::StringLiterals;

namespace {

// The designer's unit: screen pixels at 96 per inch.
constexpr double kMmPerUnit = 25.4 / 96.0;
// Coordinates beyond this are no drawing anyone made; they are cut back so that no later
// computation overflows or loops on them.
constexpr double kMaxMm = 5000;

QString describe(const QXmlStreamReader& xml) {
    return QStringLiteral("line %1, column %2: %3")
        .arg(xml.lineNumber())
        .arg(xml.columnNumber())
        .arg(xml.errorString());
}

// Reads a number written with a decimal point; the default when absent, not a number or not finite.
double number(const QXmlStreamAttributes& a, QLatin1StringView name, double fallback) {
    if (!a.hasAttribute(name)) return fallback;
    bool ok = false;
    const double v = a.value(name).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

double mm(const QXmlStreamAttributes& a, QLatin1StringView name, double fallbackMm) {
    const double v = number(a, name, fallbackMm / kMmPerUnit) * kMmPerUnit;
    return std::clamp(v, -kMaxMm, kMaxMm);
}

bool boolean(const QXmlStreamAttributes& a, QLatin1StringView name, bool fallback) {
    if (!a.hasAttribute(name)) return fallback;
    const QStringView v = a.value(name).trimmed();
    if (v.compare(u"true", Qt::CaseInsensitive) == 0 || v == u"1") return true;
    if (v.compare(u"false", Qt::CaseInsensitive) == 0 || v == u"0") return false;
    return fallback;
}

// Windows system colours by their index, for the few a template may name.
QColor systemColor(int index) {
    switch (index) {
    case 5:  // window
    case 14: // highlighted text
        return Qt::white;
    case 15: // button face
        return QColor(0xF0, 0xF0, 0xF0);
    case 16: // button shadow
        return QColor(0xA0, 0xA0, 0xA0);
    case 13: // highlight
        return QColor(0x00, 0x78, 0xD7);
    default: // window text, button text and the rest
        return Qt::black;
    }
}

// A colour as the designer writes it: a decimal (or "$" hexadecimal) Windows colour number in
// blue-green-red order, a "#RRGGBB" text, or one of the common colour names.
std::optional<QColor> parseColor(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (text.startsWith(u'#')) {
        const QColor c = QColor::fromString(text);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    }
    static const struct {
        const char16_t* name;
        QRgb rgb;
        bool none;
    } names[] = {
        {u"clNone", 0, true},           {u"clDefault", 0, true},        {u"clBlack", 0x000000, false},
        {u"clWhite", 0xFFFFFF, false},  {u"clRed", 0xFF0000, false},    {u"clGreen", 0x008000, false},
        {u"clBlue", 0x0000FF, false},   {u"clNavy", 0x000080, false},   {u"clGray", 0x808080, false},
        {u"clSilver", 0xC0C0C0, false}, {u"clMaroon", 0x800000, false}, {u"clLime", 0x00FF00, false},
        {u"clYellow", 0xFFFF00, false}, {u"clTeal", 0x008080, false},   {u"clAqua", 0x00FFFF, false},
    };
    for (const auto& n : names) {
        if (text.compare(QStringView(n.name), Qt::CaseInsensitive) == 0)
            return n.none ? QColor(Qt::transparent) : QColor(n.rgb);
    }
    bool ok = false;
    qint64 v = text.startsWith(u'$') ? text.mid(1).toLongLong(&ok, 16) : text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    v &= 0xFFFFFFFF; // negative numbers are system colours written signed
    if (v == 0x1FFFFFFF || v == 0x20000000) return QColor(Qt::transparent);
    if (v & 0xFF000000) return systemColor(int(v & 0xFF));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor colorAttribute(const QXmlStreamAttributes& a, QLatin1StringView name, const QColor& fallback) {
    if (!a.hasAttribute(name)) return fallback;
    return parseColor(a.value(name)).value_or(fallback);
}

// Frame sides: a number (1 left, 2 right, 4 top, 8 bottom) or a set of names ("ftLeft, ftTop").
int frameSides(QStringView text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok) return v & 0xF;
    int sides = 0;
    if (text.contains(u"ftLeft", Qt::CaseInsensitive)) sides |= 1;
    if (text.contains(u"ftRight", Qt::CaseInsensitive)) sides |= 2;
    if (text.contains(u"ftTop", Qt::CaseInsensitive)) sides |= 4;
    if (text.contains(u"ftBottom", Qt::CaseInsensitive)) sides |= 8;
    return sides;
}

// The image inside a designer's picture property: the bytes may start with the length-prefixed name
// of the picture's class and, for some classes, a length; the image itself starts at its signature.
QByteArray pictureFromPropData(const QByteArray& bytes) {
    static const QByteArray signatures[] = {QByteArray("\x89PNG", 4), QByteArray("<svg"), QByteArray("<?xml"),
                                            QByteArray("\xFF\xD8\xFF", 3), QByteArray("GIF8")};
    qsizetype best = -1;
    for (const QByteArray& s : signatures) {
        const qsizetype at = bytes.indexOf(s);
        if (at >= 0 && (best < 0 || at < best)) best = at;
    }
    if (best >= 0) return bytes.mid(best);
    // A bitmap: after the class name and a four-byte length.
    const qsizetype bm = bytes.indexOf("BM");
    return bm >= 0 && bm <= 64 ? bytes.mid(bm) : bytes;
}

Qt::Alignment alignment(const QXmlStreamAttributes& a) {
    Qt::Alignment h = Qt::AlignLeft;
    const QStringView ha = a.value("HAlign"_L1);
    if (ha == u"haCenter")
        h = Qt::AlignHCenter;
    else if (ha == u"haRight")
        h = Qt::AlignRight;
    Qt::Alignment v = Qt::AlignTop;
    const QStringView va = a.value("VAlign"_L1);
    if (va == u"vaCenter")
        v = Qt::AlignVCenter;
    else if (va == u"vaBottom")
        v = Qt::AlignBottom;
    return h | v;
}

ReportObject readObject(ObjectKind kind, const QXmlStreamAttributes& a) {
    ReportObject o;
    o.kind = kind;
    o.name = a.value("Name"_L1).toString();
    const double left = mm(a, "Left"_L1, 0);
    const double top = mm(a, "Top"_L1, 0);
    double width = mm(a, "Width"_L1, 0);
    double height = mm(a, "Height"_L1, 0);
    if (kind != ObjectKind::Line) { // a line may run in any direction; a box has no negative size
        width = std::max(0.0, width);
        height = std::max(0.0, height);
    }
    o.rectMm = QRectF(left, top, width, height);
    o.visible = boolean(a, "Visible"_L1, true);

    o.frame = a.hasAttribute("Frame.Typ"_L1) && frameSides(a.value("Frame.Typ"_L1)) != 0;
    if (o.frame) o.frameSides = frameSides(a.value("Frame.Typ"_L1));
    o.frameWidthMm = std::clamp(number(a, "Frame.Width"_L1, 1) * kMmPerUnit, 0.0, 50.0);
    o.frameColor = colorAttribute(a, "Frame.Color"_L1, Qt::black);

    if (kind == ObjectKind::Line) {
        // A line is drawn with its frame's pen; a fill colour, when one is given, is taken instead.
        const std::optional<QColor> fill =
            a.hasAttribute("Color"_L1) ? parseColor(a.value("Color"_L1)) : std::nullopt;
        o.color = fill && fill->alpha() > 0 ? *fill : o.frameColor;
        return o;
    }
    o.color = colorAttribute(a, "Color"_L1, Qt::transparent);

    if (kind == ObjectKind::Picture) {
        if (a.hasAttribute("Picture.PropData"_L1))
            o.picture = pictureFromPropData(QByteArray::fromHex(a.value("Picture.PropData"_L1).toLatin1()));
        else if (a.hasAttribute("Picture.Data"_L1))
            o.picture = QByteArray::fromBase64(a.value("Picture.Data"_L1).toLatin1());
        return o;
    }

    QString text = a.value("Text"_L1).toString();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    o.text = text;
    if (a.hasAttribute("Font.Name"_L1) && !a.value("Font.Name"_L1).trimmed().isEmpty())
        o.fontFamily = a.value("Font.Name"_L1).trimmed().toString();
    if (a.hasAttribute("Font.Size"_L1)) {
        o.fontSizePt = number(a, "Font.Size"_L1, o.fontSizePt);
    } else if (a.hasAttribute("Font.Height"_L1)) {
        // The font's height in pixels at 96 per inch (written negative: the character height).
        const double h = std::abs(number(a, "Font.Height"_L1, -o.fontSizePt * 96 / 72));
        if (h > 0) o.fontSizePt = h * 72 / 96;
    }
    o.fontSizePt = std::clamp(o.fontSizePt, 1.0, 200.0);
    if (a.hasAttribute("Font.Style"_L1)) {
        const QStringView style = a.value("Font.Style"_L1);
        bool ok = false;
        const int bits = style.trimmed().toInt(&ok);
        o.bold = ok ? (bits & 1) != 0 : style.contains(u"fsBold", Qt::CaseInsensitive);
        o.italic = ok ? (bits & 2) != 0 : style.contains(u"fsItalic", Qt::CaseInsensitive);
    }
    o.alignment = alignment(a);
    o.textColor = colorAttribute(a, "Font.Color"_L1, Qt::black);
    o.lineSpacingMm = std::clamp(number(a, "LineSpacing"_L1, 2) * kMmPerUnit, 0.0, 100.0);
    return o;
}

std::optional<BandKind> bandKind(QStringView element) {
    if (element == u"TfrxReportTitle") return BandKind::ReportTitle;
    if (element == u"TfrxPageHeader") return BandKind::PageHeader;
    if (element == u"TfrxMasterData") return BandKind::MasterData;
    if (element == u"TfrxReportSummary") return BandKind::Summary;
    if (element == u"TfrxPageFooter") return BandKind::PageFooter;
    // Other bands (group headers, child bands, column headers ...) print as data bands; objects and
    // page-level settings that are no band are not.
    if (element.startsWith(u"Tfrx") && !element.endsWith(u"View") && !element.endsWith(u"Page"))
        return BandKind::Other;
    return std::nullopt;
}

std::optional<ObjectKind> objectKind(QStringView element) {
    if (element == u"TfrxMemoView" || element == u"TfrxSysMemoView") return ObjectKind::Memo;
    if (element == u"TfrxLineView") return ObjectKind::Line;
    if (element == u"TfrxPictureView") return ObjectKind::Picture;
    return std::nullopt;
}

ReportPage readPage(const QXmlStreamAttributes& a) {
    ReportPage p;
    p.name = a.value("Name"_L1).toString();
    p.paperWidthMm = std::clamp(number(a, "PaperWidth"_L1, p.paperWidthMm), 10.0, 2000.0);
    p.paperHeightMm = std::clamp(number(a, "PaperHeight"_L1, p.paperHeightMm), 10.0, 2000.0);
    const double maxX = p.paperWidthMm / 2 - 1;
    const double maxY = p.paperHeightMm / 2 - 1;
    p.leftMarginMm = std::clamp(number(a, "LeftMargin"_L1, p.leftMarginMm), 0.0, maxX);
    p.rightMarginMm = std::clamp(number(a, "RightMargin"_L1, p.rightMarginMm), 0.0, maxX);
    p.topMarginMm = std::clamp(number(a, "TopMargin"_L1, p.topMarginMm), 0.0, maxY);
    p.bottomMarginMm = std::clamp(number(a, "BottomMargin"_L1, p.bottomMarginMm), 0.0, maxY);
    return p;
}

} // namespace

std::optional<ReportTemplate> ReportTemplate::load(const QString& path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = path + QStringLiteral(": ") + why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("no such file"));
    if (!info.isFile()) return fail(QStringLiteral("not a file"));
    if (info.size() > kMaxBytes)
        return fail(QStringLiteral("%1 bytes, larger than any template").arg(info.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    // Read at most one byte more than allowed: the file may have grown since it was looked at.
    const QByteArray bytes = file.read(std::min<qint64>(kMaxBytes + 1, file.size() + 1));
    if (file.error() != QFileDevice::NoError) return fail(file.errorString());
    QString why;
    std::optional<ReportTemplate> result = parse(bytes, &why);
    if (!result) return fail(why);
    return result;
}

std::optional<ReportTemplate> ReportTemplate::parse(const QByteArray& xmlBytes, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (xmlBytes.size() > kMaxBytes)
        return fail(QStringLiteral("%1 bytes, larger than any template").arg(xmlBytes.size()));

    ReportTemplate report;
    QXmlStreamReader xml(xmlBytes);
    // Element depths of the page and band being read, and of a subtree being passed over.
    int depth = 0;
    int pageDepth = -1;
    int bandDepth = -1;
    int skipDepth = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (skipDepth >= 0) continue;
            const QStringView name = xml.name();
            if (pageDepth < 0) {
                if (name == u"TfrxReportPage") {
                    report.m_pages.append(readPage(xml.attributes()));
                    pageDepth = depth;
                } else if (depth > 1 && name.endsWith(u"Page")) {
                    skipDepth = depth; // dialog and data pages print nothing
                }
            } else if (bandDepth < 0) {
                const std::optional<BandKind> kind = bandKind(name);
                if (!kind) {
                    skipDepth = depth;
                    continue;
                }
                const QXmlStreamAttributes a = xml.attributes();
                ReportBand band;
                band.kind = *kind;
                band.name = a.value("Name"_L1).toString();
                band.topMm = mm(a, "Top"_L1, 0);
                band.heightMm = std::max(0.0, mm(a, "Height"_L1, 0));
                band.printOnFirstPage = boolean(a, "PrintOnFirstPage"_L1, true);
                report.m_pages.last().bands.append(band);
                bandDepth = depth;
            } else if (depth == bandDepth + 1) {
                if (const std::optional<ObjectKind> kind = objectKind(name))
                    report.m_pages.last().bands.last().objects.append(readObject(*kind, xml.attributes()));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == skipDepth)
                skipDepth = -1;
            else if (depth == bandDepth)
                bandDepth = -1;
            else if (depth == pageDepth)
                pageDepth = -1;
            --depth;
        }
    }
    if (xml.hasError()) return fail(describe(xml));
    if (report.m_pages.isEmpty()) return fail(QStringLiteral("no report page in the file"));
    return report;
}

ReportObject* ReportTemplate::find(const QString& name) {
    if (name.isEmpty()) return nullptr; // an object without a name cannot be asked for
    for (ReportPage& page : m_pages)
        for (ReportBand& band : page.bands)
            for (ReportObject& object : band.objects)
                if (object.name == name) return &object;
    return nullptr;
}

const ReportObject* ReportTemplate::find(const QString& name) const {
    return const_cast<ReportTemplate*>(this)->find(name);
}

bool ReportTemplate::setText(const QString& name, const QString& text) {
    ReportObject* object = find(name);
    if (!object) return false;
    object->text = text;
    return true;
}

bool ReportTemplate::setColors(const QString& name, const QColor& color, const QColor& frameColor) {
    ReportObject* object = find(name);
    if (!object) return false;
    object->color = color;
    object->frameColor = frameColor;
    return true;
}

} // namespace veltrix::reports
