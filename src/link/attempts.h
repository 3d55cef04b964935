#pragma once

#include "app/sequencer.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <vector>

namespace veltrix {

class Field;
class LinkSession;

// One confirmed step: what is sent per attempt, what confirms it, and what is said afterwards.
struct AttemptStep {
    // Sends the frames of one attempt (through AttemptRunner::sendFrame; pauses between frames are the
    // step's own). Gets the attempt's number, from 1.
    std::function<QCoro::Task<>(int attempt)> attempt;
    // The awaited confirmation, tested before each attempt and while waiting.
    std::function<bool()> confirmed;
    // An answer that settles the step without confirming it (a list that holds the unit already, or
    // is full): tested before the confirmation; the step ends at once, neither OK nor counted.
    std::function<bool()> ended;
    // An answer that ends the current wait without confirming or ending the step: the next attempt
    // follows at once.
    std::function<bool()> waitOver;
    // Called at each turn of a wait before the tests: where a step compares what a device reports
    // with what it wrote and sets its own confirmation flag.
    std::function<void()> onWaitTurn;
    QString progressText; // shown in yellow before each attempt; empty: none
    QString okText;
    QString errorText;
    // Filter check boxes unchecked while the step runs and put back however it ends.
    std::vector<Field*> filterBoxes;
    int* errorCount = nullptr; // raised by one on failure
    qint64 waitMs = 3000;
    int maxAttempts = 6;
};

enum class StepResult {
    Ok,      // confirmed during the first or the second attempt
    Failed,  // confirmed later or never: the error text, the count raised
    Stopped, // the run was stopped, or the window closed: no text, nothing counted
    Ended,   // an answer settled it otherwise (see AttemptStep::ended): no text, nothing counted
};

struct StepOutcome {
    StepResult result = StepResult::Failed;
    int attempts = 0; // attempts sent
};

// The attempt loop that every commissioning step and repeating console command shares: at most six
// attempts, each sent and then a wait of up to 3 s for the confirmation; success only when the
// confirmation came during the first or the second attempt, because a device that needs more is not
// reliably reachable. Frames and results are logged through the log given (the RF log). UI thread.
class AttemptRunner {
public:
    explicit AttemptRunner(LinkSession& link, std::function<void(const QString&)> log = {});

    // "sending command : " + frame to the log; the frame is sent whole and echoed to Memo1 when the
    // radio module is connected, else "comport not open! Cant send command! ERROR!!!" is logged and
    // nothing is sent. Once the window is closing nothing is sent or logged.
    void sendFrame(const QString& frame);

    QCoro::Task<StepOutcome> run(Sequencer::Run& run, AttemptStep step);

private:
    void log(const QString& line);

    LinkSession& m_l;
    std::function<void(const QString&)> m_log;
};

} // namespace veltrix
