/*
 * Keeps device records sparsely in a hash from site to an id-ordered map. at() creates a record on
 * first write and counts it in m_size. find() and get() never create one, and get() falls back to
 * a single shared default record. age() and both forEachInSite walks rely on the id order within a
 * site.
 */
#include "link/device_table.h"

#include <algorithm>

namespace veltrix {

namespace {
const DeviceRecord kEmpty;
}

DeviceRecord& DeviceTable::at(int site, int id) {
    Q_ASSERT(validAddress(site, id));
    Site& s = m_sites[site];
    // try_emplace default-constructs only when the id is absent, so m_size grows once per new
    // address however often at() is called.
    auto [it, inserted] = s.try_emplace(id);
    if (inserted) ++m_size;
    return it->second;
}

const DeviceRecord* DeviceTable::find(int site, int id) const {
    auto s = m_sites.constFind(site);
    if (s == m_sites.cend()) return nullptr;
    auto it = s->find(id);
    return it == s->end() ? nullptr : &it->second;
}

const DeviceRecord& DeviceTable::get(int site, int id) const {
    const DeviceRecord* r = find(site, id);
    return r ? *r : kEmpty;
}

void DeviceTable::age() {
    for (auto s = m_sites.begin(); s != m_sites.end(); ++s) {
        if (s.key() < 0 || s.key() > protocol::kMaxAgedSite) continue;
        // Ids ascend, so the walk stops at the first id above kMaxAgedId.
        for (auto it = s->begin(); it != s->end() && it->first <= protocol::kMaxAgedId; ++it)
            it->second.nAliveTime = std::max(0, it->second.nAliveTime - 1);
    }
}

void DeviceTable::forEachInSite(int site, int first, int last,
                                const std::function<void(int, DeviceRecord&)>& fn) {
    auto s = m_sites.find(site);
    if (s == m_sites.end()) return;
    for (auto it = s->lower_bound(first); it != s->end() && it->first <= last; ++it)
        fn(it->first, it->second);
}

void DeviceTable::forEachInSite(int site, int first, int last,
                                const std::function<void(int, const DeviceRecord&)>& fn) const {
    auto s = m_sites.constFind(site);
    if (s == m_sites.cend()) return;
    for (auto it = s->lower_bound(first); it != s->end() && it->first <= last; ++it)
        fn(it->first, it->second);
}

void DeviceTable::clear() {
    m_sites.clear();
    m_size = 0;
}

} // namespace veltrix
