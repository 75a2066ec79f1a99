// The block definition.
#pragma once

#include <corvane/drawing/entities/arc.h>
#include <corvane/drawing/entities/circle.h>
#include <corvane/drawing/entities/dimension.h>
#include <corvane/drawing/entities/face.h>
#include <corvane/drawing/entities/hatch/hatch.h>
#include <corvane/drawing/entities/insert.h>
#include <corvane/drawing/entities/line.h>
#include <corvane/drawing/entities/point.h>
#include <corvane/drawing/entities/polyline.h>
#include <corvane/drawing/entities/solid.h>
#include <corvane/drawing/entities/text.h>
#include <corvane/drawing/entities/wipeout.h>
#include <corvane/framework/core/list.h>

#include <memory>

namespace Corvane {

/// A named list of entities that references and dimensions place. It is never drawn, picked or measured itself.
class CORVANE_API ACAD_BLOCK : public ACAD_ENTITY {
public:
    /// What `Read_One_Entity` reads into.
    struct Prototypes {
        ACAD_POINT m_Point;
        ACAD_LINE m_Line;
        ACAD_TEXT m_Text;
        ACAD_CIRCLE m_Circle;
        ACAD_ARC m_Arc;
        ACAD_POLYLINE m_Pline;
        ACAD_SOLID m_Solid;
        ACAD_3DFACE m_3DFace;
        ACAD_INSERT m_Insert;
        ACAD_DIMENSION m_Dimension;
        ACAD_HATCH m_Hatch;
        ACAD_IMAGE m_Image;
        ACAD_WIPEOUT m_Wipeout;
    };

    ACAD_BLOCK() = default;
    ACAD_BLOCK(const ACAD_BLOCK&) = delete;
    ~ACAD_BLOCK() override;
    /// A deep copy, with no owner and a new handle.
    ACAD_BLOCK& operator=(const ACAD_BLOCK& source);
    /// Resets every field, deletes the entities and draws a new handle.
    void Ini();

    /// Reads the header and the entities up to ENDBLK, whose own groups are left to the caller.
    bool ReadRecord(GroupReader& reader) override;
    /// Reads the next entity of a known kind into its prototype and returns the kind; `ENTITY_END` after ENDBLK,
    /// ENDSEC or the end of the file.
    ACAD_Entity_Type Read_One_Entity(FILE* stream);
    /// They are made on first use: a drawing has a block for each dimension, and they would be most of its size.
    Prototypes& GetPrototypes();

    using ACAD_ENTITY::Write2000;
    /// Writes the 2000 form, numbering the block, its entities and its end from the block's own handle on.
    /// `nextHandle` and that field receive the next free number. 0 when the stream fails.
    int Write2000(FILE* stream, long& nextHandle);
    /// The same for a writer that is kept over many records.
    void Write2000(GroupWriter& writer, long& nextHandle);

    /// Appends an entity to `m_EntityList`; null is passed over.
    void AddEntity(std::unique_ptr<ACAD_ENTITY> entity);
    /// The entities of `m_EntityList`, for a range-for.
    PointerListView<ACAD_ENTITY> Entities() const { return PointerListView<ACAD_ENTITY>(m_EntityList); }

    wchar_t m_szName[EntityNameSize] = L"0";
    int m_nFlags = 0;
    DxfPoint m_ptBase;
    CPtrList m_EntityList;  ///< `ACAD_ENTITY*` made with `new`, in drawing order; owned.

protected:
    /// Writes the R12 form only: the 2000 form needs a handle counter.
    void WriteRecord(GroupWriter& writer, DxfForm form) override;

private:
    void DeleteEntities();
    void ReadHeader(GroupReader& reader);
    void WriteDefinition(GroupWriter& writer) const;

    std::unique_ptr<Prototypes> m_pPrototypes;
};

}  // namespace Corvane
