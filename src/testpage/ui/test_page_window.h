#pragma once

#include <QWidget>

namespace veltrix {
class FieldRegistry;
}

namespace veltrix::ui {

// TBCCAF, the test page window for approval tests.
class TestPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestPageWindow(FieldRegistry& fields, QWidget* parent = nullptr);
};

} // namespace veltrix::ui
