#pragma once

#include "app/dialogs.h"
#include "commissioning/commissioning_pages.h"
#include "commissioning/commissioning_steps.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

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
    void BitBtn39Click() { m_steps.requestStop(); }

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
    PhasePlan planOf(Phase phase);
    // Runs a phase over the product list; false when "Stop" ended it.
    QCoro::Task<bool> runPhase(Phase phase);
    // The phase's work for the device in one slot; true when its step failed.
    QCoro::Task<bool> workOn(const PhasePlan& plan, Slot slot, int done, int total);
    // The box-list work for one box: clear, add each unit of its rooms, restart.
    // True when one of its steps failed.
    QCoro::Task<bool> boxListFor(int boxSlot);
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
};

} // namespace veltrix
