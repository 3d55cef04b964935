#include "reports/report_renderer.h"

#include "app/file_version.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrix::reports {

namespace {

constexpr double kDpi = 600;
// The space between a memo's frame and its text, as designers leave it: two pixels across, one down.
constexpr double kGapXMm = 2 * 25.4 / 96;
constexpr double kGapYMm = 1 * 25.4 / 96;
// A line wider than its memo is narrowed down to this share of its width; what is still too wide
// then wraps onto further lines, so that a signed report never loses a character. A wrapped row of a
// table makes the same row of every other column of its band as tall, so rows stay aligned.
constexpr double kMinCondense = 0.75;
// A memo that is no table column keeps its designed box: when its wrapped lines need more height
// than the box has, its font is made smaller until they fit, in these steps.
constexpr double kShrinkStep = 0.9;
constexpr int kShrinkSteps = 12;
constexpr double kEpsMm = 0.01;

double toPx(double mm) {
    return mm * kDpi / 25.4;
}

QStringList linesOf(const QString& text) {
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast(); // each line ends with a feed
    return lines;
}

// The pieces one line of text is printed in within a width (device pixels): the whole line when it
// fits, narrowed as far as the floor allows; otherwise broken at spaces so that each piece fits at
// its natural width, and a word wider than that broken between characters where even narrowing
// does not make it fit. Every character of the line is in one piece; only spaces at a break, and
// runs of spaces, are left out.
QStringList wrapLine(const QString& line, const QFontMetricsF& metrics, double widthPx) {
    const double condensed = widthPx / kMinCondense;
    if (line.isEmpty() || metrics.horizontalAdvance(line) <= condensed) return {line};
    QStringList pieces;
    auto breakWord = [&](QString word) {
        while (metrics.horizontalAdvance(word) > condensed && word.size() > 1) {
            qsizetype n = 1;
            while (n < word.size() && metrics.horizontalAdvance(word.left(n + 1)) <= condensed)
                ++n;
            pieces << word.left(n);
            word = word.mid(n);
        }
        return word;
    };
    QString current;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= widthPx || current.isEmpty()) {
            current = joined;
        } else {
            pieces << current;
            current = word;
        }
        if (metrics.horizontalAdvance(current) > condensed) current = breakWord(current);
    }
    if (!current.isEmpty() || pieces.isEmpty()) pieces << current;
    return pieces;
}

// A font as drawn at the writer's resolution, with its metrics in millimetres.
struct Face {
    QFont font;
    double ascentMm = 0;
    double descentMm = 0;
    double lineMm = 0; // baseline to baseline, without the memo's extra spacing
};

// The fonts of the memos and their texts cut into lines, each worked out once per report: a table's
// memo is drawn in as many parts as it has pages.
class TextCache {
public:
    explicit TextCache(const QPaintDevice* device) : m_device(device) {}

    const QStringList& lines(const ReportObject& o) {
        auto it = m_lines.find(&o);
        if (it == m_lines.end()) it = m_lines.insert(&o, linesOf(o.text));
        return *it;
    }

    const Face& face(const ReportObject& o) {
        const QString key = o.fontFamily + QLatin1Char('|') + QString::number(o.fontSizePt) +
                            QLatin1Char(o.bold ? 'b' : '-') + QLatin1Char(o.italic ? 'i' : '-');
        auto it = m_faces.find(key);
        if (it != m_faces.end()) return *it;
        Face face;
        face.font = QFont(o.fontFamily);
        // Shaped text joins letters such as "ffi" into one ligature glyph, and the PDF's text layer
        // then holds one ligature character where three letters were typed: a search for "Office"
        // or a name copied out of the report would not find or give what was typed. Unshaped, every
        // character is a glyph of its own (scripts that cannot do without shaping are still shaped).
        face.font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
        face.font.setPointSizeF(o.fontSizePt);
        face.font.setBold(o.bold);
        face.font.setItalic(o.italic);
        const QFontMetricsF metrics(face.font, m_device);
        const double mmPerPx = 25.4 / m_device->logicalDpiY();
        face.ascentMm = metrics.ascent() * mmPerPx;
        face.descentMm = metrics.descent() * mmPerPx;
        face.lineMm = metrics.lineSpacing() * mmPerPx;
        return *m_faces.insert(key, face);
    }

    // The pieces each line of a memo is printed in, in its own font and width.
    const QList<QStringList>& pieces(const ReportObject& o) {
        auto it = m_pieces.find(&o);
        if (it != m_pieces.end()) return *it;
        const QFontMetricsF metrics(face(o).font, m_device);
        const double widthPx = std::max(0.0, o.rectMm.width() - 2 * kGapXMm) * m_device->logicalDpiX() / 25.4;
        QList<QStringList> all;
        for (const QString& line : lines(o))
            all << wrapLine(line, metrics, widthPx);
        return *m_pieces.insert(&o, all);
    }
    // How many printed lines each line of a memo takes.
    QList<int> heights(const ReportObject& o) {
        QList<int> h;
        for (const QStringList& p : pieces(o))
            h << int(p.size());
        return h;
    }

    // The rows of a table: every column of a band gives its row i the height of the tallest row i
    // among them, so that a wrapped cell moves the rows below it in every column alike.
    void setRowHeights(const ReportObject& o, const QList<int>& heights) { m_rows.insert(&o, heights); }
    const QList<int>* rowHeights(const ReportObject& o) const {
        auto it = m_rows.find(&o);
        return it == m_rows.end() ? nullptr : &*it;
    }

private:
    const QPaintDevice* m_device;
    QHash<QString, Face> m_faces;
    QHash<const ReportObject*, QStringList> m_lines;
    QHash<const ReportObject*, QList<QStringList>> m_pieces;
    QHash<const ReportObject*, QList<int>> m_rows;
};

// One object as it lands on a page: where, and for a memo which of its lines with which row pitch.
struct Placed {
    const ReportObject* object = nullptr;
    QRectF rectMm; // on the page
    int firstLine = 0;
    int lineCount = -1;    // -1: all
    double pitchMm = 0;    // 0: the memo's own
    double baselineMm = 0; // within a row; 0: the memo's own
};

struct LaidPage {
    const ReportPage* page = nullptr;
    QList<Placed> items;
};

double pitchOf(const ReportObject& o, const Face& f) {
    return f.lineMm + o.lineSpacingMm;
}
double baselineOf(const ReportObject& o, const Face& f) {
    return (pitchOf(o, f) - f.ascentMm - f.descentMm) / 2 + f.ascentMm;
}

// Lays the bands of the template out on pages, in millimetres.
class Layout {
public:
    explicit Layout(TextCache& texts) : m_texts(texts) {}

    // The pages, or nothing for a report far beyond any this program makes (a hostile template):
    // it would take minutes to draw and could not be printed anyway.
    std::optional<QList<LaidPage>> run(const ReportTemplate& report) {
        for (const ReportPage& page : report.pages()) {
            if (m_tooLarge) break;
            runPage(page);
        }
        if (m_tooLarge) return std::nullopt;
        return m_pages;
    }

    static constexpr int kMaxPages = 1000;
    static constexpr qint64 kMaxLines = 100000;

private:
    TextCache& m_texts;
    QList<LaidPage> m_pages;
    // The physical page being filled.
    const ReportPage* m_page = nullptr;
    bool m_firstOfPage = true; // the first physical page of the template page
    double m_cursor = 0;       // where the next band may start
    double m_bodyTop = 0;      // below the page header
    double m_bodyBottom = 0;   // above the page footer
    bool m_fresh = true;       // nothing printed in the body yet
    bool m_tooLarge = false;
    qint64 m_lines = 0; // lines of text placed so far
    QList<const ReportBand*> m_headers;
    QList<const ReportBand*> m_footers;

    static bool printsOn(const ReportBand* band, bool firstPage) {
        return !firstPage || band->printOnFirstPage;
    }

    void placeStatic(const ReportBand& band, double y) {
        for (const ReportObject& o : band.objects)
            if (o.visible) place(o, y);
    }

    void place(const ReportObject& o, double bandY, int first = 0, int count = -1, double heightMm = -1,
               double pitch = 0, double baseline = 0) {
        const double left = m_page->leftMarginMm + o.rectMm.left();
        const QRectF rect(left, bandY + o.rectMm.top(), o.rectMm.width(),
                          heightMm >= 0 ? heightMm : o.rectMm.height());
        m_pages.last().items.append(Placed{&o, rect, first, count, pitch, baseline});
        if (o.kind == ObjectKind::Memo) m_lines += count >= 0 ? count : m_texts.lines(o).size();
        if (m_lines > kMaxLines) m_tooLarge = true;
    }

    void newPage(bool first) {
        if (m_pages.size() >= kMaxPages) m_tooLarge = true;
        m_pages.append(LaidPage{m_page, {}});
        m_firstOfPage = first;
        double footerHeight = 0;
        for (const ReportBand* f : m_footers)
            if (printsOn(f, first)) footerHeight += f->heightMm;
        m_bodyBottom = m_page->paperHeightMm - m_page->bottomMarginMm - footerHeight;
        double y = m_bodyBottom;
        for (const ReportBand* f : m_footers) {
            if (!printsOn(f, first)) continue;
            placeStatic(*f, y);
            y += f->heightMm;
        }
        m_cursor = m_page->topMarginMm;
        if (!first) { // on the first page the header follows the title
            for (const ReportBand* h : m_headers) {
                placeStatic(*h, m_cursor);
                m_cursor += h->heightMm;
            }
        }
        m_bodyTop = m_cursor;
        m_fresh = true;
    }

    void runPage(const ReportPage& page) {
        m_page = &page;
        m_headers.clear();
        m_footers.clear();
        QList<const ReportBand*> titles;
        QList<const ReportBand*> body;
        QList<const ReportBand*> summaries;
        for (const ReportBand& band : page.bands) {
            switch (band.kind) {
            case BandKind::PageHeader:
                m_headers.append(&band);
                break;
            case BandKind::PageFooter:
                m_footers.append(&band);
                break;
            case BandKind::ReportTitle:
                titles.append(&band);
                break;
            case BandKind::Summary:
                summaries.append(&band);
                break;
            default:
                body.append(&band);
                break;
            }
        }
        auto byTop = [](const ReportBand* a, const ReportBand* b) { return a->topMm < b->topMm; };
        std::stable_sort(titles.begin(), titles.end(), byTop);
        std::stable_sort(body.begin(), body.end(), byTop);
        std::stable_sort(summaries.begin(), summaries.end(), byTop);

        newPage(true);
        // The gap a designer left above a band is kept, unless the band starts a page.
        double designedBottom = 0;
        auto gapBefore = [&](const ReportBand* band) {
            const double gap = m_fresh && !m_firstOfPage ? 0 : band->topMm - designedBottom;
            designedBottom = band->topMm + band->heightMm;
            return std::max(0.0, gap);
        };
        for (const ReportBand* band : titles)
            flow(*band, gapBefore(band));
        if (m_firstOfPage) {
            for (const ReportBand* h : m_headers) {
                if (!h->printOnFirstPage) continue;
                m_cursor += gapBefore(h);
                placeStatic(*h, m_cursor);
                m_cursor += h->heightMm;
                m_bodyTop = m_cursor;
            }
        }
        for (const ReportBand* band : body)
            flow(*band, gapBefore(band));
        for (const ReportBand* band : summaries)
            flow(*band, gapBefore(band));
    }

    // A band in the body: as designed when its memos fit, otherwise grown row by row and continued on
    // the next pages. The memos that grow are the columns of a table and split at the same row on
    // every page; the objects above them (the column headings) come again on each continued page, the
    // objects below them (totals) follow the last row.
    void flow(const ReportBand& band, double gap) {
        const Table table = tableOf(band);
        const Growth growth = growthOf(table);
        m_cursor += gap;
        if (growth.columns.isEmpty())
            placeWhole(band);
        else
            flowRows(band, table, growth);
    }

    static constexpr double kMaxBand = 1e9;

    // The memos of a band that hold a table, and the height of each of its rows in printed lines.
    struct Table {
        QList<const ReportObject*> memos;
        QList<int> heights;       // of each row: that of its tallest cell
        QList<int> cumulative{0}; // cumulative[i]: the printed lines of the rows before row i

        // The printed lines of count rows from row from.
        int printed(int from, int count) const {
            const int last = int(std::clamp<qsizetype>(from + count, 0, heights.size()));
            const int first = int(std::clamp<qsizetype>(from, 0, last));
            return cumulative[last] - cumulative[first];
        }
    };

    // The memos of a table: one line per row, each ended by a line feed, or more lines than their
    // box holds. Their rows take the height of the row's tallest cell, counted in printed lines. A
    // memo of a few lines that fits its box (a two-line column heading) is no part of the rows.
    Table tableOf(const ReportBand& band) {
        Table table;
        for (const ReportObject& o : band.objects) {
            if (!o.visible || o.kind != ObjectKind::Memo) continue;
            const qsizetype n = m_texts.lines(o).size();
            const bool overflows =
                2 * kGapYMm + double(n) * pitchOf(o, m_texts.face(o)) > o.rectMm.height() + kEpsMm;
            if (!o.text.endsWith(QLatin1Char('\n')) && (n < 2 || !overflows)) continue;
            table.memos.append(&o);
            const QList<int> h = m_texts.heights(o);
            if (table.heights.size() < h.size()) table.heights.resize(h.size(), 1);
            for (qsizetype i = 0; i < h.size(); ++i)
                table.heights[i] = std::max(table.heights[i], h[i]);
        }
        for (int h : table.heights)
            table.cumulative << table.cumulative.last() + h;
        return table;
    }

    struct Column {
        const ReportObject* object;
        int lines;
    };
    // The columns of a table that outgrow their boxes, all at one row pitch and baseline, and the
    // part of the band they span.
    struct Growth {
        QList<Column> columns;
        double pitch = 0;
        double baseline = 0;
        double top = kMaxBand;     // of the highest column
        double bottom = -kMaxBand; // of the lowest column, as designed
        int rows = 0;

        bool isColumn(const ReportObject& o) const {
            return std::any_of(columns.begin(), columns.end(),
                               [&](const Column& c) { return c.object == &o; });
        }
    };

    Growth growthOf(const Table& table) {
        Growth g;
        double ascent = 0;
        double descent = 0;
        for (const ReportObject* o : table.memos) {
            const int n = int(m_texts.lines(*o).size());
            m_texts.setRowHeights(*o, table.heights.mid(0, n));
            const Face& face = m_texts.face(*o);
            if (2 * kGapYMm + table.printed(0, n) * pitchOf(*o, face) <= o->rectMm.height() + kEpsMm)
                continue;
            g.columns.append({o, n});
            g.pitch = std::max(g.pitch, pitchOf(*o, face));
            ascent = std::max(ascent, face.ascentMm);
            descent = std::max(descent, face.descentMm);
        }
        g.pitch = std::max(g.pitch, 0.1);
        g.baseline = (g.pitch - ascent - descent) / 2 + ascent;
        for (const Column& c : g.columns) {
            g.top = std::min(g.top, c.object->rectMm.top());
            g.bottom = std::max(g.bottom, c.object->rectMm.bottom());
            g.rows = std::max(g.rows, c.lines);
        }
        return g;
    }

    // A band whose memos fit their boxes: whole, on the next page when it does not fit on this one.
    void placeWhole(const ReportBand& band) {
        if (!m_fresh && m_cursor + band.heightMm > m_bodyBottom + kEpsMm) newPage(false);
        placeStatic(band, m_cursor);
        m_cursor += band.heightMm;
        m_fresh = false;
    }

    // The height the columns reach in the band when they hold k rows from row start.
    static double rowsBottom(const Table& table, const Growth& g, int start, int k) {
        double bottom = g.bottom;
        for (const Column& c : g.columns)
            bottom = std::max(bottom, c.object->rectMm.top() +
                                          std::max(c.object->rectMm.height(),
                                                   2 * kGapYMm + table.printed(start, k) * g.pitch));
        return bottom;
    }

    // How many rows from row start fit above a limit when the band starts at y.
    static int rowsFitting(const Table& table, const Growth& g, int start, double y, double limit) {
        double room = kMaxBand;
        for (const Column& c : g.columns)
            room = std::min(room, limit - y - c.object->rectMm.top() - 2 * kGapYMm);
        int k = 0;
        while (start + k < g.rows && table.printed(start, k + 1) * g.pitch <= room + 1e-6)
            ++k;
        return k;
    }

    // A band whose table outgrows it: as many rows on each page as fit, the band's other objects
    // placed around them.
    void flowRows(const ReportBand& band, const Table& table, const Growth& g) {
        const double tailHeight = std::max(0.0, band.heightMm - g.bottom);
        int start = 0;
        bool firstPart = true;
        while (!m_tooLarge) {
            const double y = m_cursor;
            const int remaining = g.rows - start;
            int fitAll = rowsFitting(table, g, start, y, m_bodyBottom - tailHeight);
            if (y + rowsBottom(table, g, start, std::max(0, std::min(remaining, fitAll))) + tailHeight >
                m_bodyBottom + kEpsMm)
                fitAll = -1;
            int k = 0;
            bool last = false;
            if (remaining <= fitAll) {
                k = remaining;
                last = true;
            } else {
                // At least one row goes on with what follows the table, so that a total never stands
                // alone; a table does not start with fewer than three rows at the foot of a page.
                k = std::min(rowsFitting(table, g, start, y, m_bodyBottom), remaining - 1);
                const int least = firstPart ? std::min(remaining, 3) : 1;
                if (k < least && !m_fresh) {
                    newPage(false);
                    continue;
                }
                if (k < 1) { // a fresh page too small for even one more row: print it anyway
                    k = std::min(remaining, 1);
                    last = remaining <= 1;
                }
            }
            placePart(band, table, g, y, start, k, firstPart, last);
            if (last) {
                m_cursor = y + rowsBottom(table, g, start, k) + tailHeight;
                m_fresh = false;
                return;
            }
            start += k;
            firstPart = false;
            newPage(false);
        }
    }

    // One page's part of a growing band: the headings above the columns on every part, the objects
    // beside them on the first, those below them (totals) after the last row, and k rows from start.
    void placePart(const ReportBand& band, const Table& table, const Growth& g, double y, int start, int k,
                   bool firstPart, bool last) {
        auto lowest = [](const ReportObject& o) { return std::max(o.rectMm.top(), o.rectMm.bottom()); };
        auto highest = [](const ReportObject& o) { return std::min(o.rectMm.top(), o.rectMm.bottom()); };
        for (const ReportObject& o : band.objects) {
            if (!o.visible || g.isColumn(o)) continue;
            if (lowest(o) <= g.top + kEpsMm)
                place(o, y); // headings: on every part
            else if (highest(o) >= g.bottom - kEpsMm) {
                if (last) place(o, y + rowsBottom(table, g, start, k) - g.bottom); // below the rows
            } else if (firstPart) {
                place(o, y);
            }
        }
        for (const Column& c : g.columns) {
            const int count = std::clamp(c.lines - start, 0, k);
            const double height =
                std::max(c.object->rectMm.height(), 2 * kGapYMm + table.printed(start, k) * g.pitch);
            place(*c.object, y, start, count, height, g.pitch, g.baseline);
        }
    }
};

// The archive format knows no transparency: a colour that lets the paper through is drawn as it
// looks on white paper.
QColor onPaper(const QColor& color) {
    if (color.alpha() == 255) return color;
    const double a = color.alphaF();
    auto mix = [a](int value) { return int(std::lround(value * a + 255 * (1 - a))); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

QString substitute(QString text, int page, int pages) {
    if (!text.contains(QLatin1Char('['))) return text;
    text.replace(QLatin1String("[Page#]"), QString::number(page));
    text.replace(QLatin1String("[TotalPages#]"), QString::number(pages));
    text.replace(QLatin1String("[Date]"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    return text;
}

// Whether drawing an SVG would make anything see-through: an opacity, or a pen, brush or gradient
// colour that is not opaque. It draws nothing.
class SeeThroughProbe final : public QPaintEngine {
public:
    SeeThroughProbe() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if ((dirty & DirtyOpacity) && state.opacity() < 1) m_found = true;
        if ((dirty & DirtyPen) && state.pen().style() != Qt::NoPen && seeThrough(state.pen().brush()))
            m_found = true;
        if ((dirty & DirtyBrush) && seeThrough(state.brush())) m_found = true;
    }
    bool found() const { return m_found; }

private:
    static bool seeThrough(const QBrush& brush) {
        if (brush.style() == Qt::NoBrush) return false;
        if (const QGradient* gradient = brush.gradient()) {
            const QGradientStops stops = gradient->stops();
            return std::any_of(stops.begin(), stops.end(),
                               [](const QGradientStop& stop) { return stop.second.alpha() < 255; });
        }
        return brush.color().alpha() < 255;
    }
    bool m_found = false;
};

class SeeThroughDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_probe; }
    bool found() const { return m_probe.found(); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 265;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable SeeThroughProbe m_probe;
};

// An SVG that makes something see-through is drawn as an image at this resolution, at most this
// many pixels a side.
constexpr double kFlatPictureDpi = 300;
constexpr int kFlatPictureMaxPx = 3000;

// A picture kept in its proportions and centred in its box: SVG drawn as vectors, other images as
// they are. What the bytes hold is tried in the likelier order first. The archive format knows no
// transparency: a picture that lets its background through is drawn flattened onto it, an SVG that
// does so as an image.
void drawPicture(QPainter& painter, const QByteArray& bytes, const QRectF& box, const QColor& background) {
    if (bytes.isEmpty() || box.isEmpty()) return;
    auto centred = [&](QSizeF size) {
        const QSizeF drawn = size.scaled(box.size(), Qt::KeepAspectRatio);
        return QRectF(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    };
    auto asSvg = [&] {
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid()) return false;
        const QRectF target = centred(QSizeF(renderer.defaultSize()));
        SeeThroughDevice probe;
        {
            QPainter probing(&probe);
            renderer.render(&probing);
        }
        if (!probe.found()) {
            renderer.render(&painter, target);
            return true;
        }
        QSizeF pixels = target.size() * kFlatPictureDpi / kDpi;
        if (pixels.width() > kFlatPictureMaxPx || pixels.height() > kFlatPictureMaxPx)
            pixels.scale(kFlatPictureMaxPx, kFlatPictureMaxPx, Qt::KeepAspectRatio);
        QImage flat(pixels.toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        flat.fill(background);
        QPainter drawing(&flat);
        drawing.setRenderHint(QPainter::Antialiasing);
        renderer.render(&drawing);
        drawing.end();
        painter.drawImage(target, flat);
        return true;
    };
    auto asImage = [&] {
        QImage image = QImage::fromData(bytes);
        if (image.isNull()) return false;
        if (image.hasAlphaChannel()) {
            QImage flat(image.size(), QImage::Format_RGB32);
            flat.fill(background);
            QPainter(&flat).drawImage(0, 0, image);
            image = flat;
        }
        painter.drawImage(centred(QSizeF(image.size())), image);
        return true;
    };
    if (bytes.contains("<svg")) {
        if (!asSvg()) asImage();
    } else if (!asImage()) {
        asSvg();
    }
}

void drawMemo(QPainter& painter, TextCache& texts, const Placed& item, int page, int pages) {
    const ReportObject& o = *item.object;
    const QRectF box(toPx(item.rectMm.left()), toPx(item.rectMm.top()), toPx(item.rectMm.width()),
                     toPx(item.rectMm.height()));
    if (o.color.alpha() > 0) painter.fillRect(box, onPaper(o.color));

    const QList<QStringList>& all = texts.pieces(o);
    const int first = std::min<int>(item.firstLine, int(all.size()));
    const int count =
        item.lineCount < 0 ? int(all.size()) - first : std::min<int>(item.lineCount, int(all.size()) - first);
    if (count > 0) {
        const Face& face = texts.face(o);
        double pitch = item.pitchMm > 0 ? item.pitchMm : pitchOf(o, face);
        double baseline = item.baselineMm > 0 ? item.baselineMm : baselineOf(o, face);
        const double innerLeft = item.rectMm.left() + kGapXMm;
        const double innerWidth = std::max(0.0, item.rectMm.width() - 2 * kGapXMm);
        const double innerHeight = item.rectMm.height() - 2 * kGapYMm;
        const double widthPx = toPx(innerWidth);
        // Where each row starts, in printed lines: a table's rows as tall as their tallest cell.
        const QList<int>* rows = texts.rowHeights(o);
        QList<int> offsets{0};
        QList<QStringList> shown = all.mid(first, count);
        for (int i = 0; i < count; ++i)
            offsets << offsets.last() + std::max<int>(int(shown[i].size()), rows && first + i < rows->size()
                                                                                ? rows->at(first + i)
                                                                                : 0);
        QFont font = face.font;
        // A memo that is no table column keeps its box: wrapped lines that do not fit its height are
        // set in a smaller font, wrapped anew, until they do.
        if (!rows && offsets.last() > count && offsets.last() * pitch > innerHeight + kEpsMm) {
            const double size = font.pointSizeF();
            const double mmPerPt = pitch / size;
            for (int step = 1; step <= kShrinkSteps; ++step) {
                const double scale = std::pow(kShrinkStep, step);
                font.setPointSizeF(size * scale);
                const QFontMetricsF smaller(font, painter.device());
                int lines = 0;
                QList<QStringList> rewrapped;
                for (int i = 0; i < count; ++i) {
                    rewrapped << wrapLine(texts.lines(o).at(first + i), smaller, widthPx);
                    lines += int(rewrapped.last().size());
                }
                shown = rewrapped;
                pitch = mmPerPt * font.pointSizeF();
                baseline = baselineOf(o, face) * scale;
                if (lines * pitch <= innerHeight + kEpsMm || step == kShrinkSteps) break;
            }
            offsets = {0};
            for (int i = 0; i < count; ++i)
                offsets << offsets.last() + int(shown[i].size());
        }
        const double block = offsets.last() * pitch;
        double top = item.rectMm.top() + kGapYMm;
        if (block < innerHeight) {
            if (o.alignment & Qt::AlignVCenter)
                top += (innerHeight - block) / 2;
            else if (o.alignment & Qt::AlignBottom)
                top += innerHeight - block;
        }
        painter.setFont(font);
        painter.setPen(onPaper(o.textColor));
        const QFontMetricsF metrics(font, painter.device());
        for (int i = 0; i < count; ++i) {
            for (qsizetype j = 0; j < shown[i].size(); ++j) {
                const QString line = substitute(shown[i][j], page, pages);
                if (line.isEmpty()) continue;
                const double y = toPx(top + (offsets[i] + int(j)) * pitch + baseline);
                const double advance = metrics.horizontalAdvance(line);
                if (advance <= widthPx) {
                    double x = toPx(innerLeft);
                    if (o.alignment & Qt::AlignRight)
                        x += widthPx - advance;
                    else if (o.alignment & Qt::AlignHCenter)
                        x += (widthPx - advance) / 2;
                    painter.drawText(QPointF(x, y), line);
                    continue;
                }
                // Wider than the box, within the floor: narrowed to fit.
                painter.save();
                painter.translate(toPx(innerLeft), y);
                painter.scale(widthPx / advance, 1);
                painter.drawText(QPointF(0, 0), line);
                painter.restore();
            }
        }
    }

    if (o.frame && o.frameColor.alpha() > 0 && o.frameSides) {
        QPen pen(onPaper(o.frameColor), std::max(1.0, toPx(o.frameWidthMm)));
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        if (o.frameSides & 1) painter.drawLine(box.topLeft(), box.bottomLeft());
        if (o.frameSides & 2) painter.drawLine(box.topRight(), box.bottomRight());
        if (o.frameSides & 4) painter.drawLine(box.topLeft(), box.topRight());
        if (o.frameSides & 8) painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
}

void drawItem(QPainter& painter, TextCache& texts, const Placed& item, int page, int pages) {
    const ReportObject& o = *item.object;
    switch (o.kind) {
    case ObjectKind::Memo:
        drawMemo(painter, texts, item, page, pages);
        break;
    case ObjectKind::Line: {
        if (o.color.alpha() == 0) break;
        QPen pen(onPaper(o.color), std::max(1.0, toPx(o.frameWidthMm)));
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const QRectF& r = item.rectMm;
        painter.drawLine(QPointF(toPx(r.left()), toPx(r.top())),
                         QPointF(toPx(r.left() + r.width()), toPx(r.top() + r.height())));
        break;
    }
    case ObjectKind::Picture: {
        const QRectF box(toPx(item.rectMm.left()), toPx(item.rectMm.top()), toPx(item.rectMm.width()),
                         toPx(item.rectMm.height()));
        const QColor background = o.color.alpha() > 0 ? onPaper(o.color) : QColor(Qt::white);
        if (o.color.alpha() > 0) painter.fillRect(box, background);
        drawPicture(painter, o.picture, box, background);
        if (o.frame && o.frameColor.alpha() > 0) {
            painter.setPen(QPen(onPaper(o.frameColor), std::max(1.0, toPx(o.frameWidthMm))));
            painter.drawRect(box);
        }
        break;
    }
    }
}

QPageLayout pageLayout(const ReportPage& page) {
    const bool landscape = page.paperWidthMm > page.paperHeightMm;
    const QSizeF portrait(std::min(page.paperWidthMm, page.paperHeightMm),
                          std::max(page.paperWidthMm, page.paperHeightMm));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Fonts need a GUI application: without one Qt gives up the whole process at the first font.
bool canDrawText() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QByteArray renderPdf(const ReportTemplate& report, DocumentProperties properties) {
    if (!canDrawText() || report.pages().isEmpty()) return {};
    if (properties.creator.isEmpty()) properties.creator = QStringLiteral("Veltrix ") + fileVersionText();
    properties.producer = QStringLiteral("Qt ") + QLatin1String(qVersion());
    if (!properties.created.isValid()) properties.created = QDateTime::currentDateTimeUtc();
    properties.created.setTime(QTime(properties.created.time().hour(), properties.created.time().minute(),
                                     properties.created.time().second()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(int(kDpi));
        // Reports are filed for years: archival PDF, with its colour profile and its metadata.
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(properties.title);
        writer.setCreator(properties.creator);
        writer.setDocumentXmpMetadata(xmpMetadata(properties));
        writer.setPageLayout(pageLayout(report.pages().first()));
        TextCache texts(&writer);
        const std::optional<QList<LaidPage>> laid = Layout(texts).run(report);
        if (!laid) return {};
        const QList<LaidPage>& pages = *laid;
        QPainter painter;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(pageLayout(*pages[i].page));
                writer.newPage();
            } else if (!painter.begin(&writer)) {
                return {};
            }
            painter.setRenderHint(QPainter::Antialiasing);
            for (const Placed& item : pages[i].items)
                drawItem(painter, texts, item, int(i) + 1, int(pages.size()));
        }
        painter.end();
    }
    // Should the writer's trailer ever look otherwise, the report keeps what the writer gave it.
    appendDocumentInformation(bytes, properties);
    return bytes;
}

int pageCount(const ReportTemplate& report) {
    if (!canDrawText()) return 0;
    QBuffer sink;
    QPdfWriter writer(&sink);
    writer.setResolution(int(kDpi));
    TextCache texts(&writer);
    const std::optional<QList<LaidPage>> laid = Layout(texts).run(report);
    return laid ? int(laid->size()) : 0;
}

} // namespace veltrix::reports
