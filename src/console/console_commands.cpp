#include "console/console_commands.h"

#include "app/scope_exit.h"
#include "link/link_session.h"
#include "link/protocol.h"

namespace veltrix {

namespace {
// A number of exactly three digits within lo..hi, as the address edits hold it.
bool threeDigitsWithin(const QString& text, int lo, int hi) {
    if (text.size() != 3) return false;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    const int value = text.toInt();
    return value >= lo && value <= hi;
}
} // namespace

bool couplingAddressValid(const QString& site, const QString& group, const QString& id) {
    return threeDigitsWithin(site, 1, protocol::kMaxAgedSite) && group.size() == 1 &&
           group[0] >= QLatin1Char('A') && group[0] <= QLatin1Char('Z') &&
           threeDigitsWithin(id, protocol::kMinGridId, protocol::kMaxGridId);
}

QString couplingAddressError() {
    return QStringLiteral("ERROR address not correct: site 001 to 098, group A to Z, id 001 to 254");
}

ConsoleCommands::ConsoleCommands(LinkSession& link, QObject* parent)
    : QObject(parent), m_l(link), m_attempts(link) {}

void ConsoleCommands::addCommandButtons(const std::vector<Field*>& buttons) {
    m_commands.insert(m_commands.end(), buttons.begin(), buttons.end());
}

void ConsoleCommands::addStopButton(Field& button) {
    m_stops.push_back(&button);
    button.setEnabled(m_holds > 0);
}

void ConsoleCommands::setEnabled(Field& button, bool enabled) {
    if (m_holds > 0 && m_wanted.contains(&button))
        m_wanted[&button] = enabled;
    else
        button.setEnabled(enabled);
}

void ConsoleCommands::start(const QString& name, Work work) {
    if (busy()) return;
    m_l.app.tasks.spawn(name, [](ConsoleCommands* self, Work work) -> QCoro::Task<> {
        Sequencer::Run run = self->m_l.app.seq.begin();
        self->m_run = &run;
        emit self->busyChanged(true);
        ScopeExit done([self]() {
            self->m_run = nullptr;
            emit self->busyChanged(false);
        });
        co_await work(run);
    }(this, std::move(work)));
}

ConsoleCommands::Hold ConsoleCommands::hold(Field& pressed) {
    if (m_holds++ == 0) {
        m_pressed = &pressed;
        applyHold(true);
    }
    return Hold(this);
}

void ConsoleCommands::setBlocked(bool blocked) {
    if (blocked == m_blocked) return;
    m_blocked = blocked;
    // A block holds the buttons as a command does, without a pressed button of its own.
    if (blocked) {
        if (m_holds++ == 0) applyHold(true);
    } else {
        release();
    }
}

void ConsoleCommands::release() {
    if (--m_holds == 0) applyHold(false);
}

void ConsoleCommands::applyHold(bool held) {
    if (held) {
        m_wanted.clear();
        // The pressed button may be one that is not a command of its own ("Start all").
        for (Field* button : m_commands)
            m_wanted.insert(button, button->enabled());
        if (m_pressed && !m_wanted.contains(m_pressed)) m_wanted.insert(m_pressed, m_pressed->enabled());
        for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it)
            it.key()->setEnabled(false);
    } else {
        // The pressed button comes back enabled whatever it was, as every command's own button does.
        if (m_pressed) m_wanted[m_pressed] = true;
        const QHash<Field*, bool> wanted = std::exchange(m_wanted, {});
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            it.key()->setEnabled(it.value());
        m_pressed = nullptr;
    }
    // A block from elsewhere has its own stop.
    for (Field* stop : m_stops)
        stop->setEnabled(held && !m_blocked);
}

QCoro::Task<StepOutcome> ConsoleCommands::repeat(Sequencer::Run& run, AttemptStep step) {
    StepOutcome outcome = co_await m_attempts.run(run, std::move(step));
    if (outcome.result == StepResult::Stopped) m_l.app.message.attention(QStringLiteral("user pressed stop"));
    co_return outcome;
}

void ConsoleCommands::stop() {
    if (m_run) m_run->requestStop();
}

} // namespace veltrix
