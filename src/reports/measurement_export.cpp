/*
 * Turns a project and its balance check into CSV text and an indented JSON document for other
 * programs. measurementRows collects the units and valves from the project, while the room lines,
 * totals, difference, tolerance and verdict come from the BalanceCheck. Both arguments should
 * therefore describe the same project for the file to agree with itself. Flows are rounded to two
 * decimals and percentages to one before they are written. The verdict is also reduced to a
 * lowercase state word that a program can compare.
 */
#include "reports/measurement_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <optional>

namespace veltrix::reports {

namespace {

// Flows keep two decimals, percentages one: a share of a third prints as 33.33, not as the float's
// every digit.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    // Rounding -0.004 to two decimals gives -0.0, which compares equal to 0 and is replaced by
    // +0.0.
    return r == 0 ? 0.0 : r; // no "-0"
}

// QString::number ignores the locale: the decimal point is always ".".
QString flow(double value) {
    // The 'g' format with 15 significant digits drops trailing zeros after rounding: 20 prints as
    // "20", 12.5 as "12.5" and 33.333 as "33.33".
    return QString::number(rounded(value, 2), 'g', 15);
}
QString percent(const std::optional<double>& value) {
    // An absent percentage becomes an empty CSV field.
    return value ? QString::number(rounded(*value, 1), 'g', 15) : QString();
}
QJsonValue flowJson(double value) {
    return rounded(value, 2);
}
QJsonValue percentJson(const std::optional<double>& value) {
    // An absent percentage becomes a JSON null, so a reader can tell "no percentage" from 0.
    return value ? QJsonValue(rounded(*value, 1)) : QJsonValue(QJsonValue::Null);
}

QString sideWord(BalanceSide side) {
    return side == BalanceSide::Supply ? QStringLiteral("supply") : QStringLiteral("extraction");
}

// What the verdict says in one word or two, for a program to test.
QString state(const BalanceCheck& check) {
    // The verdict is taken in English, so the state does not change with the window's language.
    // "Not checked: no flows measured yet" gives "not checked", and "Out of balance: supply ..."
    // gives "out of balance".
    return check.verdict().section(QLatin1Char(':'), 0, 0).toLower();
}

bool listedUnit(const TOESTELLEN& unit) {
    // This is a text comparison: an empty serial and "0" itself are not listed, while a serial
    // that sorts after "0", such as "A12" or "00", is.
    return QString::compare(unit.sSerialNr, QStringLiteral("0")) > 0;
}

} // namespace

QList<MeasurementRow> measurementRows(const Project& project) {
    QList<MeasurementRow> rows;
    for (int r = 0; r < kRoomsUsed; ++r) {
        const RUIMTES& room = project.Ruimte[std::size_t(r)];
        if (room.sRuimteNaam.isEmpty()) continue;
        for (int u = 0; u < kUnitsPerRoom; ++u) {
            const TOESTELLEN& unit = room.Toestel[std::size_t(u)];
            if (listedUnit(unit))
                rows << MeasurementRow{BalanceSide::Supply, room.sRuimteNaam, unit.sRefreshRefrenceName,
                                       double(unit.fQnomToSet), double(unit.fQmeasured)};
        }
    }
    for (int r = 0; r < kRoomsUsed; ++r) {
        const VALVEROOM& room = project.ValveRoom[std::size_t(r)];
        if (room.sRuimteNaam.isEmpty()) continue;
        // Units are read from the first kUnitsPerRoom slots of a dry room, but valves from all
        // kUnitArray slots of a wet room.
        for (int v = 0; v < kUnitArray; ++v) {
            const VALVES& valve = room.Valve[std::size_t(v)];
            // The negated test also skips a NaN flow, since NaN compares false to everything.
            if (!(valve.fQnomToSet > 0)) continue;
            rows << MeasurementRow{BalanceSide::Extraction, room.sRuimteNaam,
                                   valve.sValveRefrenceName.isEmpty()
                                       ? QStringLiteral("Valve ") + QString::number(v)
                                       : valve.sValveRefrenceName,
                                   double(valve.fQnomToSet), double(valve.fQmeasured)};
        }
    }
    return rows;
}

QStringList balanceCsvColumns() {
    // Every line balanceCsv writes passes exactly these nine fields in this order, so a column
    // added here needs a field in every line call.
    return {QStringLiteral("section"),
            QStringLiteral("side"),
            QStringLiteral("room"),
            QStringLiteral("name"),
            QStringLiteral("theoretical_m3h"),
            QStringLiteral("measured_m3h"),
            QStringLiteral("deviation_m3h"),
            QStringLiteral("deviation_percent"),
            QStringLiteral("status")};
}

QString csvField(const QString& text) {
    // A field is quoted only when it holds a comma, a double quote, a carriage return or a line
    // feed. For example, a,b becomes "a,b", and He said "hi" becomes "He said ""hi""".
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (const QChar c : text)
        quote = quote || kSpecial.contains(c);
    if (!quote) return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString balanceCsv(const Project& project, const BalanceCheck& check) {
    QString csv;
    auto line = [&csv](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << csvField(f);
        csv += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    line(balanceCsvColumns());
    // Unit and valve lines put the nominal flow in the theoretical column and leave deviation,
    // percentage and status empty. The section column is what tells them apart from room and total
    // lines.
    for (const MeasurementRow& row : measurementRows(project))
        line({row.side == BalanceSide::Supply ? QStringLiteral("unit") : QStringLiteral("valve"),
              sideWord(row.side),
              row.room,
              row.name,
              flow(row.nominal),
              flow(row.measured),
              {},
              {},
              {}});
    for (const RoomBalance& room : check.rooms)
        line({QStringLiteral("room"),
              sideWord(room.side),
              room.room,
              {},
              flow(room.theoretical),
              flow(room.measured),
              flow(room.deviation),
              percent(room.deviationPercent),
              statusText(room.status)});
    line({QStringLiteral("total"),
          sideWord(BalanceSide::Supply),
          {},
          {},
          flow(check.supplyTheoretical),
          flow(check.supplyMeasured),
          {},
          {},
          {}});
    line({QStringLiteral("total"),
          sideWord(BalanceSide::Extraction),
          {},
          {},
          flow(check.extractionTheoretical),
          flow(check.extractionMeasured),
          {},
          {},
          {}});
    line({QStringLiteral("difference"),
          {},
          {},
          {},
          {},
          {},
          flow(check.difference),
          percent(check.differencePercent),
          statusText(check.totals)});
    // The tolerance sits in the deviation_percent column and passes through percent(), so it is
    // rounded to one decimal here, while the JSON writes it unrounded.
    line({QStringLiteral("tolerance"), {}, {}, {}, {}, {}, {}, percent(check.tolerancePercent), {}});
    // The verdict's full text goes in the name column and its state word in the status column.
    line({QStringLiteral("verdict"), {}, {}, check.verdict(), {}, {}, {}, {}, state(check)});
    return csv;
}

QByteArray balanceJson(const Project& project, const BalanceCheck& check) {
    QJsonArray units;
    QJsonArray valves;
    // One pass over the rows splits them by side into the units and valves arrays, keeping slot
    // order within each.
    for (const MeasurementRow& row : measurementRows(project))
        (row.side == BalanceSide::Supply ? units : valves)
            .append(QJsonObject{{QStringLiteral("room"), row.room},
                                {QStringLiteral("name"), row.name},
                                {QStringLiteral("theoretical_m3h"), flowJson(row.nominal)},
                                {QStringLiteral("measured_m3h"), flowJson(row.measured)}});
    QJsonArray rooms;
    for (const RoomBalance& room : check.rooms)
        rooms.append(QJsonObject{{QStringLiteral("side"), sideWord(room.side)},
                                 {QStringLiteral("room"), room.room},
                                 {QStringLiteral("theoretical_m3h"), flowJson(room.theoretical)},
                                 {QStringLiteral("measured_m3h"), flowJson(room.measured)},
                                 {QStringLiteral("deviation_m3h"), flowJson(room.deviation)},
                                 {QStringLiteral("deviation_percent"), percentJson(room.deviationPercent)},
                                 {QStringLiteral("status"), statusText(room.status)}});
    auto total = [](double theoretical, double measured) {
        return QJsonObject{{QStringLiteral("theoretical_m3h"), flowJson(theoretical)},
                           {QStringLiteral("measured_m3h"), flowJson(measured)}};
    };
    // QJsonObject stores its keys sorted, so the written order differs from the order listed here.
    const QJsonObject root{
        {QStringLiteral("units"), units},
        {QStringLiteral("valves"), valves},
        {QStringLiteral("rooms"), rooms},
        {QStringLiteral("supply"), total(check.supplyTheoretical, check.supplyMeasured)},
        {QStringLiteral("extraction"), total(check.extractionTheoretical, check.extractionMeasured)},
        {QStringLiteral("difference"),
         QJsonObject{{QStringLiteral("deviation_m3h"), flowJson(check.difference)},
                     {QStringLiteral("deviation_percent"), percentJson(check.differencePercent)},
                     {QStringLiteral("status"), statusText(check.totals)}}},
        {QStringLiteral("tolerance_percent"), check.tolerancePercent},
        {QStringLiteral("verdict"), check.verdict()},
        {QStringLiteral("state"), state(check)},
    };
    // toJson yields UTF-8 bytes, and Indented puts each member on its own line.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace veltrix::reports
