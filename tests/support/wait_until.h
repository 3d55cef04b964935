#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace veltrix::test {

// For the end-to-end tests, whose serial thread runs on real time: lets events flow until the
// condition holds or the time is up. Generous by default, since a loaded machine or a sanitizer build
// is many times slower; a pass returns as soon as the condition holds.
template <typename Pred> bool waitUntil(Pred pred, int ms = 30000) {
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace veltrix::test
