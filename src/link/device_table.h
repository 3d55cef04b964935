#pragma once

#include "link/device_kind.h"
#include "link/protocol.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>

namespace veltrix {

// One device heard on the air: its address, identity and the latest status of each kind, plus a
// time-to-live that every frame from it resets. Field names follow the decoder's vocabulary.
struct DeviceRecord {
    QString sUID;
    QString sSite;
    QString sProductType;
    QString sID;
    QString sGroupNr;
    int nAliveTime = 0;
    QString sMode;
    QString sCountryCode;
    int nCountryCode = 0;
    int nProductType = 0;
    QString sFanType;
    int nFanType = 0;
    // Refresh unit status.
    QString sAirvalveStat;
    QString sM3H;
    QString sOutsideAir;
    QString sAvgWaterTemp;
    QString sCO2Level;
    QString sUseRemoteCO2Level;
    QString sFilterToBeCleaned;
    QString sErrorMessage;
    QString sFrostProtectionActive;
    QString sMaxM3H;
    QString sQnom;
    QString sM3HforRH;
    // Exhaust box status.
    QString sExhM3H;
    QString sMinM3HCap;
    QString sExhMaxM3H;
    QString sOverCAP;
    QString sAverageRH;
    QString sM3HRF;
    QString sDIPmode;
    QString sAirTemp;
    QString sExhModeLetter;
    // Heating/cooling unit status.
    QString sHkcScanChar;
    QString sLevel;
    QString sHkcStatusD3;
    QString sHkcStatusD4;
    QString sHkcStatusD9;
    QString sRoomTemp;
    QString sHkcStatusD15;
    QString sFanSpeed;
    QString sSdiD1;
    QString sWaterTemp1;
    QString sSdiD7;
    QString sWaterTemp2;
    QString sSdiD13;
    QString sValveH;
    QString sValveC;
    QString s2or4Pipe;
    DeviceKind nKind = DeviceKind::None;
};

// The device table sProduct: addressed as [site][id] with site and id 0..999, but sparse, since a
// network holds tens of devices: only addresses that were ever written hold a record. A record that
// was never written reads as a default record. The records of one site are kept ordered by id so that
// the grids walk ids 1..254 of a site without touching the 254 empty addresses. UI thread.
class DeviceTable {
public:
    static bool validAddress(int site, int id) {
        return site >= 0 && site <= protocol::kMaxSite && id >= 0 && id <= protocol::kMaxId;
    }

    // The record at [site][id], created on first use. The address must be valid.
    DeviceRecord& at(int site, int id);
    // The record at [site][id], or a default record when nothing was ever written there.
    const DeviceRecord& get(int site, int id) const;
    const DeviceRecord* find(int site, int id) const;

    // nAliveTime of every record of the aged sites and ids (0..98, 0..254) goes down by one, never
    // below 0.
    void age();
    // Calls fn(id, record) for the records of one site with ids first..last, in ascending id order.
    void forEachInSite(int site, int first, int last, const std::function<void(int, DeviceRecord&)>& fn);
    void forEachInSite(int site, int first, int last,
                       const std::function<void(int, const DeviceRecord&)>& fn) const;

    // Number of addresses that hold a record.
    int size() const { return m_size; }
    void clear();

private:
    using Site = std::map<int, DeviceRecord>;
    QHash<int, Site> m_sites;
    int m_size = 0;
};

} // namespace veltrix
