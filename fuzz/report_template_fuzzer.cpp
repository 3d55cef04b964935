// libFuzzer target for the report template loader: any bytes, read as a template, must neither crash
// nor hang; a template that loads must take texts in its named memos and render to a PDF (or to nothing
// when it is beyond what the renderer takes on) without crashing, looping or running out of memory.
#include "reports/report_renderer.h"
#include "reports/report_template.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace veltrix::reports;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text needs fonts, and fonts need a QGuiApplication; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    std::optional<ReportTemplate> report = ReportTemplate::parse(bytes, &error);
    if (!report) {
        if (error.isEmpty()) {
            std::fprintf(stderr, "report template: refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    // Fill every named memo as the report actions do, with a text of several lines.
    for (ReportPage& page : report->pages())
        for (ReportBand& band : page.bands)
            for (ReportObject& object : band.objects)
                if (object.kind == ObjectKind::Memo && !object.name.isEmpty())
                    report->setText(object.name, QStringLiteral("1\n22\n333 [Page#]/[TotalPages#]"));
    const int pages = pageCount(*report);
    const QByteArray pdf = renderPdf(*report);
    if ((pages > 0) != !pdf.isEmpty()) {
        std::fprintf(stderr, "report template: %d pages but a PDF of %d bytes\n", pages, int(pdf.size()));
        std::abort();
    }
    return 0;
}
