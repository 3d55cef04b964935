// Swapping a device of the project for a new one: the new device is found by its button, with the
// checks of the rooms and boxes pages, takes the old one's place (and a unit its maximum flow, read as
// for a new unit), and the old device is released when it still answers. The upload state then shows
// what the new device needs, and "Retry failed" does it.
#include "app/numbers.h"
#include "app/scope_exit.h"
#include "commissioning/commissioning_runs.h"
#include "link/frame.h"
#include "link/scan_pass.h"
#include "project/code_tables.h"
#include "project/exhaust_boxes_page.h"
#include "project/project_controller.h"
#include "project/project_records.h"
#include "project/refresh_units_page.h"

namespace veltrix {

namespace {

// How long the new device has to announce itself by its button.
constexpr qint64 kListenMs = 60'000;
constexpr qint64 kAnswerMs = 3000;

// Every copy of the serial in the project: the rooms' units, the boxes and the rooms they list.
void replaceSerial(Project& p, const QString& from, const QString& to, std::optional<float> qMax) {
    for (RUIMTES& room : p.Ruimte)
        for (TOESTELLEN& unit : room.Toestel)
            if (unit.sSerialNr == from) {
                unit.sSerialNr = to;
                if (qMax) unit.fQMax = *qMax;
            }
    for (EXHBOX& box : p.ExhBox) {
        if (box.sSerialNr == from) box.sSerialNr = to;
        for (RUIMTES& room : box.Ruimte)
            for (TOESTELLEN& unit : room.Toestel)
                if (unit.sSerialNr == from) unit.sSerialNr = to;
    }
}

bool inProject(const Project& p, const QString& serial) {
    for (const RUIMTES& room : p.Ruimte)
        for (const TOESTELLEN& unit : room.Toestel)
            if (unit.sSerialNr.compare(serial, Qt::CaseInsensitive) == 0) return true;
    for (const EXHBOX& box : p.ExhBox)
        if (box.sSerialNr.compare(serial, Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

QCoro::Task<> CommissioningRuns::btnSwapDeviceClick() {
    Project& p = m_projects.project();
    const QString old = m_products.dspSerialRF.text();
    std::optional<Slot> slot;
    for (int u = 0; u < int(std::size(p.RFConfig.Toestel)) && !slot; ++u)
        if (!old.isEmpty() && p.RFConfig.Toestel[std::size_t(u)].sSerialNr == old) slot = Slot{false, u};
    for (int b = 0; b < kBoxesUsed && !slot; ++b)
        if (!old.isEmpty() && p.RFConfig.ExhBox[std::size_t(b)].sSerialNr == old) slot = Slot{true, b};
    if (!slot) {
        m_s.message.error(QStringLiteral("Choose the device to swap in the product list first"));
        co_return;
    }
    const bool box = slot->box;
    const QString oldAddress = deviceOf(*slot).address;
    Field& log = m_upload.RFLog;
    log.append(separator());
    log.append(QStringLiteral("Swapping ") +
               (box ? QStringLiteral("exhbox : ") : QStringLiteral("ref unit : ")) + old);

    // The new device announces itself by its button, as on the rooms and boxes pages.
    AnswerState& a = m_l.answers;
    a.sCapturedUID.clear();
    a.nLastUnitKind = 0;
    a.bUIDCaptured = false;
    a.bCaptureNextUID = true;
    ScopeExit listenNoMore([&a]() { a.bCaptureNextUID = false; });
    m_s.message.attention(QStringLiteral("press the button of the new device"));
    auto run = m_s.seq.begin();
    const auto stopped = [this]() { return m_s.bClosing() || m_steps.stopRequested(); };
    (void)co_await run.waitFor([&a, &stopped]() { return a.bUIDCaptured || stopped(); }, kListenMs);
    if (m_s.bClosing()) co_return;
    const auto refuse = [&](const QString& why) {
        m_steps.clearStop();
        m_s.message.error(why);
        log.append(why);
        log.append(separator());
        log.append(QString());
    };
    if (!a.bUIDCaptured) {
        refuse(QStringLiteral("No new device pressed its button: nothing swapped"));
        co_return;
    }
    const QString serial = a.sCapturedUID;
    if (box && a.nLastUnitKind != 2) {
        refuse(QStringLiteral("ERROR device is not an Exhoust box"));
        co_return;
    }
    if (box && a.sLastExhMode != QLatin1String("05") && a.sLastExhMode != QLatin1String("06") &&
        a.sLastExhMode != QLatin1String("07")) {
        refuse(QStringLiteral("ERROR product not set to correct mode (5,6,7) : ") + a.sLastExhMode);
        co_return;
    }
    if (!box && a.nLastUnitKind != 1) {
        refuse(QStringLiteral("ERROR device is not a refresh unit"));
        co_return;
    }
    if (!box && !isBalancedRefreshUnit(a.nLastUnitProductType)) {
        refuse(QStringLiteral("ERROR product not for balanced ventilation, prod type : ") +
               a.sLastUnitProductType);
        co_return;
    }
    if (!box && m_frame.CountrycodeSelection.index() != a.nLastUnitCountryCode) {
        refuse(QStringLiteral("ERROR country code of the product not correct : ") + a.sLastUnitCountryCode);
        co_return;
    }
    if (inProject(p, serial)) {
        refuse(QStringLiteral("ERROR serial number already in use in the project: ") + serial);
        co_return;
    }
    log.append(QStringLiteral("new device : ") + serial);

    // A unit's maximum flow, read from the new unit as for a unit added on the rooms page.
    std::optional<float> qMax;
    AttemptRunner sender(m_l, [this](const QString& line) { m_steps.log(line); });
    if (!box) {
        const int cell = RefreshUnitsPage::kQMaxCell;
        a.nEepromValue[cell] = -1;
        a.nEepromValid[cell] = 0;
        AttemptStep step;
        step.attempt = [&sender, serial](int) -> QCoro::Task<> {
            sender.sendFrame(
                frame::byUid(serial, QStringLiteral("REE") + zeroPad(RefreshUnitsPage::kQMaxCell)));
            co_return;
        };
        step.confirmed = [&a, cell]() { return a.nEepromValid[cell] == 1; };
        step.okText = QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "READ eeprom via uid OK"));
        step.errorText = QStringLiteral("ERROR READ eeprom via uid");
        const StepOutcome read = co_await sender.run(run, std::move(step));
        if (m_s.bClosing()) co_return;
        if (read.result == StepResult::Ok) qMax = float(a.nEepromValue[cell]);
    }

    replaceSerial(p, old, serial, qMax);
    m_projects.bProjectChanged = true;
    // Packed again: the new device keeps the old one's address; its steps show as not run and every
    // box list that held the old serial as no longer true.
    m_boxes.btnFillInRFDataClick();

    // The old device, when it still answers, is uncoupled so that two devices do not share an address.
    int& state = box ? a.nExhConnectState : a.nRefConnectState;
    (box ? a.sExhConnectUID : a.sRefConnectUID) = old;
    state = -1;
    if (!co_await sendScanPass(m_l)) co_return;
    (void)co_await run.waitFor([&state, &stopped]() { return state != -1 || stopped(); }, kAnswerMs);
    if (m_s.bClosing()) co_return;
    if (state == 1 && !m_steps.stopRequested()) {
        log.append(QStringLiteral("releasing old device : ") + old);
        const QStringList parts = oldAddress.split(QLatin1Char(' '));
        AddressedDevice& d = m_steps.device;
        d.sSerialNrToConnect = old;
        d.sSiteToConnect = parts.value(0);
        d.sGroupToConnect = parts.value(1);
        d.sIDToConnect = parts.value(2);
        const int mode = std::exchange(m_steps.nConnectMode, 0);
        m_addressedDevice = true;
        if (box)
            (void)co_await m_steps.btnConnectREFSerialToSGIClick();
        else
            (void)co_await m_steps.btnConnectVNUSerialToSGIClick();
        m_steps.nConnectMode = mode;
    }
    m_steps.clearStop();
    log.append(separator());
    log.append(QString());
    m_s.message.success(
        QStringLiteral("Device %1 swapped for %2: press \"Retry failed\" to set it up").arg(old, serial));
}

} // namespace veltrix
