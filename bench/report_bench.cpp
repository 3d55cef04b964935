// How long the auditor report takes from its template to a PDF file: load the shipped template, fill
// the general information, the totals and a 60-row unit table and a 60-row valve table, lay it out
// and draw it, and write the PDF to a temporary file. A small harness rather than Google Benchmark:
// one report is one event, and the figure wanted is the wall time of each.
//
//   build-bench/bench/report_bench [--runs N] [--out FOLDER]
//
// --out also writes the filled auditor and product reports there (auditor.pdf, product.pdf), to look at.
#include "reports/report_renderer.h"
#include "reports/report_template.h"
#include "reports/report_templates.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace veltrix::reports;

namespace {

// Row names cycle through these ten; from the eleventh row on, the row's tens digit is appended,
// so row 23 (i = 23) becomes "Bedroom 2 2".
const char* const kRooms[] = {"Living room", "Kitchen",   "Bedroom 1", "Bedroom 2", "Bedroom 3",
                              "Office",      "Play room", "Bathroom",  "Laundry",   "Toilet"};

// Sets each general field by name. For the product report (auditor false) it drops every installer
// field except the installer's name, and every auditor and measuring-tool field.
void fillGeneral(ReportTemplate& t, bool auditor) {
    const std::pair<const char*, const char*> fields[] = {
        {"cnameprename", "Jansen Pieter"},
        {"clientstreet", "Lindenlaan"},
        {"cleienthousnr", "42"},
        {"clientpostcode", "9000"},
        {"clientcity", "Gent"},
        {"clientepbfilenummer", "EPB-2026-001234"},
        {"clientventilationsysytem", "System C+ demand controlled"},
        {"installername", "Ventilatie Peeters bv"},
        {"installerstreet", "Industrieweg"},
        {"installerhousenr", "7"},
        {"installerpostcode", "2500"},
        {"installercity", "Lier"},
        {"installervatnumber", "BE 0123.456.789"},
        {"auditorname", "An De Smet"},
        {"auditordateofmeasrurement", "12-12-2026"},
        {"namebrandmeasuretool", "Flowfinder mk2"},
        {"calibrationdatemeasuretool", "03-06-2026"},
    };
    for (const auto& [name, text] : fields) {
        if (!auditor && QByteArray(name).startsWith("installer") && QByteArray(name) != "installername")
            continue;
        // "auditordateofmeasrurement" is dropped by the prefix test; "namebrandmeasuretool" and
        // "calibrationdatemeasuretool" are dropped by the substring test.
        if (!auditor && (QByteArray(name).startsWith("auditor") || QByteArray(name).contains("measuretool")))
            continue;
        t.setText(QString::fromLatin1(name), QString::fromUtf8(text));
    }
    t.setText(QStringLiteral("ProjectName"), QStringLiteral("Lindenlaan 42 Gent"));
    t.setColors(QStringLiteral("Scheidingslijn"), Qt::white, Qt::white);
}

// The columns of one table, each receiving one line per row.
void fillColumns(ReportTemplate& t, const QStringList& names, const std::vector<QStringList>& rows) {
    // Column c becomes one text whose k-th line is row k's cell c, each line ending in a newline,
    // so 60 rows give 60 lines. Every row must hold at least names.size() cells for row.at(c).
    for (qsizetype c = 0; c < names.size(); ++c) {
        QString text;
        for (const QStringList& row : rows)
            text += row.at(c) + QLatin1Char('\n');
        t.setText(names.at(c), text);
    }
}

void fillAuditor(ReportTemplate& t, int rows) {
    fillGeneral(t, true);
    std::vector<QStringList> units;
    std::vector<QStringList> valves;
    int supply = 0;
    double extract = 0;
    for (int i = 0; i < rows; ++i) {
        const QString room =
            QString::fromLatin1(kRooms[i % 10]) + (i >= 10 ? QStringLiteral(" %1").arg(i / 10) : QString());
        // Theoretical flow runs from 30 to 119 and measured lies within 3 of it. For i = 13: theo
        // = 30 + 91 % 90 = 31, and meas = 31 - 3 + 6 = 34.
        const int theo = 30 + (i * 7) % 90;
        const int meas = theo - 3 + i % 7;
        supply += meas;
        // Every fifth row (i % 5 == 0) has an empty unit name.
        units.push_back({room, i % 5 == 0 ? QString() : QStringLiteral("RU-%1 ceiling").arg(100 + i),
                         QString::number(theo), QString::number(meas), QStringLiteral("m3/h")});
        // Every third row has 100/3, the others 22.5 + i. The theoretical cell goes through float
        // and 15 significant digits, so it shows the float's rounding (33.3333320617676), while
        // the measured cell prints the double (31.8333333333333).
        const double vtheo = i % 3 == 0 ? 100.0 / 3 : 22.5 + i;
        const double vmeas = vtheo - 1.5;
        extract += vmeas;
        valves.push_back(
            {room, i % 4 == 0 ? QStringLiteral("Valve %1").arg(i % 5) : QStringLiteral("KV-%1").arg(200 + i),
             QString::number(float(vtheo), 'g', 15), QString::number(vmeas, 'g', 15),
             QStringLiteral("m3/h")});
    }
    fillColumns(t, {"TName", "TRefName", "TrefTheo", "TRefMeas", "UnitRef"}, units);
    fillColumns(t, {"TNameExh", "TexhVentielName", "RexhTheo", "TexhMeas", "UnitExh"}, valves);
    t.setText(QStringLiteral("TotToe"), QStringLiteral("   %1 m3/h").arg(supply));
    // Only the extract total needs rounding; supply already sums whole numbers.
    t.setText(QStringLiteral("TotAf"), QStringLiteral("   %1 m3/h").arg(qRound(extract)));
}

void fillProduct(ReportTemplate& t, int rows) {
    fillGeneral(t, false);
    std::vector<QStringList> units;
    std::vector<QStringList> boxes;
    for (int i = 0; i < rows; ++i) {
        const QString room =
            QString::fromLatin1(kRooms[i % 10]) + (i >= 10 ? QStringLiteral(" %1").arg(i / 10) : QString());
        // The unit's serial is a fixed prefix and 1000 + i * 37 padded to eight digits; for i = 2
        // the tail is 00001074. The box table repeats it in its last column.
        const QString serial = QStringLiteral("20261212%1").arg(1000 + i * 37, 8, 10, QLatin1Char('0'));
        units.push_back({room, QStringLiteral("RU-%1").arg(100 + i), QString::number(30 + i % 60),
                         QString::number(28 + i % 60), serial, QStringLiteral("5"), QStringLiteral("A"),
                         QString::number(i + 1)});
        // A box starts at every fourth row and only that row fills the five box columns, so each
        // box shows once over its four rooms. Its number is i / 4 and its id is 7 + i / 4.
        const bool firstOfBox = i % 4 == 0;
        boxes.push_back({firstOfBox ? QStringLiteral("Exhaust box %1").arg(i / 4) : QString(),
                         firstOfBox ? QStringLiteral("0000%1").arg(777000000000 + i) : QString(),
                         firstOfBox ? QStringLiteral("5") : QString(),
                         firstOfBox ? QStringLiteral("D") : QString(),
                         firstOfBox ? QString::number(7 + i / 4) : QString(), room, serial});
    }
    fillColumns(t,
                {"TName", "TRefName", "TrefTheo", "TRefMeas", "RefSerialNr", "RefSite", "RefGroup", "RefID"},
                units);
    fillColumns(t, {"TNameExh", "ExhSerialNr", "ExhSite", "ExhGroup", "ExhID", "TName2", "RefSerialNr2"},
                boxes);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Counts as failure when the file cannot be opened, when fewer bytes than given are written,
    // or when the flush fails.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Nearest rank on a sorted copy, so the caller's vector keeps its order. The index is p * (n - 1)
// rounded and clamped to n - 1; for n = 30 and p = 0.9 that is 26.6, which truncates to 26. p = 0
// gives the minimum and p = 1 the maximum.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char** argv) {
    // An unset platform becomes offscreen, so the QGuiApplication that drawing needs starts
    // without a display; a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int runs = 30;
    QString out;
    const QStringList args = app.arguments();
    // A flag counts only when a value follows it, so a flag given last is ignored. A --runs value
    // that does not parse gives 0 and is raised to 1.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--out"))
            out = args[i + 1];
    }
    const QByteArray auditorXml = defaultTemplate(QStringLiteral("AuditorReport.fr3"));
    const QByteArray productXml = defaultTemplate(QStringLiteral("ProductReport.fr3"));
    // Both templates are required even without --out, because the loop below needs only the
    // auditor template.
    if (auditorXml.isEmpty() || productXml.isEmpty()) {
        std::fprintf(stderr, "the shipped templates are missing\n");
        return 1;
    }
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        auto auditor = ReportTemplate::parse(auditorXml);
        auto product = ReportTemplate::parse(productXml);
        fillAuditor(*auditor, 60);
        fillProduct(*product, 60);
        const bool ok = writeFile(QDir(out).filePath(QStringLiteral("auditor.pdf")), renderPdf(*auditor)) &&
                        writeFile(QDir(out).filePath(QStringLiteral("product.pdf")), renderPdf(*product));
        std::printf("wrote %s/auditor.pdf and product.pdf: %s\n", qPrintable(out), ok ? "ok" : "FAILED");
        if (!ok) return 1;
    }

    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("auditor.pdf"));
    std::vector<double> total, parse, render, write;
    int pages = 0;
    qint64 size = 0;
    double cold = 0; // the first report of the process: the font database is set up on the way
    // Runs -3 to -1 are not kept, so each timing vector ends with exactly `runs` entries, at least
    // one. That lets percentile index it.
    for (int run = -3; run < runs; ++run) { // three runs to warm up (fonts found, caches filled)
        QElapsedTimer clock;
        clock.start();
        std::optional<ReportTemplate> t = ReportTemplate::parse(auditorXml);
        if (!t) return 1;
        fillAuditor(*t, 60);
        // The first stamp covers both parsing and filling, which is why its line reads
        // "load+fill".
        const qint64 parsed = clock.nsecsElapsed();
        const QByteArray pdf = renderPdf(*t);
        const qint64 rendered = clock.nsecsElapsed();
        if (pdf.isEmpty() || !writeFile(pdfPath, pdf)) {
            std::fprintf(stderr, "rendering or writing failed\n");
            return 1;
        }
        const qint64 written = clock.nsecsElapsed();
        // The cold figure is the whole first report, write included, taken before any warm-up run.
        if (run == -3) cold = double(written) / 1e6;
        if (run < 0) continue;
        parse.push_back(double(parsed) / 1e6);
        render.push_back(double(rendered - parsed) / 1e6);
        write.push_back(double(written - rendered) / 1e6);
        total.push_back(double(written) / 1e6);
        // Pages and size come from the last run; every run renders the same filled template.
        pages = pageCount(*t);
        size = pdf.size();
    }
    std::printf("auditor report, 60 unit rows + 60 valve rows, %d pages, %lld bytes, %d runs\n", pages,
                static_cast<long long>(size), runs);
    std::printf("  first report of the process %7.2f ms\n", cold);
    std::printf("  load+fill  median %7.2f ms\n", percentile(parse, 0.5));
    std::printf("  render     median %7.2f ms\n", percentile(render, 0.5));
    std::printf("  write      median %7.2f ms\n", percentile(write, 0.5));
    std::printf("  total      median %7.2f ms   min %7.2f   p90 %7.2f   max %7.2f   (goal: under 150 ms)\n",
                percentile(total, 0.5), percentile(total, 0), percentile(total, 0.9), percentile(total, 1));
    return 0;
}
