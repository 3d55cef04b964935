// The box-list work of the upload: a box's list cleared, filled with the units of its rooms and the
// box restarted, each step's result kept in the upload state.
#include "commissioning/commissioning_runs.h"
#include "project/project_controller.h"
#include "project/project_records.h"

namespace veltrix {

QCoro::Task<bool> CommissioningRuns::boxListFor(int boxSlot, bool restartOnly) {
    AddressedDevice& d = m_steps.device;
    const auto log = [this](const QString& line) { m_steps.log(line); };
    const QString serial = d.sSerialNrToConnect;
    const QString list = listOf(boxSlot);
    const auto mark = [&](UploadStep step, StepStatus status) { record(serial, true, step, status, list); };
    bool failed = false;
    const auto note = [&failed](const StepOutcome& outcome) {
        if (outcome.result == StepResult::Failed) failed = true;
    };
    log(separator());
    // A box whose list is complete needs only its restart (a retry after a failed one).
    if (!restartOnly) co_await fillBoxList(boxSlot, failed);
    if (m_s.bClosing()) co_return failed;
    log(QStringLiteral("Restarting exhbox : "));
    mark(UploadStep::BoxRestart, StepStatus::Running);
    const StepOutcome restart = co_await m_steps.btnRestartEXHBoxClick();
    note(restart);
    mark(UploadStep::BoxRestart, statusOf(restart));
    log(separator());
    log(QString());
    co_return failed;
}

QCoro::Task<> CommissioningRuns::fillBoxList(int boxSlot, bool& failed) {
    Project& p = m_projects.project();
    EXHBOX& box = p.RFConfig.ExhBox[std::size_t(boxSlot)];
    AddressedDevice& d = m_steps.device;
    const auto log = [this](const QString& line) { m_steps.log(line); };
    const QString serial = d.sSerialNrToConnect;
    const QString list = listOf(boxSlot);
    const auto mark = [&](UploadStep step, StepStatus status) { record(serial, true, step, status, list); };
    const auto note = [&failed](const StepOutcome& outcome) {
        if (outcome.result == StepResult::Failed) failed = true;
    };
    log(QStringLiteral("First clearing exhbox : "));
    log(QStringLiteral("sSerialNr : ") + d.sSerialNrToConnect);
    // A clear empties the list: whatever was added before is to be added again, and the box restarted.
    mark(UploadStep::BoxClear, StepStatus::Running);
    mark(UploadStep::BoxAdds, StepStatus::NotRun);
    mark(UploadStep::BoxRestart, StepStatus::NotRun);
    const StepOutcome clear = co_await m_steps.btnClearBoxListClick();
    note(clear);
    mark(UploadStep::BoxClear, statusOf(clear));
    // Closed during the clear or its rest: the list is not to be filled or the box restarted.
    if (m_s.bClosing()) co_return;
    if (m_l.answers.bExhListCleared) {
        mark(UploadStep::BoxAdds, StepStatus::Running);
        // The list is complete when every unit was added or was already listed.
        StepStatus adds = StepStatus::Ok;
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
                        const StepOutcome added = co_await m_steps.btnAddRefUnitToExhBoxListClick();
                        note(added);
                        const bool alreadyListed = added.result == StepResult::Ended &&
                                                   m_l.answers.nAddAnswerId == 1 &&
                                                   m_l.answers.nAddAnswerGroup == 0;
                        if (added.result == StepResult::Failed ||
                            (added.result == StepResult::Ended && !alreadyListed))
                            adds = StepStatus::Failed;
                        else if (added.result == StepResult::Stopped && adds == StepStatus::Ok)
                            adds = StepStatus::NotRun;
                        log(QStringLiteral("    -------------"));
                        if (m_s.bClosing()) {
                            mark(UploadStep::BoxAdds, StepStatus::NotRun);
                            co_return;
                        }
                    }
                }
            }
        }
        mark(UploadStep::BoxAdds, adds);
    }
}

} // namespace veltrix
