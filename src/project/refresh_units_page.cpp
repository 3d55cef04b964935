#include "project/refresh_units_page.h"

#include "app/numbers.h"
#include "link/attempts.h"
#include "link/frame.h"
#include "project/addresses.h"
#include "project/code_tables.h"
#include "project/flow_entry.h"
#include "project/flows.h"
#include "project/project_controller.h"
#include "project/project_records.h"
#include "project/typed_serial.h"

#include <cmath>

namespace veltrix {

namespace {

// A serial number shorter than this marks a free unit slot on this page.
constexpr int kSerialMinLength = 10;
constexpr qint64 kSecondMs = 1000;
constexpr int kLivingRoom = 3;

const QString kUnknown = QStringLiteral("unknown");

} // namespace

RefreshUnitsPage::RefreshUnitsPage(LinkSession& link, MainFrame& frame, RefreshUnitsPageModel& page,
                                   ProjectController& projects, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_s(link.app), m_frame(frame), m_l(link), m_projects(projects), m_dialogs(dialogs),
      m_page(page) {
    const auto spawn = [this](const char* name, auto make) {
        return [this, name, make]() { m_s.tasks.spawn(QLatin1String(name), (this->*make)()); };
    };
    page.on(page.BitBtn37, Event::Click, [this]() { BitBtn37Click(); });
    page.on(page.BitBtn41, Event::Click, [this]() { BitBtn41Click(); });
    page.on(page.dspRoomName, Event::KeyPress, [this]() { BitBtn41Click(); });
    page.on(page.BitBtn40, Event::Click, [this]() { BitBtn40Click(); });
    // The pictures in the order of their function codes.
    Field* const functions[] = {&page.Image1, &page.Image2, &page.Image3, &page.Image4, &page.Image5};
    for (int code = 1; code <= 5; ++code)
        page.on(*functions[code - 1], Event::Click, [this, code]() { Image1Click(code); });
    page.on(page.BitBtn42, Event::Click, [this]() { BitBtn42Click(); });
    page.on(page.ScrollBar1, Event::Change, [this]() { ScrollBar1Change(); });
    // The flow may be typed beside the slider: Enter or leaving the edit takes it.
    page.on(page.dspQTheoretical, Event::Change, [this]() { m_flowTyped = true; });
    page.on(page.dspQTheoretical, Event::Exit, [this]() { dspQTheoreticalExit(); });
    page.on(page.dspQTheoretical, Event::KeyPress, [this]() { dspQTheoreticalExit(); });
    page.on(page.BitBtn43, Event::Click, [this]() { BitBtn43Click(); });
    page.on(page.BitBtn44, Event::Click, [this]() { BitBtn44Click(); });
    page.on(page.btnDeleteRoom, Event::Click,
            spawn("btnDeleteRoomClick", &RefreshUnitsPage::btnDeleteRoomClick));
    page.on(page.Rooms, Event::Click, [this]() { RoomsClick(); });
    page.on(page.btnAddRefUnit, Event::Click,
            spawn("btnAddRefUnitClick", &RefreshUnitsPage::btnAddRefUnitClick));
    page.on(page.btnFindSerial, Event::Click,
            spawn("btnFindSerialClick", &RefreshUnitsPage::btnFindSerialClick));
    page.on(page.btnGetQmax, Event::Click, spawn("btnGetQmaxClick", &RefreshUnitsPage::btnGetQmaxClick));
    page.on(page.ReadEEPROMVIAUID, Event::Click, [this]() { ReadEEPROMVIAUIDClick(); });
    page.on(page.btnSerialNrOK, Event::Click, [this]() { btnSerialNrOKClick(); });
    page.on(page.BitBtn64, Event::Click, [this]() { BitBtn64Click(); });
    // A serial number typed by hand is taken with the Enter key in any edit of the detection panel.
    for (Field* edit :
         {&page.dspSerialNumberDetected, &page.dspCountryCodeFound, &page.dspProductTypeFound,
          &page.dspFanTypeFound, &page.dspQMaxFound, &page.dspTimeout, &page.dspRoomNameAddingUnit})
        page.on(*edit, Event::KeyPress, [this]() { dspSerialNumberDetectedKeyUp(); });
    // The delete buttons in the order of the unit slots.
    Field* const deletes[kUnitsPerRoom] = {&page.btnDeleteRefUnitInRoom, &page.btnDeleteRefUnitInRoom2,
                                           &page.btnDeleteRefUnitInRoom3, &page.btnDeleteRefUnitInRoom4};
    for (int tag = 0; tag < kUnitsPerRoom; ++tag)
        page.on(*deletes[tag], Event::Click, [this, tag]() { btnDeleteRefUnitInRoomClick(tag); });
    // A box detection that starts ends the unit detection, as "cancel" does: the capture is shared.
    connect(&m_turns, &DetectionTurn::taken, this, [this](DetectionTurn::Detector who) {
        if (who != DetectionTurn::Detector::Unit && m_detecting) BitBtn64Click();
    });
    // A detection whose panel nobody sees any more ends: it would otherwise take the next button
    // pressed for another page.
    connect(&m_frame.Wizzard, &Field::indexChanged, this, [this]() { endDetectionIfLeft(); });
    connect(&m_frame.PageControl2, &Field::indexChanged, this, [this]() { endDetectionIfLeft(); });
}

void RefreshUnitsPage::endDetectionIfLeft() {
    const bool onPage = m_frame.Wizzard.index() == kWizardPage && m_frame.PageControl2.index() == kMainTab;
    if (m_detecting && !onPage) BitBtn64Click();
}

Project& RefreshUnitsPage::project() {
    return m_projects.project();
}

void RefreshUnitsPage::rebuildRoomList() {
    QStringList names;
    for (int r = 0; r < kRoomsUsed; ++r)
        if (!project().Ruimte[r].sRuimteNaam.isEmpty()) names << project().Ruimte[r].sRuimteNaam;
    m_page.Rooms.setItems(names);
}

// ---- Adding and deleting dry rooms ----

void RefreshUnitsPage::BitBtn37Click() {
    m_projects.bProjectChanged = true;
    // A full list is said at once, before the technician types a name, picks a function and a flow.
    if (project().roomCount() >= kRoomsUsed) {
        m_s.message.attention(QStringLiteral("Maximum of 15 dry rooms reached, room not added"));
        return;
    }
    m_page.dspRoomName.setText(QString());
    showPanels({&m_page.pEnterRoomName},
               {&m_page.pRoomTypes, &m_page.pRoomFlow, &m_page.pRooms, &m_page.pRoom});
}

void RefreshUnitsPage::BitBtn41Click() {
    const QString name = m_page.dspRoomName.text();
    if (name.isEmpty()) {
        m_s.message.attention(QStringLiteral("Room name empty, enter a room name"));
        return;
    }
    for (int r = 0; r < kRoomsUsed; ++r)
        if (project().Ruimte[r].sRuimteNaam.compare(name, Qt::CaseInsensitive) == 0) {
            m_s.message.attention(QStringLiteral("Room name exists, change name"));
            return;
        }
    project().Ruimte[kScratchRoom].sRuimteNaam = name;
    showPanels({&m_page.pRoomTypes}, {&m_page.pEnterRoomName});
}

void RefreshUnitsPage::BitBtn40Click() {
    showPanels({&m_page.pRooms},
               {&m_page.pEnterRoomName, &m_page.pRoomTypes, &m_page.pRoomFlow, &m_page.pRoom});
}

void RefreshUnitsPage::Image1Click(int nFunctie) {
    Project& p = project();
    p.Ruimte[kScratchRoom].nFunctie = nFunctie;
    const FlowRange range = nFunctie == kLivingRoom ? FlowRange{75, 150} : FlowRange{25, 72};
    p.nQMinRoom = range.min;
    p.nQMaxRoom = range.max;
    // Widened first, so that the position lands on the new maximum whatever the old range was.
    m_page.ScrollBar1.setRange(0, 999);
    m_page.ScrollBar1.setPosition(p.nQMaxRoom);
    m_page.ScrollBar1.setRange(p.nQMinRoom, p.nQMaxRoom);
    m_page.ScrollBar1.setPosition(p.nQMaxRoom);
    ScrollBar1Change();
    showPanels({&m_page.pRoomFlow}, {&m_page.pRoomTypes});
}

void RefreshUnitsPage::BitBtn42Click() {
    showPanels({&m_page.pEnterRoomName}, {&m_page.pRoomTypes});
}

void RefreshUnitsPage::ScrollBar1Change() {
    // The edit shows the slider's flow again; nothing typed is left to take.
    m_flowTyped = false;
    m_page.dspQTheoretical.setText(QString::number(m_page.ScrollBar1.position()));
}

bool RefreshUnitsPage::dspQTheoreticalExit() {
    // Only what the technician typed since the slider last moved: the slider is the flow otherwise.
    if (!m_flowTyped) return true;
    if (!takeTypedRoomFlow(m_page.ScrollBar1, m_page.dspQTheoretical.text(), m_s.message)) return false;
    ScrollBar1Change();
    return true;
}

void RefreshUnitsPage::BitBtn43Click() {
    showPanels({&m_page.pRoomTypes}, {&m_page.pRoomFlow});
}

void RefreshUnitsPage::BitBtn44Click() {
    Project& p = project();
    // A flow typed and not yet taken (the click came before the edit was left) counts as typed; one
    // that is refused keeps the technician on this step.
    if (!dspQTheoreticalExit()) return;
    const int flow = m_page.ScrollBar1.position();
    // A room without flow would give its units nothing to blow.
    if (flow <= 0) {
        m_s.message.attention(QStringLiteral("Room flow is 0, set the room flow"));
        return;
    }
    RUIMTES& scratch = p.Ruimte[kScratchRoom];
    scratch.fQTheroretical = float(flow);
    showPanels({}, {&m_page.pEnterRoomName, &m_page.pRoomTypes, &m_page.pRoomFlow});
    int slot = 0;
    while (slot < kRoomsUsed && !p.Ruimte[slot].sRuimteNaam.isEmpty())
        ++slot;
    if (slot >= kRoomsUsed) {
        m_s.message.attention(QStringLiteral("Maximum of 15 dry rooms reached, room not added"));
        showPanels({&m_page.pRooms}, {});
        return;
    }
    RUIMTES& room = p.Ruimte[slot];
    room.sRuimteNaam = scratch.sRuimteNaam;
    room.Toestel = scratch.Toestel;
    room.nFunctie = scratch.nFunctie;
    room.fQTheroretical = scratch.fQTheroretical;
    rebuildRoomList();
    m_page.Rooms.setIndex(slot);
    showPanels({&m_page.pRoom, &m_page.pRooms}, {});
    m_s.message.success(QStringLiteral("Room added"));
    RoomsClick();
}

QCoro::Task<> RefreshUnitsPage::btnDeleteRoomClick() {
    m_projects.bProjectChanged = true;
    if (m_page.Rooms.count() == 0) {
        m_s.message.attention(QStringLiteral("noting to delete"));
        co_return;
    }
    if (m_page.Rooms.index() < 0) {
        m_s.message.attention(QStringLiteral("Select a room to delete"));
        co_return;
    }
    const QString name = m_page.Rooms.currentItem();
    const auto slotOf = [this](const QString& room) {
        for (int r = 0; r < kRoomsUsed; ++r)
            if (project().Ruimte[r].sRuimteNaam.compare(room, Qt::CaseInsensitive) == 0) return r;
        return -1;
    };
    // Units found over the radio take a visit to each unit to find again: one click must not lose them.
    if (const int r = slotOf(name); r >= 0) {
        int units = 0;
        for (const TOESTELLEN& unit : project().Ruimte[r].Toestel)
            if (unitInUse(unit.sSerialNr)) ++units;
        if (units > 0) {
            const QString question =
                units == 1
                    ? QStringLiteral("Delete room \"%1\" and its refresh unit?").arg(name)
                    : QStringLiteral("Delete room \"%1\" and its %2 refresh units?").arg(name).arg(units);
            if (!co_await m_dialogs.askYesNo(question, QStringLiteral("Attention0"))) co_return;
        }
    }
    // Found again after the question: the list is what the room is known by.
    Project& p = project();
    if (const int r = slotOf(name); r >= 0) {
        for (int i = r; i < kRoomsUsed - 1; ++i)
            p.Ruimte[i] = p.Ruimte[i + 1];
        p.Ruimte[kRoomsUsed - 1] = RUIMTES{};
    }
    rebuildRoomList();
    m_page.Rooms.setIndex(-1);
    m_page.pRoom.setVisible(false);
    m_s.message.success(QStringLiteral("Room deleted"));
    // The top bar's total loses the deleted units now, not at the next page change.
    RoomsClick();
}

// ---- The recalculation and the selected room ----

void RefreshUnitsPage::RoomsClick() {
    Project& p = project();
    recalcRooms(p);
    m_page.dspTotalM3HRefUnits.setText(formatWhole(p.fTotalM3HRefUnits));
    showSelectedRoom();
}

void RefreshUnitsPage::showSelectedRoom() {
    const int r = m_page.Rooms.index();
    if (r < 0 || r >= kRoomsUsed) return;
    const RUIMTES& room = project().Ruimte[r];
    m_page.dspSelectedRoomName.setText(room.sRuimteNaam);
    m_page.dspSelectedRoomFunction.setText(dryRoomText(room.nFunctie));
    m_page.dspSelectedQTheoretical.setText(formatOneDecimal(room.fQTheroretical));
    struct UnitPanel {
        Field& panel;
        Field& sn;
        Field& site;
        Field& group;
        Field& id;
        Field& qnom;
        Field& qmax;
        Field& cc;
        Field& pt;
        Field& ft;
    };
    RefreshUnitsPageModel& m = m_page;
    const UnitPanel panels[kUnitsPerRoom] = {
        {m.pRef1, m.dspSNRef1, m.dspSiteRef1, m.dspGroupRef1, m.dspIDRef1, m.dspQnomToSetRef1,
         m.dspQmaxToSetRef1, m.dspCCRef1, m.dspPTRef1, m.dspFTRef1},
        {m.pRef2, m.dspSNRef2, m.dspSiteRef2, m.dspGroupRef2, m.dspIDRef2, m.dspQnomToSetRef2,
         m.dspQmaxToSetRef2, m.dspCCRef2, m.dspPTRef2, m.dspFTRef2},
        {m.pRef3, m.dspSNRef3, m.dspSiteRef3, m.dspGroupRef3, m.dspIDRef3, m.dspQnomToSetRef3,
         m.dspQmaxToSetRef3, m.dspCCRef3, m.dspPTRef3, m.dspFTRef3},
        {m.pRef4, m.dspSNRef4, m.dspSiteRef4, m.dspGroupRef4, m.dspIDRef4, m.dspQnomToSetRef4,
         m.dspQmaxToSetRef4, m.dspCCRef4, m.dspPTRef4, m.dspFTRef4},
    };
    for (const UnitPanel& u : panels)
        u.panel.setVisible(false);
    m_page.pRoom.setVisible(true);
    for (int s = 0; s < kUnitsPerRoom; ++s) {
        const TOESTELLEN& unit = room.Toestel[s];
        if (unit.sSerialNr.size() < kSerialMinLength) continue;
        const UnitPanel& u = panels[s];
        u.panel.setVisible(true);
        u.sn.setText(unit.sSerialNr);
        u.site.setText(unit.sSite);
        u.group.setText(unit.sGroup);
        u.id.setText(unit.sID);
        u.qnom.setText(formatWhole(unit.fQnomToSet));
        u.qmax.setText(formatWhole(unit.fQMax));
        u.cc.setText(unit.sCountryCode);
        u.pt.setText(unit.sProductType);
        u.ft.setText(unit.sFanType);
        // A share above what the unit can deliver is shown in red.
        const QString colour = unit.fQnomToSet > unit.fQMax ? QStringLiteral("red") : QStringLiteral("white");
        u.qnom.setColor(colour);
        u.qmax.setColor(colour);
    }
}

// ---- Adding a unit ----

QCoro::Task<> RefreshUnitsPage::btnAddRefUnitClick() {
    m_projects.bProjectChanged = true;
    if (m_page.Rooms.count() == 0) {
        m_s.message.error(QStringLiteral("First add a Room"));
        co_return;
    }
    const int r = m_page.Rooms.index();
    if (r < 0 || r >= kRoomsUsed) co_return;
    const QString roomName = project().Ruimte[r].sRuimteNaam;
    int q = 0;
    while (q < kUnitsPerRoom && project().Ruimte[r].Toestel[q].sSerialNr.size() >= kSerialMinLength)
        ++q;
    if (q >= kUnitsPerRoom) {
        m_s.message.success(QStringLiteral("Max refresh units reached"));
        co_return;
    }
    m_bSerialTypedByHand = false;
    m_page.dspRoomNameAddingUnit.setText(m_page.Rooms.currentItem());
    showPanels({&m_page.pControlPanel}, {&m_page.pRooms, &m_page.pRoom});

    // The detection starts at once and takes its turn before it first waits.
    QCoro::Task<> detection = btnFindSerialClick();
    const int turn = m_turn;
    co_await std::move(detection);
    auto run = m_s.seq.begin();
    while (m_page.pControlPanel.visible())
        if (co_await run.waitFor([this]() { return !m_page.pControlPanel.visible(); }, kSecondMs) ==
            WaitResult::Closing)
            co_return;

    AnswerState& a = m_l.answers;
    Project& p = project();
    // The project may have been replaced while the panel listened (another project opened from the
    // start page): the unit then belongs to no room of this one.
    RUIMTES& room = p.Ruimte[r];
    // Only this detection's own capture is stored, and only one that passed its checks (a unit heard
    // on the air) or was typed in the devices' form: a box detection that took over owns the capture.
    const bool ours = m_turns.holds(turn);
    const bool checked = m_captureChecked || (m_bSerialTypedByHand && isDeviceSerial(a.sCapturedUID));
    if (ours && a.bUIDCaptured && checked && room.sRuimteNaam == roomName && !roomName.isEmpty()) {
        TOESTELLEN& unit = room.Toestel[q];
        unit.sSerialNr = a.sCapturedUID;
        const SgiAddress address = unitAddress(p.nSiteNr, r, q);
        unit.sSite = address.sSite;
        unit.sGroup = address.sGroup;
        unit.sID = address.sID;
        unit.nCountryCode = a.nLastUnitCountryCode;
        unit.sCountryCode = a.sLastUnitCountryCode;
        unit.nProductType = a.nLastUnitProductType;
        unit.sProductType = a.sLastUnitProductType;
        unit.nFanType = a.nLastUnitKind;
        unit.sFanType = a.sLastUnitFanType;
        unit.fQMax = float(m_nQMaxFound);
        for (int s = 0; s < kUnitsPerRoom; ++s)
            if (room.Toestel[s].sSerialNr.size() >= kSerialMinLength)
                room.Toestel[s].fQnomToSet = room.fQTheroretical / float(q + 1);
    }
    if (ours) {
        a.bCaptureNextUID = false;
        a.bUIDCaptured = false;
    }
    if (!m_detecting) showPanels({&m_page.pRooms, &m_page.pRoom}, {&m_page.pControlPanel});
    RoomsClick();
}

bool RefreshUnitsPage::serialInUse(const QString& serial) {
    for (int r = 0; r < kRoomsUsed; ++r)
        for (int s = 0; s < kUnitsPerRoom; ++s)
            if (project().Ruimte[r].Toestel[s].sSerialNr == serial) return true;
    return false;
}

int RefreshUnitsPage::roomOfSerial(const QString& serial) {
    if (serial.isEmpty()) return -1;
    for (int r = 0; r < kRoomsUsed; ++r)
        for (int s = 0; s < kUnitsPerRoom; ++s)
            if (project().Ruimte[r].Toestel[s].sSerialNr == serial) return r;
    return -1;
}

void RefreshUnitsPage::refuseCapture(const QString& message) {
    m_detecting = false;
    m_s.message.error(message);
    m_page.btnFindSerial.setEnabled(true);
    m_page.pControlPanel.setVisible(false);
    m_l.answers.bUIDCaptured = false;
}

QCoro::Task<> RefreshUnitsPage::btnFindSerialClick() {
    AnswerState& a = m_l.answers;
    // Taken first: a box detection still listening ends before the capture is reset for this one.
    const int turn = m_turns.take(DetectionTurn::Detector::Unit);
    m_turn = turn;
    m_detecting = true;
    a.nLastUnitKind = 0;
    a.nLastUnitCountryCode = 0;
    a.nLastUnitProductType = 0;
    a.sLastUnitFanType = kUnknown;
    a.sLastUnitCountryCode = kUnknown;
    a.sLastUnitProductType = kUnknown;
    m_nQMaxFound = 0;
    m_page.dspCountryCodeFound.setText(QString());
    m_page.dspProductTypeFound.setText(QString());
    m_page.dspFanTypeFound.setText(QString());
    m_page.dspSerialNumberDetected.setText(QString());
    m_page.dspQMaxFound.setText(QStringLiteral("0"));
    m_page.btnFindSerial.setEnabled(false);
    a.sCapturedUID.clear();
    a.bCaptureNextUID = true;
    a.bUIDCaptured = false;
    m_bStopSerialSearch = false;
    m_bQMaxReadStarted = false;
    m_captureChecked = false;
    m_s.message.attention(QStringLiteral("press control panel button"));

    auto run = m_s.seq.begin();
    const qint64 start = m_s.clock.nowMs();
    // A capture is looked at once: its messages stay on the line (the maximum-flow read's result
    // among them) while the panel waits for "ok" or "cancel".
    bool captureSeen = false;
    for (;;) {
        if (!m_turns.holds(turn)) break;
        const qint64 elapsed = m_s.clock.nowMs() - start;
        if (elapsed >= kDetectionMs) break;
        m_page.dspTimeout.setText(QString::number(std::lround(double(kDetectionMs - elapsed) / 1000.0)));
        if (a.bUIDCaptured && !captureSeen) {
            captureSeen = true;
            m_s.message.success(QStringLiteral("Serial number found"));
            m_page.dspSerialNumberDetected.setText(a.sCapturedUID);
            m_page.dspCountryCodeFound.setText(a.sLastUnitCountryCode);
            m_page.dspProductTypeFound.setText(a.sLastUnitProductType);
            m_page.dspFanTypeFound.setText(a.sLastUnitFanType);
            if (a.nLastUnitKind != 1) {
                refuseCapture(QStringLiteral("ERROR device is not a refresh unit"));
                co_return;
            }
            if (!isBalancedRefreshUnit(a.nLastUnitProductType)) {
                refuseCapture(QStringLiteral("ERROR product not for balanced ventilation, prod type : ") +
                              a.sLastUnitProductType);
                co_return;
            }
            if (m_frame.CountrycodeSelection.index() != a.nLastUnitCountryCode) {
                refuseCapture(QStringLiteral("ERROR country code of the product not correct : ") +
                              a.sLastUnitCountryCode);
                co_return;
            }
            // A unit already in the project is refused when its button is pressed, not after "ok",
            // and before its maximum flow is asked for.
            if (const int inRoom = roomOfSerial(a.sCapturedUID); inRoom >= 0) {
                refuseCapture(QStringLiteral("ERROR serial number already in use in room ") +
                              project().Ruimte[inRoom].sRuimteNaam);
                co_return;
            }
            m_captureChecked = !m_bSerialTypedByHand;
            if (!m_bQMaxReadStarted) {
                m_bQMaxReadStarted = true;
                co_await btnGetQmaxClick();
            }
        }
        if (m_s.bClosing() || m_bStopSerialSearch) break;
        // Wakes for a capture, for "ok" or "cancel", and each second for the countdown.
        const qint64 untilTick = kSecondMs - (m_s.clock.nowMs() - start) % kSecondMs;
        const WaitOutcome waited = co_await run.waitFor(
            [&]() { return (a.bUIDCaptured && !captureSeen) || m_bStopSerialSearch || !m_turns.holds(turn); },
            untilTick);
        if (waited == WaitResult::Closing) break;
        if (waited == WaitResult::Stopped) m_bStopSerialSearch = true;
    }

    // Displaced by another detection: the capture, the line and the panels are that one's now.
    if (!m_turns.holds(turn)) {
        if (m_turn == turn) m_detecting = false;
        co_return;
    }
    m_detecting = false;
    if (!a.bUIDCaptured) m_s.message.error(QStringLiteral("ERROR serial number not found"));
    if (a.sCapturedUID.isEmpty()) {
        a.bUIDCaptured = false;
        m_s.message.error(QStringLiteral("ERROR serial number empty"));
    }
    if (serialInUse(a.sCapturedUID) && !a.sCapturedUID.isEmpty()) {
        a.bUIDCaptured = false;
        m_s.message.error(QStringLiteral("ERROR serial number already in use"));
    }
    m_page.btnFindSerial.setEnabled(true);
    m_page.pControlPanel.setVisible(false);
}

QCoro::Task<> RefreshUnitsPage::btnGetQmaxClick() {
    if (m_bSerialTypedByHand) co_return;
    AnswerState& a = m_l.answers;
    a.nEepromValue[kQMaxCell] = -1;
    a.nEepromValid[kQMaxCell] = 0;
    auto run = m_s.seq.begin();
    AttemptRunner runner(m_l);
    AttemptStep step;
    step.attempt = [this](int) -> QCoro::Task<> {
        ReadEEPROMVIAUIDClick();
        co_return;
    };
    step.confirmed = [&a]() { return a.nEepromValid[kQMaxCell] == 1; };
    step.okText = QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "READ eeprom via uid OK"));
    step.errorText = QStringLiteral("ERROR READ eeprom via uid");
    const StepOutcome outcome = co_await runner.run(run, std::move(step));
    if (outcome.result == StepResult::Ok) {
        m_nQMaxFound = a.nEepromValue[kQMaxCell];
        m_page.dspQMaxFound.setText(QString::number(m_nQMaxFound));
    }
}

void RefreshUnitsPage::ReadEEPROMVIAUIDClick() {
    // Only a serial of the devices' form goes into a frame: any other text would break it.
    const QString serial = m_page.dspSerialNumberDetected.text();
    if (!isDeviceSerial(serial)) return;
    const QString frame = frame::byUid(serial, QStringLiteral("REE") + zeroPad(kQMaxCell));
    if (!m_l.link.bConnected()) return;
    m_l.link.SendRaw(frame);
    m_l.fields.Memo1.append(frame);
}

void RefreshUnitsPage::btnSerialNrOKClick() {
    AnswerState& a = m_l.answers;
    // A number typed over the detected one (or into the empty field) is a number typed by hand: it is
    // checked as Enter would check it.
    const QString shown = m_page.dspSerialNumberDetected.text();
    if (!shown.isEmpty() && shown != a.sCapturedUID) {
        dspSerialNumberDetectedKeyUp();
        return;
    }
    // A unit that reported itself keeps its kind, type and country; only a number typed by hand,
    // of which nothing is known, is taken as a refresh unit of the project's country.
    if (m_bSerialTypedByHand) {
        a.nLastUnitKind = 1;
        a.nLastUnitProductType = 4;
        a.nLastUnitCountryCode = m_frame.CountrycodeSelection.index();
    }
    m_bStopSerialSearch = true;
    m_page.btnFindSerial.setEnabled(true);
    m_page.pControlPanel.setVisible(false);
}

void RefreshUnitsPage::BitBtn64Click() {
    m_bStopSerialSearch = true;
    m_page.btnFindSerial.setEnabled(true);
    m_page.pControlPanel.setVisible(false);
}

void RefreshUnitsPage::dspSerialNumberDetectedKeyUp() {
    if (!takeTypedSerial(m_l, m_page.dspSerialNumberDetected.text())) return;
    if (const std::optional<int> qmax = toInt(m_page.dspQMaxFound.text())) m_nQMaxFound = *qmax;
    m_bSerialTypedByHand = true;
    btnSerialNrOKClick();
}

void RefreshUnitsPage::btnDeleteRefUnitInRoomClick(int tag) {
    m_projects.bProjectChanged = true;
    const int r = m_page.Rooms.index();
    if (r >= 0 && r < kRoomsUsed && tag >= 0 && tag < kUnitsPerRoom) {
        auto& units = project().Ruimte[r].Toestel;
        for (int i = tag; i < kUnitsPerRoom; ++i)
            units[i] = units[i + 1];
        units[kUnitsPerRoom] = TOESTELLEN{};
    }
    RoomsClick();
}

} // namespace veltrix
