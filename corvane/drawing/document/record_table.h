// One of a document's four tables, seen through its array, count and capacity.
#pragma once

#include <corvane/drawing/document/dxf.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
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

/// Memory for `reserve` records, of which none is constructed yet. Null when memory is short. The records that come
/// into use are constructed there one by one, so room kept for a whole capacity costs address space until it is used.
template <class Record>
Record* ReserveRecords(int reserve) {
    static_assert(std::is_trivially_destructible_v<Record>, "records are given back without being destroyed");
    return static_cast<Record*>(::operator new[](sizeof(Record) * std::max(reserve, 1), std::nothrow));
}

template <class Record>
void ReleaseRecords(Record* records) {
    ::operator delete[](records);
}

/// What a document's table is.
enum class TableState : std::uint8_t {
    Owned,    ///< The document's own, with memory for its capacity.
    Shared,   ///< Another document's records, which this one may read but not change.
    Trimmed,  ///< The document's own, with memory for the records in use only.
    Given,    ///< Owned, and a record of it was given to a caller, who may keep it while the document lives.
};

/// The document's private parts that the table code works on.
struct DocumentParts {
    enum Table { Linetypes, Layers, Styles, DimStyles };
    static TableState& State(DXF& document, Table table) {
        return reinterpret_cast<TableState&>(document.m_tableStates[table]);
    }
    static int& Room(DXF& document, Table table) { return document.m_tableRooms[table]; }
    static int& Reserved(DXF& document, Table table) { return document.m_tableReserves[table]; }
};

/// A table's array has memory for `Reserve()` records, of which the first `room` are constructed and the first
/// `count` in use; records may be added up to `capacity`. Once a record has been given to a caller the table is the
/// document's own, with memory for its whole capacity, and its records stay where they are until it is freed.
template <class Record>
struct RecordTable {
    bool Shared() const { return state == TableState::Shared; }
    bool Given() const { return state == TableState::Given; }
    /// How many records the array has memory for.
    int Reserve() const { return Shared() ? room : reserved; }
    std::span<Record> InUse() const { return {records, static_cast<std::size_t>(records ? std::max(count, 0) : 0)}; }
    /// Names that differ in case are still told apart when records are added and merged.
    Record* Find(const wchar_t* name) const { return FindExactRecord(records, count, name); }
    bool HasRoom() const { return records && count < capacity; }
    /// Whether a record of that name can be appended and given; the table is then the document's own, with room
    /// for it.
    bool Accepts(const wchar_t* name) const { return name && HasRoom() && !Find(name) && Give() && MakeRoom(); }
    /// Takes the next record into use, a default one where none was constructed there yet. There must be room
    /// (`MakeRoom`).
    Record& Append() const {
        if (count >= room) {
            ::new (static_cast<void*>(records + count)) Record();
            room = count + 1;
        }
        Record& record = records[count++];
        record.m_pDxf = &document;
        return record;
    }

    /// Replaces the array by default records, at least `needed` and a whole capacity, of which the first `inUse`
    /// count. False, with nothing changed, when memory is short.
    bool Allocate(int needed, int inUse) const {
        const int size = std::max({needed, capacity, 1});
        if (size > MostRecords) return false;
        Record* fresh = ReserveRecords<Record>(size);
        if (!fresh) return false;
        for (Record& record : std::span(fresh, size)) ::new (static_cast<void*>(&record)) Record();
        for (Record& record : std::span(fresh, size)) record.m_pDxf = &document;
        Free();
        records = fresh;
        capacity = room = reserved = size;
        count = inUse;
        return true;
    }

    /// Points at another document's records, which this one may read but not change, with its own capacity.
    void Share(const RecordTable& other) const {
        Free();
        records = other.records;
        count = room = other.count;
        if (records) state = TableState::Shared;
    }

    /// Copies shared records into an array of the document's own, with memory for its capacity. False when memory is
    /// short.
    bool Own() const {
        if (!Shared()) return true;
        Record* own = CopiedInto(std::max(capacity, count));
        if (!own) return false;
        records = own;
        room = count;
        reserved = std::max(capacity, count);
        state = TableState::Owned;
        return true;
    }

    /// Makes the table the document's own, with memory for its whole capacity, before a record of it is given to a
    /// caller, who may keep it as long as the document lives. False when memory is short.
    bool Give() const {
        if (Given()) return true;
        if (!Own() || (Reserve() < capacity && !Move(capacity))) return false;
        state = TableState::Given;
        return true;
    }

    /// Makes the table the document's own, with room for one more record: a trimmed array grows to the capacity at
    /// once, so that it moves no more than once, and one that has given a record has that room already. False when
    /// memory is short or the capacity is reached.
    bool MakeRoom() const {
        if (!Own() || count >= capacity) return false;
        return count < Reserve() || (!Given() && Move(capacity));
    }

    /// Gives up the room beyond the records in use, which move, unless one of them was given.
    void Trim() const {
        if ((state == TableState::Owned) && count > 0 && count < Reserve() && Move(count)) state = TableState::Trimmed;
    }

    void Free() const {
        if (!Shared()) ReleaseRecords(records);
        records = nullptr;
        count = 0;
        room = 0;
        reserved = 0;
        state = TableState::Owned;
    }

    /// Every record is constructed up front, so a capacity beyond this would exhaust the machine before it failed.
    static constexpr int MostRecords = 1 << 20;

    DXF& document;
    Record*& records;
    int& count;
    int& capacity;
    int& room;
    TableState& state;
    int& reserved;

private:
    /// A new array with memory for `size` records, the first `count` of them copies of ours, named as this
    /// document's. Null when memory is short or the size is absurd.
    Record* CopiedInto(int size) const {
        if (size > MostRecords) return nullptr;
        Record* copy = ReserveRecords<Record>(size);
        if (!copy) return nullptr;
        std::uninitialized_copy_n(records, std::max(count, 0), copy);
        for (Record& record : std::span(copy, std::max(count, 0))) record.m_pDxf = &document;
        return copy;
    }

    /// Moves the records in use into an array with memory for `size`, which leaves the table Owned. False when
    /// memory is short.
    bool Move(int size) const {
        Record* moved = CopiedInto(size);
        if (!moved) return false;
        ReleaseRecords(std::exchange(records, moved));
        room = count;
        reserved = size;
        state = TableState::Owned;
        return true;
    }
};

inline RecordTable<ACAD_LTYPE> LinetypesOf(DXF& document) {
    return {document,
            document.m_pLType,
            document.m_nNumLType,
            document.m_nMaxLType,
            DocumentParts::Room(document, DocumentParts::Linetypes),
            DocumentParts::State(document, DocumentParts::Linetypes),
            DocumentParts::Reserved(document, DocumentParts::Linetypes)};
}

inline RecordTable<ACAD_LAYER> LayersOf(DXF& document) {
    return {document,
            document.m_pLayer,
            document.m_nNumLayer,
            document.m_nMaxLayer,
            DocumentParts::Room(document, DocumentParts::Layers),
            DocumentParts::State(document, DocumentParts::Layers),
            DocumentParts::Reserved(document, DocumentParts::Layers)};
}

inline RecordTable<ACAD_STYLE> StylesOf(DXF& document) {
    return {document,
            document.m_pStyle,
            document.m_nNumStyle,
            document.m_nMaxStyle,
            DocumentParts::Room(document, DocumentParts::Styles),
            DocumentParts::State(document, DocumentParts::Styles),
            DocumentParts::Reserved(document, DocumentParts::Styles)};
}

inline RecordTable<ACAD_DIMSTYLE> DimStylesOf(DXF& document) {
    return {document,
            document.m_pDimStyle,
            document.m_nNumDimStyle,
            document.m_nMaxDimStyle,
            DocumentParts::Room(document, DocumentParts::DimStyles),
            DocumentParts::State(document, DocumentParts::DimStyles),
            DocumentParts::Reserved(document, DocumentParts::DimStyles)};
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
