/*
 * Computes a dwelling's balance check from a project. Each named dry room's unit flows and each
 * named wet room's valve flows are summed and set against that room's theoretical flow. The
 * measured supply total is then set against the measured extraction total. checkBalance fills a
 * BalanceCheck by running addRooms once per side, supply first, so the rooms list keeps that
 * order. balanced and verdict read only that result, and the remaining functions turn statuses,
 * sides and signed figures into the texts the pages and exports show.
 */
#include "reports/balance.h"

#include "app/numbers.h"
#include "app/settings.h"

#include <cmath>

namespace veltrix::reports {

namespace {

// Rooms and totals add unit and valve slots 0 to 4, as the measured totals of the pages and the report
// do, so that the rooms of a side add up to its total.
constexpr int kSummedSlots = 5;
static_assert(kSummedSlots <= kUnitArray, "the sums stay within the unit and valve slots");

// The largest tolerance that still checks anything.
constexpr double kMaxTolerance = 100.0;

double measuredSum(const RUIMTES& room) {
    double sum = 0;
    for (int s = 0; s < kSummedSlots; ++s)
        sum += double(room.Toestel[std::size_t(s)].fQmeasured);
    return sum;
}

double measuredSum(const VALVEROOM& room) {
    double sum = 0;
    for (int s = 0; s < kSummedSlots; ++s)
        sum += double(room.Valve[std::size_t(s)].fQmeasured);
    return sum;
}

// Beyond the tolerance, either way; a deviation of exactly the tolerance is still within it.
BalanceStatus judge(double percent, double tolerance) {
    // At a tolerance of 10, a deviation of 10.0 % or -10.0 % stays Within, while 10.1 % or -10.1 %
    // is Outside.
    return std::abs(percent) > tolerance ? BalanceStatus::Outside : BalanceStatus::Within;
}

template <typename Room>
void addRooms(BalanceCheck& check, const std::array<Room, kRoomArray>& rooms, BalanceSide side,
              double& measuredTotal, double& theoreticalTotal) {
    // Every slot's measured flow counts toward the side's measured total before unnamed rooms are
    // skipped, named or not. The theoretical total takes only named rooms.
    for (int r = 0; r < kRoomsUsed; ++r) {
        const Room& room = rooms[std::size_t(r)];
        measuredTotal += measuredSum(room);
        if (room.sRuimteNaam.isEmpty()) continue;
        RoomBalance b;
        b.side = side;
        b.room = room.sRuimteNaam;
        b.theoretical = double(room.fQTheroretical);
        b.measured = measuredSum(room);
        b.deviation = b.measured - b.theoretical;
        // With a theoretical 50 and a measured 56, the deviation is 6 and the percentage 12, which
        // is Outside at tolerance 10. At a theoretical 0 the percentage stays empty instead of
        // dividing by zero.
        if (b.theoretical > 0) b.deviationPercent = 100.0 * b.deviation / b.theoretical;
        theoreticalTotal += b.theoretical;
        // A measured sum of exactly 0 marks the room NotMeasured whatever its theoretical flow, so
        // it counts neither as outside nor as within.
        if (b.measured == 0) {
            b.status = BalanceStatus::NotMeasured;
            ++check.roomsNotMeasured;
        } else {
            // A room without a theoretical flow has nothing to be held against: only its measurement
            // is there to see.
            b.status = b.deviationPercent ? judge(*b.deviationPercent, check.tolerancePercent)
                                          : BalanceStatus::Within;
            if (b.status == BalanceStatus::Outside) ++check.roomsOutside;
        }
        check.rooms << b;
    }
}

QString oneDecimal(double value) {
    return formatOneDecimal(value);
}

// One room takes the singular; any other count, 0 included, takes the plural.
QString roomCount(int count, Wording say) {
    return worded(say, count == 1 ? QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "%1 room"))
                                  : QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "%1 rooms")))
        .arg(count);
}

} // namespace

double balanceTolerance(const Settings& settings) {
    const std::optional<double> typed =
        toTypedReal(settings.value(QStringLiteral("Balance"), QStringLiteral("Tolerance"), QString()));
    // A missing key, text that is no number, 0, negative values and anything above 100 all fall
    // back to the default, so 150 gives 10.
    return typed && *typed > 0 && *typed <= kMaxTolerance ? *typed : kDefaultBalanceTolerance;
}

BalanceCheck checkBalance(const Project& project, double tolerancePercent) {
    BalanceCheck check;
    check.tolerancePercent = tolerancePercent;
    addRooms(check, project.Ruimte, BalanceSide::Supply, check.supplyMeasured, check.supplyTheoretical);
    addRooms(check, project.ValveRoom, BalanceSide::Extraction, check.extractionMeasured,
             check.extractionTheoretical);
    // Supply 110 and extraction 100 give a difference of +10 m3/h, which is 10 % of the extraction
    // and Within at tolerance 10. With extraction at 0 there is no percentage, and totals stays
    // NotMeasured.
    check.difference = check.supplyMeasured - check.extractionMeasured;
    if (check.extractionMeasured > 0)
        check.differencePercent = 100.0 * check.difference / check.extractionMeasured;
    // Either side still at 0 is a side not measured yet, not an imbalance of the whole flow.
    if (check.supplyMeasured > 0 && check.differencePercent)
        check.totals = judge(*check.differencePercent, tolerancePercent);
    return check;
}

bool BalanceCheck::balanced() const {
    // Totals left NotMeasured, because either side is at 0, keep the check from being balanced
    // even when every room is within.
    return totals == BalanceStatus::Within && roomsOutside == 0 && roomsNotMeasured == 0;
}

QString BalanceCheck::verdict(Wording wording) const {
    // Each fixed piece worded (English by default), the figures put in after.
    const auto say = [wording](const QString& english) { return worded(wording, english); };
    if (supplyMeasured == 0 && extractionMeasured == 0)
        return say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Not checked: no flows measured yet")));
    const QString tolerance = formatGeneral(tolerancePercent) + QStringLiteral(" %");
    // The heading is Balanced only when balanced() holds, Out of balance when the totals or any
    // room exceed the tolerance, and Incomplete otherwise. The export uses the text before the
    // first colon as its state word, so a heading must not contain one.
    QString line = say(balanced() ? QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Balanced"))
                       : totals == BalanceStatus::Outside || roomsOutside > 0
                           ? QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Out of balance"))
                           : QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Incomplete")));
    line +=
        say(QStringLiteral(
                QT_TRANSLATE_NOOP("Veltrix", ": supply %1 m3/h, extraction %2 m3/h, difference %3 m3/h")))
            .arg(oneDecimal(supplyMeasured), oneDecimal(extractionMeasured), signedOneDecimal(difference));
    if (differencePercent) line += QStringLiteral(" (%1 %)").arg(signedOneDecimal(*differencePercent));
    if (totals == BalanceStatus::Outside)
        line += say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", " outside %1"))).arg(tolerance);
    if (supplyMeasured == 0)
        line += say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "; no supply measured")));
    if (extractionMeasured == 0)
        line += say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "; no extraction measured")));
    if (roomsOutside > 0)
        line += say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "; %1 outside %2")))
                    .arg(roomCount(roomsOutside, wording), tolerance);
    if (roomsNotMeasured > 0)
        line += say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "; %1 not measured")))
                    .arg(roomCount(roomsNotMeasured, wording));
    // This is added only when at least one named room was checked, since measured totals can come
    // from unnamed slots alone.
    if (roomsOutside == 0 && roomsNotMeasured == 0 && !rooms.isEmpty())
        line += say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "; every room within %1"))).arg(tolerance);
    return line;
}

// These are plain words, not registered for translation, as the CSV and JSON status fields write
// them.
QString statusText(BalanceStatus status) {
    switch (status) {
    case BalanceStatus::Within:
        return QStringLiteral("ok");
    case BalanceStatus::Outside:
        return QStringLiteral("outside tolerance");
    case BalanceStatus::NotMeasured:
        // NotMeasured breaks out to the closing return, so every path yields a text.
        break;
    }
    return QStringLiteral("not measured");
}

// Unlike statusText, the two marked texts are registered for translation.
QString statusMark(BalanceStatus status) {
    switch (status) {
    case BalanceStatus::Within:
        return QStringLiteral("ok");
    case BalanceStatus::Outside:
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "! outside"));
    case BalanceStatus::NotMeasured:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "? not measured"));
}

QString sideText(BalanceSide side) {
    return side == BalanceSide::Supply ? QStringLiteral("Supply") : QStringLiteral("Extraction");
}

QString signedOneDecimal(double value) {
    // Rounding before the zero test makes -0.04 print as "0.0" rather than "-0.0". std::round
    // takes halves away from zero, so 0.25 gives "+0.3". A negative value gets its minus sign from
    // QString::number.
    const double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == 0) return QStringLiteral("0.0");
    return (rounded > 0 ? QStringLiteral("+") : QString()) + QString::number(rounded, 'f', 1);
}

} // namespace veltrix::reports
