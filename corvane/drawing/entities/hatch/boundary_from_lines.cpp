// Makes a hatch's boundary from the crossings of four lines.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/line.h>
#include <corvane/drawing/entities/pointer_list_view.h>
#include <corvane/geometry/plane/primitives.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Corvane {
namespace {

constexpr size_t CornerCount = 4;

/// The LINEs among the chosen entities, in list order.
std::vector<const ACAD_LINE*> ChosenLines(std::span<const int> positions, const CPtrList& entities) {
    std::vector<const ACAD_LINE*> lines;
    // Each entity advances the position, whether it is a LINE or not, so the numbers refer to the
    // whole list. With a LINE, a circle and a LINE, positions 1 and 3 give both lines, and 2 gives
    // nothing. A position named twice still gives its line once.
    int position = 0;
    for (const ACAD_ENTITY& entity : PointerListView<ACAD_ENTITY>(entities))
        if (std::ranges::count(positions, ++position) > 0)
            if (const auto* line = dynamic_cast<const ACAD_LINE*>(&entity)) lines.push_back(line);
    return lines;
}

void AddDistinct(std::vector<DxfPoint>& points, const DxfPoint& point) {
    // Both coordinates must differ by less than this for two points to count as one. The first of
    // them stays, and the later one is dropped.
    constexpr double Tolerance = 1e-6;
    const auto coincides = [&](const DxfPoint& other) {
        return std::abs(other.x - point.x) < Tolerance && std::abs(other.y - point.y) < Tolerance;
    };
    if (std::ranges::none_of(points, coincides)) points.push_back(point);
}

void AddCrossings(std::vector<DxfPoint>& points, const std::vector<const ACAD_LINE*>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        // Starting at i + 1 takes each pair once. Four lines make six pairs; in a rectangle the
        // two pairs of opposite sides can't meet, which leaves up to four corners.
        for (size_t k = i + 1; k < lines.size(); ++k) {
            const ACAD_LINE &first = *lines[i], &second = *lines[k];
            DxfPoint crossing;
            if (line_point_inter(first.m_ptStart.x, first.m_ptStart.y, first.m_ptEnd.x, first.m_ptEnd.y,
                                 second.m_ptStart.x, second.m_ptStart.y, second.m_ptEnd.x, second.m_ptEnd.y,
                                 &crossing.x, &crossing.y))
                AddDistinct(points, crossing);
        }
    }
}

/// Puts the upper right corner first, the lower left one third, and the left one of the others between them.
void OrderCorners(std::vector<DxfPoint>& points) {
    // Takes at least four distinct points. For (0,0), (4,0), (4,3), (0,3) the upper corner becomes
    // (4,3) and the lower (0,0); of the other two, (0,3) is the left one. The result is (4,3),
    // (0,3), (0,0), (4,0), which runs counter-clockwise.
    DxfPoint upper = points[0], lower = points[0];
    for (const DxfPoint& point : points) {
        if (point.x >= upper.x && point.y >= upper.y) upper = point;
        if (point.x <= lower.x && point.y <= lower.y) lower = point;
    }
    std::vector<DxfPoint> others = points;
    std::erase_if(others, [&](const DxfPoint& point) { return point == upper || point == lower; });
    // Both names refer to elements of `others`. The array below copies all four corners before the
    // first slots of `points` are overwritten.
    const auto [left, right] = std::minmax(others.front(), others.back(), [](auto& a, auto& b) { return a.x < b.x; });
    std::ranges::copy(std::array{upper, left, lower, right}, points.begin());
}

/// Whether the first four points are a convex quadrilateral in this order.
bool IsConvex(const std::vector<DxfPoint>& points) {
    int leftTurns = 0, rightTurns = 0;
    for (size_t i = 0; i < CornerCount; ++i) {
        const DxfPoint &a = points[i], &b = points[(i + 1) % CornerCount], &c = points[(i + 2) % CornerCount];
        // The cross product of two successive sides: positive for a left turn, negative for a
        // right one. A bow tie has turns of both signs, and three points in a row give 0, which
        // counts for neither side, so both are refused.
        const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        leftTurns += turn > 0;
        rightTurns += turn < 0;
    }
    return leftTurns == CornerCount || rightTurns == CornerCount;
}

/// Orders four points counter-clockwise round their middle.
void OrderByDirection(std::vector<DxfPoint>& points) {
    DxfPoint middle;
    // Each point contributes a quarter, so this is the middle of exactly four points.
    for (const DxfPoint& point : points) middle = {middle.x + point.x / CornerCount, middle.y + point.y / CornerCount};
    // Sorting by rising angle gives the counter-clockwise order. Round the middle (2,2), the
    // points (2,0), (4,2), (2,4) and (0,2) lie at -90, 0, 90 and 180 degrees and come out in that
    // order.
    std::ranges::sort(points, {}, [&](const DxfPoint& p) { return std::atan2(p.y - middle.y, p.x - middle.x); });
}

}  // namespace

void ACAD_HATCH::setBoundary(int type, const CArray<int, int>& positions, int count, const CPtrList& entities) {
    m_Boundary.m_nPathType = type;
    count = std::clamp(count, 0, positions.GetSize());
    const std::vector<const ACAD_LINE*> lines =
        ChosenLines({positions.GetData(), static_cast<size_t>(count)}, entities);
    // With no LINE chosen the outline stays as it was, though the path type has already been set.
    if (lines.empty()) return;

    auto& outline = m_Boundary.m_Polyline;
    std::vector<DxfPoint> points;
    // The vertices that the outline already has take part with the new crossings, so they must be
    // collected before Ini clears them.
    for (int i = 0; i < outline.VertexCount(); ++i) AddDistinct(points, {outline.m_arrX[i], outline.m_arrY[i]});
    AddCrossings(points, lines);
    if (points.size() >= CornerCount) {
        // OrderCorners overwrites the points and may lose one, so the second attempt needs the
        // untouched set.
        std::vector<DxfPoint> crossings = points;
        OrderCorners(points);
        // A turned rectangle has no upper right corner, and would come out as a bow tie or lose a corner.
        if (crossings.size() == CornerCount && !IsConvex(points)) OrderByDirection(points = crossings);
    }

    outline.Ini();
    outline.m_bClosed = 1;
    // The arrays below receive every point, but the outline uses no more than `count`: six points
    // from four lines give a count of 4.
    outline.m_nVertexNum = std::min(count, static_cast<int>(points.size()));
    for (const DxfPoint& point : points) {
        outline.m_arrX.Add(point.x);
        outline.m_arrY.Add(point.y);
        outline.m_arrBulge.Add(0);
    }
}

}  // namespace Corvane
