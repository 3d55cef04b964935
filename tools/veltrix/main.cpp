// veltrix: the commissioning tool's window.
#include "app/application.h"
#include "app/clock.h"
#include "app/ini_file.h"
#include "app/options.h"
#include "app/single_instance.h"
#include "app/ui/desktop_launcher.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_dialogs.h"
#include "app/ui/splash_window.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "sim/demo_mode.h"
#include "sim/ui/simulator_window.h"
#include "testpage/ui/test_page_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    using namespace veltrix;
    QThread::msleep(500);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Veltrix"));

    Options options = Options::parse(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }

    SingleInstance instance(QFileInfo(QApplication::applicationFilePath()).fileName());
    if (!instance.acquire()) {
        std::fprintf(stderr, "Program Already running\n");
        QMessageBox::critical(nullptr, QStringLiteral("Sharing error"),
                              QStringLiteral("Program Already running"));
        return 1;
    }

    const QString start = options.startFolder.isEmpty() ? QDir::currentPath() : options.startFolder;
    const Folders folders = Folders::fromStart(start);
    AppClock clock;

    // Demo mode: the simulator serves its scenario on a pty inside this process, and that pty is the
    // module (discovery lists it as the virtual module).
    std::unique_ptr<sim::DemoMode> demo;
    if (options.simulate) {
        demo = std::make_unique<sim::DemoMode>(clock);
        QString error;
        if (!demo->start(options.scenario, &error)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
            QMessageBox::critical(nullptr, QStringLiteral("Simulator"), error);
            return 2;
        }
        options.module = demo->portPath();
        std::fprintf(stderr, "simulator: module at %s\n", qPrintable(options.module));
    }
    ui::QtDialogs dialogs;
    Application app(clock, folders, dialogs);
    ui::DesktopLauncher launcher;
    app.setLauncher(launcher);
    app.shell().executablePath = QApplication::applicationFilePath();
    // --module (or the simulator's pty) counts as a radio module on any path.
    app.linkController().discovery().setModulePath(options.module);

    // The windows in their fixed order; creating the main window runs its FormCreate.
    ui::MainWindow mainWindow(app);
    dialogs.setParent(&mainWindow);
    app.shell().FormCreate();
    ui::CommunicationWindow rs232(app);
    ui::SplashWindow splash;
    ui::FirstRunWizard wizard(app);
    ui::TestPageWindow testPage(app);
    std::unique_ptr<ui::SimulatorWindow> simulatorWindow;
    if (demo) {
        simulatorWindow = std::make_unique<ui::SimulatorWindow>(demo->network(), demo->portPath());
        simulatorWindow->show();
    }

    // Top-level windows follow their visibility fields.
    auto follow = [](QWidget& window, Field& field) {
        QObject::connect(&field, &Field::visibleChanged, &window, &QWidget::setVisible);
    };
    follow(mainWindow, app.session().main[QStringLiteral("TSerialPortMonitor")]);
    follow(wizard, app.session().form3[QStringLiteral("TForm3")]);
    follow(testPage, app.session().bcca[QStringLiteral("TBCCAF")]);
    app.session().form3[QStringLiteral("TForm3")].setVisible(false);

    QObject::connect(&app.shell(), &AppShell::restartRequested, [&]() {
        QProcess::startDetached(QApplication::applicationFilePath(), QApplication::arguments().mid(1),
                                folders.sStartFolder);
    });
    QObject::connect(&app.shell(), &AppShell::quitRequested, &qapp, &QApplication::quit,
                     Qt::QueuedConnection);

    const bool showSplash =
        IniFile::readValue(folders.settingsFile(), QStringLiteral("init"), QStringLiteral("splash"),
                           QStringLiteral("1")) != QLatin1String("0");
    auto showMain = [&]() {
        if (!app.session().form3[QStringLiteral("TForm3")].visible()) mainWindow.show();
    };
    if (showSplash) {
        splash.show();
        QTimer::singleShot(3000, &splash, [&]() {
            splash.hide();
            showMain();
        });
    } else {
        QTimer::singleShot(10, &mainWindow, showMain);
    }
    return qapp.exec();
}
