#pragma once

namespace veltrix {
class Application;
}

namespace veltrix::ui {

class MainWindow;

// Fills the main window's page "USB Veltrix info": link status, the communication log ComLog, the
// manual command box and the buttons that open the communication window and the wizard.
void buildUsbInfoPage(MainWindow& window, Application& app);

} // namespace veltrix::ui
