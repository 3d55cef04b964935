#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace veltrix {
class Application;
}

namespace veltrix::ui {

class MainWindow;

// objectName and caption of the wizard's six pages and of the four console tabs after it.
QList<QPair<QString, QString>> wizardPages();
QList<QPair<QString, QString>> consolePages();

// Fills every page of the main window with its subsystem's view.
void buildPages(MainWindow& window, Application& app);

} // namespace veltrix::ui
