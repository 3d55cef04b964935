/*
 * Wires the frame monitor's fields to its log and table. The two open buttons show the window. The
 * window's visibility and the pause box decide, through follow(), whether the log listens to the
 * link's written frames and the sequencer's arrived ones. The filter fields rebuild the table, and
 * clear and export act on the log and the table. Whether it records lives only in the two
 * connections. showStatus() rewrites the status line after each action and after every table
 * refresh.
 */
#include "monitor/frame_monitor.h"

#include "link/radio_link.h"

#include <QLocale>

namespace veltrix {

// m_log is declared before m_table, so it is built first; the table holds it by reference.
FrameMonitor::FrameMonitor(Session& session, RadioLink& link, FieldRegistry& mainWindow,
                           FieldRegistry& comWindow, QObject* parent)
    : QObject(parent), m_s(session), m_link(link), m_mainButton(mainWindow), m_comButton(comWindow),
      m_log(session.clock), m_table(m_log, session.clock) {
    FrameMonitorModel& m = m_model;
    m.monitorExportPath.setText(session.folders.sReportFolder + QStringLiteral("frames.csv"));
    m_mainButton.on(m_mainButton.btnFrameMonitor, Event::Click, [this]() { open(); });
    m_comButton.on(m_comButton.btnFrameMonitor, Event::Click, [this]() { open(); });
    // Opening or closing the window, by either button or its own close, starts or stops recording.
    connect(&m.FrameMonitor, &Field::visibleChanged, this, &FrameMonitor::follow);
    m.on(m.monitorPause, Event::Click, [this]() { follow(); });
    // Any filter edit rebuilds the table with all four filters read anew.
    for (Field* filter : {&m.monitorSite, &m.monitorUid, &m.monitorCommand, &m.monitorKind})
        m.on(*filter, Event::Change, [this]() { applyFilter(); });
    m.on(m.btnMonitorClear, Event::Click, [this]() { m_log.clear(); });
    m.on(m.btnMonitorExport, Event::Click, [this]() { exportCsv(); });
    // The counts follow every refresh of the table.
    connect(&m_table, &FrameTableModel::refreshed, this, &FrameMonitor::showStatus);
    showStatus();
}

void FrameMonitor::open() {
    m_model.FrameMonitor.setVisible(true);
}

void FrameMonitor::follow() {
    // Records only while visible and unpaused. When the connections already match, nothing is
    // done, so a second signal never connects twice, which would log each frame twice.
    const bool record = m_model.FrameMonitor.visible() && !m_model.monitorPause.checked();
    if (record == recording()) return;
    if (record) {
        m_sent = connect(&m_link, &RadioLink::frameWritten, &m_log, &FrameLog::recordSent);
        m_received = connect(&m_s.seq, &Sequencer::frameArrived, &m_log, &FrameLog::recordReceived);
    } else {
        disconnect(m_sent);
        disconnect(m_received);
        // Empty handles make recording() read false.
        m_sent = {};
        m_received = {};
    }
    showStatus();
}

void FrameMonitor::applyFilter() {
    const FrameMonitorModel& m = m_model;
    FrameFilter filter;
    filter.site = m.monitorSite.text().trimmed();
    // Index 0 is "all kinds": an empty kind sets no condition.
    filter.kind = m.monitorKind.index() > 0 ? m.monitorKind.currentItem() : QString();
    filter.uid = m.monitorUid.text().trimmed();
    filter.command = m.monitorCommand.text().trimmed();
    m_table.setFilter(filter);
}

void FrameMonitor::exportCsv() {
    const QString path = m_model.monitorExportPath.text().trimmed();
    // Refreshing first puts frames logged since the last timed refresh into the file and into the
    // row count reported.
    m_table.refresh();
    QString error;
    if (path.isEmpty())
        m_exportNote = QStringLiteral("Export: no file name given");
    else if (m_table.writeCsv(path, &error))
        m_exportNote = QStringLiteral("%1 frames written to %2").arg(m_table.rowCount()).arg(path);
    else
        m_exportNote = QStringLiteral("Cannot write %1: %2").arg(path, error);
    showStatus();
}

void FrameMonitor::showStatus() {
    // The C locale writes the counts the same way whatever the language.
    const QLocale c = QLocale::c();
    QString text =
        QStringLiteral("%1 frames kept (at most %2), %3 shown")
            .arg(c.toString(m_log.size()), c.toString(m_log.capacity()), c.toString(m_table.rowCount()));
    // Mentioned only once the ring has overwritten frames.
    if (m_log.dropped() > 0) text += QStringLiteral(", %1 oldest let go").arg(c.toString(m_log.dropped()));
    if (m_model.monitorPause.checked()) text += QStringLiteral("; paused: frames are not recorded");
    // The last export's outcome stays until the next export.
    if (!m_exportNote.isEmpty()) text += QStringLiteral(". ") + m_exportNote;
    m_model.monitorStatus.setText(text);
}

} // namespace veltrix
