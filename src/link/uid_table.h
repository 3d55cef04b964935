#pragma once

#include <QString>

#include <array>

namespace veltrix {

// One entry of the UID list: where a device with this UID was last heard and whether it was coupled.
struct UidEntry {
    QString sUID;
    QString sSite;
    QString sGroup;
    QString sID;
    QString sCoupled; // "0" or "1"
};

// The UID list sIDDATA: entries 1..199 (entry 0 is never used), an entry with an empty sUID is free.
// When all 199 are taken, new UIDs are dropped. UI thread.
class UidTable {
public:
    static constexpr int kEntries = 200;

    // Updates every entry with this UID; when none has it, fills the first free entry; when none is
    // free, does nothing.
    void FindOrAddDeviceIDToSlist(const QString& uid, const QString& site, const QString& coupled,
                                  const QString& id, const QString& group);
    // Index 1..199 of the first entry with this UID, or -1.
    int FindDeviceIDFromSlist(const QString& uid) const;

    const UidEntry& operator[](int index) const { return m_entries.at(std::size_t(index)); }
    UidEntry& operator[](int index) { return m_entries.at(std::size_t(index)); }

    // "Clear items": blanks UID, site, group and id of entries 1..199.
    void clear();

private:
    std::array<UidEntry, kEntries> m_entries;
};

} // namespace veltrix
