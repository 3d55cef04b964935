#pragma once

#include "app/language.h"

#include "project/project_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace veltrix {
class Settings;
}

namespace veltrix::reports {

// The balance check of a dwelling: the measured supply against the measured extraction, and every
// room's measured flow against its theoretical one, judged against a tolerance in percent. Pure: the
// figures of the project as it is, no fields, no files.

// The tolerance when the settings name none, in percent either way.
inline constexpr double kDefaultBalanceTolerance = 10.0;

// The tolerance in the settings file ("[Balance] Tolerance=10", a section of our own); the default
// when the key is absent or holds no positive number. "," is read as a decimal point too, since the
// file is edited by hand.
double balanceTolerance(const Settings& settings);

// How a figure stands against the tolerance. A room whose flows all read 0 has not been measured yet:
// that is no deviation of -100 %.
enum class BalanceStatus { Within, Outside, NotMeasured };

// Whether a room is supplied (a dry room with refresh units) or extracted (a wet room with valves).
enum class BalanceSide { Supply, Extraction };

struct RoomBalance {
    BalanceSide side = BalanceSide::Supply;
    QString room;
    double theoretical = 0;                 // the room's theoretical flow, m3/h
    double measured = 0;                    // the sum of its units' or valves' measured flows, m3/h
    double deviation = 0;                   // measured - theoretical, m3/h
    std::optional<double> deviationPercent; // of the theoretical flow; none when that is 0
    BalanceStatus status = BalanceStatus::NotMeasured;
};

struct BalanceCheck {
    double tolerancePercent = kDefaultBalanceTolerance;
    double supplyMeasured = 0;
    double supplyTheoretical = 0;
    double extractionMeasured = 0;
    double extractionTheoretical = 0;
    double difference = 0;                   // supply - extraction, m3/h
    std::optional<double> differencePercent; // of the extraction; none when nothing is extracted
    BalanceStatus totals = BalanceStatus::NotMeasured;
    QList<RoomBalance> rooms; // dry rooms in slot order, then wet rooms in slot order
    int roomsOutside = 0;
    int roomsNotMeasured = 0;

    // Every room measured and within the tolerance, and the totals too.
    bool balanced() const;
    // One line an auditor reads at a glance; in English, or each fixed piece as `say` words it (the
    // window's language).
    QString verdict(Wording say = nullptr) const;
};

BalanceCheck checkBalance(const Project& project, double tolerancePercent);

// The words of a status, for tables that are printed in black and white: "ok", "outside tolerance",
// "not measured".
QString statusText(BalanceStatus status);
// The status as a table cell: "!" marks a row outside the tolerance, "?" one not measured.
QString statusMark(BalanceStatus status);
// "Supply" or "Extraction".
QString sideText(BalanceSide side);
// A flow or a percentage with its sign and one decimal: "+5.0", "-12.0", "0.0".
QString signedOneDecimal(double value);

} // namespace veltrix::reports
