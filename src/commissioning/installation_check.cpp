// "Verify installation": every device of the project asked whether it is coupled where the project
// puts it and what Q nom or type it holds, with the frames the steps use to read them back.
#include "commissioning/installation_check.h"

#include "app/numbers.h"
#include "app/scope_exit.h"
#include "commissioning/commissioning_runs.h"
#include "link/frame.h"
#include "link/scan_pass.h"
#include "project/project_controller.h"
#include "project/project_records.h"

#include <QJsonArray>

namespace veltrix {

namespace {

// How long a device has to answer the scan or a read.
constexpr qint64 kAnswerMs = 3000;

// Each step is mapped to the caption of the phase button that redoes it. The three box-list steps
// fall out of the switch and share the last return with any value outside the listed cases, so
// they get "Add ref units to box".
QString fixFor(UploadStep step) {
    switch (step) {
    case UploadStep::Coupling:
        return QStringLiteral("Connect all");
    case UploadStep::Qnom:
        return QStringLiteral("Set Qnom");
    case UploadStep::BoxType:
        return QStringLiteral("Set box type");
    case UploadStep::BoxClear:
    case UploadStep::BoxAdds:
    case UploadStep::BoxRestart:
        break;
    }
    return QStringLiteral("Add ref units to box");
}

} // namespace

// Only lines() uses this text, for a box. toJson() writes its own shorter note under "boxList".
QString DeviceCheck::boxListNote() {
    return QStringLiteral("box list: cannot be read back from the box, not checked");
}

// The first line gives the serial, the kind, the project address and OK or DIFFERS, which follows
// ok(), e.g. "... unit 003 A 001 : DIFFERS". One indented line follows for each difference.
QStringList DeviceCheck::lines() const {
    QStringList out;
    const QString kind = box ? QStringLiteral("box") : QStringLiteral("unit");
    out << QStringLiteral("%1 %2 %3 : %4")
               .arg(serial, kind, address, ok() ? QStringLiteral("OK") : QStringLiteral("DIFFERS"));
    // foundAddress is filled only for a coupled answer, so it is printed only in that case.
    if (answered && coupled) out << QStringLiteral("    coupled at ") + foundAddress;
    // The value line appears whenever the project holds a value. It reads "not read" when the
    // device was not coupled or gave no integer answer.
    if (expectedValue)
        out << QStringLiteral("    %1 : project %2, device %3")
                   .arg(box ? QStringLiteral("box type") : QStringLiteral("Q nom"), *expectedValue,
                        foundValue ? *foundValue : QStringLiteral("not read"));
    for (const Difference& d : differences)
        out << QStringLiteral("    %1 differs: project %2, found %3; fix: %4 (or Retry failed)")
                   .arg(UploadState::stepName(d.step), d.expected, d.found, d.fix);
    if (box) out << QStringLiteral("    ") + boxListNote();
    return out;
}

// This is the same content as lines(), for the command line. foundAddress and the found value are
// JSON null rather than empty strings when absent.
QJsonObject DeviceCheck::toJson() const {
    QJsonArray diffs;
    for (const Difference& d : differences)
        diffs.append(QJsonObject{{QStringLiteral("step"), UploadState::stepName(d.step)},
                                 {QStringLiteral("expected"), d.expected},
                                 {QStringLiteral("found"), d.found},
                                 {QStringLiteral("fix"), d.fix}});
    QJsonObject o{
        {QStringLiteral("serial"), serial},
        {QStringLiteral("kind"), box ? QStringLiteral("box") : QStringLiteral("unit")},
        {QStringLiteral("address"), address},
        {QStringLiteral("answered"), answered},
        {QStringLiteral("coupled"), coupled},
        {QStringLiteral("foundAddress"), answered && coupled ? QJsonValue(foundAddress) : QJsonValue()},
        {QStringLiteral("ok"), ok()},
        {QStringLiteral("differences"), diffs}};
    if (expectedValue)
        o.insert(box ? QStringLiteral("boxType") : QStringLiteral("qnom"),
                 QJsonObject{{QStringLiteral("expected"), *expectedValue},
                             {QStringLiteral("found"), foundValue ? QJsonValue(*foundValue) : QJsonValue()}});
    if (box) o.insert(QStringLiteral("boxList"), QStringLiteral("cannot be read back"));
    return o;
}

// The upload state is refreshed first so that devices() follows the project. Each device is then
// scanned and, when coupled, read back, and every outcome is written into the upload state through
// record(). A stop, closing or a failed scan send ends the loop, so fewer checks than devices can
// come back.
QCoro::Task<std::vector<DeviceCheck>> CommissioningRuns::verifyInstallation() {
    refreshUploadState();
    std::vector<DeviceCheck> checks;
    AnswerState& a = m_l.answers;
    // Every device's scan answer is taken, button pressed or not; the boxes come back as they were.
    const auto boxes = m_l.fields.filterBoxes();
    // All three filter boxes are cleared so that every device's scan answer is taken. The
    // ScopeExit puts the saved states back whichever way the coroutine leaves.
    bool filters[3];
    for (int i = 0; i < 3; ++i) {
        filters[i] = boxes[i]->checked();
        boxes[i]->setChecked(false);
    }
    ScopeExit restore([&]() {
        for (int i = 0; i < 3; ++i)
            boxes[i]->setChecked(filters[i]);
    });
    auto run = m_s.seq.begin();
    AttemptRunner sender(m_l, [this](const QString& line) { m_steps.log(line); });
    const RFPROUDUCTCONFIGURATION& rf = m_projects.project().RFConfig;
    const std::vector<UploadDevice> devices = m_state.devices();
    const auto stopped = [this]() { return m_s.bClosing() || m_steps.stopRequested(); };
    for (const UploadDevice& device : devices) {
        if (stopped()) break;
        m_addressedDevice = true;
        DeviceCheck c;
        c.serial = device.serial;
        c.box = device.box;
        c.address = device.address;
        const auto differs = [&c](UploadStep step, const QString& expected, const QString& found) {
            c.differences.push_back({step, expected, found, fixFor(step)});
        };

        // Coupled, and where: a fresh scan answer of this device (a stale one cannot count).
        int& state = device.box ? a.nExhConnectState : a.nRefConnectState;
        (device.box ? a.sExhConnectUID : a.sRefConnectUID) = device.serial;
        // The state is reset to -1 so that only an answer to this scan can change it. The wait
        // ends on any other value, on stop, or after kAnswerMs.
        state = -1;
        // If the scan cannot be sent, the loop ends before this device's check is pushed.
        if (!co_await sendScanPass(m_l)) break;
        (void)co_await run.waitFor([&state, &stopped]() { return state != -1 || stopped(); }, kAnswerMs);
        if (stopped()) break;
        // After the wait, -1 means no answer in time, 1 means coupled, and any other value means
        // it answered but is not coupled.
        c.answered = state != -1;
        c.coupled = state == 1;
        const int entry = a.sIDDATA.FindDeviceIDFromSlist(device.serial);
        QString site, group, id;
        // The address is built from the scan list entry as three-digit site, upper-case group and
        // three-digit id, e.g. "003 A 001". An entry index of 0 or below leaves it empty.
        if (c.coupled && entry > 0) {
            site = threeDigits(a.sIDDATA[entry].sSite);
            group = a.sIDDATA[entry].sGroup.toUpper();
            id = threeDigits(a.sIDDATA[entry].sID);
            c.foundAddress = site + QLatin1Char(' ') + group + QLatin1Char(' ') + id;
        }
        // At most one coupling difference is added, chosen in the order shown: no answer, then not
        // coupled, then the wrong address.
        if (!c.answered)
            differs(UploadStep::Coupling, device.address, QStringLiteral("no answer to the scan"));
        else if (!c.coupled)
            differs(UploadStep::Coupling, device.address, QStringLiteral("not coupled"));
        else if (c.foundAddress != device.address)
            differs(UploadStep::Coupling, device.address, QStringLiteral("coupled at ") + c.foundAddress);
        // At this point only coupling differences exist, so an empty list means the coupling is
        // Ok.
        record(device.serial, device.box, UploadStep::Coupling,
               c.differences.empty() ? StepStatus::Ok : StepStatus::Failed, device.address);

        // Its Q nom or its type, read where it answers.
        const UploadStep step = device.box ? UploadStep::BoxType : UploadStep::Qnom;
        // A box's expected type is the suggested type of the project box with the same serial,
        // matched case-insensitively. When no box matches, it stays empty and the read is skipped.
        if (device.box) {
            for (const EXHBOX& box : rf.ExhBox)
                if (box.sSerialNr.compare(device.serial, Qt::CaseInsensitive) == 0)
                    c.expectedValue = box.sBoxTypeSuggested;
        } else {
            c.expectedValue = device.values[std::size_t(UploadStep::Qnom)];
        }
        // The read goes to the site, group and id found by the scan, that is, where the device
        // really answers.
        if (c.coupled && c.expectedValue) {
            // The shown field is cleared first so that an earlier device's value cannot pass for
            // this one's answer.
            Field& shown = device.box ? m_l.fields.EXHBoxType : m_l.fields.dspQnom;
            // Only this device's answer may be taken for its value.
            if (device.box)
                shown.setIndex(-1);
            else
                shown.setText(QString());
            const auto value = [&shown, &device]() {
                return device.box ? shown.currentItem() : shown.text();
            };
            sender.sendFrame(
                frame::addressed(site, device.box ? QStringLiteral("EXH") : QStringLiteral("VNU"), id, group,
                                 device.box ? QStringLiteral("REA262") : QStringLiteral("REA021")));
            (void)co_await run.waitFor(
                [&value, &stopped]() { return toInt(value()).has_value() || stopped(); }, kAnswerMs);
            if (stopped()) break;
            // The value counts as found only when it parses as an integer. The wait above ends on
            // the same test.
            if (toInt(value())) c.foundValue = value();
            if (!c.foundValue)
                differs(step, *c.expectedValue, QStringLiteral("no answer to the read"));
            else if (!sameWholeNumber(*c.foundValue, *c.expectedValue))
                differs(step, *c.expectedValue, *c.foundValue);
            const bool valueOk = c.foundValue && sameWholeNumber(*c.foundValue, *c.expectedValue);
            // The step's status is Ok only when a value was read and matches as a whole number.
            record(device.serial, device.box, step, valueOk ? StepStatus::Ok : StepStatus::Failed,
                   *device.values[std::size_t(step)]);
        }
        // A device is pushed only after both of its parts finish. A break earlier leaves it out of
        // the result.
        checks.push_back(c);
    }
    co_return checks;
}

QCoro::Task<> CommissioningRuns::btnVerifyInstallationClick() {
    Field& log = m_upload.RFLog;
    log.append(separator());
    log.append(QStringLiteral("Verify installation : "));
    warnIfNotConnected();
    const std::vector<DeviceCheck> checks = co_await verifyInstallation();
    if (m_s.bClosing()) co_return;
    // Each check's lines go to the RF log, and every check with at least one difference adds one
    // to the count.
    int differing = 0;
    for (const DeviceCheck& c : checks) {
        for (const QString& line : c.lines())
            log.append(line);
        differing += c.ok() ? 0 : 1;
    }
    // devices() is read again here, so the run counts as complete only when there was no stop and
    // there is one check per device in the current list.
    const bool complete = !m_steps.stopRequested() && checks.size() == m_state.devices().size();
    m_steps.clearStop();
    // This line is logged for any incomplete run.
    if (!complete) log.append(QStringLiteral("user pressed stop"));
    log.append(separator());
    log.append(QString());
    const QString summary = QStringLiteral("Verify installation: %1 of %2 devices differ from the project")
                                .arg(differing)
                                .arg(checks.size());
    // The summary shows success only for a complete run with no differences. For example, "0 of 5"
    // after a stop is shown as an error.
    if (differing == 0 && complete)
        m_s.message.success(summary);
    else
        m_s.message.error(summary);
}

} // namespace veltrix
