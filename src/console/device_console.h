#pragma once

#include "console/console_pages_model.h"
#include "console/string_grid_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

namespace veltrix {

class Field;
class LinkSession;
class Session;
struct DeviceRecord;

// The expert console's view of the devices on the air: the broadcast scan, the six UID lists and the
// identity grid, the live grids of refresh units and exhaust boxes of the filtered site, the one-second
// ageing, and the selection of a device from a list or a grid row into the command fields. It reads
// what the decoder keeps and writes only fields and grid models. UI thread.
class DeviceConsole : public QObject {
    Q_OBJECT
public:
    static constexpr int kGridRows = 128; // header row + 127 data rows
    static constexpr int kDeviceColumns = 17;
    static constexpr int kUidColumns = 5;

    explicit DeviceConsole(LinkSession& link, QObject* parent = nullptr);

    StringGridModel StringGrid1{kGridRows, kDeviceColumns}; // refresh units
    StringGridModel StringGrid2{kGridRows, kDeviceColumns}; // exhaust boxes
    StringGridModel StringGridUID{kGridRows, kUidColumns};

    // "Scan all": three passes of the broadcast scan, every answering device filed whatever the
    // filter boxes say.
    QCoro::Task<> btnScanClick();
    bool scanning() const { return m_scanning; }
    void clearidsClick();
    void ClearDevicesGridClick();
    void btnUpdateGridClick();
    void btnUpdateUIDGridClick();
    // The one-second ageing of the device table.
    void ageDevices();
    void SiteFilterChange();
    void SiteFilterExit();
    void UPDATESGIDINFIELDSREFClick();
    void UPDATESGIDINFIELDSEXHClick();
    void ExpertClick();

    // The exhaust box's mode name for its mode letter; "" names index 0.
    static QString boxModeName(const QString& letter);
    static QStringList refreshUnitCaptions();
    static QStringList exhaustBoxCaptions();

    // The project's site number follows the site filter; the heating/cooling grid refreshes with it.
    std::function<void(int)> setSiteNr;
    std::function<void()> btnUpdateHCGridClick;

private:
    enum class Kind { Ref, Exh, Hkc };
    void listClick(Kind kind, bool coupled);
    void selectRow(const StringGridModel& grid, int kind, const QStringList& buttons, const char* site,
                   const char* group, const char* id, const char* uid);
    std::optional<int> filteredSite();
    void fillGrid(StringGridModel& grid, int site, int kind);

    Session& m_s;
    LinkSession& m_l;
    ProductsPageModel m_products;
    VentilationPageModel m_ventilation;
    Field& m_siteFilter;
    bool m_scanning = false;
};

} // namespace veltrix
