#pragma once

#include "app/clock.h"
#include "monitor/frame_log.h"

#include <QAbstractTableModel>
#include <QVector>

namespace veltrix {

// The frames of the log that pass the filter, as table rows, oldest first. New frames are taken in
// at most every kRefreshMs (four times a second: as fast as anyone reads), in one insertion, so that a
// burst costs the view one update per refresh and not one per frame. UI thread.
class FrameTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { No, Time, Direction, Kind, Site, Group, Id, Uid, Command, Value, Rtt, Pair, Text, Columns };
    static constexpr qint64 kRefreshMs = 500;

    FrameTableModel(FrameLog& log, Clock& clock, QObject* parent = nullptr);
    ~FrameTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const FrameFilter& filter() const { return m_filter; }
    void setFilter(const FrameFilter& filter);
    // The frame of a row; null when the log has let it go since the last refresh.
    const LoggedFrame* frameAt(int row) const;
    // Takes in what the log holds now (the refresh does it by itself).
    void refresh();

    // The rows shown, written as CSV (the log's columns) to path, atomically; false and why when not.
    bool writeCsv(const QString& path, QString* error) const;

signals:
    // The rows were brought up to date with the log.
    void refreshed();

private:
    void scheduleRefresh();
    void rebuild();
    QString cellText(const LoggedFrame& f, const FrameFields& d, int column) const;

    FrameLog& m_log;
    Clock& m_clock;
    FrameFilter m_filter;
    // The numbers of the frames shown, ascending.
    QVector<qint64> m_rows;
    qint64 m_seenUpTo = 0; // the last frame number looked at
    Clock::TimerId m_timer = 0;
    bool m_queued = false;
    // The view asks for a row cell by cell: the row's frame is decoded once.
    mutable qint64 m_decodedNumber = 0;
    mutable FrameFields m_decoded;
};

} // namespace veltrix
