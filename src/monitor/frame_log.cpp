/*
 * Records sent and received frames in a fixed-size ring, splits each frame into address, UID,
 * command and value fields, and pairs answers with the commands they reply to. Each record call
 * pushes the frame and drops expired or answered commands from the front of the pending queue. A
 * sent frame is then queued as a command, while a received frame is matched against the queue
 * newest-first. Pairing stores the round-trip time and links the two frames. Scan answers also
 * remember each UID's address, so later answers without a UID can still be matched.
 */
#include "monitor/frame_log.h"

#include "app/clock.h"
#include "link/decoder.h"
#include "link/protocol.h"

#include <algorithm>

namespace veltrix {

using namespace protocol;

namespace {

// A group command of the heating/cooling units names id "999"; so does the broadcast scan.
const QString kWholeGroup = QStringLiteral("999");
// Commands that may still be answered, and UIDs whose address is remembered, at most.
constexpr std::size_t kMaxPending = 1024;
constexpr int kMaxUids = 10000;

// Data no longer than the checksum yields an empty string rather than a negative cut.
QString withoutChecksum(QStringView data) {
    return data.size() > kChecksumDigits ? data.left(data.size() - kChecksumDigits).toString() : QString();
}

// pos is 1-based: cut("ABCDEF", 2, 3) gives "BCD".
QString cut(QStringView text, int pos, int len) {
    return text.mid(pos - 1, len).toString();
}

// Whether an answer code is the one a command's code calls for, for a device of that kind.
bool echoes(const QString& command, const QString& kind, const QString& answer) {
    // Status-type commands are answered with a code that depends on the kind of device, not with
    // their own code.
    const bool status = command == QLatin1String("STA") || command.startsWith(QLatin1String("M1")) ||
                        command.startsWith(QLatin1String("MH")) || command.startsWith(QLatin1String("MC")) ||
                        command.startsWith(QLatin1String("MOF"));
    if (status) {
        if (kind == QLatin1String("EXH")) return answer == QLatin1String("M3H");
        if (kind == QLatin1String("HKC")) return answer == QLatin1String("SDI");
        // A refresh unit's status code starts with "M"; by UID the kind is not known.
        return answer.startsWith(QLatin1Char('M')) || (kind.isEmpty() && answer == QLatin1String("SDI"));
    }
    if (command == QLatin1String("REE")) return answer == QLatin1String("UIE");
    if (command == QLatin1String("RST")) return answer == QLatin1String("RSD");
    if (command == QLatin1String("WDA")) return answer == QLatin1String("UID");
    if (command == QLatin1String("DEL"))
        return answer == QLatin1String("DEL") || answer == QLatin1String("CLR");
    // Any other command is answered by the same code, so "REA" expects "REA".
    return answer == command;
}

} // namespace

bool FrameFilter::matches(const FrameFields& f) const {
    // Site is compared as a number, so a filter of "7" matches the frame site "07". A site that
    // does not convert never matches.
    if (!site.isEmpty()) {
        bool ok = false;
        bool frameOk = false;
        const int wanted = site.trimmed().toInt(&ok);
        const int got = f.site.toInt(&frameOk);
        if (!ok || !frameOk || wanted != got) return false;
    }
    // Empty filter fields accept any frame. Kind must match whole and uid only as a substring,
    // both ignoring case.
    if (!kind.isEmpty() && f.kind.compare(kind, Qt::CaseInsensitive) != 0) return false;
    if (!uid.isEmpty() && !f.uid.contains(uid.trimmed(), Qt::CaseInsensitive)) return false;
    if (!command.isEmpty() && !(f.command + f.value).contains(command.trimmed(), Qt::CaseInsensitive))
        return false;
    return true;
}

// A capacity below 1 is raised to 1, so the ring index arithmetic never takes a modulo by zero.
FrameLog::FrameLog(Clock& clock, int capacity, QObject* parent)
    : QObject(parent), m_clock(clock), m_capacity(std::max(1, capacity)), m_startMs(clock.nowMs()),
      m_startTime(QDateTime::currentDateTime()) {}

qint64 FrameLog::nowMs() const {
    return m_clock.nowMs();
}

const LoggedFrame* FrameLog::find(qint64 number) const {
    // Frame numbers are consecutive, so a number's offset from the first number held gives its
    // position. Numbers already overwritten or not yet pushed give null.
    const qint64 i = number - firstNumber();
    return i >= 0 && i < size() ? &at(int(i)) : nullptr;
}

LoggedFrame& FrameLog::push(const QString& text, FrameDirection direction) {
    LoggedFrame f;
    f.number = m_next++;
    f.ms = m_clock.nowMs();
    f.text = text;
    f.direction = direction;
    // Until the ring holds capacity frames it grows in order, so m_head stays 0 and position i is
    // slot i.
    if (m_ring.size() < std::size_t(m_capacity)) {
        m_ring.push_back(std::move(f));
        return m_ring.back();
    }
    // Full: the newest takes the place of the oldest.
    LoggedFrame& slot = m_ring[std::size_t(m_head)];
    slot = std::move(f);
    // m_head then names the oldest frame: with capacity 4 and m_head 1, the frames run through
    // slots 1, 2, 3, 0.
    m_head = (m_head + 1) % m_capacity;
    ++m_dropped;
    return slot;
}

void FrameLog::recordSent(const QString& frame) {
    LoggedFrame& f = push(frame, FrameDirection::Sent);
    forgetOldCommands(f.ms);
    const FrameFields to = fields(f);
    if (!to.command.isEmpty()) {
        const bool broadcast = to.kind == QLatin1String("ALL");
        // A newer broadcast scan takes the scan answers from here on.
        if (broadcast)
            for (Pending& p : m_pending)
                if (p.broadcast) p.answered = true;
        m_pending.push_back({f.number, f.ms, to, broadcast, false});
        // Past the cap, the oldest pending command is dropped and can no longer be paired.
        if (m_pending.size() > kMaxPending) m_pending.pop_front();
    }
    emit appended();
}

void FrameLog::recordReceived(const QString& text) {
    LoggedFrame& f = push(text, FrameDirection::Received);
    forgetOldCommands(f.ms);
    pair(f);
    emit appended();
}

void FrameLog::forgetOldCommands(qint64 now) {
    // Only the front is checked. An answered or expired entry behind a live one stays until it
    // reaches the front, and pair skips answered entries.
    while (!m_pending.empty() && (now - m_pending.front().ms > kPairWindowMs || m_pending.front().answered))
        m_pending.pop_front();
}

bool FrameLog::answers(const Pending& command, const FrameFields& answer) const {
    const FrameFields& to = command.to;
    // A broadcast is answered by any scan answer that carries a UID, and only when the broadcast
    // itself was a UID command.
    if (command.broadcast)
        return answer.command == QLatin1String("UID") && !answer.uid.isEmpty() &&
               to.command == answer.command;
    if (!echoes(to.command, to.kind, answer.command)) return false;
    // Read commands must be answered for the same address: the answer's value must begin with the
    // first kAddressWidth characters of the command's value.
    if ((to.command == QLatin1String("REA") || to.command == QLatin1String("RPN")) &&
        !answer.value.startsWith(to.value.left(kAddressWidth)))
        return false;
    if (!to.uid.isEmpty()) {
        if (!answer.uid.isEmpty()) return answer.uid == to.uid;
        // An answer without a UID matches a UID-addressed command when it came from the address
        // last reported for that UID in a scan answer.
        return m_uidAddress.value(to.uid) == answer.site + answer.group + answer.id;
    }
    if (to.site != answer.site || to.kind != answer.kind || to.group != answer.group) return false;
    // The whole-group id addresses every unit of the group, so any id in that group matches.
    return to.id == kWholeGroup || to.id == answer.id;
}

void FrameLog::pair(LoggedFrame& answer) {
    const FrameFields got = fields(answer);
    if (got.command.isEmpty()) return;
    // A scan answer tells where its UID lives now; later answers without a UID are known by that.
    if (got.command == QLatin1String("UID") && !got.uid.isEmpty()) {
        // Noise that looks like scan answers must not grow the table without end.
        if (m_uidAddress.size() >= kMaxUids) m_uidAddress.clear();
        m_uidAddress.insert(got.uid, got.site + got.group + got.id);
    }
    // The search runs newest first, so an answer goes to the latest matching command still open.
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it) {
        Pending& p = *it;
        if (p.answered || !answers(p, got)) continue;
        answer.pairedWith = p.number;
        answer.rttMs = qint32(answer.ms - p.ms);
        // Broadcasts stay open so that every scan answer within the window pairs with the same
        // scan.
        if (!p.broadcast) p.answered = true;
        // The command may have been overwritten in the ring by now, and then only the answer
        // records the pairing.
        if (const qint64 i = p.number - firstNumber(); i >= 0 && i < size()) {
            LoggedFrame& command = m_ring[std::size_t((m_head + i) % m_capacity)];
            // Only the first answer is kept on the command, while later answers to a broadcast
            // keep their own link back.
            if (!command.firstAnswer) command.firstAnswer = answer.number;
        }
        return;
    }
}

void FrameLog::clear() {
    // Pending commands are cleared too, so no new answer pairs with a frame that is no longer
    // held. Frame numbering carries on from where it was.
    m_ring.clear();
    m_head = 0;
    m_pending.clear();
    emit cleared();
}

FrameFields FrameLog::fields(const LoggedFrame& f) {
    FrameFields out;
    QStringView body(f.text);
    if (f.direction == FrameDirection::Sent) {
        if (body.startsWith(QLatin1Char('<'))) body = body.mid(1);
        if (body.endsWith(QLatin1Char('>'))) body.chop(1);
        // A frame addressed by UID: "UID", the UID, the command and its parameters, the checksum.
        if (body.startsWith(QLatin1String("UID")) && body.size() >= 3 + kUidLength + kAddressWidth) {
            out.uid = body.mid(3, kUidLength).toString();
            const QStringView rest = body.mid(3 + kUidLength);
            out.command = rest.left(kAddressWidth).toString();
            out.value = withoutChecksum(rest.mid(kAddressWidth));
            return out;
        }
    }
    // Text without a header keeps its whole body as the value with no command, so it is never
    // queued or paired.
    if (!Decoder::hasHeader(body)) {
        out.value = body.toString();
        return out;
    }
    const Decoder::Header h = Decoder::splitHeader(body);
    out.command = h.command.toString();
    // A sent frame is described by its addressee and a received one by its sender, so both
    // directions show the device's address.
    if (f.direction == FrameDirection::Sent) {
        out.kind = h.addresseeType.toString();
        out.site = h.site.toString();
        out.id = h.addresseeId.toString();
        out.group = h.group.toString();
        out.value = withoutChecksum(h.data);
        return out;
    }
    out.kind = h.senderType.toString();
    out.site = h.site.toString();
    out.id = h.senderId.toString();
    out.group = h.group.toString();
    const bool toAll = h.addresseeType == QLatin1String("ALL");
    if (toAll && h.command == QLatin1String("UID")) {
        // A scan answer: the UID, its numbers and state, then the device's own address.
        out.uid = cut(body, kUidPos, kUidLength);
        out.value = cut(body, kScanNumberPos, kScanSitePos - kScanNumberPos);
        out.site = cut(body, kScanSitePos, kAddressWidth);
        out.group = cut(body, kScanGroupPos, 1);
        out.id = cut(body, kScanIdPos, kAddressWidth);
    } else if ((toAll && h.command == QLatin1String("CLR")) || h.command == QLatin1String("UIE")) {
        out.uid = cut(body, kUidPos, kUidLength);
        out.value = withoutChecksum(body.mid(kUidPos - 1 + kUidLength));
    } else {
        out.value = withoutChecksum(h.data);
    }
    return out;
}

QString FrameLog::wireText(const LoggedFrame& f) {
    // Received text gets angle brackets around it here, while sent text is returned as it was
    // recorded.
    return f.direction == FrameDirection::Sent ? f.text : QLatin1Char('<') + f.text + QLatin1Char('>');
}

QStringList FrameLog::csvColumns() {
    return {QStringLiteral("no"),        QStringLiteral("time"),  QStringLiteral("ms"),
            QStringLiteral("direction"), QStringLiteral("kind"),  QStringLiteral("site"),
            QStringLiteral("group"),     QStringLiteral("id"),    QStringLiteral("uid"),
            QStringLiteral("command"),   QStringLiteral("value"), QStringLiteral("rtt_ms"),
            QStringLiteral("pair"),      QStringLiteral("frame")};
}

QStringList FrameLog::csvValues(const LoggedFrame& f) const {
    const FrameFields d = fields(f);
    const bool sent = f.direction == FrameDirection::Sent;
    // A sent frame links forward to its first answer and a received one back to its command; a 0
    // leaves the column blank.
    const qint64 pair = sent ? f.firstAnswer : f.pairedWith;
    return {QString::number(f.number),
            wallTime(f).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
            QString::number(sinceStart(f)),
            sent ? QStringLiteral("sent") : QStringLiteral("received"),
            d.kind,
            d.site,
            d.group,
            d.id,
            d.uid,
            d.command,
            d.value,
            f.rttMs >= 0 ? QString::number(f.rttMs) : QString(),
            pair ? QString::number(pair) : QString(),
            wireText(f)};
}

QString FrameLog::csvLine(const QStringList& values) {
    QStringList out;
    out.reserve(values.size());
    for (const QString& v : values) {
        // A field with a comma, quote or line break is quoted and its inner quotes are doubled, so
        // a"b becomes "a""b".
        const bool quote = v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) ||
                           v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'));
        out << (quote ? QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                            QLatin1Char('"')
                      : v);
    }
    return out.join(QLatin1Char(','));
}

} // namespace veltrix
