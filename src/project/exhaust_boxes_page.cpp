/*
 * Runs the exhaust-box page: a detection listens for a box's announced serial number, checks its
 * kind and mode, and "ok" stores it with its location in the first free project slot. Detection
 * shares the answer state's capture with the unit detection through DetectionTurn, so every step
 * checks that its turn still holds before touching the capture or the message line. Chosen boxes
 * show their rooms, needed flow and suggested type, taken from flows.cpp. Rooms are assigned from
 * the rooms page's list, and packing copies units and boxes into RFConfig for the upload's product
 * list. The list index is used as the slot index throughout, which holds while adding into the
 * first empty slot and deleting by shifting keep filled slots at the front.
 */
#include "project/exhaust_boxes_page.h"

#include "app/numbers.h"
#include "app/scope_exit.h"
#include "link/box_modes.h"
#include "link/scan_pass.h"
#include "project/addresses.h"
#include "project/code_tables.h"
#include "project/flows.h"
#include "project/project_controller.h"
#include "project/project_records.h"
#include "project/refresh_units_page.h"
#include "project/typed_serial.h"

#include <cmath>

namespace veltrix {

namespace {

// One countdown step: the detection loop wakes at each whole second after its start to redraw the
// remaining time.
constexpr qint64 kSecondMs = 1000;
// The hidden scan sends three passes, waiting kScanCycleMs after each, the last included, so it
// lasts at least 9 s.
constexpr int kScanCycles = 3;
constexpr qint64 kScanCycleMs = 3000;

// Maps the size digit a box reports to its size text; any other digit gives "", which leaves a
// stored box's sFanType untouched.
QString boxSizeText(const QString& digit) {
    if (digit == QLatin1String("1")) return QStringLiteral("250");
    if (digit == QLatin1String("2")) return QStringLiteral("350");
    if (digit == QLatin1String("3")) return QStringLiteral("450");
    return QString();
}

// An emptied slot is not all zero: it keeps device kind 2 and suggested type 1, as the tail slot
// after a delete.
void clearBoxSlot(EXHBOX& box) {
    box = EXHBOX{};
    box.nDeviceKind = 2;
    box.nBoxTypeSuggested = 1;
}

} // namespace

// Handlers that wait on the link (add, find, scan) run as named tasks so the click returns at
// once; the others run directly.
ExhaustBoxesPage::ExhaustBoxesPage(LinkSession& link, MainFrame& frame, ExhaustBoxesPageModel& page,
                                   const RefreshUnitsPageModel& roomsPage, ProjectController& projects,
                                   RefreshUnitsPage& rooms, QObject* parent)
    : QObject(parent), m_s(link.app), m_frame(frame), m_l(link), m_projects(projects), m_rooms(rooms),
      m_page(page), m_roomsPage(roomsPage) {
    page.on(page.btnAddEXHBoxRoom, Event::Click,
            [this]() { m_s.tasks.spawn(QStringLiteral("btnAddEXHBoxRoomClick"), btnAddEXHBoxRoomClick()); });
    page.on(page.btnFindSerialExh, Event::Click,
            [this]() { m_s.tasks.spawn(QStringLiteral("btnFindSerialExhClick"), btnFindSerialExhClick()); });
    page.on(page.dspSerialNumberDetectedExh, Event::KeyPress,
            [this]() { dspSerialNumberDetectedExhKeyUp(); });
    // Enter after typing the location stores the box, as "ok" does.
    page.on(page.dspLocationNameEXHBox, Event::KeyPress, [this]() { btnSerialNrOKEhxClick(); });
    page.on(page.btnSerialNrOKEhx, Event::Click, [this]() { btnSerialNrOKEhxClick(); });
    page.on(page.btnCancelAddEXHBox, Event::Click, [this]() { btnCancelAddEXHBoxClick(); });
    page.on(page.ExhBoxes, Event::Click, [this]() { ExhBoxesClick(); });
    page.on(page.RoomListExh, Event::Click, [this]() { RoomListExhClick(); });
    page.on(page.btnCalculateM3HNeeded, Event::Click, [this]() { btnCalculateM3HNeededClick(); });
    page.on(page.btnDeleteExhBox, Event::Click, [this]() { btnDeleteExhBoxClick(); });
    page.on(page.BitBtn27, Event::Click, [this]() { BitBtn27Click(); });
    page.on(page.btnAddRoomToExhBox, Event::Click, [this]() { btnAddRoomToExhBoxClick(); });
    page.on(page.btnDeleteRoomToExhBox, Event::Click, [this]() { btnDeleteRoomToExhBoxClick(); });
    page.on(page.ReturnToExhBoxMain, Event::Click, [this]() { ReturnToExhBoxMainClick(); });
    page.on(page.btnFillInRFData, Event::Click, [this]() { btnFillInRFDataClick(); });
    page.on(page.ListSerialNumbers, Event::Click, [this]() { ListSerialNumbersClick(); });
    page.on(page.scanning, Event::Click,
            [this]() { m_s.tasks.spawn(QStringLiteral("scanningClick"), scanningClick()); });
    // A unit detection that starts closes this panel, as "Cancel" does: the capture is shared.
    connect(&m_rooms.detectionTurn(), &DetectionTurn::taken, this, [this](DetectionTurn::Detector who) {
        // Only a unit detection closes the panel; a new box detection reuses the open panel.
        if (who != DetectionTurn::Detector::Box && m_page.pFindEXHBox.visible()) btnCancelAddEXHBoxClick();
    });
    // Switching the wizard page or the main tab cancels an open detection, so no capture is stored
    // for a page not on show.
    connect(&m_frame.Wizzard, &Field::indexChanged, this, [this]() { endDetectionIfLeft(); });
    connect(&m_frame.PageControl2, &Field::indexChanged, this, [this]() { endDetectionIfLeft(); });
}

void ExhaustBoxesPage::endDetectionIfLeft() {
    // The page counts as shown only when both indices match; either one changing away is enough to
    // cancel.
    const bool onPage = m_frame.Wizzard.index() == kWizardPage && m_frame.PageControl2.index() == kMainTab;
    if (!onPage && m_page.pFindEXHBox.visible()) btnCancelAddEXHBoxClick();
}

Project& ExhaustBoxesPage::project() {
    return m_projects.project();
}

// Lines are numbered by slot ("EXH-Box 3" is slot 2), and empty slots give no line.
void ExhaustBoxesPage::rebuildBoxList() {
    QStringList lines;
    for (int b = 0; b < kBoxesUsed; ++b)
        if (!project().ExhBox[b].sSerialNr.isEmpty())
            lines << QStringLiteral("EXH-Box ") + QString::number(b + 1);
    m_page.ExhBoxes.setItems(lines);
}

// ---- Adding a box ----

QCoro::Task<> ExhaustBoxesPage::btnAddEXHBoxRoomClick() {
    // Marks the project changed before the capture, so even a cancelled add counts as a change.
    m_projects.bProjectChanged = true;
    showPanels({&m_page.pFindEXHBox}, {&m_page.pExhBoxes, &m_page.pExhaustBoxInfo});
    co_await btnFindSerialExhClick();
}

// Clearing bUIDCaptured keeps the refused serial from being read as a capture later.
void ExhaustBoxesPage::refuseCapture(const QString& message) {
    m_s.message.error(message);
    m_page.btnFindSerialExh.setEnabled(true);
    m_page.pFindEXHBox.setVisible(false);
    m_l.answers.bUIDCaptured = false;
    showPanels({&m_page.pExhaustBoxInfo, &m_page.pExhBoxes}, {});
}

QCoro::Task<> ExhaustBoxesPage::btnFindSerialExhClick() {
    AnswerState& a = m_l.answers;
    DetectionTurn& turns = m_rooms.detectionTurn();
    // Taken first: a unit detection still listening ends before the capture is reset for this one.
    const int turn = turns.take(DetectionTurn::Detector::Box);
    // Kept so "ok" can later check that this detection, not a newer one, owns the capture.
    m_turn = turn;
    m_page.dspSerialNumberDetectedExh.setText(QString());
    m_page.dspModeExh.setText(QString());
    m_page.dspSoftwareModeExh.setText(QString());
    m_page.dspFanTypeFoundExh.setText(QString());
    m_page.btnFindSerialExh.setEnabled(false);
    a.sLastExhModeLetter.clear();
    a.sLastExhBoxType.clear();
    a.sLastExhMode.clear();
    a.sCapturedUID.clear();
    // Asks the answer state to capture the next announced serial; cleared again once listening
    // ends.
    a.bCaptureNextUID = true;
    a.bUIDCaptured = false;
    m_bExhCaptureDone = false;
    // A new detection starts as a button capture; the hand-typed path sets this back to true.
    m_typedByHand = false;
    m_captureChecked = false;
    m_s.message.attention(QStringLiteral("press min (-) button on the exhoust box"));

    // The sequence run waits for conditions or time, and ends the loop when the application
    // closes.
    auto run = m_s.seq.begin();
    const qint64 start = m_s.clock.nowMs();
    for (;;) {
        if (!turns.holds(turn)) break;
        const qint64 elapsed = m_s.clock.nowMs() - start;
        // kDetectionMs is 600000 ms, so listening stops after ten minutes without a capture.
        if (elapsed >= kDetectionMs) break;
        // Rounded to the nearest second: with 1400 ms elapsed, 598600 ms remain and 599 is shown.
        m_page.dspTimeoutEXHBox.setText(
            QString::number(std::lround(double(kDetectionMs - elapsed) / 1000.0)));
        // m_bExhCaptureDone keeps a capture from being handled twice, since bUIDCaptured stays
        // true after it.
        if (a.bUIDCaptured && !m_bExhCaptureDone) {
            m_s.message.success(QStringLiteral("Serial number found"));
            m_page.dspSerialNumberDetectedExh.setText(a.sCapturedUID);
            m_page.dspModeExh.setText(a.sLastExhMode);
            m_page.dspFanTypeFoundExh.setText(boxSizeText(a.sLastExhBoxType));
            m_page.dspSoftwareModeExh.setText(boxModeName(a.sLastExhModeLetter));
            // Kind 2 is the exhaust box; any other kind is refused, with the reported fields still
            // on show.
            if (a.nLastUnitKind != 2) {
                refuseCapture(QStringLiteral("ERROR device is not an Exhoust box"));
                co_return;
            }
            // Only modes "05", "06" and "07" are accepted; the text is compared as sent, two
            // digits.
            if (a.sLastExhMode != QLatin1String("05") && a.sLastExhMode != QLatin1String("06") &&
                a.sLastExhMode != QLatin1String("07")) {
                refuseCapture(QStringLiteral("ERROR product not set to correct mode (5,6,7) : ") +
                              a.sLastExhMode);
                co_return;
            }
            // Marks the capture as fit to store; without it, "ok" refuses the serial.
            m_captureChecked = true;
            m_bExhCaptureDone = true;
        }
        if (m_s.bClosing() || m_bExhCaptureDone) break;
        // Time to the next whole second since start: with 1400 ms elapsed the wait is 1000 - 400 =
        // 600 ms.
        const qint64 untilTick = kSecondMs - (m_s.clock.nowMs() - start) % kSecondMs;
        // Wakes early on a capture, on cancel (which sets m_bExhCaptureDone) or when another
        // detection takes the turn.
        const WaitOutcome waited = co_await run.waitFor(
            [&]() { return a.bUIDCaptured || m_bExhCaptureDone || !turns.holds(turn); }, untilTick);
        // Closing leaves the loop at once; a stopped run ends the detection as a cancel would.
        if (waited == WaitResult::Closing) break;
        if (waited == WaitResult::Stopped) m_bExhCaptureDone = true;
    }

    // Displaced by another detection: the capture and the line are that one's now.
    if (!turns.holds(turn)) co_return;
    // The listening is over: a button pressed later is nobody's capture.
    a.bCaptureNextUID = false;
    // A timeout or cancel without capture gets "not found"; an empty captured serial gets its own
    // error and is taken back.
    if (!a.bUIDCaptured) m_s.message.error(QStringLiteral("ERROR serial number not found"));
    if (a.sCapturedUID.isEmpty()) {
        a.bUIDCaptured = false;
        m_s.message.error(QStringLiteral("ERROR serial number empty"));
    }
    // Re-enabled only by the detection that still holds the turn; a displaced one leaves the
    // button to the newer one.
    m_page.btnFindSerialExh.setEnabled(true);
}

// A serial typed into the detected field is taken only if takeTypedSerial accepts it. The fields a
// button would report are then filled: kind 2, mode "05" and size digit "3". Because m_typedByHand
// is set, that size is never written into the box.
void ExhaustBoxesPage::dspSerialNumberDetectedExhKeyUp() {
    if (!takeTypedSerial(m_l, m_page.dspSerialNumberDetectedExh.text())) return;
    AnswerState& a = m_l.answers;
    a.sLastExhBoxType = QStringLiteral("3");
    a.nLastUnitKind = 2;
    a.sLastExhMode = QStringLiteral("05");
    m_typedByHand = true;
    m_captureChecked = true;
    // Stores at once, so Enter in the serial field ends the same way as "ok".
    btnSerialNrOKEhxClick();
}

void ExhaustBoxesPage::btnSerialNrOKEhxClick() {
    // Checked before anything else: without a location the panel stays open and the capture stays
    // valid for a retry.
    if (m_page.dspLocationNameEXHBox.text().isEmpty()) {
        m_s.message.error(QStringLiteral("Enter a location name"));
        return;
    }
    AnswerState& a = m_l.answers;
    // A number typed over the detected one (or into the empty field) is a number typed by hand: it is
    // checked as Enter would check it.
    const QString shown = m_page.dspSerialNumberDetectedExh.text();
    // An empty field falls through to storing sCapturedUID, so a field cleared by hand does not
    // count as typed.
    if (!shown.isEmpty() && shown != a.sCapturedUID) {
        dspSerialNumberDetectedExhKeyUp();
        return;
    }
    // Panels switch and the detection is marked done before the checks, so every refusal below
    // still closes the panel.
    a.nLastUnitKind = 2;
    m_bExhCaptureDone = true;
    m_page.btnFindSerialExh.setEnabled(true);
    showPanels({&m_page.pExhBoxes}, {&m_page.pFindEXHBox, &m_page.pExhaustBoxInfo});
    // Only this detection's capture, and one that passed its checks, becomes a box.
    if (!m_captureChecked || !m_rooms.detectionTurn().holds(m_turn)) {
        m_s.message.error(QStringLiteral("ERROR serial number not found"));
        return;
    }
    Project& p = project();
    // Serials are compared exactly; a second box with the same serial is refused and nothing
    // changes.
    for (int b = 0; b < kBoxesUsed; ++b)
        if (!p.ExhBox[b].sSerialNr.isEmpty() && p.ExhBox[b].sSerialNr == a.sCapturedUID) {
            m_s.message.error(QStringLiteral("ERROR serial number already in use! Box not added!"));
            return;
        }
    // The first empty slot is used, which keeps filled slots at the front, as the list index
    // relies on.
    int slot = 0;
    while (slot < kBoxesUsed && !p.ExhBox[slot].sSerialNr.isEmpty())
        ++slot;
    if (slot >= kBoxesUsed) {
        m_s.message.error(QStringLiteral("ERROR maximum number of boxes added! Box not added!"));
        return;
    }
    // Slot 0 of the listed boxes gets "EXH-Box 1"; the location comes from the field as typed.
    EXHBOX& box = p.ExhBox[slot];
    box.sSerialNr = a.sCapturedUID;
    box.sLocationName = m_page.dspLocationNameEXHBox.text();
    // The size the box reported is kept; a serial typed by hand reports none.
    if (!a.sCapturedUID.isEmpty() && !m_typedByHand) {
        // Only digits 1 to 3 give a size; any other reported digit keeps the slot's earlier
        // sFanType.
        const QString size = boxSizeText(a.sLastExhBoxType);
        if (!size.isEmpty()) box.sFanType = size;
    }
    // readdressBoxes runs after each change of the box slots, here and on delete, before the list
    // is read again.
    rebuildBoxList();
    readdressBoxes(p);
    // The new box is shown at once, so that its rooms can be given without looking for it.
    if (!box.sSerialNr.isEmpty()) {
        // Finds the new box's line by its text; with the slots kept at the front this is the line
        // at the slot's index.
        m_page.ExhBoxes.setIndex(
            int(m_page.ExhBoxes.items().indexOf(QStringLiteral("EXH-Box ") + QString::number(slot + 1))));
        ExhBoxesClick();
        // An earlier refusal ("Enter a location name") must not outlive the box being added.
        m_s.message.success(QStringLiteral("Exhaustbox added"));
    }
}

void ExhaustBoxesPage::btnCancelAddEXHBoxClick() {
    // Setting done wakes the waiting loop, which then clears bCaptureNextUID and reports "not
    // found" if nothing was captured.
    m_bExhCaptureDone = true;
    m_page.btnFindSerialExh.setEnabled(true);
    showPanels({&m_page.pExhBoxes}, {&m_page.pFindEXHBox, &m_page.pExhaustBoxInfo});
}

// ---- Selecting, calculating, deleting ----

void ExhaustBoxesPage::ExhBoxesClick() {
    // The list index is taken as the slot index; an index of -1 (nothing chosen) shows nothing.
    const int b = m_page.ExhBoxes.index();
    if (b < 0 || b >= kBoxesUsed) return;
    Project& p = project();
    readdressBoxes(p);
    const EXHBOX& box = p.ExhBox[b];
    m_page.dspSerialExh.setText(box.sSerialNr);
    m_page.dspSiteNrExh.setText(box.sSite);
    m_page.dspGroupNrExh.setText(box.sGroup);
    m_page.dspIdNrExh.setText(box.sID);
    m_page.dspBoxType.setText(box.sFanType);
    m_page.dspLocationName.setText(box.sLocationName);
    QStringList rooms;
    // Room names are listed in slot order, skipping empty slots, so a line's index is the room
    // slot while rooms stay at the front.
    for (int r = 0; r < kBoxRoomsUsed; ++r)
        if (!box.Ruimte[r].sRuimteNaam.isEmpty()) rooms << box.Ruimte[r].sRuimteNaam;
    m_page.RoomListExh.setItems(rooms);
    m_page.pExhaustBoxInfo.setVisible(true);
    // With no rooms the index is -1, which leaves the serial list empty and skips the calculation
    // below.
    m_page.RoomListExh.setIndex(rooms.isEmpty() ? -1 : 0);
    RoomListExhClick();
    btnCalculateM3HNeededClick();
}

// Lists the serials of the chosen room's units; with no box or room chosen the list is emptied.
void ExhaustBoxesPage::RoomListExhClick() {
    QStringList serials;
    const int b = m_page.ExhBoxes.index();
    const int r = m_page.RoomListExh.index();
    if (b >= 0 && b < kBoxesUsed && r >= 0 && r < kBoxRoomsUsed) {
        const RUIMTES& room = project().ExhBox[b].Ruimte[r];
        for (int u = 0; u < kBoxRoomUnits; ++u)
            if (!room.Toestel[u].sSerialNr.isEmpty()) serials << room.Toestel[u].sSerialNr;
    }
    m_page.SerialNumberListExh.setItems(serials);
}

// needed flow comes from the project's current room flows, not from the room copies held in the
// box.
void ExhaustBoxesPage::calculateBox(int b) {
    Project& p = project();
    EXHBOX& box = p.ExhBox[b];
    box.fM3HNeeded = neededFlow(p, box);
    const BoxTypeSuggestion s = suggestBoxType(box.fM3HNeeded);
    box.nBoxTypeSuggested = s.code;
    box.sBoxTypeSuggested = s.text;
}

void ExhaustBoxesPage::btnCalculateM3HNeededClick() {
    // RoomsClick on the rooms page runs first, before the project's room flows are read below.
    m_rooms.RoomsClick();
    const int b = m_page.ExhBoxes.index();
    if (b < 0 || b >= kBoxesUsed) return;
    // A box without rooms keeps the type its record holds; what is shown is still its own.
    if (m_page.RoomListExh.index() >= 0) calculateBox(b);
    // The display is refreshed even without a recalculation, so an earlier box's figures do not
    // stay on show.
    showBoxType(project().ExhBox[b]);
}

void ExhaustBoxesPage::clearBoxInfo() {
    for (Field* shown :
         {&m_page.dspSerialExh, &m_page.dspSiteNrExh, &m_page.dspGroupNrExh, &m_page.dspIdNrExh,
          &m_page.dspLocationName, &m_page.dspBoxType, &m_page.dspM3HNeeded, &m_page.dspBoxTypeSugested})
        shown->setText(QString());
    m_page.RoomListExh.setItems({});
    m_page.SerialNumberListExh.setItems({});
    m_page.lblBoxTypeUpload.setVisible(false);
    m_page.pExhaustBoxInfo.setVisible(false);
}

void ExhaustBoxesPage::showBoxLabel(const EXHBOX& box) {
    // The label to stick on the box is that of the type the upload writes into it.
    m_page.picture250.setVisible(box.nBoxTypeSuggested == 1);
    // Exactly one picture shows for codes 1 to 3; any other code hides all three.
    m_page.picture350.setVisible(box.nBoxTypeSuggested == 2);
    m_page.picture450.setVisible(box.nBoxTypeSuggested == 3);
}

void ExhaustBoxesPage::showBoxType(const EXHBOX& box) {
    // A box without rooms extracts nothing yet.
    const float needed = box.hasRooms() ? box.fM3HNeeded : 0.0F;
    // formatWhole shows the flow as a whole number.
    m_page.dspM3HNeeded.setText(formatWhole(needed));
    // Above the largest box the figures turn red.
    const QString colour = suggestBoxType(needed).tooSmall ? QStringLiteral("red") : QStringLiteral("white");
    m_page.dspBoxTypeSugested.setColor(colour);
    m_page.dspM3HNeeded.setColor(colour);
    const QString written = boxTypeText(box.nBoxTypeSuggested);
    // The stored suggestion text wins; the text of the code is used only when none was stored.
    m_page.dspBoxTypeSugested.setText(box.sBoxTypeSuggested.isEmpty() ? written : box.sBoxTypeSuggested);
    showBoxLabel(box);
    // The upload writes the suggested type into the box: a box that reported another size is told
    // about before it is changed.
    const bool changes = !box.sFanType.isEmpty() && !written.isEmpty() && box.sFanType != written;
    m_page.lblBoxTypeUpload.setText(
        changes ? QStringLiteral(
                      QT_TRANSLATE_NOOP("Veltrix", "Box reported %1 m3/h; the upload sets it to %2 m3/h"))
                      .arg(box.sFanType, written)
                : QString());
    m_page.lblBoxTypeUpload.setColor(QStringLiteral("yellow"));
    m_page.lblBoxTypeUpload.setVisible(changes);
}

void ExhaustBoxesPage::btnDeleteExhBoxClick() {
    // Marked changed even when nothing is deleted below.
    m_projects.bProjectChanged = true;
    if (m_page.ExhBoxes.count() == 0) {
        m_s.message.attention(QStringLiteral("noting to delete"));
        return;
    }
    const int b = m_page.ExhBoxes.index();
    if (b < 0) {
        m_s.message.attention(QStringLiteral("Select a room to delete"));
        return;
    }
    Project& p = project();
    // Every later box moves down one slot, keeping slots at the front, and the last slot is
    // emptied as an unused slot.
    if (b < kBoxesUsed) {
        for (int i = b; i < kBoxesUsed - 1; ++i)
            p.ExhBox[i] = p.ExhBox[i + 1];
        clearBoxSlot(p.ExhBox[kBoxesUsed - 1]);
    }
    rebuildBoxList();
    readdressBoxes(p);
    m_s.message.success(QStringLiteral("Exhaustbox deleted"));
    // The line that now stands where the deleted box stood is shown, never the deleted box; with no
    // line chosen (the last line was deleted) no box is shown.
    if (m_page.ExhBoxes.count() > 0 && m_page.ExhBoxes.index() >= 0)
        ExhBoxesClick();
    else
        clearBoxInfo();
}

// ---- A box's rooms ----

void ExhaustBoxesPage::rebuildRoomLists(int b) {
    // Rooms are available when no box holds a room with the same name, ignoring case. The box's
    // own rooms are listed in slot order for removal.
    const Project& p = project();
    QStringList available;
    for (const QString& room : m_roomsPage.Rooms.items()) {
        bool taken = false;
        for (int x = 0; x < kBoxesUsed && !taken; ++x)
            for (int r = 0; r < kBoxRoomsUsed && !taken; ++r)
                taken = p.ExhBox[x].Ruimte[r].sRuimteNaam.compare(room, Qt::CaseInsensitive) == 0;
        if (!taken) available << room;
    }
    // Rebuilt lists start without a chosen line, so that no room is moved by an old choice.
    m_page.RoomListForExhBox.setItems(available);
    m_page.RoomListForExhBox.setIndex(-1);
    QStringList own;
    for (int r = 0; r < kBoxRoomsUsed; ++r)
        if (!p.ExhBox[b].Ruimte[r].sRuimteNaam.isEmpty()) own << p.ExhBox[b].Ruimte[r].sRuimteNaam;
    m_page.RoomListExhTijdelijk.setItems(own);
    m_page.RoomListExhTijdelijk.setIndex(-1);
}

// Opens the room assignment panel for the chosen box; with no box chosen nothing opens.
void ExhaustBoxesPage::BitBtn27Click() {
    m_projects.bProjectChanged = true;
    const int b = m_page.ExhBoxes.index();
    if (b < 0 || b >= kBoxesUsed) return;
    showPanels({&m_page.pRoomListToAdd}, {&m_page.pExhaustBoxInfo, &m_page.pExhBoxes});
    rebuildRoomLists(b);
}

void ExhaustBoxesPage::btnAddRoomToExhBoxClick() {
    if (m_page.RoomListForExhBox.index() < 0) {
        m_s.message.error(QStringLiteral("First select an avaialble room to add"));
        return;
    }
    const int b = m_page.ExhBoxes.index();
    if (b < 0 || b >= kBoxesUsed) return;
    Project& p = project();
    EXHBOX& box = p.ExhBox[b];
    // The first free room slot is used; with all kBoxRoomsUsed slots taken nothing is added and no
    // message is shown.
    int slot = 0;
    while (slot < kBoxRoomsUsed && !box.Ruimte[slot].sRuimteNaam.isEmpty())
        ++slot;
    if (slot >= kBoxRoomsUsed) return;
    const QString name = m_page.RoomListForExhBox.currentItem();
    for (int r = 0; r < kRoomsUsed; ++r)
        if (!p.Ruimte[r].sRuimteNaam.isEmpty() && p.Ruimte[r].sRuimteNaam == name) {
            // Copies the whole project room record, its units included; the name must match
            // exactly here.
            box.Ruimte[slot] = p.Ruimte[r];
            break;
        }
    rebuildRoomLists(b);
}

// The index in the box's own list is its room slot, as that list is built in slot order.
void ExhaustBoxesPage::btnDeleteRoomToExhBoxClick() {
    const int r = m_page.RoomListExhTijdelijk.index();
    if (r < 0) {
        m_s.message.error(QStringLiteral("First select an avaialble room to delete"));
        return;
    }
    const int b = m_page.ExhBoxes.index();
    if (b < 0 || b >= kBoxesUsed || r >= kBoxRoomsUsed) return;
    auto& rooms = project().ExhBox[b].Ruimte;
    // Later rooms move down one slot and the last is emptied, so room slots stay at the front.
    for (int i = r; i < kBoxRoomsUsed - 1; ++i)
        rooms[i] = rooms[i + 1];
    rooms[kBoxRoomsUsed - 1] = RUIMTES{};
    rebuildRoomLists(b);
}

void ExhaustBoxesPage::ReturnToExhBoxMainClick() {
    showPanels({&m_page.pExhaustBoxInfo, &m_page.pExhBoxes}, {&m_page.pRoomListToAdd});
    m_page.RoomListExh.setItems(m_page.RoomListExhTijdelijk.items());
    // Rebuilds the box's view from the project, so the rooms just assigned show with a fresh
    // calculation.
    ExhBoxesClick();
}

// ---- The packed configuration ----

void ExhaustBoxesPage::btnFillInRFDataClick() {
    // Every box gets its address, needed flow and suggested type; the box on show stays the one the
    // technician chose.
    Project& p = project();
    // RoomsClick runs first, then every listed box is readdressed before its flow is summed.
    m_rooms.RoomsClick();
    readdressBoxes(p);
    for (int b = 0; b < kBoxesUsed; ++b) {
        const EXHBOX& box = p.ExhBox[b];
        if (box.sSerialNr.isEmpty()) continue;
        // Boxes without rooms keep their stored needed flow and type.
        if (box.hasRooms()) calculateBox(b);
    }
    ExhBoxesClick();
    // With no box chosen (a project just opened) the id label still follows the types just
    // calculated: that of the last box with rooms, as choosing each box in turn would leave it.
    if (m_page.ExhBoxes.index() < 0)
        for (int b = kBoxesUsed - 1; b >= 0; --b)
            if (!p.ExhBox[b].sSerialNr.isEmpty() && p.ExhBox[b].hasRooms()) {
                showBoxLabel(p.ExhBox[b]);
                break;
            }
    // Packs after the calculation so that RFConfig holds each box's new figures; the list then
    // shows units first, then boxes.
    packConfiguration(p);
    m_page.ListSerialNumbers.setItems(productSerials(p));
}

// Finds the chosen serial in the packed configuration, ignoring case, units before boxes; a box
// shows "EXHAUSTBOX" as its type.
void ExhaustBoxesPage::ListSerialNumbersClick() {
    const QString serial = m_page.ListSerialNumbers.currentItem();
    if (serial.isEmpty()) return;
    const RFPROUDUCTCONFIGURATION& rf = project().RFConfig;
    const auto show = [this](const QString& sn, const QString& site, const QString& group, const QString& id,
                             const QString& type) {
        m_page.dspSerialRF.setText(sn);
        m_page.dspSiteRF.setText(site);
        m_page.dspGroupRF.setText(group);
        m_page.dspIDRF.setText(id);
        m_page.dspTypeRF.setText(type);
    };
    for (const TOESTELLEN& unit : rf.Toestel)
        if (!unit.sSerialNr.isEmpty() && unit.sSerialNr.compare(serial, Qt::CaseInsensitive) == 0) {
            show(unit.sSerialNr, unit.sSite, unit.sGroup, unit.sID, unit.sFanType);
            return;
        }
    for (const EXHBOX& box : rf.ExhBox)
        if (!box.sSerialNr.isEmpty() && box.sSerialNr.compare(serial, Qt::CaseInsensitive) == 0) {
            show(box.sSerialNr, box.sSite, box.sGroup, box.sID, QStringLiteral("EXHAUSTBOX"));
            return;
        }
}

// ---- The hidden scan ----

QCoro::Task<> ExhaustBoxesPage::scanningClick() {
    auto run = m_s.seq.begin();
    const auto boxes = m_l.fields.filterBoxes();
    bool saved[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = boxes[i]->checked();
        boxes[i]->setChecked(false);
    }
    Field& button = m_page.scanning;
    button.setEnabled(false);
    ScopeExit restore([&]() {
        for (int i = 0; i < 3; ++i)
            boxes[i]->setChecked(saved[i]);
        button.setEnabled(true);
        button.setText(QStringLiteral("Scan"));
    });
    for (int c = 1; c <= kScanCycles; ++c) {
        m_s.message.attention(QStringLiteral("Scanning"));
        button.setText(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Scan %1")).arg(c));
        // A pass that cannot be sent ends the scan without further passes.
        const bool sent = co_await sendScanPass(m_l);
        if (!sent) co_return;
        // Waits 3000 ms after each pass, the last one too; closing during the wait ends the scan.
        if (co_await run.sleep(kScanCycleMs) == WaitResult::Closing) co_return;
    }
}

} // namespace veltrix
