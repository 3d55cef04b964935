#pragma once

#include <QCoro/QCoroTask>

#include <optional>

namespace veltrix::test {

// Starts a coroutine and keeps track of whether (and with what) it finished, so that a test can
// drive the virtual clock and look at the outcome.
template <typename T> struct Started {
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
    bool done() const { return result->has_value(); }
    const T& value() const { return **result; }
};

template <typename T> Started<T> start(QCoro::Task<T>&& task) {
    Started<T> s;
    task.then([r = s.result](T v) { *r = std::move(v); });
    return s;
}

inline Started<bool> start(QCoro::Task<>&& task) {
    Started<bool> s;
    task.then([r = s.result]() { *r = true; });
    return s;
}

} // namespace veltrix::test
