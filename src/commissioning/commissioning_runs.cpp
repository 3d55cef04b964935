#include "commissioning/commissioning_runs.h"

#include "app/scope_exit.h"
#include "app/text_codec.h"
#include "project/exhaust_boxes_page.h"
#include "project/project_controller.h"
#include "project/project_records.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace veltrix {

namespace {

const QString kEmpty;

bool usesUnits(CommissioningRuns::Phase phase) {
    using P = CommissioningRuns::Phase;
    return phase == P::Connect || phase == P::Qnom || phase == P::FineTuning || phase == P::NormalMode;
}

bool usesBoxes(CommissioningRuns::Phase phase) {
    using P = CommissioningRuns::Phase;
    return phase == P::Connect || phase == P::BoxType || phase == P::BoxLists;
}

bool matches(const QString& serial, const QString& line) {
    return !serial.isEmpty() && serial.compare(line, Qt::CaseInsensitive) == 0;
}

} // namespace

CommissioningRuns::CommissioningRuns(LinkSession& link, ProjectController& projects, ExhaustBoxesPage& boxes,
                                     Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_projects(projects), m_boxes(boxes), m_dialogs(dialogs),
      m_upload(link.app.main), m_fineTuning(link.app.main), m_steps(link, m_upload) {
    FieldRegistry& f = m_s.main;
    const auto run = [this, &f](const char* button, QCoro::Task<> (CommissioningRuns::*handler)()) {
        f.setHandler(QLatin1String(button) + QStringLiteral("Click"),
                     [this, button, handler]() { startExclusive(button, handler); });
    };
    run("Start", &CommissioningRuns::StartClick);
    run("btnConnectAllDevicesToRF", &CommissioningRuns::btnConnectAllDevicesToRFClick);
    run("btnDisConnectAllDevicesFromRF", &CommissioningRuns::btnDisConnectAllDevicesFromRFClick);
    run("btnStartRFConfig", &CommissioningRuns::btnStartRFConfigClick);
    run("btnSetQnomViaRF", &CommissioningRuns::btnSetQnomViaRFClick);
    run("btnSetBoxTypeViaRF", &CommissioningRuns::btnSetBoxTypeViaRFClick);
    run("btnAddRefUnitsToBoxes", &CommissioningRuns::btnAddRefUnitsToBoxesClick);
    run("btnSetDevicesIntoFineTuning", &CommissioningRuns::btnSetDevicesIntoFineTuningClick);
    run("btnStopFineTuning", &CommissioningRuns::btnStopFineTuningClick);

    // The single-device steps on their own (hidden) buttons act on the device last addressed.
    using Step = QCoro::Task<StepOutcome> (CommissioningSteps::*)();
    const std::pair<const char*, Step> steps[] = {
        {"btnConnectVNUSerialToSGI", &CommissioningSteps::btnConnectVNUSerialToSGIClick},
        {"btnConnectREFSerialToSGI", &CommissioningSteps::btnConnectREFSerialToSGIClick},
        {"btnSetQnomRefUnit", &CommissioningSteps::btnSetQnomRefUnitClick},
        {"btnSetBoxTypeRF", &CommissioningSteps::btnSetBoxTypeRFClick},
        {"btnClearBoxList", &CommissioningSteps::btnClearBoxListClick},
        {"btnAddRefUnitToExhBoxList", &CommissioningSteps::btnAddRefUnitToExhBoxListClick},
        {"btnRestartEXHBox", &CommissioningSteps::btnRestartEXHBoxClick},
        {"btnSetUnitsIntoFineTuning", &CommissioningSteps::btnSetUnitsIntoFineTuningClick},
        {"btnSetUnitsIntoNormalMode", &CommissioningSteps::btnSetUnitsIntoNormalModeClick}};
    // Named copies, not a structured binding: clang 14 (the fuzz build) cannot capture those.
    for (const auto& entry : steps) {
        const char* const button = entry.first;
        const Step step = entry.second;
        f.setHandler(QLatin1String(button) + QStringLiteral("Click"), [this, button, step]() {
            if (m_busy || m_blocked) return;
            m_s.tasks.spawn(QLatin1String(button), exclusive([this, step]() -> QCoro::Task<> {
                                m_addressedDevice = true;
                                co_await (m_steps.*step)();
                            }));
        });
    }

    for (const char* stop : {"BitBtn39Click", "btnStopFineTuningRunClick", "btnStopNormalModeRunClick"})
        f.setHandler(QLatin1String(stop), [this]() { BitBtn39Click(); });
    for (Field* memo : {&m_upload.RFLog, &m_fineTuning.RFLog2, &m_fineTuning.RFLog3})
        f.setHandler(memo->name() + QStringLiteral("DblClick"), [memo]() { memo->clear(); });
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
    for (Field* button :
         {&m_upload.Start, &m_upload.btnConnectAllDevicesToRF, &m_upload.btnDisConnectAllDevicesFromRF,
          &m_upload.btnStartRFConfig, &m_upload.btnSetQnomViaRF, &m_upload.btnSetBoxTypeViaRF,
          &m_upload.btnAddRefUnitsToBoxes, &m_upload.btnConnectVNUSerialToSGI,
          &m_upload.btnConnectREFSerialToSGI, &m_upload.btnSetQnomRefUnit, &m_upload.btnSetBoxTypeRF,
          &m_upload.btnClearBoxList, &m_upload.btnAddRefUnitToExhBoxList, &m_upload.btnRestartEXHBox,
          &m_upload.btnSetUnitsIntoFineTuning, &m_upload.btnSetUnitsIntoNormalMode,
          &m_fineTuning.btnSetDevicesIntoFineTuning, &m_fineTuning.btnStopFineTuning})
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

// ---- The phase skeleton ----

Field& CommissioningRuns::logOf(Phase phase) {
    if (phase == Phase::FineTuning) return m_fineTuning.RFLog2;
    if (phase == Phase::NormalMode) return m_fineTuning.RFLog3;
    return m_upload.RFLog;
}

Field* CommissioningRuns::resultsOf(Phase phase) {
    if (phase == Phase::FineTuning) return &m_fineTuning.FineTuningUnits;
    if (phase == Phase::NormalMode) return &m_fineTuning.NormalModeUnits;
    return nullptr;
}

Field& CommissioningRuns::progressOf(Phase phase) {
    if (phase == Phase::FineTuning) return m_fineTuning.FineTuningProgress;
    if (phase == Phase::NormalMode) return m_fineTuning.NormalModeProgress;
    return m_upload.UploadProgress;
}

void CommissioningRuns::showProgress(Phase phase, int done, int total, const QString& device) {
    const int failed = m_failedDevices;
    QString title;
    switch (phase) {
    case Phase::Connect:
        title = m_steps.nConnectMode != 0 ? QStringLiteral("Connect all") : QStringLiteral("Disconnect all");
        break;
    case Phase::Qnom:
        title = QStringLiteral("Set Q nom");
        break;
    case Phase::BoxType:
        title = QStringLiteral("Set box type");
        break;
    case Phase::BoxLists:
        title = QStringLiteral("Add ref units to boxes");
        break;
    case Phase::FineTuning:
        title = QStringLiteral("Finetuning mode");
        break;
    case Phase::NormalMode:
        title = QStringLiteral("Normal mode");
        break;
    }
    if (m_startStep > 0) title = QStringLiteral("Step %1 of 4, %2").arg(m_startStep).arg(title);
    if (!m_l.link.bConnected()) title = QStringLiteral("Radio module not connected! ") + title;
    Field& bar = progressOf(phase);
    bar.setRange(0, std::max(total, 1));
    // The bar shows what is done, never the device still being worked on.
    bar.setPosition(total == 0 ? 1 : done);
    // Devices that failed are counted where the technician looks, and the bar turns red: "4 of 4
    // devices done" over a run where nothing answered would read as a success.
    const QString failures = failed == 0 ? QString() : QStringLiteral(", %1 failed").arg(failed);
    if (total == 0)
        bar.setText(title + QStringLiteral(": no devices"));
    else if (device.isEmpty())
        bar.setText(title + QStringLiteral(": %1 of %2 devices done").arg(done).arg(total) + failures);
    else
        bar.setText(title + QStringLiteral(": device %1 of %2, %3").arg(done + 1).arg(total).arg(device) +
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

QCoro::Task<bool> CommissioningRuns::runPhase(Phase phase) {
    CommissioningErrors& e = m_steps.errors;
    switch (phase) {
    case Phase::Connect:
        e.nConnectErrors = 0;
        break;
    case Phase::Qnom:
        e.nQnomErrors = 0;
        break;
    case Phase::BoxType:
        e.nBoxTypeErrors = 0;
        break;
    case Phase::BoxLists:
        e.nBoxListErrors = 0;
        break;
    case Phase::FineTuning:
    case Phase::NormalMode:
        m_fineTuning.pnormalmode.setColor(QStringLiteral("white"));
        m_fineTuning.pfinetuning.setColor(QStringLiteral("white"));
        (phase == Phase::FineTuning ? e.nFineTuneErrors : e.nNormalModeErrors) = 0;
        break;
    }
    if (m_startStep == 0) warnIfNotConnected();
    m_failedDevices = 0;
    Field* results = resultsOf(phase);
    if (results) results->setItems({});

    Project& p = m_projects.project();
    RFPROUDUCTCONFIGURATION& rf = p.RFConfig;
    Field& list = m_projects.boxesPage().ListSerialNumbers;
    Field& log = logOf(phase);
    const QStringList lines = list.items();
    int total = 0;
    for (const QString& line : lines) {
        if (usesUnits(phase))
            for (const TOESTELLEN& unit : rf.Toestel)
                total += matches(unit.sSerialNr, line) ? 1 : 0;
        if (usesBoxes(phase))
            for (int b = 0; b < kBoxesUsed; ++b)
                total += matches(rf.ExhBox[std::size_t(b)].sSerialNr, line) ? 1 : 0;
    }
    int done = 0;
    showProgress(phase, done, total, kEmpty);

    // After every slot, whether it matched or not.
    const auto stopped = [this, &log, results]() {
        // A closing window ends the run without a word: nothing more may be sent.
        if (m_s.bClosing()) return true;
        if (!m_steps.stopRequested()) return false;
        m_steps.clearStop();
        if (results) results->append(QStringLiteral("user pressed stop"));
        log.append(separator());
        log.append(QStringLiteral("user pressed stop"));
        log.append(separator());
        return true;
    };
    AddressedDevice& d = m_steps.device;
    for (int i = 0; i < int(lines.size()); ++i) {
        list.setIndex(i);
        m_boxes.ListSerialNumbersClick();
        const QString line = lines.at(i);
        if (usesUnits(phase)) {
            for (const TOESTELLEN& unit : rf.Toestel) {
                if (matches(unit.sSerialNr, line)) {
                    d.sSerialNrToConnect = unit.sSerialNr;
                    d.sSiteToConnect = threeDigits(unit.sSite);
                    d.sGroupToConnect = unit.sGroup.toUpper();
                    d.sIDToConnect = threeDigits(unit.sID);
                    d.sQnomToSet = threeDigits(double(unit.fQnomToSet));
                    showProgress(phase, done, total, unit.sSerialNr);
                    log.append(separator());
                    if (phase == Phase::Connect) {
                        log.append(QStringLiteral("Starting to connect ref unit : "));
                    } else if (phase == Phase::Qnom) {
                        log.append(QStringLiteral("Starting to set ref unit Q nom value : "));
                    } else if (phase == Phase::FineTuning) {
                        log.append(QStringLiteral("Starting to set ref unit into finetuning mode : "));
                    }
                    m_addressedDevice = true;
                    StepOutcome outcome;
                    if (phase == Phase::Qnom) {
                        log.append(QStringLiteral("sSerialNr : ") + d.sSerialNrToConnect);
                        log.append(QStringLiteral("sSite : ") + d.sSiteToConnect);
                        log.append(QStringLiteral("sGroup : ") + d.sGroupToConnect);
                        log.append(QStringLiteral("sID : ") + d.sIDToConnect);
                        log.append(QStringLiteral("sQnomToSet : ") + d.sQnomToSet);
                        outcome = co_await m_steps.btnSetQnomRefUnitClick();
                    } else {
                        log.append(QStringLiteral("sSerialNrToConnect : ") + d.sSerialNrToConnect);
                        log.append(QStringLiteral("sSiteToConnect : ") + d.sSiteToConnect);
                        log.append(QStringLiteral("sGroupToConnect : ") + d.sGroupToConnect);
                        log.append(QStringLiteral("sIDToConnect : ") + d.sIDToConnect);
                        if (phase == Phase::Connect)
                            outcome = co_await m_steps.btnConnectVNUSerialToSGIClick();
                        else if (phase == Phase::FineTuning)
                            outcome = co_await m_steps.btnSetUnitsIntoFineTuningClick();
                        else
                            outcome = co_await m_steps.btnSetUnitsIntoNormalModeClick();
                    }
                    log.append(separator());
                    log.append(QString());
                    if (outcome.result == StepResult::Failed) ++m_failedDevices;
                    if (results) results->append(unitResultLine(d, outcome.result));
                    showProgress(phase, ++done, total, kEmpty);
                }
                if (stopped()) co_return false;
            }
        }
        if (usesBoxes(phase)) {
            for (int b = 0; b < kBoxesUsed; ++b) {
                const EXHBOX& box = rf.ExhBox[std::size_t(b)];
                if (matches(box.sSerialNr, line)) {
                    d.sSerialNrToConnect = box.sSerialNr;
                    d.sSiteToConnect = threeDigits(box.sSite);
                    d.sGroupToConnect = box.sGroup.toUpper();
                    d.sIDToConnect = threeDigits(box.sID);
                    d.sBoxTypeToSet = threeDigits(double(box.nBoxTypeSuggested));
                    d.sBoxTypeExpected = box.sBoxTypeSuggested;
                    showProgress(phase, done, total, box.sSerialNr);
                    m_addressedDevice = true;
                    bool failed = false;
                    if (phase == Phase::BoxLists) {
                        failed = co_await boxListFor(b);
                    } else {
                        log.append(separator());
                        if (phase == Phase::Connect) {
                            log.append(QStringLiteral("Starting to connect exhbox : "));
                            log.append(QStringLiteral("sSerialNrToConnect : ") + d.sSerialNrToConnect);
                            log.append(QStringLiteral("sSiteToConnect : ") + d.sSiteToConnect);
                            log.append(QStringLiteral("sGroupToConnect : ") + d.sGroupToConnect);
                            log.append(QStringLiteral("sIDToConnect : ") + d.sIDToConnect);
                            const StepOutcome outcome = co_await m_steps.btnConnectREFSerialToSGIClick();
                            failed = outcome.result == StepResult::Failed;
                        } else {
                            log.append(QStringLiteral("Starting to set exhbox type : "));
                            log.append(QStringLiteral("sSerialNr : ") + d.sSerialNrToConnect);
                            log.append(QStringLiteral("sSite : ") + d.sSiteToConnect);
                            log.append(QStringLiteral("sGroup : ") + d.sGroupToConnect);
                            log.append(QStringLiteral("sID : ") + d.sIDToConnect);
                            log.append(QStringLiteral("sBoxTypeToSet : ") + d.sBoxTypeToSet);
                            const StepOutcome outcome = co_await m_steps.btnSetBoxTypeRFClick();
                            failed = outcome.result == StepResult::Failed;
                        }
                        log.append(separator());
                        log.append(QString());
                    }
                    if (failed) ++m_failedDevices;
                    showProgress(phase, ++done, total, kEmpty);
                }
                if (stopped()) co_return false;
            }
        }
    }
    co_return true;
}

QCoro::Task<bool> CommissioningRuns::boxListFor(int boxSlot) {
    Project& p = m_projects.project();
    EXHBOX& box = p.RFConfig.ExhBox[std::size_t(boxSlot)];
    AddressedDevice& d = m_steps.device;
    const auto log = [this](const QString& line) { m_steps.log(line); };
    log(separator());
    log(QStringLiteral("First clearing exhbox : "));
    log(QStringLiteral("sSerialNr : ") + d.sSerialNrToConnect);
    bool failed = false;
    const auto note = [&failed](const StepOutcome& outcome) {
        if (outcome.result == StepResult::Failed) failed = true;
    };
    note(co_await m_steps.btnClearBoxListClick());
    // Closed during the clear or its rest: the list is not to be filled or the box restarted.
    if (m_s.bClosing()) co_return failed;
    if (m_l.answers.bExhListCleared) {
        log(QStringLiteral("exh box list clear ok"));
        log(QString());
        log(QStringLiteral("Starting to add list to exhbox : "));
        log(QStringLiteral("sSerialNr : ") + d.sSerialNrToConnect);
        log(QStringLiteral("sSite : ") + d.sSiteToConnect);
        log(QStringLiteral("sGroup : ") + d.sGroupToConnect);
        log(QStringLiteral("sID : ") + d.sIDToConnect);
        for (int r = 0; r < kBoxRoomsUsed; ++r) {
            RUIMTES& boxRoom = box.Ruimte[std::size_t(r)];
            if (boxRoom.sRuimteNaam.isEmpty()) continue;
            log(QStringLiteral("Ruimtenaam : ") + boxRoom.sRuimteNaam);
            log(QStringLiteral("Ruimte : ") + QString::number(r));
            for (int x = 0; x < kBoxRoomUnits; ++x) {
                TOESTELLEN& listed = boxRoom.Toestel[std::size_t(x)];
                if (listed.sSerialNr.isEmpty()) continue;
                for (int z = 0; z < kRoomsUsed; ++z) {
                    const RUIMTES& room = p.Ruimte[std::size_t(z)];
                    if (room.sRuimteNaam.isEmpty() ||
                        room.sRuimteNaam.compare(boxRoom.sRuimteNaam, Qt::CaseInsensitive) != 0)
                        continue;
                    for (int u = 0; u < kBoxRoomUnits; ++u) {
                        const TOESTELLEN& unit = room.Toestel[std::size_t(u)];
                        if (unit.sSerialNr != listed.sSerialNr) continue;
                        listed.sSite = threeDigits(unit.sSite);
                        listed.sID = threeDigits(unit.sID);
                        listed.sGroup = unit.sGroup.toUpper();
                        log(QStringLiteral("    toestel : ") + QString::number(x));
                        log(QStringLiteral("    sSerialNr : ") + listed.sSerialNr);
                        log(QStringLiteral("    sSite : ") + listed.sSite);
                        log(QStringLiteral("    sGroup : ") + listed.sGroup);
                        log(QStringLiteral("    sID : ") + listed.sID);
                        // The box is addressed by its serial; the unit it is to list by group and id.
                        d.sGroupToConnect = listed.sGroup;
                        d.sIDToConnect = listed.sID;
                        note(co_await m_steps.btnAddRefUnitToExhBoxListClick());
                        log(QStringLiteral("    -------------"));
                        if (m_s.bClosing()) co_return failed;
                    }
                }
            }
        }
    }
    log(QStringLiteral("Restarting exhbox : "));
    note(co_await m_steps.btnRestartEXHBoxClick());
    log(separator());
    log(QString());
    co_return failed;
}

// ---- The RF log file ----

QString CommissioningRuns::rfLogPath() const {
    return QDir(m_s.folders.sProjectFolder)
        .filePath(m_s.frame.dspProjectNaam.text() + QStringLiteral(".rflog"));
}

bool CommissioningRuns::saveRfLog() {
    const QString path = rfLogPath();
    // The project name is the file name: one that reaches outside the projects folder is not used.
    if (QFileInfo(path).absolutePath() != QDir(m_s.folders.sProjectFolder).absolutePath()) {
        m_s.message.error(QStringLiteral("The RF log cannot be saved under the project name ") +
                          m_s.frame.dspProjectNaam.text());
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
