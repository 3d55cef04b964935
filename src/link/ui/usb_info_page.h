#pragma once

class QWidget;

namespace veltrix::ui {

// Fills the main window's page "USB Veltrix info": link status, the communication log ComLog, the
// manual command box and the buttons that open the communication window and the wizard. The main
// window binds it to its fields.
void buildUsbInfoPage(QWidget* page);

} // namespace veltrix::ui
