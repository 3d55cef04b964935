#pragma once

#include <utility>

namespace veltrix {

// Runs its function when it goes out of scope: a handler puts back what it changed on its controls
// (filter boxes, enabled buttons, captions) however it ends, normally, at a stop, at closing or by an
// exception.
template <typename F> class ScopeExit {
public:
    explicit ScopeExit(F fn) : m_fn(std::move(fn)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_fn(); }

private:
    F m_fn;
};

} // namespace veltrix
