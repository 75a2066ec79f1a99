// The hatch record of the binary drawing file. Every count saved is that of the records that follow it.
#include <corvane/drawing/document/binary/dxb_file.h>

using namespace Corvane;

namespace {

using Boundary = ACAD_HATCH::HATCH_BOUNDARY_DATA;
using PatternLine = ACAD_HATCH::HATCH_PATTERN_DATA;

/// Element `index` of an array that grows as it is loaded.
template <class Value>
Value& Element(CArray<Value, Value>& array, int index) {
    // Rows() counts up from 0, so a load finds the element present or exactly one short, and the
    // array grows by one at a time. A save stays below the size.
    if (index == array.GetSize()) array.Add({});
    return array[index];
}

/// A count and that many rows, each with one element of every array. When loading, `field` receives the count.
template <class... Arrays>
void Rows(FieldStream& stream, int& field, int available, Arrays&... arrays) {
    // The arrays are interleaved: x0, y0, bulge0, x1, y1, bulge1. `available` is this function's
    // own copy, which Counted() overwrites with the file's count when loading.
    stream.Counted(available, [&](int i) { stream(Element(arrays, i)...); });
    if (stream.IsLoading()) field = available;
}

void PolylineFields(FieldStream& stream, Boundary::HATCH_POLYLINE_DATA& polyline) {
    stream(polyline.m_bHasBulge, polyline.m_bClosed);
    // The file has a bulge for each vertex even where the polyline has none.
    if (polyline.m_arrBulge.GetSize() < polyline.VertexCount()) polyline.m_arrBulge.SetSize(polyline.VertexCount());
    // Four vertices are written as the count 4 and then 12 values, three to a vertex.
    Rows(stream, polyline.m_nVertexNum, polyline.VertexCount(), polyline.m_arrX, polyline.m_arrY, polyline.m_arrBulge);
}

// The edge's own m_nEdgeType is stored besides the kind that EdgeFields() puts ahead of it. Only
// that kind decides which edge is made on loading.
void Fields(FieldStream& stream, Boundary::HATCH_LINE_EDGEDATA& line) {
    stream(line.m_nEdgeType, line.m_dStartX, line.m_dStartY, line.m_dEndX, line.m_dEndY);
}

void Fields(FieldStream& stream, Boundary::HATCH_ARC_EDGEDATA& arc) {
    stream(arc.m_nEdgeType, arc.m_dCentreX, arc.m_dCentreY, arc.m_dRadius, arc.m_dStartAngle, arc.m_dEndAngle,
           arc.m_bCounterClockwise);
}

void Fields(FieldStream& stream, Boundary::HATCH_ELLIPSE_EDGEDATA& ellipse) {
    stream(ellipse.m_nEdgeType, ellipse.m_dCentreX, ellipse.m_dCentreY, ellipse.m_dMajorX, ellipse.m_dMajorY,
           ellipse.m_dRatio, ellipse.m_dStartAngle, ellipse.m_dEndAngle, ellipse.m_bCounterClockwise);
}

void Fields(FieldStream& stream, Boundary::HATCH_SPLINE_EDGEDATA& spline) {
    stream(spline.m_nEdgeType, spline.m_nDegree, spline.m_dRational, spline.m_dPeriodic, spline.m_nKnotNum);
    std::vector<double>& knots = spline.m_arrKnots;
    // The knots are appended below, so any that were there before would stay in front of the
    // loaded ones.
    if (stream.IsLoading()) knots.clear();
    // Keeps knots[i] inside the vector when saving: an m_nControlNum of 6 with 4 knots stores 4.
    // After clear() it is 0 and is replaced by the count in the file.
    int count = std::clamp(spline.m_nControlNum, 0, static_cast<int>(knots.size()));
    stream.Counted(count, [&](int i) { stream(stream.IsLoading() ? knots.emplace_back() : knots[i]); });
    if (stream.IsLoading()) spline.m_nControlNum = count;
    stream(spline.m_dControlX, spline.m_dControlY);
}

// Works like CDxbFile::Entities(): the kind comes first, because a load has to create the edge
// before it can fill it.
void EdgeFields(FieldStream& stream, Boundary& boundary) {
    int count = boundary.m_EdgeList.GetCount();
    POSITION next = boundary.m_EdgeList.GetHeadPosition();
    stream.Counted(count, [&](int) {
        auto* edge =
            stream.IsLoading() ? nullptr : static_cast<Boundary::HATCH_EDGE_DATA*>(boundary.m_EdgeList.GetNext(next));
        int kind = edge ? edge->GetKind() : Boundary::NoEdge;
        stream(kind);
        if (!edge) edge = boundary.AddEdge(kind);
        // The pointer is used only inside the four cases, so a kind outside them has no fields and
        // touches no object.
        switch (kind) {
            case Boundary::LineEdge: return Fields(stream, static_cast<Boundary::HATCH_LINE_EDGEDATA&>(*edge));
            case Boundary::ArcEdge: return Fields(stream, static_cast<Boundary::HATCH_ARC_EDGEDATA&>(*edge));
            case Boundary::EllipseEdge: return Fields(stream, static_cast<Boundary::HATCH_ELLIPSE_EDGEDATA&>(*edge));
            case Boundary::SplineEdge: return Fields(stream, static_cast<Boundary::HATCH_SPLINE_EDGEDATA&>(*edge));
        }
    });
    // Taken from the list and not from the file, so it gives the edges that are really there.
    if (stream.IsLoading()) boundary.m_nEdgeNum = boundary.m_EdgeList.GetCount();
}

// Polyline and edges are both stored whatever the path type is, so the layout doesn't depend on
// it. An empty edge list costs only its count.
void BoundaryFields(FieldStream& stream, Boundary& boundary) {
    stream(boundary.m_nPathType);
    PolylineFields(stream, boundary.m_Polyline);
    EdgeFields(stream, boundary);
    Rows(stream, boundary.m_nSourceNum, boundary.m_arrSourceHandles.GetSize(), boundary.m_arrSourceHandles);
}

}  // namespace

void CDxbFile::Fields(ACAD_HATCH& hatch) {
    m_fields(hatch.m_ptElevation, hatch.m_ptNormal, hatch.m_szPatternName, hatch.m_nSolidFlag, hatch.m_nAssociative,
             hatch.m_nBoundaryNum);
    BoundaryFields(m_fields, hatch.m_Boundary);
    m_fields(hatch.m_nHatchStyle, hatch.m_nPatternType, hatch.m_dPatternAngle, hatch.m_dPatternScale,
             hatch.m_nDoubleFlag);
    // The pattern lines are objects owned by the list, so a load makes one for each record. Each
    // line is followed by its own dash count and dashes.
    const int lineCount = ListFields<PatternLine>(m_fields, hatch.m_PatternList, [this](PatternLine& line) {
        m_fields(line.m_dAngle, line.m_dBaseX, line.m_dBaseY, line.m_dOffsetX, line.m_dOffsetY);
        Rows(m_fields, line.m_nDashNum, static_cast<int>(line.Dashes().size()), line.m_arrDash);
    });
    // Only a load sets the number; a save writes the count of the list and leaves this field as it
    // is.
    if (m_fields.IsLoading()) hatch.m_nPatternLineNum = lineCount;
    // A seed needs both coordinates, so the shorter array decides: 3 x values and 2 y values are
    // saved as 2 points.
    Rows(m_fields, hatch.m_nSeedNum, std::min(hatch.m_arrSeedX.GetSize(), hatch.m_arrSeedY.GetSize()), hatch.m_arrSeedX,
         hatch.m_arrSeedY);
    m_fields(hatch.m_nHandle, hatch.m_dClosingReal);
}
