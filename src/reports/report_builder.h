#pragma once

#include "project/project_records.h"
#include "reports/balance.h"
#include "reports/report_template.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace veltrix::reports {

// The texts of the auditor and product reports, built from the project as it is at that moment, and
// their filling into a loaded template. Pure: no files, no fields.

// One named object of a template and the text it receives. A table column is one object holding one
// line per row, each ended by "\n", so that the columns of a table printed side by side stay aligned.
struct ObjectText {
    QString name;
    QString text;
    // Every template must hold it; a template without an optional object is still complete.
    bool required = true;
};
using ObjectTexts = QList<ObjectText>;

// The seventeen general-information objects (and fields) in the order they are filled; the product
// report prints the first kProductGeneralInfo of them.
const QStringList& generalInfoNames();
inline constexpr int kProductGeneralInfo = 8;

// The line object between the tables, made invisible on paper.
inline constexpr char kSeparatorLine[] = "Scheidingslijn";
// Our own templates print the project name in this object; templates without it are complete.
inline constexpr char kProjectNameObject[] = "ProjectName";

// What a report prints besides the project records.
struct ReportInputs {
    QHash<QString, QString> generalInfo; // by field name
    QString projectName;
    double balanceTolerance = kDefaultBalanceTolerance; // percent, for the balance check
};

// The measured flows of every refresh unit and of every valve, summed and rounded to whole numbers.
struct MeasuredTotals {
    QString units;
    QString valves;
};
MeasuredTotals wholeMeasuredTotals(const Project& project);

// Auditor report: the totals as given (the texts of the total fields), the general information, the
// refresh units and the valves with their theoretical and measured flows; then the balance check,
// in objects of our own that a template may leave out: the totals and their difference ("BalSupply",
// "BalExtraction", "BalDifference", "BalDiffMark", "BalTolerance"), a row per room ("BalRoom",
// "BalSide", "BalTheo", "BalMeas", "BalDev", "BalDevPct", "BalMark") and the verdict ("BalVerdict").
ObjectTexts auditorReportTexts(const Project& project, const ReportInputs& inputs,
                               const MeasuredTotals& totals);
// Product report: client and installer, every refresh unit with its address and serial number, and
// every exhaust box with the units of the rooms it serves.
ObjectTexts productReportTexts(const Project& project, const ReportInputs& inputs);

// Writes the texts into the template's objects and makes the separator line white (colour and frame).
// Returns the required objects the template lacks, each once, in fill order; the rest is filled all
// the same.
QStringList fillReport(ReportTemplate& report, const ObjectTexts& texts);

} // namespace veltrix::reports
