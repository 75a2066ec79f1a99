// One of a document's four tables, seen through its array, count and capacity.
#pragma once

#include <corvane/drawing/document/dxf.h>

#include <algorithm>
#include <new>
#include <span>
#include <utility>

namespace Corvane {

/// The first of `count` records that has exactly the name, or null.
template <class Record>
Record* FindExactRecord(Record* records, int count, const wchar_t* name) {
    if (!records || !name) return nullptr;
    for (int i = 0; i < count; ++i)
        if (SameName(records[i].m_szName, name)) return records + i;
    return nullptr;
}

/// The first of `count` records that has the name, or else the first that has it but for case; null when none has.
/// Other programs write the names of our tables in their own case, and look ours up so.
template <class Record>
Record* FindRecord(Record* records, int count, const wchar_t* name) {
    if (Record* exact = FindExactRecord(records, count, name)) return exact;
    if (!records || !name) return nullptr;
    for (int i = 0; i < count; ++i)
        if (SameNameIgnoringCase(records[i].m_szName, name)) return records + i;
    return nullptr;
}

template <class Record>
struct RecordTable {
    std::span<Record> InUse() const { return {records, static_cast<std::size_t>(records ? std::max(count, 0) : 0)}; }
    /// Names that differ in case are still told apart when records are added and merged.
    Record* Find(const wchar_t* name) const { return FindExactRecord(records, count, name); }
    bool HasRoom() const { return records && count < capacity; }
    /// Whether a record of that name can be appended.
    bool Accepts(const wchar_t* name) const { return name && HasRoom() && !Find(name); }
    /// Takes the next record into use. There must be room.
    Record& Append() const { return records[count++]; }

    /// Replaces the array by default records, at least `needed` and a whole capacity, of which the first `inUse`
    /// count. False, with nothing changed, when memory is short.
    bool Allocate(int needed, int inUse) const {
        const int size = std::max({needed, capacity, 1});
        if (size > MostRecords) return false;
        Record* fresh = new (std::nothrow) Record[size];
        if (!fresh) return false;
        Free();
        records = fresh;
        capacity = size;
        count = inUse;
        return true;
    }

    /// Gives up the room beyond the records in use, which move.
    void Trim() const {
        const std::span<Record> used = InUse();
        Record* fitted = used.empty() ? nullptr : new (std::nothrow) Record[used.size()];
        if (!fitted) return;
        std::ranges::move(used, fitted);
        delete[] std::exchange(records, fitted);
        capacity = count;
    }

    void Free() const {
        delete[] records;
        records = nullptr;
        count = 0;
    }

    /// Every record is constructed up front, so a capacity beyond this would exhaust the machine before it failed.
    static constexpr int MostRecords = 1 << 20;

    Record*& records;
    int& count;
    int& capacity;
};

inline RecordTable<ACAD_LTYPE> LinetypesOf(DXF& document) {
    return {document.m_pLType, document.m_nNumLType, document.m_nMaxLType};
}

inline RecordTable<ACAD_LAYER> LayersOf(DXF& document) {
    return {document.m_pLayer, document.m_nNumLayer, document.m_nMaxLayer};
}

inline RecordTable<ACAD_STYLE> StylesOf(DXF& document) {
    return {document.m_pStyle, document.m_nNumStyle, document.m_nMaxStyle};
}

inline RecordTable<ACAD_DIMSTYLE> DimStylesOf(DXF& document) {
    return {document.m_pDimStyle, document.m_nNumDimStyle, document.m_nMaxDimStyle};
}

/// Gives each table a new array with its default record in use. False when memory is short.
inline bool ResetTables(DXF& document) {
    return LinetypesOf(document).Allocate(1, 1) && LayersOf(document).Allocate(1, 1) &&
           StylesOf(document).Allocate(1, 1) && DimStylesOf(document).Allocate(1, 1);
}

/// Leaves no room for further records in a finished document. The unused ones take half a megabyte.
inline void TrimTables(DXF& document) {
    LinetypesOf(document).Trim();
    LayersOf(document).Trim();
    StylesOf(document).Trim();
    DimStylesOf(document).Trim();
}

}  // namespace Corvane
