// A field's contours and mesh as entities of a construction drawing, flat or in 3D.
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/angles.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/view3d/field/mesh_access.h>

using namespace Corvane;

namespace {

// Turns the contours and the triangle mesh of a field into drawing entities. Overloads of
// DrawSegment and DrawLabel hold what differs between a flat and a 3D drawing, so one set of
// templates serves both and the members at the end just pick the drawing type. A trace goes level
// by level: set the colour, call TraceOne, then DrawLines, which reads the lines and the current
// level out of the field and so has to follow TraceOne. The mesh goes another way: its nodes are
// placed first, and the triangles then refer to them by index.
constexpr float Hairline = 1e-7f;
// TraceMultiples refuses an interval that would need more levels than this.
constexpr long long MostLevels = 10'000;
constexpr float NodeLabelShare = 0.1f;  // Of a typical edge's length.

// Zero, negative and tiny widths give a plain line; others give a polyline of the same width at
// both ends. The height of the points is dropped here.
void DrawSegment(CBase_SGT& drawing, const CFPoint& from, const CFPoint& to, float width) {
    drawing.MoveTo(from.x, from.y);
    if (width < Hairline)
        drawing.LineTo(to.x, to.y);
    else
        drawing.PlineTo(to.x, to.y, width, width);
}

void DrawSegment(CDXF_3D& drawing, const CFPoint& from, const CFPoint& to, float width) {
    drawing.MoveTo(from.x, from.y, from.z);
    if (width < Hairline)
        drawing.LineTo(to.x, to.y, to.z);
    else
        drawing.PlineTo(to.x, to.y, to.z, width, width);
}

/// The direction in degrees of the segment with length that is nearest to the given one.
float DirectionNear(const std::vector<CFPoint>& line, int segment) {
    // The two sides of one crossing differ by rounding only.
    const auto hasLength = [&](int at) {
        // The last point starts no segment, and the search below also runs past both ends.
        if (at < 0 || at + 1 >= std::ssize(line)) return false;
        const CFPoint &a = line[at], &b = line[at + 1];
        // The tolerance grows with the coordinates because float rounding does: near (1000, 1000)
        // a segment has to be longer than about 0.002 to have a usable direction.
        return get_dist(a.x, a.y, b.x, b.y) >
               1e-6f * (std::abs(a.x) + std::abs(a.y) + std::abs(line.back().x - line[0].x));
    };
    // Looks outward from the wanted segment, the later one first: 5, then 6, 4, 7, 3. Going as far
    // as the number of points reaches every segment from any start.
    for (int away = 0; away < std::ssize(line); ++away)
        for (const int at : {segment + away, segment - away})
            if (hasLength(at)) return Degrees(get_line_angle(line[at].x, line[at].y, line[at + 1].x, line[at + 1].y));
    // No segment is long enough, so the label lies level.
    return 0;
}

// The text is turned along the contour. The flag is set only when Draw_Text gives an entity back.
void DrawLabel(CBase_SGT& drawing, const std::vector<CFPoint>& line, int at, float height, const CString& text) {
    if (ACAD_TEXT* label = drawing.Draw_Text(line[at].x, line[at].y, height, DirectionNear(line, at), text))
        label->m_bDrawLast = 1;
}

void DrawLabel(CDXF_3D& drawing, const std::vector<CFPoint>& line, int at, float height, const CString& text) {
    drawing.Draw_Text(line[at].x, line[at].y, line[at].z, height, 0, text);
}

template <class Drawing>
int DrawLines(const CChang& field, Drawing* drawing, const CFPoint& offset, float scale, float width) {
    if (!drawing) return 0;
    // The inner call builds the pattern and the outer one uses it: 2 decimals give "%.2f", and
    // level 12.5 becomes "12.50". The clamp keeps a negative count out of the pattern.
    const CString text = Format(Format(L"%%.%df", std::clamp(field.m_nLabelDecimals, 0, 20)), field.m_fCurLevel);
    for (const CArray<CDengGaoDian>* traced : field.m_arrayDGX) {
        std::vector<CFPoint> line;
        // The offset is added after scaling, so it is in drawing units, not in those of the field.
        for (const CDengGaoDian& point : *traced)
            line.push_back(CFPoint(point.x * scale, point.y * scale, point.z * scale) + offset);
        for (int at = 0; at + 1 < std::ssize(line); ++at) {
            DrawSegment(*drawing, line[at], line[at + 1], width);
            // One label per line, at its middle point: 5 points put it at index 2. A line of two
            // points has no segment 1 and stays without a label.
            if (!field.m_bLabel || at != std::ssize(line) / 2) continue;
            // More segments of the same line follow, so the label's colour is set between push and
            // pop.
            drawing->Push_ENV();
            drawing->SetCurColor(field.m_nLabelColor);
            DrawLabel(*drawing, line, at, field.m_fLabelHeight * scale, text);
            drawing->Pop_ENV();
        }
    }
    return 1;
}

template <class Drawing>
int UseLevelColour(const CChang& field, int k, Drawing* drawing) {
    const int count = field.m_arrayColor.GetSize();
    // The double remainder wraps negative k as well: with 5 colours, k = -1 gives 4 and k = 5
    // gives 0. An empty list gives colour 0 and avoids a remainder by zero.
    if (drawing) drawing->SetCurColor(count ? field.m_arrayColor[(k % count + count) % count] : 0);
    return drawing != nullptr;
}

template <class Drawing>
int TraceMultiples(CChang& field, float interval, Drawing* drawing, float scale) {
    // Written as a negation so that NaN is refused along with zero and negative intervals.
    if (!(interval > 0) || !drawing) return 0;
    if (field.m_arrayNode.IsEmpty()) return 1;
    const ValueRange range = RangeOf(field, field.ValueInUse());
    // Multiples are counted by truncation toward zero: values from 2.3 to 7.9 at interval 2 give
    // first 1 and steps 2, hence levels 2, 4 and 6. The first can lie just outside the range.
    const double first = std::trunc(range.min / interval), steps = std::trunc(range.max / interval) - first;
    // Also stops infinite and NaN counts before the loop relies on them.
    if (!(steps < MostLevels)) return 0;
    for (int k = 0; k <= steps; ++k) {
        UseLevelColour(field, k, drawing);
        // Each level is multiplied out afresh, so rounding does not add up over many steps.
        field.TraceOne(static_cast<float>(first + k) * interval);
        DrawLines(field, drawing, {}, scale, 0);
    }
    return 1;
}

template <class Drawing>
int TraceListedLevels(CChang& field, Drawing* drawing, float scale) {
    if (!drawing) return 0;
    for (const CDengGaoZhi& level : field.m_arrayDGZ) {
        // Colour and width come from the listed level itself; the field's palette is not used on
        // this path.
        drawing->SetCurColor(level.m_nColor);
        field.m_fLabelHeight = level.m_fTextHeight * scale;
        field.TraceOne(level.m_fValue);
        DrawLines(field, drawing, {}, scale, level.m_fWidth * scale);
    }
    return 1;
}

// Keeps the order of the nodes, so a corner index fits both lists. Height comes from value 0
// whichever value is in use; a heightScale of 0 flattens the mesh.
std::vector<CFPoint> PlacedNodes(const CChang& field, const CFPoint& offset, float scale, float heightScale) {
    std::vector<CFPoint> points;
    for (const CChangNode& node : field.m_arrayNode)
        points.push_back(CFPoint(node.x * scale, node.y * scale, node.Value(0) * heightScale) + offset);
    return points;
}

// Takes a tenth of the average first edge: edges of 4 and 6 give 0.5. The points must be those of
// PlacedNodes, already scaled, so scale matters only for a field without triangles.
float NodeLabelHeight(const CChang& field, const std::vector<CFPoint>& points, float scale) {
    if (field.m_arrayTri.IsEmpty()) return field.m_fLabelHeight * scale;
    double firstEdges = 0;
    for (const auto& [a, b, c] : DrawableTriangles(field))
        firstEdges += get_dist(points[a].x, points[a].y, points[a].z, points[b].x, points[b].y, points[b].z);
    return firstEdges / field.m_arrayTri.GetSize() * NodeLabelShare;
}

// Numbers start at 1, as the triangles count their nodes: index 0 with value 2.5 reads "(1)2.500".
CString NodeLabel(const CChang& field, int node, int valueIndex) {
    return Format(L"(%d)%.3f", node + 1, field.m_arrayNode[node].Value(valueIndex));
}

}  // namespace

int CChang::ClearDengGaoZhi() {
    m_arrayDGZ.RemoveAll();
    return 1;
}

int CChang::AddDengGaoZhi(float value, float width, float textHeight, int color) {
    m_arrayDGZ.Add({value, width, textHeight, color});
    return 1;
}

int CChang::Trace(float interval, CBase_SGT* pDrawing, float scale) {
    return TraceMultiples(*this, interval, pDrawing, scale);
}

int CChang::Trace3D(float interval, CDXF_3D* pDrawing, float scale) {
    return TraceMultiples(*this, interval, pDrawing, scale);
}

int CChang::Trace(CBase_SGT* pDrawing, float scale) {
    return TraceListedLevels(*this, pDrawing, scale);
}

int CChang::Trace3D(CDXF_3D* pDrawing, float scale) {
    return TraceListedLevels(*this, pDrawing, scale);
}

// Draws the lines that the field holds at the moment, without tracing anything.
int CChang::DrawDengGaoXian(CBase_SGT* pDrawing, float x0, float y0, float scale, float width) const {
    return DrawLines(*this, pDrawing, {x0, y0, 0}, scale, width);
}

int CChang::DrawDengGaoXian3D(CDXF_3D* pDrawing, float x0, float y0, float z0, float scale, float width) const {
    return DrawLines(*this, pDrawing, {x0, y0, z0}, scale, width);
}

int CChang::SetCurColor(int k, CBase_SGT* pDrawing) const {
    return UseLevelColour(*this, k, pDrawing);
}

int CChang::SetCurColor3D(int k, CDXF_3D* pDrawing) const {
    return UseLevelColour(*this, k, pDrawing);
}

int CChang::DrawNet(CBase_SGT* pDrawing, float x0, float y0, float scale, int label) {
    if (!pDrawing) return 0;
    const std::vector<CFPoint> points = PlacedNodes(*this, {x0, y0, 0}, scale, 0);
    for (const CornerIndices& corners : DrawableTriangles(*this))
        for (int k = 0; k < 3; ++k) {
            // The remainder closes the triangle: side 2 runs from corner 2 back to corner 0.
            const CFPoint &from = points[corners[k]], &to = points[corners[(k + 1) % 3]];
            pDrawing->Draw_Line(from.x, from.y, to.x, to.y, 1);
        }
    if (!label) return 1;
    const float height = NodeLabelHeight(*this, points, scale);
    // Goes through all nodes, including those that no triangle uses; the counter moves on inside
    // the call.
    for (int node = 0; const CFPoint& point : points)
        pDrawing->Draw_Text(point.x, point.y, height, 0, NodeLabel(*this, node++, m_nCurValue));
    return 1;
}

int CChang::DrawNet3D(CDXF_3D* pDrawing, float x0, float y0, float z0, float scale, int label) {
    if (!pDrawing) return 0;
    const std::vector<CFPoint> points = PlacedNodes(*this, {x0, y0, z0}, scale, scale);
    for (const CornerIndices& corners : DrawableTriangles(*this)) {
        const CFPoint &a = points[corners[0]], &b = points[corners[1]], &c = points[corners[2]];
        // A 3D face has four corners, so the third is repeated to make a triangle.
        pDrawing->Draw_3DFace(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, c.x, c.y, c.z);
    }
    if (!label) return 1;
    const float height = NodeLabelHeight(*this, points, scale);
    for (int node = 0; const CFPoint& point : points) {
        pDrawing->SetCurColor(L"7");
        pDrawing->Draw_Text(point.x, point.y, point.z, height, 0, NodeLabel(*this, node++, m_nSurfaceValue));
    }
    return 1;
}
