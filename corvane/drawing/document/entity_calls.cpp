// The calls that add the plain entities to a drawing.
#include <corvane/drawing/document/entity_calls.h>
#include <corvane/drawing/document/record_table.h>
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/parse.h>

namespace Corvane {

// Turns the calls of a host program into entities of a drawing. A call resets the document's
// prototype for its kind of entity, checks and sets the layer, colour and linetype, fills in the
// geometry and hands the prototype to Emit. Emit leads to StoreOrStream, which appends a copy to
// the entity list of a document in memory or writes the prototype straight to the file. A null
// result means that the arguments were refused or the write failed. Since the prototypes are
// members of the document and used again by the next call, the reset must come before anything
// else is set.
int ColourFromText(const wchar_t* text) {
    if (!text) return 0;
    return SameName(text, L"BYLAYER") ? ColourByLayer : ParseInt(text);
}

bool IsKnownLinetype(const DXF& document, const wchar_t* linetype) {
    // "BYLAYER" is accepted before the table is searched, so it needs no record of its own. A null
    // name counts as unknown.
    return linetype && (SameName(linetype, LinetypeByLayer) || ReadLType(document, linetype));
}

// Both names are checked before the first assignment, so a refused call leaves the entity as it
// was passed in. The layer is tested first; if both names are unknown, only the layer is reported.
bool SetAttributes(DXF& document, ACAD_ENTITY& entity, const wchar_t* layer, int colour, const wchar_t* linetype) {
    if (!ReadLayer(document, layer)) {
        tell_error(Report::Error, L"Layer Name Error !");
        return false;
    }
    if (!IsKnownLinetype(document, linetype)) {
        tell_error(Report::Error, L"LType Name Error !");
        return false;
    }
    entity.m_pDxf = &document;
    entity.m_nColor = colour;
    CopyText(entity.m_szLayer, layer);
    CopyText(entity.m_szLType, linetype);
    return true;
}

ACAD_ENTITY& Store(DXF& document, std::unique_ptr<ACAD_ENTITY> entity) {
    entity->m_pDxf = &document;
    // The ID is not counted up here. All entities stored between two calls of SetCurEntityID share
    // one ID, which lets a host mark several entities as a group.
    entity->m_nID = document.m_nCurEntityID;
    return AppendTo(document.m_EntityList, std::move(entity));
}

// How long the result is of use depends on the mode. In memory it is the stored copy, which
// belongs to the entity list. When streaming it is the prototype itself, whose values last only
// until the next call for the same kind of entity.
ACAD_ENTITY* StoreOrStream(DXF& document, ACAD_ENTITY& prototype) {
    if (document.m_bMemDxf) return &Store(document, CopyEntity(prototype));
    return prototype.Write(document.m_pFile) ? &prototype : nullptr;
}

}  // namespace Corvane

using namespace Corvane;

namespace {

constexpr double LeastTextHeight = 1e-6;

/// The attributes as a host names them.
struct Attributes {
    const wchar_t* layer;
    const wchar_t* colour;
    const wchar_t* linetype;
};

template <class Entity>
bool Begin(DXF& document, Entity& prototype, const Attributes& attributes) {
    // The prototype still holds the values of the call before. The reset has to precede
    // SetAttributes, which writes into the same object.
    prototype.Ini();
    return SetAttributes(document, prototype, attributes.layer, ColourFromText(attributes.colour), attributes.linetype);
}

// Reads the linetype name from the entity, so Begin must have succeeded first. A linetype whose
// own scale is 0.5 turns a given ltScale of 2 into 1; where no linetype is found the factor is 1
// and the given scale stands.
double LinetypeFactor(ACAD_ENTITY& entity) {
    const ACAD_LTYPE* linetype = LTypeToDraw(entity, entity.m_szLType);
    return linetype ? linetype->m_dScale : 1;
}

template <class Entity>
Entity* WriteCorners(DXF& document, Entity& prototype, const std::array<DxfPoint, 4>& corners,
                     const Attributes& attributes) {
    if (!Begin(document, prototype, attributes)) return nullptr;
    prototype.m_ptCorner = corners;
    return Emit(document, prototype);
}

/// A polyline's vertices, one array for each of their values. All but x and y may be null, for zeros.
template <class Real>
struct VertexArrays {
    // Lets a caller leave out an array: null reads as 0 at every index, so missing bulges give
    // straight segments and a missing z puts the vertices at height 0.
    static double At(const Real* values, int index) { return values ? values[index] : 0; }
    DxfPoint Position(int index) const { return {x[index], y[index], At(z, index)}; }

    int count;
    // Write_Pline fills this struct by position. The pointers all have the same type, so a change
    // of their order here would still compile and silently swap, for example, bulges and widths.
    const Real *x, *y, *z, *bulges, *startWidths, *endWidths;
};

template <class Real>
ACAD_POLYLINE* WritePolyline(DXF& document, const VertexArrays<Real>& vertices, int flags, double ltScale,
                             const Attributes& attributes) {
    ACAD_POLYLINE& polyline = document.m_Pline;
    // Two vertices are the least because Position(1) is read below. These tests come before Begin,
    // so a call refused by them reports nothing and leaves the prototype untouched.
    if (vertices.count < 2 || !vertices.x || !vertices.y || !Begin(document, polyline, attributes)) return nullptr;
    polyline.m_ptAuxiliary1 = vertices.Position(0);
    polyline.m_ptAuxiliary2 = vertices.Position(1);
    polyline.m_dStartWidth = vertices.At(vertices.startWidths, 0);
    polyline.m_dEndWidth = vertices.At(vertices.endWidths, 0);
    polyline.m_nFlags = flags;
    // The factor depends on the linetype that Begin has just set, so this cannot move above it.
    polyline.m_dLTScale = ltScale * LinetypeFactor(polyline);
    for (int i = 0; i < vertices.count; ++i) {
        // The values are copied into the polyline's own vertices, so the caller's arrays need to
        // last only for the call.
        ACAD_POLYLINE::ACAD_VERTEX& vertex = polyline.AddVertex(vertices.Position(i));
        vertex.m_dStartWidth = vertices.At(vertices.startWidths, i);
        vertex.m_dEndWidth = vertices.At(vertices.endWidths, i);
        vertex.m_dBulge = vertices.At(vertices.bulges, i);
    }
    return Emit(document, polyline);
}

}  // namespace

void DXF::SetCurEntityID(int id) {
    m_nCurEntityID = id;
}

ACAD_POINT* DXF::Write_Point(double x, double y, double z, const wchar_t* layer) {
    // This does by hand what Begin does, because Begin takes the colour as text and a point takes
    // it from its layer. The linetype is left to the default, "BYLAYER".
    m_Point.Ini();
    if (!SetAttributes(*this, m_Point, layer, ColourFromLayer)) return nullptr;
    m_Point.m_ptPosition = {x, y, z};
    return Emit(*this, m_Point);
}

ACAD_LINE* DXF::Write_Line(double x1, double y1, double z1, double x2, double y2, double z2, double ltScale,
                           const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype) {
    if (!Begin(*this, m_Line, {layer, colour, linetype})) return nullptr;
    m_Line.m_ptStart = {x1, y1, z1};
    m_Line.m_ptEnd = {x2, y2, z2};
    m_Line.m_dLTScale = ltScale * LinetypeFactor(m_Line);
    return Emit(*this, m_Line);
}

ACAD_TEXT* DXF::Write_Text(double x, double y, double z, double height, double rotation, const wchar_t* text,
                           const wchar_t* style, const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype) {
    if (!Begin(*this, m_Text, {layer, colour, linetype})) return nullptr;
    const ACAD_STYLE* record = ReadStyle(*this, style);
    if (!record) {
        tell_error(Report::Error, L"Style Name Error !");
        return nullptr;
    }
    m_Text.m_ptInsert = {x, y, z};
    // A height under 1e-6, thus also 0 or a negative one, stands for the height fixed in the
    // style: 0 with a style height of 3 gives 3, while a given 2.5 stays 2.5.
    m_Text.m_dHeight = height < LeastTextHeight ? record->m_dFixedHeight : height;
    m_Text.m_dRotation = rotation;
    m_Text.m_dWidthFactor = record->m_dWidthFactor;
    CopyText(m_Text.m_szStyle, style);
    CopyText(m_Text.m_szText, text);
    return Emit(*this, m_Text);
}

ACAD_CIRCLE* DXF::Write_Circle(double x, double y, double z, double radius, double ltScale, const wchar_t* layer,
                               const wchar_t* colour, const wchar_t* linetype) {
    if (!Begin(*this, m_Circle, {layer, colour, linetype})) return nullptr;
    m_Circle.m_ptCentre = {x, y, z};
    m_Circle.m_dRadius = radius;
    m_Circle.m_dLTScale = ltScale;
    return Emit(*this, m_Circle);
}

ACAD_ARC* DXF::Write_Arc(double x, double y, double z, double radius, double startAngle, double endAngle,
                         double ltScale, const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype) {
    if (!Begin(*this, m_Arc, {layer, colour, linetype})) return nullptr;
    m_Arc.m_ptCentre = {x, y, z};
    m_Arc.m_dRadius = radius;
    m_Arc.m_dStartAngle = startAngle;
    m_Arc.m_dEndAngle = endAngle;
    m_Arc.m_dLTScale = ltScale;
    return Emit(*this, m_Arc);
}

ACAD_POLYLINE* DXF::Write_Pline(double x1, double y1, double z1, double x2, double y2, double z2, double startWidth,
                                double endWidth, double ltScale, const wchar_t* layer, const wchar_t* colour,
                                const wchar_t* linetype) {
    const double x[] = {x1, x2}, y[] = {y1, y2}, z[] = {z1, z2};
    const double startWidths[] = {startWidth, startWidth}, endWidths[] = {endWidth, endWidth};
    // A single segment is a polyline of two vertices, both with the same widths, without bulges
    // and with flags 0.
    return Write_Pline(2, x, y, z, nullptr, 0, startWidths, endWidths, ltScale, layer, colour, linetype);
}

ACAD_POLYLINE* DXF::Write_Pline(int count, const float* x, const float* y, const float* z, const float* bulges,
                                int flags, const float* startWidths, const float* endWidths, float ltScale,
                                const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype) {
    return WritePolyline<float>(*this, {count, x, y, z, bulges, startWidths, endWidths}, flags, ltScale,
                                {layer, colour, linetype});
}

ACAD_POLYLINE* DXF::Write_Pline(int count, const double* x, const double* y, const double* z, const double* bulges,
                                int flags, const double* startWidths, const double* endWidths, double ltScale,
                                const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype) {
    return WritePolyline<double>(*this, {count, x, y, z, bulges, startWidths, endWidths}, flags, ltScale,
                                 {layer, colour, linetype});
}

ACAD_SOLID* DXF::Write_Solid(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                             double z3, double x4, double y4, double z4, const wchar_t* layer, const wchar_t* colour,
                             const wchar_t* linetype) {
    return WriteCorners(*this, m_Solid, {{{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}}},
                        {layer, colour, linetype});
}

ACAD_3DFACE* DXF::Write_3DFace(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                               double z3, double x4, double y4, double z4, const wchar_t* layer, const wchar_t* colour,
                               const wchar_t* linetype) {
    return WriteCorners(*this, m_3DFace, {{{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}}},
                        {layer, colour, linetype});
}
