#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace veltrix {

class Clock;

enum class FrameDirection : quint8 { Sent, Received };

// One frame as the monitor keeps it: the text as it went out or came in, when, and how it pairs with
// the frames around it.
struct LoggedFrame {
    qint64 number = 0; // running number since the log began, from 1
    qint64 ms = 0;     // clock time at which it was written or arrived
    // Sent: the whole frame "<...>" with its checksum. Received: as the framer handed it over, without
    // "<" and ">".
    QString text;
    FrameDirection direction = FrameDirection::Sent;
    // An answer: the number of the command it answers and the milliseconds since that command.
    qint64 pairedWith = 0;
    qint32 rttMs = -1;
    // A command: the number of its first answer (0: none yet).
    qint64 firstAnswer = 0;
};

// The fields of a frame as the monitor shows them, cut with the decoder's own header positions. The
// device is the one the frame goes to (sent) or comes from (received); a scan answer names the
// device's own address, which its header does not.
struct FrameFields {
    QString kind; // "VNU", "EXH", "HKC", "ALL" ...; empty for a text that is no addressed frame
    QString site;
    QString group;
    QString id;
    QString uid;
    QString command; // the three characters at the command's place
    QString value;   // what follows the command (and the UID where there is one), checksum left out
};

// Which frames to show: every condition given must hold. Site is a number ("2" finds "002"), kind a
// device type, UID and command parts of the text, case ignored.
struct FrameFilter {
    QString site;
    QString kind;
    QString uid;
    QString command;

    bool isEmpty() const { return site.isEmpty() && kind.isEmpty() && uid.isEmpty() && command.isEmpty(); }
    bool matches(const FrameFields& f) const;
};

// Every frame sent and received while it records, in a ring of bounded size (the oldest frames go
// first), each answer paired with the command that provoked it. Pure bookkeeping: it subscribes to
// nothing itself, so that the link pays nothing while no monitor is open. UI thread.
//
// Pairing: an answer mirrors its command (the device puts its own type and id first, "PCU999" second),
// so an answer is paired with the most recent command, sent at most kPairWindowMs before it and not
// answered yet, whose addressee is the answering device and whose code the answer echoes:
//   - addressee: same site, type, id and group letter; a group command (id "999") takes any id of the
//     group; a command by UID takes an answer carrying that UID (scan, clear and "UIE" answers) or one
//     from the address that UID last reported in a scan answer; the broadcast scan takes every scan
//     answer, however many, until the window closes or a newer broadcast scan is sent;
//   - code: the same three letters, except where the device answers with another code: "STA" and the
//     modes ("M1", heating/cooling "MH", "MC", "MOF") with the kind's status answer (a refresh unit's
//     code starting with "M", "M3H", "SDI"), "REE" with "UIE", "RST" with "RSD", "WDA" with "UID",
//     "DEL" with "DEL" or "CLR"; "REA" and "RPN" must also name the same address.
// Anything else received is an answer with no command; a command nothing answered keeps no pair.
class FrameLog : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultCapacity = 100000;
    static constexpr qint64 kPairWindowMs = 10000;

    explicit FrameLog(Clock& clock, int capacity = kDefaultCapacity, QObject* parent = nullptr);

    void recordSent(const QString& frame);
    void recordReceived(const QString& text);
    // Forgets every frame (and every command waiting for its answer); numbers go on.
    void clear();

    int capacity() const { return m_capacity; }
    int size() const { return int(m_ring.size() < std::size_t(m_capacity) ? m_ring.size() : m_capacity); }
    // The i-th frame kept, oldest first.
    const LoggedFrame& at(int i) const { return m_ring[std::size_t((m_head + i) % m_capacity)]; }
    // The frame of that number, or null when it was never kept or has gone.
    const LoggedFrame* find(qint64 number) const;
    qint64 firstNumber() const { return size() ? at(0).number : m_next; }
    qint64 lastNumber() const { return m_next - 1; }
    // Frames recorded since the start, and of those the ones the ring no longer holds.
    qint64 recorded() const { return m_next - 1; }
    qint64 dropped() const { return m_dropped; }
    qint64 nowMs() const;

    // When a frame was logged: milliseconds since the log began, and the wall-clock time.
    qint64 sinceStart(const LoggedFrame& f) const { return f.ms - m_startMs; }
    QDateTime wallTime(const LoggedFrame& f) const { return m_startTime.addMSecs(f.ms - m_startMs); }

    static FrameFields fields(const LoggedFrame& f);
    // The frame as it was on the wire: a received text gets back its "<" and ">".
    static QString wireText(const LoggedFrame& f);

    // The CSV export: column names, and one frame's values in that order; numbers with ".".
    static QStringList csvColumns();
    QStringList csvValues(const LoggedFrame& f) const;
    // One CSV line (RFC 4180: a value holding a comma, a quote or a line break is quoted).
    static QString csvLine(const QStringList& values);

signals:
    // A frame was added (and the oldest one may have gone).
    void appended();
    void cleared();

private:
    // A command that may still be answered.
    struct Pending {
        qint64 number;
        qint64 ms;
        FrameFields to;
        bool broadcast;
        bool answered;
    };
    LoggedFrame& push(const QString& text, FrameDirection direction);
    void pair(LoggedFrame& answer);
    bool answers(const Pending& command, const FrameFields& answer) const;
    void forgetOldCommands(qint64 now);

    Clock& m_clock;
    int m_capacity;
    std::vector<LoggedFrame> m_ring;
    int m_head = 0;
    qint64 m_next = 1;
    qint64 m_dropped = 0;
    qint64 m_startMs;
    QDateTime m_startTime;
    std::deque<Pending> m_pending;
    // The address (site, group, id) each UID last reported in a scan answer.
    QHash<QString, QString> m_uidAddress;
};

} // namespace veltrix
