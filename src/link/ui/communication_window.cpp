#include "link/ui/communication_window.h"

#include "app/application.h"

namespace veltrix::ui {

CommunicationWindow::CommunicationWindow(Application& app, QWidget* parent) : QWidget(parent, Qt::Window) {
    (void)app;
    setObjectName(QStringLiteral("TRS232"));
    setWindowTitle(QStringLiteral("Communication box"));
}

} // namespace veltrix::ui
