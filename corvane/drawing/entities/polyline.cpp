// The vertices of a POLYLINE: owning, joining and transforming them.
#include <corvane/drawing/entities/polyline.h>

#include <corvane/drawing/entities/plan_geometry.h>
#include <corvane/drawing/entities/transformation.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Corvane {
namespace {

/// Where the extreme points of a polyline without vertices lie.
constexpr float FarAway = 1e10f;

}  // namespace

void ACAD_POLYLINE::ACAD_VERTEX::Ini() {
    *this = ACAD_VERTEX();
}

ACAD_POLYLINE::~ACAD_POLYLINE() {
    DeleteVertices();
}

// The self-assignment test is required: DeleteVertices would otherwise destroy the very vertices
// that are to be copied. The base is reset before its attributes are copied, and a field added to
// the class must be added to this list too, or copies, projections and Ini will miss it.
ACAD_POLYLINE& ACAD_POLYLINE::operator=(const ACAD_POLYLINE& source) {
    if (this == &source) return *this;
    DeleteVertices();
    ACAD_ENTITY::Ini();
    CopyAttributes(source);
    m_nID = source.m_nID;
    m_bSelected = source.m_bSelected;
    m_ptAuxiliary1 = source.m_ptAuxiliary1;
    m_ptAuxiliary2 = source.m_ptAuxiliary2;
    m_dStartWidth = source.m_dStartWidth;
    m_dEndWidth = source.m_dEndWidth;
    m_nFlags = source.m_nFlags;
    m_dLTScale = source.m_dLTScale;
    for (const ACAD_VERTEX& vertex : source.Vertices()) AppendVertex(vertex);
    return *this;
}

// Assigning leaves the owner out, so it is set afterwards. A null source leaves the polyline as it
// was.
void ACAD_POLYLINE::Copy(const ACAD_POLYLINE* source) {
    if (!source) return;
    *this = *source;
    m_pDxf = source->m_pDxf;
}

void ACAD_POLYLINE::Ini() {
    *this = ACAD_POLYLINE();
}

// Each pointer leaves the list before its vertex is deleted, and the list ends empty and ready for
// new vertices.
void ACAD_POLYLINE::DeleteVertices() {
    while (!m_VertexList.IsEmpty()) delete static_cast<ACAD_VERTEX*>(m_VertexList.RemoveHead());
}

// The unique_ptr owns the copy until the list holds it, so nothing leaks if AddTail throws; only
// then does ownership pass to the list.
ACAD_POLYLINE::ACAD_VERTEX& ACAD_POLYLINE::AppendVertex(const ACAD_VERTEX& vertex) {
    auto copy = std::make_unique<ACAD_VERTEX>(vertex);
    m_VertexList.AddTail(copy.get());
    return *copy.release();
}

ACAD_POLYLINE::ACAD_VERTEX& ACAD_POLYLINE::AddVertex(const DxfPoint& position) {
    ACAD_VERTEX& vertex = AppendVertex(
        {.m_ptPosition = position, .m_dStartWidth = m_dStartWidth, .m_dEndWidth = m_dEndWidth, .m_nColor = m_nColor});
    std::ranges::copy(m_szLayer, vertex.m_szLayer);
    std::ranges::copy(m_szLType, vertex.m_szLType);
    return vertex;
}

// The pointers are borrowed from the list and last only as long as its vertices.
std::vector<const ACAD_POLYLINE::ACAD_VERTEX*> ACAD_POLYLINE::JoinedVertices() const {
    std::vector<const ACAD_VERTEX*> joined;
    joined.reserve(m_VertexList.GetCount());
    for (const ACAD_VERTEX& vertex : Vertices()) joined.push_back(&vertex);

    const auto isOnCurve = [](const ACAD_VERTEX* vertex) {
        return (vertex->m_nFlags & ACAD_VERTEX::SplineVertex) != 0;
    };
    // Without the any_of test, a polyline flagged as spline-fit but with no marked vertex would
    // end up with nothing to draw. With vertex flags 0, 8, 8, 0 the two middle vertices remain.
    if ((m_nFlags & SplineFit) && std::ranges::any_of(joined, isOnCurve)) std::erase_if(joined, std::not_fn(isOnCurve));
    return joined;
}

std::vector<ACAD_POLYLINE::Segment> ACAD_POLYLINE::Segments() const {
    const std::vector<const ACAD_VERTEX*> joined = JoinedVertices();
    std::vector<Segment> segments;
    segments.reserve(joined.size());
    // Counting from 1 keeps an empty list out of the loop. Four vertices give three segments, or
    // four when closed; a single closed vertex gives one segment from itself to itself.
    for (std::size_t i = 1; i < joined.size(); ++i) segments.push_back({joined[i - 1], joined[i]});
    if ((m_nFlags & Closed) && !joined.empty()) segments.push_back({joined.back(), joined.front()});
    return segments;
}

// Goes through Copy so that the projected polyline keeps its owner. Only positions change; widths
// and bulges stay as they are.
void ACAD_POLYLINE::CopyProjected(const ACAD_POLYLINE& source, double a, double b) {
    Copy(&source);
    for (ACAD_VERTEX& vertex : Vertices()) vertex.m_ptPosition = Project(vertex.m_ptPosition, a, b);
}

CFPoint ACAD_POLYLINE::Get_Max_Point() {
    // Starts far on the opposite side so that the first vertex replaces it in x, y and z.
    CFPoint corner(-FarAway, -FarAway, -FarAway);
    for (const ACAD_VERTEX& vertex : Vertices()) corner = UpperCorner(corner, ToFloat(vertex.m_ptPosition));
    return corner;
}

CFPoint ACAD_POLYLINE::Get_Min_Point() {
    CFPoint corner(FarAway, FarAway, FarAway);
    for (const ACAD_VERTEX& vertex : Vertices()) corner = LowerCorner(corner, ToFloat(vertex.m_ptPosition));
    return corner;
}

int ACAD_POLYLINE::Transform(const Transformation& transformation) {
    const double scale = transformation.LengthScale();
    transformation.Apply(m_ptAuxiliary1);
    transformation.Apply(m_ptAuxiliary2);
    m_dStartWidth *= scale;
    m_dEndWidth *= scale;
    m_dLTScale *= scale;
    for (ACAD_VERTEX& vertex : Vertices()) {
        transformation.Apply(vertex.m_ptPosition);
        vertex.m_dStartWidth *= scale;
        vertex.m_dEndWidth *= scale;
        // A bulge is a ratio, so scaling leaves it alone, but mirroring reverses the arc's turn:
        // 0.5 becomes -0.5. Zero is skipped so that it does not become -0.
        if (transformation.Mirrors() && vertex.m_dBulge != 0) vertex.m_dBulge = -vertex.m_dBulge;
    }
    return 1;
}

}  // namespace Corvane
