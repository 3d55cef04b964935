#include "shell/ui/gui.h"

#include "app/clock.h"
#include "app/options.h"
#include "app/restart.h"
#include "app/single_instance.h"
#include "app/ui/desktop_launcher.h"
#include "app/ui/qt_dialogs.h"
#include "app/ui/splash_window.h"
#include "app/ui/window_placement.h"
#include "console/ui/live_plots_window.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "monitor/ui/frame_monitor_window.h"
#include "reports/ui/report_preview.h"
#include "shell/application.h"
#include "shell/ui/first_paint_probe.h"
#include "shell/ui/main_window.h"
#include "sim/demo_mode.h"
#include "sim/ui/simulator_window.h"
#include "testpage/ui/approval_page_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace veltrix::ui {

namespace {

// A top-level window made the first time its visibility field turns on, then shown and hidden with it.
template <typename W> class LazyWindow {
public:
    LazyWindow(Field& shown, std::function<W*()> make) : m_make(std::move(make)) {
        m_connection = QObject::connect(&shown, &Field::visibleChanged, [this](bool visible) {
            if (!m_window && visible) m_window.reset(m_make());
            if (m_window) m_window->setVisible(visible);
        });
    }
    ~LazyWindow() { QObject::disconnect(m_connection); }
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

private:
    std::function<W*()> m_make;
    std::unique_ptr<W> m_window;
    QMetaObject::Connection m_connection;
};

} // namespace

int runGui(QApplication& qapp, const Options& given) {
    QApplication::setApplicationName(QStringLiteral("Veltrix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Veltrix"));
    // The desktop entry the package installs: Wayland shells take the window's icon from it.
    QApplication::setDesktopFileName(QStringLiteral("io.veltrix.veltrix"));
    Options options = given;

    SingleInstance instance(QFileInfo(QApplication::applicationFilePath()).fileName());
    if (!instance.acquire(qEnvironmentVariableIntValue(veltrix::kRestartWaitVariable))) {
        std::fprintf(stderr, "Program Already running\n");
        QMessageBox::critical(nullptr, QStringLiteral("Sharing error"),
                              QStringLiteral("Program Already running"));
        return 1;
    }

    // The base is made at once: the simulator puts its module link there before the folders are made.
    const QString start = Folders::baseFolder(options.startFolder);
    QDir().mkpath(start);
    const Folders folders = Folders::fromStart(start);
    // Each window opens where the technician left it, within the screen.
    WindowPlacement::rememberIn(folders.settingsFile());
    std::fprintf(stderr, "working folder: %s\n", qPrintable(QDir::toNativeSeparators(start)));
    AppClock clock;

    // Demo mode: the simulator serves its scenario on a pty inside this process, and that pty is the
    // module (discovery lists it as the virtual module). The program knows the module by a link in the
    // working folder, the same in every run, so the port stored at the first run still names it.
    std::unique_ptr<sim::DemoMode> demo;
    if (options.simulate) {
        demo = std::make_unique<sim::DemoMode>(clock);
        demo->setModuleFolder(start);
        // The simulated devices remember what the program wrote to them, as real ones do.
        demo->setMemoryFile(folders.sSettingsFolder + QLatin1String(sim::DemoMode::kMemoryFileName));
        QString error;
        if (!demo->start(options.scenario, &error)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
            QMessageBox::critical(nullptr, QStringLiteral("Simulator"), error);
            return 2;
        }
        std::fprintf(stderr, "simulator: %s\n", qPrintable(demo->memoryNote()));
        QObject::connect(&demo->memory(), &sim::DeviceMemoryFile::noted, [](const QString& line) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(line));
        });
        options.module = demo->portPath();
        std::fprintf(stderr, "simulator: module at %s (%s)\n", qPrintable(options.module),
                     qPrintable(demo->module().ptyPath()));
    }
    QtDialogs dialogs;
    DesktopLauncher launcher;
    Application app(clock, folders, dialogs, launcher);
    app.setExecutablePath(QApplication::applicationFilePath());
    // --module (or the simulator's pty) counts as a radio module on any path.
    app.linkController().discovery().setModulePath(options.module);

    // The windows in their fixed order; creating the main window runs its FormCreate.
    MainWindow mainWindow(app);
    // Started from a menu, the technician sees here where the projects and reports are kept.
    mainWindow.setWindowTitle(QStringLiteral("Veltrix - ") + QDir::toNativeSeparators(start));
    dialogs.setParent(&mainWindow);
    app.shell().FormCreate();
    // The communication window, the splash, the first-run wizard and the test page window are built
    // the first time their fields show them (all start hidden): most starts show none of them.
    LazyWindow<CommunicationWindow> rs232(app.link().comWindow.TRS232,
                                          [&app]() { return new CommunicationWindow(app.link().comWindow); });
    LazyWindow<SplashWindow> splash(app.about().TForm1, [&app]() { return new SplashWindow(app.about()); });
    // The wizard's module scan is the logic's and starts now, as if its window had been made.
    Field& wizardShown = app.link().wizard.TForm3;
    LazyWindow<FirstRunWizard> wizard(wizardShown,
                                      [&app]() { return new FirstRunWizard(app.link().wizard); });
    app.link().wizard.window().trigger(app.link().wizard.FormCreate);
    LazyWindow<FrameMonitorWindow> frameMonitor(app.frameMonitor().model().FrameMonitor, [&app]() {
        return new FrameMonitorWindow(app.frameMonitor());
    });
    LazyWindow<TestPageWindow> testPage(app.windows().testPageFrame.TBCCAF,
                                        [&app]() { return new TestPageWindow(app.testPage()); });
    LazyWindow<LivePlotsWindow> livePlots(app.livePlots().model().LivePlots,
                                          [&app]() { return new LivePlotsWindow(app.livePlots()); });
    // The simulator's questions open over its own window.
    QtDialogs simulatorDialogs;
    std::unique_ptr<SimulatorWindow> simulatorWindow;
    if (demo) {
        simulatorWindow = std::make_unique<SimulatorWindow>(demo->network(), demo->module(), demo->memory(),
                                                            simulatorDialogs);
        simulatorDialogs.setParent(simulatorWindow.get());
        simulatorWindow->show();
        // Closing the simulator window only hides it: the USB page brings it back.
        app.link().fields.btnShowSimulator.setVisible(true);
        QObject::connect(&app.linkController(), &LinkController::simulatorWindowRequested,
                         simulatorWindow.get(), &SimulatorWindow::reopen);
    }

    // Top-level windows follow their visibility fields (the lazy ones above do so themselves).
    QObject::connect(&app.windows().frame.TSerialPortMonitor, &Field::visibleChanged, &mainWindow,
                     &QWidget::setVisible);

    // After a self-update the executable at this path is the new program.
    QObject::connect(&app.shell(), &AppShell::restartRequested, [&]() {
        startProgramAgain(QApplication::applicationFilePath(), QApplication::arguments().mid(1),
                          folders.sStartFolder);
    });
    // Each prepared report opens in a preview window of its own, which deletes itself when closed.
    QObject::connect(&app.reports(), &ReportActions::previewRequested, &mainWindow,
                     [&](const QByteArray& pdf, const QString& suggestedName) {
                         auto* preview =
                             new ReportPreview(pdf, suggestedName, folders.sReportFolder, &mainWindow);
                         preview->show();
                     });
    QObject::connect(&app.shell(), &AppShell::quitRequested, &qapp, &QApplication::quit,
                     Qt::QueuedConnection);

    QObject::connect(&app.shell(), &AppShell::showMainWindow, &mainWindow, [&]() {
        if (!wizardShown.visible()) mainWindow.show();
    });
    watchFirstPaint(&mainWindow);
    app.shell().showSplashThenMainWindow();
    // For a soak: the window shows no frame count, so the frames it decoded go to stderr, once a
    // second when the number changed.
    QTimer frameCount;
    if (options.frameCount) {
        QObject::connect(&frameCount, &QTimer::timeout, [&app, reported = qint64(-1)]() mutable {
            const qint64 n = app.decoder().framesDecoded();
            if (n == reported) return;
            reported = n;
            std::fprintf(stderr, "frames decoded: %lld\n", static_cast<long long>(n));
            std::fflush(stderr);
        });
        frameCount.start(1000);
    }
    return qapp.exec();
}

} // namespace veltrix::ui
