#pragma once

#include "app/sequencer.h"
#include "link/attempts.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace veltrix {

class Field;
class LinkSession;

// An address a device may be coupled to: a project site 001..098, one capital letter, an id of the
// grids 001..254, each number as three digits. A device that has none reports 000 A 000, which a
// connect must never hand it.
bool couplingAddressValid(const QString& site, const QString& group, const QString& id);
// What a refused connect says.
QString couplingAddressError();

// Runs the expert console's commands one at a time. A command that sends and waits (a repeat of up to
// six attempts, or frames with pauses between them) holds the console while it runs: its pressed
// button and every other console command button are disabled, because their frames would interleave
// with its own and its confirmation could be taken from the other's answer. The console's "Stop"
// buttons end the running command's wait. Enabling a command button (a grid row chosen) while a command
// runs is remembered and applied when it ends. UI thread.
class ConsoleCommands : public QObject {
    Q_OBJECT
public:
    explicit ConsoleCommands(LinkSession& link, QObject* parent = nullptr);

    // The command buttons that must not start while another command runs; each console adds its own.
    void addCommandButtons(const std::vector<Field*>& buttons);
    // The buttons that stop the running command: enabled only while one runs.
    void addStopButton(Field& button);

    // Sets a command button's enabled state, or, while a command runs, the state it gets when the
    // command ends.
    void setEnabled(Field& button, bool enabled);
    // A command runs (or the console is blocked): another may not start.
    bool busy() const { return m_run != nullptr || m_blocked; }

    // Starts `work` as the handler `name` unless a command runs already (a click that reaches a
    // disabled button does nothing). While it runs, the console is held (see above); the pressed
    // button is whatever `work` holds through hold().
    using Work = std::function<QCoro::Task<>(Sequencer::Run& run)>;
    void start(const QString& name, Work work);

    // Holds the console for the running command from now until the returned guard goes: the pressed
    // button and every command button disabled, the stop buttons enabled. Nested holds (a command
    // run by another, "Start all") keep the outer hold.
    class Hold {
    public:
        explicit Hold(ConsoleCommands* owner) : m_owner(owner) {}
        Hold(Hold&& o) noexcept : m_owner(std::exchange(o.m_owner, nullptr)) {}
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            if (m_owner) m_owner->release();
        }

    private:
        ConsoleCommands* m_owner;
    };
    [[nodiscard]] Hold hold(Field& pressed);

    // The repeat rule of the console's confirmed commands: the shared attempt helper, without an RF
    // log (the console's frames are echoed to its memos by the send operations).
    QCoro::Task<StepOutcome> repeat(Sequencer::Run& run, AttemptStep step);

    // "Stop": the running command's wait ends now; its remaining attempts are not sent.
    void stop();

    // Another part of the program sends and waits (an upload run): no console command may start
    // meanwhile, and their buttons say so by being disabled.
    void setBlocked(bool blocked);
    bool blocked() const { return m_blocked; }

signals:
    void busyChanged(bool busy);

private:
    void release();
    void applyHold(bool held);

    LinkSession& m_l;
    AttemptRunner m_attempts;
    std::vector<Field*> m_commands;
    std::vector<Field*> m_stops;
    // While held: the enabled state each command button gets back when the hold ends.
    QHash<Field*, bool> m_wanted;
    Field* m_pressed = nullptr;
    int m_holds = 0;
    Sequencer::Run* m_run = nullptr;
    bool m_blocked = false;
};

} // namespace veltrix
