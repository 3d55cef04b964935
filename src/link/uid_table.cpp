/*
 * Keeps the UID table and its UID-to-index hash in step, and indexes a list field's items by UID.
 * UidTable changes entries only through its add-or-update and clear methods, and each of them
 * updates the hash along with the entries. UidListIndex follows its field through the appended and
 * itemsChanged connections, and it removes rows by replacing the field's items, which triggers a
 * rebuild.
 */
#include "link/uid_table.h"

#include "app/field.h"

namespace veltrix {

void UidTable::FindOrAddDeviceIDToSlist(const QString& uid, const QString& site, const QString& coupled,
                                        const QString& id, const QString& group) {
    if (uid.isEmpty()) {
        // An empty UID "equals" every free entry: all of them take the other values, none is filled.
        bool found = false;
        for (int i = 1; i < kEntries; ++i) {
            UidEntry& e = m_entries[std::size_t(i)];
            if (!e.sUID.isEmpty()) continue;
            e.sSite = site;
            e.sCoupled = coupled;
            e.sID = id;
            e.sGroup = group;
            found = true;
        }
        if (found) return;
    } else if (const auto known = m_byUid.constFind(uid); known != m_byUid.cend()) {
        UidEntry& e = m_entries[std::size_t(*known)];
        e.sSite = site;
        e.sCoupled = coupled;
        e.sID = id;
        e.sGroup = group;
        return;
    }
    // The hash holds one key per taken entry, so its size counts taken entries without a scan. An
    // empty UID reaches this line only when no entry is free.
    if (m_byUid.size() >= kEntries - 1) return; // every entry taken
    for (int i = 1; i < kEntries; ++i) {
        UidEntry& e = m_entries[std::size_t(i)];
        if (!e.sUID.isEmpty()) continue;
        // The braces follow UidEntry's member order (UID, site, group, id, coupled), not the
        // parameter order.
        e = UidEntry{uid, site, group, id, coupled};
        if (!uid.isEmpty()) m_byUid.insert(uid, i);
        return;
    }
}

int UidTable::FindDeviceIDFromSlist(const QString& uid) const {
    // An empty UID is never in the hash, so it is matched by the first free entry, as in the
    // update above.
    if (!uid.isEmpty()) return m_byUid.value(uid, -1);
    for (int i = 1; i < kEntries; ++i)
        if (m_entries[std::size_t(i)].sUID.isEmpty()) return i;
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
    // The hash is emptied along with the UIDs so that no key points at a blank entry.
    m_byUid.clear();
}

UidListIndex::UidListIndex(Field& list) : m_list(list) {
    m_appended = QObject::connect(&list, &Field::appended, [this](const QString& line) {
        // The new line is taken to be the last row, and a UID already listed keeps its earlier
        // row.
        if (!m_rows.contains(line)) m_rows.insert(line, m_list.count() - 1);
    });
    m_replaced = QObject::connect(&list, &Field::itemsChanged, [this]() { rebuild(); });
    rebuild();
}

UidListIndex::~UidListIndex() {
    // The lambdas capture this without a context object, so they must be disconnected before the
    // index goes away.
    QObject::disconnect(m_appended);
    QObject::disconnect(m_replaced);
}

void UidListIndex::rebuild() {
    m_rows.clear();
    const QStringList& items = m_list.items();
    m_rows.reserve(items.size());
    // From the last row up, so that a UID listed twice ends up at its first row.
    for (int row = int(items.size()) - 1; row >= 0; --row)
        m_rows.insert(items.at(row), row);
}

void UidListIndex::add(const QString& uid) {
    if (!contains(uid)) m_list.append(uid); // the append signal files it
}

void UidListIndex::remove(const QString& uid) {
    const int at = rowOf(uid);
    if (at < 0) return;
    QStringList items = m_list.items();
    items.removeAt(at);
    const int current = m_list.index();
    // Example: for items a,b,c,d with d selected (3), removing b (1) gives index 2, which is still
    // d.
    const int index = current == at ? -1 : current > at ? current - 1 : current;
    // Clearing the selection first keeps it off rows that shift or disappear while the items
    // change.
    m_list.setIndex(-1);
    m_list.setItems(items); // the items signal rebuilds the index
    m_list.setIndex(index);
}

} // namespace veltrix
