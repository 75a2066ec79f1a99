// How a pole's plan and a polygon lie to each other.
#include <corvane/view3d/solids/pole.h>

#include <corvane/geometry/detail/segment_pair.h>
#include <corvane/geometry/shapes/region.h>

#include <algorithm>

#include <cmath>
#include <optional>

namespace {

using namespace Corvane::Figures;

/// A point this near a side of the plan lies on it.
constexpr double Tolerance = 1e-5;

using Outline = std::vector<CFPoint>;

Point<double> At(const CFPoint& point) {
    return {point.x, point.y};
}

Segment<double> EdgeOf(const Outline& outline, std::size_t index) {
    return {At(outline[index]), At(outline[(index + 1) % outline.size()])};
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

bool Holds(const Segment<double>& edge, Point<double> point) {
    return DistanceFromSegment(point, edge) <= Tolerance;
}

/// Where a point lies along an edge: 0 at its start, 1 at its end.
double Along(const Segment<double>& edge, Point<double> point) {
    const Point<double> vector = edge.Vector();
    return Dot(point - edge.from, vector) / Dot(vector, vector);
}

Point<double> At(const Segment<double>& edge, double along) {
    return {edge.from.x + edge.Vector().x * along, edge.from.y + edge.Vector().y * along};
}

/// The plan as a closed region, decided by exact signs, so that a point on a side, or near it, is in it whichever way
/// the plan runs, and a point beside it is in it or not as it lies.
class Plan {
public:
    explicit Plan(const Outline& outline) : m_outline(outline) {}

    std::size_t Sides() const { return m_outline.size(); }
    Segment<double> Side(std::size_t index) const { return EdgeOf(m_outline, index); }

    bool OnASide(Point<double> point) const {
        for (std::size_t j = 0; j < Sides(); ++j)
            if (Holds(Side(j), point)) return true;
        return false;
    }

    bool Covers(Point<double> point) const { return OnASide(point) || Inside(point); }

private:
    /// By the number of sides that a ray from the point towards +x crosses; a point on a side is left to OnASide.
    bool Inside(Point<double> point) const {
        bool inside = false;
        for (std::size_t j = 0; j < Sides(); ++j) {
            const Segment<double> side = Side(j);
            if ((side.from.y > point.y) == (side.to.y > point.y)) continue;
            const double turn = Orientation(side.from, side.to, point);
            if (side.to.y > side.from.y ? turn > 0 : turn < 0) inside = !inside;
        }
        return inside;
    }

    const Outline& m_outline;
};

/// Where the plan's sides touch an edge, in order along it, with the edge's own ends; nothing when a side crosses it
/// without touching.
std::optional<std::vector<double>> Cuts(const Segment<double>& edge, const Plan& plan) {
    std::vector<double> cuts{0, 1};
    for (std::size_t j = 0; j < plan.Sides(); ++j) {
        const Segment<double> side = plan.Side(j);
        const bool touches = Holds(side, edge.from) || Holds(side, edge.to);
        for (const Point<double> corner : {side.from, side.to})
            if (Holds(edge, corner)) cuts.push_back(Along(edge, corner));
        if (!touches && !Holds(edge, side.from) && !Holds(edge, side.to) &&
            SegmentPair<double>(edge, side).CrossProperly())
            return std::nullopt;
    }
    std::ranges::sort(cuts);
    return cuts;
}

/// The polygon is inside when its corners are, and every piece of its edges between the places where they touch the
/// plan's sides: a piece that leaves the plan between two touching places may cross no side.
bool Encloses(const Outline& outline, const Outline& polygon) {
    if (outline.empty() || polygon.empty()) return false;
    const Plan plan(outline);
    if (!std::ranges::all_of(polygon, [&](const CFPoint& corner) { return plan.Covers(At(corner)); })) return false;

    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Segment<double> edge = EdgeOf(polygon, i);
        if (edge.from == edge.to) continue;
        const std::optional<std::vector<double>> cuts = Cuts(edge, plan);
        if (!cuts) return false;
        const auto leavesBetween = [&](double a, double b) { return a < b && !plan.Covers(At(edge, (a + b) / 2)); };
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
