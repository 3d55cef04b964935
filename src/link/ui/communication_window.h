#pragma once

#include <QWidget>

namespace veltrix {
class Field;
struct CommunicationWindowModel;
} // namespace veltrix

namespace veltrix::ui {

// TRS232, the communication window "Communication box": port list, serial settings, open/close, the
// raw traffic log and a manual command line. Always on top; shown and hidden through its field.
class CommunicationWindow : public QWidget {
    Q_OBJECT
public:
    explicit CommunicationWindow(CommunicationWindowModel& model, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Field& m_visible;
};

} // namespace veltrix::ui
