#include "app/sequencer.h"

#include <algorithm>

namespace veltrix {

bool WaitAwaiter::await_ready() {
    PendingWait& w = *m_wait;
    if (m_seq->closing()) {
        w.result = WaitResult::Closing;
        return true;
    }
    if (w.stoppable && m_seq->stopRequested()) {
        w.result = WaitResult::Stopped;
        return true;
    }
    if (w.condition && w.condition()) {
        w.result = WaitResult::Ready;
        return true;
    }
    if (m_ms <= 0 && !w.holdsFrames) {
        w.result = WaitResult::Timeout;
        return true;
    }
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    m_wait->handle = handle;
    m_seq->suspend(m_wait, m_ms);
}

Sequencer::Sequencer(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

Sequencer::~Sequencer() {
    for (auto& w : m_waits)
        m_clock.cancel(w->timer);
}

WaitAwaiter Sequencer::sleep(qint64 ms) {
    return WaitAwaiter(*this, std::make_shared<PendingWait>(), ms);
}

WaitAwaiter Sequencer::waitFor(std::function<bool()> condition, qint64 ms, bool stoppable) {
    auto wait = std::make_shared<PendingWait>();
    wait->condition = std::move(condition);
    wait->stoppable = stoppable;
    nWaitStartTick = m_clock.nowMs();
    return WaitAwaiter(*this, wait, ms);
}

WaitAwaiter Sequencer::pause(qint64 ms) {
    auto wait = std::make_shared<PendingWait>();
    wait->holdsFrames = true;
    wait->stoppable = false;
    return WaitAwaiter(*this, wait, std::max<qint64>(0, ms));
}

void Sequencer::suspend(const std::shared_ptr<PendingWait>& wait, qint64 ms) {
    m_waits.push_back(wait);
    if (wait->holdsFrames) ++m_holdCount;
    std::weak_ptr<PendingWait> weak = wait;
    wait->timer = m_clock.callAfter(ms, [this, weak]() {
        if (auto w = weak.lock()) {
            w->timer = 0;
            finish(w, WaitResult::Timeout);
        }
    });
}

void Sequencer::finish(const std::shared_ptr<PendingWait>& wait, WaitResult result) {
    if (wait->done) return;
    wait->done = true;
    wait->result = result;
    if (wait->timer) m_clock.cancel(wait->timer);
    m_waits.erase(std::remove(m_waits.begin(), m_waits.end(), wait), m_waits.end());
    if (wait->condition) {
        const qint64 now = m_clock.nowMs();
        fWaitElapsed = (result == WaitResult::Ready || result == WaitResult::Closing)
                           ? 300.0
                           : double(now - nWaitStartTick) / 1000.0;
    }
    if (wait->holdsFrames && --m_holdCount == 0) releaseFrames();
    wait->handle.resume();
}

void Sequencer::notify() {
    // Work on a copy: resuming a coroutine may add or finish waits.
    const auto waits = m_waits;
    for (const auto& w : waits) {
        if (!w->done && w->condition && w->condition()) finish(w, WaitResult::Ready);
    }
}

void Sequencer::deliverFrame(const QString& frame) {
    if (m_holdCount > 0) {
        m_held.enqueue(frame);
        return;
    }
    if (m_frameHandler) m_frameHandler(frame);
    notify();
}

void Sequencer::releaseFrames() {
    while (m_holdCount == 0 && !m_held.isEmpty()) {
        const QString frame = m_held.dequeue();
        if (m_frameHandler) m_frameHandler(frame);
        notify();
    }
}

void Sequencer::requestStop() {
    m_stop = true;
    const auto waits = m_waits;
    for (const auto& w : waits)
        if (!w->done && w->stoppable) finish(w, WaitResult::Stopped);
}

void Sequencer::close() {
    m_closing = true;
    const auto waits = m_waits;
    for (const auto& w : waits)
        finish(w, WaitResult::Closing);
}

Sequencer::Running Sequencer::begin() {
    if (m_running == 0) m_stop = false;
    Running r(this);
    emit runningChanged(m_running);
    return r;
}

Sequencer::Running::~Running() {
    if (!m_s) return;
    --m_s->m_running;
    emit m_s->runningChanged(m_s->m_running);
}

} // namespace veltrix
