#include "project/valve_rooms_page.h"

#include "project/code_tables.h"
#include "project/flow_entry.h"
#include "project/project_controller.h"
#include "project/valve_flows.h"

#include <array>

namespace veltrix {

namespace {

// The slider's widest range, set before the function's own so that any earlier range lets the
// position reach the function's maximum.
constexpr int kSliderMin = 0;
constexpr int kSliderMax = 999;

const QString kZeroFlow = QStringLiteral("Room flow is 0, set the room flow");

} // namespace

ValveRoomsPage::ValveRoomsPage(Session& session, ValveRoomsPageModel& page, ProjectController& projects,
                               QObject* parent)
    : QObject(parent), m_s(session), m_projects(projects), m_p(projects.project()), m_page(page) {
    page.on(page.BitBtn49, Event::Click, [this]() { BitBtn49Click(); });
    page.on(page.BitBtn45, Event::Click, [this]() { BitBtn45Click(); });
    page.on(page.exvalves, Event::Click, [this]() { exvalvesClick(); });
    page.on(page.BitBtn57, Event::Click, [this]() { BitBtn57Click(); });
    page.on(page.BitBtn58, Event::Click, [this]() { BitBtn58Click(); });
    page.on(page.dspValvesRoomName, Event::KeyPress, [this]() { dspValvesRoomNameKeyUp(); });
    // Pictures and their captions carry the function code as their tag.
    const std::array<std::pair<Field*, Field*>, 5> functions{{{&page.Image9, &page.StaticText134},
                                                              {&page.Image10, &page.StaticText135},
                                                              {&page.Image11, &page.StaticText136},
                                                              {&page.Image12, &page.StaticText144},
                                                              {&page.Image13, &page.StaticText148}}};
    for (int tag = 1; tag <= int(functions.size()); ++tag) {
        const auto& [picture, caption] = functions[std::size_t(tag - 1)];
        page.on(*picture, Event::Click, [this, tag]() { Image9Click(tag); });
        page.on(*caption, Event::Click, [this, tag]() { StaticText134Click(tag); });
    }
    page.on(page.BitBtn61, Event::Click, [this]() { BitBtn61Click(); });
    page.on(page.ScrollBar2, Event::Change, [this]() { ScrollBar2Change(); });
    // The flow may be typed beside the slider: Enter or leaving the edit takes it.
    page.on(page.dspM3HValvesRoom, Event::Change, [this]() { m_flowTyped = true; });
    page.on(page.dspM3HValvesRoom, Event::Exit, [this]() { dspM3HValvesRoomExit(); });
    page.on(page.dspM3HValvesRoom, Event::KeyPress, [this]() { dspM3HValvesRoomExit(); });
    page.on(page.BitBtn59, Event::Click, [this]() { BitBtn59Click(); });
    page.on(page.BitBtn60, Event::Click, [this]() { BitBtn60Click(); });
    page.on(page.btnAddValveToValveRoom, Event::Click, [this]() { btnAddValveToValveRoomClick(); });
    const std::array<Field*, kUnitsPerRoom> deleteButtons{&page.btnDeleteValveInRoom, &page.BitBtn52,
                                                          &page.BitBtn54, &page.BitBtn55};
    for (int slot = 0; slot < kUnitsPerRoom; ++slot)
        page.on(*deleteButtons[std::size_t(slot)], Event::Click,
                [this, slot]() { btnDeleteValveInRoomClick(slot); });
}

int ValveRoomsPage::selectedSlot() const {
    // List line i is wet-room slot i: slots never have gaps.
    const int line = m_page.exvalves.index();
    if (line < 0 || line >= kRoomsUsed || !isWetRoomInUse(m_p.ValveRoom[line])) return -1;
    return line;
}

void ValveRoomsPage::showRoomList() {
    m_page.pexvalves.setVisible(true);
    m_page.pValves.setVisible(true);
}

void ValveRoomsPage::BitBtn49Click() {
    m_projects.bProjectChanged = true;
    // A new entry starts from nothing: a scratch room read from a project file would otherwise
    // bring its valves into the new room.
    m_p.ValveRoom[kScratchRoom] = VALVEROOM{};
    m_page.dspValvesRoomName.setText(QString());
    m_page.pexvalves.setVisible(false);
    m_page.pValves.setVisible(false);
    // The view gives the name edit the keyboard as the panel appears.
    m_page.pEnterValvesRoomName.setVisible(true);
}

void ValveRoomsPage::BitBtn57Click() {
    m_page.pEnterValvesRoomName.setVisible(false);
    showRoomList();
    exvalvesClick();
}

void ValveRoomsPage::BitBtn58Click() {
    const QString name = m_page.dspValvesRoomName.text();
    if (name.isEmpty()) {
        m_s.message.attention(QStringLiteral("Valves room name empty, enter a room name"));
        return;
    }
    if (findWetRoom(m_p, name) >= 0) {
        m_s.message.attention(QStringLiteral("Valve room name exists, change name"));
        return;
    }
    m_p.ValveRoom[kScratchRoom].sRuimteNaam = name;
    m_page.pEnterValvesRoomName.setVisible(false);
    m_page.pvalvesroomfunction.setVisible(true);
}

void ValveRoomsPage::Image9Click(int tag) {
    m_p.ValveRoom[kScratchRoom].nFunctie = tag;
    m_page.pvalvesroomfunction.setVisible(false);
    m_page.pValvesRoomNameM3H.setVisible(true);
    const FlowRange range = wetRoomFlowRange(tag);
    m_p.nQMinRoom = range.min;
    m_p.nQMaxRoom = range.max;
    Field& slider = m_page.ScrollBar2;
    slider.setRange(kSliderMin, kSliderMax);
    slider.setPosition(m_p.nQMaxRoom);
    slider.setRange(m_p.nQMinRoom, m_p.nQMaxRoom);
    // Moving the slider is a change like any other: the flow and the preview total follow.
    ScrollBar2Change();
}

void ValveRoomsPage::StaticText134Click(int tag) {
    // The caption under a picture is read as the same choice: left with the slider of an earlier room
    // (or of none, 0 in 0 to 999), the flow would start outside the function's range.
    Image9Click(tag);
}

void ValveRoomsPage::BitBtn61Click() {
    m_page.pvalvesroomfunction.setVisible(false);
    m_page.pEnterValvesRoomName.setVisible(true);
}

void ValveRoomsPage::ScrollBar2Change() {
    // The edit shows the slider's flow again; nothing typed is left to take.
    m_flowTyped = false;
    const int flow = m_page.ScrollBar2.position();
    m_page.dspM3HValvesRoom.setText(QString::number(flow));
    // A preview: the rooms already entered and the one whose flow is being set.
    m_p.fTotalM3HValves = valveFlowTotal(m_p) + float(flow);
    m_page.dspTotalM3HValves.setText(wholeFlow(m_p.fTotalM3HValves));
}

bool ValveRoomsPage::dspM3HValvesRoomExit() {
    // Only what the technician typed since the slider last moved: the slider is the flow otherwise.
    if (!m_flowTyped) return true;
    if (!takeTypedRoomFlow(m_page.ScrollBar2, m_page.dspM3HValvesRoom.text(), m_s.message)) return false;
    ScrollBar2Change();
    return true;
}

void ValveRoomsPage::BitBtn59Click() {
    m_page.pValvesRoomNameM3H.setVisible(false);
    m_page.pvalvesroomfunction.setVisible(true);
}

void ValveRoomsPage::BitBtn60Click() {
    // A flow typed and not yet taken (the click came before the edit was left) counts as typed; one
    // that is refused keeps the technician on this step.
    if (!dspM3HValvesRoomExit()) return;
    const int flow = m_page.ScrollBar2.position();
    // A room without flow gets no valve (a share of 0 is no valve), so it is not stored either.
    if (flow <= 0) {
        m_s.message.attention(kZeroFlow);
        return;
    }
    m_p.ValveRoom[kScratchRoom].fQTheroretical = float(flow);
    m_page.pValvesRoomNameM3H.setVisible(false);
    showRoomList();
    const int slot = commitWetRoom(m_p);
    if (slot < 0) {
        m_s.message.attention(QStringLiteral("Maximum number of valve rooms reached, room not added"));
        // The total drops the preview of the room that was not added.
        exvalvesClick();
        return;
    }
    m_page.exvalves.setItems(wetRoomNames(m_p));
    m_page.exvalves.setIndex(slot);
    m_s.message.success(QStringLiteral("Room added"));
    btnAddValveToValveRoomClick();
    exvalvesClick();
}

void ValveRoomsPage::exvalvesClick() {
    const int slot = selectedSlot();
    if (slot >= 0) {
        const VALVEROOM& room = m_p.ValveRoom[slot];
        m_page.dspValveRoomsName.setText(room.sRuimteNaam);
        m_page.dspValveRoomsFunction.setText(wetRoomText(room.nFunctie));
        m_page.dpsValveRoomsQTheoretical.setText(QString::number(room.fQTheroretical, 'f', 1));
    }
    m_page.dspTotalM3HValves.setText(wholeFlow(recalculateValves(m_p)));

    const std::array<Field*, kUnitsPerRoom> panels{&m_page.pValve1, &m_page.pValve2, &m_page.pValve3,
                                                   &m_page.pValve4};
    const std::array<Field*, kUnitsPerRoom> flows{&m_page.QnomValve1, &m_page.QnomValve2, &m_page.QnomValve3,
                                                  &m_page.QnomValve4};
    for (Field* panel : panels)
        panel->setVisible(false);
    // The room panel belongs to a chosen room beside the list; without one, or while a room is
    // being entered, it would show a room that is not there.
    m_page.pValves.setVisible(slot >= 0 && m_page.pexvalves.visible());
    if (slot < 0) return;
    for (int v = 0; v < kUnitsPerRoom; ++v) {
        const float flow = m_p.ValveRoom[slot].Valve[v].fQnomToSet;
        if (flow <= 0) continue;
        panels[std::size_t(v)]->setVisible(true);
        flows[std::size_t(v)]->setText(wholeFlow(flow));
    }
}

void ValveRoomsPage::btnAddValveToValveRoomClick() {
    const int slot = selectedSlot();
    if (slot < 0) return;
    m_projects.bProjectChanged = true;
    VALVEROOM& room = m_p.ValveRoom[slot];
    VALVEROOM trial = room;
    const int added = addValve(trial);
    if (added < 0) {
        m_s.message.attention(QStringLiteral("Max valves reached"));
        return;
    }
    // A valve is one while its whole share is above 0: with fewer m3/h than valves (a room of 0 from
    // an older project file) the new valve, or an earlier one, would get nothing and vanish.
    shareRoomFlow(trial);
    if (sharingValves(trial) <= sharingValves(room)) {
        m_s.message.attention(
            QStringLiteral("No valve added: room flow too low, delete the room and add it again"));
        return;
    }
    room = trial;
    exvalvesClick();
}

void ValveRoomsPage::btnDeleteValveInRoomClick(int slot) {
    const int room = selectedSlot();
    if (room < 0) return;
    m_projects.bProjectChanged = true;
    deleteValve(m_p.ValveRoom[room], slot);
    exvalvesClick();
}

void ValveRoomsPage::BitBtn45Click() {
    m_projects.bProjectChanged = true;
    Field& list = m_page.exvalves;
    if (list.count() == 0) {
        m_s.message.attention(QStringLiteral("noting to delete"));
        return;
    }
    if (list.index() < 0) {
        m_s.message.attention(QStringLiteral("Select a valve room to delete"));
        return;
    }
    deleteWetRoom(m_p, findWetRoom(m_p, list.currentItem()));
    list.setItems(wetRoomNames(m_p));
    m_s.message.success(QStringLiteral("Valve room deleted"));
    list.setIndex(list.count() > 0 ? 0 : -1);
    // Also when none is left: the total loses the deleted room's valves.
    exvalvesClick();
}

} // namespace veltrix
