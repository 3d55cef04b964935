#include "reports/measurement_pages.h"

#include "app/language.h"
#include "app/numbers.h"
#include "project/project_controller.h"
#include "project/project_file.h"
#include "reports/balance.h"

#include "app/scope_exit.h"

#include <optional>

namespace veltrix {

namespace {

// The colour of the edits an auditor fills in, and of one whose text is refused.
const QString kEntryColour = QStringLiteral("yellow");
const QString kRefusedColour = QStringLiteral("red");

// Rooms per page, and the unit slots the grand totals add: one more than a page shows, so that a
// flow measured on a fifth unit of a room still counts.
constexpr int kRoomsPerPage = kEntryRows;
constexpr int kTotalledSlots = 5;
static_assert(kTotalledSlots <= kUnitArray, "the totals stay within the unit and valve slots");
// From this many rooms on there is more than one page.
constexpr int kPagingFrom = 5;

// What differs between refresh units and valves, so that one code fills both pages.
auto& slotsOf(RUIMTES& room) {
    return room.Toestel;
}
auto& slotsOf(VALVEROOM& room) {
    return room.Valve;
}
const auto& slotsOf(const RUIMTES& room) {
    return room.Toestel;
}
const auto& slotsOf(const VALVEROOM& room) {
    return room.Valve;
}
// A unit slot is in use when its serial number sorts after "0" as text, a valve slot when it has a
// flow to set.
bool inUse(const TOESTELLEN& unit) {
    return unit.sSerialNr > QLatin1String("0");
}
bool inUse(const VALVES& valve) {
    return valve.fQnomToSet > 0;
}
QString& referenceName(TOESTELLEN& unit) {
    return unit.sRefreshRefrenceName;
}
QString& referenceName(VALVES& valve) {
    return valve.sValveRefrenceName;
}

// The room a page row shows, or none beyond the room slots (the slot after them holds a room still
// being entered, which is no room of the project yet).
template <typename Room> Room* roomAt(std::array<Room, kRoomArray>& rooms, int index) {
    return index >= 0 && index < kRoomsUsed ? &rooms[std::size_t(index)] : nullptr;
}

template <typename Room> int countRooms(const std::array<Room, kRoomArray>& rooms) {
    int count = 0;
    for (int r = 0; r < kRoomsUsed; ++r)
        if (!rooms[std::size_t(r)].sRuimteNaam.isEmpty()) ++count;
    return count;
}

template <typename Room> double measuredSum(const Room& room, int slotCount) {
    double sum = 0;
    for (int u = 0; u < slotCount; ++u)
        sum += double(slotsOf(room)[std::size_t(u)].fQmeasured);
    return sum;
}

// Each row's sum over its room's four slots, shown or not, and the grand total over every room.
template <typename Room>
void showTotals(std::array<Room, kRoomArray>& rooms, const std::array<EntryRow, kEntryRows>& rows, int start,
                Field& total) {
    for (int n = 0; n < kEntryRows; ++n) {
        const Room* room = roomAt(rooms, start + n);
        rows[std::size_t(n)].total->setText(formatOneDecimal(room ? measuredSum(*room, kUnitsPerRoom) : 0.0));
    }
    double grand = 0;
    for (int r = 0; r < kRoomsUsed; ++r)
        grand += measuredSum(rooms[std::size_t(r)], kTotalledSlots);
    total.setText(formatOneDecimal(grand));
}

// Shows the rooms of the page position; with fewer than five rooms there is one page only, and the
// position goes back to it.
template <typename Room>
void fillPage(std::array<Room, kRoomArray>& rooms, const std::array<EntryRow, kEntryRows>& rows, int& start,
              Field& previous, Field& next, Field& total) {
    const bool paging = countRooms(rooms) >= kPagingFrom;
    previous.setEnabled(paging);
    next.setEnabled(paging);
    if (!paging) start = 0;

    for (int n = 0; n < kEntryRows; ++n) {
        const EntryRow& row = rows[std::size_t(n)];
        Room* room = roomAt(rooms, start + n);
        if (!room || room->sRuimteNaam.isEmpty()) {
            row.panel->setVisible(false);
            continue;
        }
        row.panel->setVisible(true);
        row.name->setText(room->sRuimteNaam);
        row.qnom->setText(formatWhole(double(room->fQTheroretical)));
        for (int u = 0; u < int(row.boxes.size()); ++u) {
            const EntryBox& box = row.boxes[std::size_t(u)];
            auto& slot = slotsOf(*room)[std::size_t(u)];
            if (!inUse(slot)) {
                box.panel->setVisible(false);
                continue;
            }
            box.panel->setVisible(true);
            box.name->setText(referenceName(slot));
            box.qnom->setText(formatGeneral(double(slot.fQnomToSet)));
            box.measured->setText(formatGeneral(double(slot.fQmeasured)));
            box.measured->setColor(kEntryColour);
        }
    }
    showTotals(rooms, rows, start, total);
}

void pageForward(int& start, int roomCount) {
    const int last = kRoomsPerPage * (roomCount / kRoomsPerPage);
    start += kRoomsPerPage;
    if (start >= last) start = last;
}

void pageBack(int& start) {
    start -= kRoomsPerPage;
    if (start <= 0) start = 0;
}

struct Place {
    int row = 0;
    int slot = 0;
};

// Where on the page an entry edit sits, if it is one of the page's edits of that kind.
std::optional<Place> placeOf(const std::array<EntryRow, kEntryRows>& rows, const Field& edit,
                             Field* EntryBox::*kind) {
    for (int n = 0; n < kEntryRows; ++n)
        for (int j = 0; j < int(rows[std::size_t(n)].boxes.size()); ++j)
            if (rows[std::size_t(n)].boxes[std::size_t(j)].*kind == &edit) return Place{n, j};
    return std::nullopt;
}

// The unit or valve that an entry edit of the page shows, or none.
template <typename Room>
auto* slotOf(std::array<Room, kRoomArray>& rooms, const std::array<EntryRow, kEntryRows>& rows, int start,
             const Field& edit, Field* EntryBox::*kind) {
    decltype(&slotsOf(rooms[0])[0]) slot = nullptr;
    if (const std::optional<Place> place = placeOf(rows, edit, kind))
        if (Room* room = roomAt(rooms, start + place->row)) slot = &slotsOf(*room)[std::size_t(place->slot)];
    return slot;
}

// A measured flow as typed: digits with "," or "." as the decimal point. An emptied field is no
// flow: 0. Anything else is refused visibly, left as typed for the auditor to correct, and counts as
// 0 until then.
std::optional<float> typedFlow(const Field& edit) {
    if (edit.text().trimmed().isEmpty()) return 0.0f;
    const std::optional<double> flow = toTypedReal(edit.text());
    if (!flow || *flow < 0) return std::nullopt;
    return float(*flow);
}

// How one room stands, in the words and marks the report prints, so that a row outside the tolerance
// reads as such without its colour.
QString roomBalanceText(const reports::RoomBalance& room) {
    if (room.status == reports::BalanceStatus::NotMeasured) return reports::statusMark(room.status);
    QString text = reports::signedOneDecimal(room.deviation) + QStringLiteral(" m3/h");
    if (room.deviationPercent)
        text +=
            QStringLiteral(" (") + reports::signedOneDecimal(*room.deviationPercent) + QStringLiteral(" %)");
    return (room.status == reports::BalanceStatus::Outside ? QStringLiteral("! ") : QString()) + text;
}

const QString kOutsideColour = QStringLiteral("red");
const QString kNotMeasuredColour = QStringLiteral("gray");

// Each shown row's room with its deviation; rows of rooms beyond the check (none) stay empty.
void showRoomBalances(const reports::BalanceCheck& check, reports::BalanceSide side,
                      const std::array<EntryRow, kEntryRows>& rows,
                      const std::array<QString, kEntryRows>& names) {
    for (int n = 0; n < kEntryRows; ++n) {
        Field& label = *rows[std::size_t(n)].balance;
        const reports::RoomBalance* found = nullptr;
        for (const reports::RoomBalance& room : check.rooms)
            if (room.side == side && !names[std::size_t(n)].isEmpty() && room.room == names[std::size_t(n)])
                found = &room;
        label.setText(found ? roomBalanceText(*found) : QString());
        label.setTextColor(!found || found->status == reports::BalanceStatus::Within ? QString()
                           : found->status == reports::BalanceStatus::Outside        ? kOutsideColour
                                                                                     : kNotMeasuredColour);
    }
}

template <typename Room>
std::array<QString, kEntryRows> shownRooms(std::array<Room, kRoomArray>& rooms, int start) {
    std::array<QString, kEntryRows> names;
    for (int n = 0; n < kEntryRows; ++n)
        if (const Room* room = roomAt(rooms, start + n)) names[std::size_t(n)] = room->sRuimteNaam;
    return names;
}

} // namespace

MeasurementPages::MeasurementPages(Session& session, MeasurementPagesModel& page,
                                   GeneralInfoModel& generalInfo, ProjectController& projects,
                                   QObject* parent)
    : QObject(parent), m_s(session), m_projects(projects), m_p(projects.project()), m_page(page) {
    page.on(page.btnVolgendePagina, Event::Click, [this]() { btnVolgendePaginaClick(); });
    page.on(page.btnVorigePagina, Event::Click, [this]() { btnVorigePaginaClick(); });
    page.on(page.btnVolgendeValveRoom, Event::Click, [this]() { btnVolgendeValveRoomClick(); });
    page.on(page.btnVorigeValveRoom, Event::Click, [this]() { btnVorigeValveRoomClick(); });

    // Each entry edit has its own handler; all of a kind share the same code.
    for (const EntryRow& row : m_page.refRows)
        for (const EntryBox& box : row.boxes) {
            page.on(*box.name, Event::Exit, [this, e = box.name]() { r1r1nExit(*e); });
            page.on(*box.measured, Event::Exit, [this, e = box.measured]() { r1r1qmExit(*e); });
            page.on(*box.measured, Event::Change, [this, e = box.measured]() { measuredTyped(*e); });
        }
    for (const EntryRow& row : m_page.valveRows)
        for (const EntryBox& box : row.boxes) {
            page.on(*box.name, Event::Exit, [this, e = box.name]() { e1r1nExit(*e); });
            page.on(*box.measured, Event::Exit, [this, e = box.measured]() { e1r1qmExit(*e); });
            page.on(*box.measured, Event::Change, [this, e = box.measured]() { measuredTyped(*e); });
        }
    // The general information is saved with the project: leaving any of its fields, typed in or
    // not, is a change to save.
    for (Field* info : generalInfo.fields())
        generalInfo.on(*info, Event::Exit, [this, info]() { r1r1nExit(*info); });
}

void MeasurementPages::btnAssignFieldsToArrayClick() {
    for (const EntryRow& row : m_page.refRows)
        for (const EntryBox& box : row.boxes) {
            box.name->setColor(kEntryColour);
            box.measured->setColor(kEntryColour);
        }
}

void MeasurementPages::btnAssingFieldsToArrayValvesClick() {
    for (const EntryRow& row : m_page.valveRows)
        for (const EntryBox& box : row.boxes) {
            box.name->setColor(kEntryColour);
            box.measured->setColor(kEntryColour);
        }
}

void MeasurementPages::btnFillInReportFieldsClick() {
    fillPage(m_p.Ruimte, m_page.refRows, m_nRefPageStart, m_page.btnVorigePagina, m_page.btnVolgendePagina,
             m_page.totalmeasref);
    showBalance();
}

void MeasurementPages::btnFillInReportFieldsValveClick() {
    fillPage(m_p.ValveRoom, m_page.valveRows, m_nValvePageStart, m_page.btnVorigeValveRoom,
             m_page.btnVolgendeValveRoom, m_page.totaalvalverooms);
    showBalance();
}

void MeasurementPages::btnVolgendePaginaClick() {
    pageForward(m_nRefPageStart, countRooms(m_p.Ruimte));
    btnFillInReportFieldsClick();
}

void MeasurementPages::btnVorigePaginaClick() {
    pageBack(m_nRefPageStart);
    btnFillInReportFieldsClick();
}

void MeasurementPages::btnVolgendeValveRoomClick() {
    pageForward(m_nValvePageStart, countRooms(m_p.ValveRoom));
    btnFillInReportFieldsValveClick();
}

void MeasurementPages::btnVorigeValveRoomClick() {
    pageBack(m_nValvePageStart);
    btnFillInReportFieldsValveClick();
}

void MeasurementPages::r1r1nExit(const Field& edit) {
    m_projects.bProjectChanged = true;
    if (TOESTELLEN* unit = slotOf(m_p.Ruimte, m_page.refRows, m_nRefPageStart, edit, &EntryBox::name))
        unit->sRefreshRefrenceName = edit.text();
}

float MeasurementPages::storedFlow(Field& edit) {
    const std::optional<float> flow = typedFlow(edit);
    if (!flow) {
        edit.setColor(kRefusedColour);
        m_s.message.error(
            QStringLiteral("Flow \"%1\" is no number: type digits, with \",\" or \".\" for decimals")
                .arg(edit.text()));
        return 0.0f;
    }
    edit.setColor(kEntryColour);
    return *flow;
}

void MeasurementPages::r1r1qmExit(Field& edit) {
    m_projects.bProjectChanged = true;
    if (TOESTELLEN* unit = slotOf(m_p.Ruimte, m_page.refRows, m_nRefPageStart, edit, &EntryBox::measured))
        unit->fQmeasured = storedFlow(edit);
    showTotals(m_p.Ruimte, m_page.refRows, m_nRefPageStart, m_page.totalmeasref);
    showBalance();
}

void MeasurementPages::e1r1nExit(const Field& edit) {
    m_projects.bProjectChanged = true;
    if (VALVES* valve = slotOf(m_p.ValveRoom, m_page.valveRows, m_nValvePageStart, edit, &EntryBox::name))
        valve->sValveRefrenceName = edit.text();
}

void MeasurementPages::e1r1qmExit(Field& edit) {
    m_projects.bProjectChanged = true;
    if (VALVES* valve = slotOf(m_p.ValveRoom, m_page.valveRows, m_nValvePageStart, edit, &EntryBox::measured))
        valve->fQmeasured = storedFlow(edit);
    showTotals(m_p.ValveRoom, m_page.valveRows, m_nValvePageStart, m_page.totaalvalverooms);
    showBalance();
}

void MeasurementPages::measuredTyped(const Field& edit) {
    // The flow being typed counts for the check as if it were stored; the project keeps what it had
    // until the edit is left, as leaving is what stores a flow.
    float* slot = nullptr;
    if (TOESTELLEN* unit = slotOf(m_p.Ruimte, m_page.refRows, m_nRefPageStart, edit, &EntryBox::measured))
        slot = &unit->fQmeasured;
    else if (VALVES* valve =
                 slotOf(m_p.ValveRoom, m_page.valveRows, m_nValvePageStart, edit, &EntryBox::measured))
        slot = &valve->fQmeasured;
    if (!slot) return;
    const float stored = *slot;
    *slot = typedFlow(edit).value_or(0.0f);
    const ScopeExit restore([slot, stored]() { *slot = stored; });
    showBalance();
}

void MeasurementPages::showBalance() {
    const reports::BalanceCheck check = reports::checkBalance(m_p, reports::balanceTolerance(m_s.settings));
    showRoomBalances(check, reports::BalanceSide::Supply, m_page.refRows,
                     shownRooms(m_p.Ruimte, m_nRefPageStart));
    showRoomBalances(check, reports::BalanceSide::Extraction, m_page.valveRows,
                     shownRooms(m_p.ValveRoom, m_nValvePageStart));
    const QString verdict = check.verdict(&Language::text);
    const QString colour = check.balanced() ? QString()
                           : check.totals == reports::BalanceStatus::Outside || check.roomsOutside > 0
                               ? kOutsideColour
                               : kNotMeasuredColour;
    for (Field* field : {&m_page.balanceVerdict_r, &m_page.balanceVerdict_e}) {
        field->setText(verdict);
        field->setTextColor(colour);
    }
}

} // namespace veltrix
