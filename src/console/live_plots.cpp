/*
 * Follows ventilation refresh units and exhaust boxes over time. The decoder calls deviceHeard to
 * add them to a sorted device list and statusFiled to record a sample of flow, CO2, humidity and
 * temperature into a fixed-size ring per device. Recording only happens while polling runs. A
 * clock timer fires each interval and starts a round through the shared command runner. The round
 * sends a status frame to each ticked device with a pause between devices; when another command
 * holds the runner, the round waits until busyChanged reports it free. The kept samples export to
 * a CSV file sorted by time, and a status line summarises the state after each change.
 */
#include "console/live_plots.h"

#include "app/language.h"
#include "app/numbers.h"
#include "app/session.h"
#include "console/console_commands.h"
#include "link/device_table.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/protocol.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrix {

namespace {

// Marks a quantity the device kind does not report, or text that does not parse; it is written to
// the CSV as an empty field.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

double number(const QString& text) {
    return toReal(text.trimmed()).value_or(kNoValue);
}

// The quantities a status answer of this kind reports, from the record the decoder filed it in.
std::array<double, kPlotQuantities> valuesOf(const DeviceRecord& r, DeviceKind kind) {
    // Every slot starts as no value. A refresh unit never reports humidity and an exhaust box
    // never reports CO2, so those slots stay NaN.
    std::array<double, kPlotQuantities> v{kNoValue, kNoValue, kNoValue, kNoValue};
    if (kind == DeviceKind::Ref) {
        v[std::size_t(PlotQuantity::Flow)] = number(r.sM3H);
        v[std::size_t(PlotQuantity::Co2)] = number(r.sCO2Level);
        v[std::size_t(PlotQuantity::Temperature)] = number(r.sOutsideAir);
    } else {
        v[std::size_t(PlotQuantity::Flow)] = number(r.sExhM3H);
        v[std::size_t(PlotQuantity::Humidity)] = number(r.sAverageRH);
        v[std::size_t(PlotQuantity::Temperature)] = number(r.sAirTemp);
    }
    return v;
}

// A field is quoted only if it holds a comma, quote, CR or LF, with inner quotes doubled. For
// example, a"b,c becomes "a""b,c".
QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString csvNumber(double v) {
    return std::isnan(v) ? QString() : formatGeneral(v);
}

} // namespace

// ---- SampleRing ----

SampleRing::SampleRing(int capacity) : m_buffer(std::size_t(std::max(1, capacity))) {}

// Until the ring is full, a sample goes after the last one. After that it overwrites the oldest
// and moves the start on. With capacity 3, four pushes leave first=1, size 3, dropped 1, and at(0)
// is the second sample.
void SampleRing::push(const PlotSample& sample) {
    const int cap = capacity();
    if (m_size < cap) {
        m_buffer[std::size_t((m_first + m_size) % cap)] = sample;
        ++m_size;
        return;
    }
    m_buffer[std::size_t(m_first)] = sample;
    m_first = (m_first + 1) % cap;
    ++m_dropped;
}

// Index 0 is the oldest sample kept.
const PlotSample& SampleRing::at(int i) const {
    return m_buffer[std::size_t((m_first + i) % capacity())];
}

QString PlotDevice::label(Wording wording) const {
    const QString what = worded(wording, kind == DeviceKind::Ref ? QStringLiteral("Refresh unit")
                                                                 : QStringLiteral("Exhaust box"));
    // Kind word, zero-padded site, group and zero-padded id, in that order.
    return QStringLiteral("%1 %2 %3 %4").arg(what, zeroPad(site), group, zeroPad(id));
}

// ---- LivePlots ----

LivePlots::LivePlots(LinkSession& link, ConsoleCommands& commands, FieldRegistry& mainWindow,
                     int samplesPerDevice, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_commands(commands), m_button(mainWindow),
      m_capacity(std::max(1, samplesPerDevice)),
      m_wallOffsetMs(QDateTime::currentMSecsSinceEpoch() - link.app.clock.nowMs()) {
    LivePlotsModel& m = m_model;
    // The default export file sits in the report folder.
    m.plotExportPath.setText(m_s.folders.sReportFolder + QStringLiteral("plots.csv"));
    m_button.on(m_button.btnLivePlots, Event::Click, [this]() { m_model.LivePlots.setVisible(true); });
    m.on(m.btnPlotStart, Event::Click, [this]() { start(); });
    m.on(m.btnPlotStop, Event::Click, [this]() { stop(); });
    m.on(m.btnPlotExport, Event::Click, [this]() { exportCsv(); });
    // Nobody polls a window nobody sees.
    connect(&m.LivePlots, &Field::visibleChanged, this, [this](bool visible) {
        if (!visible) stop();
    });
    // A round that fell due while the runner was busy starts as soon as it is free; the buttons
    // are updated either way.
    connect(&m_commands, &ConsoleCommands::busyChanged, this, [this](bool busy) {
        if (busy) return;
        if (m_running && m_due) startRound();
        applyButtons();
    });
    showStatus();
}

LivePlots::~LivePlots() {
    // A pending tick captures this object, so it is cancelled before the object goes away.
    if (m_timer) m_s.clock.cancel(m_timer);
}

int LivePlots::rowOf(int site, int id) const {
    // Keyed by site*1000+id, so site 12, id 34 is key 12034; an unknown address gives -1.
    return m_rows.value(site * 1000 + id, -1);
}

void LivePlots::setChosen(int row, bool chosen) {
    // Out-of-range rows and unchanged states return without emitting, so listeners only hear real
    // changes.
    if (row < 0 || row >= int(m_devices.size()) || m_devices[std::size_t(row)].chosen == chosen) return;
    m_devices[std::size_t(row)].chosen = chosen;
    emit chosenChanged(row);
    showStatus();
}

void LivePlots::deviceHeard(int site, int id) {
    const DeviceRecord* r = m_l.answers.sProduct.find(site, id);
    if (!r || (r->nKind != DeviceKind::Ref && r->nKind != DeviceKind::Exh)) return;
    // A device without an address of its own (000 A 000 until it is coupled) cannot be asked alone.
    if (site < 1 || site > protocol::kMaxAgedSite || id < protocol::kMinGridId || id > protocol::kMaxGridId)
        return;
    const int row = rowOf(site, id);
    if (row >= 0) {
        // A device that was coupled anew or changed its group is asked at its present address.
        PlotDevice& d = m_devices[std::size_t(row)];
        // A known device whose group, UID and kind are unchanged leaves the list alone, avoiding a
        // relist on every answer.
        if (d.group == r->sGroupNr && d.uid == r->sUID && d.kind == r->nKind) return;
        d.group = r->sGroupNr;
        // An answer without a UID keeps the UID already known.
        if (!r->sUID.isEmpty()) d.uid = r->sUID;
        d.kind = r->nKind;
    } else {
        PlotDevice d(site, id, r->nKind, m_capacity);
        d.group = r->sGroupNr;
        d.uid = r->sUID;
        // New devices are kept sorted by site, then kind, then id. upper_bound places a new one
        // after any equal entries.
        const auto before = [](const PlotDevice& a, const PlotDevice& b) {
            return std::tuple(a.site, int(a.kind), a.id) < std::tuple(b.site, int(b.kind), b.id);
        };
        m_devices.insert(std::upper_bound(m_devices.begin(), m_devices.end(), d, before), std::move(d));
        // Inserting shifts every later row, so the whole address-to-row map is rebuilt.
        m_rows.clear();
        for (std::size_t i = 0; i < m_devices.size(); ++i)
            m_rows.insert(m_devices[i].site * 1000 + m_devices[i].id, int(i));
    }
    listDevices();
}

void LivePlots::listDevices() {
    // Labels are taken in the window's current language, which is why retranslate only relists.
    QStringList items;
    items.reserve(qsizetype(m_devices.size()));
    for (const PlotDevice& d : m_devices)
        items << d.label(&Language::text);
    m_model.plotDevices.setItems(items);
    emit devicesListed();
    showStatus();
}

void LivePlots::retranslate() {
    listDevices();
}

void LivePlots::statusFiled(int site, int id) {
    if (!m_running) return;
    // An answer from a device not yet listed registers it first; it then records only if its row
    // exists and is ticked.
    if (rowOf(site, id) < 0) deviceHeard(site, id);
    const int row = rowOf(site, id);
    if (row < 0) return;
    PlotDevice& d = m_devices[std::size_t(row)];
    if (!d.chosen) return;
    PlotSample sample;
    // Samples are stamped with the session clock; wallMs turns these into wall time for the
    // export.
    sample.ms = m_s.clock.nowMs();
    sample.values = valuesOf(m_l.answers.sProduct.get(site, id), d.kind);
    d.samples.push(sample);
    emit sampleAdded(row);
    showStatus();
}

std::optional<double> LivePlots::intervalSeconds(const QString& typed) {
    const std::optional<double> s = toTypedReal(typed);
    // Rejects text that is not a number, infinities, NaN and values outside
    // kMinIntervalS..kMaxIntervalS.
    if (!s || !std::isfinite(*s) || *s < kMinIntervalS || *s > kMaxIntervalS) return std::nullopt;
    return s;
}

void LivePlots::start() {
    if (m_running) return;
    const std::optional<double> seconds = intervalSeconds(m_model.plotInterval.text());
    m_model.plotInterval.setColor(seconds ? QStringLiteral("white") : QStringLiteral("red"));
    if (!seconds) {
        m_note =
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "The interval is a number of seconds from %1 to %2"))
                .arg(formatGeneral(kMinIntervalS), formatGeneral(kMaxIntervalS));
        showStatus();
        return;
    }
    if (std::none_of(m_devices.begin(), m_devices.end(), [](const PlotDevice& d) { return d.chosen; })) {
        m_note = QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Tick the devices to follow first"));
        showStatus();
        return;
    }
    m_note.clear();
    // Seconds become whole milliseconds; for example, 2.5 gives 2500.
    m_intervalMs = std::llround(*seconds * 1000.0);
    m_running = true;
    m_due = false;
    // The origin is set on the first start only, so the CSV's seconds column keeps counting across
    // stop and start.
    if (m_originMs < 0) m_originMs = m_s.clock.nowMs();
    emit runningChanged(true);
    // The cadence is the clock's, whatever a round takes: the next round falls due one interval on.
    m_timer = m_s.clock.callAfter(m_intervalMs, [this]() { tick(); });
    // The first round starts at once if the runner is free; otherwise it is marked due for the
    // busyChanged handler.
    if (m_commands.busy())
        m_due = true;
    else
        startRound();
    applyButtons();
    showStatus();
}

void LivePlots::stop() {
    if (!m_running) return;
    m_running = false;
    m_due = false;
    // Stopping cancels the timer but keeps every device's samples for plotting and export.
    if (m_timer) m_s.clock.cancel(m_timer);
    m_timer = 0;
    emit runningChanged(false);
    applyButtons();
    showStatus();
}

void LivePlots::tick() {
    m_timer = 0;
    if (!m_running || m_s.bClosing()) return;
    // The next tick is armed before anything else, so the cadence does not drift with the round's
    // length.
    m_timer = m_s.clock.callAfter(m_intervalMs, [this]() { tick(); });
    // A round still running, or another console command: this one starts when the console is free.
    if (m_commands.busy()) {
        // A round that is already due is counted once, however many ticks pass before it starts.
        if (!m_due) ++m_roundsWaited;
        m_due = true;
        showStatus();
        return;
    }
    startRound();
}

QString LivePlots::statusFrame(const PlotDevice& d) const {
    // Asked at the address the device answers from now, as the console's "Status" buttons ask it.
    const DeviceRecord* r = m_l.answers.sProduct.find(d.site, d.id);
    // A device's current group wins over the group remembered when it was listed; the remembered
    // one is used only while the record has none.
    const QString group = r && !r->sGroupNr.isEmpty() ? r->sGroupNr : d.group;
    return frame::addressed(zeroPad(d.site),
                            d.kind == DeviceKind::Ref ? QStringLiteral("VNU") : QStringLiteral("EXH"),
                            zeroPad(d.id), group, QStringLiteral("STA"));
}

void LivePlots::startRound() {
    m_due = false;
    // The body runs inside the shared runner, so it never overlaps a console command and the stop
    // button can end it.
    m_commands.start(QStringLiteral("livePlotsPoll"), [this](Sequencer::Run& run) -> QCoro::Task<> {
        auto held = m_commands.hold(m_model.btnPlotStart);
        m_inRound = true;
        ++m_rounds;
        // The devices as chosen when the round starts; one ticked meanwhile joins at the next round.
        std::vector<std::pair<int, int>> chosen;
        for (const PlotDevice& d : m_devices)
            if (d.chosen) chosen.emplace_back(d.site, d.id);
        for (const auto& [site, id] : chosen) {
            if (!m_running || run.stopRequested() || m_s.bClosing()) break;
            // Rows are looked up again for each device because an insertion during a pause shifts
            // them.
            const int row = rowOf(site, id);
            if (row < 0) continue;
            const QString f = statusFrame(m_devices[std::size_t(row)]);
            // As the console's sends: only while the radio module is connected, echoed to its logs.
            if (m_l.link.bConnected()) {
                m_l.link.SendRaw(f);
                m_l.fields.Memo1.append(f);
                m_l.fields.ComLog.append(f);
            }
            // The pause runs even when nothing was sent, so a round takes the same time with the
            // link up or down.
            const WaitOutcome paused = co_await m_s.seq.pause(kBetweenDevicesMs);
            Q_UNUSED(paused);
        }
        // The buttons are not reapplied here; the busyChanged handler does it once the runner
        // reports free.
        m_inRound = false;
    });
    showStatus();
}

void LivePlots::applyButtons() {
    // While a round runs the console holds both buttons; they follow the polling state after it.
    if (m_inRound) return;
    m_model.btnPlotStart.setEnabled(!m_running);
    m_model.btnPlotStop.setEnabled(m_running);
}

QStringList LivePlots::csvColumns() {
    return {QStringLiteral("time"),    QStringLiteral("seconds"),    QStringLiteral("device"),
            QStringLiteral("kind"),    QStringLiteral("site"),       QStringLiteral("group"),
            QStringLiteral("id"),      QStringLiteral("uid"),        QStringLiteral("flow_m3h"),
            QStringLiteral("co2_ppm"), QStringLiteral("rh_percent"), QStringLiteral("temperature_c")};
}

// Only ticked devices are exported. A stable sort by time keeps samples with the same time in
// device order and, within a device, oldest first.
QString LivePlots::csv() const {
    struct Row {
        qint64 ms;
        int device;
        int sample;
    };
    std::vector<Row> rows;
    for (std::size_t d = 0; d < m_devices.size(); ++d) {
        const PlotDevice& dev = m_devices[d];
        // What is plotted: the devices ticked now.
        if (!dev.chosen) continue;
        for (int i = 0; i < dev.samples.size(); ++i)
            rows.push_back({dev.samples.at(i).ms, int(d), i});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.ms < b.ms; });
    QString out = csvColumns().join(QLatin1Char(',')) + QLatin1Char('\n');
    // Before any start the origin is -1, so it is clamped to 0 and the seconds column counts from
    // the clock's zero.
    const qint64 origin = std::max<qint64>(m_originMs, 0);
    for (const Row& r : rows) {
        const PlotDevice& d = m_devices[std::size_t(r.device)];
        const PlotSample& s = d.samples.at(r.sample);
        QStringList f;
        // Sample 12345 ms with origin 10000 gives "2.345".
        f << QDateTime::fromMSecsSinceEpoch(wallMs(s.ms), Qt::UTC).toString(Qt::ISODateWithMs)
          << QString::number(double(s.ms - origin) / 1000.0, 'f', 3) << csvField(d.label())
          << (d.kind == DeviceKind::Ref ? QStringLiteral("VNU") : QStringLiteral("EXH")) << zeroPad(d.site)
          << csvField(d.group) << zeroPad(d.id) << csvField(d.uid);
        for (double v : s.values)
            f << csvNumber(v);
        out += f.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}

bool LivePlots::writeCsv(const QString& path, QString* error) const {
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
    // intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const QByteArray bytes = csv().toUtf8();
    // A short write or failed commit reports the file's error and discards the partial output.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

void LivePlots::exportCsv() {
    const QString path = m_model.plotExportPath.text().trimmed();
    QString error;
    if (path.isEmpty())
        m_note = QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Export: no file name given"));
    else if (writeCsv(path, &error))
        m_note = QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Written to %1"))
                     .arg(QFileInfo(path).absoluteFilePath());
    else
        m_note = QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Cannot write %1: %2")).arg(path, error);
    showStatus();
}

void LivePlots::showStatus() {
    // The sample counts are formatted in the C locale.
    const QLocale c = QLocale::c();
    int chosen = 0;
    qint64 kept = 0;
    for (const PlotDevice& d : m_devices) {
        chosen += d.chosen ? 1 : 0;
        kept += d.samples.size();
    }
    // Said in the window's language piece by piece: the whole, with a file name in it, is no one text.
    QString text = m_running ? Language::text(QStringLiteral("Polling %1 of %2 devices every %3 s"))
                                   .arg(chosen)
                                   .arg(m_devices.size())
                                   .arg(formatGeneral(double(m_intervalMs) / 1000.0))
                             : Language::text(QStringLiteral("Stopped; %1 of %2 devices ticked"))
                                   .arg(chosen)
                                   .arg(m_devices.size());
    text += Language::text(QStringLiteral("; %1 samples kept (at most %2 per device)"))
                .arg(c.toString(kept), c.toString(m_capacity));
    if (m_roundsWaited > 0)
        text += Language::text(QStringLiteral("; %1 rounds waited for another console command"))
                    .arg(m_roundsWaited);
    if (!m_note.isEmpty()) text += QStringLiteral(". ") + Language::text(m_note);
    m_model.plotStatus.setText(text);
}

} // namespace veltrix
