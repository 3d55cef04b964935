#pragma once

#include "project/project_records.h"
#include "reports/balance.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace veltrix::reports {

// The measurement tables and the balance check as files other programs read: CSV and JSON, numbers
// always with "." whatever the locale, texts in UTF-8. The columns are described in README.md.

// One measured unit or valve, as the auditor report lists them.
struct MeasurementRow {
    BalanceSide side = BalanceSide::Supply; // a refresh unit supplies, a valve extracts
    QString room;
    QString name;       // the reference name; a valve without one is "Valve " and its slot
    double nominal = 0; // Q nom, m3/h
    double measured = 0;
};

// The refresh units of the named rooms (slots whose serial number sorts after "0"), then the valves of
// the named wet rooms (slots with a Q nom), in slot order.
QList<MeasurementRow> measurementRows(const Project& project);

// The CSV columns, in order.
QStringList balanceCsvColumns();

// One table: the units and valves, the rooms of the check, the two totals, their difference, the
// tolerance and the verdict, one line each, each line ended by "\n".
QString balanceCsv(const Project& project, const BalanceCheck& check);
// The same figures as one JSON object.
QByteArray balanceJson(const Project& project, const BalanceCheck& check);

// One CSV field: quoted when it holds a comma, a quote or a line break, quotes doubled.
QString csvField(const QString& text);

} // namespace veltrix::reports
