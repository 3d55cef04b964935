#include "link/attempts.h"

#include "app/scope_exit.h"
#include "link/frame.h"
#include "link/link_session.h"

namespace veltrix {

namespace {
// Attempts whose confirmation still counts as success: the first and the second.
constexpr int kLastGoodAttempt = 2;
} // namespace

AttemptRunner::AttemptRunner(LinkSession& link, std::function<void(const QString&)> log)
    : m_l(link), m_log(std::move(log)) {}

void AttemptRunner::log(const QString& line) {
    if (m_log) m_log(line);
}

void AttemptRunner::sendFrame(const QString& frame) {
    // Once the window closes nothing more goes on the air, not even the rest of an attempt's burst.
    if (m_l.app.seq.closing()) return;
    log(QStringLiteral("sending command : ") + frame);
    if (!m_l.link.bConnected()) {
        log(QStringLiteral("comport not open! Cant send command! ERROR!!!"));
        return;
    }
    m_l.link.SendRaw(frame);
    m_l.fields.Memo1.append(frame);
}

QCoro::Task<StepOutcome> AttemptRunner::run(Sequencer::Run& run, AttemptStep step) {
    MessageLine& message = m_l.app.message;
    std::vector<bool> filters;
    for (Field* box : step.filterBoxes) {
        filters.push_back(box->checked());
        box->setChecked(false);
    }
    ScopeExit restore([&]() {
        for (std::size_t i = 0; i < step.filterBoxes.size(); ++i)
            step.filterBoxes[i]->setChecked(filters[i]);
    });
    message.clear();

    // The counter is raised at each test before an attempt, so after the loop it is one more than
    // the attempts sent before the confirmation was seen.
    int counter = 0;
    StepOutcome outcome;
    const auto ended = [&step]() { return step.ended && step.ended(); };
    for (;;) {
        ++counter;
        // Closing ends the step as a stop does: every wait would end at once from now on, and
        // treating that as "no answer" would send the remaining attempts back to back and report an
        // error that never happened.
        if (m_l.app.seq.closing()) {
            outcome.result = StepResult::Stopped;
            co_return outcome;
        }
        if (step.confirmed() || counter > step.maxAttempts) break;
        if (!step.progressText.isEmpty()) message.attention(step.progressText);
        co_await step.attempt(counter);
        ++outcome.attempts;
        const WaitOutcome waited = co_await run.waitFor(
            [&]() {
                if (step.onWaitTurn) step.onWaitTurn();
                return ended() || step.confirmed() || (step.waitOver && step.waitOver());
            },
            step.waitMs);
        if (ended()) {
            outcome.result = StepResult::Ended;
            co_return outcome;
        }
        if (waited == WaitResult::Stopped || waited == WaitResult::Closing) {
            outcome.result = StepResult::Stopped;
            co_return outcome;
        }
    }
    if (step.confirmed() && counter <= kLastGoodAttempt + 1) {
        outcome.result = StepResult::Ok;
        message.success(step.okText);
        log(message.text());
    } else {
        outcome.result = StepResult::Failed;
        message.error(step.errorText);
        log(step.errorText);
        if (step.errorCount) ++*step.errorCount;
    }
    co_return outcome;
}

} // namespace veltrix
