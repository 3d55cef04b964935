/*
 * Runs the heating/cooling page: it fills the unit grid from the device table, picks a unit from a
 * grid row into the address fields, couples or releases a unit, and sends heating, cooling, off
 * and status commands. Unit commands and coupling run as bodies handed to the shared command
 * runner. Each body sends through the link and repeats until a flag in the link's answer state,
 * which the decoder sets, confirms it. Group commands skip the runner and are sent once. The
 * runner, link fields and answer state are shared with the other consoles.
 */
#include "console/heating_cooling_console.h"

#include "app/main_frame.h"
#include "app/numbers.h"
#include "console/console_commands.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/protocol.h"

namespace veltrix {

namespace {

// The sender passed with every unit and group command of this console.
const QString kPc = QStringLiteral("PCU999");

} // namespace

// Hands every button that sends a command to the shared runner, plus the stop button, before any
// handler is registered. The grid shows its header row from the start.
HeatingCoolingConsole::HeatingCoolingConsole(LinkSession& link, MainFrame& frame,
                                             HeatingCoolingPageModel& page, ProductsPageModel& products,
                                             ConsoleCommands& commands, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_commands(commands), m_page(page), m_products(products),
      m_siteFilter(frame.SiteFilter) {
    HeatingCoolingPageModel& p = m_page;
    m_commands.addCommandButtons({&p.H1, &p.H2, &p.H3, &p.C1, &p.C2, &p.C3, &p.SetModeOFF, &p.BitBtn28,
                                  &p.BitBtn30, &p.BitBtn31, &p.BitBtn32, &p.BitBtn33, &p.BitBtn34,
                                  &p.BitBtn35, &p.BitBtn36, &m_products.ConnectHKCUnits,
                                  &m_products.DisconnectHKCUnits, &m_l.fields.btnSendCommandHC});
    m_commands.addStopButton(p.btnStopCommandHC);
    StringGrid3.setRow(0, captions());
    registerHandlers();
}

void HeatingCoolingConsole::registerHandlers() {
    HeatingCoolingPageModel& p = m_page;
    ProductsPageModel& products = m_products;
    p.on(p.btnUpdateHCGrid, Event::Click, [this]() { btnUpdateHCGridClick(); });
    p.on(p.updateHCFliedsFromGrid, Event::Click, [this]() { updateHCFliedsFromGridClick(); });
    // Clicking the grid, leaving it or typing in it all re-choose the unit from the current row.
    for (Event event : {Event::Click, Event::Exit, Event::KeyPress})
        p.on(p.StringGrid3, event, [this]() { updateHCFliedsFromGridClick(); });
    products.on(products.BitBtn29, Event::Click, [this]() { BitBtn29Click(); });
    products.on(products.ConnectHKCUnits, Event::Click, [this]() { ConnectHKCUnitsClick(); });
    products.on(products.DisconnectHKCUnits, Event::Click, [this]() { DisconnectHKCUnitsClick(); });
    p.on(p.BitBtn28, Event::Click, [this]() { BitBtn28Click(); });
    p.on(p.SetModeOFF, Event::Click, [this]() { SetModeOFFClick(); });
    p.on(p.BitBtn36, Event::Click, [this]() { BitBtn36Click(); });
    p.on(p.ExpertHC, Event::Click, [this]() { ExpertHCClick(); });
    p.on(p.btnStopCommandHC, Event::Click, [this]() { m_commands.stop(); });
    // The level buttons share a handler each, told apart by the level they carry.
    const auto levels = [&p](const HeatingCoolingPageModel::LevelButton(&group)[4], auto handler) {
        for (const auto& b : group)
            p.on(*b.button, Event::Click, [handler, b]() { handler(b.level, b.button); });
    };
    levels(p.unitHeating, [this](int level, Field* pressed) { SetModeHClick(level, pressed); });
    levels(p.unitCooling, [this](int level, Field* pressed) { SetModeCClick(level, pressed); });
    levels(p.groupHeating, [this](int level, Field*) { SetGroupModeHClick(level); });
    levels(p.groupCooling, [this](int level, Field*) { SetGroupModeCClick(level); });
    // The group is a capital letter whatever is typed.
    Field& group = m_l.fields.dspGroupHC;
    p.on(group, Event::Change, [&group]() { group.setText(group.text().toUpper()); });
}

// The 17 captions match the grid's columns. The data rows put the alive time in column 14, whose
// caption is empty.
QStringList HeatingCoolingConsole::captions() {
    return {QStringLiteral("ID"),
            QStringLiteral("GroupNr"),
            QStringLiteral("Mode"),
            QStringLiteral("Level"),
            QStringLiteral("RoomTemp"),
            QStringLiteral("WaterTemp"),
            QStringLiteral("WaterTemp"),
            QStringLiteral("FanSpeed"),
            QStringLiteral("2/4Pipe"),
            QStringLiteral("Valve H"),
            QStringLiteral("Valve C"),
            QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("Site"),
            QStringLiteral("UID")};
}

void HeatingCoolingConsole::btnUpdateHCGridClick() {
    StringGrid3.setRow(0, captions());
    // An unparsable site filter turns the field red and leaves the data rows as they were; only
    // the header is rewritten.
    const auto site = toInt(m_siteFilter.text());
    m_siteFilter.setColor(site ? QStringLiteral("white") : QStringLiteral("red"));
    if (!site) return;
    // Row n is the unit with id n: the grid is not packed, and ids past its last row have no row.
    const DeviceTable& table = m_l.answers.sProduct;
    // Rows below kMinGridId are never touched. Each later row is either filled or blanked, so a
    // unit that went stale or vanished disappears on the next redraw.
    for (int id = protocol::kMinGridId; id < StringGrid3.gridRows(); ++id) {
        // The address is checked before the lookup, so an invalid site/id pair reads as no record.
        const DeviceRecord* r = DeviceTable::validAddress(*site, id) ? table.find(*site, id) : nullptr;
        // Blanked when there is no record, the unit was last heard at or below the display
        // threshold, or it is not a heating/cooling unit.
        if (!r || r->nAliveTime <= protocol::kShownAboveAliveTime || r->nKind != DeviceKind::Hkc) {
            StringGrid3.blankRows(id, id);
            continue;
        }
        StringGrid3.setRow(id, {QString::number(id), r->sGroupNr, r->sMode, r->sLevel, r->sRoomTemp,
                                r->sWaterTemp1, r->sWaterTemp2, r->sFanSpeed, r->s2or4Pipe, r->sValveH,
                                r->sValveC, QString(), QString(), QString(), QString::number(r->nAliveTime),
                                r->sSite, r->sUID});
    }
}

// The row index is taken as the unit id. For example, row 5 with site filter 3 looks up site 3, id
// 5.
void HeatingCoolingConsole::updateHCFliedsFromGridClick() {
    const int id = StringGrid3.currentRow();
    const auto site = toInt(m_siteFilter.text());
    const DeviceRecord* r =
        site && DeviceTable::validAddress(*site, id) ? m_l.answers.sProduct.find(*site, id) : nullptr;
    const bool unit = r && r->nKind == DeviceKind::Hkc;
    // The mode buttons stay as they are: they send to whatever the address fields hold.
    m_commands.setEnabled(m_page.BitBtn28, unit);
    LinkMainFields& f = m_l.fields;
    f.dspSiteHC.setText(unit ? r->sSite : QString());
    f.dspGroupHC.setText(unit ? r->sGroupNr : QString());
    f.dspIDHC.setText(unit ? r->sID : QString());
}

// The frame is "WDA" followed by the coupling flag, site, group and id as typed, wrapped with the
// UID. It is built but neither sent nor logged while the link is down.
void HeatingCoolingConsole::BitBtn29Click() {
    const ProductsPageModel& p = m_products;
    const QString command = QStringLiteral("WDA") + p.iCOUPLEHKC.text() + p.iSITEHKC.text() +
                            p.iGROUPHKC.text() + p.iIDHKC.text();
    const QString f = frame::byUid(p.iUIDHKC.text(), command);
    if (!m_l.link.bConnected()) return;
    m_l.link.SendRaw(f);
    m_l.fields.Memo1.append(f);
}

void HeatingCoolingConsole::ConnectHKCUnitsClick() {
    coupling(QStringLiteral("ConnectHKCUnitsClick"), m_products.ConnectHKCUnits, true);
}

void HeatingCoolingConsole::DisconnectHKCUnitsClick() {
    coupling(QStringLiteral("DisconnectHKCUnitsClick"), m_products.DisconnectHKCUnits, false);
}

// Both coupling buttons share this body. `couple` decides the validation, the flag written into
// the frame and the state awaited.
void HeatingCoolingConsole::coupling(const QString& handler, Field& pressed, bool couple) {
    m_commands.start(handler, [this, &pressed, couple](Sequencer::Run& run) -> QCoro::Task<> {
        // Refused before anything is sent, the button left as it was. A release is never refused: a
        // unit that holds a wrong address must still be freed of it.
        const ProductsPageModel& p = m_products;
        if (couple && !couplingAddressValid(p.iSITEHKC.text(), p.iGROUPHKC.text(), p.iIDHKC.text())) {
            m_s.message.error(couplingAddressError());
            co_return;
        }
        auto held = m_commands.hold(pressed);
        AnswerState& a = m_l.answers;
        // The decoder reports the state the unit's next scan answer shows for this UID.
        a.nHkcConnectState = couple ? 0 : 1;
        // BitBtn29Click reads this field, so each attempt's frame carries 1 to couple or 0 to
        // release.
        m_products.iCOUPLEHKC.setText(couple ? QStringLiteral("1") : QStringLiteral("0"));
        // The decoder reports the connect state for this UID only.
        a.sHkcConnectUID = m_products.iUIDHKC.text();
        const int awaited = couple ? 1 : 0;
        AttemptStep step;
        // Every attempt resends the same coupling frame; the attempt number is ignored.
        step.attempt = [this](int) -> QCoro::Task<> {
            BitBtn29Click();
            co_return;
        };
        step.confirmed = [&a, awaited]() { return a.nHkcConnectState == awaited; };
        step.okText = couple ? QStringLiteral("Connect OK to site group id to device")
                             : QStringLiteral("Disconnect OK to site group id to device");
        step.errorText = couple ? QStringLiteral("ERROR to connect site group id to device")
                                : QStringLiteral("ERROR to disconnecto site group id to device");
        // The unit's answer is filed whether or not its button was pressed.
        step.filterBoxes = {&m_l.fields.cbxAddOnlyFromButtonConfirmHKCUnits};
        // Each attempt waits up to 3000 ms for the next scan answer before the runner tries again
        // or reports the error text.
        step.waitMs = kCouplingWaitMs;
        (void)co_await m_commands.repeat(run, std::move(step));
    });
}

// Shared by the Status, unit mode and unit off buttons; only the command text and the held button
// differ.
void HeatingCoolingConsole::unitCommand(const QString& handler, Field& pressed, const QString& command) {
    m_commands.start(handler, [this, &pressed, command](Sequencer::Run& run) -> QCoro::Task<> {
        // `held` lives until the body ends, covering every attempt.
        auto held = m_commands.hold(pressed);
        AnswerState& a = m_l.answers;
        // Cleared before the first send, so an answer to an earlier command cannot confirm this
        // one.
        a.bHkcAnswerReceived = false;
        AttemptStep step;
        step.attempt = [this, command](int) -> QCoro::Task<> {
            // The unit is addressed by the link from the address fields at each send, so editing
            // them between attempts changes the target.
            m_l.link.SendCommandToHKCUNIT(kPc, command);
            co_return;
        };
        step.confirmed = [&a]() { return a.bHkcAnswerReceived; };
        step.okText = QStringLiteral("status received");
        step.errorText = QStringLiteral("ERROR request status");
        step.waitMs = kUnitWaitMs;
        (void)co_await m_commands.repeat(run, std::move(step));
    });
}

void HeatingCoolingConsole::groupCommand(const QString& command) {
    // Sent at once and not awaited: nothing to hold the console for, and the pressed button keeps the
    // keyboard. While another command runs the group buttons are held, so a click cannot get here.
    if (m_commands.busy()) return;
    // Clears any earlier message before the send.
    m_s.message.clear();
    m_l.link.SendCommandToHKCGROUP(kPc, command);
    // No unit answers for the group: the command counts as answered once sent.
    m_l.answers.bHkcAnswerReceived = true;
    m_s.message.success(QStringLiteral("command send"));
}

void HeatingCoolingConsole::BitBtn28Click() {
    // "STA" asks the unit for its status, which the decoder files into the device table.
    unitCommand(QStringLiteral("BitBtn28Click"), m_page.BitBtn28, QStringLiteral("STA"));
}

namespace {
// The button of a group that carries the level: a visible one first, else the hidden one.
Field& pressedOf(const HeatingCoolingPageModel::LevelButton (&group)[4], int level, Field* pressed) {
    // A real click passes its button. A call without one holds the visible button of that level
    // among indices 1..3, else the hidden one. For example, level 2 of unitHeating gives H2, and
    // level 5 gives SetModeH.
    if (pressed) return *pressed;
    for (int i = 1; i < 4; ++i)
        if (group[i].level == level) return *group[i].button;
    return *group[0].button;
}

// Mode letter, level and a trailing 1. For example, 'C' and 3 give "MC31", and 'H' and 0 give
// "MH01".
QString modeCommand(char mode, int level) {
    return QStringLiteral("M") + QLatin1Char(mode) + QString::number(level) + QLatin1Char('1');
}
} // namespace

void HeatingCoolingConsole::SetModeHClick(int level, Field* pressed) {
    unitCommand(QStringLiteral("SetModeHClick"), pressedOf(m_page.unitHeating, level, pressed),
                modeCommand('H', level));
}

void HeatingCoolingConsole::SetModeCClick(int level, Field* pressed) {
    unitCommand(QStringLiteral("SetModeCClick"), pressedOf(m_page.unitCooling, level, pressed),
                modeCommand('C', level));
}

void HeatingCoolingConsole::SetModeOFFClick() {
    // "MOF1" switches the unit off; BitBtn36 sends the same text to the whole group.
    unitCommand(QStringLiteral("SetModeOFFClick"), m_page.SetModeOFF, QStringLiteral("MOF1"));
}

void HeatingCoolingConsole::SetGroupModeHClick(int level) {
    groupCommand(modeCommand('H', level));
}

void HeatingCoolingConsole::SetGroupModeCClick(int level) {
    groupCommand(modeCommand('C', level));
}

void HeatingCoolingConsole::BitBtn36Click() {
    groupCommand(QStringLiteral("MOF1"));
}

void HeatingCoolingConsole::ExpertHCClick() {
    // The command panel stays shown exactly as long as the Expert box is ticked.
    m_page.CommandPanelHC.setVisible(m_page.ExpertHC.checked());
}

} // namespace veltrix
