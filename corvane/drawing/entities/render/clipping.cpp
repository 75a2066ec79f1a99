// Cuts segments, arcs and polygons to an upright box, in double precision.
#include <corvane/drawing/entities/render/clipping.h>

#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/angles.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Corvane {
namespace {

// Reduces lines and arcs to intervals of a running parameter, and polygons to new point lists.
// CutLine solves each axis with Between and intersects the two answers. CutArc splits the arc
// wherever it crosses an edge line and keeps the parts whose middle is inside, while ArcPieces
// joins neighbours again. CutPolygon sends the outline through CutAtEdge once per edge and rounds
// only at the end.
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr Stretch Nothing{Infinity, -Infinity};

/// The values of t for which start + t step lies between two bounds.
Stretch Between(double start, double step, double low, double high) {
    // A line parallel to the bounds would divide by zero, so it lies between them for every t or
    // for none.
    if (step == 0) return start >= low && start <= high ? Stretch{-Infinity, Infinity} : Nothing;
    const double atLow = (low - start) / step, atHigh = (high - start) / step;
    // A negative step meets the high bound first: start 10, step -2 and bounds 0 to 4 give atLow 5
    // and atHigh 3, hence 3 to 5.
    return step > 0 ? Stretch{atLow, atHigh} : Stretch{atHigh, atLow};
}

using Vertex = std::array<double, 2>;

/// Keeps the side of a polygon on which `side` x (coordinate - bound) is not negative.
std::vector<Vertex> CutAtEdge(const std::vector<Vertex>& polygon, int axis, double bound, int side) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = side * (from[axis] - bound), toDepth = side * (to[axis] - bound);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The depths differ here, so the divisor is not zero. Going from 2 to 6 with bound 5
            // and side -1, the depths are 3 and -1, the share is 3/4 and the new vertex lies at 5.
            const double share = fromDepth / (fromDepth - toDepth);
            kept.push_back({std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share)});
        }
    }
    return kept;
}

}  // namespace

void ArcPieces::Add(Stretch piece) {
    // Pieces must come by rising angle, since only the last one is compared. When the array is
    // full, the last piece is stretched instead of writing past the end.
    if (m_nCount == Most || (m_nCount > 0 && m_pieces[m_nCount - 1].to >= piece.from))
        m_pieces[m_nCount - 1].to = piece.to;
    else
        m_pieces[m_nCount++] = piece;
}

ClipBox ClipBox::Of(const RECT& rect) {
    return {double(std::min(rect.left, rect.right)), double(std::min(rect.top, rect.bottom)),
            double(std::max(rect.left, rect.right)), double(std::max(rect.top, rect.bottom))};
}

ClipBox ClipBox::OfMetaFile() {
    return {SHRT_MIN, SHRT_MIN, SHRT_MAX, SHRT_MAX};
}

ClipBox ClipBox::operator&(const ClipBox& other) const {
    return {std::max(minX, other.minX), std::max(minY, other.minY), std::min(maxX, other.maxX),
            std::min(maxY, other.maxY)};
}

Stretch ClipBox::CutLine(double x, double y, double dx, double dy) const {
    const Stretch inX = Between(x, dx, minX, maxX), inY = Between(y, dy, minY, maxY);
    if (inX.IsEmpty() || inY.IsEmpty()) return Nothing;
    // Comes out empty when the line passes a corner: 0 to 1 in x and 2 to 3 in y give 2 to 1.
    return {std::max(inX.from, inY.from), std::min(inX.to, inY.to)};
}

ArcPieces ClipBox::CutArc(double cx, double cy, double radius, Stretch angles) const {
    ArcPieces pieces;
    // The sum is a single test for NaN or infinity in any of the operands.
    if (!std::isfinite(cx + cy + radius + angles.Length()) || angles.IsEmpty() ||
        Rejects(cx - radius, cy - radius, cx + radius, cy + radius))
        return pieces;
    // If the box shrunk by the radius holds the centre, the full circle fits and no crossings are
    // needed.
    if (Grown(-radius).Contains(cx, cy)) {
        pieces.Add(angles);
        return pieces;
    }

    // Between two crossings with the lines of the edges, the arc is wholly inside or wholly outside.
    std::vector<double> cuts{angles.from, angles.to};
    const auto addCrossings = [&](double distance, double direction) {
        // Also returns for a zero radius, before the division below.
        if (std::abs(distance) >= radius) return;
        const double spread = std::acos(distance / radius);
        for (const double angle : {direction - spread, direction + spread}) {
            // Turns the angle by whole turns to its first place at or after the start of the arc:
            // with a start of 3, -1 becomes about 5.28.
            const double onArc = angle - TwoPi * std::floor((angle - angles.from) / TwoPi);
            if (onArc > angles.from && onArc < angles.to) cuts.push_back(onArc);
        }
    };
    addCrossings(minX - cx, 0);
    addCrossings(maxX - cx, 0);
    addCrossings(minY - cy, HalfPi);
    addCrossings(maxY - cy, HalfPi);
    std::ranges::sort(cuts);

    constexpr double EdgeTolerance = 1e-5;
    const ClipBox withEdges = Grown(EdgeTolerance);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double middle = (cuts[i] + cuts[i + 1]) / 2;
        // Without the margin, rounding could drop a part that runs along an edge.
        if (withEdges.Contains(cx + radius * std::cos(middle), cy + radius * std::sin(middle)))
            pieces.Add({cuts[i], cuts[i + 1]});
    }
    return pieces;
}

std::vector<POINT> ClipBox::CutPolygon(std::span<const POINT> polygon) const {
    if (std::ranges::all_of(polygon, [this](POINT point) { return Contains(point.x, point.y); }))
        return {polygon.begin(), polygon.end()};

    std::vector<Vertex> vertices;
    for (const POINT point : polygon) vertices.push_back({double(point.x), double(point.y)});
    vertices = CutAtEdge(CutAtEdge(vertices, 0, minX, 1), 0, maxX, -1);
    vertices = CutAtEdge(CutAtEdge(vertices, 1, minY, 1), 1, maxY, -1);

    std::vector<POINT> cut;
    for (const auto& [x, y] : vertices) cut.push_back({SaturatedInt(std::round(x)), SaturatedInt(std::round(y))});
    return cut;
}

}  // namespace Corvane
