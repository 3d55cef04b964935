/*
 * Keeps, for each device serial, the status and value each upload step last ended with, and shows
 * them as a table model whose rows are the devices given by setDevices. Results live in a hash
 * keyed by the upper-cased serial and are independent of the row list, so changing the devices
 * never drops a result. A result is stale when its recorded value differs from the value the
 * listed device would be written with now, and needsWork, listComplete and allOk build on that.
 * The whole state is written to and read from a JSON file, and every change emits changed besides
 * the model's own signals.
 */
#include "commissioning/upload_state.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace veltrix {

namespace {

// Columns before the steps: the device's serial, its kind and its address.
constexpr int kLeadColumns = 3;

// The names the file gives the steps and the statuses; stable, whatever the captions become.
constexpr const char* kStepKeys[kUploadSteps] = {"coupling", "qnom",    "boxType",
                                                 "boxClear", "boxAdds", "boxRestart"};
// The position of each key is its StepStatus value: statusOf returns StepStatus(i) and toJson
// indexes by int(status), so this order must match the enum or saved files read back wrong.
constexpr const char* kStatusKeys[] = {"notRun", "running", "ok", "failed"};

// Exact, case-sensitive match; an empty or unknown key gives no status.
std::optional<StepStatus> statusOf(const QString& key) {
    for (int i = 0; i < int(std::size(kStatusKeys)); ++i)
        if (key == QLatin1String(kStatusKeys[i])) return StepStatus(i);
    return std::nullopt;
}

} // namespace

UploadState::UploadState(QObject* parent) : QAbstractTableModel(parent) {}

// Captions for the table header and the retry log, unlike kStepKeys which the file uses; the last
// case returns after the switch so every path returns.
QString UploadState::stepName(UploadStep step) {
    switch (step) {
    case UploadStep::Coupling:
        return QStringLiteral("coupling");
    case UploadStep::Qnom:
        return QStringLiteral("Q nom");
    case UploadStep::BoxType:
        return QStringLiteral("box type");
    case UploadStep::BoxClear:
        return QStringLiteral("box clear");
    case UploadStep::BoxAdds:
        return QStringLiteral("box list adds");
    case UploadStep::BoxRestart:
        break;
    }
    return QStringLiteral("box restart");
}

QString UploadState::statusText(StepStatus status) {
    switch (status) {
    case StepStatus::Ok:
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "OK"));
    case StepStatus::Failed:
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "failed"));
    case StepStatus::Running:
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "running"));
    case StepStatus::NotRun:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "not run"));
}

// Only the rows change: m_records is left alone, so a device dropped from the list and listed
// again gets its old results back.
void UploadState::setDevices(std::vector<UploadDevice> devices) {
    beginResetModel();
    m_devices = std::move(devices);
    endResetModel();
    emit changed();
}

// Null when the serial has no record; lookups ignore case, so "ab12" and "AB12" share one record.
const UploadState::Result* UploadState::result(const QString& serial, UploadStep step) const {
    const auto it = m_records.constFind(key(serial));
    return it == m_records.cend() ? nullptr : &it->steps[std::size_t(step)];
}

StepStatus UploadState::status(const QString& serial, UploadStep step) const {
    const Result* r = result(serial, step);
    return r ? r->status : StepStatus::NotRun;
}

// Only an OK or failed result can be stale; a serial not in the current rows, or a step it does
// not take, never is. Example: Q nom recorded as "050" while the project now gives "060" makes the
// step stale.
bool UploadState::stale(const QString& serial, UploadStep step) const {
    const Result* r = result(serial, step);
    if (!r || (r->status != StepStatus::Ok && r->status != StepStatus::Failed)) return false;
    for (const UploadDevice& d : m_devices)
        if (key(d.serial) == key(serial)) {
            const std::optional<QString>& now = d.values[std::size_t(step)];
            return now && *now != r->value;
        }
    return false;
}

// Failed, not run and running all need work; OK needs it only when stale.
bool UploadState::needsWork(const UploadDevice& device, UploadStep step) const {
    if (!device.values[std::size_t(step)]) return false;
    return status(device.serial, step) != StepStatus::Ok || stale(device.serial, step);
}

bool UploadState::listComplete(const UploadDevice& box) const {
    return !needsWork(box, UploadStep::BoxClear) && !needsWork(box, UploadStep::BoxAdds);
}

bool UploadState::allOk() const {
    for (const UploadDevice& d : m_devices)
        for (int s = 0; s < kUploadSteps; ++s)
            if (needsWork(d, UploadStep(s))) return false;
    return true;
}

// Creates the record on first use, and the kind is overwritten by each call; every row with a
// matching serial is repainted.
void UploadState::set(const QString& serial, bool box, UploadStep step, StepStatus status,
                      const QString& value) {
    Record& r = m_records[key(serial)];
    r.box = box;
    r.steps[std::size_t(step)] = {status, value};
    for (int row = 0; row < int(m_devices.size()); ++row)
        if (key(m_devices[std::size_t(row)].serial) == key(serial)) {
            const QModelIndex cell = index(row, kLeadColumns + int(step));
            emit dataChanged(cell, cell);
        }
    emit changed();
}

void UploadState::clear() {
    m_records.clear();
    refreshAll();
}

void UploadState::refreshAll() {
    // Skipped on an empty table, where index(rowCount() - 1, …) would be an invalid index.
    if (!m_devices.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit changed();
}

// Serials are sorted so the same state always gives the same file text.
QByteArray UploadState::toJson() const {
    QJsonArray devices;
    QStringList serials = m_records.keys();
    serials.sort();
    for (const QString& serial : serials) {
        const Record& r = m_records[serial];
        QJsonObject steps;
        for (int s = 0; s < kUploadSteps; ++s) {
            const Result& result = r.steps[std::size_t(s)];
            // A step never run and with no value is left out; fromJson reads a missing step back
            // as not run with an empty value, so nothing is lost.
            if (result.status == StepStatus::NotRun && result.value.isEmpty()) continue;
            // A step still running when the file is written has not ended: it is still to be run.
            const StepStatus status =
                result.status == StepStatus::Running ? StepStatus::NotRun : result.status;
            steps.insert(QLatin1String(kStepKeys[s]),
                         QJsonObject{{QStringLiteral("status"), QLatin1String(kStatusKeys[int(status)])},
                                     {QStringLiteral("value"), result.value}});
        }
        devices.append(
            QJsonObject{{QStringLiteral("serial"), serial},
                        {QStringLiteral("kind"), r.box ? QStringLiteral("box") : QStringLiteral("unit")},
                        {QStringLiteral("steps"), steps}});
    }
    // The version number fromJson requires; any other value makes the file unreadable to it.
    const QJsonObject root{{QStringLiteral("uploadState"), 1}, {QStringLiteral("devices"), devices}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Parses into a local hash and only replaces m_records once the whole document is accepted, so a
// rejected file leaves the state as it was. Devices without a serial are skipped, and a serial
// listed twice keeps its last entry.
bool UploadState::fromJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("uploadState")).toInt() != 1) return false;
    QHash<QString, Record> records;
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject device = v.toObject();
        const QString serial = device.value(QStringLiteral("serial")).toString();
        if (serial.isEmpty()) continue;
        Record r;
        r.box = device.value(QStringLiteral("kind")).toString() == QLatin1String("box");
        const QJsonObject steps = device.value(QStringLiteral("steps")).toObject();
        for (int s = 0; s < kUploadSteps; ++s) {
            const QJsonObject step = steps.value(QLatin1String(kStepKeys[s])).toObject();
            // A status this program does not know is a step still to be run.
            const std::optional<StepStatus> status =
                statusOf(step.value(QStringLiteral("status")).toString());
            r.steps[std::size_t(s)] = {status.value_or(StepStatus::NotRun),
                                       step.value(QStringLiteral("value")).toString()};
        }
        records.insert(key(serial), r);
    }
    m_records = std::move(records);
    refreshAll();
    return true;
}

bool UploadState::save(const QString& path) const {
    QSaveFile file(path);
    const QByteArray text = toJson();
    // Each of the three stages must succeed; on any failure the temporary file is discarded and
    // the old file stays.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) return true;
    file.cancelWriting();
    return false;
}

// Both failure paths clear the state, so a state from a previous file is never kept alongside an
// error.
bool UploadState::load(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        clear();
        return true;
    }
    if (file.open(QIODevice::ReadOnly) && fromJson(file.readAll())) return true;
    clear();
    return false;
}

// Empty for a step the device does not take; a stale result reads, for example, "OK, stale".
QString UploadState::cellText(const UploadDevice& device, UploadStep step, Wording wording) const {
    if (!device.values[std::size_t(step)]) return QString();
    const QString text = worded(wording, statusText(status(device.serial, step)));
    return stale(device.serial, step)
               ? text + worded(wording, QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", ", stale")))
               : text;
}

int UploadState::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_devices.size());
}

int UploadState::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kLeadColumns + kUploadSteps;
}

// Columns 0 to 2 give the serial, the kind and the address, and only as display text; from column
// kLeadColumns on, each column is a step, so column 4 is Q nom.
QVariant UploadState::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_devices.size())) return {};
    const UploadDevice& d = m_devices[std::size_t(index.row())];
    const int column = index.column();
    if (column < kLeadColumns) {
        if (role != Qt::DisplayRole) return {};
        if (column == 0) return d.serial;
        if (column == 1) return Language::text(d.box ? QStringLiteral("box") : QStringLiteral("unit"));
        return d.address;
    }
    const UploadStep step = UploadStep(column - kLeadColumns);
    switch (role) {
    case Qt::DisplayRole:
        return cellText(d, step, &Language::text);
    case StatusRole:
        // -1 lets the view tell a step the device does not take from one that is not run.
        return d.values[std::size_t(step)] ? int(status(d.serial, step)) : -1;
    case StaleRole:
        return stale(d.serial, step);
    case Qt::ToolTipRole:
        // A tooltip only for a stale result, giving the value it was done for and the project's
        // value now.
        if (const Result* r = result(d.serial, step);
            r && d.values[std::size_t(step)] && stale(d.serial, step))
            return QStringLiteral("Done for %1; the project now has %2")
                .arg(r->value, *d.values[std::size_t(step)]);
        return {};
    default:
        return {};
    }
}

// Only the horizontal header has text: three lead captions, then the step names; sections past the
// last step give nothing.
QVariant UploadState::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (section == 0) return Language::tableText(QStringLiteral("device"), role);
    if (section == 1) return Language::tableText(QStringLiteral("kind"), role);
    if (section == 2) return Language::tableText(QStringLiteral("address"), role);
    if (section - kLeadColumns < kUploadSteps)
        return Language::tableText(stepName(UploadStep(section - kLeadColumns)), role);
    return {};
}

} // namespace veltrix
