#include "link/uid_table.h"

namespace veltrix {

void UidTable::FindOrAddDeviceIDToSlist(const QString& uid, const QString& site, const QString& coupled,
                                        const QString& id, const QString& group) {
    bool found = false;
    for (int i = 1; i < kEntries; ++i) {
        UidEntry& e = m_entries[std::size_t(i)];
        if (e.sUID != uid) continue;
        e.sSite = site;
        e.sCoupled = coupled;
        e.sID = id;
        e.sGroup = group;
        found = true;
    }
    if (found) return;
    for (int i = 1; i < kEntries; ++i) {
        UidEntry& e = m_entries[std::size_t(i)];
        if (!e.sUID.isEmpty()) continue;
        e = UidEntry{uid, site, group, id, coupled};
        return;
    }
}

int UidTable::FindDeviceIDFromSlist(const QString& uid) const {
    for (int i = 1; i < kEntries; ++i)
        if (m_entries[std::size_t(i)].sUID == uid) return i;
    return -1;
}

void UidTable::clear() {
    for (int i = 1; i < kEntries; ++i) {
        UidEntry& e = m_entries[std::size_t(i)];
        e.sUID.clear();
        e.sSite.clear();
        e.sGroup.clear();
        e.sID.clear();
    }
}

} // namespace veltrix
