#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace veltrix::reports {

// A report template in the common report-designer layout: an XML file of pages (paper size and
// margins) holding bands (title, page header, data, page footer ...) that hold named objects (memo
// texts, lines, pictures) with their position, size, font, alignment, frame and colours. The program
// loads one at each use, fills named text objects, and renders it (report_renderer.h). Positions and
// sizes are kept in millimetres whatever unit the file uses (the designer's is 96 per inch; paper and
// margins are in millimetres there too). Colours are Windows colour numbers (blue-green-red) or
// "#RRGGBB"; a picture is the designer's hex property data (Picture.PropData) or base64 image bytes
// (Picture.Data, handier in a hand-written template).

enum class ObjectKind { Memo, Line, Picture };

struct ReportObject {
    ObjectKind kind = ObjectKind::Memo;
    QString name;
    QRectF rectMm; // within its band
    QString text;  // memos: lines separated by "\n"
    QString fontFamily = QStringLiteral("Arial");
    double fontSizePt = 10;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool frame = false;              // a frame around the object
    int frameSides = 0xF;            // the sides a frame draws: 1 left, 2 right, 4 top, 8 bottom
    double frameWidthMm = 25.4 / 96; // the frame's (lines: the line's) thickness
    QColor frameColor = Qt::black;
    QColor color = Qt::transparent; // fill (lines: the line's colour)
    QColor textColor = Qt::black;
    bool visible = true;
    double lineSpacingMm = 2 * 25.4 / 96; // memos: added between two lines of text
    QByteArray picture;                   // pictures: the image file's bytes (PNG or SVG)
};

enum class BandKind { ReportTitle, PageHeader, MasterData, Summary, PageFooter, Other };

struct ReportBand {
    BandKind kind = BandKind::Other;
    QString name;
    double topMm = 0;
    double heightMm = 0;
    bool printOnFirstPage = true; // page header and footer: also on the first page
    QList<ReportObject> objects;
};

struct ReportPage {
    QString name;
    double paperWidthMm = 210;
    double paperHeightMm = 297;
    double leftMarginMm = 10;
    double rightMarginMm = 10;
    double topMarginMm = 10;
    double bottomMarginMm = 10;
    QList<ReportBand> bands;
};

class ReportTemplate {
public:
    // No template comes near this; a larger file is refused before it is parsed.
    static constexpr qint64 kMaxBytes = 10 * 1024 * 1024;

    // Reads a template file; nothing, with *error saying what and where, when it cannot be read or is
    // no template (a file that is not XML, has no page, or is larger than any template could be).
    static std::optional<ReportTemplate> load(const QString& path, QString* error = nullptr);
    static std::optional<ReportTemplate> parse(const QByteArray& xml, QString* error = nullptr);

    QList<ReportPage>& pages() { return m_pages; }
    const QList<ReportPage>& pages() const { return m_pages; }

    // The object of that name (exact), or null.
    ReportObject* find(const QString& name);
    const ReportObject* find(const QString& name) const;
    // Sets a memo's text; false when the template has no such object.
    bool setText(const QString& name, const QString& text);
    // Sets an object's colour and frame colour (a line made invisible on paper); false when missing.
    bool setColors(const QString& name, const QColor& color, const QColor& frameColor);

private:
    QList<ReportPage> m_pages;
};

} // namespace veltrix::reports
