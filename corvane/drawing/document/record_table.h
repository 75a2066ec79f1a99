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

/// The document's private parts that the table code works on.
struct DocumentParts {
    enum Table { Linetypes, Layers, Styles, DimStyles };
    static bool& Shares(DXF& document, Table table) { return document.m_sharedTables[table]; }
    static int& Room(DXF& document, Table table) { return document.m_tableRooms[table]; }
};

/// A table's array holds `room` records, of which `count` are in use; records may be added up to `capacity`. A
/// trimmed table has no room to spare, and grows to its capacity when a record is added.
template <class Record>
struct RecordTable {
    std::span<Record> InUse() const { return {records, static_cast<std::size_t>(records ? std::max(count, 0) : 0)}; }
    /// Names that differ in case are still told apart when records are added and merged.
    Record* Find(const wchar_t* name) const { return FindExactRecord(records, count, name); }
    bool HasRoom() const { return records && count < capacity; }
    /// Whether a record of that name can be appended; the table is then the document's own, with room for it.
    bool Accepts(const wchar_t* name) const { return name && HasRoom() && !Find(name) && MakeRoom(); }
    /// Takes the next record into use. There must be room (`MakeRoom`).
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
        capacity = room = size;
        count = inUse;
        return true;
    }

    /// Points at another document's records, which this one may read but not change, with its own capacity.
    void Share(const RecordTable& other) const {
        Free();
        records = other.records;
        count = other.count;
        room = count;
        shared = records != nullptr;
    }

    /// Copies shared records into an array of the document's own, just large enough. False when memory is short.
    bool Own() const {
        if (!shared) return true;
        const int size = std::max(count, 1);
        Record* own = new (std::nothrow) Record[size];
        if (!own) return false;
        std::ranges::copy(InUse(), own);
        for (Record& record : std::span(own, count)) record.m_pDxf = &document;
        records = own;
        room = size;
        shared = false;
        return true;
    }

    /// Makes the table the document's own, with room for one more record: a full array grows to the capacity at
    /// once, so that it moves no more than once. False when memory is short or the capacity is reached.
    bool MakeRoom() const {
        if (!Own() || count >= capacity) return false;
        if (count < room) return true;
        if (capacity > MostRecords) return false;
        Record* grown = new (std::nothrow) Record[capacity];
        if (!grown) return false;
        std::ranges::move(InUse(), grown);
        delete[] std::exchange(records, grown);
        room = capacity;
        return true;
    }

    /// Gives up the room beyond the records in use, which move.
    void Trim() const {
        if (shared || count <= 0 || count >= room) return;
        const std::span<Record> used = InUse();
        Record* fitted = new (std::nothrow) Record[used.size()];
        if (!fitted) return;
        std::ranges::move(used, fitted);
        delete[] std::exchange(records, fitted);
        room = static_cast<int>(used.size());
    }

    void Free() const {
        if (!shared) delete[] records;
        records = nullptr;
        count = 0;
        room = 0;
        shared = false;
    }

    /// Every record is constructed up front, so a capacity beyond this would exhaust the machine before it failed.
    static constexpr int MostRecords = 1 << 20;

    DXF& document;
    Record*& records;
    int& count;
    int& capacity;
    int& room;
    bool& shared;
};

inline RecordTable<ACAD_LTYPE> LinetypesOf(DXF& document) {
    return {document,
            document.m_pLType,
            document.m_nNumLType,
            document.m_nMaxLType,
            DocumentParts::Room(document, DocumentParts::Linetypes),
            DocumentParts::Shares(document, DocumentParts::Linetypes)};
}

inline RecordTable<ACAD_LAYER> LayersOf(DXF& document) {
    return {document,
            document.m_pLayer,
            document.m_nNumLayer,
            document.m_nMaxLayer,
            DocumentParts::Room(document, DocumentParts::Layers),
            DocumentParts::Shares(document, DocumentParts::Layers)};
}

inline RecordTable<ACAD_STYLE> StylesOf(DXF& document) {
    return {document,
            document.m_pStyle,
            document.m_nNumStyle,
            document.m_nMaxStyle,
            DocumentParts::Room(document, DocumentParts::Styles),
            DocumentParts::Shares(document, DocumentParts::Styles)};
}

inline RecordTable<ACAD_DIMSTYLE> DimStylesOf(DXF& document) {
    return {document,
            document.m_pDimStyle,
            document.m_nNumDimStyle,
            document.m_nMaxDimStyle,
            DocumentParts::Room(document, DocumentParts::DimStyles),
            DocumentParts::Shares(document, DocumentParts::DimStyles)};
}

/// Gives each table a new array with its default record in use. False when memory is short.
inline bool ResetTables(DXF& document) {
    return LinetypesOf(document).Allocate(1, 1) && LayersOf(document).Allocate(1, 1) &&
           StylesOf(document).Allocate(1, 1) && DimStylesOf(document).Allocate(1, 1);
}

/// Lets a document read the tables of another, which must outlive it, until a table call asks for a record.
inline void ShareTables(DXF& document, DXF& defaults) {
    LinetypesOf(document).Share(LinetypesOf(defaults));
    LayersOf(document).Share(LayersOf(defaults));
    StylesOf(document).Share(StylesOf(defaults));
    DimStylesOf(document).Share(DimStylesOf(defaults));
}

/// Gives a document its own copy of any table that it shares. False when memory is short.
inline bool OwnTables(DXF& document) {
    return LinetypesOf(document).Own() && LayersOf(document).Own() && StylesOf(document).Own() &&
           DimStylesOf(document).Own();
}

/// Leaves no room for further records in a finished document. The unused ones take half a megabyte.
inline void TrimTables(DXF& document) {
    LinetypesOf(document).Trim();
    LayersOf(document).Trim();
    StylesOf(document).Trim();
    DimStylesOf(document).Trim();
}

}  // namespace Corvane
