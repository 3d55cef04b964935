#pragma once

#include "app/language.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace veltrix {

// The steps an upload takes a device through, in the order the runs take them.
enum class UploadStep { Coupling, Qnom, BoxType, BoxClear, BoxAdds, BoxRestart };
inline constexpr int kUploadSteps = 6;

// How a device's step last ended.
enum class StepStatus { NotRun, Running, Ok, Failed };

// One device of the project as the upload sees it now: what each of its steps would write. A step
// the device does not take (a unit has no box type) has no value.
struct UploadDevice {
    QString serial;
    bool box = false;
    QString address; // site, group and id as the frames carry them ("003 A 001")
    std::array<std::optional<QString>, kUploadSteps> values;
};

// The upload state of the project's devices: for each device and step, how the step last ended and
// with what value it was written (the address coupled to, the Q nom, the box type, the box's list),
// so that a result that no longer holds for the project as it is now shows as stale. Rows are the
// devices of the product list in the runs' order; results of devices no longer listed are kept.
// Read from and written to a file of its own beside the project. UI thread.
class UploadState : public QAbstractTableModel {
    Q_OBJECT
public:
    // The step's status for the view: a StepStatus as int, or -1 for a step the device does not take.
    static constexpr int StatusRole = Qt::UserRole + 1;
    // Whether the result was reached for other values than the project has now.
    static constexpr int StaleRole = Qt::UserRole + 2;

    explicit UploadState(QObject* parent = nullptr);

    static QString stepName(UploadStep step);
    static QString statusText(StepStatus status);

    // The devices of the project now, in the runs' order.
    void setDevices(std::vector<UploadDevice> devices);
    const std::vector<UploadDevice>& devices() const { return m_devices; }

    // The step's last result for the device, whatever the value it was reached for.
    StepStatus status(const QString& serial, UploadStep step) const;
    // An OK or failed result reached for another value than the device's now.
    bool stale(const QString& serial, UploadStep step) const;
    // The step is to be run again: it is not OK, or its OK no longer holds for the project. A step
    // the device does not take never is.
    bool needsWork(const UploadDevice& device, UploadStep step) const;
    // A box's list is known complete when its clear and its adds are OK for its rooms as they are.
    bool listComplete(const UploadDevice& box) const;
    // Every step of every listed device is OK and holds.
    bool allOk() const;

    // Records the step's status for the device, with the value it is written with.
    void set(const QString& serial, bool box, UploadStep step, StepStatus status, const QString& value);
    // Forgets every result (a new project).
    void clear();

    // The file's text; and reading one back: false (the state unchanged) when it is no upload state.
    QByteArray toJson() const;
    bool fromJson(const QByteArray& json);
    // Written whole to a temporary file renamed over the old one; false when it cannot be written.
    bool save(const QString& path) const;
    // An absent file is an empty state; false (the state emptied) when the file cannot be read.
    bool load(const QString& path);

    // The text the table shows in a cell: in English for the command line and the state file, worded
    // for the view.
    QString cellText(const UploadDevice& device, UploadStep step, Wording wording = nullptr) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A result was recorded or the devices changed.
    void changed();

private:
    struct Result {
        StepStatus status = StepStatus::NotRun;
        QString value;
    };
    struct Record {
        bool box = false;
        std::array<Result, kUploadSteps> steps;
    };
    static QString key(const QString& serial) { return serial.toUpper(); }
    const Result* result(const QString& serial, UploadStep step) const;
    void refreshAll();

    std::vector<UploadDevice> m_devices;
    QHash<QString, Record> m_records;
};

} // namespace veltrix
