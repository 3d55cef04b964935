/*
 * Implements both clocks. AppClock gives each callAfter its own single-shot precise QTimer, kept
 * by id so cancel can stop it. VirtualClock keeps timers ordered by due time, then id, plus an
 * id-to-due map so cancel can find the key. Its timers run only inside advance or runUntilIdle.
 */
#include "app/clock.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace veltrix {

AppClock::AppClock(QObject* parent) : QObject(parent) {
    m_elapsed.start();
}

Clock::TimerId AppClock::callAfter(qint64 ms, std::function<void()> fn) {
    const TimerId id = m_next++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The entry is removed before fn runs, so cancelling this id from inside fn does nothing.
    connect(timer, &QTimer::timeout, this, [this, id, timer, fn = std::move(fn)]() {
        m_timers.remove(id);
        timer->deleteLater();
        fn();
    });
    m_timers.insert(id, timer);
    // QTimer takes an int, so the delay is clamped to 0..INT_MAX.
    timer->start(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    return id;
}

void AppClock::cancel(TimerId id) {
    if (QTimer* timer = m_timers.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}

Clock::TimerId VirtualClock::callAfter(qint64 ms, std::function<void()> fn) {
    const TimerId id = m_next++;
    const qint64 due = m_now + std::max<qint64>(0, ms);
    m_timers.emplace(Key{due, id}, std::move(fn));
    m_dueOf.emplace(id, due);
    return id;
}

void VirtualClock::cancel(TimerId id) {
    auto it = m_dueOf.find(id);
    if (it == m_dueOf.end()) return;
    m_timers.erase(Key{it->second, id});
    m_dueOf.erase(it);
}

void VirtualClock::advance(qint64 ms) {
    const qint64 end = m_now + std::max<qint64>(0, ms);
    while (!m_timers.empty() && m_timers.begin()->first.due <= end) {
        auto node = m_timers.extract(m_timers.begin());
        m_dueOf.erase(node.key().id);
        // Time stands at each timer's due moment while it runs, so a timer it sets counts from
        // there and still runs here if due by end.
        m_now = node.key().due;
        node.mapped()();
    }
    m_now = end;
}

qint64 VirtualClock::runUntilIdle(qint64 limitMs) {
    const qint64 start = m_now;
    // Example: limit 1000 and timers at 400 and 1200 from start; only the first runs and 400 is
    // returned.
    while (!m_timers.empty() && m_timers.begin()->first.due - start <= limitMs)
        advance(m_timers.begin()->first.due - m_now);
    return m_now - start;
}

} // namespace veltrix
