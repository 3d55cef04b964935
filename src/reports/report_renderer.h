#pragma once

#include "reports/report_template.h"

#include <QByteArray>

namespace veltrix::reports {

// Prepares a filled template and writes it as PDF with Qt's PDF writer, fonts embedded: the title band
// on the first page, the page header and footer on every page (a memo text "[Page#]" and
// "[TotalPages#]" become the page number and the page count), the data bands in order. A memo whose
// lines do not fit its band continues on the next page together with every other memo of the same
// band (the columns of one table), line for line, so that rows stay aligned and no row is ever cut
// off; the objects above those memos (column headings) come again on each continued page, the objects
// below them (totals) follow the last row. A line wider than its memo never wraps: it is narrowed to
// fit, down to three quarters of its width, and what is still too wide ends in an ellipsis.
// Text needs fonts, and fonts need a QGuiApplication: without one the result is empty.
QByteArray renderPdf(const ReportTemplate& report);

// The number of pages renderPdf makes of it (0 without a QGuiApplication).
int pageCount(const ReportTemplate& report);

} // namespace veltrix::reports
