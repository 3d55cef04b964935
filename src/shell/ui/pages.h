#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace veltrix {
class Application;
}

namespace veltrix::ui {

// objectName and caption of the wizard's six pages and of the four console tabs after it.
QList<QPair<QString, QString>> wizardPages();
QList<QPair<QString, QString>> consolePages();

// Fills the page with this objectName (one of the above) with its subsystem's view. A page that
// holds pages of its own gives them back, by caption, for the window to find.
QList<QPair<QString, QWidget*>> buildPage(const QString& objectName, QWidget* page, Application& app);

} // namespace veltrix::ui
