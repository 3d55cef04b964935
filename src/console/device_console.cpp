/*
 * Keeps the console's device views in step with the decoder's tables: the broadcast scan, the UID
 * lists and identity grid, the refresh-unit and exhaust-box grids of the filtered site, and
 * picking a device into the command fields. The decoder reports each changed record through
 * deviceChanged or hcDeviceChanged. Those queue one timer of kRedrawMs, and refreshChanged then
 * redraws either the few rows that changed or both grids whole. Each Grid's ids vector mirrors its
 * data rows 1..n in ascending order, and every row update, chooseRefUnit and fillGrid depend on
 * that order. Selecting a row also enables or disables that kind's command buttons through
 * ConsoleCommands.
 */
#include "console/device_console.h"

#include "app/main_frame.h"
#include "app/numbers.h"
#include "app/scope_exit.h"
#include "console/console_commands.h"
#include "link/box_modes.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/protocol.h"
#include "link/scan_pass.h"

#include <algorithm>
#include <utility>

namespace veltrix {

namespace {

// The identity grid shows entries 1..126 of the UID list.
constexpr int kUidGridEntries = 126;

// Per kind (DeviceKind::Ref, Exh, Hkc in that order, from index 0).
int kindIndex(DeviceKind kind) {
    // Relies on Ref, Exh and Hkc being consecutive in DeviceKind, giving 0, 1 and 2; listClick and
    // the block array are indexed by it.
    return int(kind) - int(DeviceKind::Ref);
}

} // namespace

DeviceConsole::DeviceConsole(LinkSession& link, MainFrame& frame, ProductsPageModel& products,
                             VentilationPageModel& ventilation, ConsoleCommands& commands, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_commands(commands), m_frame(frame), m_products(products),
      m_ventilation(ventilation), m_siteFilter(frame.SiteFilter) {
    // Any edit of the filter text drops the shown site, so the next decoder change redraws the
    // grids whole instead of patching rows drawn for another site.
    connect(&m_siteFilter, &Field::textChanged, this, &DeviceConsole::forgetShownSite);
    // Only a broadcast scan frame written while a scan runs counts, so reportScanNotSent can tell
    // a silent network from a scan that never went out.
    connect(&link.link, &RadioLink::frameWritten, this, [this](const QString& written) {
        if (m_scanning && written == frame::broadcastScan()) m_scanSent = true;
    });
    registerHandlers();
}

void DeviceConsole::registerHandlers() {
    ProductsPageModel& p = m_products;
    VentilationPageModel& v = m_ventilation;
    LinkMainFields& l = m_l.fields;
    // The group edits take what is typed in upper case: the devices know their group by its capital.
    for (Field* edit : {&p.iGROUP, &p.iGROUPEXH, &p.iGROUPHKC, &l.dspGroup, &l.dspGroupEXH})
        p.on(*edit, Event::Change, [edit]() { edit->setText(edit->text().toUpper()); });

    MainFrame& f = m_frame;
    // The scan is a coroutine, so it is spawned as a task instead of awaited inside the click
    // handler.
    f.on(f.btnScan, Event::Click,
         [this]() { m_s.tasks.spawn(QStringLiteral("btnScanClick"), btnScanClick()); });
    f.on(f.clearids, Event::Click, [this]() { clearidsClick(); });
    f.on(f.ClearDevicesGrid, Event::Click, [this]() { ClearDevicesGridClick(); });
    f.on(f.SiteFilter, Event::Change, [this]() { SiteFilterChange(); });
    f.on(f.SiteFilter, Event::Exit, [this]() { SiteFilterExit(); });
    v.on(v.btnUpdateGrid, Event::Click, [this]() { btnUpdateGridClick(); });
    p.on(p.btnUpdateUIDGrid, Event::Click, [this]() { btnUpdateUIDGridClick(); });
    v.on(v.Expert, Event::Click, [this]() { ExpertClick(); });
    v.on(v.UPDATESGIDINFIELDSREF, Event::Click, [this]() { UPDATESGIDINFIELDSREFClick(); });
    v.on(v.UPDATESGIDINFIELDSEXH, Event::Click, [this]() { UPDATESGIDINFIELDSEXHClick(); });
    // The identity grid shares the refresh-unit grid's selection handlers.
    for (Event event : {Event::Click, Event::Exit, Event::KeyPress}) {
        v.on(v.StringGrid1, event, [this]() { UPDATESGIDINFIELDSREFClick(); });
        p.on(p.StringGridUID, event, [this]() { UPDATESGIDINFIELDSREFClick(); });
        v.on(v.StringGrid2, event, [this]() { UPDATESGIDINFIELDSEXHClick(); });
    }
    // Six lists, two per kind, uncoupled then coupled: i = 3 gives kind Ref + 1 (Exh) and coupled
    // true. This must match the index listClick computes, kindIndex * 2 + coupled.
    for (int i = 0; i < 6; ++i) {
        const DeviceKind kind = DeviceKind(int(DeviceKind::Ref) + i / 2);
        const bool coupled = i % 2 == 1;
        l.on(*l.uidLists()[i], Event::Click, [this, kind, coupled]() { listClick(kind, coupled); });
    }
}

// A pending redraw timer would call refreshChanged on a destroyed object, so it is cancelled here.
DeviceConsole::~DeviceConsole() {
    if (m_refreshQueued) m_s.clock.cancel(m_refreshTimer);
}

// The devices' own names for what they report, marked for the window's language (the grid's
// model says them translated, its cells keep these).
QStringList DeviceConsole::refreshUnitCaptions() {
    // Seventeen captions, kDeviceColumns, in the same order as the refresh-unit branch of cells().
    return {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "ID")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "GroupNr")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Mode")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "AirvalveStat")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "M3H")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "OutsideAir")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "AvgWaterTemp")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "CO2Level")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "UseRemoteCO2Level")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "FilterToBeCleaned")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "ErrorMessage")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "FrostProtectionActive")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "MaxM3H")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "M3HforRH")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "AliveTime")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Site")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "UID"))};
}

// Columns 11 to 13 have no exhaust-box value, so their captions are empty; the count stays at
// seventeen to match cells().
QStringList DeviceConsole::exhaustBoxCaptions() {
    return {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "ID")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "GroupNr")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "DIPmode")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "fAverageRH")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "M3H")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "MinM3HCap")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "MaxM3H")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "M3HRF")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "OverCAP")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "AirTemp")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Mode")),
            QString(),
            QString(),
            QString(),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "AliveTime")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Site")),
            QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "UID"))};
}

QString DeviceConsole::boxModeName(const QString& letter) {
    return veltrix::boxModeName(letter);
}

// A second click while a scan runs returns at once. The Sequencer run supplies the sleep that
// tells a stop from the window closing.
QCoro::Task<> DeviceConsole::btnScanClick() {
    if (m_scanning) co_return;
    auto run = m_s.seq.begin();
    m_scanning = true;
    Field& button = m_frame.btnScan;
    // Every answering device is filed during the scan, button pressed or not. The boxes, the button
    // and its caption come back however the scan ends.
    const auto boxes = m_l.fields.filterBoxes();
    // The filter boxes' states are saved so that every answering device can be filed during the
    // scan and the user's filters come back afterwards.
    bool filters[3];
    for (int i = 0; i < 3; ++i) {
        filters[i] = boxes[i]->checked();
        boxes[i]->setChecked(false);
    }
    button.setEnabled(false);
    // Runs on every exit, including the early co_returns below. m_scanning is cleared before the
    // report, and the report consumes m_scanSent.
    ScopeExit restore([&]() {
        for (int i = 0; i < 3; ++i)
            boxes[i]->setChecked(filters[i]);
        button.setEnabled(true);
        button.setText(QStringLiteral("Scan"));
        m_scanning = false;
        reportScanNotSent();
    });
    for (int pass = 1; pass <= 3; ++pass) {
        m_s.message.attention(QStringLiteral("Scanning"));
        button.setText(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Scan %1")).arg(pass));
        // A pass that could not send ends the scan; the restore block then reports it if no
        // earlier pass wrote a frame.
        const bool sent = co_await sendScanPass(m_l);
        if (!sent) co_return;
        // The listening window: a stop does not cut it short, closing does.
        if (co_await run.sleep(3000) == WaitResult::Closing) co_return;
    }
}

// The exchange resets the flag for the next scan whatever happens. No error is shown while the
// program is closing.
void DeviceConsole::reportScanNotSent() {
    const bool sent = std::exchange(m_scanSent, false);
    if (sent || m_s.bClosing()) return;
    m_s.message.error(QStringLiteral("Nothing was sent: no radio module is connected"));
}

// Clears the six lists, the three blocks' UID edits and the identity table, then rewrites rows
// 1..126 with their number and empty cells. The header row stays as it is.
void DeviceConsole::clearidsClick() {
    for (Field* list : m_l.fields.uidLists())
        list->clear();
    for (const ProductsPageModel::Block& block : m_products.blocks())
        block.uid->setText(QString());
    m_l.answers.sIDDATA.clear();
    for (int row = 1; row <= kUidGridEntries; ++row)
        StringGridUID.setRow(row, {QString::number(row), QString(), QString(), QString(), QString()});
}

// Paints the filter red when its text is not an integer and white otherwise. The nullopt result
// makes callers do nothing.
std::optional<int> DeviceConsole::filteredSite() {
    const auto site = toInt(m_siteFilter.text());
    m_siteFilter.setColor(site ? QStringLiteral("white") : QStringLiteral("red"));
    return site;
}

// Covers ids 0 up to kMaxId of the filtered site. Setting the kind to None alone keeps shown()
// false for both grids until a device answers again.
void DeviceConsole::ClearDevicesGridClick() {
    const auto site = filteredSite();
    if (!site) return;
    m_l.answers.sProduct.forEachInSite(*site, 0, protocol::kMaxId, [](int, DeviceRecord& r) {
        r.nAliveTime = 1;
        r.nKind = DeviceKind::None;
        for (QString* text : {&r.sMode,
                              &r.sSite,
                              &r.sGroupNr,
                              &r.sQnom,
                              &r.sAirvalveStat,
                              &r.sM3H,
                              &r.sOutsideAir,
                              &r.sAvgWaterTemp,
                              &r.sCO2Level,
                              &r.sUseRemoteCO2Level,
                              &r.sFilterToBeCleaned,
                              &r.sErrorMessage,
                              &r.sFrostProtectionActive,
                              &r.sMaxM3H,
                              &r.sM3HforRH,
                              &r.sExhM3H,
                              &r.sMinM3HCap,
                              &r.sExhMaxM3H,
                              &r.sOverCAP,
                              &r.sAverageRH,
                              &r.sM3HRF,
                              &r.sDIPmode,
                              &r.sAirTemp})
            text->clear();
    });
    // The grids are blanked and no longer match any site, so the next change redraws them whole.
    StringGrid1.blankAll();
    StringGrid2.blankAll();
    forgetShownSite();
}

// Null, a kind other than the grid's, or an alive time not above the threshold all keep a record
// out of a grid.
bool DeviceConsole::shown(const DeviceRecord* r, DeviceKind kind) const {
    return r && r->nAliveTime > protocol::kShownAboveAliveTime && r->nKind == kind;
}

// Refresh units use their own fields; every other kind gets the exhaust-box layout, whose mode
// letter is shown by name. Both lists have seventeen cells in caption order.
QStringList DeviceConsole::cells(const Grid& grid, int id, const DeviceRecord& r) const {
    if (grid.kind == DeviceKind::Ref) {
        return {QString::number(id),
                r.sGroupNr,
                r.sMode,
                r.sAirvalveStat,
                r.sM3H,
                r.sOutsideAir,
                r.sAvgWaterTemp,
                r.sCO2Level,
                r.sUseRemoteCO2Level,
                r.sFilterToBeCleaned,
                r.sErrorMessage,
                r.sFrostProtectionActive,
                r.sMaxM3H,
                r.sM3HforRH,
                QString::number(r.nAliveTime),
                r.sSite,
                r.sUID};
    }
    return {QString::number(id),
            r.sGroupNr,
            r.sDIPmode,
            r.sAverageRH,
            r.sExhM3H,
            r.sMinM3HCap,
            r.sExhMaxM3H,
            r.sM3HRF,
            r.sOverCAP,
            r.sAirTemp,
            boxModeName(r.sExhModeLetter),
            QString(),
            QString(),
            QString(),
            QString::number(r.nAliveTime),
            r.sSite,
            r.sUID};
}

// Example: ids {3, 7, 12} and fromId 7 keep {3}, so drawing starts at row 2 with the first shown
// device from id 7 on. The loop starts no lower than kMinGridId.
void DeviceConsole::fillGrid(Grid& grid, int site, int fromId) {
    // The rows before the device keep their ids; the packed list is drawn on from there.
    const auto kept = std::lower_bound(grid.ids.begin(), grid.ids.end(), fromId);
    grid.ids.erase(kept, grid.ids.end());
    int row = int(grid.ids.size()) + 1;
    StringGridModel& model = grid.model;
    m_l.answers.sProduct.forEachInSite(site, std::max(fromId, protocol::kMinGridId), protocol::kMaxGridId,
                                       [&](int id, const DeviceRecord& r) {
                                           // Rows run from 1 to gridRows() - 1. Once row reaches
                                           // gridRows() the grid is full, and later devices are
                                           // neither drawn nor added to ids.
                                           if (row >= model.gridRows() || !shown(&r, grid.kind)) return;
                                           model.setRow(row++, cells(grid, id, r));
                                           grid.ids.push_back(id);
                                       });
    // Rows left over from a longer list are blanked; when the grid is full the range is empty.
    model.blankRows(row, model.gridRows() - 1);
}

// A device that stays in the grid only has its own row rewritten. The first one that joins or
// leaves hands the rest of the work to fillGrid.
void DeviceConsole::updateRows(Grid& grid, int site, const std::vector<int>& ids) {
    const DeviceTable& table = m_l.answers.sProduct;
    // Data rows only, without the header: 127 for kGridRows 128.
    const std::size_t capacity = std::size_t(grid.model.gridRows() - 1);
    for (int id : ids) {
        if (id < protocol::kMinGridId || id > protocol::kMaxGridId) continue;
        const DeviceRecord* r = table.find(site, id);
        const bool live = shown(r, grid.kind);
        const auto at = std::lower_bound(grid.ids.begin(), grid.ids.end(), id);
        const bool listed = at != grid.ids.end() && *at == id;
        if (live && listed) {
            // Row 0 is the header, so position 0 in ids is row 1.
            grid.model.setRow(int(at - grid.ids.begin()) + 1, cells(grid, id, *r));
            continue;
        }
        // A device that is neither shown nor listed leaves the grid as it is.
        if (!live && !listed) continue;
        // A device after the last row of a full grid has no row to join.
        if (live && at == grid.ids.end() && grid.ids.size() >= capacity) continue;
        // It joins or leaves: the rows from it on move. The ids are ascending, so the redraw covers
        // every later device of the list too.
        fillGrid(grid, site, id);
        // fillGrid redraws every row from this id on, and the remaining ids are larger, so they
        // are already covered.
        return;
    }
}

// The captions are rewritten on each call. Pending ids are dropped because a whole redraw covers
// them.
void DeviceConsole::btnUpdateGridClick() {
    StringGrid1.setRow(0, refreshUnitCaptions());
    StringGrid2.setRow(0, exhaustBoxCaptions());
    const auto site = filteredSite();
    m_changedIds.clear();
    // With no valid filter the grids stay as they are, and the reset shown site makes the next
    // change call this again.
    if (!site) {
        m_shownSite.reset();
        return;
    }
    // Both id lists are emptied first, so each fillGrid from kMinGridId draws its grid from row 1.
    m_exhGrid.ids.clear();
    m_refGrid.ids.clear();
    fillGrid(m_exhGrid, *site, protocol::kMinGridId);
    fillGrid(m_refGrid, *site, protocol::kMinGridId);
    m_shownSite = *site;
}

void DeviceConsole::forgetShownSite() {
    m_shownSite.reset();
    m_changedIds.clear();
}

// Without a shown site no id is kept, because the refresh will redraw everything. Changes of other
// sites are ignored.
void DeviceConsole::deviceChanged(int site, int id) {
    if (m_shownSite) {
        if (site != *m_shownSite) return;
        m_changedIds.push_back(id);
    }
    queueRefresh();
}

// The heating/cooling grid is not drawn here; the flag only makes refreshChanged emit
// hcGridRefreshNeeded once.
void DeviceConsole::hcDeviceChanged(int site, int) {
    if (m_shownSite && site != *m_shownSite) return;
    m_hcChanged = true;
    queueRefresh();
}

// At most one timer is pending, so a burst of frames within kRedrawMs costs a single refresh.
void DeviceConsole::queueRefresh() {
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    m_refreshTimer = m_s.clock.callAfter(kRedrawMs, [this]() { refreshChanged(); });
}

void DeviceConsole::refreshChanged() {
    // Cleared first so that a change arriving during the refresh queues another one.
    m_refreshQueued = false;
    if (!m_shownSite) {
        btnUpdateGridClick();
    } else if (!m_changedIds.empty()) {
        std::vector<int> ids;
        // The swap empties m_changedIds. Sorting and removing duplicates give updateRows the
        // ascending, unique ids it needs; an id reported by three frames is handled once.
        ids.swap(m_changedIds);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        updateRows(m_exhGrid, *m_shownSite, ids);
        updateRows(m_refGrid, *m_shownSite, ids);
    }
    // The exchange clears the flag in the same step as testing it.
    if (std::exchange(m_hcChanged, false)) emit hcGridRefreshNeeded();
}

// Entries whose UID is shorter than kUidLength are skipped, so their rows keep whatever they
// showed before, such as the blanks clearidsClick wrote.
void DeviceConsole::btnUpdateUIDGridClick() {
    StringGridUID.setRow(0, {QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "nr")), QStringLiteral("UID"),
                             QStringLiteral("Site"), QStringLiteral("GroupNr"), QStringLiteral("ID")});
    const UidTable& ids = m_l.answers.sIDDATA;
    for (int i = 1; i <= kUidGridEntries; ++i) {
        const UidEntry& e = ids[i];
        if (e.sUID.size() >= protocol::kUidLength)
            StringGridUID.setRow(i, {QString::number(i), e.sUID, e.sSite, e.sGroup, e.sID});
    }
}

void DeviceConsole::ageDevices() {
    m_l.answers.sProduct.age();
}

// Text that is not an integer only gets an error message; the grids and the site number stay as
// they are.
void DeviceConsole::SiteFilterChange() {
    const QString text = m_siteFilter.text();
    const auto site = toInt(text);
    if (!site) {
        m_s.message.error(QStringLiteral("'%1' is not a valid integer value").arg(text));
        return;
    }
    emit siteNrChanged(*site);
    btnUpdateGridClick();
    emit hcGridRefreshNeeded();
}

void DeviceConsole::SiteFilterExit() {
    btnUpdateGridClick();
    emit hcGridRefreshNeeded();
}

// Picks the list with the same index registerHandlers used. An empty current item changes nothing.
void DeviceConsole::listClick(DeviceKind kind, bool coupled) {
    const Field& list = *m_l.fields.uidLists()[kindIndex(kind) * 2 + (coupled ? 1 : 0)];
    const QString uid = list.currentItem();
    if (uid.isEmpty()) return;
    const ProductsPageModel::Block block = m_products.blocks()[kindIndex(kind)];
    block.uid->setText(uid);
    // A UID the full identity table could not take leaves the address edits as they are.
    const int entry = m_l.answers.sIDDATA.FindDeviceIDFromSlist(uid);
    if (entry < 0) return;
    const UidEntry& e = m_l.answers.sIDDATA[entry];
    block.site->setText(e.sSite);
    block.group->setText(e.sGroup);
    block.id->setText(e.sID);
}

// Reads the id from column 0 of the current row. The header row, a cell that is not a number or a
// filter that is not a number do nothing at all.
void DeviceConsole::selectRow(const StringGridModel& grid, DeviceKind kind, std::span<Field* const> buttons,
                              const Chosen& into) {
    const auto rowId = toInt(grid.cell(grid.currentRow(), 0));
    if (!rowId || grid.currentRow() < 1) return;
    const auto filtered = toInt(m_siteFilter.text());
    if (!filtered) return;
    // An invalid site or id reads the table's record for (-1, -1) instead, and its kind then
    // decides whether the buttons are enabled.
    const DeviceRecord& r = DeviceTable::validAddress(*filtered, *rowId)
                                ? m_l.answers.sProduct.get(*filtered, *rowId)
                                : m_l.answers.sProduct.get(-1, -1);
    const bool match = r.nKind == kind;
    for (Field* b : buttons)
        m_commands.setEnabled(*b, match);
    if (match) {
        into.site->setText(r.sSite);
        into.group->setText(r.sGroupNr);
        into.id->setText(r.sID);
        // Only refresh units pass a UID field; the exhaust-box call passes null.
        if (into.uid) into.uid->setText(r.sUID);
    } else {
        into.site->setText(QString());
        into.group->setText(QString());
        into.id->setText(QString());
    }
    // The shown Q nom is cleared on every selection, even when the row's device is of another
    // kind.
    m_l.fields.dspQnom.setText(QString());
}

void DeviceConsole::UPDATESGIDINFIELDSREFClick() {
    LinkMainFields& l = m_l.fields;
    selectRow(StringGrid1, DeviceKind::Ref, m_ventilation.refreshUnitCommands(),
              {&l.dspSite, &l.dspGroup, &l.dspID, &m_ventilation.dspUID});
}

// Binary search over the ascending ids; the row is the position plus one for the header. Choosing
// the row runs the same selection as a click, buttons included.
bool DeviceConsole::chooseRefUnit(int id) {
    const auto at = std::lower_bound(m_refGrid.ids.begin(), m_refGrid.ids.end(), id);
    if (at == m_refGrid.ids.end() || *at != id) return false;
    StringGrid1.chooseRow(int(at - m_refGrid.ids.begin()) + 1);
    UPDATESGIDINFIELDSREFClick();
    return true;
}

void DeviceConsole::UPDATESGIDINFIELDSEXHClick() {
    LinkMainFields& l = m_l.fields;
    selectRow(StringGrid2, DeviceKind::Exh, m_ventilation.exhaustBoxCommands(),
              {&l.dspSiteEXH, &l.dspGroupEXH, &l.dspIDEXH, nullptr});
}

// The command panel's visibility follows the Expert box's checked state.
void DeviceConsole::ExpertClick() {
    m_ventilation.CommandPanel.setVisible(m_ventilation.Expert.checked());
}

} // namespace veltrix
