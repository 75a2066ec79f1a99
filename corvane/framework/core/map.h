// CMap and its named variants.
#pragma once

#include <corvane/framework/core/exception.h>
#include <corvane/framework/core/object.h>
#include <corvane/framework/core/position.h>
#include <corvane/framework/core/string.h>

#include <unordered_map>

/// A hash map, walked in no particular order. The second and fourth parameters only tell instantiations apart.
template <class Key, class KeyArgument, class Value, class ValueArgument>
class CMap : public CObject {
    using Entries = std::unordered_map<Key, Value>;

public:
    /// The table grows by itself, so the block size is ignored.
    explicit CMap(INT_PTR /*blockSize*/ = 10) {}

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_entries.empty(); }

    /// Leaves `value` alone when the key is missing.
    BOOL Lookup(const Key& key, Value& value) const {
        const auto found = m_entries.find(key);
        if (found == m_entries.end()) return FALSE;
        value = found->second;
        return TRUE;
    }
    /// Adds a zeroed value for a missing key.
    Value& operator[](const Key& key) { return m_entries[key]; }
    void SetAt(const Key& key, Value value) { m_entries.insert_or_assign(key, std::move(value)); }
    BOOL RemoveKey(const Key& key) { return m_entries.erase(key) != 0; }
    void RemoveAll() { m_entries.clear(); }

    POSITION GetStartPosition() const { return PositionOf(m_entries.begin()); }
    /// The entry at `position`, which then moves on; it becomes null past the end.
    void GetNextAssoc(POSITION& position, Key& key, Value& value) const {
        if (!position) AfxThrowInvalidArgException();
        auto entry = m_entries.find(*reinterpret_cast<const Key*>(position));
        key = entry->first;
        value = entry->second;
        position = PositionOf(++entry);
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    POSITION PositionOf(typename Entries::const_iterator entry) const {
        return entry == m_entries.end() ? nullptr : reinterpret_cast<POSITION>(const_cast<Key*>(&entry->first));
    }

    Entries m_entries;
};

/// Does not own what its values point to.
using CMapStringToPtr = CMap<CString, const wchar_t*, void*, void*>;
