#include "app/ui/splash_window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veltrix::ui {

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Veltrix"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Veltrix"), this);
    QFont f = title->font();
    f.setPointSize(36);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* sub = new QLabel(QStringLiteral("Commissioning of radio-linked balanced ventilation"), this);
    sub->setAlignment(Qt::AlignCenter);
    layout->addWidget(sub);
    setStyleSheet(QStringLiteral("background: white;"));
    resize(520, 260);
}

} // namespace veltrix::ui
