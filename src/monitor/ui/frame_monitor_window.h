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
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Each column as wide as its caption or its widest usual text, in the language of the moment.
    void sizeColumns();

    Field& m_visible;
    QTableView* m_table = nullptr;
};

} // namespace veltrix::ui
