// The base of the records in a drawing's tables.
#pragma once

#include <corvane/drawing/entities/groups/group.h>

#include <cstdio>

class DXF;

namespace Corvane {

class GroupReader;
class GroupWriter;

/// Whether two names are equal. It is called for every entity drawn, and nearly all names are short.
inline bool SameName(const wchar_t* a, const wchar_t* b) {
    for (; *a == *b; ++a, ++b)
        if (!*a) return true;
    return false;
}

/// Whether two names are equal but for the case of their Latin letters, as DXF names are.
inline bool SameNameIgnoringCase(const wchar_t* a, const wchar_t* b) {
    const auto folded = [](wchar_t unit) { return unit >= L'a' && unit <= L'z' ? unit - (L'a' - L'A') : unit; };
    for (; folded(*a) == folded(*b); ++a, ++b)
        if (!*a) return true;
    return false;
}

/// A record of the LTYPE, LAYER, STYLE or DIMSTYLE table. A document keeps each table as an array of the concrete
/// class, so records are never deleted through this base.
class CORVANE_API ACAD_TABLE {
public:
    /// Reads one record, from its group 0 up to the next. Fields that it does not mention keep their values.
    /// 0 when the stream holds another kind of record or a malformed one.
    virtual int Read(FILE* stream);
    /// Writes the R12 record. 0 when the stream fails.
    virtual int Write(FILE* stream);
    /// Writes the 2000 record. 0 when the stream fails.
    int Write2000(FILE* stream);

    /// `Read` for a reader that is kept over many records.
    virtual bool ReadRecord(GroupReader& reader);
    /// `Write` or `Write2000` for a writer that is kept over many records.
    virtual void WriteRecord(GroupWriter& writer, DxfForm form) const;

    int m_nHandle = -1;     ///< Renumbered by the document's writers.
    DXF* m_pDxf = nullptr;  ///< The owner document; borrowed.

protected:
    /// Starts the record: its kind, and in the 2000 form its handle and subclass markers.
    void WriteHeader(GroupWriter& writer, DxfForm form, std::string_view kind, std::string_view subclass) const;
};

}  // namespace Corvane
