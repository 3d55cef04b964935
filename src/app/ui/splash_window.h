#pragma once

#include "app/field.h"

#include <QWidget>

namespace veltrix::ui {

// TForm1: a borderless, always-on-top window that shows the splash picture at start and, with its
// other controls shown, the about page with the version check and the self-update. Bound to the
// window's fields; the logic decides what is visible.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(FieldRegistry& fields, QWidget* parent = nullptr);

private:
    void fitToContent();

    FieldRegistry& m_fields;
};

} // namespace veltrix::ui
