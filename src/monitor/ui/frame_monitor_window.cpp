#include "monitor/ui/frame_monitor_window.h"

#include "app/language.h"
#include "app/ui/binder.h"
#include "app/ui/button_keys.h"
#include "app/ui/csv_file_chooser.h"
#include "app/ui/translation.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"
#include "monitor/frame_monitor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace veltrix::ui {

FrameMonitorWindow::FrameMonitorWindow(FrameMonitor& monitor, QWidget* parent)
    : QWidget(parent, Qt::Window), m_visible(monitor.model().FrameMonitor) {
    setObjectName(QStringLiteral("FrameMonitor"));
    setWindowTitle(QStringLiteral("Frame monitor"));
    auto* root = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Site"), this));
    filters->addWidget(edit(QStringLiteral("monitorSite"), this, 50));
    filters->addWidget(new QLabel(QStringLiteral("Kind"), this));
    auto* kind = named<QComboBox>(QStringLiteral("monitorKind"), this);
    translateItems(kind);
    filters->addWidget(kind);
    filters->addWidget(new QLabel(QStringLiteral("UID"), this));
    filters->addWidget(edit(QStringLiteral("monitorUid"), this, 160));
    filters->addWidget(new QLabel(QStringLiteral("Command"), this));
    filters->addWidget(edit(QStringLiteral("monitorCommand"), this, 100));
    auto* pause = named<QCheckBox>(QStringLiteral("monitorPause"), this);
    pause->setText(QStringLiteral("Pause"));
    filters->addWidget(pause);
    filters->addStretch(1);
    filters->addWidget(button(QStringLiteral("btnMonitorClear"), QStringLiteral("Clear"), this));
    root->addLayout(filters);

    // Made after the filters, so that Tab reads them first, as they stand above it.
    m_table = named<QTableView>(QStringLiteral("monitorFrames"), this);
    m_table->setModel(&monitor.table());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->verticalHeader()->hide();
    // Rows of one line, sized once: a burst must not lay out every row again.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    sizeColumns();
    root->addWidget(m_table, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("CSV file"), this));
    bottom->addWidget(edit(QStringLiteral("monitorExportPath"), this), 1);
    bottom->addWidget(
        csvFileChooser(monitor.model().monitorExportPath, QStringLiteral("Export frames"), this));
    bottom->addWidget(button(QStringLiteral("btnMonitorExport"), QStringLiteral("Export CSV"), this));
    root->addLayout(bottom);
    // The counts and the outcome of the last export, on a line of their own: a long path must not
    // squeeze the file name being typed.
    auto* status = named<QLabel>(QStringLiteral("monitorStatus"), this);
    status->setWordWrap(true);
    root->addWidget(status);

    // The newest frames stay in sight while the view is at the bottom; a technician who scrolled up
    // to read is left where he is.
    QAbstractItemModel* model = &monitor.table();
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this]() {
        QScrollBar* bar = m_table->verticalScrollBar();
        m_table->setProperty("followNewest", bar->value() >= bar->maximum());
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this]() {
        if (m_table->property("followNewest").toBool()) m_table->scrollToBottom();
    });

    WindowPlacement::manage(this, objectName(), QSize(1100, 600));
    bindWidgets(this, monitor.window());
    enableButtonKeys(this);
    connect(&m_visible, &Field::visibleChanged, this, &QWidget::setVisible);
    setVisible(m_visible.visible());
}

void FrameMonitorWindow::sizeColumns() {
    // Each column as wide as its caption or its widest usual text, whichever is wider, so that a
    // 1024-pixel screen shows every column up to the frame itself.
    const char* const samples[] = {
        "100000", "00:00:00.000",     "received", "VNU",        "000",   "G",
        "000",    "0000000000000000", "MSA",      "0000000000", "00000", "answered by #%1"};
    const QFontMetrics cells = m_table->fontMetrics();
    const QFontMetrics captions = m_table->horizontalHeader()->fontMetrics();
    constexpr int kPadding = 12;
    for (int c = 0; c < int(std::size(samples)); ++c) {
        const QString caption = m_table->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QString sample = Language::text(QLatin1String(samples[c]));
        if (sample.contains(QLatin1String("%1"))) sample = sample.arg(100000);
        m_table->setColumnWidth(
            c, std::max(cells.horizontalAdvance(sample), captions.horizontalAdvance(caption)) + kPadding);
    }
}

void FrameMonitorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) sizeColumns();
    QWidget::changeEvent(event);
}

void FrameMonitorWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    m_visible.setVisible(false);
}

} // namespace veltrix::ui
