#include "shell/ui/every_window.h"

#include "app/ui/splash_window.h"
#include "console/ui/live_plots_window.h"
#include "link/ui/communication_window.h"
#include "link/ui/first_run_wizard.h"
#include "monitor/ui/frame_monitor_window.h"
#include "reports/ui/report_preview.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "testpage/ui/approval_page_window.h"

#include <QDir>

namespace veltrix::ui {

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
    return windows;
}

} // namespace veltrix::ui
