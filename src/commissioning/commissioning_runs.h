#pragma once

#include "app/dialogs.h"
#include "commissioning/commissioning_pages.h"
#include "commissioning/commissioning_steps.h"
#include "commissioning/installation_check.h"
#include "commissioning/upload_state.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

namespace veltrix {

class ExhaustBoxesPage;
class ProjectController;

// The runs over the product list of the upload page: "Start" with its four phases (couple every
// device, write every unit's Q nom, write every box's type, give every box its unit list), each phase
// on its own button, the RF log and its file, and the fine-tuning and normal-mode runs. While a run
// or a step runs, the buttons that would start another are disabled; "Stop" ends the phase that runs.
// UI thread.
class CommissioningRuns : public QObject {
    Q_OBJECT
public:
    enum class Phase { Connect, Qnom, BoxType, BoxLists, FineTuning, NormalMode };

    static QString separator() { return QStringLiteral("---------------------------------------"); }

    // The runs go over the product list of the upload page (products) and log under the project's name.
    CommissioningRuns(LinkSession& link, MainFrame& frame, CommissioningPages& pages,
                      ExhaustBoxesPageModel& products, ProjectController& projects, ExhaustBoxesPage& boxes,
                      Dialogs& dialogs, QObject* parent = nullptr);

    CommissioningSteps& steps() { return m_steps; }
    UploadPageModel& uploadPage() { return m_upload; }
    FineTuningPagesModel& fineTuningPages() { return m_fineTuning; }
    bool busy() const { return m_busy; }
    // Another part of the program sends and waits (an expert console command): no run or step may
    // start meanwhile.
    void setBlocked(bool blocked);

    QCoro::Task<> StartClick();
    QCoro::Task<> btnConnectAllDevicesToRFClick();
    QCoro::Task<> btnDisConnectAllDevicesFromRFClick();
    QCoro::Task<> btnStartRFConfigClick();
    QCoro::Task<> btnSetQnomViaRFClick();
    QCoro::Task<> btnSetBoxTypeViaRFClick();
    QCoro::Task<> btnAddRefUnitsToBoxesClick();
    QCoro::Task<> btnSetDevicesIntoFineTuningClick();
    QCoro::Task<> btnStopFineTuningClick();
    // "Retry failed": the steps that failed or did not run (or whose result no longer holds for the
    // project), in the order of the phases, with the phases' frames, waits and log lines, after a
    // block in the RF log naming them. A box whose list is not known complete gets its clear, its
    // adds and its restart again. "Stop" ends the whole retry.
    QCoro::Task<> btnRetryFailedClick();
    // "Verify installation": every device of the product list asked, by a scan, whether it is coupled
    // at the project's address, and its Q nom or type read back; each device's findings (and the step
    // that would put a difference right) in the RF log, and its coupling, Q nom or type in the state
    // table as OK or failed. A box's list cannot be read back and is left as it is.
    QCoro::Task<> btnVerifyInstallationClick();
    // "Swap device": the product chosen in the product list is replaced in the project by the device
    // whose button is pressed next (a unit by a unit, a box by a box, with the detections' checks); a
    // unit's maximum flow is read from it; the old device, if it still answers coupled, is uncoupled.
    // The new device's steps then show as not run, and the lists of the boxes that held the old one as
    // no longer true, for "Retry failed".
    QCoro::Task<> btnSwapDeviceClick();
    // The findings, device by device; fewer than the devices when "Stop" ended it or the window closed.
    QCoro::Task<std::vector<DeviceCheck>> verifyInstallation();
    void BitBtn39Click() { m_steps.requestStop(); }

    // Each device by each step of the upload, as the runs left them, with the project's devices.
    UploadState& uploadState() { return m_state; }
    // The state's file: beside the RF log, the project name followed by ".upstate"; empty when the
    // name would reach outside the projects folder.
    QString uploadStatePath() const;
    // Reads the project's state file (an absent one is an empty state) and shows it for the
    // project's devices.
    void loadUploadState();
    // The devices of the product list, as the runs would address them now, into the state table.
    void refreshUploadState();

    // The RF log file of the project: the projects folder, the project name and ".rflog".
    QString rfLogPath() const;
    // Writes the lines of RFLog, each ended by CR LF, replacing the file; false with a red message
    // naming the file when it cannot be written (the memo keeps its lines).
    bool saveRfLog();
    // The RF log's last line when the window was closed during "Start".
    static QString closedLine();
    // A unit's line in the result list of a mode run: serial, address, and how its step ended.
    static QString unitResultLine(const AddressedDevice& d, StepResult result);

signals:
    // A run or a step started (true) or ended (false).
    void busyChanged(bool busy);

private:
    // What a phase does, as data: the device kinds it works on, what it logs and sends to each, where
    // it logs and shows its progress.
    struct DeviceWork;
    struct PhasePlan;
    // One slot of the product configuration: a unit or a box.
    struct Slot {
        bool box;
        int index;
    };
    // What a phase does to a device it reaches: nothing, its work, or (box lists) the restart alone.
    enum class Work { Skip, Full, RestartOnly };
    using SlotFilter = std::function<Work(Slot)>;
    PhasePlan planOf(Phase phase);
    // Runs a phase over the product list (only over the devices that `only` gives work, when given);
    // false when "Stop" ended it or the window closed.
    QCoro::Task<bool> runPhase(Phase phase, SlotFilter only = {});
    // The phase's work for the device in one slot; true when its step failed.
    QCoro::Task<bool> workOn(const PhasePlan& plan, Slot slot, Work work, int done, int total);
    // The box-list work for one box: clear, add each unit of its rooms, restart; or the restart
    // alone. True when one of its steps failed.
    QCoro::Task<bool> boxListFor(int boxSlot, bool restartOnly);
    // The clear of a box's list and, once it is confirmed, the add of each unit of its rooms; sets
    // `failed` when one of them failed.
    QCoro::Task<> fillBoxList(int boxSlot, bool& failed);

    // The device in a slot of the packed configuration, with what each of its steps writes.
    UploadDevice deviceOf(Slot slot) const;
    // A box's list as the box-list phase would give it: its rooms and their units' addresses.
    QString listOf(int boxSlot) const;
    // The step a phase records in the state table, if any.
    static std::optional<UploadStep> stepOf(Phase phase);
    // Records a step's result for a device and keeps the state's file up to date.
    void record(const QString& serial, bool box, UploadStep step, StepStatus status, const QString& value);
    static StepStatus statusOf(const StepOutcome& outcome);
    // The work the retry has for the device in a slot, in one phase.
    Work retryWork(Phase phase, Slot slot) const;
    // Writes the state's file; false (and remembered) when it cannot be written.
    bool saveUploadState();
    // Says once, at the end of a run, that the state's file could not be written.
    void reportUnsavedState();
    // A phase's panel after a retry: lime when every device's step of that phase is OK now.
    void colourFromState(Phase phase);
    // Starts a handler that runs steps when nothing runs yet; the buttons that start another are
    // disabled until it ends.
    void startExclusive(const char* name, QCoro::Task<> (CommissioningRuns::*handler)());
    QCoro::Task<> exclusive(std::function<QCoro::Task<>()> work);
    void setBusy(bool busy);
    void updateButtons();
    // Says once, at the start of a run, that nothing will reach the devices.
    void warnIfNotConnected();
    void colourPanel(Field& panel, int errors);
    void showProgress(const PhasePlan& plan, int done, int total, const QString& device);

    Session& m_s;
    LinkSession& m_l;
    ProjectController& m_projects;
    ExhaustBoxesPage& m_boxes;
    Dialogs& m_dialogs;
    MainFrame& m_frame;
    UploadPageModel& m_upload;
    FineTuningPagesModel& m_fineTuning;
    ExhaustBoxesPageModel& m_products;
    CommissioningSteps m_steps;
    bool m_busy = false;
    bool m_blocked = false;
    // "Step k of 4" while "Start" runs its phases; 0 outside it.
    int m_startStep = 0;
    // Devices of the phase that runs whose step (or one of a box's list steps) failed.
    int m_failedDevices = 0;
    // The handler that runs addressed a device: only then has the port's state anything to say.
    bool m_addressedDevice = false;
    // "Retry failed" runs: the progress says so.
    bool m_retrying = false;
    UploadState m_state;
    bool m_stateUnsaved = false;
};

} // namespace veltrix
