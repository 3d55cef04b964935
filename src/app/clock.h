#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>

class QTimer;

namespace veltrix {

// Time source and one-shot timers for every sequence that waits. Injected, so that tests run a
// six-attempt retry of 18 seconds in virtual time with the same frames and counts as on site.
class Clock {
public:
    using TimerId = std::uint64_t;
    virtual ~Clock() = default;
    // Milliseconds since the clock started: waits and the RF log measure time from it.
    virtual qint64 nowMs() const = 0;
    // Calls fn once, ms milliseconds from now, on the UI thread. Returns an id for cancel().
    virtual TimerId callAfter(qint64 ms, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;
};

// The application's clock: a monotonic timer and QTimer single shots on the UI thread's event loop.
class AppClock : public QObject, public Clock {
    Q_OBJECT
public:
    explicit AppClock(QObject* parent = nullptr);
    qint64 nowMs() const override { return m_elapsed.elapsed(); }
    TimerId callAfter(qint64 ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    QElapsedTimer m_elapsed;
    QHash<TimerId, QTimer*> m_timers;
    TimerId m_next = 1;
};

// Virtual time for tests: nothing happens until advance() moves time on, then every timer that falls
// due runs in time order (same due time: in the order they were set), at its own moment.
class VirtualClock : public Clock {
public:
    qint64 nowMs() const override { return m_now; }
    TimerId callAfter(qint64 ms, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Moves time forward by ms, running every timer that falls due on the way.
    void advance(qint64 ms);
    // Runs timers until none is left or limitMs of virtual time has passed; returns the time used.
    qint64 runUntilIdle(qint64 limitMs = 3600 * 1000);
    bool idle() const { return m_timers.empty(); }

private:
    struct Key {
        qint64 due;
        TimerId id;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : id < o.id; }
    };
    qint64 m_now = 0;
    TimerId m_next = 1;
    std::map<Key, std::function<void()>> m_timers;
    std::map<TimerId, qint64> m_dueOf;
};

} // namespace veltrix
