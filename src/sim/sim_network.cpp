/*
 * Simulates the devices on the air. Bytes the PC writes pass through receive, which cuts them into
 * "<"..">" frames; handleFrame applies the repeat-attempt rule, and answersTo parses and checks
 * each frame, picks every addressed device and runs execute, which dispatches by command code to
 * the coupling, heating/cooling, memory, refresh-unit or exhaust-box handlers that change device
 * state and build answers. schedule then places answers one after another on a shared air time,
 * applies drop, corruption, noise and splitting from m_faults using m_random, and deliverAt hands
 * the bytes to output through clock timers kept in m_pending, which cancelPending cancels.
 */
#include "sim/sim_network.h"

#include "app/numbers.h"
#include "link/frame.h"
#include "link/memory_serial_port.h"
#include "sim/sim_answers.h"

#include <algorithm>
#include <memory>

namespace veltrix::sim {

namespace {

constexpr int kMaxPending = 4096; // bytes of an unfinished frame kept at most

bool allDigits(const QString& s) {
    for (QChar c : s)
        if (!c.isDigit()) return false;
    // An empty string is rejected, so an empty field never passes as a number.
    return !s.isEmpty();
}

std::optional<int> address3(const QString& text) {
    // The address is the first three characters as decimal: "262..." gives 262, while fewer than
    // three characters or any non-digit gives nothing.
    const QString a = text.left(3);
    if (a.size() != 3 || !allDigits(a)) return std::nullopt;
    const int v = a.toInt();
    if (v >= cell::Count) return std::nullopt;
    return v;
}

} // namespace

SimNetwork::SimNetwork(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

SimNetwork::~SimNetwork() {
    // Cancelling the timers keeps a delivery callback that captures this from running after
    // destruction.
    cancelPending();
}

void SimNetwork::load(const Scenario& scenario) {
    // Answers queued for the old devices are cancelled before they are replaced, and the repeat
    // counts and any partial frame are cleared with them.
    cancelPending();
    m_devices = scenario.devices;
    m_buttonHoldMs = scenario.buttonHoldMs;
    m_seen.clear();
    m_rx.clear();
    // Reseeding here makes a scenario's random faults repeat the same sequence after every load.
    setFaults(scenario.faults);
    emit devicesChanged();
}

void SimNetwork::setDevices(std::vector<SimDevice> devices) {
    cancelPending();
    m_devices = std::move(devices);
    m_seen.clear();
    emit devicesChanged();
}

SimDevice* SimNetwork::device(const QString& key) {
    for (SimDevice& d : m_devices)
        if (d.uid == key || d.label.compare(key, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

void SimNetwork::setFaults(const Faults& faults) {
    m_faults = faults;
    m_random.seed(faults.seed);
}

bool SimNetwork::pressButton(const QString& key) {
    SimDevice* d = device(key);
    if (!d) return false;
    d->buttonPressedAtMs = m_clock.nowMs();
    d->buttonReported = false;
    // The device announces itself on the air at once, unasked: the program's unit and box detection
    // only listens for it. The announcement is sent on its own and does not count as the scan answer
    // that reports the press, so the next scans still carry the button bit for their hold time.
    if (d->present) schedule(answers::scan(*d, true));
    emit devicesChanged();
    return true;
}

bool SimNetwork::buttonBit(const SimDevice& d) const {
    if (d.buttonPressedAtMs < 0) return false;
    // With a hold of 5000 ms and a press at 1000, a scan at 3000 carries and marks the bit, which
    // then holds until 6000; the first scan after that finds it clear and scanAnswer forgets the
    // press.
    return !(d.buttonReported && m_clock.nowMs() >= d.buttonPressedAtMs + m_buttonHoldMs);
}

bool SimNetwork::setPresent(const QString& key, bool present) {
    SimDevice* d = device(key);
    if (!d) return false;
    d->present = present;
    emit devicesChanged();
    return true;
}

bool SimNetwork::parse(const QString& f, Command* c, QString* reason) {
    // Five characters is the least that holds the brackets and a three-digit checksum, with an
    // empty payload.
    if (f.size() < 5 || !f.startsWith(QLatin1Char('<')) || !f.endsWith(QLatin1Char('>'))) {
        *reason = QStringLiteral("not a frame");
        return false;
    }
    const QString body = f.mid(1, f.size() - 2);
    const QString payload = body.chopped(3);
    const QString sum = body.right(3);
    // The last three characters before '>' must be the decimal checksum of everything between '<'
    // and them.
    if (!allDigits(sum) || sum.toInt() != frame::checksum(payload)) {
        *reason = QStringLiteral("bad checksum");
        return false;
    }
    // UID layout: "UID", 16 digits, then a command of at least one character.
    if (payload.startsWith(QLatin1String("UID")) && payload.size() > 19 && allDigits(payload.mid(3, 16))) {
        c->byUid = true;
        c->uid = payload.mid(3, 16);
        c->command = payload.mid(19);
        return true;
    }
    // Address layout: "00", site digits at 2..4, type at 11..13, id at 14..16, group at 17 and the
    // command from 18; positions 5..10 are not examined.
    if (payload.startsWith(QLatin1String("00")) && payload.size() > 18 && allDigits(payload.mid(2, 3))) {
        c->site = payload.mid(2, 3).toInt();
        c->type = payload.mid(11, 3);
        c->id = payload.mid(14, 3);
        c->group = payload[17];
        c->command = payload.mid(18);
        return true;
    }
    *reason = QStringLiteral("unknown layout");
    return false;
}

bool SimNetwork::addresses(const SimDevice& d, const Command& c) const {
    if (!d.present) return false;
    if (c.byUid) return d.uid == c.uid;
    // Type ALL with site 999 reaches every present device, coupled or not; with another site it
    // reaches coupled devices there, whatever their group and id.
    if (c.type == QLatin1String("ALL")) return c.site == 999 || (d.coupled && d.site == c.site);
    if (c.type != kindCode(d.kind) || !d.coupled || d.site != c.site || d.group != c.group) return false;
    // Id 999 addresses a whole group, but only of heating/cooling units.
    if (c.id == QLatin1String("999") && d.kind == DeviceKind::HeatingCooling) return true; // whole group
    return allDigits(c.id) && c.id.toInt() == d.id;
}

QString SimNetwork::scanAnswer(SimDevice& d) {
    const bool button = buttonBit(d);
    // Reading the bit marks it reported; once it has lapsed the press is cleared, so later scans
    // stop testing it.
    if (button)
        d.buttonReported = true;
    else
        d.buttonPressedAtMs = -1;
    return answers::scan(d, button);
}

QStringList SimNetwork::answersTo(const QString& f) {
    Command c;
    QString reason;
    if (!parse(f, &c, &reason)) {
        emit frameIgnored(f, reason);
        return {};
    }
    QStringList out;
    for (SimDevice& d : m_devices)
        if (addresses(d, c)) out += execute(d, c);
    // Emitted even when no device was addressed, so the table rereads after every heard frame.
    emit devicesChanged();
    return out;
}

namespace {
const QString kPc = QStringLiteral("PCU999");
} // namespace

QStringList SimNetwork::execute(SimDevice& d, const Command& c) {
    // Order matters: UID, STA and WDA are answered by every kind, heating/cooling units take every
    // other command in hkcCommand so memory commands never reach them, and the memory commands are
    // tried before the refresh unit's or box's own handler.
    const QString code = c.command.left(3);
    // What every device answers: its scan answer, its status, its coupling.
    if (code == QLatin1String("UID")) return {scanAnswer(d)};
    if (code == QLatin1String("STA")) {
        if (d.kind == DeviceKind::RefreshUnit) return {answers::refreshStatus(d)};
        if (d.kind == DeviceKind::ExhaustBox) return {answers::boxStatus(d)};
        return {answers::hkcStatus(d), answers::hkcSdi(d)};
    }
    if (code == QLatin1String("WDA")) return couple(d, c.command.mid(3));
    if (d.kind == DeviceKind::HeatingCooling) return hkcCommand(d, c.command);
    if (std::optional<QStringList> out = memoryCommand(d, c)) return *out;
    if (d.kind == DeviceKind::RefreshUnit) return unitCommand(d, c);
    return boxCommand(d, c);
}

QStringList SimNetwork::couple(SimDevice& d, const QString& arg) {
    // Coupling flag, site (3), group (1), id (3).
    if (arg.size() < 8 || (arg[0] != QLatin1Char('0') && arg[0] != QLatin1Char('1')) ||
        !allDigits(arg.mid(1, 3)) || !arg[4].isLetter() || !allDigits(arg.mid(5, 3)))
        return {};
    if (arg[0] == QLatin1Char('1')) {
        d.coupled = true;
        d.site = arg.mid(1, 3).toInt();
        // Upper-cased because addresses compares the group exactly.
        d.group = arg[4].toUpper();
        d.id = arg.mid(5, 3).toInt();
    } else {
        d.coupled = false;
    }
    return {scanAnswer(d)};
}

QStringList SimNetwork::hkcCommand(SimDevice& d, const QString& cmd) {
    // "MH" level "1", "MC" level "1", "MOF1"; the unit confirms with its status and "SDI".
    if (cmd == QLatin1String("MOF1")) {
        d.hkcMode = QLatin1Char('O');
        d.hkcLevel = 0;
    } else if ((cmd.startsWith(QLatin1String("MH")) || cmd.startsWith(QLatin1String("MC"))) &&
               cmd.size() >= 3 && cmd[2] >= QLatin1Char('1') && cmd[2] <= QLatin1Char('3')) {
        d.hkcMode = cmd[1];
        d.hkcLevel = cmd[2].unicode() - '0';
    } else {
        return {};
    }
    return {answers::hkcStatus(d), answers::hkcSdi(d)};
}

std::optional<QStringList> SimNetwork::memoryCommand(SimDevice& d, const Command& c) {
    const QString code = c.command.left(3);
    const QString arg = c.command.mid(3);
    const bool unit = d.kind == DeviceKind::RefreshUnit;
    const bool box = d.kind == DeviceKind::ExhaustBox;
    // RPN is a read for refresh units only; from a box it falls through to boxCommand, which
    // ignores it.
    if (code == QLatin1String("REA") || (unit && code == QLatin1String("RPN"))) {
        const std::optional<int> a = address3(arg);
        // An empty list rather than nullopt, so a malformed read is consumed without an answer.
        if (!a) return QStringList();
        return QStringList{answers::memoryRead(d, code, *a)};
    }
    if (code == QLatin1String("WEE")) {
        const std::optional<int> a = address3(arg);
        const std::optional<double> v = toReal(arg.mid(3));
        // The value is parsed as a real and truncated, so "12.7" stores 12.
        if (!a || !v || *v < 0 || *v > 65535) return QStringList();
        const int value = int(*v);
        // The box keeps a valid type.
        if (*a == cell::BoxType && box && (value < 1 || value > 3)) return QStringList();
        d.setCell(*a, value);
        return QStringList();
    }
    if (code == QLatin1String("RST")) {
        // A restart also forgets a button press.
        d.buttonPressedAtMs = -1;
        if (box) {
            d.remoteRh1 = d.remoteRh2 = 0;
            // A box confirms its restart with RSD; a refresh unit sends nothing.
            return QStringList{answers::frame(d, kPc, QStringLiteral("RSD"), {})};
        }
        d.ventilationMode = QLatin1Char('A');
        d.setCell(cell::RunningMode, 2); // a restart leaves fine-tuning mode
        d.useRemoteCo2 = false;
        return QStringList();
    }
    return std::nullopt;
}

QStringList SimNetwork::unitCommand(SimDevice& d, const Command& c) {
    const QString& cmd = c.command;
    const QString code = cmd.left(3);
    const QString arg = cmd.mid(3);
    // Reading by REE is answered only when the frame addressed the unit by UID.
    if (code == QLatin1String("REE") && c.byUid) {
        const std::optional<int> a = address3(arg);
        if (!a) return {};
        return {answers::memoryReadByUid(d, *a)};
    }
    if (code == QLatin1String("SSM")) {
        // SSM2 enters fine-tuning (11) and SSM0 returns to normal (2); any other argument gets no
        // answer.
        if (arg == QLatin1String("2"))
            d.setCell(cell::RunningMode, 11);
        else if (arg == QLatin1String("0"))
            d.setCell(cell::RunningMode, 2);
        else
            return {};
        return {answers::frame(d, kPc, QStringLiteral("SSM"), arg)};
    }
    if (cmd.startsWith(QLatin1String("M1")) && cmd.size() == 3 &&
        QStringLiteral("OAB012345").contains(cmd[2])) {
        d.ventilationMode = cmd[2];
        return {answers::refreshStatus(d)};
    }
    if (code == QLatin1String("RCL")) {
        const std::optional<int> ppm = toInt(arg.left(4));
        // Four digits are required: "0800" gives 800.
        if (arg.size() < 4 || !allDigits(arg.left(4)) || !ppm) return {};
        d.remoteCo2Level = *ppm;
        d.useRemoteCo2 = *ppm > 5; // "0005" switches the remote level off
        return {};
    }
    return {};
}

QStringList SimNetwork::boxCommand(SimDevice& d, const Command& c) {
    const QString code = c.command.left(3);
    const QString arg = c.command.mid(3);
    if (code == QLatin1String("FRH")) {
        // Two four-character reals, one for each remote sensor.
        const std::optional<double> a = toReal(arg.left(4));
        const std::optional<double> b = toReal(arg.mid(4, 4));
        if (!a || !b) return {};
        d.remoteRh1 = *a;
        d.remoteRh2 = *b;
        return {};
    }
    if (code == QLatin1String("ADD")) {
        // Group letter and id of a refresh unit; answered with the letter's code and the id when
        // added, "000" "000" when the list is full, "000" "001" when the unit is listed already.
        if (arg.size() < 4 || !arg[0].isLetter() || !allDigits(arg.mid(1, 3))) return {};
        // The group is upper-cased before the duplicate test, so "b007" and "B007" name one unit.
        const UnitRef ref{arg[0].toUpper(), arg.mid(1, 3).toInt()};
        QString data;
        if (std::find(d.units.begin(), d.units.end(), ref) != d.units.end())
            data = QStringLiteral("000001");
        else if (int(d.units.size()) >= d.unitCapacity)
            data = QStringLiteral("000000");
        else {
            d.units.push_back(ref);
            // Adding "B007" answers "066007": the character code of B padded to three digits, then
            // the id.
            data = zeroPad(ref.group.unicode(), 3) + arg.mid(1, 3);
        }
        return {answers::frame(d, kPc, QStringLiteral("ADD"), data)};
    }
    if (code == QLatin1String("DEL")) {
        // Only the argument "100" clears the list.
        if (arg != QLatin1String("100")) return {};
        d.units.clear();
        // Cleared by UID, the box answers with answers::clear; by address, with a fixed DEL frame.
        if (c.byUid) return {answers::clear(d)};
        return {answers::frame(d, kPc, QStringLiteral("DEL"), QStringLiteral("0010.000"))};
    }
    return {};
}

void SimNetwork::attach(MemorySerialPort& port) {
    port.onWrite = [this](const QByteArray& bytes) { receive(bytes); };
    // The port is captured by reference, so it must outlive this network or output must be
    // replaced.
    output = [&port](const QByteArray& bytes) { port.feed(bytes); };
}

void SimNetwork::receive(const QByteArray& bytes) {
    for (char ch : bytes) {
        if (ch == '<') {
            // A '<' always starts a new frame; bytes before any '<' are skipped.
            m_rx = QByteArray(1, ch); // a new start drops an unfinished frame
        } else if (!m_rx.isEmpty()) {
            m_rx.append(ch);
            if (ch == '>') {
                const QString f = QString::fromLatin1(m_rx);
                m_rx.clear();
                handleFrame(f);
            } else if (m_rx.size() > kMaxPending) {
                // More than kMaxPending bytes without '>' are dropped, and further bytes are
                // ignored until the next '<'.
                m_rx.clear();
            }
        }
    }
}

void SimNetwork::handleFrame(const QString& f) {
    emit frameReceived(f);
    if (m_faults.answerFromAttempt > 1) {
        // The devices hear a frame only from its N-th identical repetition on; repetitions further
        // apart than the window count as a new command.
        const qint64 now = m_clock.nowMs();
        // Stale entries are pruned only once the table passes 1000 frames.
        if (m_seen.size() > 1000) // forget frames not repeated within the window
            m_seen.removeIf(
                [&](const auto& it) { return now - it.value().lastMs > m_faults.attemptWindowMs; });
        Seen& seen = m_seen[f];
        // With answerFromAttempt 3 and a 500 ms window, sends at 0, 200 and 400 count 1, 2, 3 and
        // the third is answered; a repeat at 1000 starts again at 1.
        if (seen.count > 0 && now - seen.lastMs > m_faults.attemptWindowMs) seen.count = 0;
        seen.count += 1;
        seen.lastMs = now;
        if (seen.count < m_faults.answerFromAttempt) {
            emit frameIgnored(f, QStringLiteral("attempt %1 not heard").arg(seen.count));
            return;
        }
    }
    for (const QString& answer : answersTo(f))
        schedule(answer);
}

double SimNetwork::chance() {
    // mt19937 yields 32-bit values, so dividing by 2^32 gives a number in [0, 1).
    return double(m_random()) / 4294967296.0;
}

void SimNetwork::schedule(const QString& answer) {
    const qint64 now = m_clock.nowMs();
    // Answers never overlap: each starts at the later of now plus the delay and the end of the
    // previous one. With delay 50 and spacing 20, two answers at time 100 start at 150 and 170.
    const qint64 start = std::max(now + m_faults.answerDelayMs, m_airFreeAt);
    m_airFreeAt = start + std::max(1, m_faults.answerSpacingMs);
    // A dropped answer still keeps its slot on the air, so later answers are timed as if it had
    // been sent.
    if (m_faults.dropRate > 0 && chance() < m_faults.dropRate) {
        emit answerDropped(answer);
        return;
    }
    QByteArray bytes = frame::toWire(answer);
    if (m_faults.corruptRate > 0 && chance() < m_faults.corruptRate && bytes.size() > 2) {
        // The replaced byte is never the first or last, so the brackets stay; the new byte is
        // printable and never a bracket.
        const int at = 1 + int(m_random() % unsigned(bytes.size() - 2));
        char c = char(0x21 + m_random() % 94);
        if (c == '<' || c == '>' || c == bytes[at]) c = c == '#' ? '$' : '#';
        bytes[at] = c;
    }
    if (m_faults.noiseRate > 0 && chance() < m_faults.noiseRate) {
        // One to noiseBytes bytes, none of them a bracket, are put before the '<', so the
        // receiver's framing skips them.
        const int n = 1 + int(m_random() % unsigned(m_faults.noiseBytes));
        QByteArray noise;
        for (int i = 0; i < n; ++i) {
            char c = char(1 + m_random() % 255);
            if (c == '<' || c == '>') c = '~';
            noise.append(c);
        }
        bytes.prepend(noise);
    }
    // Piece i covers size*i/pieces up to size*(i+1)/pieces: 10 bytes in 3 pieces give 3, 3 and 4.
    const int pieces = std::clamp(m_faults.splitPieces, 1, int(bytes.size()));
    const QString whole = QString::fromLatin1(bytes);
    qint64 at = start;
    for (int i = 0; i < pieces; ++i) {
        const int from = int(qsizetype(bytes.size()) * i / pieces);
        const int to = int(qsizetype(bytes.size()) * (i + 1) / pieces);
        // Only the last piece carries the whole text, so answerDelivered fires once, after all
        // bytes are out, with the text as sent on the wire.
        deliverAt(at, bytes.mid(from, to - from), i == pieces - 1 ? whole : QString());
        at += m_faults.splitGapMs;
    }
    // The air stays busy until the last piece, gaps included.
    m_airFreeAt = std::max(m_airFreeAt, at);
}

void SimNetwork::deliverAt(qint64 atMs, const QByteArray& bytes, const QString& whole) {
    // The id lives in shared storage because callAfter returns it only after the callback is
    // built, and the callback needs it to remove itself from m_pending.
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = m_clock.callAfter(std::max<qint64>(0, atMs - m_clock.nowMs()), [this, id, bytes, whole]() {
        m_pending.erase(*id);
        if (output) output(bytes);
        if (!whole.isEmpty()) emit answerDelivered(whole);
    });
    m_pending.insert(*id);
}

void SimNetwork::cancelPending() {
    for (Clock::TimerId id : m_pending)
        m_clock.cancel(id);
    m_pending.clear();
    // Resetting the air time keeps the next answer from waiting behind cancelled ones.
    m_airFreeAt = 0;
}

} // namespace veltrix::sim
