// The reference for the window's start-up and memory figures: an empty Qt Widgets main window of the
// program's size, with the same first-paint stamp (VELTRIX_FIRST_PAINT, see first_paint_probe.h) and
// nothing else.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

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
            if (m_exit) std::_Exit(0);
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_exit;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(1280, 860);
    const QByteArray mode = qgetenv("VELTRIX_FIRST_PAINT");
    if (!mode.isEmpty()) window.installEventFilter(new FirstPaint(mode == "exit", &window));
    window.show();
    return app.exec();
}
