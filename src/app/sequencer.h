#pragma once

#include "app/clock.h"

#include <QObject>
#include <QQueue>
#include <QString>

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace veltrix {

// How a wait ended.
enum class WaitResult {
    Ready,   // the awaited condition holds
    Timeout, // the time was up (the normal end of a sleep or a pause)
    Stopped, // the user asked the running sequence to stop
    Closing, // the main window is closing: unwind at once
};

class Sequencer;

// One suspended wait; shared between the awaiter in the coroutine frame and the sequencer.
struct PendingWait {
    std::coroutine_handle<> handle;
    std::function<bool()> condition;
    Clock::TimerId timer = 0;
    WaitResult result = WaitResult::Timeout;
    bool done = false;
    bool holdsFrames = false; // a pause: frames that arrive meanwhile are decoded after it
    bool stoppable = true;
};

// co_await-able wait handed out by the Sequencer; yields the WaitResult.
class WaitAwaiter {
public:
    WaitAwaiter(Sequencer& sequencer, std::shared_ptr<PendingWait> wait, qint64 ms)
        : m_seq(&sequencer), m_wait(std::move(wait)), m_ms(ms) {}
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    WaitResult await_resume() const { return m_wait->result; }

private:
    Sequencer* m_seq;
    std::shared_ptr<PendingWait> m_wait;
    qint64 m_ms;
};

// Waiting without blocking: every handler that sends and waits is a coroutine on the UI thread that
// awaits sleep(), waitFor() or pause() from here. No nested event loops anywhere. The stop and closing
// flags end every wait at once; received frames pass through deliverFrame() so that conditions are
// re-checked after each decoded frame and frames are held back during a pause. UI thread only.
class Sequencer : public QObject {
    Q_OBJECT
public:
    explicit Sequencer(Clock& clock, QObject* parent = nullptr);
    ~Sequencer() override;

    Clock& clock() const { return m_clock; }
    qint64 nowMs() const { return m_clock.nowMs(); }

    // A wait that keeps events flowing (SleepForXTime): the window stays alive and frames are decoded
    // as they come. Ends early on
    // stop or closing.
    WaitAwaiter sleep(qint64 ms);
    // Resumes as soon as condition() holds (checked now, after every decoded frame and every flag
    // change) or when ms have passed.
    // A wait that is not a step of a sequence (start-up waiting for a window) passes stoppable=false:
    // a stop request then does not cut it short; closing still does.
    WaitAwaiter waitFor(std::function<bool()> condition, qint64 ms, bool stoppable = true);
    // A blocking pause: the UI stays alive, but frames that arrive meanwhile are held
    // and decoded, in order, right after it. Only closing ends it early.
    WaitAwaiter pause(qint64 ms);

    // Re-checks every pending condition; call after any change a waiting handler may look at.
    void notify();

    // Frames from the serial worker come in here (UI thread).
    void setFrameHandler(std::function<void(const QString&)> handler) { m_frameHandler = std::move(handler); }
    void deliverFrame(const QString& frame);
    int heldFrames() const { return int(m_held.size()); }

    // The stop request (bStopRequested): ends every stoppable wait now; waits started while it is set
    // end at once. A new sequence that starts while none runs clears it.
    bool stopRequested() const { return m_stop; }
    void requestStop();

    // Closing (bClosing): every wait ends with Closing, now and from now on.
    bool closing() const { return m_closing; }
    void close();

    // Counts running sequences so that closing can wait until they have unwound.
    class Running {
    public:
        explicit Running(Sequencer* s) : m_s(s) { ++m_s->m_running; }
        Running(Running&& o) noexcept : m_s(std::exchange(o.m_s, nullptr)) {}
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running();

    private:
        Sequencer* m_s;
    };
    Running begin();
    int running() const { return m_running; }
    int pendingWaits() const { return int(m_waits.size()); }

    // Start tick and elapsed seconds of the last finished handler wait (nWaitStartTick, fWaitElapsed).
    // fWaitElapsed is 300 when the wait ended by its condition or by closing: the handlers' logs and
    // checks read 300 as "did not run out of time".
    qint64 nWaitStartTick = 0;
    double fWaitElapsed = 0;

signals:
    void runningChanged(int running);

private:
    friend class WaitAwaiter;
    void suspend(const std::shared_ptr<PendingWait>& wait, qint64 ms);
    void finish(const std::shared_ptr<PendingWait>& wait, WaitResult result);
    void releaseFrames();

    Clock& m_clock;
    std::vector<std::shared_ptr<PendingWait>> m_waits;
    std::function<void(const QString&)> m_frameHandler;
    QQueue<QString> m_held;
    int m_holdCount = 0;
    int m_running = 0;
    bool m_stop = false;
    bool m_closing = false;
};

} // namespace veltrix
