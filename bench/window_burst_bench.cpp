// The whole program's cost per received frame during a burst: 10 000 status answers from 100 devices
// on the filtered site go in, the way the serial worker hands them over (the frames of one read in one
// pass of the event loop), one read every millisecond (faster than the radio module's 38400 baud
// delivers), while the main window is shown with its grids and logs. Prints the CPU time of the whole
// process per frame, the redraws and layouts that the burst causes included. A small harness rather
// than Google Benchmark: a burst is one event.
//
// The burst runs three times: with the frame monitor closed, with its window open (recording every
// frame and showing it in its table, scrolled to the newest), and closed again; the ratio of the open
// burst to the mean of the two closed ones is the monitor's price.
//
//   QT_QPA_PLATFORM=offscreen build-bench/bench/window_burst_bench [frames per read]
#include "app/clock.h"
#include "app/dialogs.h"
#include "app/launcher.h"
#include "monitor/ui/frame_monitor_window.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <ctime>

using namespace veltrix;

namespace {

QString pad3(int v) {
    return QString::number(v).rightJustified(3, QLatin1Char('0'));
}

// A refresh unit's status answer from site 1.
QString status(int id, int n) {
    return QStringLiteral("00001VNU") + pad3(id) + QStringLiteral("PCU999AMSA") +
           QStringLiteral("1120+12.5+45.00800100025008") + QString::number(n % 10) + QStringLiteral("123");
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication qapp(argc, argv);
    const int perRead = argc > 1 ? std::max(1, atoi(argv[1])) : 8;
    constexpr int kFrames = 10000;
    constexpr int kDevices = 100;

    QTemporaryDir dir;
    AppClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    Application app(clock, Folders::fromStart(dir.path()), dialogs, launcher);
    ui::MainWindow window(app);
    window.show();
    MainFrame& frame = app.windows().frame;
    frame.SiteFilter.setText(QStringLiteral("1"));
    frame.PageControl2.setIndex(2); // "Ventilation": the grids and the log are visible
    // "Expert" shows the command panel with its log of sent and received frames.
    Field& expert = app.consolePages().ventilation.Expert;
    expert.setChecked(true);
    frame.window().trigger(expert, Event::Click);
    QApplication::processEvents();

    QStringList frames;
    for (int i = 0; i < kFrames; ++i)
        frames << status(1 + i % kDevices, i);

    // The same loop once without frames: what waking up for each read costs the harness itself.
    auto burst = [&](bool withFrames) {
        const double start = cpuSeconds();
        for (int i = 0; i < kFrames; i += perRead) {
            if (withFrames) app.session().seq.deliverFrames(frames.mid(i, perRead));
            QApplication::processEvents();
            QThread::usleep(1000); // the next read; waiting costs no CPU
        }
        // The last redraws and log layouts that the burst asked for.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300) {
            QApplication::processEvents();
            QThread::usleep(1000);
        }
        return cpuSeconds() - start;
    };
    const double idle = burst(false);
    const double closed1 = burst(true);
    FrameMonitor& monitor = app.frameMonitor();
    ui::FrameMonitorWindow monitorWindow(monitor);
    monitor.model().FrameMonitor.setVisible(true);
    QApplication::processEvents();
    const double open = burst(true);
    const qint64 logged = monitor.log().recorded();
    monitor.model().FrameMonitor.setVisible(false);
    QApplication::processEvents();
    const double closed2 = burst(true);
    const double closed = (closed1 + closed2) / 2;
    auto perFrame = [&](double s) { return s / kFrames * 1e6; };
    std::printf("frames %d, %d per read, %d devices on the filtered site\n", kFrames, perRead, kDevices);
    std::printf("the same loop without frames: %.1f us per frame\n", perFrame(idle));
    std::printf("monitor closed: process CPU %.3f s, %.1f us per frame (runs before and after: %.1f, %.1f); "
                "the frames' own share %.1f us per frame\n",
                closed, perFrame(closed), perFrame(closed1), perFrame(closed2), perFrame(closed - idle));
    std::printf("monitor open:   process CPU %.3f s, %.1f us per frame; the frames' own share %.1f us per "
                "frame; %lld frames in its table\n",
                open, perFrame(open), perFrame(open - idle), static_cast<long long>(logged));
    std::printf("open / closed: %.2f (whole process), %.2f (the frames' own share)\n", open / closed,
                (open - idle) / (closed - idle));
    return 0;
}
