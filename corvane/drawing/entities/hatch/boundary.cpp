// The boundary path of a hatch and its polyline part.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/hatch/part_groups.h>
#include <corvane/drawing/entities/pointer_list_view.h>
#include <corvane/drawing/entities/transformation.h>

#include <memory>

namespace Corvane {
namespace {

using Boundary = ACAD_HATCH::HATCH_BOUNDARY_DATA;
using Outline = Boundary::HATCH_POLYLINE_DATA;
using Edge = Boundary::HATCH_EDGE_DATA;
using Edges = PointerListView<Edge>;

namespace Code {
using namespace HatchCode;
constexpr int Bulge = 42;
constexpr int HasBulge = 72;
constexpr int Closed = 73;
// Group 93 counts vertices in a polyline path and edges in an edge path, so the number alone
// doesn't tell which one it is. Outline::ReadGroups has no case for it and counts the points that
// arrive.
constexpr int VertexCount = 93;
constexpr int EdgeCount = 93;
constexpr int SourceHandle = 330;
}  // namespace Code

template <class Kind>
std::unique_ptr<Edge> MakeEdge(const Edge* source) {
    // The cast gives null both for a null source and for an edge of another class, and either way
    // a default edge results.
    const auto* original = dynamic_cast<const Kind*>(source);
    return original ? std::make_unique<Kind>(*original) : std::make_unique<Kind>();
}

/// Appends an edge of a kind, which is a copy of `source` if there is one. Null for a number that is no kind.
Edge* AppendEdge(CPtrList& list, int kind, const Edge* source) {
    std::unique_ptr<Edge> edge;
    switch (kind) {
        case Boundary::LineEdge: edge = MakeEdge<Boundary::HATCH_LINE_EDGEDATA>(source); break;
        case Boundary::ArcEdge: edge = MakeEdge<Boundary::HATCH_ARC_EDGEDATA>(source); break;
        case Boundary::EllipseEdge: edge = MakeEdge<Boundary::HATCH_ELLIPSE_EDGEDATA>(source); break;
        case Boundary::SplineEdge: edge = MakeEdge<Boundary::HATCH_SPLINE_EDGEDATA>(source); break;
        default: return nullptr;
    }
    // The unique_ptr keeps the edge until the list has taken the pointer, so an exception from
    // AddTail doesn't leak it. From then on the list owns it.
    list.AddTail(edge.get());
    return edge.release();
}

}  // namespace

void Outline::Ini() {
    *this = {};
}

void Outline::Copy(const HATCH_POLYLINE_DATA& source) {
    *this = source;
}

int Outline::Read(FILE* stream) {
    return ReadFromStream(*this, stream);
}

int Outline::Write(FILE* stream) const {
    return WriteToStream(*this, stream);
}

int Outline::VertexCount() const {
    // The count and the arrays are public and may disagree. A count of 5 with 4 x and 3 y values
    // gives 3, and a negative count gives 0, so an index below the result is valid in both
    // coordinate arrays.
    return std::clamp(m_nVertexNum, 0, std::min(m_arrX.GetSize(), m_arrY.GetSize()));
}

double Outline::Bulge(int vertex) const {
    return m_bHasBulge && vertex >= 0 && vertex < m_arrBulge.GetSize() ? m_arrBulge[vertex] : 0;
}

void Outline::ReadGroups(GroupReader& reader) {
    Ini();
    while (const Group* group = NextInPart(reader, {Code::SourceCount, Code::PathType, Code::Style})) {
        switch (group->code) {
            case Code::HasBulge: m_bHasBulge = group->Integer(); break;
            case Code::Closed: m_bClosed = group->Integer(); break;
            // An X opens a new vertex. A bulge is stored at the index of the latest X, so it must
            // come after its own point: a bulge read after the second X goes to index 1, even if
            // the first vertex had none.
            case GroupCode::X: m_arrX.Add(group->Real()); break;
            case GroupCode::Y: m_arrY.Add(group->Real()); break;
            // A file may leave out the bulge of a straight side.
            case Code::Bulge: m_arrBulge.SetAtGrow(std::max(m_arrX.GetUpperBound(), 0), group->Real()); break;
        }
    }
    // An X that got no Y isn't counted as a vertex.
    m_nVertexNum = std::min(m_arrX.GetSize(), m_arrY.GetSize());
    // Gives the bulge array one entry per vertex, since the last vertices may have come without
    // one. If the flag is off and no bulge came, the array stays empty.
    if (m_bHasBulge || !m_arrBulge.IsEmpty()) m_arrBulge.SetSize(m_nVertexNum);
}

void Outline::WriteGroups(GroupWriter& writer) const {
    writer.Integer(Code::HasBulge, m_bHasBulge);
    writer.Integer(Code::Closed, m_bClosed);
    // This goes through VertexCount, as does the loop below, so the announced number matches the
    // points written even when m_nVertexNum is too large.
    writer.Integer(Code::VertexCount, VertexCount());
    for (int i = 0; i < VertexCount(); ++i) {
        WritePlanPoint(writer, GroupCode::X, m_arrX[i], m_arrY[i]);
        // The bulge follows its point because ReadGroups attaches it to the latest X.
        if (m_bHasBulge) writer.Real(Code::Bulge, Bulge(i));
    }
}

Boundary::~HATCH_BOUNDARY_DATA() {
    Ini();
}

// The list holds untyped pointers. AppendEdge puts them in as Edge*, so they must be cast back to
// that type before the delete, whose virtual destructor then frees the derived edge.
void Boundary::Ini() {
    m_nPathType = m_nEdgeNum = m_nSourceNum = 0;
    m_arrSourceHandles.RemoveAll();
    m_Polyline.Ini();
    while (!m_EdgeList.IsEmpty()) delete static_cast<Edge*>(m_EdgeList.RemoveHead());
}

void Boundary::Copy(const HATCH_BOUNDARY_DATA& source) {
    // Without this check, Ini would empty the source before it is read.
    if (this == &source) return;
    Ini();
    m_nPathType = source.m_nPathType;
    m_nEdgeNum = source.m_nEdgeNum;
    m_nSourceNum = source.m_nSourceNum;
    m_arrSourceHandles = source.m_arrSourceHandles;
    m_Polyline = source.m_Polyline;
    // An edge whose GetKind is NoEdge has no case in AppendEdge and is left out of the copy. The
    // announced m_nEdgeNum is copied regardless.
    for (Edge& edge : Edges(source.m_EdgeList)) AppendEdge(m_EdgeList, edge.GetKind(), &edge);
}

Edge* Boundary::AddEdge(int kind) {
    return AppendEdge(m_EdgeList, kind, nullptr);
}

int Boundary::Read(FILE* stream) {
    return ReadFromStream(*this, stream);
}

int Boundary::Write(FILE* stream) const {
    return WriteToStream(*this, stream);
}

void Boundary::ReadGroups(GroupReader& reader) {
    Ini();
    // Group 72 opens an edge once the edges have been announced, and the polyline part before that.
    bool inEdges = false;
    while (const Group* group = NextInPart(reader, {Code::Style})) {
        switch (group->code) {
            case Code::PathType:
                m_nPathType = group->Integer();
                // A new path starts undecided again, so a polyline path that follows an edge path
                // is recognised. Edges already read stay in the list.
                inEdges = false;
                break;
            case Code::EdgeCount:
                m_nEdgeNum = group->Integer();
                inEdges = true;
                break;
            case Code::EdgeType:
                // In a polyline path this same group 72 is the bulge flag, so it is put back for
                // the outline to read. In an edge path its value is the kind plus 1: 1 becomes
                // LineEdge, while 0 and negative values become -1, for which AddEdge returns null.
                // The groups of such an edge then pass through this loop, which has no case for
                // its coordinates.
                if (!inEdges) {
                    reader.PutBack();
                    m_Polyline.ReadGroups(reader);
                } else if (Edge* edge = AddEdge(std::max(group->Integer(), 0) - 1)) {
                    edge->ReadGroups(reader);
                }
                break;
            // A further path starts its own list, so the handles kept are those after the last
            // group 97.
            case Code::SourceCount: m_arrSourceHandles.RemoveAll(); break;
            case Code::SourceHandle: m_arrSourceHandles.Add(group->Handle()); break;
        }
    }
    m_nSourceNum = m_arrSourceHandles.GetSize();
}

void Boundary::WriteGroups(GroupWriter& writer) const {
    writer.Integer(Code::PathType, m_nPathType);
    // The bit decides which part is written, whatever the other one holds: type 3 writes the
    // polyline, type 1 the edges.
    if (m_nPathType & PolylinePath) {
        m_Polyline.WriteGroups(writer);
    } else {
        // The list is counted here because m_nEdgeNum is just what was announced, and AddEdge
        // doesn't update it.
        writer.Integer(Code::EdgeCount, static_cast<int>(m_EdgeList.GetCount()));
        for (const Edge& edge : Edges(m_EdgeList)) edge.WriteGroups(writer);
    }
    const int sources = std::clamp(m_nSourceNum, 0, m_arrSourceHandles.GetSize());
    writer.Integer(Code::SourceCount, sources);
    for (int i = 0; i < sources; ++i) writer.Handle(Code::SourceHandle, m_arrSourceHandles[i]);
}

void Boundary::Transform(const Transformation& transformation) {
    // The loop covers the points held by both arrays, not just the first VertexCount, so that
    // points beyond a smaller m_nVertexNum move along with the rest. A mirror reverses the side to
    // which each arc bends, hence the change of sign below.
    for (int i = 0; i < std::min(m_Polyline.m_arrX.GetSize(), m_Polyline.m_arrY.GetSize()); ++i)
        transformation.Apply(m_Polyline.m_arrX[i], m_Polyline.m_arrY[i]);
    // Subtracting leaves a straight side at 0, where negating would write it as "-0".
    if (transformation.Mirrors())
        for (double& bulge : m_Polyline.m_arrBulge) bulge = 0 - bulge;
    for (Edge& edge : Edges(m_EdgeList)) edge.Transform(transformation);
}

}  // namespace Corvane
