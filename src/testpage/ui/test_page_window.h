#pragma once

#include <QWidget>

namespace veltrix {
class Application;
}

namespace veltrix::ui {

// TBCCAF, the test page window for approval tests.
class TestPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestPageWindow(Application& app, QWidget* parent = nullptr);
};

} // namespace veltrix::ui
