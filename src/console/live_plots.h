#pragma once

#include "app/clock.h"
#include "app/language.h"
#include "console/live_plots_model.h"
#include "link/device_kind.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace veltrix {

class ConsoleCommands;
class LinkSession;
class Session;

// What a status answer says, as plotted: the flow (refresh units and exhaust boxes), the CO2 level
// (refresh units), the relative humidity (exhaust boxes) and the temperature (the outside air at a
// refresh unit, the extracted air at an exhaust box).
enum class PlotQuantity : int { Flow = 0, Co2 = 1, Humidity = 2, Temperature = 3 };
inline constexpr int kPlotQuantities = 4;

// One status answer of one device: when it was filed (the clock's milliseconds) and its values, NaN
// where the device's kind does not report the quantity or the text was no number.
struct PlotSample {
    qint64 ms = 0;
    std::array<double, kPlotQuantities> values{};
    double value(PlotQuantity q) const { return values[std::size_t(q)]; }
};

// The newest samples of one device, at most `capacity` of them: the oldest is let go when a new one
// comes, so that a day of polling costs no more memory than its last `capacity` answers.
class SampleRing {
public:
    explicit SampleRing(int capacity);
    void push(const PlotSample& sample);
    int size() const { return m_size; }
    int capacity() const { return int(m_buffer.size()); }
    // i = 0 is the oldest sample kept.
    const PlotSample& at(int i) const;
    // Samples let go since the ring was made.
    qint64 dropped() const { return m_dropped; }

private:
    std::vector<PlotSample> m_buffer;
    int m_first = 0;
    int m_size = 0;
    qint64 m_dropped = 0;
};

// A refresh unit or exhaust box heard on the air, as the plots follow it.
struct PlotDevice {
    PlotDevice(int site, int id, DeviceKind kind, int capacity)
        : site(site), id(id), kind(kind), samples(capacity) {}
    int site;
    int id;
    DeviceKind kind;
    QString group;
    QString uid;
    bool chosen = false;
    SampleRing samples;
    // "Refresh unit 002 A 011": in files as it stands, in the window worded in its language.
    QString label(Wording wording = nullptr) const;
};

// Live plots of the devices chosen: polls their status at the interval set, as a console command
// (one round at a time, each device's status request followed by the same 100 ms pause as "Start
// all", never while another console command runs), and keeps the values the decoder files from their
// answers in a ring per device. Exports what it keeps as CSV. Sends nothing while stopped. UI thread.
class LivePlots : public QObject {
    Q_OBJECT
public:
    // Samples kept per device: an hour of polling once a second, about 150 kB per device.
    static constexpr int kSamplesPerDevice = 3600;
    // The interval a person may set, in seconds.
    static constexpr double kMinIntervalS = 1.0;
    static constexpr double kMaxIntervalS = 3600.0;
    // The pause after each status request of a round, as "Start all" leaves between its units.
    static constexpr qint64 kBetweenDevicesMs = 100;

    // The button that opens the window is declared into the main window.
    LivePlots(LinkSession& link, ConsoleCommands& commands, FieldRegistry& mainWindow,
              int samplesPerDevice = kSamplesPerDevice, QObject* parent = nullptr);
    ~LivePlots() override;
    LivePlots(const LivePlots&) = delete;
    LivePlots& operator=(const LivePlots&) = delete;

    FieldRegistry& window() { return m_window; }
    LivePlotsModel& model() { return m_model; }
    LivePlotsButton& button() { return m_button; }

    // The devices heard, in the rows of plotDevices: by site, then kind, then id.
    const std::vector<PlotDevice>& devices() const { return m_devices; }
    int rowOf(int site, int id) const;
    void setChosen(int row, bool chosen);

    // The decoder wrote the record at [site][id]: a refresh unit or exhaust box not listed yet is.
    void deviceHeard(int site, int id);
    // The decoder filed a status answer in the record at [site][id]: a sample while polling, for a
    // device chosen.
    void statusFiled(int site, int id);

    bool running() const { return m_running; }
    // Reads the interval, then polls the chosen devices now and every interval after; a refused
    // interval or no device chosen says so in the status line.
    void start();
    void stop();
    // The device list and the status again, in the language just chosen.
    void retranslate();

    // The interval as typed, in seconds; none when it is no number or outside the range.
    static std::optional<double> intervalSeconds(const QString& typed);
    // One row per sample of the devices ticked, in time order (devices in row order at the same
    // moment), with a header.
    static QStringList csvColumns();
    QString csv() const;
    // Written through a temporary file renamed over the old one: a failed export leaves it as it was.
    bool writeCsv(const QString& path, QString* error) const;
    // The clock's milliseconds as the time of day (UTC) they stand for.
    qint64 wallMs(qint64 clockMs) const { return clockMs + m_wallOffsetMs; }

signals:
    // The list of devices changed (a device joined): rows may have moved.
    void devicesListed();
    void chosenChanged(int row);
    void sampleAdded(int row);
    void runningChanged(bool running);

private:
    void listDevices();
    void tick();
    void startRound();
    void applyButtons();
    void exportCsv();
    void showStatus();
    QString statusFrame(const PlotDevice& d) const;

    Session& m_s;
    LinkSession& m_l;
    ConsoleCommands& m_commands;
    FieldRegistry m_window{QStringLiteral("LivePlots")};
    LivePlotsModel m_model{m_window};
    LivePlotsButton m_button;
    int m_capacity;
    std::vector<PlotDevice> m_devices;
    // The row of each device by site * 1000 + id: every decoded frame asks it.
    QHash<int, int> m_rows;
    bool m_running = false;
    // A round fell due while a console command ran: it starts as soon as the console is free.
    bool m_due = false;
    bool m_inRound = false;
    qint64 m_intervalMs = 5000;
    qint64 m_originMs = -1; // the clock when polling first started: the CSV's seconds count from it
    qint64 m_wallOffsetMs = 0;
    Clock::TimerId m_timer = 0;
    int m_rounds = 0;
    int m_roundsWaited = 0;
    QString m_note;
};

} // namespace veltrix
