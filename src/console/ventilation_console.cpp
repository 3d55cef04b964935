/*
 * Carries out the ventilation and products page commands for refresh units (Kind::Ref, tagged VNU)
 * and exhaust boxes (Kind::Exh, tagged EXH) over the link session. Simple handlers build one
 * frame, addressed either by a UID or by the site, group and id fields of the kind, then send and
 * log it. Longer commands start through ConsoleCommands. They hold the pressed button and clear
 * the answer flag or value they wait on. repeat then resends an attempt until a confirmation test
 * holds on what the link wrote into AnswerState, or the wait runs out. Blocking pauses space the
 * frames of one attempt.
 */
#include "console/ventilation_console.h"

#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/numbers.h"
#include "app/scope_exit.h"
#include "console/console_commands.h"
#include "console/device_console.h"
#include "link/device_kind.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/protocol.h"

namespace veltrix {

namespace {

// The sender passed with each command the link sends to a unit or box. kAttention is handed to the
// dialogs with every question and notice.
const QString kSender = QStringLiteral("PCU999");
const QString kAttention = QStringLiteral("Attention0");

// Blocking pauses between the frames of one command, long enough for the module to send each.
constexpr qint64 kAfterWriteMs = 100;
// Between the two read frames of a Q nom read.
constexpr qint64 kBetweenReadsMs = 300;
// Between two units in a run over a whole site.
constexpr qint64 kBetweenUnitsMs = 100;
// Confirmation waits: a read-back takes longer than a status answer.
constexpr qint64 kReadBackWaitMs = 3000;
// For a status, add or delete answer.
constexpr qint64 kAnswerWaitMs = 1000;
// After a box changed its unit list it is busy storing it; the next command waits so long.
constexpr qint64 kBoxSettleMs = 3000;

} // namespace

// The buttons listed here go to ConsoleCommands as command buttons, and btnStopCommand as the stop
// button, before registerHandlers connects the clicks.
VentilationConsole::VentilationConsole(LinkSession& link, MainFrame& frame, ProductsPageModel& products,
                                       VentilationPageModel& ventilation, CommandPanelModel& panel,
                                       ConsoleCommands& commands, DeviceConsole& devices, Dialogs& dialogs,
                                       QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_frame(frame), m_products(products),
      m_ventilation(ventilation), m_panel(panel), m_commands(commands), m_devices(devices),
      m_dialogs(dialogs) {
    ProductsPageModel& p = m_products;
    VentilationPageModel& v = m_ventilation;
    CommandPanelModel& c = m_panel;
    // The four coupling buttons of the products page come first, then the page's refresh-unit and
    // exhaust-box commands, then panel buttons and the link's own send button.
    std::vector<Field*> buttons{&p.ConnectREF, &p.DisConnectRef, &p.BitBtn8, &p.BitBtn9};
    const auto refCommands = v.refreshUnitCommands();
    const auto exhCommands = v.exhaustBoxCommands();
    buttons.insert(buttons.end(), refCommands.begin(), refCommands.end());
    buttons.insert(buttons.end(), exhCommands.begin(), exhCommands.end());
    buttons.insert(buttons.end(), {&c.BitBtn10, &c.BitBtn56, &c.BitBtn63, &c.BitBtn62, &c.Button1, &c.Button3,
                                   &m_l.fields.btnSendCommand1});
    m_commands.addCommandButtons(buttons);
    m_commands.addStopButton(m_panel.btnStopCommand);
    registerHandlers();
}

void VentilationConsole::registerHandlers() {
    // Connects a button's Click to a member handler. Every registration goes through the panel
    // model, including buttons of the products and ventilation pages.
    const auto on = [this](Field& button, void (VentilationConsole::*method)()) {
        m_panel.on(button, Event::Click, [this, method]() { (this->*method)(); });
    };
    ProductsPageModel& p = m_products;
    VentilationPageModel& v = m_ventilation;
    CommandPanelModel& c = m_panel;
    on(p.BitBtn6, &VentilationConsole::BitBtn6Click);
    on(p.BitBtn7, &VentilationConsole::BitBtn7Click);
    on(c.BitBtn14, &VentilationConsole::BitBtn14Click);
    on(c.BitBtn18, &VentilationConsole::BitBtn18Click);
    on(v.BitBtn24, &VentilationConsole::BitBtn24Click);
    on(v.BitBtn25, &VentilationConsole::BitBtn25Click);
    on(c.BitBtn10, &VentilationConsole::BitBtn10Click);
    on(c.WriteEEPRMDATATOXPLACE, &VentilationConsole::WriteEEPRMDATATOXPLACEClick);
    on(c.BitBtn62, &VentilationConsole::BitBtn62Click);
    on(c.BitBtn56, &VentilationConsole::BitBtn56Click);
    on(p.ConnectREF, &VentilationConsole::ConnectREFClick);
    on(p.DisConnectRef, &VentilationConsole::DisConnectRefClick);
    on(p.BitBtn8, &VentilationConsole::BitBtn8Click);
    on(p.BitBtn9, &VentilationConsole::BitBtn9Click);
    on(v.btnWriteQnomRefUnit, &VentilationConsole::btnWriteQnomRefUnitClick);
    on(v.BitBtn13, &VentilationConsole::BitBtn13Click);
    on(v.BitBtn15, &VentilationConsole::BitBtn15Click);
    on(v.BitBtn16, &VentilationConsole::BitBtn16Click);
    on(v.BitBtn21, &VentilationConsole::BitBtn21Click);
    on(v.BitBtn20, &VentilationConsole::BitBtn20Click);
    on(v.BitBtn22, &VentilationConsole::BitBtn22Click);
    on(v.BitBtn23, &VentilationConsole::BitBtn23Click);
    on(v.BitBtn17, &VentilationConsole::BitBtn17Click);
    on(v.btnSetBoxType, &VentilationConsole::btnSetBoxTypeClick);
    on(v.BitBtn11, &VentilationConsole::BitBtn11Click);
    on(v.BitBtn19, &VentilationConsole::BitBtn19Click);
    on(c.BitBtn63, &VentilationConsole::BitBtn63Click);
    on(c.ReadEEPROMDATAFROMADDRESS, &VentilationConsole::ReadEEPROMDATAFROMADDRESSClick);
    on(c.Button1, &VentilationConsole::Button1Click);
    on(c.Button3, &VentilationConsole::Button3Click);
    // Stop calls ConsoleCommands directly rather than a member handler.
    c.on(c.btnStopCommand, Event::Click, [this]() { m_commands.stop(); });
}

// Checks the address fields of the kind in order: site and id each need at least three characters,
// and the group needs any. Only the first failure is reported, after the button's caption. For
// example, a site of "12" gives the caption followed by " error : SITE nr not correct".
bool VentilationConsole::addressValid(Kind kind, const Field& pressed) {
    const LinkMainFields& f = m_l.fields;
    const bool ref = kind == Kind::Ref;
    const QString site = (ref ? f.dspSite : f.dspSiteEXH).text();
    const QString id = (ref ? f.dspID : f.dspIDEXH).text();
    const QString group = (ref ? f.dspGroup : f.dspGroupEXH).text();
    QString wrong;
    if (site.size() < 3)
        wrong = QStringLiteral(" error : SITE nr not correct");
    else if (id.size() < 3)
        wrong = QStringLiteral(" error : ID nr not correct");
    else if (group.isEmpty())
        wrong = QStringLiteral(" error : GROUP nr not correct");
    if (wrong.isEmpty()) return true;
    m_s.message.error(pressed.text() + wrong);
    return false;
}

// Hands the kind's site, tag, id and group, with the command, to frame::addressed.
QString VentilationConsole::addressed(Kind kind, const QString& command) const {
    const LinkMainFields& f = m_l.fields;
    if (kind == Kind::Ref)
        return frame::addressed(f.dspSite.text(), QStringLiteral("VNU"), f.dspID.text(), f.dspGroup.text(),
                                command);
    return frame::addressed(f.dspSiteEXH.text(), QStringLiteral("EXH"), f.dspIDEXH.text(),
                            f.dspGroupEXH.text(), command);
}

void VentilationConsole::send(const QString& f) {
    // With no connection, nothing is sent and nothing is logged; otherwise the frame also goes
    // into Memo1.
    if (!m_l.link.bConnected()) return;
    m_l.link.SendRaw(f);
    m_l.fields.Memo1.append(f);
}

// The sequencer's outcome is dropped; the caller goes on either way.
QCoro::Task<> VentilationConsole::pause(qint64 ms) {
    // A blocking pause between two frames of one command: only closing ends it early.
    const WaitOutcome paused = co_await m_s.seq.pause(ms);
    Q_UNUSED(paused);
}

// ---- single senders ----

void VentilationConsole::BitBtn6Click() {
    const ProductsPageModel& p = m_products;
    // The address written by UID is the block's fields joined: couple 1, site 001, group A and id
    // 001 give WDA1001A001.
    send(frame::byUid(p.iUID.text(), QStringLiteral("WDA") + p.iCOUPLE.text() + p.iSITE.text() +
                                         p.iGROUP.text() + p.iID.text()));
}

void VentilationConsole::BitBtn7Click() {
    const ProductsPageModel& p = m_products;
    // The same for the exhaust block.
    send(frame::byUid(p.iUIDEXH.text(), QStringLiteral("WDA") + p.iCOUPLEEXH.text() + p.iSITEEXH.text() +
                                            p.iGROUPEXH.text() + p.iIDEXH.text()));
}

void VentilationConsole::BitBtn14Click() {
    send(addressed(Kind::Ref, QStringLiteral("WEE021") + m_panel.dspQNomToSet.text()));
}

void VentilationConsole::BitBtn18Click() {
    // The box type is sent as its code: the place of the size in the list, from 1.
    send(addressed(Kind::Exh, QStringLiteral("WEE262") + zeroPad(m_panel.EXHBoxTypeToSet.index() + 1)));
}

void VentilationConsole::BitBtn24Click() {
    send(addressed(Kind::Ref, QStringLiteral("RST")));
}

void VentilationConsole::BitBtn25Click() {
    send(addressed(Kind::Exh, QStringLiteral("RST")));
}

void VentilationConsole::BitBtn10Click() {
    // A level that is not a number is sent as 0; it is padded to width 4.
    const int level = toInt(m_panel.dspRemoteCO2Level.text()).value_or(0);
    send(addressed(Kind::Ref, QStringLiteral("RCL") + zeroPad(level, 4)));
}

void VentilationConsole::WriteEEPRMDATATOXPLACEClick() {
    // The address and value come from the members fEeAddressToUse and fEeValueToWrite, which must
    // be set before this call, as manVentTime does.
    send(addressed(Kind::Ref, QStringLiteral("WEE") + zeroPad(fEeAddressToUse) + zeroPad(fEeValueToWrite)));
}

void VentilationConsole::BitBtn62Click() {
    Field& hours = m_panel.dspManVentTime;
    // An empty field sends nothing. Other text is padded in the field first, with a non-number
    // becoming 2, and the frame uses the field's new text.
    if (hours.text().isEmpty()) return;
    hours.setText(zeroPad(toInt(hours.text()).value_or(2)));
    send(frame::byUid(m_ventilation.dspUID.text(), QStringLiteral("WEE008") + hours.text()));
}

void VentilationConsole::BitBtn56Click() {
    // Place and data are sent as typed, to the device whose UID is shown.
    send(frame::byUid(m_ventilation.dspUID.text(),
                      QStringLiteral("WEE") + m_panel.dspEEPROMPLACE.text() + m_panel.dspEEPROMDATA.text()));
}

// ---- coupling ----

QCoro::Task<> VentilationConsole::connectBody(Sequencer::Run& run, Coupling c, bool couple, Field& pressed) {
    const ProductsPageModel::Block& b = c.block;
    // Refused before anything is sent, the button left as it was. A release is never refused: a device
    // that holds a wrong address must still be freed of it.
    if (couple && !couplingAddressValid(b.site->text(), b.group->text(), b.id->text())) {
        m_s.message.error(couplingAddressError());
        co_return;
    }
    // The button stays held for the rest of the run.
    auto held = m_commands.hold(pressed);
    // The couple field is written before any attempt, since BitBtn6Click and BitBtn7Click build
    // the frame from it.
    b.couple->setText(couple ? QStringLiteral("1") : QStringLiteral("0"));
    *c.connectUid = b.uid->text();
    *c.state = couple ? 0 : 1;
    // The coupling's filter box tells the refresh unit from the exhaust box.
    const bool ref = c.filter == &m_l.fields.cbxAddOnlyFromButtonConfirmREFUnits;
    // The state was set to the opposite of the awaited value: 0 for a coupling that waits for 1,
    // and 1 for a release that waits for 0. Only a new answer can then confirm.
    const int awaited = couple ? 1 : 0;
    AttemptStep step;
    // Every attempt resends the whole address frame of the block.
    step.attempt = [this, ref](int) -> QCoro::Task<> {
        if (ref)
            BitBtn6Click();
        else
            BitBtn7Click();
        co_return;
    };
    int* state = c.state;
    step.confirmed = [state, awaited]() { return *state == awaited; };
    step.okText = couple ? QStringLiteral("Connect OK to site group id to device")
                         : QStringLiteral("Disconnect OK to site group id to device");
    step.errorText = couple ? QStringLiteral("ERROR to connect site group id to device")
                            : QStringLiteral("ERROR to disconnecto site group id to device");
    // The device answers with its scan answer; it is filed whether or not its button was pressed.
    step.filterBoxes = {c.filter};
    // A coupling waits as long as a read-back.
    step.waitMs = kReadBackWaitMs;
    const StepOutcome outcome = co_await m_commands.repeat(run, std::move(step));
    Q_UNUSED(outcome);
}

void VentilationConsole::startCommand(const char* handler, Field& pressed, Body body) {
    // The button is captured by reference, so it must outlive the run; the handler name is passed
    // on as given.
    m_commands.start(QLatin1String(handler),
                     [body = std::move(body), &pressed](Sequencer::Run& run) { return body(run, pressed); });
}

VentilationConsole::Coupling VentilationConsole::coupling(Kind kind) {
    // Block 0 belongs to refresh units and block 1 to exhaust boxes, each with its filter box and
    // the answer fields the coupling waits on.
    const auto blocks = m_products.blocks();
    if (kind == Kind::Ref)
        return {blocks[0], &m_l.fields.cbxAddOnlyFromButtonConfirmREFUnits, &m_l.answers.nRefConnectState,
                &m_l.answers.sRefConnectUID};
    return {blocks[1], &m_l.fields.cbxAddOnlyFromButtonConfirmEXHUnits, &m_l.answers.nExhConnectState,
            &m_l.answers.sExhConnectUID};
}

void VentilationConsole::ConnectREFClick() {
    startCommand("ConnectREFClick", m_products.ConnectREF, [this](Sequencer::Run& run, Field& pressed) {
        return connectBody(run, coupling(Kind::Ref), true, pressed);
    });
}

void VentilationConsole::DisConnectRefClick() {
    startCommand("DisConnectRefClick", m_products.DisConnectRef, [this](Sequencer::Run& run, Field& pressed) {
        return connectBody(run, coupling(Kind::Ref), false, pressed);
    });
}

void VentilationConsole::BitBtn8Click() {
    startCommand("BitBtn8Click", m_products.BitBtn8, [this](Sequencer::Run& run, Field& pressed) {
        return connectBody(run, coupling(Kind::Exh), true, pressed);
    });
}

void VentilationConsole::BitBtn9Click() {
    startCommand("BitBtn9Click", m_products.BitBtn9, [this](Sequencer::Run& run, Field& pressed) {
        return connectBody(run, coupling(Kind::Exh), false, pressed);
    });
}

void VentilationConsole::release(Kind kind, const char* handler, Field& pressed) {
    const QString uid = (kind == Kind::Ref ? m_panel.iUIDToDisconnect : m_panel.UIDExhBoxToDecouple).text();
    // Busy is checked here, before the block's fields are overwritten, so a running command's
    // fields are left alone.
    if (uid.isEmpty() || m_commands.busy()) return;
    // The device is released whatever address it holds: the block gets the release frame's address.
    const ProductsPageModel::Block b = coupling(kind).block;
    b.uid->setText(uid);
    b.couple->setText(QStringLiteral("0"));
    // With the UID given, the release frame reads WDA0001A001 whatever address the device held.
    b.site->setText(QStringLiteral("001"));
    b.group->setText(QStringLiteral("A"));
    b.id->setText(QStringLiteral("001"));
    // The body looks the coupling up again at run time; it is the block just filled.
    startCommand(handler, pressed, [this, kind](Sequencer::Run& run, Field& pressed) {
        return connectBody(run, coupling(kind), false, pressed);
    });
}

void VentilationConsole::Button1Click() {
    release(Kind::Ref, "Button1Click", m_panel.Button1);
}

void VentilationConsole::Button3Click() {
    release(Kind::Exh, "Button3Click", m_panel.Button3);
}

// ---- Q nom ----

void VentilationConsole::btnWriteQnomRefUnitClick() {
    // Forwards with the page's own button as the one pressed.
    btnWriteQnomRefUnitClick(m_ventilation.btnWriteQnomRefUnit);
}

void VentilationConsole::btnWriteQnomRefUnitClick(Field& pressed) {
    startCommand("btnWriteQnomRefUnitClick", pressed,
                 [this](Sequencer::Run& run, Field& pressed) { return writeQnom(run, pressed); });
}

QCoro::Task<> VentilationConsole::writeQnom(Sequencer::Run& run, Field& pressed) {
    // The address is checked first, so a refusal returns before anything is held or sent.
    if (!addressValid(Kind::Ref, pressed)) co_return;
    auto held = m_commands.hold(pressed);
    Field& toSet = m_panel.dspQNomToSet;
    const std::optional<int> q = toInt(toSet.text());
    if (!q) {
        m_s.message.error(QStringLiteral("Q nom value not ok"));
        co_return;
    }
    // The field is rewritten padded, so the frame and the comparison below use the same text.
    toSet.setText(zeroPad(*q));
    // The unit's own limits, where the table knows them as numbers.
    const std::optional<int> site = toInt(m_l.fields.dspSite.text());
    const std::optional<int> id = toInt(m_l.fields.dspID.text());
    // Limits apply only when site and id are numbers forming a valid address, and each limit only
    // when the table's text for it is a number. With a max of 350, a Q nom of 400 is refused
    // before anything is sent.
    if (site && id && DeviceTable::validAddress(*site, *id)) {
        const DeviceRecord& unit = m_l.answers.sProduct.get(*site, *id);
        const std::optional<int> max = toInt(unit.sMaxM3H);
        const std::optional<int> min = toInt(unit.sMinM3HCap);
        if (max && *q > *max) {
            m_s.message.error(QStringLiteral("Q nom > max"));
            co_return;
        }
        if (min && *q < *min) {
            m_s.message.error(QStringLiteral("Q nom < min"));
            co_return;
        }
    }
    AnswerState& a = m_l.answers;
    // Cleared so that only this run's comparison can set it.
    a.bQnomSetOk = false;
    // Only this unit's answer during this command may confirm it: a value shown from an earlier read
    // would report a silent unit as set.
    m_l.fields.dspQnom.setText(QString());
    AttemptStep step;
    // An attempt writes the value, waits 100 ms, then reads it back in two frames 300 ms apart.
    step.attempt = [this](int) -> QCoro::Task<> {
        BitBtn14Click();
        co_await pause(kAfterWriteMs);
        co_await sendQnomReads();
    };
    // Checked on each turn of the wait: once the read-back shown in dspQnom equals the target as a
    // whole number, the step is confirmed.
    step.onWaitTurn = [this, &a]() {
        if (sameWholeNumber(m_l.fields.dspQnom.text(), m_panel.dspQNomToSet.text())) a.bQnomSetOk = true;
    };
    step.confirmed = [&a]() { return a.bQnomSetOk; };
    step.okText = QStringLiteral("Q nom set OK");
    step.errorText = QStringLiteral("ERROR to set Q nom");
    step.waitMs = kReadBackWaitMs;
    const StepOutcome outcome = co_await m_commands.repeat(run, std::move(step));
    Q_UNUSED(outcome);
}

QCoro::Task<> VentilationConsole::sendQnomReads() {
    send(addressed(Kind::Ref, QStringLiteral("REA021")));
    co_await pause(kBetweenReadsMs);
    send(addressed(Kind::Ref, QStringLiteral("REA020")));
}

void VentilationConsole::BitBtn13Click() {
    startCommand("BitBtn13Click", m_ventilation.BitBtn13,
                 [this](Sequencer::Run&, Field& pressed) -> QCoro::Task<> {
                     if (!addressValid(Kind::Ref, pressed)) co_return;
                     auto held = m_commands.hold(pressed);
                     // A plain read: no confirmation is waited for.
                     co_await sendQnomReads();
                 });
}

// ---- fine-tuning ----

bool VentilationConsole::fineTuning(bool on, Field& pressed) {
    // Returns false, having sent nothing, when the address is refused; SSM2 switches on and SSM0
    // off.
    if (!addressValid(Kind::Ref, pressed)) return false;
    auto held = m_commands.hold(pressed);
    send(addressed(Kind::Ref, on ? QStringLiteral("SSM2") : QStringLiteral("SSM0")));
    return true;
}

void VentilationConsole::BitBtn15Click() {
    // These run outside startCommand, so a running command is checked for here.
    if (m_commands.busy()) return;
    fineTuning(true, m_ventilation.BitBtn15);
}

void VentilationConsole::BitBtn16Click() {
    if (m_commands.busy()) return;
    fineTuning(false, m_ventilation.BitBtn16);
}

void VentilationConsole::BitBtn21Click() {
    startCommand("BitBtn21Click", m_ventilation.BitBtn21,
                 [this](Sequencer::Run& run, Field& pressed) { return allFineTuning(run, true, pressed); });
}

void VentilationConsole::BitBtn20Click() {
    startCommand("BitBtn20Click", m_ventilation.BitBtn20,
                 [this](Sequencer::Run& run, Field& pressed) { return allFineTuning(run, false, pressed); });
}

QCoro::Task<> VentilationConsole::allFineTuning(Sequencer::Run& run, bool on, Field& pressed) {
    Field& filter = m_frame.SiteFilter;
    // The site comes from the top bar's filter, which turns red when it is not a number. A number
    // that is not a valid site ends the command with the filter left white.
    const std::optional<int> site = toInt(filter.text());
    filter.setColor(site ? QStringLiteral("white") : QStringLiteral("red"));
    if (!site || !DeviceTable::validAddress(*site, 0)) co_return;
    auto held = m_commands.hold(pressed);
    // The grid is drawn for this site now, so that each unit's row can be chosen.
    m_devices.btnUpdateGridClick();
    // Every grid id from 0 to kMaxGridId is tried, and a stop or closing ends the run between
    // units.
    for (int id = 0; id <= protocol::kMaxGridId; ++id) {
        if (run.stopRequested() || m_s.bClosing()) co_return;
        const DeviceRecord* unit = m_l.answers.sProduct.find(*site, id);
        // Only refresh units whose alive time is above kShownAboveAliveTime are switched.
        if (!unit || unit->nAliveTime <= protocol::kShownAboveAliveTime || unit->nKind != DeviceKind::Ref)
            continue;
        // The unit's row becomes the chosen one, which fills the address fields; a unit the grid has
        // no row for gets its address written into them directly.
        if (!m_devices.chooseRefUnit(id)) {
            m_l.fields.dspSite.setText(unit->sSite);
            m_l.fields.dspGroup.setText(unit->sGroupNr);
            m_l.fields.dspID.setText(unit->sID);
        }
        // The address just chosen goes through fineTuning's own check, so a unit with short
        // address fields is reported and the run goes on.
        fineTuning(on, pressed);
        co_await pause(kBetweenUnitsMs);
    }
}

// ---- status ----

void VentilationConsole::BitBtn22Click() {
    startCommand("BitBtn22Click", m_ventilation.BitBtn22,
                 [this](Sequencer::Run& run, Field& pressed) { return status(run, Kind::Ref, pressed); });
}

void VentilationConsole::BitBtn23Click() {
    startCommand("BitBtn23Click", m_ventilation.BitBtn23,
                 [this](Sequencer::Run& run, Field& pressed) { return status(run, Kind::Exh, pressed); });
}

QCoro::Task<> VentilationConsole::status(Sequencer::Run& run, Kind kind, Field& pressed) {
    // Status makes no address check; the frame goes out through the link's refresh-unit or
    // exhaust-box sender.
    auto held = m_commands.hold(pressed);
    AnswerState& a = m_l.answers;
    // The flag of the kind is bound by reference and cleared, so the confirmation reads the answer
    // to this request.
    bool& received = kind == Kind::Ref ? a.bRefStatusReceived : a.bExhStatusReceived;
    received = false;
    AttemptStep step;
    step.attempt = [this, kind](int) -> QCoro::Task<> {
        if (kind == Kind::Ref)
            m_l.link.SendCommandToREFUNIT(kSender, QStringLiteral("STA"));
        else
            m_l.link.SendCommandToEXHBOX(kSender, QStringLiteral("STA"));
        co_return;
    };
    step.confirmed = [&received]() { return received; };
    step.okText = QStringLiteral("status received");
    step.errorText = QStringLiteral("ERROR request status");
    step.waitMs = kAnswerWaitMs;
    const StepOutcome outcome = co_await m_commands.repeat(run, std::move(step));
    Q_UNUSED(outcome);
}

// ---- box type ----

void VentilationConsole::BitBtn17Click() {
    // A single read of the box type, sent at once; the answer is not waited for.
    if (m_commands.busy()) return;
    Field& pressed = m_ventilation.BitBtn17;
    if (!addressValid(Kind::Exh, pressed)) return;
    auto held = m_commands.hold(pressed);
    send(addressed(Kind::Exh, QStringLiteral("REA262")));
}

void VentilationConsole::btnSetBoxTypeClick() {
    startCommand("btnSetBoxTypeClick", m_ventilation.btnSetBoxType,
                 [this](Sequencer::Run& run, Field& pressed) { return setBoxType(run, pressed); });
}

QCoro::Task<> VentilationConsole::setBoxType(Sequencer::Run& run, Field& pressed) {
    if (!addressValid(Kind::Exh, pressed)) co_return;
    auto held = m_commands.hold(pressed);
    AnswerState& a = m_l.answers;
    a.bBoxTypeSetOk = false;
    // As for Q nom: the type shown from an earlier read must not confirm this one.
    m_l.fields.EXHBoxType.setIndex(-1);
    AttemptStep step;
    step.attempt = [this](int) -> QCoro::Task<> {
        // An attempt writes the type chosen in the panel's list, then reads it back 100 ms later.
        BitBtn18Click();
        co_await pause(kAfterWriteMs);
        send(addressed(Kind::Exh, QStringLiteral("REA262")));
    };
    step.onWaitTurn = [this, &a]() {
        // Confirmed once the type read back, shown in EXHBoxType, matches the one chosen to set.
        if (sameWholeNumber(m_l.fields.EXHBoxType.currentItem(), m_panel.EXHBoxTypeToSet.currentItem()))
            a.bBoxTypeSetOk = true;
    };
    step.confirmed = [&a]() { return a.bBoxTypeSetOk; };
    step.okText = QStringLiteral("BoxType set OK");
    step.errorText = QStringLiteral("ERROR to set BoxType");
    step.waitMs = kReadBackWaitMs;
    const StepOutcome outcome = co_await m_commands.repeat(run, std::move(step));
    Q_UNUSED(outcome);
}

// ---- the box's unit list ----

void VentilationConsole::BitBtn11Click() {
    startCommand("BitBtn11Click", m_ventilation.BitBtn11,
                 [this](Sequencer::Run& run, Field& pressed) { return addToBox(run, pressed); });
}

QCoro::Task<> VentilationConsole::addToBox(Sequencer::Run& run, Field& pressed) {
    if (!addressValid(Kind::Exh, pressed)) co_return;
    auto held = m_commands.hold(pressed);
    AnswerState& a = m_l.answers;
    // -1 marks that no add answer has arrived yet.
    bUnitAddedToBox = false;
    a.nAddAnswerId = -1;
    a.nAddAnswerGroup = -1;
    bool full = false;
    bool present = false;
    // The unit added is the one in the refresh-unit fields, while the frame goes to the box: group
    // A and id 001 make ADDA001.
    const QString group = m_l.fields.dspGroup.text();
    const QString id = m_l.fields.dspID.text();
    AttemptStep step;
    step.attempt = [this, group, id](int) -> QCoro::Task<> {
        m_l.link.SendCommandToEXHBOX(kSender, QStringLiteral("ADD") + group + id);
        co_await pause(kAfterWriteMs);
    };
    // A full list and a unit already in it end the wait without confirming: the attempts go on, and
    // what the box said is reported at the end.
    bool waitOver = false;
    step.onWaitTurn = [&, this]() {
        // Reset on every turn, so only an answer seen in this turn ends the wait.
        waitOver = false;
        // The answer confirms when its id, padded, equals the id field and its group, read as a
        // character code, equals the group field; 65 stands for A.
        if (a.nAddAnswerId >= 0 && a.nAddAnswerGroup > 0 && zeroPad(a.nAddAnswerId) == id &&
            QString(QChar(a.nAddAnswerGroup)) == group)
            bUnitAddedToBox = true;
        // Group 0 with id 0 marks the list full, and with id 1 the unit already present; either
        // undoes a confirmation.
        if (a.nAddAnswerGroup == 0 && (a.nAddAnswerId == 0 || a.nAddAnswerId == 1)) {
            (a.nAddAnswerId == 0 ? full : present) = true;
            bUnitAddedToBox = false;
            waitOver = true;
        }
    };
    step.waitOver = [&waitOver]() { return waitOver; };
    step.confirmed = [this]() { return bUnitAddedToBox; };
    step.okText = pressed.text() + QStringLiteral(" OK");
    step.errorText = QStringLiteral("ERROR ") + pressed.text();
    step.waitMs = kAnswerWaitMs;
    const StepOutcome outcome = co_await m_commands.repeat(run, std::move(step));
    // A stopped command reports nothing; otherwise a full list or a present unit seen in any turn
    // is reported with a notice.
    if (outcome.result != StepResult::Stopped) {
        if (full) {
            m_s.message.error(QStringLiteral("ERROR Memory FULL"));
            co_await m_dialogs.inform(QStringLiteral("Memory FULL"), kAttention);
        } else if (present) {
            m_s.message.error(QStringLiteral("ERROR Device ID found in memory, cant add same ID"));
            co_await m_dialogs.inform(QStringLiteral("Device ID found in memory, cant add same ID"),
                                      kAttention);
        }
    }
    // Whatever the outcome, the box is given kBoxSettleMs before the command ends.
    const WaitOutcome settled = co_await run.sleep(kBoxSettleMs);
    Q_UNUSED(settled);
}

void VentilationConsole::BitBtn19Click() {
    startCommand("BitBtn19Click", m_ventilation.BitBtn19,
                 [this](Sequencer::Run& run, Field& pressed) { return deleteDevices(run, pressed); });
}

QCoro::Task<> VentilationConsole::deleteDevices(Sequencer::Run& run, Field& pressed) {
    if (!addressValid(Kind::Exh, pressed)) co_return;
    // The question comes before the button is held; a No sends nothing.
    const bool sure = co_await m_dialogs.askYesNo(
        QStringLiteral("are you sure you want to delete devices in the box?"), kAttention);
    if (!sure) co_return;
    auto held = m_commands.hold(pressed);
    AnswerState& a = m_l.answers;
    a.bExhDevicesDeleted = false;
    AttemptStep step;
    step.attempt = [this](int) -> QCoro::Task<> {
        // Confirmed by bExhDevicesDeleted, cleared above.
        m_l.link.SendCommandToEXHBOX(kSender, QStringLiteral("DEL100"));
        co_return;
    };
    step.confirmed = [&a]() { return a.bExhDevicesDeleted; };
    step.okText = pressed.text() + QStringLiteral(" OK");
    step.errorText = QStringLiteral("ERROR ") + pressed.text();
    step.waitMs = kAnswerWaitMs;
    const StepOutcome outcome = co_await m_commands.repeat(run, std::move(step));
    Q_UNUSED(outcome);
    // As after an add, the box gets its settle time.
    const WaitOutcome settled = co_await run.sleep(kBoxSettleMs);
    Q_UNUSED(settled);
}

// ---- memory ----

void VentilationConsole::BitBtn63Click() {
    startCommand("BitBtn63Click", m_panel.BitBtn63,
                 [this](Sequencer::Run& run, Field& pressed) { return manVentTime(run, pressed); });
}

QCoro::Task<> VentilationConsole::manVentTime(Sequencer::Run& run, Field& pressed) {
    if (!addressValid(Kind::Ref, pressed)) co_return;
    auto held = m_commands.hold(pressed);
    const std::optional<int> hours = toInt(m_panel.dspManVentTime.text());
    if (!hours) {
        m_s.message.error(QStringLiteral("Man Vent Time not OK, 1 2 4 8"));
        co_return;
    }
    // Cell 8 is used by the write, the read-back and the answer arrays alike.
    constexpr int kCell = 8;
    AnswerState& a = m_l.answers;
    fEeAddressToUse = kCell;
    fEeValueToWrite = *hours;
    // The cell's answer slots are reset, so an earlier read cannot confirm.
    a.nEepromValue[kCell] = -1;
    a.nEepromValid[kCell] = 0;
    AttemptStep step;
    // Write, pause 100 ms, then read the same cell.
    step.attempt = [this](int) -> QCoro::Task<> {
        WriteEEPRMDATATOXPLACEClick();
        co_await pause(kAfterWriteMs);
        send(addressed(Kind::Ref, QStringLiteral("REA") + zeroPad(fEeAddressToUse)));
    };
    const int value = *hours;
    // Confirmed when the cell is marked valid and holds the hours written, for example 4 written
    // and 4 read back.
    step.confirmed = [&a, value]() { return a.nEepromValid[kCell] == 1 && a.nEepromValue[kCell] == value; };
    step.okText = QStringLiteral("Man ventilation time set OK");
    step.errorText = QStringLiteral("ERROR to set man ventilation time");
    step.waitMs = kReadBackWaitMs;
    const StepOutcome outcome = co_await m_commands.repeat(run, std::move(step));
    Q_UNUSED(outcome);
}

void VentilationConsole::ReadEEPROMDATAFROMADDRESSClick() {
    // A single read of the cell last set in fEeAddressToUse, with no wait for the answer.
    if (m_commands.busy()) return;
    Field& pressed = m_panel.ReadEEPROMDATAFROMADDRESS;
    if (!addressValid(Kind::Ref, pressed)) return;
    auto held = m_commands.hold(pressed);
    send(addressed(Kind::Ref, QStringLiteral("REA") + zeroPad(fEeAddressToUse)));
}

} // namespace veltrix
