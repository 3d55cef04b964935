/*
 * Builds and sends the frames of each single-device commissioning step and decides from the
 * decoded answers whether it worked. A step resets the answer flag or field it is judged by,
 * builds its frames from `device`, and fills an `AttemptStep` with the frames one attempt sends,
 * the test that confirms it, its log texts and the counter it adds a failure to. `runStep` then
 * hands the step to an `AttemptRunner` inside its own sequencer run. The current run is remembered
 * in `m_current` so that `requestStop` can end its wait. The box-list clear runs its own sequencer
 * run because the same run must also time the rest after the clear.
 */
#include "commissioning/commissioning_steps.h"

#include "app/numbers.h"
#include "app/scope_exit.h"
#include "link/frame.h"

#include <cmath>

namespace veltrix {

namespace {

// Blocking pauses between the frames of one attempt, long enough for the module to send each.
constexpr qint64 kAfterWriteMs = 200;
// The pause after the first of the Q nom step's two reads, before the second read is sent.
constexpr qint64 kBetweenReadsMs = 300;
constexpr qint64 kBeforeModeReadMs = 100;
// A box needs this long after its list was cleared before it takes units again.
constexpr qint64 kAfterClearMs = 5000;

} // namespace

// Non-finite input becomes 0, giving "000". `nearbyint` uses the current rounding mode, which by
// default sends halves to even: 2.5 gives "002" and 3.5 gives "004".
QString threeDigits(double value) {
    if (!std::isfinite(value)) value = 0;
    return zeroPad(static_cast<long long>(std::nearbyint(value)), 3);
}

// Surrounding spaces are trimmed first, so " 7 " gives "007". Text that does not parse gives
// "000".
QString threeDigits(const QString& numberText) {
    return threeDigits(toReal(numberText.trimmed()).value_or(0));
}

CommissioningSteps::CommissioningSteps(LinkSession& link, UploadPageModel& page,
                                       const ExhaustBoxesPageModel& products, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_page(page), m_products(products) {
    // Closing the window asks every sequence to stop: a step then ends as at "Stop".
    connect(&m_s.seq, &Sequencer::stopRequested, this, [this]() { m_bStopRequested = true; });
}

void CommissioningSteps::log(const QString& line) {
    m_page.RFLog.append(line);
}

// The flag stays set after the current run is ended, so each later step of the same run also stops
// at its first wait until `clearStop` is called.
void CommissioningSteps::requestStop() {
    m_bStopRequested = true;
    if (m_current) m_current->requestStop();
}

QString CommissioningSteps::addressed(const QString& type, const QString& command) const {
    return frame::addressed(device.sSiteToConnect, type, device.sIDToConnect, device.sGroupToConnect,
                            command);
}

// The pause is awaited through the sequencer, and its result is discarded. A stop during the pause
// does not cancel the frames that follow in the same attempt; only the runner's wait afterwards
// sees the stop.
QCoro::Task<> CommissioningSteps::sendThenPause(AttemptRunner& runner, const QString& frame, qint64 pauseMs) {
    runner.sendFrame(frame);
    (void)co_await m_s.seq.pause(pauseMs);
}

// `m_current` points at a run that lives in this coroutine's frame. The `ScopeExit` clears the
// pointer on every exit, including exceptions, so `requestStop` never reaches a run that has
// finished.
QCoro::Task<StepOutcome> CommissioningSteps::runStep(AttemptStep step) {
    auto run = m_s.seq.begin();
    m_current = &run;
    ScopeExit forget([this]() { m_current = nullptr; });
    // A stop requested before the step began ends its first wait at once.
    if (m_bStopRequested) run.requestStop();
    AttemptRunner runner(m_l, [this](const QString& line) { log(line); });
    co_return co_await runner.run(run, std::move(step));
}

QCoro::Task<StepOutcome> CommissioningSteps::connectStep(bool box) {
    AnswerState& a = m_l.answers;
    // A reference to the box's or the unit's answer state, depending on `box`. The confirm test
    // reads this same reference, so both kinds share one code path.
    int& state = box ? a.nExhConnectState : a.nRefConnectState;
    // Only an answer decoded during this step counts: the state starts as the opposite of the goal.
    state = nConnectMode == 0 ? 1 : 0;
    (box ? a.sExhConnectUID : a.sRefConnectUID) = device.sSerialNrToConnect;
    // The frame is addressed by serial. Its payload is the mode followed by site, group and id:
    // mode 1, site "012", group "A", id "003" gives "WDA1012A003".
    const QString frame = frame::byUid(
        device.sSerialNrToConnect, QStringLiteral("WDA") + QString::number(nConnectMode) +
                                       device.sSiteToConnect + device.sGroupToConnect + device.sIDToConnect);
    AttemptRunner sender(m_l, [this](const QString& line) { log(line); });
    AttemptStep step;
    // `sender`, `state` and `frame` are locals of this coroutine. The lambdas may hold them by
    // reference because the `co_await` at the end keeps the frame alive until the step is over.
    step.attempt = [&sender, frame](int) -> QCoro::Task<> {
        sender.sendFrame(frame);
        co_return;
    };
    step.confirmed = [&state, this]() { return state == nConnectMode; };
    // Only a unit's coupling sets a progress text; a box's leaves it as the step's default.
    if (!box) step.progressText = QStringLiteral("Connecting to ") + device.sSerialNrToConnect;
    const bool connect = nConnectMode != 0;
    step.okText = connect ? QStringLiteral("Connect OK to site group id to device")
                          : QStringLiteral("Disconnect OK to site group id to device");
    step.errorText = connect ? QStringLiteral("ERROR to connect site group id to device")
                             : QStringLiteral("ERROR to disconnect site group id to device");
    // Boxes and units are filtered by their own console checkbox.
    step.filterBoxes = {box ? &m_l.fields.cbxAddOnlyFromButtonConfirmEXHUnits
                            : &m_l.fields.cbxAddOnlyFromButtonConfirmREFUnits};
    step.errorCount = &errors.nConnectErrors;
    co_return co_await runStep(std::move(step));
}

QCoro::Task<StepOutcome> CommissioningSteps::btnConnectVNUSerialToSGIClick() {
    return connectStep(false);
}

QCoro::Task<StepOutcome> CommissioningSteps::btnConnectREFSerialToSGIClick() {
    return connectStep(true);
}

QCoro::Task<StepOutcome> CommissioningSteps::btnSetQnomRefUnitClick() {
    AnswerState& a = m_l.answers;
    a.bQnomSetOk = false;
    // Only this unit's answer during this step may confirm it: a value left in the field by an
    // earlier read (another unit of the same Q nom) would report a silent unit as set.
    m_l.fields.dspQnom.setText(QString());
    // One attempt sends these three frames in this order, with a blocking pause after each of the
    // first two.
    const QString write = addressed(QStringLiteral("VNU"), QStringLiteral("WEE021") + device.sQnomToSet);
    const QString readQnom = addressed(QStringLiteral("VNU"), QStringLiteral("REA021"));
    const QString readQmin = addressed(QStringLiteral("VNU"), QStringLiteral("REA020"));
    AttemptRunner sender(m_l, [this](const QString& line) { log(line); });
    AttemptStep step;
    step.attempt = [&, this](int) -> QCoro::Task<> {
        co_await sendThenPause(sender, write, kAfterWriteMs);
        co_await sendThenPause(sender, readQnom, kBetweenReadsMs);
        sender.sendFrame(readQmin);
    };
    // The unit's answer to the read shows in the console's Q nom field.
    step.onWaitTurn = [&a, this]() {
        // The console field is filled in from the unit's answer. The step counts as set as soon as
        // that field holds the target as a whole number, so "45" would match a target of "045".
        if (sameWholeNumber(m_l.fields.dspQnom.text(), device.sQnomToSet)) a.bQnomSetOk = true;
    };
    step.confirmed = [&a]() { return a.bQnomSetOk; };
    step.okText = QStringLiteral("Q nom set OK");
    step.errorText = QStringLiteral("ERROR to set Q nom");
    step.errorCount = &errors.nQnomErrors;
    co_return co_await runStep(std::move(step));
}

// Built like the Q nom step. The type code that is written (`sBoxTypeToSet`) and the value the box
// must report back (`sBoxTypeExpected`) are separate fields, because the box reports its size
// rather than its code.
QCoro::Task<StepOutcome> CommissioningSteps::btnSetBoxTypeRFClick() {
    AnswerState& a = m_l.answers;
    a.bBoxTypeSetOk = false;
    // As for Q nom: the type shown from an earlier box must not confirm this one.
    m_l.fields.EXHBoxType.setIndex(-1);
    const QString write = addressed(QStringLiteral("EXH"), QStringLiteral("WEE262") + device.sBoxTypeToSet);
    const QString read = addressed(QStringLiteral("EXH"), QStringLiteral("REA262"));
    AttemptRunner sender(m_l, [this](const QString& line) { log(line); });
    AttemptStep step;
    step.attempt = [&, this](int) -> QCoro::Task<> {
        co_await sendThenPause(sender, write, kAfterWriteMs);
        sender.sendFrame(read);
    };
    // The box reports its type as its size: code 1 is confirmed by "250", and so on.
    step.onWaitTurn = [&a, this]() {
        if (sameWholeNumber(m_l.fields.EXHBoxType.currentItem(), device.sBoxTypeExpected))
            a.bBoxTypeSetOk = true;
    };
    step.confirmed = [&a]() { return a.bBoxTypeSetOk; };
    step.okText = QStringLiteral("BoxType set OK");
    step.errorText = QStringLiteral("ERROR to set BoxType");
    step.errorCount = &errors.nBoxTypeErrors;
    co_return co_await runStep(std::move(step));
}

QCoro::Task<StepOutcome> CommissioningSteps::btnClearBoxListClick() {
    AnswerState& a = m_l.answers;
    a.bExhListCleared = false;
    const QString frame = frame::byUid(device.sSerialNrToConnect, QStringLiteral("DEL100"));
    // This repeats `runStep`'s setup by hand, because the 5-second rest below has to wait on the
    // same run so that a stop during the rest is seen.
    auto run = m_s.seq.begin();
    m_current = &run;
    ScopeExit forget([this]() { m_current = nullptr; });
    if (m_bStopRequested) run.requestStop();
    AttemptRunner runner(m_l, [this](const QString& line) { log(line); });
    AttemptStep step;
    step.attempt = [&runner, frame](int) -> QCoro::Task<> {
        runner.sendFrame(frame);
        co_return;
    };
    step.confirmed = [&a]() { return a.bExhListCleared; };
    step.okText = QStringLiteral("Exhaust box list cleared");
    step.errorText = QStringLiteral("ERROR clearing exh box list");
    step.errorCount = &errors.nBoxListErrors;
    const StepOutcome outcome = co_await runner.run(run, std::move(step));
    // A clear that failed, stopped or ended returns at once, with no rest and no messages.
    if (outcome.result != StepResult::Ok) co_return outcome;

    const auto say = [this](const QString& text) {
        m_s.message.success(text);
        log(text);
    };
    say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Exhaust needs 5 seconds after clear")));
    // The predicate is never true, so the wait lasts the full 5000 ms unless it is stopped or the
    // window closes. Any other result counts as the rest being done.
    const WaitOutcome rest = co_await run.waitFor([]() { return false; }, kAfterClearMs);
    if (rest == WaitResult::Stopped || rest == WaitResult::Closing)
        co_return StepOutcome{StepResult::Stopped, outcome.attempts};
    say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Exhaust timeout ok")));
    co_return outcome;
}

QCoro::Task<StepOutcome> CommissioningSteps::btnAddRefUnitToExhBoxListClick() {
    AnswerState& a = m_l.answers;
    bUnitAddedToList = false;
    // Values no answer carries: no answer yet.
    a.nAddAnswerId = 99;
    a.nAddAnswerGroup = 90;
    const QString frame = frame::byUid(device.sSerialNrToConnect,
                                       QStringLiteral("ADD") + device.sGroupToConnect + device.sIDToConnect);
    AttemptRunner sender(m_l, [this](const QString& line) { log(line); });
    AttemptStep step;
    step.attempt = [&sender, frame](int) -> QCoro::Task<> {
        sender.sendFrame(frame);
        co_return;
    };
    // The box's two refusals end the step without confirming it. Id 1 with group 0 is shown as
    // "already exists", and id 0 as "list full".
    step.ended = [&a]() { return (a.nAddAnswerId == 1 && a.nAddAnswerGroup == 0) || a.nAddAnswerId == 0; };
    step.onWaitTurn = [&a, this]() {
        const std::optional<int> id = toInt(device.sIDToConnect);
        // The group is compared as the code of its first character, so group "A" must be answered
        // as 65. An id that is not a number never confirms the step.
        const int group = device.sGroupToConnect.isEmpty() ? -1 : device.sGroupToConnect.at(0).unicode();
        if (id && a.nAddAnswerId == *id && a.nAddAnswerGroup == group) bUnitAddedToList = true;
    };
    step.confirmed = [this]() { return bUnitAddedToList; };
    step.okText = QStringLiteral("Unit added to exhaust box list");
    step.errorText = QStringLiteral("ERROR ad ref unit to exh box list");
    step.errorCount = &errors.nBoxListErrors;
    const StepOutcome outcome = co_await runStep(std::move(step));
    // Ended comes only from the refusal test above, so the two branches here match its two cases.
    if (outcome.result == StepResult::Ended) {
        // Said once, neither OK nor an error: the box answered for this unit.
        if (a.nAddAnswerId == 1 && a.nAddAnswerGroup == 0) {
            m_s.message.attention(QStringLiteral("Attention device alreaddy exists in list"));
            log(QStringLiteral("Attention device alreaddy exists in list"));
        } else {
            m_s.message.error(QStringLiteral("ERROR list full"));
            log(QStringLiteral("ERROR list full"));
        }
    }
    co_return outcome;
}

QCoro::Task<StepOutcome> CommissioningSteps::btnRestartEXHBoxClick() {
    AnswerState& a = m_l.answers;
    // The box restarted is the product the upload page shows.
    device.sSerialNrToConnect = m_products.dspSerialRF.text();
    a.bExhRestartDone = false;
    const QString frame = frame::byUid(device.sSerialNrToConnect, QStringLiteral("RST"));
    AttemptRunner sender(m_l, [this](const QString& line) { log(line); });
    AttemptStep step;
    step.attempt = [&sender, frame](int) -> QCoro::Task<> {
        sender.sendFrame(frame);
        co_return;
    };
    step.confirmed = [&a]() { return a.bExhRestartDone; };
    step.progressText = QStringLiteral("Restarting exh box ") + device.sSerialNrToConnect;
    step.okText = QStringLiteral("Restart exh box complete");
    step.errorText = QStringLiteral("ERROR restart exh box");
    step.filterBoxes = {&m_l.fields.cbxAddOnlyFromButtonConfirmREFUnits};
    step.errorCount = &errors.nConnectErrors;
    co_return co_await runStep(std::move(step));
}

// One routine serves both modes. The mode decides which confirm flag is reset and read, which mode
// frame is sent and which error counter a failure goes to; the read frame that follows is the same
// for both modes.
QCoro::Task<StepOutcome> CommissioningSteps::modeStep(bool fineTuning) {
    AnswerState& a = m_l.answers;
    bool& confirmed = fineTuning ? a.bFineTuningConfirmed : a.bNormalModeConfirmed;
    confirmed = false;
    const QString set =
        addressed(QStringLiteral("VNU"), fineTuning ? QStringLiteral("SSM2") : QStringLiteral("SSM0"));
    const QString read = addressed(QStringLiteral("VNU"), QStringLiteral("RPN027"));
    AttemptRunner sender(m_l, [this](const QString& line) { log(line); });
    AttemptStep step;
    // The read is sent 100 ms after the mode frame within each attempt.
    step.attempt = [&, this](int) -> QCoro::Task<> {
        co_await sendThenPause(sender, set, kBeforeModeReadMs);
        sender.sendFrame(read);
    };
    step.confirmed = [&confirmed]() { return confirmed; };
    step.progressText = fineTuning ? QStringLiteral("Setting device to finetuning mode ")
                                   : QStringLiteral("Setting device to normal mode ");
    step.okText = fineTuning ? QStringLiteral("Device set to finetuning mode")
                             : QStringLiteral("Device set to normal mode");
    step.errorText = fineTuning ? QStringLiteral("ERROR to set device into finetuning mode")
                                : QStringLiteral("ERROR to set device into normal mode");
    step.filterBoxes = {&m_l.fields.cbxAddOnlyFromButtonConfirmREFUnits};
    step.errorCount = fineTuning ? &errors.nFineTuneErrors : &errors.nNormalModeErrors;
    co_return co_await runStep(std::move(step));
}

QCoro::Task<StepOutcome> CommissioningSteps::btnSetUnitsIntoFineTuningClick() {
    return modeStep(true);
}

QCoro::Task<StepOutcome> CommissioningSteps::btnSetUnitsIntoNormalModeClick() {
    return modeStep(false);
}

} // namespace veltrix
