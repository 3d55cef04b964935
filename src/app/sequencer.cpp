/*
 * Suspends handler coroutines on the UI thread until a condition holds, a clock timer runs out,
 * their run is stopped or the sequencer closes. A WaitAwaiter first tests those ends in
 * await_ready; otherwise it hands its PendingWait to suspend(), which lists it and arms a timer,
 * and finish() completes, unregisters and resumes it. Delivered frames and notify() trigger a
 * coalesced recheck of the conditions. Pauses raise m_holdCount, and frames are queued until the
 * last pause ends. Runs register RunState flags that stopRun() and requestStop() act on.
 */
#include "app/sequencer.h"

#include <algorithm>

namespace veltrix {

// The tests run in priority order, so Closing wins over a stop and a stop wins over a condition
// that already holds. Returning true skips suspension and leaves elapsedMs at 0.
bool WaitAwaiter::await_ready() {
    PendingWait& w = *m_wait;
    w.outcome.startMs = m_seq->nowMs();
    if (m_seq->closing()) {
        w.outcome.result = WaitResult::Closing;
        return true;
    }
    if (w.run && w.run->stop) {
        w.outcome.result = WaitResult::Stopped;
        return true;
    }
    if (w.condition && w.condition()) {
        w.outcome.result = WaitResult::Ready;
        return true;
    }
    // A zero or negative time ends a sleep or waitFor at once. A pause does not end here: makeWait
    // clamps its time to 0, so it still suspends and holds frames until the zero-delay timer
    // fires.
    if (m_ms <= 0 && !w.holdsFrames) {
        w.outcome.result = WaitResult::Timeout;
        return true;
    }
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    m_wait->handle = handle;
    m_seq->suspend(m_wait, m_ms);
}

Sequencer::Sequencer(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

// Pending timers are cancelled so that none fires into a destroyed sequencer; suspended coroutines
// are not resumed.
Sequencer::~Sequencer() {
    for (auto& w : m_waits)
        m_clock.cancel(w->timer);
    if (m_recheckTimer) m_clock.cancel(m_recheckTimer);
}

WaitAwaiter Sequencer::makeWait(std::function<bool()> condition, std::shared_ptr<RunState> run,
                                bool holdsFrames, qint64 ms) {
    auto wait = std::make_shared<PendingWait>();
    wait->condition = std::move(condition);
    wait->run = std::move(run);
    wait->holdsFrames = holdsFrames;
    return WaitAwaiter(*this, wait, holdsFrames ? std::max<qint64>(0, ms) : ms);
}

WaitAwaiter Sequencer::sleep(qint64 ms) {
    return makeWait({}, nullptr, false, ms);
}

WaitAwaiter Sequencer::waitFor(std::function<bool()> condition, qint64 ms) {
    return makeWait(std::move(condition), nullptr, false, ms);
}

WaitAwaiter Sequencer::pause(qint64 ms) {
    return makeWait({}, nullptr, true, ms);
}

void Sequencer::suspend(const std::shared_ptr<PendingWait>& wait, qint64 ms) {
    m_waits.push_back(wait);
    // The hold count rises at suspension, so deliverFrame starts queueing with the very next
    // frame.
    if (wait->holdsFrames) ++m_holdCount;
    // The timer holds only a weak reference, so it never keeps a wait alive. timer is zeroed
    // before finish() so that a timer that already fired is not cancelled.
    std::weak_ptr<PendingWait> weak = wait;
    wait->timer = m_clock.callAfter(ms, [this, weak]() {
        if (auto w = weak.lock()) {
            w->timer = 0;
            finish(w, WaitResult::Timeout);
        }
    });
}

void Sequencer::finish(const std::shared_ptr<PendingWait>& wait, WaitResult result) {
    // A wait can be reached by its timer, a recheck, a stop and close; done lets only the first of
    // them count.
    if (wait->done) return;
    wait->done = true;
    wait->outcome.result = result;
    wait->outcome.elapsedMs = m_clock.nowMs() - wait->outcome.startMs;
    if (wait->timer) m_clock.cancel(wait->timer);
    m_waits.erase(std::remove(m_waits.begin(), m_waits.end(), wait), m_waits.end());
    // Held frames reach the frame handler before the paused coroutine resumes, so it finds them
    // already decoded.
    if (wait->holdsFrames && --m_holdCount == 0) releaseFrames();
    wait->handle.resume();
}

void Sequencer::notify() {
    // One zero-delay timer serves any number of notifications in a turn, and none is armed when
    // nothing waits.
    if (m_recheckTimer || m_waits.empty()) return;
    m_recheckTimer = m_clock.callAfter(0, [this]() {
        m_recheckTimer = 0;
        recheck();
    });
}

void Sequencer::recheck() {
    // Work on a copy: resuming a coroutine may add or finish waits.
    const auto waits = m_waits;
    for (const auto& w : waits) {
        // done is tested again because resuming an earlier wait may already have finished this
        // one.
        if (!w->done && w->condition && w->condition()) finish(w, WaitResult::Ready);
    }
}

void Sequencer::deliverFrame(const QString& frame) {
    // Emitted before the hold check, so a monitor sees frames live even during a pause.
    emit frameArrived(frame);
    if (m_holdCount > 0) {
        m_held.enqueue(frame);
        return;
    }
    if (m_frameHandler) m_frameHandler(frame);
    notify();
}

void Sequencer::deliverFrames(const QStringList& frames) {
    for (const QString& frame : frames)
        deliverFrame(frame);
}

void Sequencer::releaseFrames() {
    // The hold count is re-read on each frame because the handler may begin a new pause; the
    // remaining frames then stay queued.
    while (m_holdCount == 0 && !m_held.isEmpty()) {
        const QString frame = m_held.dequeue();
        if (m_frameHandler) m_frameHandler(frame);
    }
    notify();
}

void Sequencer::stopRun(const std::shared_ptr<RunState>& run) {
    // The flag is set first, so the resumed coroutine and any wait it begins later see the stop.
    // Only waits made by Run::waitFor carry the run and end here.
    run->stop = true;
    const auto waits = m_waits;
    for (const auto& w : waits)
        if (!w->done && w->run == run) finish(w, WaitResult::Stopped);
}

void Sequencer::requestStop() {
    // The owners' stop flags first: a sequence resumed by its stopped wait must find its stop request
    // already set, or it would go on to its next step as if nothing had been asked.
    emit stopRequested();
    const auto runs = m_runs;
    for (const auto& run : runs)
        stopRun(run);
}

void Sequencer::close() {
    // Set before finishing, so a coroutine resumed with Closing that awaits again ends at once in
    // await_ready.
    m_closing = true;
    const auto waits = m_waits;
    for (const auto& w : waits)
        finish(w, WaitResult::Closing);
}

Sequencer::Run Sequencer::begin() {
    return Run(this, std::make_shared<RunState>());
}

Sequencer::Run::Run(Sequencer* s, std::shared_ptr<RunState> state) : m_s(s), m_state(std::move(state)) {
    m_s->m_runs.push_back(m_state);
    emit m_s->runningChanged(m_s->running());
}

Sequencer::Run::~Run() {
    // A moved-from Run has a null m_s and must not unregister the state that the new object now
    // owns.
    if (!m_s) return;
    auto& runs = m_s->m_runs;
    runs.erase(std::remove(runs.begin(), runs.end(), m_state), runs.end());
    emit m_s->runningChanged(m_s->running());
}

WaitAwaiter Sequencer::Run::waitFor(std::function<bool()> condition, qint64 ms) {
    return m_s->makeWait(std::move(condition), m_state, false, ms);
}

WaitAwaiter Sequencer::Run::sleep(qint64 ms) {
    // Made without the run state, so a stop leaves this run's sleeps and pauses running for their
    // full time.
    return m_s->sleep(ms);
}

WaitAwaiter Sequencer::Run::pause(qint64 ms) {
    return m_s->pause(ms);
}

void Sequencer::Run::requestStop() {
    m_s->stopRun(m_state);
}

} // namespace veltrix
