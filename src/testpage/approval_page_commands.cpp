// The test page's sends: identity requests through the command text, and the refresh-unit and
// exhaust-box tests through the console's send operations with the shared attempt helper.
#include "testpage/approval_page.h"

#include "app/numbers.h"
#include "app/session.h"
#include "console/command_panel_model.h"
#include "console/console_commands.h"
#include "console/ventilation_console.h"
#include "link/frame.h"
#include "link/link_session.h"

namespace veltrix {

namespace {
// Passed as the first argument of every refresh-unit and exhaust-box send in the tests below.
const QString kPc = QStringLiteral("PCU999");
// Shown when a unit's or the box's site or id does not convert to a number. The test then sends
// nothing, and the refresh-unit loop stops at that unit.
const QString kConversionError = QStringLiteral("ERROR converting site group id in status command");

// A humidity value as the box takes it: at least two digits before the point and one after ("34.0").
QString rhText(const QString& digits) {
    // "%04.1f" pads to four characters with one decimal. "34" gives "34.0", "7" gives "07.0", and
    // text that is no number counts as 0, giving "00.0".
    return QString::asprintf("%04.1f", toReal(digits).value_or(0));
}
} // namespace

// ---- sending ----

void TestPage::sendByCommandText(const QString& frame) {
    // sendserialcommandbccaClick takes its frame from sCommand, so sCommand has to be set before
    // the call.
    sCommand = frame;
    sendserialcommandbccaClick();
}

// The wait's outcome is dropped, so the caller sends its next frame however the pause ended.
QCoro::Task<> TestPage::pause(qint64 ms) {
    // A pause between two frames: frames that arrive meanwhile are decoded after it.
    const WaitOutcome paused = co_await m_s.seq.pause(ms);
    Q_UNUSED(paused);
}

// n is 1-based (units[n - 1]). The unit gets three addressed frames, UID, REA021 and STA, with a
// pause between each pair. When the site or id is no number, nothing is sent and the result is
// false.
QCoro::Task<bool> TestPage::requestUnitIdentity(int n, bool pauseAfter) {
    const TestConfig::Product& u = config.units[n - 1];
    const std::optional<int> site = toInt(u.sSite);
    const std::optional<int> id = toInt(u.sID);
    // The checkbox is only cleared once the address has converted. A unit with a bad address
    // therefore leaves the console's setting as it was.
    if (!site || !id) co_return false;
    // The answers must reach the device table whether or not a button was pressed.
    m_l.fields.cbxAddOnlyFromButtonConfirmREFUnits.setChecked(false);
    // The lambda refers to locals of the coroutine frame; they stay alive across the awaits below.
    const auto send = [&](const char* command) {
        sendByCommandText(frame::addressed(zeroPad(*site), QStringLiteral("VNU"), zeroPad(*id), u.sGroupNr,
                                           QLatin1String(command)));
    };
    send("UID");
    co_await pause(kFramePauseMs);
    send("REA021");
    co_await pause(kFramePauseMs);
    send("STA");
    // The all-units loop passes true, which keeps one unit's STA apart from the next unit's UID.
    // The single-unit button passes false.
    if (pauseAfter) co_await pause(kFramePauseMs);
    co_return true;
}

QCoro::Task<> TestPage::requestBoxIdentity() {
    const TestConfig::Product& b = config.box;
    const std::optional<int> site = toInt(b.sSite);
    const std::optional<int> id = toInt(b.sID);
    if (!site || !id) co_return;
    sendByCommandText(frame::addressed(zeroPad(*site), QStringLiteral("EXH"), zeroPad(*id), b.sGroupNr,
                                       QStringLiteral("UID")));
    co_await pause(kFramePauseMs);
    sendByCommandText(frame::addressed(zeroPad(*site), QStringLiteral("EXH"), zeroPad(*id), b.sGroupNr,
                                       QStringLiteral("STA")));
}

void TestPage::btnGetUIDREFUNITClick() {
    const int n = nSelectedIndex;
    // The unit is taken at click time. Clicking another panel before the queued command runs does
    // not change which unit is asked.
    m_commands.start(QStringLiteral("btnGetUIDREFUNITClick"), [this, n](Sequencer::Run&) -> QCoro::Task<> {
        auto held = m_commands.hold(m_page.BitBtn6);
        const bool sent = co_await requestUnitIdentity(n, false);
        // A unit with a non-numeric address is skipped without any message.
        Q_UNUSED(sent);
    });
}

void TestPage::btnGetEXHBOXUIDClick() {
    m_commands.start(QStringLiteral("btnGetEXHBOXUIDClick"), [this](Sequencer::Run&) -> QCoro::Task<> {
        auto held = m_commands.hold(m_page.btnReadEXHStatus);
        co_await requestBoxIdentity();
    });
}

void TestPage::BitBtn6Click() {
    m_commands.start(QStringLiteral("BitBtn6Click"), [this](Sequencer::Run&) -> QCoro::Task<> {
        auto held = m_commands.hold(m_page.BitBtn6);
        // Units are asked in order. The first unit whose site or id is no number ends the loop,
        // and the units after it get no frames.
        for (int n = 1; n <= TestConfig::kUnits; ++n) {
            const bool sent = co_await requestUnitIdentity(n, true);
            if (!sent) break;
        }
    });
}

// The console's command reads these fields, so they are filled from the detail panel before it
// runs.
void TestPage::BitBtn3Click() {
    m_l.fields.dspSite.setText(m_page.dsite.text());
    m_l.fields.dspGroup.setText(m_page.dgroup.text());
    m_l.fields.dspID.setText(m_page.did.text());
    m_commandPanel.dspQNomToSet.setText(m_page.qnomtoset.text());
    // The console's own command: its address check, limits, repeats and texts, under this button.
    m_console.btnWriteQnomRefUnitClick(m_page.BitBtn3);
}

void TestPage::btnSetRemoteCO2ValueClick() {
    const int n = nSelectedIndex;
    m_commands.start(
        QStringLiteral("btnSetRemoteCO2ValueClick"), [this, n](Sequencer::Run&) -> QCoro::Task<> {
            auto held = m_commands.hold(m_page.btnSetRemoteCO2Value);
            const TestConfig::Product& u = config.units[n - 1];
            const std::optional<int> site = toInt(u.sSite);
            const std::optional<int> id = toInt(u.sID);
            if (!site || !id) co_return;
            // An empty or non-numeric level field counts as 0. A level of 540 becomes RCL followed
            // by the four-digit "0540".
            const int level = toInt(m_page.dspRemoteCO2Level.text()).value_or(0);
            sendByCommandText(frame::addressed(zeroPad(*site), QStringLiteral("VNU"), zeroPad(*id),
                                               u.sGroupNr, QStringLiteral("RCL") + zeroPad(level, 4)));
            co_await pause(kFramePauseMs);
            sendByCommandText(frame::addressed(zeroPad(*site), QStringLiteral("VNU"), zeroPad(*id),
                                               u.sGroupNr, QStringLiteral("STA")));
        });
}

// Only the site and id are checked and zero-padded. The group text is copied as it stands.
bool TestPage::copyUnitAddress(int n) {
    const TestConfig::Product& u = config.units[n - 1];
    const std::optional<int> site = toInt(u.sSite);
    const std::optional<int> id = toInt(u.sID);
    if (!site || !id) return false;
    m_l.fields.dspSite.setText(zeroPad(*site));
    m_l.fields.dspGroup.setText(u.sGroupNr);
    m_l.fields.dspID.setText(zeroPad(*id));
    return true;
}

bool TestPage::copyBoxAddress() {
    const TestConfig::Product& b = config.box;
    const std::optional<int> site = toInt(b.sSite);
    const std::optional<int> id = toInt(b.sID);
    if (!site || !id) return false;
    m_l.fields.dspSiteEXH.setText(zeroPad(*site));
    m_l.fields.dspGroupEXH.setText(b.sGroupNr);
    m_l.fields.dspIDEXH.setText(zeroPad(*id));
    return true;
}

// Every test step waits the same kAttemptWaitMs per attempt, whatever the caller set in waitMs.
QCoro::Task<StepOutcome> TestPage::repeat(Sequencer::Run& run, AttemptStep step) {
    step.waitMs = kAttemptWaitMs;
    return m_commands.repeat(run, std::move(step));
}

// ---- refresh-unit tests ----

UnitTestAction TestPage::unitTestAction(const QString& text) {
    using Kind = UnitTestAction::Kind;
    // An exact, case-insensitive match of the whole test name.
    const auto is = [&text](const char* name) {
        return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    // A case-insensitive substring match, used for names that end in a value.
    const auto has = [&text](const char* part) {
        return text.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    if (is("Lees status")) return {Kind::Status, {}};
    if (is("Mode Automatisch")) return {Kind::Mode, QStringLiteral("A")};
    // The manual positions are matched exactly. "Mode manueel stand 3" gives parameter "3" and
    // later the command "M13".
    for (int stand = 0; stand <= 5; ++stand)
        if (text.compare(QStringLiteral("Mode manueel stand %1").arg(stand), Qt::CaseInsensitive) == 0)
            return {Kind::Mode, QString::number(stand)};
    if (is("Start INREGELING")) return {Kind::FineTuning, QStringLiteral("2")};
    if (is("Stop INREGELING")) return {Kind::FineTuning, QStringLiteral("0")};
    // The level stands in the four characters before the unit: "... 0540ppm".
    if (has("CO2 detectie laag") || has("CO2 detectie hoog"))
        return {Kind::RemoteCo2, text.mid(std::max<qsizetype>(0, text.size() - 7), 4)};
    // "uit" sends the fixed level "0005" rather than a level read from the name.
    if (has("CO2 detectie uit")) return {Kind::RemoteCo2, QStringLiteral("0005")};
    // An unrecognised name gives Kind::None, and BitBtn4Click then starts nothing.
    return {};
}

void TestPage::BitBtn4Click() {
    // The test name is read at click time, before the command is queued.
    const UnitTestAction action = unitTestAction(m_page.dspTestName.text());
    if (action.kind == UnitTestAction::Kind::None) return;
    m_commands.start(QStringLiteral("BitBtn4Click"), [this, action](Sequencer::Run& run) -> QCoro::Task<> {
        auto held = m_commands.hold(m_page.BitBtn4);
        for (int n = 1; n <= TestConfig::kUnits; ++n) {
            // Unticked units are skipped. The loop ends early only when unitTest returns false,
            // which happens on a bad address or a stopped run.
            if (!m_page.oextest[n - 1]->checked()) continue;
            const bool goOn = co_await unitTest(run, n, action);
            if (!goOn) break;
        }
    });
}

QCoro::Task<bool> TestPage::unitTest(Sequencer::Run& run, int n, UnitTestAction action) {
    using Kind = UnitTestAction::Kind;
    // The flag is cleared before any send. Only a status answer that arrives during this test can
    // confirm it.
    m_l.answers.bRefStatusReceived = false;
    m_s.message.clear();
    // The console fields must hold this unit's address before the sends. If it does not convert,
    // the test ends and the loop goes no further.
    if (!copyUnitAddress(n)) {
        m_s.message.error(kConversionError);
        co_return false;
    }
    QString command;
    AttemptStep step;
    switch (action.kind) {
    case Kind::Status:
        // Status leaves the command empty, so each attempt sends only STA.
        step.okText = QStringLiteral("status received");
        step.errorText = QStringLiteral("ERROR request status");
        break;
    case Kind::Mode:
        // Automatic mode gives "M1A"; a manual position gives "M10" to "M15".
        command = QStringLiteral("M1") + action.parameter;
        step.okText = QStringLiteral("set mode correct");
        step.errorText = QStringLiteral("ERROR setting mode");
        break;
    case Kind::FineTuning:
        // "SSM2" starts fine-tuning and "SSM0" stops it.
        command = QStringLiteral("SSM") + action.parameter;
        step.okText = QStringLiteral("set mode correct");
        step.errorText = QStringLiteral("ERROR setting mode");
        break;
    case Kind::RemoteCo2:
        command = QStringLiteral("RCL") + action.parameter;
        step.errorText = QStringLiteral("ERROR setting remote co2 level");
        break;
    case Kind::None:
        co_return false;
    }
    // Each attempt copies the address again, resends the command and then STA. The attempt number
    // passed in is not used.
    step.attempt = [this, n, command](int) -> QCoro::Task<> {
        copyUnitAddress(n);
        if (!command.isEmpty()) {
            m_l.link.SendCommandToREFUNIT(kPc, command);
            co_await pause(kFramePauseMs);
        }
        m_l.link.SendCommandToREFUNIT(kPc, QStringLiteral("STA"));
    };
    // The flag is reset only before the first attempt. A status answer to any attempt therefore
    // confirms the step.
    step.confirmed = [this]() { return m_l.answers.bRefStatusReceived; };
    const StepOutcome outcome = co_await repeat(run, std::move(step));
    // Any result other than Stopped lets the caller go on to the next ticked unit, including a
    // step that was never confirmed.
    co_return outcome.result != StepResult::Stopped;
}

// ---- exhaust-box tests ----

BoxTestAction TestPage::boxTestAction(const QString& text) {
    using Kind = BoxTestAction::Kind;
    if (text.compare(QLatin1String("Lees status"), Qt::CaseInsensitive) == 0) return {Kind::Status, {}, {}};
    const auto has = [&text](const char* part) {
        return text.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    // "RH detectie HOOG 71%34%": each value is the two digits before its "%".
    if (has("RH detectie LAAG") || has("RH detectie HOOG"))
        return {Kind::RemoteRh, rhText(text.mid(std::max<qsizetype>(0, text.size() - 6), 2)),
                rhText(text.mid(std::max<qsizetype>(0, text.size() - 3), 2))};
    // "UIT" sends zero for both values, so the frame is "FRH00.000.0".
    if (has("RH detectie UIT"))
        return {Kind::RemoteRh, rhText(QStringLiteral("0")), rhText(QStringLiteral("0"))};
    return {};
}

void TestPage::btnReadEXHStatusClick() {
    m_commands.start(QStringLiteral("btnReadEXHStatusClick"), [this](Sequencer::Run& run) -> QCoro::Task<> {
        auto held = m_commands.hold(m_page.btnReadEXHStatus);
        co_await boxStatus(run);
    });
}

// Each attempt sends STA and then UID to the box. The step is confirmed by bExhStatusReceived,
// which is cleared here first.
QCoro::Task<> TestPage::boxStatus(Sequencer::Run& run) {
    m_l.answers.bExhStatusReceived = false;
    m_s.message.clear();
    if (!copyBoxAddress()) {
        m_s.message.error(kConversionError);
        co_return;
    }
    AttemptStep step;
    step.attempt = [this](int) -> QCoro::Task<> {
        copyBoxAddress();
        m_l.link.SendCommandToEXHBOX(kPc, QStringLiteral("STA"));
        co_await pause(kFramePauseMs);
        // The identity answer must reach the device table whether or not the box's button was pressed.
        m_l.fields.cbxAddOnlyFromButtonConfirmEXHUnits.setChecked(false);
        m_l.link.SendCommandToEXHBOX(kPc, QStringLiteral("UID"));
    };
    step.confirmed = [this]() { return m_l.answers.bExhStatusReceived; };
    step.okText = QStringLiteral("status received");
    step.errorText = QStringLiteral("ERROR request status");
    const StepOutcome outcome = co_await repeat(run, std::move(step));
    // The outcome is not used; nothing follows this step.
    Q_UNUSED(outcome);
}

// A status test runs the box status step; every other recognised name sets remote humidity.
void TestPage::BitBtn5Click() {
    const BoxTestAction action = boxTestAction(m_page.dspTestNameExh.text());
    if (action.kind == BoxTestAction::Kind::None) return;
    m_commands.start(QStringLiteral("BitBtn5Click"), [this, action](Sequencer::Run& run) -> QCoro::Task<> {
        auto held = m_commands.hold(m_page.BitBtn5);
        if (action.kind == BoxTestAction::Kind::Status)
            co_await boxStatus(run);
        else
            co_await btnSetRemoteRHEXHBoxClick(run, action);
    });
}

QCoro::Task<> TestPage::btnSetRemoteRHEXHBoxClick(Sequencer::Run& run, BoxTestAction action) {
    m_l.answers.bExhStatusReceived = false;
    m_s.message.clear();
    if (!copyBoxAddress()) {
        m_s.message.error(kConversionError);
        co_return;
    }
    // For example "FRH" + "71.0" + "34.0", sent unchanged in every attempt.
    const QString command = QStringLiteral("FRH") + action.rh1 + action.rh2;
    AttemptStep step;
    step.attempt = [this, command](int) -> QCoro::Task<> {
        copyBoxAddress();
        m_l.link.SendCommandToEXHBOX(kPc, command);
        co_await pause(kFramePauseMs);
        m_l.link.SendCommandToEXHBOX(kPc, QStringLiteral("STA"));
    };
    // The FRH frame itself is not confirmed. Success is the status answer to the STA sent after
    // it.
    step.confirmed = [this]() { return m_l.answers.bExhStatusReceived; };
    step.okText = QStringLiteral("status received");
    step.errorText = QStringLiteral("ERROR request status");
    const StepOutcome outcome = co_await repeat(run, std::move(step));
    Q_UNUSED(outcome);
}

} // namespace veltrix
