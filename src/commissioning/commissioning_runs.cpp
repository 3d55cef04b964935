#include "commissioning/commissioning_runs.h"

#include "app/language.h"
#include "app/scope_exit.h"
#include "app/text_codec.h"
#include "project/exhaust_boxes_page.h"
#include "project/project_controller.h"
#include "project/project_records.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

namespace veltrix {

namespace {

const QString kEmpty;

bool matches(const QString& serial, const QString& line) {
    return !serial.isEmpty() && serial.compare(line, Qt::CaseInsensitive) == 0;
}

} // namespace

CommissioningRuns::CommissioningRuns(LinkSession& link, MainFrame& frame, CommissioningPages& pages,
                                     ExhaustBoxesPageModel& products, ProjectController& projects,
                                     ExhaustBoxesPage& boxes, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_projects(projects), m_boxes(boxes), m_dialogs(dialogs),
      m_frame(frame), m_upload(pages.upload), m_fineTuning(pages.fineTuning), m_products(products),
      m_steps(link, pages.upload, products) {
    UploadPageModel& up = m_upload;
    FineTuningPagesModel& fine = m_fineTuning;
    using Run = QCoro::Task<> (CommissioningRuns::*)();
    const std::tuple<Field*, const char*, Run> runs[] = {
        {&up.Start, "Start", &CommissioningRuns::StartClick},
        {&up.btnConnectAllDevicesToRF, "btnConnectAllDevicesToRF",
         &CommissioningRuns::btnConnectAllDevicesToRFClick},
        {&up.btnDisConnectAllDevicesFromRF, "btnDisConnectAllDevicesFromRF",
         &CommissioningRuns::btnDisConnectAllDevicesFromRFClick},
        {&up.btnStartRFConfig, "btnStartRFConfig", &CommissioningRuns::btnStartRFConfigClick},
        {&up.btnSetQnomViaRF, "btnSetQnomViaRF", &CommissioningRuns::btnSetQnomViaRFClick},
        {&up.btnSetBoxTypeViaRF, "btnSetBoxTypeViaRF", &CommissioningRuns::btnSetBoxTypeViaRFClick},
        {&up.btnAddRefUnitsToBoxes, "btnAddRefUnitsToBoxes", &CommissioningRuns::btnAddRefUnitsToBoxesClick},
        {&up.btnRetryFailed, "btnRetryFailed", &CommissioningRuns::btnRetryFailedClick},
        {&up.btnVerifyInstallation, "btnVerifyInstallation", &CommissioningRuns::btnVerifyInstallationClick},
        {&up.btnSwapDevice, "btnSwapDevice", &CommissioningRuns::btnSwapDeviceClick},
        {&fine.btnSetDevicesIntoFineTuning, "btnSetDevicesIntoFineTuning",
         &CommissioningRuns::btnSetDevicesIntoFineTuningClick},
        {&fine.btnStopFineTuning, "btnStopFineTuning", &CommissioningRuns::btnStopFineTuningClick}};
    // Named copies, not a structured binding: clang 14 (the fuzz build) cannot capture those.
    for (const auto& entry : runs) {
        const char* const name = std::get<1>(entry);
        const Run handler = std::get<2>(entry);
        up.on(*std::get<0>(entry), Event::Click, [this, name, handler]() { startExclusive(name, handler); });
    }

    // The single-device steps on their own (hidden) buttons act on the device last addressed.
    using Step = QCoro::Task<StepOutcome> (CommissioningSteps::*)();
    const std::tuple<Field*, const char*, Step> steps[] = {
        {&up.btnConnectVNUSerialToSGI, "btnConnectVNUSerialToSGI",
         &CommissioningSteps::btnConnectVNUSerialToSGIClick},
        {&up.btnConnectREFSerialToSGI, "btnConnectREFSerialToSGI",
         &CommissioningSteps::btnConnectREFSerialToSGIClick},
        {&up.btnSetQnomRefUnit, "btnSetQnomRefUnit", &CommissioningSteps::btnSetQnomRefUnitClick},
        {&up.btnSetBoxTypeRF, "btnSetBoxTypeRF", &CommissioningSteps::btnSetBoxTypeRFClick},
        {&up.btnClearBoxList, "btnClearBoxList", &CommissioningSteps::btnClearBoxListClick},
        {&up.btnAddRefUnitToExhBoxList, "btnAddRefUnitToExhBoxList",
         &CommissioningSteps::btnAddRefUnitToExhBoxListClick},
        {&up.btnRestartEXHBox, "btnRestartEXHBox", &CommissioningSteps::btnRestartEXHBoxClick},
        {&up.btnSetUnitsIntoFineTuning, "btnSetUnitsIntoFineTuning",
         &CommissioningSteps::btnSetUnitsIntoFineTuningClick},
        {&up.btnSetUnitsIntoNormalMode, "btnSetUnitsIntoNormalMode",
         &CommissioningSteps::btnSetUnitsIntoNormalModeClick}};
    for (const auto& entry : steps) {
        const char* const name = std::get<1>(entry);
        const Step step = std::get<2>(entry);
        up.on(*std::get<0>(entry), Event::Click, [this, name, step]() {
            if (m_busy || m_blocked) return;
            m_s.tasks.spawn(QLatin1String(name), exclusive([this, step]() -> QCoro::Task<> {
                                m_addressedDevice = true;
                                co_await (m_steps.*step)();
                            }));
        });
    }

    for (Field* stop : {&up.BitBtn39, &fine.btnStopFineTuningRun, &fine.btnStopNormalModeRun})
        up.on(*stop, Event::Click, [this]() { BitBtn39Click(); });
    for (Field* memo : {&up.RFLog, &fine.RFLog2, &fine.RFLog3})
        up.on(*memo, Event::DblClick, [memo]() { memo->clear(); });

    // The state follows the project: its file when the project (its name) changes, its devices when
    // the upload page packs the project again.
    connect(&m_frame.dspProjectNaam, &Field::textChanged, this, [this]() { loadUploadState(); });
    connect(&m_products.ListSerialNumbers, &Field::itemsChanged, this, [this]() { refreshUploadState(); });
}

// ---- Running one thing at a time ----

void CommissioningRuns::startExclusive(const char* name, QCoro::Task<> (CommissioningRuns::*handler)()) {
    if (m_busy || m_blocked) return;
    m_s.tasks.spawn(QLatin1String(name), exclusive([this, handler]() { return (this->*handler)(); }));
}

QCoro::Task<> CommissioningRuns::exclusive(std::function<QCoro::Task<>()> work) {
    setBusy(true);
    ScopeExit idle([this]() { setBusy(false); });
    m_addressedDevice = false;
    co_await work();
    if (!m_s.bClosing()) reportUnsavedState();
    // The steps wrote over the warning given at the start: it is the last word of the run too. A run
    // that addressed no device (the start check answered No) has nothing to say about the port.
    if (m_addressedDevice && !m_s.bClosing()) warnIfNotConnected();
}

void CommissioningRuns::setBusy(bool busy) {
    m_busy = busy;
    updateButtons();
    emit busyChanged(busy);
}

void CommissioningRuns::setBlocked(bool blocked) {
    m_blocked = blocked;
    updateButtons();
}

void CommissioningRuns::updateButtons() {
    const bool busy = m_busy || m_blocked;
    // Frames of two runs would interleave and both logs would be wrong: while one runs, nothing else
    // that sends may start. The stop buttons stay.
    for (Field* button : {&m_upload.Start,
                          &m_upload.btnConnectAllDevicesToRF,
                          &m_upload.btnDisConnectAllDevicesFromRF,
                          &m_upload.btnStartRFConfig,
                          &m_upload.btnSetQnomViaRF,
                          &m_upload.btnSetBoxTypeViaRF,
                          &m_upload.btnAddRefUnitsToBoxes,
                          &m_upload.btnRetryFailed,
                          &m_upload.btnVerifyInstallation,
                          &m_upload.btnSwapDevice,
                          &m_upload.btnConnectVNUSerialToSGI,
                          &m_upload.btnConnectREFSerialToSGI,
                          &m_upload.btnSetQnomRefUnit,
                          &m_upload.btnSetBoxTypeRF,
                          &m_upload.btnClearBoxList,
                          &m_upload.btnAddRefUnitToExhBoxList,
                          &m_upload.btnRestartEXHBox,
                          &m_upload.btnSetUnitsIntoFineTuning,
                          &m_upload.btnSetUnitsIntoNormalMode,
                          &m_fineTuning.btnSetDevicesIntoFineTuning,
                          &m_fineTuning.btnStopFineTuning})
        button->setEnabled(!busy);
}

void CommissioningRuns::warnIfNotConnected() {
    if (!m_l.link.bConnected())
        m_s.message.error(
            QStringLiteral("The radio module is not connected: no command will reach the devices"));
}

// ---- Start and the phases' buttons ----

QCoro::Task<> CommissioningRuns::StartClick() {
    const Project& p = m_projects.project();
    for (int b = 0; b < kBoxesUsed; ++b) {
        const EXHBOX& box = p.ExhBox[b];
        if (box.sSerialNr.isEmpty()) continue;
        if (box.hasRooms()) continue;
        const bool goOn = co_await m_dialogs.askYesNo(
            QStringLiteral("There are no rooms assigned to exhaustbox ") + QString::number(b + 1) +
                QStringLiteral(" !!! do you want to continue?"),
            QStringLiteral("Attention0"));
        if (!goOn) {
            m_s.message.error(QStringLiteral("There are no rooms assigned to an exhaustbox!!!"));
            co_return;
        }
        break;
    }
    m_upload.RFLog.clear();
    for (Field* panel : {&m_upload.pconnectall, &m_upload.psetqnom, &m_upload.psetboxtype,
                         &m_upload.paddrefunits, &m_fineTuning.pfinetuning, &m_fineTuning.pnormalmode})
        panel->setColor(QStringLiteral("white"));
    warnIfNotConnected();
    ScopeExit outside([this]() { m_startStep = 0; });
    m_startStep = 1;
    co_await btnConnectAllDevicesToRFClick();
    // Each phase runs whether the one before had errors or was stopped.
    for (m_startStep = 2; m_startStep <= 4 && !m_s.bClosing(); ++m_startStep) {
        if (m_startStep == 2)
            co_await btnSetQnomViaRFClick();
        else if (m_startStep == 3)
            co_await btnSetBoxTypeViaRFClick();
        else
            co_await btnAddRefUnitsToBoxesClick();
    }
    // A window closed mid-run still leaves the record of what reached the devices, and says why it
    // stops short; an older file of the project would otherwise pass for this run's.
    if (m_s.bClosing()) m_upload.RFLog.append(closedLine());
    saveRfLog();
}

QCoro::Task<> CommissioningRuns::btnConnectAllDevicesToRFClick() {
    m_steps.nConnectMode = 1;
    co_await runPhase(Phase::Connect);
    // Coloured even after a stop: the panel shows the errors so far.
    colourPanel(m_upload.pconnectall, m_steps.errors.nConnectErrors);
}

QCoro::Task<> CommissioningRuns::btnDisConnectAllDevicesFromRFClick() {
    m_steps.nConnectMode = 0;
    co_await runPhase(Phase::Connect);
}

QCoro::Task<> CommissioningRuns::btnStartRFConfigClick() {
    co_await runPhase(Phase::Connect);
}

// The phase's outcome is taken into a variable before it is tested: GCC 12 destroys the awaited
// task too early when the co_await stands in an if condition, and the program crashes as the phase
// ends.
QCoro::Task<> CommissioningRuns::btnSetQnomViaRFClick() {
    const bool completed = co_await runPhase(Phase::Qnom);
    if (completed) colourPanel(m_upload.psetqnom, m_steps.errors.nQnomErrors);
}

QCoro::Task<> CommissioningRuns::btnSetBoxTypeViaRFClick() {
    const bool completed = co_await runPhase(Phase::BoxType);
    if (completed) colourPanel(m_upload.psetboxtype, m_steps.errors.nBoxTypeErrors);
}

QCoro::Task<> CommissioningRuns::btnAddRefUnitsToBoxesClick() {
    const bool completed = co_await runPhase(Phase::BoxLists);
    if (completed) colourPanel(m_upload.paddrefunits, m_steps.errors.nBoxListErrors);
}

QCoro::Task<> CommissioningRuns::btnSetDevicesIntoFineTuningClick() {
    const bool completed = co_await runPhase(Phase::FineTuning);
    if (completed) colourPanel(m_fineTuning.pfinetuning, m_steps.errors.nFineTuneErrors);
}

QCoro::Task<> CommissioningRuns::btnStopFineTuningClick() {
    const bool completed = co_await runPhase(Phase::NormalMode);
    if (completed) colourPanel(m_fineTuning.pnormalmode, m_steps.errors.nNormalModeErrors);
}

void CommissioningRuns::colourPanel(Field& panel, int errors) {
    panel.setColor(errors == 0 ? QStringLiteral("lime") : QStringLiteral("red"));
}

// ---- The phases ----

namespace {

using StepHandler = QCoro::Task<StepOutcome> (CommissioningSteps::*)();

// One line of the RF log before a step: a label and the address value it shows.
struct LoggedValue {
    const char* label;
    QString AddressedDevice::*value;
};

// The address as the coupling and mode steps log it ...
const std::vector<LoggedValue> kToConnect = {{"sSerialNrToConnect : ", &AddressedDevice::sSerialNrToConnect},
                                             {"sSiteToConnect : ", &AddressedDevice::sSiteToConnect},
                                             {"sGroupToConnect : ", &AddressedDevice::sGroupToConnect},
                                             {"sIDToConnect : ", &AddressedDevice::sIDToConnect}};

// ... and as the write steps log it, followed by the value written.
std::vector<LoggedValue> toWrite(const char* label, QString AddressedDevice::*value) {
    return {{"sSerialNr : ", &AddressedDevice::sSerialNrToConnect},
            {"sSite : ", &AddressedDevice::sSiteToConnect},
            {"sGroup : ", &AddressedDevice::sGroupToConnect},
            {"sID : ", &AddressedDevice::sIDToConnect},
            {label, value}};
}

void addressUnit(AddressedDevice& d, const TOESTELLEN& unit) {
    d.sSerialNrToConnect = unit.sSerialNr;
    d.sSiteToConnect = threeDigits(unit.sSite);
    d.sGroupToConnect = unit.sGroup.toUpper();
    d.sIDToConnect = threeDigits(unit.sID);
    d.sQnomToSet = threeDigits(double(unit.fQnomToSet));
}

void addressBox(AddressedDevice& d, const EXHBOX& box) {
    d.sSerialNrToConnect = box.sSerialNr;
    d.sSiteToConnect = threeDigits(box.sSite);
    d.sGroupToConnect = box.sGroup.toUpper();
    d.sIDToConnect = threeDigits(box.sID);
    d.sBoxTypeToSet = threeDigits(double(box.nBoxTypeSuggested));
    d.sBoxTypeExpected = box.sBoxTypeSuggested;
}

} // namespace

// What a phase does to each device of one kind it finds in the product list.
struct CommissioningRuns::DeviceWork {
    // The step's heading in the RF log; none for the normal-mode run.
    const char* heading = nullptr;
    std::vector<LoggedValue> values;
    // None: the box's unit list, a run of steps of its own (boxListFor).
    StepHandler step = nullptr;
};

struct CommissioningRuns::PhasePlan {
    QString title;
    int CommissioningErrors::*errors;
    std::optional<DeviceWork> units;
    std::optional<DeviceWork> boxes;
    Field& log;
    Field& progress;
    // The per-unit result list of a mode run; a mode run starts with both mode panels white.
    Field* results = nullptr;
    Phase phase = Phase::Connect;
};

CommissioningRuns::PhasePlan CommissioningRuns::planOf(Phase phase) {
    using S = CommissioningSteps;
    using E = CommissioningErrors;
    using D = AddressedDevice;
    Field& uploadLog = m_upload.RFLog;
    Field& uploadProgress = m_upload.UploadProgress;
    FineTuningPagesModel& fine = m_fineTuning;
    switch (phase) {
    case Phase::Connect:
        return {m_steps.nConnectMode != 0 ? QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Connect all"))
                                          : QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Disconnect all")),
                &E::nConnectErrors,
                DeviceWork{"Starting to connect ref unit : ", kToConnect, &S::btnConnectVNUSerialToSGIClick},
                DeviceWork{"Starting to connect exhbox : ", kToConnect, &S::btnConnectREFSerialToSGIClick},
                uploadLog,
                uploadProgress};
    case Phase::Qnom:
        return {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Set Q nom")),
                &E::nQnomErrors,
                DeviceWork{"Starting to set ref unit Q nom value : ",
                           toWrite("sQnomToSet : ", &D::sQnomToSet), &S::btnSetQnomRefUnitClick},
                std::nullopt,
                uploadLog,
                uploadProgress};
    case Phase::BoxType:
        return {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Set box type")),
                &E::nBoxTypeErrors,
                std::nullopt,
                DeviceWork{"Starting to set exhbox type : ", toWrite("sBoxTypeToSet : ", &D::sBoxTypeToSet),
                           &S::btnSetBoxTypeRFClick},
                uploadLog,
                uploadProgress};
    case Phase::BoxLists:
        return {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Add ref units to boxes")),
                &E::nBoxListErrors,
                std::nullopt,
                DeviceWork{},
                uploadLog,
                uploadProgress};
    case Phase::FineTuning:
        return {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Finetuning mode")),
                &E::nFineTuneErrors,
                DeviceWork{"Starting to set ref unit into finetuning mode : ", kToConnect,
                           &S::btnSetUnitsIntoFineTuningClick},
                std::nullopt,
                fine.RFLog2,
                fine.FineTuningProgress,
                &fine.FineTuningUnits};
    case Phase::NormalMode:
        break;
    }
    return {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Normal mode")),
            &E::nNormalModeErrors,
            DeviceWork{nullptr, kToConnect, &S::btnSetUnitsIntoNormalModeClick},
            std::nullopt,
            fine.RFLog3,
            fine.NormalModeProgress,
            &fine.NormalModeUnits};
}

void CommissioningRuns::showProgress(const PhasePlan& plan, int done, int total, const QString& device) {
    const int failed = m_failedDevices;
    // The bar is read, never stored: said in the window's language piece by piece.
    const auto say = &Language::text;
    QString title = say(plan.title);
    if (m_retrying) title = say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Retry failed, %1"))).arg(title);
    if (m_startStep > 0)
        title =
            say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Step %1 of 4, %2"))).arg(m_startStep).arg(title);
    if (!m_l.link.bConnected())
        title =
            say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Radio module not connected! %1"))).arg(title);
    Field& bar = plan.progress;
    bar.setRange(0, std::max(total, 1));
    // The bar shows what is done, never the device still being worked on.
    bar.setPosition(total == 0 ? 1 : done);
    // Devices that failed are counted where the technician looks, and the bar turns red: "4 of 4
    // devices done" over a run where nothing answered would read as a success.
    const QString failures =
        failed == 0 ? QString()
                    : say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", ", %1 failed"))).arg(failed);
    if (total == 0)
        bar.setText(say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "%1: no devices"))).arg(title));
    else if (device.isEmpty())
        bar.setText(say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "%1: %2 of %3 devices done")))
                        .arg(title)
                        .arg(done)
                        .arg(total) +
                    failures);
    else
        bar.setText(say(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "%1: device %2 of %3, %4")))
                        .arg(title)
                        .arg(done + 1)
                        .arg(total)
                        .arg(device) +
                    failures);
    bar.setColor(failed == 0 ? QString() : QStringLiteral("red"));
}

QString CommissioningRuns::closedLine() {
    return QStringLiteral("run ended: the window was closed");
}

QString CommissioningRuns::unitResultLine(const AddressedDevice& d, StepResult result) {
    QString outcome;
    switch (result) {
    case StepResult::Ok:
        outcome = QStringLiteral("OK");
        break;
    case StepResult::Failed:
        outcome = QStringLiteral("FAILED");
        break;
    case StepResult::Stopped:
        outcome = QStringLiteral("stopped");
        break;
    case StepResult::Ended:
        outcome = QStringLiteral("no answer counted");
        break;
    }
    return QStringLiteral("%1  %2 %3 %4  %5")
        .arg(d.sSerialNrToConnect, d.sSiteToConnect, d.sGroupToConnect, d.sIDToConnect, outcome);
}

QCoro::Task<bool> CommissioningRuns::runPhase(Phase phase, SlotFilter only) {
    PhasePlan plan = planOf(phase);
    plan.phase = phase;
    m_steps.errors.*plan.errors = 0;
    if (plan.results) {
        m_fineTuning.pnormalmode.setColor(QStringLiteral("white"));
        m_fineTuning.pfinetuning.setColor(QStringLiteral("white"));
    }
    if (m_startStep == 0) warnIfNotConnected();
    m_failedDevices = 0;
    if (plan.results) plan.results->setItems({});

    // Every line of the product list is looked for among the phase's slots: the units first, then the
    // boxes. The configuration's serials are read as the run reaches them.
    const RFPROUDUCTCONFIGURATION& rf = m_projects.project().RFConfig;
    std::vector<Slot> candidates;
    if (plan.units)
        for (int u = 0; u < int(std::size(rf.Toestel)); ++u)
            candidates.push_back({false, u});
    if (plan.boxes)
        for (int b = 0; b < kBoxesUsed; ++b)
            candidates.push_back({true, b});
    const auto serialOf = [&rf](Slot slot) -> const QString& {
        return slot.box ? rf.ExhBox[std::size_t(slot.index)].sSerialNr
                        : rf.Toestel[std::size_t(slot.index)].sSerialNr;
    };

    Field& list = m_products.ListSerialNumbers;
    const QStringList lines = list.items();
    const auto workFor = [&only](Slot slot) { return only ? only(slot) : Work::Full; };
    int total = 0;
    for (const QString& line : lines)
        for (const Slot slot : candidates)
            total += matches(serialOf(slot), line) && workFor(slot) != Work::Skip ? 1 : 0;
    int done = 0;
    showProgress(plan, done, total, kEmpty);

    for (int i = 0; i < int(lines.size()); ++i) {
        list.setIndex(i);
        m_boxes.ListSerialNumbersClick();
        const QString line = lines.at(i);
        for (const Slot slot : candidates) {
            const Work work = matches(serialOf(slot), line) ? workFor(slot) : Work::Skip;
            if (work != Work::Skip) {
                const bool failed = co_await workOn(plan, slot, work, done, total);
                if (failed) ++m_failedDevices;
                showProgress(plan, ++done, total, kEmpty);
            }
            // After every slot, whether it matched or not. A closing window ends the run without a
            // word: nothing more may be sent.
            if (m_s.bClosing()) co_return false;
            if (m_steps.stopRequested()) {
                m_steps.clearStop();
                if (plan.results) plan.results->append(QStringLiteral("user pressed stop"));
                plan.log.append(separator());
                plan.log.append(QStringLiteral("user pressed stop"));
                plan.log.append(separator());
                co_return false;
            }
        }
    }
    co_return true;
}

QCoro::Task<bool> CommissioningRuns::workOn(const PhasePlan& plan, Slot slot, Work work, int done,
                                            int total) {
    const RFPROUDUCTCONFIGURATION& rf = m_projects.project().RFConfig;
    AddressedDevice& d = m_steps.device;
    if (slot.box)
        addressBox(d, rf.ExhBox[std::size_t(slot.index)]);
    else
        addressUnit(d, rf.Toestel[std::size_t(slot.index)]);
    showProgress(plan, done, total, d.sSerialNrToConnect);
    m_addressedDevice = true;
    const DeviceWork& does = slot.box ? *plan.boxes : *plan.units;
    if (!does.step) co_return co_await boxListFor(slot.index, work == Work::RestartOnly);

    // The value the step writes, as the state table remembers it: the address coupled to, the Q
    // nom, the box type. Uncoupling leaves the coupling to be done again, whatever its outcome.
    const std::optional<UploadStep> tracked = stepOf(plan.phase);
    const bool uncoupling = plan.phase == Phase::Connect && m_steps.nConnectMode == 0;
    const QString serial = d.sSerialNrToConnect;
    const QString value = !tracked                          ? QString()
                          : *tracked == UploadStep::Qnom    ? d.sQnomToSet
                          : *tracked == UploadStep::BoxType ? d.sBoxTypeToSet
                                                            : deviceOf(slot).address;
    if (tracked) record(serial, slot.box, *tracked, StepStatus::Running, value);

    Field& log = plan.log;
    log.append(separator());
    if (does.heading) log.append(QLatin1String(does.heading));
    for (const LoggedValue& v : does.values)
        log.append(QLatin1String(v.label) + d.*v.value);
    const StepOutcome outcome = co_await (m_steps.*does.step)();
    log.append(separator());
    log.append(QString());
    if (plan.results) plan.results->append(unitResultLine(d, outcome.result));
    if (tracked)
        record(serial, slot.box, *tracked, uncoupling ? StepStatus::NotRun : statusOf(outcome),
               uncoupling ? QString() : value);
    co_return outcome.result == StepResult::Failed;
}

// ---- The RF log file ----

QString CommissioningRuns::rfLogPath() const {
    return QDir(m_s.folders.sProjectFolder)
        .filePath(m_frame.dspProjectNaam.text() + QStringLiteral(".rflog"));
}

bool CommissioningRuns::saveRfLog() {
    const QString path = rfLogPath();
    // The project name is the file name: one that reaches outside the projects folder is not used.
    if (QFileInfo(path).absolutePath() != QDir(m_s.folders.sProjectFolder).absolutePath()) {
        m_s.message.error(QStringLiteral("The RF log cannot be saved under the project name ") +
                          m_frame.dspProjectNaam.text());
        return false;
    }
    QString text;
    for (const QString& line : m_upload.RFLog.items())
        text += line + QStringLiteral("\r\n");
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(encodeText(text)) >= 0 && file.commit();
    if (!written) {
        file.cancelWriting();
        m_s.message.error(QStringLiteral("Could not write the RF log file ") +
                          QDir::toNativeSeparators(path));
    }
    return written;
}

} // namespace veltrix
