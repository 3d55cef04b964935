// The runs' side of the upload state: what each step of each device concluded, kept in the state
// table and its file, and "Retry failed", which runs the phases over what is not done yet.
#include "app/scope_exit.h"
#include "commissioning/commissioning_runs.h"
#include "project/exhaust_boxes_page.h"
#include "project/project_controller.h"
#include "project/project_records.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <iterator>
#include <utility>

namespace veltrix {

namespace {

bool sameSerial(const QString& serial, const QString& line) {
    return !serial.isEmpty() && serial.compare(line, Qt::CaseInsensitive) == 0;
}

QString addressText(const QString& site, const QString& group, const QString& id) {
    return threeDigits(site) + QLatin1Char(' ') + group.toUpper() + QLatin1Char(' ') + threeDigits(id);
}

} // namespace

// ---- The state table ----

QString CommissioningRuns::uploadStatePath() const {
    const QString path =
        QDir(m_s.folders.sProjectFolder).filePath(m_frame.dspProjectNaam.text() + QStringLiteral(".upstate"));
    // The project name is the file name: one that reaches outside the projects folder is not used.
    if (QFileInfo(path).absolutePath() != QDir(m_s.folders.sProjectFolder).absolutePath()) return {};
    return path;
}

void CommissioningRuns::loadUploadState() {
    const QString path = uploadStatePath();
    if (path.isEmpty())
        m_state.clear();
    else if (!m_state.load(path))
        m_s.message.attention(
            QStringLiteral("The upload state file could not be read, every step shows as not run: ") +
            QDir::toNativeSeparators(path));
    refreshUploadState();
}

bool CommissioningRuns::saveUploadState() {
    const QString path = uploadStatePath();
    m_stateUnsaved = !path.isEmpty() && !m_state.save(path);
    return !m_stateUnsaved;
}

void CommissioningRuns::reportUnsavedState() {
    if (!std::exchange(m_stateUnsaved, false)) return;
    // An error the run already shows (the RF log not written, say) is not covered by this one.
    if (m_s.message.colour() == MessageLine::colourName(MessageLine::Colour::Red)) return;
    m_s.message.error(QStringLiteral("Could not write the upload state file ") +
                      QDir::toNativeSeparators(uploadStatePath()));
}

QString CommissioningRuns::listOf(int boxSlot) const {
    const RFPROUDUCTCONFIGURATION& rf = m_projects.project().RFConfig;
    QStringList rooms;
    for (const RUIMTES& room : rf.ExhBox[std::size_t(boxSlot)].Ruimte) {
        if (room.sRuimteNaam.isEmpty()) continue;
        QStringList units;
        for (const TOESTELLEN& listed : room.Toestel) {
            if (listed.sSerialNr.isEmpty()) continue;
            QString unit = listed.sSerialNr;
            // The box lists a unit by its address: a unit that moved changes the list too.
            for (const TOESTELLEN& packed : rf.Toestel)
                if (packed.sSerialNr == listed.sSerialNr) {
                    unit += QStringLiteral(" (") + addressText(packed.sSite, packed.sGroup, packed.sID) +
                            QLatin1Char(')');
                    break;
                }
            units << unit;
        }
        rooms << room.sRuimteNaam + QStringLiteral(": ") + units.join(QStringLiteral(", "));
    }
    return rooms.join(QStringLiteral("; "));
}

UploadDevice CommissioningRuns::deviceOf(Slot slot) const {
    const RFPROUDUCTCONFIGURATION& rf = m_projects.project().RFConfig;
    UploadDevice d;
    d.box = slot.box;
    const auto at = [&d](UploadStep step) -> std::optional<QString>& { return d.values[std::size_t(step)]; };
    if (slot.box) {
        const EXHBOX& box = rf.ExhBox[std::size_t(slot.index)];
        d.serial = box.sSerialNr;
        d.address = addressText(box.sSite, box.sGroup, box.sID);
        at(UploadStep::BoxType) = threeDigits(double(box.nBoxTypeSuggested));
        const QString list = listOf(slot.index);
        for (UploadStep step : {UploadStep::BoxClear, UploadStep::BoxAdds, UploadStep::BoxRestart})
            at(step) = list;
    } else {
        const TOESTELLEN& unit = rf.Toestel[std::size_t(slot.index)];
        d.serial = unit.sSerialNr;
        d.address = addressText(unit.sSite, unit.sGroup, unit.sID);
        at(UploadStep::Qnom) = threeDigits(double(unit.fQnomToSet));
    }
    at(UploadStep::Coupling) = d.address;
    return d;
}

void CommissioningRuns::refreshUploadState() {
    // The devices in the order the phases reach them: each line of the product list, its units
    // first, then its boxes.
    const RFPROUDUCTCONFIGURATION& rf = m_projects.project().RFConfig;
    std::vector<UploadDevice> devices;
    QStringList seen;
    for (const QString& line : m_products.ListSerialNumbers.items()) {
        for (int u = 0; u < int(std::size(rf.Toestel)); ++u)
            if (sameSerial(rf.Toestel[std::size_t(u)].sSerialNr, line))
                devices.push_back(deviceOf({false, u}));
        for (int b = 0; b < kBoxesUsed; ++b)
            if (sameSerial(rf.ExhBox[std::size_t(b)].sSerialNr, line)) devices.push_back(deviceOf({true, b}));
    }
    m_state.setDevices(std::move(devices));
}

std::optional<UploadStep> CommissioningRuns::stepOf(Phase phase) {
    switch (phase) {
    case Phase::Connect:
        return UploadStep::Coupling;
    case Phase::Qnom:
        return UploadStep::Qnom;
    case Phase::BoxType:
        return UploadStep::BoxType;
    case Phase::BoxLists:
    case Phase::FineTuning:
    case Phase::NormalMode:
        break;
    }
    return std::nullopt;
}

StepStatus CommissioningRuns::statusOf(const StepOutcome& outcome) {
    switch (outcome.result) {
    case StepResult::Ok:
        return StepStatus::Ok;
    case StepResult::Failed:
        return StepStatus::Failed;
    case StepResult::Stopped:
    case StepResult::Ended:
        break;
    }
    // Stopped before it concluded: still to be done.
    return StepStatus::NotRun;
}

void CommissioningRuns::record(const QString& serial, bool box, UploadStep step, StepStatus status,
                               const QString& value) {
    m_state.set(serial, box, step, status, value);
    // Kept on disk as each step ends, so that an unplug or a crash leaves what was done; a file that
    // cannot be written is said once, when the run ends, not over every step's result.
    if (status != StepStatus::Running) (void)saveUploadState();
}

void CommissioningRuns::colourFromState(Phase phase) {
    Field* panel = phase == Phase::Connect   ? &m_upload.pconnectall
                   : phase == Phase::Qnom    ? &m_upload.psetqnom
                   : phase == Phase::BoxType ? &m_upload.psetboxtype
                                             : &m_upload.paddrefunits;
    const std::vector<UploadStep> steps =
        phase == Phase::BoxLists
            ? std::vector<UploadStep>{UploadStep::BoxClear, UploadStep::BoxAdds, UploadStep::BoxRestart}
            : std::vector<UploadStep>{*stepOf(phase)};
    bool ok = true;
    for (const UploadDevice& d : m_state.devices())
        for (UploadStep step : steps)
            ok = ok && !m_state.needsWork(d, step);
    colourPanel(*panel, ok ? 0 : 1);
}

// ---- Retry failed ----

CommissioningRuns::Work CommissioningRuns::retryWork(Phase phase, Slot slot) const {
    const UploadDevice d = deviceOf(slot);
    if (phase == Phase::BoxLists) {
        if (!slot.box) return Work::Skip;
        if (!m_state.listComplete(d)) return Work::Full;
        return m_state.needsWork(d, UploadStep::BoxRestart) ? Work::RestartOnly : Work::Skip;
    }
    const std::optional<UploadStep> step = stepOf(phase);
    return step && m_state.needsWork(d, *step) ? Work::Full : Work::Skip;
}

QCoro::Task<> CommissioningRuns::btnRetryFailedClick() {
    refreshUploadState();
    // What each phase is to redo, decided before anything is sent: a box whose coupling is retried
    // still gets the list work it was due.
    constexpr std::array<Phase, 4> kPhases = {Phase::Connect, Phase::Qnom, Phase::BoxType, Phase::BoxLists};
    std::array<QHash<QString, Work>, kPhases.size()> plan;
    QHash<QString, QStringList> stepsOf;
    const RFPROUDUCTCONFIGURATION& rf = m_projects.project().RFConfig;
    QStringList order;
    for (const UploadDevice& d : m_state.devices())
        order << d.serial.toUpper();
    for (std::size_t i = 0; i < kPhases.size(); ++i) {
        for (int u = 0; u < int(std::size(rf.Toestel)); ++u) {
            const Slot slot{false, u};
            const QString serial = rf.Toestel[std::size_t(u)].sSerialNr.toUpper();
            if (!order.contains(serial)) continue;
            if (retryWork(kPhases[i], slot) == Work::Full) {
                plan[i].insert(serial, Work::Full);
                stepsOf[serial] << UploadState::stepName(*stepOf(kPhases[i]));
            }
        }
        for (int b = 0; b < kBoxesUsed; ++b) {
            const Slot slot{true, b};
            const QString serial = rf.ExhBox[std::size_t(b)].sSerialNr.toUpper();
            if (!order.contains(serial)) continue;
            const Work work = retryWork(kPhases[i], slot);
            if (work == Work::Skip) continue;
            plan[i].insert(serial, work);
            if (kPhases[i] != Phase::BoxLists)
                stepsOf[serial] << UploadState::stepName(*stepOf(kPhases[i]));
            else if (work == Work::Full)
                stepsOf[serial] << UploadState::stepName(UploadStep::BoxClear)
                                << UploadState::stepName(UploadStep::BoxAdds)
                                << UploadState::stepName(UploadStep::BoxRestart);
            else
                stepsOf[serial] << UploadState::stepName(UploadStep::BoxRestart);
        }
    }
    if (stepsOf.isEmpty()) {
        m_s.message.success(QStringLiteral("Nothing to retry: every step of every device is OK"));
        co_return;
    }

    Field& log = m_upload.RFLog;
    log.append(separator());
    log.append(QStringLiteral("Retrying the steps that failed or did not run : "));
    for (const UploadDevice& d : m_state.devices())
        if (const auto it = stepsOf.constFind(d.serial.toUpper()); it != stepsOf.cend())
            log.append(QStringLiteral("retry : ") + d.serial + QStringLiteral(" : ") +
                       it->join(QStringLiteral(", ")));
    log.append(separator());
    log.append(QString());

    warnIfNotConnected();
    m_retrying = true;
    ScopeExit outside([this]() { m_retrying = false; });
    for (std::size_t i = 0; i < kPhases.size() && !m_s.bClosing(); ++i) {
        if (plan[i].isEmpty()) continue;
        const QHash<QString, Work>& work = plan[i];
        const RFPROUDUCTCONFIGURATION* config = &rf;
        SlotFilter only = [&work, config](Slot slot) {
            const QString& serial = slot.box ? config->ExhBox[std::size_t(slot.index)].sSerialNr
                                             : config->Toestel[std::size_t(slot.index)].sSerialNr;
            return work.value(serial.toUpper(), Work::Skip);
        };
        if (kPhases[i] == Phase::Connect) m_steps.nConnectMode = 1;
        const bool completed = co_await runPhase(kPhases[i], std::move(only));
        colourFromState(kPhases[i]);
        // A stop ends the whole retry: what is left shows in the table for the next one.
        if (!completed) break;
    }
    if (m_s.bClosing()) log.append(closedLine());
    saveRfLog();
}

} // namespace veltrix
