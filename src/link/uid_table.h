#pragma once

#include "link/protocol.h"

#include <QHash>
#include <QMetaObject>
#include <QString>

#include <array>

namespace veltrix {

class Field;

// One entry of the UID list: where a device with this UID was last heard and whether it was coupled.
struct UidEntry {
    QString sUID;
    QString sSite;
    QString sGroup;
    QString sID;
    QString sCoupled; // "0" or "1"
};

// The UID list sIDDATA: entries 1..199 (entry 0 is never used), an entry with an empty sUID is free.
// When all 199 are taken, new UIDs are dropped. Entries are found by UID through a hash that every
// change of an entry's UID keeps in step, so a scan answer costs the same with 1 or 199 entries in
// use. UI thread.
class UidTable {
public:
    static constexpr int kEntries = protocol::kUidEntries;

    // Updates every entry with this UID; when none has it, fills the first free entry; when none is
    // free, does nothing.
    void FindOrAddDeviceIDToSlist(const QString& uid, const QString& site, const QString& coupled,
                                  const QString& id, const QString& group);
    // Index 1..199 of the first entry with this UID, or -1.
    int FindDeviceIDFromSlist(const QString& uid) const;

    // Read-only: entries change only through the operations above, which keep the hash right.
    const UidEntry& operator[](int index) const { return m_entries.at(std::size_t(index)); }

    // "Clear items": blanks UID, site, group and id of entries 1..199.
    void clear();

private:
    std::array<UidEntry, kEntries> m_entries;
    // Entry index by UID, for every entry with a non-empty UID (UIDs are unique: an entry is only
    // filled when no entry has its UID).
    QHash<QString, int> m_byUid;
};

// Finds a UID in one of the console's UID list fields without walking the list: a hash from UID to
// the row of its first occurrence, rebuilt whenever the field's items are replaced (by whoever) and
// extended when a line is appended. Tens of thousands of UIDs heard cost a hash lookup per scan
// answer. The field must outlive the index. UI thread.
class UidListIndex {
public:
    explicit UidListIndex(Field& list);
    ~UidListIndex();
    UidListIndex(const UidListIndex&) = delete;
    UidListIndex& operator=(const UidListIndex&) = delete;

    Field& list() const { return m_list; }
    // Row of the first item equal to uid, or -1.
    int rowOf(const QString& uid) const { return m_rows.value(uid, -1); }
    bool contains(const QString& uid) const { return m_rows.contains(uid); }
    // Appends uid unless it is listed.
    void add(const QString& uid);
    // Removes uid's row if it is listed; the selection stays on the item it was on (none when that
    // item was the one removed).
    void remove(const QString& uid);

private:
    void rebuild();

    Field& m_list;
    QHash<QString, int> m_rows;
    QMetaObject::Connection m_appended;
    QMetaObject::Connection m_replaced;
};

} // namespace veltrix
