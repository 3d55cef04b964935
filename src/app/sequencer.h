#pragma once

#include "app/clock.h"

#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace veltrix {

// How a wait ended.
enum class WaitResult {
    Ready,   // the awaited condition holds
    Timeout, // the time was up (the normal end of a sleep or a pause)
    Stopped, // the run the wait belongs to was asked to stop
    Closing, // the main window is closing: unwind at once
};

// What one wait gives back: how it ended, when it began and how long it took. Each wait has its own;
// nothing about a wait is shared with another sequence.
struct [[nodiscard]] WaitOutcome {
    WaitResult result = WaitResult::Timeout;
    qint64 startMs = 0;   // nWaitStartTick
    qint64 elapsedMs = 0; // time from start to end
    bool operator==(WaitResult r) const { return result == r; }
    // The handlers' fWaitElapsed: the seconds waited, or 300 when the wait ended by its condition or by
    // closing, which their logs and checks read as "did not run out of time".
    double fWaitElapsed() const {
        return result == WaitResult::Ready || result == WaitResult::Closing ? 300.0
                                                                            : double(elapsedMs) / 1000.0;
    }
};

// The stop request of one run (bStopRequested): set by its "Stop", read by its own waits only.
struct RunState {
    bool stop = false;
};

class Sequencer;

// One suspended wait; shared between the awaiter in the coroutine frame and the sequencer.
struct PendingWait {
    std::coroutine_handle<> handle;
    std::function<bool()> condition;
    std::shared_ptr<RunState> run; // the run whose stop ends it; none: only closing ends it early
    Clock::TimerId timer = 0;
    WaitOutcome outcome;
    bool done = false;
    bool holdsFrames = false; // a pause: frames that arrive meanwhile are decoded after it
};

// co_await-able wait handed out by the Sequencer; yields the WaitOutcome.
class WaitAwaiter {
public:
    WaitAwaiter(Sequencer& sequencer, std::shared_ptr<PendingWait> wait, qint64 ms)
        : m_seq(&sequencer), m_wait(std::move(wait)), m_ms(ms) {}
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    WaitOutcome await_resume() const { return m_wait->outcome; }

private:
    Sequencer* m_seq;
    std::shared_ptr<PendingWait> m_wait;
    qint64 m_ms;
};

// Waiting without blocking: every handler that sends and waits is a coroutine on the UI thread that
// awaits sleep(), waitFor() or pause() from here. No nested event loops anywhere. Received frames pass
// through deliverFrame(), so that frames are held back during a pause and waiting conditions are
// re-checked after each decoded frame. Waiting coroutines are resumed from a timer of the clock, at
// the top of the event loop, never from inside the code that delivered a frame or changed a field.
// UI thread only.
class Sequencer : public QObject {
    Q_OBJECT
public:
    explicit Sequencer(Clock& clock, QObject* parent = nullptr);
    ~Sequencer() override;

    Clock& clock() const { return m_clock; }
    qint64 nowMs() const { return m_clock.nowMs(); }

    // One running sequence (a handler that sends and waits) with its own stop request. Counted while
    // alive, so that closing can wait until every sequence has unwound.
    class Run {
    public:
        Run(Sequencer* s, std::shared_ptr<RunState> state);
        Run(Run&& o) noexcept : m_s(std::exchange(o.m_s, nullptr)), m_state(std::move(o.m_state)) {}
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        ~Run();

        // A wait for the condition that this run's "Stop" ends too.
        WaitAwaiter waitFor(std::function<bool()> condition, qint64 ms);
        // SleepForXTime: the listening windows of a run; a stop does not cut them short.
        WaitAwaiter sleep(qint64 ms);
        // A blocking pause: frames are held and decoded after it; only closing ends it early.
        WaitAwaiter pause(qint64 ms);
        // bStopRequested of this run: ends its waits now and any it begins later.
        bool stopRequested() const { return m_state->stop; }
        void requestStop();

    private:
        Sequencer* m_s;
        std::shared_ptr<RunState> m_state;
    };
    Run begin();
    int running() const { return int(m_runs.size()); }

    // A wait that keeps events flowing (SleepForXTime): the window stays alive and frames are decoded
    // as they come. Only closing ends it early.
    WaitAwaiter sleep(qint64 ms);
    // Resumes as soon as condition() holds or when ms have passed. The condition is checked now, after
    // every decoded frame and after every change of a field (notify()). Only closing ends it early;
    // Run::waitFor is the one that a stop ends too.
    WaitAwaiter waitFor(std::function<bool()> condition, qint64 ms);
    // A blocking pause: the UI stays alive, but frames that arrive meanwhile are held and decoded, in
    // order, right after it. Only closing ends it early.
    WaitAwaiter pause(qint64 ms);

    // Something a waiting condition may look at has changed: the conditions are re-checked at the top
    // of the event loop (once, however many changes come before it).
    void notify();

    // Frames from the serial worker come in here (UI thread).
    void setFrameHandler(std::function<void(const QString&)> handler) { m_frameHandler = std::move(handler); }
    void deliverFrame(const QString& frame);
    // Every frame of one read, in order; the pause rule holds frame by frame.
    void deliverFrames(const QStringList& frames);
    int heldFrames() const { return int(m_held.size()); }

    // Asks every run going now to stop. Runs begun later are not affected: a stop that nobody awaited
    // (a cancelled close) never shortens another sequence's waits.
    void requestStop();

    // Closing (bClosing): every wait ends with Closing, now and from now on.
    bool closing() const { return m_closing; }
    void close();

    int pendingWaits() const { return int(m_waits.size()); }

signals:
    void runningChanged(int running);
    // A frame came in from the link, as it arrived (before a pause holds it back). Nothing listens
    // unless a frame monitor is open.
    void frameArrived(const QString& frame);
    // requestStop() was called: owners of a stop request of their own (bStopRequested) set it.
    void stopRequested();

private:
    friend class WaitAwaiter;
    WaitAwaiter makeWait(std::function<bool()> condition, std::shared_ptr<RunState> run, bool holdsFrames,
                         qint64 ms);
    void suspend(const std::shared_ptr<PendingWait>& wait, qint64 ms);
    void finish(const std::shared_ptr<PendingWait>& wait, WaitResult result);
    void recheck();
    void releaseFrames();
    void stopRun(const std::shared_ptr<RunState>& run);

    Clock& m_clock;
    std::vector<std::shared_ptr<PendingWait>> m_waits;
    std::vector<std::shared_ptr<RunState>> m_runs;
    std::function<void(const QString&)> m_frameHandler;
    QQueue<QString> m_held;
    Clock::TimerId m_recheckTimer = 0;
    int m_holdCount = 0;
    bool m_closing = false;
};

} // namespace veltrix
