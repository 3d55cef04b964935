#pragma once

#include <QWidget>

class QTableView;

namespace veltrix {
class Field;
class FrameMonitor;
} // namespace veltrix

namespace veltrix::ui {

// The frame monitor window: the filters, pause, clear and export above a table of the frames. Follows
// the newest frame while the view is scrolled to the bottom. Shown and hidden through its field.
class FrameMonitorWindow : public QWidget {
    Q_OBJECT
public:
    explicit FrameMonitorWindow(FrameMonitor& monitor, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Field& m_visible;
    QTableView* m_table = nullptr;
};

} // namespace veltrix::ui
