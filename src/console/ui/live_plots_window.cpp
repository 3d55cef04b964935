/*
 * Shows what a LivePlots object keeps: one chart per quantity in a two-by-two grid, with a line
 * per device. A line is created on a device's first value for a quantity and is keyed by site and
 * id. New samples are appended and trimmed to the plots' capacity. Each change starts a
 * single-shot timer, so the axes are fitted to the visible points at most once per 250 ms. The
 * device list's tick boxes show and set each device's chosen flag, which decides whether its lines
 * are visible, and the window's visibility follows the LivePlots field both ways.
 */
#include "console/ui/live_plots_window.h"

#include "app/language.h"
#include "app/numbers.h"
#include "app/ui/binder.h"
#include "app/ui/button_keys.h"
#include "app/ui/csv_file_chooser.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"
#include "console/live_plots.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrix::ui {

namespace {

// Indexed by quantity; each title is also the accessible name and the text Language::text
// translates.
const char* const kTitles[kPlotQuantities] = {"Flow (m3/h)", "CO2 (ppm)", "Relative humidity (%)",
                                              "Temperature (\u00b0C)"};

// A line's name in a legend, "VNU 2 A11": short enough for several beside each other.
QString shortName(const PlotDevice& d) {
    // Refresh units show as VNU and every other kind as EXH; site, group and id follow as they are
    // stored.
    return QStringLiteral("%1 %2 %3%4")
        .arg(d.kind == DeviceKind::Ref ? QStringLiteral("VNU") : QStringLiteral("EXH"))
        .arg(d.site)
        .arg(d.group)
        .arg(d.id);
}

} // namespace

LivePlotsWindow::LivePlotsWindow(LivePlots& plots, QWidget* parent)
    : QWidget(parent, Qt::Window), m_plots(plots), m_visible(plots.model().LivePlots),
      m_devices(named<QListWidget>(QStringLiteral("plotDevices"), this)), m_rescale(new QTimer(this)) {
    setObjectName(QStringLiteral("LivePlots"));
    setWindowTitle(QStringLiteral("Live plots"));
    auto* root = new QHBoxLayout(this);

    // The devices and the polling on the left, narrow: the charts take the room.
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Devices heard (tick to follow)"), this));
    // Wide enough for a sample entry plus 40 pixels of room.
    m_devices->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Refresh unit 000 A 000")) +
                               40);
    side->addWidget(m_devices, 1);
    auto* intervalRow = new QHBoxLayout;
    intervalRow->addWidget(new QLabel(QStringLiteral("Every"), this));
    auto* interval = edit(QStringLiteral("plotInterval"), this,
                          fontMetrics().horizontalAdvance(QStringLiteral("0000,0")) + 16);
    interval->setToolTip(
        QStringLiteral("Seconds between two polling rounds, 1 to 3600; arrow keys or the wheel step it"));
    // Filtered by eventFilter, which turns arrow keys and the wheel into whole-second steps.
    interval->installEventFilter(this);
    m_interval = interval;
    intervalRow->addWidget(interval);
    intervalRow->addWidget(new QLabel(QStringLiteral("s"), this));
    intervalRow->addStretch(1);
    side->addLayout(intervalRow);
    auto* run = new QHBoxLayout;
    run->addWidget(button(QStringLiteral("btnPlotStart"), QStringLiteral("Start"), this));
    run->addWidget(button(QStringLiteral("btnPlotStop"), QStringLiteral("Stop"), this));
    side->addLayout(run);
    side->addWidget(new QLabel(QStringLiteral("CSV file"), this));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(edit(QStringLiteral("plotExportPath"), this), 1);
    pathRow->addWidget(
        csvFileChooser(plots.model().plotExportPath, QStringLiteral("Export plotted series"), this));
    side->addLayout(pathRow);
    side->addWidget(button(QStringLiteral("btnPlotExport"), QStringLiteral("Export CSV"), this));
    auto* status = named<QLabel>(QStringLiteral("plotStatus"), this);
    status->setWordWrap(true);
    side->addWidget(status);
    auto* sideBox = new QWidget(this);
    sideBox->setLayout(side);
    // The side column is capped at the list's width plus 40, so the charts get the rest of the
    // window.
    sideBox->setMaximumWidth(m_devices->minimumWidth() + 40);
    root->addWidget(sideBox);

    auto* charts = new QGridLayout;
    for (int q = 0; q < kPlotQuantities; ++q) {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignBottom);
        QFont small = chart->legend()->font();
        // Legend text at 85% of its size, so several device names fit in a row.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        chart->legend()->setFont(small);
        chart->setMargins(QMargins(4, 4, 4, 4));
        auto* time = new QDateTimeAxis(chart);
        time->setFormat(QStringLiteral("HH:mm:ss"));
        time->setTickCount(4);
        chart->addAxis(time, Qt::AlignBottom);
        auto* values = new QValueAxis(chart);
        values->setLabelFormat(QStringLiteral("%g"));
        chart->addAxis(values, Qt::AlignLeft);
        auto* view = new QChartView(chart, this);
        // Read out by a screen reader, and the source of the chart's title in every language.
        view->setAccessibleName(QString::fromUtf8(kTitles[q]));
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(220, 160);
        // Quantity q sits at row q / 2, column q % 2: 0 and 1 on top, 2 and 3 below.
        charts->addWidget(view, q / 2, q % 2);
        m_charts[std::size_t(q)] = chart;
    }
    showTitles();
    root->addLayout(charts, 1);

    // Single-shot: addSample and showDevice start it only when idle, so a burst of changes
    // rescales once, 250 ms after the first.
    m_rescale->setSingleShot(true);
    m_rescale->setInterval(250);
    connect(m_rescale, &QTimer::timeout, this, &LivePlotsWindow::rescale);

    WindowPlacement::manage(this, objectName(), QSize(1000, 640));
    bindWidgets(this, plots.window());
    enableButtonKeys(this);

    // The tick boxes are the view's way of choosing; the plots keep which devices are chosen. Connected
    // after the binder, so that new rows get their boxes once the binder has laid them.
    connect(&plots.model().plotDevices, &Field::itemsChanged, this, &LivePlotsWindow::showTicks);
    // Ticks are refreshed first, then the chosen row's lines are shown or hidden.
    connect(&plots, &LivePlots::chosenChanged, this, [this](int row) {
        showTicks();
        showDevice(row);
    });
    connect(m_devices, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // A user's tick goes back to the plots; showTicks blocks the list's signals, so its own
        // changes do not come back here.
        m_plots.setChosen(m_devices->row(item), item->checkState() == Qt::Checked);
    });
    connect(&plots, &LivePlots::sampleAdded, this, &LivePlotsWindow::addSample);
    showTicks();
    // What was kept before the window was made.
    for (int row = 0; row < int(plots.devices().size()); ++row) {
        const PlotDevice& d = plots.devices()[std::size_t(row)];
        for (int i = 0; i < d.samples.size(); ++i)
            for (int q = 0; q < kPlotQuantities; ++q) {
                const double v = d.samples.at(i).values[std::size_t(q)];
                // NaN values are skipped, so a line is made only for quantities the device
                // reported. The x value is the sample's wall time in milliseconds, the scale the
                // time axis reads in rescale.
                if (!std::isnan(v)) series(row, q)->append(double(plots.wallMs(d.samples.at(i).ms)), v);
            }
        // Each replayed device's lines take its chosen state.
        showDevice(row);
    }
    rescale();

    connect(&m_visible, &Field::visibleChanged, this, &QWidget::setVisible);
    // Starts as the field says; closeEvent writes the field back.
    setVisible(m_visible.visible());
}

void LivePlotsWindow::showTicks() {
    QSignalBlocker block(m_devices);
    const auto& devices = m_plots.devices();
    // Only rows present in both the list and the devices are touched.
    for (int row = 0; row < m_devices->count() && row < int(devices.size()); ++row) {
        QListWidgetItem* item = m_devices->item(row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(devices[std::size_t(row)].chosen ? Qt::Checked : Qt::Unchecked);
    }
}

QLineSeries* LivePlotsWindow::series(int row, int quantity) {
    const PlotDevice& d = m_plots.devices()[std::size_t(row)];
    // The group is not part of the key. A new key gets an array of null pointers from QHash, so
    // each quantity's line is made on first use.
    auto& lines = m_lines[qMakePair(d.site, d.id)];
    QLineSeries*& line = lines[std::size_t(quantity)];
    if (!line) {
        QChart* chart = m_charts[std::size_t(quantity)];
        // The line is owned by its chart and is attached to each of the chart's axes.
        line = new QLineSeries(chart);
        line->setName(shortName(d));
        chart->addSeries(line);
        for (QAbstractAxis* axis : chart->axes()) {
            line->attachAxis(axis);
            // An axis that got its first line after the chart was shown stays hidden until shown anew.
            axis->setVisible(false);
            axis->setVisible(true);
        }
    }
    return line;
}

void LivePlotsWindow::addSample(int row) {
    const PlotDevice& d = m_plots.devices()[std::size_t(row)];
    // A device with no samples adds nothing.
    if (d.samples.size() == 0) return;
    const PlotSample& s = d.samples.at(d.samples.size() - 1);
    for (int q = 0; q < kPlotQuantities; ++q) {
        const double v = s.values[std::size_t(q)];
        if (std::isnan(v)) continue;
        QLineSeries* line = series(row, q);
        // The line keeps no more than the plots keep.
        if (line->count() >= d.samples.capacity())
            line->removePoints(0, line->count() - d.samples.capacity() + 1);
        // The oldest points go first: with a capacity of 100 and 100 drawn, one is removed above
        // and this append brings the count back to 100.
        line->append(double(m_plots.wallMs(s.ms)), v);
    }
    // Starting an active timer would restart it and could put the rescale off under steady data;
    // starting it only when idle keeps the rescales to one every 250 ms.
    if (!m_rescale->isActive()) m_rescale->start();
}

void LivePlotsWindow::showDevice(int row) {
    // Rows out of range and devices without lines yet are ignored.
    if (row < 0 || row >= int(m_plots.devices().size())) return;
    const PlotDevice& d = m_plots.devices()[std::size_t(row)];
    const auto it = m_lines.constFind(qMakePair(d.site, d.id));
    if (it == m_lines.constEnd()) return;
    for (QLineSeries* line : *it)
        if (line) line->setVisible(d.chosen);
    if (!m_rescale->isActive()) m_rescale->start();
}

void LivePlotsWindow::rescale() {
    for (int q = 0; q < kPlotQuantities; ++q) {
        QChart* chart = m_charts[std::size_t(q)];
        // The extremes start inverted; with no visible point, t0 stays above t1 and the chart is
        // left as it is.
        double t0 = std::numeric_limits<double>::max(), t1 = std::numeric_limits<double>::lowest();
        double v0 = t0, v1 = t1;
        for (QAbstractSeries* s : chart->series()) {
            // Hidden lines do not count, so the axes fit only the followed devices.
            if (!s->isVisible()) continue;
            for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
                t0 = std::min(t0, p.x());
                t1 = std::max(t1, p.x());
                v0 = std::min(v0, p.y());
                v1 = std::max(v1, p.y());
            }
        }
        auto* time = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
        auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        if (!time || !values || t0 > t1) continue;
        // A single moment or a flat line still gets a range to draw in.
        if (t1 - t0 < 10000) t1 = t0 + 10000;
        // The value range gets 10% of its span on each side, at least 1. Values 400 to 900 pad by
        // 50 to 350 to 950; a flat 21.5 gives 20 to 23 after rounding out.
        const double pad = std::max(1.0, (v1 - v0) * 0.1);
        time->setRange(QDateTime::fromMSecsSinceEpoch(qint64(t0)),
                       QDateTime::fromMSecsSinceEpoch(qint64(t1)));
        values->setRange(std::floor(v0 - pad), std::ceil(v1 + pad));
        // Nice numbers may widen the range further to round tick values.
        values->applyNiceNumbers();
    }
}

bool LivePlotsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The interval steps by a second with the arrow keys and the wheel, as a spin box would.
    if (watched == m_interval && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)) {
        int step = 0;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Other keys give 0 and reach the edit unchanged.
            step = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
        } else {
            // Wheel up steps +1, anything else -1.
            step = static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? 1 : -1;
        }
        if (step != 0) {
            Field& f = m_plots.model().plotInterval;
            // Text that is not a number starts from the minimum. The floor drops fractions: 2.5
            // steps up to 3 and down to 1, and the clamp keeps the bounds.
            const double now = toTypedReal(f.text()).value_or(LivePlots::kMinIntervalS);
            const double next =
                std::clamp(std::floor(now) + step, LivePlots::kMinIntervalS, LivePlots::kMaxIntervalS);
            f.setText(formatGeneral(next));
            // Consumed, so the edit neither moves its cursor nor scrolls.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LivePlotsWindow::showTitles() {
    for (int q = 0; q < kPlotQuantities; ++q)
        m_charts[std::size_t(q)]->setTitle(Language::text(QString::fromUtf8(kTitles[q])));
}

void LivePlotsWindow::changeEvent(QEvent* event) {
    // Titles are translated again when the language changes.
    if (event->type() == QEvent::LanguageChange) showTitles();
    QWidget::changeEvent(event);
}

void LivePlotsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing goes through the field, so the field stays the one record of whether the window is
    // shown.
    m_visible.setVisible(false);
}

} // namespace veltrix::ui
