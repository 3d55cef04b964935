/*
 * Installs an event filter on a window when the environment asks for it, reports the wall-clock
 * time of the first paint, then removes itself or ends the process.
 */
#include "shell/ui/first_paint_probe.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace veltrix::ui {

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(bool exitAfter, QObject* parent) : QObject(parent), m_exit(exitAfter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::fprintf(stderr, "first paint: %lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stderr);
            // Ends at once, without destructors or Qt's shutdown.
            if (m_exit) std::_Exit(0);
            watched->removeEventFilter(this);
            // Deleted later, not here, because it is still inside its own eventFilter call.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_exit;
};

} // namespace

void watchFirstPaint(QWidget* window) {
    const QByteArray mode = qgetenv("VELTRIX_FIRST_PAINT");
    if (mode.isEmpty()) return;
    window->installEventFilter(new FirstPaint(mode == "exit", window));
}

} // namespace veltrix::ui
