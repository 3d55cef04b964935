#pragma once

#include "app/about_window_model.h"

#include <QWidget>

namespace veltrix::ui {

// TForm1: a borderless, always-on-top window that shows the splash picture at start and, with its
// other controls shown, the about page with the version check and the self-update. Bound to the
// window's fields; the logic decides what is visible.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(AboutWindowModel& fields, QWidget* parent = nullptr);

private:
    void fitToContent();

    AboutWindowModel& m_fields;
};

} // namespace veltrix::ui
