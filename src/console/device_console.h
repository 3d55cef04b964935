#pragma once

#include "app/clock.h"
#include "console/console_pages_model.h"
#include "console/string_grid_model.h"
#include "link/device_kind.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>
#include <span>
#include <vector>

namespace veltrix {

class ConsoleCommands;
class Field;
class LinkSession;
class Session;
struct DeviceRecord;
struct MainFrame;

// The expert console's view of the devices on the air: the broadcast scan, the six UID lists and the
// identity grid, the live grids of refresh units and exhaust boxes of the filtered site, the one-second
// ageing, and the selection of a device from a list or a grid row into the command fields. It reads
// what the decoder keeps and writes only fields and grid models. The decoder's changes reach the grids
// once per event-loop pass, whatever number of frames arrived in it, and only the rows of the devices
// that changed are redrawn (all rows from a device on, when one joins or leaves the grid). UI thread.
class DeviceConsole : public QObject {
    Q_OBJECT
public:
    static constexpr int kGridRows = 128; // header row + 127 data rows
    static constexpr int kDeviceColumns = 17;
    static constexpr int kUidColumns = 5;
    // The grids follow the decoder at most this often: faster than anyone reads them, and a burst of
    // frames then costs one redraw instead of one per frame.
    static constexpr qint64 kRedrawMs = 100;

    // The top bar's scan, clear and site filter are the main window's frame's; the pages are the
    // console's own.
    DeviceConsole(LinkSession& link, MainFrame& frame, ProductsPageModel& products,
                  VentilationPageModel& ventilation, ConsoleCommands& commands, QObject* parent = nullptr);
    ~DeviceConsole() override;

    ProductsPageModel& products() { return m_products; }
    VentilationPageModel& ventilation() { return m_ventilation; }

    StringGridModel StringGrid1{kGridRows, kDeviceColumns}; // refresh units
    StringGridModel StringGrid2{kGridRows, kDeviceColumns}; // exhaust boxes
    StringGridModel StringGridUID{kGridRows, kUidColumns};

    // "Scan all": three passes of the broadcast scan, every answering device filed whatever the
    // filter boxes say.
    QCoro::Task<> btnScanClick();
    bool scanning() const { return m_scanning; }
    // The end of a scan that sent nothing (no radio module connected in any pass): says so in red, so
    // that empty lists are not taken for an empty network. Called by the scan as it ends.
    void reportScanNotSent();
    void clearidsClick();
    void ClearDevicesGridClick();
    // Redraws both ventilation grids whole (the one-second timer, the filter, the hidden button).
    void btnUpdateGridClick();
    void btnUpdateUIDGridClick();
    // The one-second ageing of the device table.
    void ageDevices();
    void SiteFilterChange();
    void SiteFilterExit();
    void UPDATESGIDINFIELDSREFClick();
    // Makes the row of StringGrid1 that shows the refresh unit with this id the current one and
    // chooses it as a click would; false when no row shows it.
    bool chooseRefUnit(int id);
    void UPDATESGIDINFIELDSEXHClick();
    void ExpertClick();

    // The exhaust box's mode name for its mode letter; "" names index 0.
    static QString boxModeName(const QString& letter);
    static QStringList refreshUnitCaptions();
    static QStringList exhaustBoxCaptions();

    // The decoder wrote the record at [site][id] (ventilation grids) or a heating/cooling unit's record
    // there: noted, and drawn in the next event-loop pass. Devices of a site the grids do not show
    // cost nothing more.
    void deviceChanged(int site, int id);
    void hcDeviceChanged(int site, int id);

signals:
    // The site filter changed to a valid number: the project's site number follows it.
    void siteNrChanged(int site);
    // The heating/cooling grid (kept by its own console) is to be redrawn: after the filter changed,
    // and once per event-loop pass in which a unit of the filtered site answered.
    void hcGridRefreshNeeded();

private:
    // One ventilation grid and the ids of the devices in its data rows 1..n, in ascending id order.
    struct Grid {
        StringGridModel& model;
        DeviceKind kind;
        std::vector<int> ids;
    };

    void registerHandlers();
    void listClick(DeviceKind kind, bool coupled);
    // The address fields a grid row's device is chosen into; the UID only for refresh units.
    struct Chosen {
        Field* site;
        Field* group;
        Field* id;
        Field* uid;
    };
    void selectRow(const StringGridModel& grid, DeviceKind kind, std::span<Field* const> buttons,
                   const Chosen& into);
    std::optional<int> filteredSite();
    // Rows from the device with id `fromId` on, drawn anew from the table; the rows before stay.
    void fillGrid(Grid& grid, int site, int fromId);
    // The rows of the given devices (ascending ids); from the first that joins or leaves the grid on,
    // every row is drawn anew.
    void updateRows(Grid& grid, int site, const std::vector<int>& ids);
    bool shown(const DeviceRecord* r, DeviceKind kind) const;
    QStringList cells(const Grid& grid, int id, const DeviceRecord& r) const;
    void queueRefresh();
    void refreshChanged();
    // The grids no longer show what they were drawn from: the next change redraws them whole.
    void forgetShownSite();

    Session& m_s;
    LinkSession& m_l;
    ConsoleCommands& m_commands;
    MainFrame& m_frame;
    ProductsPageModel& m_products;
    VentilationPageModel& m_ventilation;
    Field& m_siteFilter;
    bool m_scanning = false;
    bool m_scanSent = false; // the running scan has written its frame at least once
    Grid m_refGrid{StringGrid1, DeviceKind::Ref, {}};
    Grid m_exhGrid{StringGrid2, DeviceKind::Exh, {}};
    // The site the ventilation grids were last drawn whole for; unset until then, and after anything
    // that makes them stale as a whole (the filter's text changed, "Clear All").
    std::optional<int> m_shownSite;
    // Devices of the shown site changed since the last pass; whether a heating/cooling unit answered.
    std::vector<int> m_changedIds;
    bool m_hcChanged = false;
    bool m_refreshQueued = false;
    Clock::TimerId m_refreshTimer = 0;
};

} // namespace veltrix
