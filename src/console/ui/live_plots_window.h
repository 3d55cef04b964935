#pragma once

#include <QHash>
#include <QPair>
#include <QWidget>

#include <array>

class QListWidget;
class QLineSeries;
class QChart;
class QTimer;

namespace veltrix {
class Field;
class LivePlots;
} // namespace veltrix

namespace veltrix::ui {

// The live plots window: the devices heard with a tick box each, the interval, start and stop, the CSV
// export, and one chart per quantity with a line per device followed. Draws what the plots keep; the
// axes follow the data a few times a second at most. Shown and hidden through its field.
class LivePlotsWindow : public QWidget {
    Q_OBJECT
public:
    explicit LivePlotsWindow(LivePlots& plots, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The charts' titles in the language of the moment.
    void showTitles();
    void showTicks();
    void addSample(int row);
    void showDevice(int row);
    QLineSeries* series(int row, int quantity);
    void rescale();

    LivePlots& m_plots;
    Field& m_visible;
    QListWidget* m_devices;
    QWidget* m_interval;
    std::array<QChart*, 4> m_charts{};
    // The lines of one device, by site and id (rows move as devices join), one per quantity.
    QHash<QPair<int, int>, std::array<QLineSeries*, 4>> m_lines;
    QTimer* m_rescale;
};

} // namespace veltrix::ui
