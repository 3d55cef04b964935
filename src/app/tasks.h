#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <exception>

namespace veltrix {

// Owns the handlers that run as coroutines: each is tracked from its start to its end, and an
// exception that escapes one is reported (failed()) instead of vanishing with its task. UI thread.
class TaskOwner : public QObject {
    Q_OBJECT
public:
    explicit TaskOwner(QObject* parent = nullptr) : QObject(parent) {}

    // Starts the handler's coroutine (it runs until its first wait at once); its result, if any, is
    // not needed by whoever clicked.
    template <typename T> void spawn(const QString& name, QCoro::Task<T> task) {
        ++m_running;
        own(name, std::move(task));
    }
    int running() const { return m_running; }

signals:
    // "<handler> failed: <what>", for the message line and the log.
    void failed(const QString& text);

private:
    template <typename T> QCoro::Task<> own(QString name, QCoro::Task<T> task) {
        QString error;
        try {
            co_await std::move(task);
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        --m_running;
        if (!error.isEmpty()) emit failed(name + QStringLiteral(" failed: ") + error);
    }

    int m_running = 0;
};

} // namespace veltrix
