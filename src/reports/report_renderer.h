#pragma once

#include "reports/report_template.h"

#include <QByteArray>

namespace veltrix::reports {

// Prepares a filled template and writes it as PDF with Qt's PDF writer, fonts embedded: the title band
// on the first page, the page header and footer on every page (a memo text "[Page#]" and
// "[TotalPages#]" become the page number and the page count), the data bands in order. A memo whose
// lines do not fit its band continues on the next page together with every other memo of the same
// band (the columns of one table), line for line, so that rows stay aligned and no row is ever cut
// off.
QByteArray renderPdf(const ReportTemplate& report);

// The number of pages renderPdf makes of it.
int pageCount(const ReportTemplate& report);

} // namespace veltrix::reports
