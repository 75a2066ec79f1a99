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

/// An end of either edge that lies on the other.
std::optional<CFPoint> TouchingPoint(const Edge& edge, const Edge& boundary) {
    for (const CFPoint& end : {edge.from, edge.to})
        if (boundary.Holds(end)) return end;
    for (const CFPoint& end : {boundary.from, boundary.to})
        if (edge.Holds(end)) return end;
    return std::nullopt;
}

/// For edges that do not touch, so that two on one line lie apart.
bool Cross(const Edge& a, const Edge& b) {
    constexpr int OnePoint = 1;
    float x = 0, y = 0;
    return JH_GetInterPoint_LineSection_LineSection(a.from.x, a.from.y, a.to.x, a.to.y, b.from.x, b.from.y, b.to.x,
                                                    b.to.y, &x, &y, Tolerance) == OnePoint;
}

/// Keeps the points in the order of x, then y.
void InsertSorted(std::vector<CFPoint>& points, const CFPoint& point) {
    const auto comesLater = [&](const CFPoint& other) {
        return std::abs(other.x - point.x) <= Tolerance ? other.y > point.y : other.x > point.x;
    };
    points.insert(std::ranges::find_if(points, comesLater), point);
}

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

    std::vector<CFPoint> touching;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        for (std::size_t j = 0; j < plan.size(); ++j) {
            const Edge edge = EdgeOf(polygon, i), boundary = EdgeOf(plan, j);
            if (const auto point = TouchingPoint(edge, boundary))
                InsertSorted(touching, *point);
            else if (Cross(edge, boundary))
                return false;
        }

    // Between two touching points the polygon may have left the plan without crossing a side.
    const auto leavesBetween = [&](const CFPoint& a, const CFPoint& b) {
        return !covers(CFPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
    };
    return std::ranges::adjacent_find(touching, leavesBetween) == touching.end();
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
