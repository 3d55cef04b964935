#pragma once

#include <QWidget>

namespace veltrix::ui {

// TForm1: the splash shown for three seconds at start (and later the about page).
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
};

} // namespace veltrix::ui
