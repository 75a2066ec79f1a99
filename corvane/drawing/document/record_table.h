// One of a document's four tables, seen through its array, count and capacity.
#pragma once

#include <corvane/drawing/document/document_extras.h>
#include <corvane/drawing/document/dxf.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
    return static_cast<Record*>(std::malloc(sizeof(Record) * std::max(reserve, 1)));
}

template <class Record>
void ReleaseRecords(Record* records) {
    std::free(records);
}

/// How many records the memory that `ReserveRecords` gave has room for. The heap keeps the size of each block, so the
/// many drawings of components need not.
template <class Record>
int ReservedRecords(const Record* records) {
    return records ? static_cast<int>(_msize(const_cast<Record*>(records)) / sizeof(Record)) : 0;
}

/// What a document's table is.
enum class TableState : std::uint8_t {
    Owned,    ///< The document's own, with memory for its capacity.
    Shared,   ///< Another document's records, which this one may read but not change.
    Trimmed,  ///< The document's own, with memory for the records in use only.
    Given,    ///< Owned, and a record of it was given to a caller, who may keep it while the document lives.
};

/// Beside the state: every record that the array has memory for is constructed, not only those in use.
constexpr std::uint8_t AllConstructed = 0x80;

/// The document's private parts that the table code works on.
struct DocumentParts {
    enum Table { Linetypes, Layers, Styles, DimStyles };
    static std::uint8_t& State(DXF& document, Table table) { return document.m_tableStates[table]; }
};

/// A table's array has memory for `Reserve()` records, of which the first `count` are in use; records may be added
/// up to `capacity`. Those beyond the count are constructed as they come into use, unless the array was set up with
/// every record constructed. Once a record has been given to a caller the table is the document's own, with memory
/// for its whole capacity, and its records stay where they are until it is freed.
template <class Record>
struct RecordTable {
    TableState State() const { return static_cast<TableState>(flags & ~AllConstructed); }
    bool Shared() const { return State() == TableState::Shared; }
    bool Given() const { return State() == TableState::Given; }
    /// How many records the array has memory for.
    int Reserve() const { return Shared() ? count : ReservedRecords(records); }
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
        if (!(flags & AllConstructed)) ::new (static_cast<void*>(records + count)) Record();
        Record& record = records[count++];
        record.m_pDxf = &document;
        return record;
    }
    /// Takes the first `inUse` records into use where the array has memory for them, as reading does, with those
    /// not constructed yet as defaults. False, with nothing changed, when it has not.
    bool TakeIntoUse(int inUse) const {
        if (Shared() || inUse > Reserve()) return false;
        if (!(flags & AllConstructed))
            for (int i = std::max(count, 0); i < inUse; ++i) ::new (static_cast<void*>(records + i)) Record();
        count = inUse;
        capacity = std::max(capacity, inUse);
        for (Record& record : InUse()) record.m_pDxf = &document;
        return true;
    }

    /// Replaces the array by default records, at least `needed` and a whole capacity, of which the first `inUse`
    /// count. An array that gave records is kept until the tables are freed, since a caller may still write through
    /// them. False, with nothing changed, when memory is short.
    bool Allocate(int needed, int inUse) const {
        const int size = std::max({needed, capacity, 1});
        if (size > MostRecords) return false;
        Record* fresh = ReserveRecords<Record>(size);
        if (!fresh || (Given() && !Retire())) {
            ReleaseRecords(fresh);
            return false;
        }
        for (Record& record : std::span(fresh, size)) ::new (static_cast<void*>(&record)) Record();
        for (Record& record : std::span(fresh, size)) record.m_pDxf = &document;
        Free();
        records = fresh;
        capacity = size;
        count = inUse;
        flags = static_cast<std::uint8_t>(TableState::Owned) | AllConstructed;
        return true;
    }

    /// Points at another document's records, which this one may read but not change, with its own capacity.
    void Share(const RecordTable& other) const {
        Free();
        records = other.records;
        count = other.count;
        if (records) flags = static_cast<std::uint8_t>(TableState::Shared);
    }

    /// Copies shared records into an array of the document's own, with memory for its capacity. False when memory is
    /// short.
    bool Own() const {
        if (!Shared()) return true;
        Record* own = CopiedInto(std::max(capacity, count));
        if (!own) return false;
        records = own;
        flags = static_cast<std::uint8_t>(TableState::Owned);
        return true;
    }

    /// Makes the table the document's own, with memory for its whole capacity, before a record of it is given to a
    /// caller, who may keep it as long as the document lives. False when memory is short.
    bool Give() const {
        if (Given()) return true;
        if (!Own() || (Reserve() < capacity && !Move(capacity))) return false;
        SetState(TableState::Given);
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
        if (State() == TableState::Owned && count > 0 && count < Reserve() && Move(count))
            SetState(TableState::Trimmed);
    }

    void Free() const {
        if (!Shared()) ReleaseRecords(records);
        records = nullptr;
        count = 0;
        flags = static_cast<std::uint8_t>(TableState::Owned);
    }

    void SetState(TableState state) const {
        flags = static_cast<std::uint8_t>((flags & AllConstructed) | static_cast<std::uint8_t>(state));
    }

    /// Every record is constructed up front, so a capacity beyond this would exhaust the machine before it failed.
    static constexpr int MostRecords = 1 << 20;

    DXF& document;
    Record*& records;
    int& count;
    int& capacity;
    std::uint8_t& flags;

private:
    /// Hands the array to the document, which frees it with its tables. False when memory is short.
    bool Retire() const {
        try {
            ExtrasOf(document).retired.push_back(records);
        } catch (const std::bad_alloc&) {
            return false;
        }
        records = nullptr;
        count = 0;
        return true;
    }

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
        flags = static_cast<std::uint8_t>(TableState::Owned);
        return true;
    }
};

inline RecordTable<ACAD_LTYPE> LinetypesOf(DXF& document) {
    return {document, document.m_pLType, document.m_nNumLType, document.m_nMaxLType,
            DocumentParts::State(document, DocumentParts::Linetypes)};
}

inline RecordTable<ACAD_LAYER> LayersOf(DXF& document) {
    return {document, document.m_pLayer, document.m_nNumLayer, document.m_nMaxLayer,
            DocumentParts::State(document, DocumentParts::Layers)};
}

inline RecordTable<ACAD_STYLE> StylesOf(DXF& document) {
    return {document, document.m_pStyle, document.m_nNumStyle, document.m_nMaxStyle,
            DocumentParts::State(document, DocumentParts::Styles)};
}

inline RecordTable<ACAD_DIMSTYLE> DimStylesOf(DXF& document) {
    return {document, document.m_pDimStyle, document.m_nNumDimStyle, document.m_nMaxDimStyle,
            DocumentParts::State(document, DocumentParts::DimStyles)};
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
