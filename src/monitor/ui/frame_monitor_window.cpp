#include "monitor/ui/frame_monitor_window.h"

#include "app/ui/binder.h"
#include "app/ui/button_keys.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"
#include "monitor/frame_monitor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace veltrix::ui {

FrameMonitorWindow::FrameMonitorWindow(FrameMonitor& monitor, QWidget* parent)
    : QWidget(parent, Qt::Window), m_visible(monitor.model().FrameMonitor),
      m_table(named<QTableView>(QStringLiteral("monitorFrames"), this)) {
    setObjectName(QStringLiteral("FrameMonitor"));
    setWindowTitle(QStringLiteral("Frame monitor"));
    auto* root = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Site"), this));
    filters->addWidget(edit(QStringLiteral("monitorSite"), this, 50));
    filters->addWidget(new QLabel(QStringLiteral("Kind"), this));
    filters->addWidget(named<QComboBox>(QStringLiteral("monitorKind"), this));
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
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int widths[] = {7, 13, 8, 5, 5, 5, 4, 17, 8, 14, 7, 16};
    for (int c = 0; c < int(std::size(widths)); ++c)
        m_table->setColumnWidth(c, (widths[c] + 2) * digit);
    root->addWidget(m_table, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(named<QLabel>(QStringLiteral("monitorStatus"), this), 1);
    bottom->addWidget(new QLabel(QStringLiteral("CSV file"), this));
    QLineEdit* path = edit(QStringLiteral("monitorExportPath"), this);
    path->setMinimumWidth(200);
    bottom->addWidget(path, 1);
    // Choosing the file is the view's own help: it only fills the path, as typing it would.
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    choose->setToolTip(QStringLiteral("Choose the CSV file"));
    Field& pathField = monitor.model().monitorExportPath;
    connect(choose, &QPushButton::clicked, this, [this, &pathField]() {
        auto* dialog = new QFileDialog(this, QStringLiteral("Export frames"), pathField.text(),
                                       QStringLiteral("CSV files (*.csv)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("csv"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QFileDialog::fileSelected, this, [&pathField](const QString& file) { pathField.setText(file); });
        dialog->open();
    });
    bottom->addWidget(choose);
    bottom->addWidget(button(QStringLiteral("btnMonitorExport"), QStringLiteral("Export CSV"), this));
    root->addLayout(bottom);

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

void FrameMonitorWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    m_visible.setVisible(false);
}

} // namespace veltrix::ui
