/*
 * Builds one of each top-level window for a caller that needs all their controls at once. The main
 * window builds all its pages, including pages nested in pages, and the other windows are made
 * over the models the Application holds. The simulator window gets a virtual clock, network,
 * module and memory of its own through a holder widget. The caller owns every window; none is
 * shown here.
 */
#include "shell/ui/every_window.h"

#include "app/ui/splash_window.h"
#include "console/ui/live_plots_window.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "monitor/ui/frame_monitor_window.h"
#include "reports/ui/report_preview.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "sim/device_memory.h"
#include "sim/pty_module.h"
#include "sim/sim_network.h"
#include "sim/ui/simulator_window.h"
#include "testpage/ui/approval_page_window.h"

#include "app/clock.h"
#include "app/dialogs.h"

#include <QDir>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// The demo mode's simulator window, over simulated devices of its own that live as long as it.
class SimulatorWindowWithDevices : public QWidget {
public:
    SimulatorWindowWithDevices() {
        setObjectName(QStringLiteral("SimulatorWindowHolder"));
        auto* window = new SimulatorWindow(m_network, m_module, m_memory, m_dialogs, this);
        // Qt::Widget turns the simulator window from a top-level window into a plain child, so the
        // holder's layout can embed it.
        window->setWindowFlags(Qt::Widget);
        (new QVBoxLayout(this))->addWidget(window);
        setWindowTitle(window->windowTitle());
    }

private:
    // Kept in this order: members are built top to bottom, and the network, module and memory are
    // each constructed from the clock or network declared above them.
    VirtualClock m_clock;
    sim::SimNetwork m_network{m_clock};
    sim::PtyModule m_module{m_network, m_clock};
    sim::DeviceMemoryFile m_memory{m_network, m_clock};
    ScriptedDialogs m_dialogs;
};

} // namespace

std::vector<std::unique_ptr<QWidget>> buildEveryWindow(Application& app) {
    std::vector<std::unique_ptr<QWidget>> windows;
    auto main = std::make_unique<MainWindow>(app);
    main->buildAllPages();
    windows.push_back(std::move(main));
    windows.push_back(std::make_unique<CommunicationWindow>(app.link().comWindow));
    windows.push_back(std::make_unique<SplashWindow>(app.about()));
    windows.push_back(std::make_unique<FirstRunWizard>(app.link().wizard));
    windows.push_back(std::make_unique<TestPageWindow>(app.testPage()));
    windows.push_back(std::make_unique<ReportPreview>(QByteArray(), QString(), QDir::tempPath()));
    windows.push_back(std::make_unique<FrameMonitorWindow>(app.frameMonitor()));
    windows.push_back(std::make_unique<LivePlotsWindow>(app.livePlots()));
    windows.push_back(std::make_unique<SimulatorWindowWithDevices>());
    return windows;
}

} // namespace veltrix::ui
