#pragma once

#include <QWidget>

namespace veltrix {
class Application;
}

namespace veltrix::ui {

// TForm3, the first-time-run wizard "First time run".
class FirstRunWizard : public QWidget {
    Q_OBJECT
public:
    explicit FirstRunWizard(Application& app, QWidget* parent = nullptr);
};

} // namespace veltrix::ui
