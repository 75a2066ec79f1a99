// The entity records of the binary drawing file.
#include <corvane/drawing/document/binary/dxb_file.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/foundation/text/encoding.h>

#include <cstdint>

using namespace Corvane;

namespace {

/// Up to this version an entity has no component words.
constexpr float LastVersionWithoutWords = 1.001f;

/// Of any other kind only the number is stored.
bool HasFields(int kind) {
    // The test takes the kinds from ENTITY_POINT to ENTITY_HATCH as one unbroken run, so a kind
    // added inside it needs a case in Entity() too. A number outside the run is followed at once
    // by the next entity's.
    return kind >= ENTITY_POINT && kind <= ENTITY_HATCH;
}

}  // namespace

// Serves both the drawing's own list and that of each block. The kind goes ahead of the fields
// because loading must know it before an object can be made. A kind without fields makes no
// object, so a loaded list can be shorter than its count in the file.
void CDxbFile::Entities(CPtrList& list) {
    int count = list.GetCount();
    POSITION next = list.GetHeadPosition();
    m_fields.Counted(count, [&](int) {
        // Only a save walks the list by `next`; a load appends to the same list and leaves `next`
        // alone.
        auto* entity = m_fields.IsLoading() ? nullptr : static_cast<ACAD_ENTITY*>(list.GetNext(next));
        int kind = entity ? entity->GetType() : ENTITY_NONE;
        m_fields(kind);
        if (HasFields(kind))
            Entity(entity ? *entity : AppendTo(list, NewEntity(static_cast<ACAD_Entity_Type>(kind))), kind);
    });
}

// Saving looks the name up with `find` and stores the index of the record: a layer at records[3]
// is written as 3. Loading copies the name back out of the table, which therefore has to be loaded
// before anything that refers to it.
template <class Record>
void CDxbFile::Reference(wchar_t (&name)[EntityNameSize], RecordTable<Record> table,
                         Record* (DXF::*find)(const wchar_t*) const) {
    const Record* named = m_fields.IsLoading() ? nullptr : (m_pDxf->*find)(name);
    // 65535 is the last index that fits the 16 bits stored. 65536 would wrap to 0 and quietly turn
    // into the first record, so the save fails instead.
    if (named && named - table.records > UINT16_MAX) m_fields.Fail();
    auto place = static_cast<std::uint16_t>(named ? named - table.records : 0);
    m_fields(place);
    // A failed read gives 0, which would pass for the first record; returning here keeps that name
    // out of the object.
    if (!m_fields.IsLoading() || !m_fields.Ok()) return;
    // A name that the table lacked was saved as 0, even where the table was empty.
    if (place != 0 && place >= table.count) return m_fields.Fail();
    CopyText(name, table.records[place].m_szName);
}

template <class Object>
void CDxbFile::Attributes(Object& object) {
    Reference(object.m_szLayer, LayersOf(*m_pDxf), &DXF::LayerToRead);
    Reference(object.m_szLType, LinetypesOf(*m_pDxf), &DXF::LTypeToRead);
    m_fields(object.m_nColor);
}

void CDxbFile::Entity(ACAD_ENTITY& entity, int kind) {
    Attributes(entity);
    // Mark() has set the version by now: 1.1 when saving, the file's own when loading. Reading the
    // words from a 1.0 file, which has none, would shift every later field.
    if (m_fVersion > LastVersionWithoutWords) m_fields(entity.m_nXData[0], entity.m_nXData[1], entity.m_nXData[2]);
    // The casts rest on `kind` alone, which is the object's own GetType() or the number that
    // NewEntity() was given. HasFields() has already kept out kinds without a case.
    switch (kind) {
        case ENTITY_POINT: return Fields(static_cast<ACAD_POINT&>(entity));
        case ENTITY_LINE: return Fields(static_cast<ACAD_LINE&>(entity));
        case ENTITY_TEXT: return Fields(static_cast<ACAD_TEXT&>(entity));
        case ENTITY_CIRCLE: return Fields(static_cast<ACAD_CIRCLE&>(entity));
        case ENTITY_ARC: return Fields(static_cast<ACAD_ARC&>(entity));
        case ENTITY_POLYLINE: return Fields(static_cast<ACAD_POLYLINE&>(entity));
        case ENTITY_SOLID:
        case ENTITY_3DFACE: return Fields(static_cast<FourCornerEntity&>(entity));
        case ENTITY_INSERT: return Fields(static_cast<ACAD_INSERT&>(entity));
        case ENTITY_DIMENSION: return Fields(static_cast<ACAD_DIMENSION&>(entity));
        case ENTITY_HATCH: return Fields(static_cast<ACAD_HATCH&>(entity));
    }
}

void CDxbFile::Fields(ACAD_POINT& point) {
    m_fields(point.m_ptPosition);
}

void CDxbFile::Fields(ACAD_LINE& line) {
    m_fields(line.m_ptStart, line.m_ptEnd, line.m_dLTScale);
}

void CDxbFile::Fields(ACAD_TEXT& text) {
    m_fields(text.m_ptInsert, text.m_dHeight, text.m_szText);
    Reference(text.m_szStyle, StylesOf(*m_pDxf), &DXF::StyleToRead);
    m_fields(text.m_dRotation, text.m_dWidthFactor, text.m_nHorzJustify, text.m_nVertJustify, text.m_ptAlign);
}

void CDxbFile::Fields(ACAD_CIRCLE& circle) {
    m_fields(circle.m_ptCentre, circle.m_dRadius, circle.m_dLTScale);
}

void CDxbFile::Fields(ACAD_ARC& arc) {
    m_fields(arc.m_ptCentre, arc.m_dRadius, arc.m_dStartAngle, arc.m_dEndAngle, arc.m_dLTScale);
}

void CDxbFile::Fields(ACAD_POLYLINE& polyline) {
    using Vertex = ACAD_POLYLINE::ACAD_VERTEX;
    m_fields(polyline.m_ptAuxiliary1, polyline.m_ptAuxiliary2, polyline.m_dStartWidth, polyline.m_dEndWidth,
             polyline.m_nFlags, polyline.m_dLTScale);
    // A vertex has the attributes of an entity, but no kind and no component words.
    ListFields<Vertex>(m_fields, polyline.m_VertexList, [this](Vertex& vertex) {
        Attributes(vertex);
        m_fields(vertex.m_ptPosition, vertex.m_dStartWidth, vertex.m_dEndWidth, vertex.m_dBulge);
    });
}

void CDxbFile::Fields(FourCornerEntity& entity) {
    // No count is stored: the number of corners is fixed by the array.
    for (DxfPoint& corner : entity.m_ptCorner) m_fields(corner);
}

void CDxbFile::Fields(ACAD_INSERT& insert) {
    // The block name is stored as text, not as a place in a table like a layer or text style.
    m_fields(insert.m_szBlockName, insert.m_ptInsert, insert.m_dScaleX, insert.m_dScaleY, insert.m_dRotation);
}

void CDxbFile::Fields(ACAD_DIMENSION& dimension) {
    m_fields(dimension.m_szBlockName, dimension.m_szStyle, dimension.m_ptDefinition, dimension.m_ptText,
             dimension.m_ptClone, dimension.m_nDimType, dimension.m_szText);
    m_fields(dimension.m_ptFirst, dimension.m_ptSecond, dimension.m_ptCentre, dimension.m_ptArc,
             dimension.m_dLeaderLength, dimension.m_dRotation);
    m_fields(dimension.m_dDimScale, dimension.m_dDimLFac, dimension.m_szTextPosition, dimension.m_nDimJust,
             dimension.m_nDimFit, dimension.m_nDimTad);
    // Must follow the fields, since the block name is known only once it has been loaded.
    if (m_fields.IsLoading()) CatchUpDimensionCounter(*m_pDxf, dimension.m_szBlockName);
}
