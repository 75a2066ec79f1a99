// The POLYLINE, VERTEX and LWPOLYLINE records.
#include <corvane/drawing/entities/polyline.h>

#include <corvane/drawing/entities/extrusion.h>
#include <corvane/drawing/entities/groups/group_reader.h>
#include <corvane/drawing/entities/header_groups.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>
#include <vector>

namespace Corvane {
namespace {

using Vertex = ACAD_POLYLINE::ACAD_VERTEX;

constexpr int ElevationCode = 38;
constexpr int StartWidthCode = 40;
constexpr int EndWidthCode = 41;
constexpr int BulgeCode = 42;
constexpr int ConstantWidthCode = 43;
constexpr int VerticesFollowCode = 66;
constexpr int VertexCountCode = 90;
/// The bits of the flags that mark a 3D polyline, a polygon mesh and a polyface mesh.
constexpr int SpaceCurveFlag = 8;
constexpr int MeshFlags = 16 | 64;

/// Stores a width or the bulge, and says whether the group was one.
bool ReadSegmentGroup(Vertex& vertex, const Group& group) {
    switch (group.code) {
        case StartWidthCode: vertex.m_dStartWidth = group.Real(); return true;
        case EndWidthCode: vertex.m_dEndWidth = group.Real(); return true;
        case BulgeCode: vertex.m_dBulge = group.Real(); return true;
        default: return false;
    }
}

void WriteSegmentGroups(GroupWriter& writer, const Vertex& vertex) {
    writer.Real(StartWidthCode, vertex.m_dStartWidth);
    writer.Real(EndWidthCode, vertex.m_dEndWidth);
    writer.Real(BulgeCode, vertex.m_dBulge);
}

/// The one height of all the vertices, where they share one, else 0.
double CommonHeight(const std::vector<const Vertex*>& vertices) {
    if (vertices.empty()) return 0;
    const double height = vertices.front()->m_ptPosition.z;
    return std::ranges::all_of(vertices, [&](const Vertex* v) { return v->m_ptPosition.z == height; }) ? height : 0;
}

bool WriteAlone(const Vertex& vertex, FILE* stream, DxfForm form) {
    GroupWriter writer(stream);
    vertex.WriteTo(writer, form);
    return writer.Flush();
}

}  // namespace

int ACAD_POLYLINE::ACAD_VERTEX::Read(FILE* stream) {
    GroupReader reader(stream);
    return ReadRecord(reader);
}

int ACAD_POLYLINE::ACAD_VERTEX::Write(FILE* stream) const {
    return WriteAlone(*this, stream, DxfForm::R12);
}

int ACAD_POLYLINE::ACAD_VERTEX::Write2000(FILE* stream) const {
    return WriteAlone(*this, stream, DxfForm::R2000);
}

bool ACAD_POLYLINE::ACAD_VERTEX::ReadRecord(GroupReader& reader) {
    const float startWidth = static_cast<float>(m_dStartWidth);
    const float endWidth = static_cast<float>(m_dEndWidth);
    Ini();
    m_dStartWidth = startWidth;
    m_dEndWidth = endWidth;
    if (!reader.OpenRecord("VERTEX")) return false;
    while (const Group* group = reader.NextInRecord()) {
        if (group->CopyTo(m_ptPosition, GroupCode::X) || ReadSegmentGroup(*this, *group)) continue;
        switch (group->code) {
            case GroupCode::Layer: group->CopyTo(m_szLayer); break;
            case GroupCode::Linetype: group->CopyTo(m_szLType); break;
            case GroupCode::Colour: m_nColor = group->Integer(); break;
            case GroupCode::Flags: m_nFlags = SaturatedInt(group->Real()); break;
        }
    }
    return true;
}

void ACAD_POLYLINE::ACAD_VERTEX::WriteTo(GroupWriter& writer, DxfForm form) const {
    StartRecord(writer, form, "VERTEX", m_nHandle);
    WriteCommonGroups(writer, m_szLayer, m_szLType, m_nColor);
    WriteSubclass(writer, form, "AcDbVertex");
    WriteSubclass(writer, form, "AcDb2dVertex ");
    writer.Point(GroupCode::X, m_ptPosition);
    writer.Integer(GroupCode::Flags, m_nFlags);
    WriteSegmentGroups(writer, *this);
}

bool ACAD_POLYLINE::ReadRecord(GroupReader& reader) {
    Ini();
    ObjectCoordinates plane;
    const Group* first = reader.Next();
    if (first && first->Is(GroupCode::Start, "LWPOLYLINE")) {
        ReadLightweight(reader, plane);
        PlaceInWorld(plane);
        return true;
    }
    if (!first || !first->Is(GroupCode::Start, "POLYLINE")) return false;
    const double height = ReadHeader(reader, plane);
    ReadVertices(reader);
    // The vertices of 3D polylines and meshes are given in the world.
    if (m_nFlags & (SpaceCurveFlag | MeshFlags)) return true;
    // Other programs give the plane's height in the header alone; our own drawings give it in the vertices.
    if (height != 0)
        for (Vertex& vertex : Vertices()) vertex.m_ptPosition.z = height;
    PlaceInWorld(plane);
    return true;
}

void ACAD_POLYLINE::PlaceInWorld(const ObjectCoordinates& plane) {
    if (plane.IsWorld()) return;
    for (Vertex& vertex : Vertices()) {
        vertex.m_ptPosition = plane.ToWorld(vertex.m_ptPosition);
        // Subtracting leaves a straight side at 0, where negating would write it as "-0".
        if (plane.FacesDown()) vertex.m_dBulge = 0 - vertex.m_dBulge;
    }
}

double ACAD_POLYLINE::ReadHeader(GroupReader& reader, ObjectCoordinates& plane) {
    // The first point of the header is the elevation, whose z is the height of a 2D polyline's plane.
    DxfPoint elevation;
    DxfPoint* const points[] = {&elevation, &m_ptAuxiliary1, &m_ptAuxiliary2};
    std::size_t timesSeen[3] = {};

    while (const Group* group = reader.NextInRecord()) {
        switch (group->code) {
            case GroupCode::X:
            case GroupCode::Y:
            case GroupCode::Z: {
                const std::size_t index = timesSeen[group->code / 10 - 1]++;
                if (index < std::size(points)) group->CopyTo(*points[index], GroupCode::X);
                break;
            }
            case StartWidthCode: m_dStartWidth = group->Real(); break;
            case EndWidthCode: m_dEndWidth = group->Real(); break;
            default: ReadSharedGroup(reader, *group, plane);
        }
    }
    return elevation.z;
}

void ACAD_POLYLINE::ReadSharedGroup(GroupReader& reader, const Group& group, ObjectCoordinates& plane) {
    if (plane.Read(group)) return;
    if (group.code == GroupCode::Flags)
        m_nFlags = group.Integer();
    else if (group.LooseCode() == GroupCode::LinetypeScale)
        m_dLTScale = group.Real();
    else if (group.LooseCode() == GroupCode::Colour)
        m_nColor = group.Integer();
    else
        ReadCommonGroup(reader, group);
}

void ACAD_POLYLINE::ReadVertices(GroupReader& reader) {
    const Group* next = reader.Peek();
    for (; next && next->Is(GroupCode::Start, "VERTEX"); next = reader.Peek())
        AppendVertex({.m_ptPosition = {}, .m_dStartWidth = m_dStartWidth, .m_dEndWidth = m_dEndWidth})
            .ReadRecord(reader);
    if (next && next->Is(GroupCode::Start, "SEQEND")) reader.Next();
}

void ACAD_POLYLINE::ReadLightweight(GroupReader& reader, ObjectCoordinates& plane) {
    double elevation = 0;
    Vertex* vertex = nullptr;
    while (const Group* group = reader.NextInRecord()) {
        if (vertex && ReadSegmentGroup(*vertex, *group)) continue;
        switch (group->code) {
            case ElevationCode: elevation = group->Real(); break;
            case ConstantWidthCode: m_dStartWidth = m_dEndWidth = group->Real(); break;
            case GroupCode::X: vertex = &AddVertex({group->Real(), 0, 0}); break;
            case GroupCode::Y:
                if (vertex) vertex->m_ptPosition.y = group->Real();
                break;
            default: ReadSharedGroup(reader, *group, plane);
        }
    }
    for (Vertex& each : Vertices()) each.m_ptPosition.z = elevation;
}

void ACAD_POLYLINE::WriteRecord(GroupWriter& writer, DxfForm form) {
    WriteHeader(writer, form, form == DxfForm::R12 ? "POLYLINE" : "LWPOLYLINE");
    writer.Real(GroupCode::LinetypeScale, m_dLTScale);
    writer.Word(VerticesFollowCode, "  1");
    if (form == DxfForm::R12)
        WriteWithVertexRecords(writer);
    else
        WriteLightweight(writer);
}

void ACAD_POLYLINE::WriteWithVertexRecords(GroupWriter& writer) {
    // Other programs take a 2D polyline's height from here, and our own reading from the vertices as well.
    std::vector<const Vertex*> vertices;
    for (const Vertex& vertex : Vertices()) vertices.push_back(&vertex);
    const bool inPlane = (m_nFlags & (SpaceCurveFlag | MeshFlags)) == 0;
    writer.Point(GroupCode::X, {0, 0, inPlane ? CommonHeight(vertices) + 0.0 : 0});
    writer.Real(StartWidthCode, m_dStartWidth);
    writer.Real(EndWidthCode, m_dEndWidth);
    writer.Integer(GroupCode::Flags, m_nFlags);
    WriteExtendedData(writer);
    for (const Vertex& vertex : Vertices()) vertex.WriteTo(writer, DxfForm::R12);
    writer.Start("SEQEND");
}

void ACAD_POLYLINE::WriteLightweight(GroupWriter& writer) {
    // This record has no vertex flags, so the frame of a spline would come back as part of the curve.
    const std::vector<const Vertex*> joined = JoinedVertices();
    writer.Subclass("AcDbPolyline");
    writer.Integer(VertexCountCode, static_cast<int>(joined.size()));
    writer.Integer(GroupCode::Flags, m_nFlags);
    // The record has one height for all its vertices, which is written where it is not 0.
    if (const double elevation = CommonHeight(joined); elevation != 0) writer.Real(ElevationCode, elevation);
    for (const Vertex* vertex : joined) {
        writer.Real(GroupCode::X, vertex->m_ptPosition.x);
        writer.Real(GroupCode::Y, vertex->m_ptPosition.y);
        WriteSegmentGroups(writer, *vertex);
    }
    WriteExtendedData(writer);
}

}  // namespace Corvane
