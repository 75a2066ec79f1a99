// How a pole's plan and a polygon lie to each other.
#include <corvane/view3d/solids/pole.h>

#include <corvane/geometry/predicates/containment.h>
#include <corvane/geometry/predicates/intersections.h>
#include <corvane/geometry/shapes/region.h>

#include <cmath>
#include <optional>

namespace {

constexpr float Tolerance = 1e-5f;

using Outline = std::vector<CFPoint>;

struct Edge {
    CFPoint from;
    CFPoint to;

    bool Holds(const CFPoint& point) const {
        return JH_TestPointIn_LineSection(point.x, point.y, from.x, from.y, to.x, to.y, Tolerance);
    }
};

Edge EdgeOf(const Outline& outline, std::size_t index) {
    return {outline[index], outline[(index + 1) % outline.size()]};
}

Outline OutlineOf(int count, const float* xs, const float* ys) {
    Outline outline;
    for (int i = 0; xs && ys && i < count; ++i) outline.emplace_back(xs[i], ys[i]);
    return outline;
}

Outline Reversed(const Outline& outline) {
    return {outline.rbegin(), outline.rend()};
}

CFRegion RegionOf(const Outline& outline) {
    return CFRegion(outline.data(), static_cast<int>(outline.size()));
}

/// For edges that do not touch, so that two on one line lie apart.
bool Cross(const Edge& a, const Edge& b) {
    constexpr int OnePoint = 1;
    float x = 0, y = 0;
    return JH_GetInterPoint_LineSection_LineSection(a.from.x, a.from.y, a.to.x, a.to.y, b.from.x, b.from.y, b.to.x,
                                                    b.to.y, &x, &y, Tolerance) == OnePoint;
}

/// Where a point lies along an edge: 0 at its start, 1 at its end.
float Along(const Edge& edge, const CFPoint& point) {
    const float dx = edge.to.x - edge.from.x, dy = edge.to.y - edge.from.y;
    return ((point.x - edge.from.x) * dx + (point.y - edge.from.y) * dy) / (dx * dx + dy * dy);
}

CFPoint At(const Edge& edge, float along) {
    return CFPoint(edge.from.x + (edge.to.x - edge.from.x) * along, edge.from.y + (edge.to.y - edge.from.y) * along);
}

/// Where the plan's sides touch or cross an edge, in order along it, with the edge's own ends; nothing when a side
/// crosses it without touching.
std::optional<std::vector<float>> Cuts(const Edge& edge, const Outline& plan) {
    std::vector<float> cuts{0, 1};
    for (std::size_t j = 0; j < plan.size(); ++j) {
        const Edge side = EdgeOf(plan, j);
        const bool touches = side.Holds(edge.from) || side.Holds(edge.to);
        for (const CFPoint& corner : {side.from, side.to})
            if (edge.Holds(corner)) cuts.push_back(Along(edge, corner));
        if (!touches && !edge.Holds(side.from) && !edge.Holds(side.to) && Cross(edge, side)) return std::nullopt;
    }
    std::ranges::sort(cuts);
    return cuts;
}

/// The polygon is inside when its corners are, and every piece of its edges between the places where they touch the
/// plan's sides: a piece that leaves the plan between two touching places may cross no side.
bool Encloses(const Outline& plan, const Outline& polygon) {
    if (plan.empty() || polygon.empty()) return false;
    const CFRegion region = RegionOf(Reversed(plan));
    // The region's own test counts a point on some sides as outside and on others as inside.
    const auto covers = [&](const CFPoint& point) {
        for (std::size_t j = 0; j < plan.size(); ++j)
            if (EdgeOf(plan, j).Holds(point)) return true;
        return region.InRegion(point) != 0;
    };
    if (!std::ranges::all_of(polygon, covers)) return false;

    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Edge edge = EdgeOf(polygon, i);
        if (edge.from == edge.to) continue;
        const std::optional<std::vector<float>> cuts = Cuts(edge, plan);
        if (!cuts) return false;
        const auto leavesBetween = [&](float a, float b) { return a < b && !covers(At(edge, (a + b) / 2)); };
        if (std::ranges::adjacent_find(*cuts, leavesBetween) != cuts->end()) return false;
    }
    return true;
}

bool Overlaps(const Outline& plan, const Outline& polygon) {
    return !plan.empty() && !polygon.empty() && RegionOf(Reversed(plan)).Intersect(RegionOf(polygon), 0);
}

}  // namespace

std::vector<CFPoint> CPole3D::Plan() const {
    Outline plan;
    for (int i = 0; i < PointCount() / 2; ++i) plan.emplace_back(PointAt(i).x, PointAt(i).y);
    return plan;
}

int CPole3D::IsPoleInMe(int count, const float* xs, const float* ys) const {
    return Encloses(Plan(), OutlineOf(count, xs, ys));
}

int CPole3D::IsPoleInMe(const CPole3D* other) const {
    return other && Encloses(Plan(), other->Plan());
}

int CPole3D::IsPoleInsectMe(int count, const float* xs, const float* ys) const {
    return Overlaps(Plan(), OutlineOf(count, xs, ys));
}

int CPole3D::IsPoleInsectMe(const CPole3D* other) const {
    return other && Overlaps(Plan(), Reversed(other->Plan()));
}
