/*
 * Keeps an ascending list of frame numbers that mirrors the log's ring through a filter, and
 * serves it to a Qt view. Each appended signal from the log arms at most one timer. When the timer
 * fires, refresh() drops rows the ring has overwritten, appends the new frames that pass the
 * filter in one insertion, and marks the pairing cells of recent rows as changed. A clear or a new
 * filter resets the model and rebuilds it from the oldest frame kept. Cells are fetched by number
 * through the log.
 */
#include "monitor/frame_table_model.h"

#include "app/language.h"

#include <QSaveFile>

#include <algorithm>

namespace veltrix {

FrameTableModel::FrameTableModel(FrameLog& log, Clock& clock, QObject* parent)
    : QAbstractTableModel(parent), m_log(log), m_clock(clock) {
    // Appends only schedule, so a burst meets one pending timer.
    connect(&m_log, &FrameLog::appended, this, &FrameTableModel::scheduleRefresh);
    // After a clear the rows are reset at once, not at the next timer.
    connect(&m_log, &FrameLog::cleared, this, &FrameTableModel::rebuild);
}

FrameTableModel::~FrameTableModel() {
    // The pending callback captures this. Cancelling it keeps it from running on a destroyed
    // model.
    if (m_queued) m_clock.cancel(m_timer);
}

int FrameTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FrameTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant FrameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The captions are indexed by Column, so their order must follow the enum.
    static const char* const kCaptions[Columns] = {"#",   "Time",    "Dir",   "Kind",   "Site", "Group", "Id",
                                                   "UID", "Command", "Value", "RTT ms", "Pair", "Frame"};
    if (orientation != Qt::Horizontal || section < 0 || section >= Columns) return {};
    return Language::tableText(QString::fromLatin1(kCaptions[section]), role);
}

const LoggedFrame* FrameTableModel::frameAt(int row) const {
    // Rows hold numbers, not frames: find() gives null for a frame the ring has overwritten since
    // the last refresh.
    return row >= 0 && row < m_rows.size() ? m_log.find(m_rows.at(row)) : nullptr;
}

QString FrameTableModel::cellText(const LoggedFrame& f, const FrameFields& d, int column) const {
    const bool sent = f.direction == FrameDirection::Sent;
    switch (column) {
    case No:
        return QString::number(f.number);
    case Time:
        return m_log.wallTime(f).toString(QStringLiteral("HH:mm:ss.zzz"));
    case Direction:
        return Language::text(sent ? QStringLiteral("sent") : QStringLiteral("received"));
    case Kind:
        return d.kind;
    case Site:
        return d.site;
    case Group:
        return d.group;
    case Id:
        return d.id;
    case Uid:
        return d.uid;
    case Command:
        return d.command;
    case Value:
        return d.value;
    case Rtt:
        // An rttMs of -1 (no pair) shows an empty cell.
        return f.rttMs >= 0 ? QString::number(f.rttMs) : QString();
    case Pair:
        if (!sent)
            return f.pairedWith ? Language::text(QStringLiteral("answers #%1")).arg(f.pairedWith) : QString();
        // A command shows its first answer. Without one, it shows "no answer" once older than
        // kPairWindowMs. For example, sent at 1000 ms and read at 11001 ms, its age of 10001
        // exceeds 10000. A text with no command field stays empty.
        if (f.firstAnswer) return Language::text(QStringLiteral("answered by #%1")).arg(f.firstAnswer);
        // A command is given up on once no answer can be paired with it any more.
        return !d.command.isEmpty() && m_log.nowMs() - f.ms > FrameLog::kPairWindowMs
                   ? QStringLiteral("no answer")
                   : QString();
    case Text:
        return FrameLog::wireText(f);
    }
    return {};
}

QVariant FrameTableModel::data(const QModelIndex& index, int role) const {
    // Only display text is served, plus a tooltip on the frame column.
    const bool tip = role == Qt::ToolTipRole && index.column() == Text;
    if ((role != Qt::DisplayRole && !tip) || !index.isValid()) return {};
    const LoggedFrame* f = frameAt(index.row());
    if (!f) return {};
    // The frame may be wider than its column.
    if (tip) return FrameLog::wireText(*f);
    // Numbers start at 1, so a cached number of 0 forces a decode. Otherwise the cells of one row
    // reuse one decode.
    if (m_decodedNumber != f->number) {
        m_decoded = FrameLog::fields(*f);
        m_decodedNumber = f->number;
    }
    return cellText(*f, m_decoded, index.column());
}

void FrameTableModel::scheduleRefresh() {
    // One timer at a time: appends before it fires add nothing.
    if (m_queued) return;
    m_queued = true;
    m_timer = m_clock.callAfter(kRefreshMs, [this]() {
        // Cleared before refreshing, so a frame appended from then on arms a new timer.
        m_queued = false;
        refresh();
    });
}

void FrameTableModel::refresh() {
    // Rows whose frames the ring has let go leave from the top.
    const qint64 first = m_log.firstNumber();
    // m_rows is ascending, so numbers below the oldest kept all sit at the front. For example,
    // rows 5, 7 and 12 with first 8 lose two rows.
    const auto gone = std::lower_bound(m_rows.cbegin(), m_rows.cend(), first) - m_rows.cbegin();
    if (gone > 0) {
        beginRemoveRows({}, 0, int(gone - 1));
        m_rows.remove(0, gone);
        endRemoveRows();
    }
    QVector<qint64> added;
    // Only numbers not yet looked at are scanned, never below the oldest kept. Frames the filter
    // refused are passed over for good, since m_seenUpTo moves past them.
    for (qint64 n = std::max(m_seenUpTo + 1, first); n <= m_log.lastNumber(); ++n) {
        const LoggedFrame* f = m_log.find(n);
        // An empty filter spares the decode.
        if (f && (m_filter.isEmpty() || m_filter.matches(FrameLog::fields(*f)))) added << n;
    }
    m_seenUpTo = m_log.lastNumber();
    if (!added.isEmpty()) {
        // One insertion for the whole batch, however many frames arrived.
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + added.size() - 1));
        m_rows += added;
        endInsertRows();
    }
    // Commands sent within the pairing window (and a refresh) may have been answered, or given up on,
    // since: their rows are redrawn, the older ones are left alone.
    const qint64 since = m_log.nowMs() - FrameLog::kPairWindowMs - 2 * kRefreshMs;
    const auto recent =
        std::lower_bound(m_rows.cbegin(), m_rows.cend(), since, [this](qint64 number, qint64 ms) {
            const LoggedFrame* f = m_log.find(number);
            return f && f->ms < ms;
        });
    if (recent != m_rows.cend())
        emit dataChanged(index(int(recent - m_rows.cbegin()), Rtt), index(int(m_rows.size() - 1), Pair));
    emit refreshed();
}

void FrameTableModel::rebuild() {
    beginResetModel();
    // 0 matches no frame, so the cached decode is dropped.
    m_decodedNumber = 0;
    m_rows.clear();
    // Restarting just before the oldest kept frame makes refresh take in all the log holds,
    // through the current filter.
    m_seenUpTo = m_log.firstNumber() - 1;
    endResetModel();
    refresh();
}

void FrameTableModel::setFilter(const FrameFilter& filter) {
    m_filter = filter;
    rebuild();
}

bool FrameTableModel::writeCsv(const QString& path, QString* error) const {
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error) *error = file.errorString();
        return false;
    }
    // The whole file is built in memory: the header, then the rows in view order.
    QByteArray bytes = FrameLog::csvLine(FrameLog::csvColumns()).toUtf8() + '\n';
    for (qint64 n : m_rows)
        if (const LoggedFrame* f = m_log.find(n))
            bytes += FrameLog::csvLine(m_log.csvValues(*f)).toUtf8() + '\n';
    // A short write and a failed commit both report the file's error string.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace veltrix
