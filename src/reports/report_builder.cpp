#include "reports/report_builder.h"

#include "app/numbers.h"
#include "project/project_file.h"

#include <QColor>

#include <initializer_list>

namespace veltrix::reports {

namespace {

// The measured totals add unit and valve slots 0 to 4, one slot more than the pages show, as the
// measurement pages' own totals do; the valve table lists slots 0 to 4 likewise.
constexpr int kTotalledSlots = 5;
constexpr int kValveSlotsListed = 5;
static_assert(kTotalledSlots <= kUnitArray, "the totals stay within the unit and valve slots");
static_assert(kValveSlotsListed <= kUnitArray, "the table stays within the valve slots");

const QString kLineEnd = QStringLiteral("\n");
const QString kFlowUnit = QStringLiteral("m3/h");

// The columns of one table, filled row by row: every row gives every column one line, so the
// columns always hold the same number of lines.
class Table {
public:
    explicit Table(std::initializer_list<const char*> columns, bool required = true) {
        for (const char* c : columns)
            m_columns << ObjectText{QLatin1String(c), QString(), required};
    }
    // One row: the cells in column order; missing cells are empty lines.
    void addRow(std::initializer_list<QString> cells) {
        auto cell = cells.begin();
        for (ObjectText& column : m_columns) {
            if (cell != cells.end()) column.text += *cell++;
            column.text += kLineEnd;
        }
    }
    void appendTo(ObjectTexts& texts) const { texts << m_columns; }

private:
    ObjectTexts m_columns;
};

// A unit slot counts for the unit tables when its serial number sorts after "0" as text, which an
// empty slot and a cleared "0" do not.
bool listedUnit(const TOESTELLEN& unit) {
    return QString::compare(unit.sSerialNr, QStringLiteral("0")) > 0;
}

QString whole(float value) {
    return formatWhole(double(value));
}

QString general(float value) {
    return formatGeneral(double(value));
}

void addGeneralInfo(ObjectTexts& texts, const ReportInputs& inputs, int count) {
    const QStringList& names = generalInfoNames();
    for (int i = 0; i < count && i < names.size(); ++i)
        texts << ObjectText{names[i], inputs.generalInfo.value(names[i])};
}

// Rows of the refresh units: rooms 0 to 14 with a name, their listed unit slots 0 to 3. The auditor
// report prints the flow unit beside them, the product report the addresses.
enum class UnitColumns { Auditor, Product };

void addUnitTable(ObjectTexts& texts, const Project& project, UnitColumns kind) {
    Table auditor{"TName", "TRefName", "TrefTheo", "TRefMeas", "UnitRef"};
    Table product{"TName", "TRefName", "TrefTheo", "TRefMeas", "RefSerialNr", "RefSite", "RefGroup", "RefID"};
    for (int r = 0; r < kRoomsUsed; ++r) {
        const RUIMTES& room = project.Ruimte[std::size_t(r)];
        if (room.sRuimteNaam.isEmpty()) continue;
        for (int u = 0; u < kUnitsPerRoom; ++u) {
            const TOESTELLEN& unit = room.Toestel[std::size_t(u)];
            if (!listedUnit(unit)) continue;
            if (kind == UnitColumns::Auditor)
                auditor.addRow({room.sRuimteNaam, unit.sRefreshRefrenceName, whole(unit.fQnomToSet),
                                whole(unit.fQmeasured), kFlowUnit});
            else
                product.addRow({room.sRuimteNaam, unit.sRefreshRefrenceName, whole(unit.fQnomToSet),
                                whole(unit.fQmeasured), unit.sSerialNr, unit.sSite, unit.sGroup, unit.sID});
        }
    }
    (kind == UnitColumns::Auditor ? auditor : product).appendTo(texts);
}

void addValveTable(ObjectTexts& texts, const Project& project) {
    Table table{"TNameExh", "TexhVentielName", "RexhTheo", "TexhMeas", "UnitExh"};
    for (int r = 0; r < kRoomsUsed; ++r) {
        const VALVEROOM& room = project.ValveRoom[std::size_t(r)];
        if (room.sRuimteNaam.isEmpty()) continue;
        for (int v = 0; v < kValveSlotsListed; ++v) {
            const VALVES& valve = room.Valve[std::size_t(v)];
            if (!(valve.fQnomToSet > 0)) continue;
            const QString name = valve.sValveRefrenceName.isEmpty()
                                     ? QStringLiteral("Valve ") + QString::number(v)
                                     : valve.sValveRefrenceName;
            table.addRow(
                {room.sRuimteNaam, name, general(valve.fQnomToSet), general(valve.fQmeasured), kFlowUnit});
        }
    }
    table.appendTo(texts);
}

// Rows of the exhaust boxes: per box in use, per room it serves, the units of the project room of
// that name (exact, letter case included). The box itself is printed on its first row only.
void addBoxTable(ObjectTexts& texts, const Project& project) {
    Table table{"TNameExh", "ExhSite", "ExhGroup", "ExhID", "ExhSerialNr", "TName2", "RefSerialNr2"};
    for (int b = 0; b < kBoxesUsed; ++b) {
        const EXHBOX& box = project.ExhBox[std::size_t(b)];
        if (box.sSerialNr.isEmpty()) continue;
        bool firstRow = true;
        for (int br = 0; br < kBoxRoomsUsed; ++br) {
            const QString& served = box.Ruimte[std::size_t(br)].sRuimteNaam;
            if (served.isEmpty()) continue;
            for (int r = 0; r < kRoomsUsed; ++r) {
                const RUIMTES& room = project.Ruimte[std::size_t(r)];
                if (room.sRuimteNaam.isEmpty() || room.sRuimteNaam != served) continue;
                for (int u = 0; u < kUnitsPerRoom; ++u) {
                    const TOESTELLEN& unit = room.Toestel[std::size_t(u)];
                    if (unit.sSerialNr.isEmpty()) continue;
                    if (firstRow)
                        table.addRow({QStringLiteral("Exhaust box ") + QString::number(b), box.sSite,
                                      box.sGroup, box.sID, box.sSerialNr, served, unit.sSerialNr});
                    else
                        table.addRow({{}, {}, {}, {}, {}, served, unit.sSerialNr});
                    firstRow = false;
                }
            }
        }
    }
    table.appendTo(texts);
}

QString totalText(const QString& total) {
    return QStringLiteral("   ") + total + QStringLiteral(" m3/h");
}

QString percentText(const std::optional<double>& percent) {
    return percent ? signedOneDecimal(*percent) + QStringLiteral(" %") : QString();
}

// The balance check, in objects a template may lack: a template made before the check renders as it
// did. Every row carries its status in words, which survive printing in black and white.
void addBalance(ObjectTexts& texts, const Project& project, double tolerance) {
    const BalanceCheck check = checkBalance(project, tolerance);
    Table rows{{"BalRoom", "BalSide", "BalTheo", "BalMeas", "BalDev", "BalDevPct", "BalMark"}, false};
    for (const RoomBalance& room : check.rooms)
        rows.addRow({room.room, sideText(room.side), formatOneDecimal(room.theoretical),
                     formatOneDecimal(room.measured), signedOneDecimal(room.deviation),
                     percentText(room.deviationPercent), statusMark(room.status)});
    rows.appendTo(texts);
    const QString unit = QStringLiteral(" m3/h");
    QString difference = signedOneDecimal(check.difference) + unit;
    if (check.differencePercent)
        difference += QStringLiteral(" (") + percentText(check.differencePercent) + QLatin1Char(')');
    texts << ObjectText{QStringLiteral("BalSupply"), formatOneDecimal(check.supplyMeasured) + unit, false}
          << ObjectText{QStringLiteral("BalExtraction"), formatOneDecimal(check.extractionMeasured) + unit,
                        false}
          << ObjectText{QStringLiteral("BalDifference"), difference, false}
          << ObjectText{QStringLiteral("BalDiffMark"), statusMark(check.totals), false}
          << ObjectText{QStringLiteral("BalTolerance"),
                        QStringLiteral("Tolerance: ") + formatGeneral(tolerance) +
                            QStringLiteral(" % either way"),
                        false}
          << ObjectText{QStringLiteral("BalVerdict"), check.verdict(), false};
}

} // namespace

const QStringList& generalInfoNames() {
    // The report objects carry the names the project file keeps the fields under.
    return generalInfoKeys();
}

MeasuredTotals wholeMeasuredTotals(const Project& project) {
    double units = 0;
    double valves = 0;
    for (int r = 0; r < kRoomsUsed; ++r)
        for (int s = 0; s < kTotalledSlots; ++s) {
            units += double(project.Ruimte[std::size_t(r)].Toestel[std::size_t(s)].fQmeasured);
            valves += double(project.ValveRoom[std::size_t(r)].Valve[std::size_t(s)].fQmeasured);
        }
    return {formatWhole(units), formatWhole(valves)};
}

ObjectTexts auditorReportTexts(const Project& project, const ReportInputs& inputs,
                               const MeasuredTotals& totals) {
    ObjectTexts texts;
    texts << ObjectText{QStringLiteral("TotToe"), totalText(totals.units)}
          << ObjectText{QStringLiteral("TotAf"), totalText(totals.valves)};
    addGeneralInfo(texts, inputs, int(generalInfoNames().size()));
    addUnitTable(texts, project, UnitColumns::Auditor);
    addValveTable(texts, project);
    addBalance(texts, project, inputs.balanceTolerance);
    texts << ObjectText{QLatin1String(kProjectNameObject), inputs.projectName, false};
    return texts;
}

ObjectTexts productReportTexts(const Project& project, const ReportInputs& inputs) {
    ObjectTexts texts;
    addGeneralInfo(texts, inputs, kProductGeneralInfo);
    addUnitTable(texts, project, UnitColumns::Product);
    addBoxTable(texts, project);
    texts << ObjectText{QLatin1String(kProjectNameObject), inputs.projectName, false};
    return texts;
}

QStringList fillReport(ReportTemplate& report, const ObjectTexts& texts) {
    QStringList missing;
    auto lacks = [&missing](const QString& name) {
        if (!missing.contains(name)) missing << name;
    };
    for (const ObjectText& t : texts)
        if (!report.setText(t.name, t.text) && t.required) lacks(t.name);
    if (!report.setColors(QLatin1String(kSeparatorLine), Qt::white, Qt::white))
        lacks(QLatin1String(kSeparatorLine));
    return missing;
}

} // namespace veltrix::reports
