#include "link/ui/first_run_wizard.h"

#include "app/application.h"
#include "app/ui/binder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veltrix::ui {

FirstRunWizard::FirstRunWizard(Application& app, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("First time run"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("First time run"), this));
    resize(520, 360);
    (void)app;
}

} // namespace veltrix::ui
