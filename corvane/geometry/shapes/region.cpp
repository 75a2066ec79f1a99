// Containment, intersection and storage of closed boundaries.
#include <corvane/geometry/shapes/region.h>

#include <corvane/framework/core/archive.h>
#include <corvane/geometry/detail/containing.h>
#include <corvane/geometry/detail/drawing_plane.h>

using namespace Corvane::Figures;

namespace {

// For containment, a side with a smaller bulge counts as straight.
constexpr double LeastBulge = 0.001;
constexpr int StoredVertexBytes = 16;

struct Side {
    const CFShoot& from;
    const CFShoot& to;

    CFShape Shape() const { return {from, to, from.C}; }
    Segment<float> Chord() const { return {InPlane(from), InPlane(to)}; }
};

void RequireVertices(const CFRegion& region) {
    if (region.IsEmpty()) AfxThrowInvalidArgException();
}

// Visits the sides, the closing one first, until the test holds for one.
template <std::predicate<Side> Test>
bool AnySide(const CFRegion& region, Test test) {
    RequireVertices(region);
    const CFShoot* previous = region.end() - 1;
    for (const CFShoot& vertex : region) {
        if (test(Side{*previous, vertex})) return true;
        previous = &vertex;
    }
    return false;
}

template <std::invocable<Side> Visit>
void ForEachSide(const CFRegion& region, Visit visit) {
    AnySide(region, [&](Side side) {
        visit(side);
        return false;
    });
}

// A point on the chord's line goes to the same side as RayCrosses puts it: towards -x, or else towards -y.
bool LeftOfChord(Point<float> point, Segment<float> chord) {
    if (chord.from.y == chord.to.y) return (point.y > chord.from.y) == (chord.from.x < chord.to.x);
    return AtOrBefore(point, chord) == (chord.from.y < chord.to.y);
}

// Whether the point lies between a curved side and its chord.
bool InBulge(Point<float> point, Side side) {
    const double bulge = side.from.C;
    if (std::abs(bulge) < LeastBulge || LeftOfChord(point, side.Chord()) != (bulge > 0)) return false;
    // The power of the point with respect to the side's circle, found without its centre, which can lie far away.
    const auto at = Converted<double>(point);
    const auto toStart = Converted<double>(InPlane(side.from)) - at, toEnd = Converted<double>(InPlane(side.to)) - at;
    return Dot(toStart, toEnd) + Cross(toStart, toEnd) / std::tan(bulge) < 0;
}

// Whether the half-line from the point towards +x crosses the side an odd number of times. An arc and its chord make
// a closed curve, so the arc's parity is that of the chord, flipped for the points that the two enclose.
bool RayCrossEdge(Point<float> point, Side side) {
    return RayCrosses(point, side.Chord()) != InBulge(point, side);
}

// Collects what `meet(side, room)` finds for each side; a negative result ends the search and is passed on.
template <class Meet>
int CollectPoints(const CFRegion& region, CFPoint* points, bool untilFound, Meet meet) {
    if (!Corvane::AllGiven(points)) return 0;
    int total = 0;
    AnySide(region, [&](Side side) {
        const int found = meet(side.Shape(), points + total);
        total = found < 0 ? found : total + found;
        return total < 0 || (untilFound && total > 0);
    });
    return total;
}

void SetStraight(CFShoot& vertex, Point<float> place) {
    PlaceAt(vertex, place);
    vertex.C = 0;
}

}  // namespace

CFRegion::CFRegion(const CFPoint* points, int count) {
    Init(points, count);
}

CFRegion::CFRegion(const CFRect& rect)
    : CArray{
          {rect.minX, rect.minY, 0}, {rect.maxX, rect.minY, 0}, {rect.maxX, rect.maxY, 0}, {rect.minX, rect.maxY, 0}} {}

CFRegion::CFRegion(const CFRegion& other) = default;
CFRegion& CFRegion::operator=(const CFRegion& other) = default;

void CFRegion::Init(const CFRegion& other) {
    *this = other;
}

void CFRegion::Init(const float* xs, const float* ys, int count) {
    const PolygonView<float> polygon(count, xs, ys);
    SetSize(polygon.Count());
    for (int i = 0; i < GetSize(); ++i) SetStraight(ElementAt(i), polygon.Vertex(i));
}

void CFRegion::Init(const CFPoint* points, int count) {
    SetSize(points ? std::max(count, 0) : 0);
    for (int i = 0; i < GetSize(); ++i) SetStraight(ElementAt(i), InPlane(points[i]));
}

int CFRegion::InRegion(const CFPoint& point) const {
    bool inside = false;
    ForEachSide(*this, [&](Side side) { inside ^= RayCrossEdge(InPlane(point), side); });
    return inside;
}

int CFRegion::HitTest(const CFPoint& point, float) const {
    return InRegion(point);
}

int CFRegion::InRegion(const CFShape&) const {
    return 0;
}

int CFRegion::Similar(const CFRegion&, float) const {
    return 0;
}

int CFRegion::Intersect(const CFShape& shape, CFPoint* points) const {
    return CollectPoints(*this, points, false,
                         [&](const CFShape& side, CFPoint* room) { return side.Intersect(shape, room, 0, 0); });
}

bool CFRegion::BoundaryMeets(const CFShape& shape) const {
    CFPoint unused[2];
    return AnySide(*this, [&](Side side) { return side.Shape().Intersect(shape, unused, 0, 0) != 0; });
}

int CFRegion::Intersect(const CFRegion& other, CFPoint* points, int first) const {
    return CollectPoints(other, points, first,
                         [this](const CFShape& side, CFPoint* room) { return Intersect(side, room); });
}

int CFRegion::Intersect(const CFRegion& other, int all) const {
    const auto inThis = [this](const CFPoint& vertex) { return InRegion(vertex); };
    const auto inOther = [&other](const CFPoint& vertex) { return other.InRegion(vertex); };
    if (all) return std::ranges::all_of(other, inThis);
    return std::ranges::any_of(other, inThis) || std::ranges::any_of(*this, inOther) ||
           AnySide(other, [this](Side side) { return BoundaryMeets(side.Shape()); });
}

int CFRegion::Contain(const CFPoint& a, const CFPoint& b) const {
    return SelectedByDrag(*this, a, b, [this](const CFPoint& origin, float angle, float reach) {
        return AnySide(*this, [&](Side side) { return side.Shape().OverLine(origin, angle, reach) != 0; });
    });
}

void CFRegion::GetRect(CFPoint& low, CFPoint& high) const {
    RequireVertices(*this);
    CFRect box(GetAt(0), GetAt(0));
    ForEachSide(*this, [&](Side side) {
        // A straight side's own ends are exact, where those of its CFShape are rounded.
        CFPoint a = side.from, b = side.to;
        if (side.from.IsArc()) side.Shape().GetRect(a, b);
        box = box | CFRect(a, b);
    });
    PlaceAt(low, InPlane(box.Nearest()));
    PlaceAt(high, InPlane(box.Furthest()));
}

int CFRegion::IsOrder() const {
    if (GetSize() < 2) return 0;
    const CFShoot& corner = GetAt(0);
    const CFShoot& last = GetAt(GetUpperBound());
    const double leaving = Bearing(corner, GetAt(1)) + corner.C;
    const double backwards = Bearing(corner, last) - last.C;
    return WithinTurn(backwards - leaving) < ShapeHalfTurn;
}

// Offset and Mirror work on copies of their points, since a caller may pass one of the vertices that they move.

CFRegion& CFRegion::Offset(const CFPoint& by) {
    std::ranges::for_each(*this, [by](CFShoot& vertex) { vertex.Offset(by); });
    return *this;
}

CFRegion& CFRegion::Rotate(const CFPoint& centre, double angle) {
    for (CFShoot& vertex : *this) vertex.Rotate(centre, angle);
    return *this;
}

CFRegion& CFRegion::Mirror(const CFPoint& a, const CFPoint& b) {
    std::ranges::for_each(*this, [a, b](CFShoot& vertex) {
        vertex.Mirror(a, b);
        vertex.C = -vertex.C;
    });
    return *this;
}

CFRegion& CFRegion::Stretch(const CFPoint& centre, double factor) {
    for (CFShoot& vertex : *this) vertex.Stretch(centre, factor);
    return *this;
}

void CFRegion::Serialize(CArchive& archive) {
    std::int32_t count = GetSize();
    if (archive.IsStoring()) {
        archive << count;
    } else {
        archive >> count;
        if (count < 0 || static_cast<ULONGLONG>(count) > archive.GetRemaining() / StoredVertexBytes)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        SetSize(count);
    }
    for (CFShoot& vertex : *this) vertex.Serialize(archive);
}
