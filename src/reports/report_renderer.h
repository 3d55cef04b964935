#pragma once

#include "reports/pdf_properties.h"
#include "reports/report_template.h"

#include <QByteArray>

namespace veltrix::reports {

// Prepares a filled template and writes it as PDF with Qt's PDF writer, fonts embedded: the title band
// on the first page, the page header and footer on every page (a memo text "[Page#]" and
// "[TotalPages#]" become the page number and the page count), the data bands in order. A memo whose
// lines do not fit its band continues on the next page together with every other memo of the same
// band (the columns of one table), line for line, so that rows stay aligned and no row is ever cut
// off; the objects above those memos (column headings) come again on each continued page, the objects
// below them (totals) follow the last row. A line wider than its memo is narrowed to fit, down to
// three quarters of its width; what is still too wide wraps onto further lines, never losing a
// character. In a table the row then grows in every column alike, so rows stay aligned; a memo that
// is no table column keeps its box, its font made smaller until the wrapped lines fit in it.
// Text needs fonts, and fonts need a QGuiApplication: without one the result is empty. So is it for a
// report of more than 1000 pages or 100 000 lines of text: no template of this program comes near
// that, a hostile one would hold the program for minutes.
// The PDF is archival (PDF/A-1b) and its text layer holds every text as filled in, character for
// character (no ligatures), so that a viewer or an archive finds a word as it was typed. Its
// properties are the given ones; the creator is this program and its version unless given, the
// creation date now unless given.
QByteArray renderPdf(const ReportTemplate& report, DocumentProperties properties = {});

// The number of pages renderPdf makes of it (0 when it makes nothing).
int pageCount(const ReportTemplate& report);

} // namespace veltrix::reports
