#pragma once

#include <QWidget>

namespace veltrix {
class Application;
}

namespace veltrix::ui {

// TRS232, the communication window "Communication box".
class CommunicationWindow : public QWidget {
    Q_OBJECT
public:
    explicit CommunicationWindow(Application& app, QWidget* parent = nullptr);
};

} // namespace veltrix::ui
