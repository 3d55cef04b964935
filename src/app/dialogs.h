#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace veltrix {

// Modal questions and notices, asked without a nested event loop: the view opens a dialog and the
// awaiting handler resumes when it is answered. Tests answer from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Yes/No question; true for Yes.
    virtual QCoro::Task<bool> askYesNo(const QString& text, const QString& caption) = 0;
    // A notice with an OK button.
    virtual QCoro::Task<> inform(const QString& text, const QString& caption) = 0;
};

// Answers every question the same way and records what was asked; for tests and headless runs.
class ScriptedDialogs : public Dialogs {
public:
    bool answer = false;
    QStringList asked;
    QCoro::Task<bool> askYesNo(const QString& text, const QString& caption) override {
        asked << caption + QStringLiteral(": ") + text;
        co_return answer;
    }
    QCoro::Task<> inform(const QString& text, const QString& caption) override {
        asked << caption + QStringLiteral(": ") + text;
        co_return;
    }
};

} // namespace veltrix
