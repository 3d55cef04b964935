#pragma once

#include "app/session.h"
#include "monitor/frame_log.h"
#include "monitor/frame_monitor_model.h"
#include "monitor/frame_table_model.h"

#include <QObject>

namespace veltrix {

class RadioLink;

// The frame monitor: records every frame the link writes and every frame that arrives while its
// window is open and not paused, and shows them filtered. While it is closed or paused it listens to
// nothing, so the link pays nothing per frame. UI thread.
class FrameMonitor : public QObject {
    Q_OBJECT
public:
    // The buttons that open it are declared into the main window (the expert console's command panel)
    // and the communication window.
    FrameMonitor(Session& session, RadioLink& link, FieldRegistry& mainWindow, FieldRegistry& comWindow,
                 QObject* parent = nullptr);
    FrameMonitor(const FrameMonitor&) = delete;
    FrameMonitor& operator=(const FrameMonitor&) = delete;

    FieldRegistry& window() { return m_window; }
    FrameMonitorModel& model() { return m_model; }
    FrameLog& log() { return m_log; }
    FrameTableModel& table() { return m_table; }
    FrameMonitorButton& mainWindowButton() { return m_mainButton; }
    FrameMonitorButton& comWindowButton() { return m_comButton; }

    // Whether frames are being recorded now (the window is open and not paused).
    bool recording() const { return bool(m_sent); }

private:
    void open();
    void follow();
    void applyFilter();
    void exportCsv();
    void showStatus();

    Session& m_s;
    RadioLink& m_link;
    FieldRegistry m_window{QStringLiteral("FrameMonitor")};
    FrameMonitorModel m_model{m_window};
    FrameMonitorButton m_mainButton;
    FrameMonitorButton m_comButton;
    FrameLog m_log;
    FrameTableModel m_table;
    QMetaObject::Connection m_sent;
    QMetaObject::Connection m_received;
    QString m_exportNote;
};

} // namespace veltrix
