// A boundary element against points, half-lines, rectangles and other elements, and its bounding boxes.
#include <corvane/geometry/detail/drawing_plane.h>
#include <corvane/geometry/detail/intersecting.h>
#include <corvane/geometry/shapes/rect.h>
#include <corvane/geometry/shapes/shape.h>

using namespace Corvane::Figures;

namespace {

// What CFShape::Intersect gives for elements with a common stretch.
constexpr int Overlapping = -1;

// The angle from which the arc runs counter-clockwise.
double LowerAngle(const CFShape& arc) {
    // A clockwise arc is entered from its end: A = pi and B = -pi give 0, from where the same
    // curve runs counter-clockwise to pi.
    return arc.B < 0 ? arc.GetEndAngle() : arc.GetStartAngle();
}

// Measures the direction counter-clockwise from the lower angle and compares it with the size of
// the sweep. A direction just before the lower angle wraps to almost a full turn and is refused,
// which is why the ends have no tolerance.
bool Sweeps(const CFShape& arc, double direction) {
    return WithinTurn(direction - LowerAngle(arc)) <= std::abs(arc.B);
}

Segment<float> AsSegment(const CFShape& shape) {
    return {InPlane(shape.GetStartPoint()), InPlane(shape.GetEndPoint())};
}

// Clockwise arcs are turned round, so the end is never below the start. Only the start is reduced;
// the end may pass a full turn, and must, for an arc across the zero direction.
CircularArc<float> AsArc(const CFShape& shape) {
    const float start = ReducedAngle(static_cast<float>(LowerAngle(shape)));
    return {{InPlane(shape), shape.GetR()}, start, start + std::abs(shape.B)};
}

// At least one of the two is an arc or a circle.
Meeting<float> MeetCurved(const CFShape& first, const CFShape& second, float tolerance) {
    if (first.IsLine()) return MeetSegmentArc(AsSegment(first), AsArc(second), tolerance);
    // MeetSegmentArc takes the segment first, so the elements trade places. The common points are
    // the same either way.
    if (second.IsLine()) return MeetSegmentArc(AsSegment(second), AsArc(first), tolerance);
    return MeetArcs(AsArc(first), AsArc(second), tolerance);
}

Meeting<float> MeetStraight(const CFShape& first, const CFShape& second, bool wholeLines, float tolerance) {
    if (wholeLines) return MeetLines(AsSegment(first), AsSegment(second), tolerance);
    // Only segments can share a stretch of limited length, so their collinear marker is translated
    // to -1 here. The result for whole lines is passed on as MeetLines gives it.
    const Meeting<float> meeting = MeetSegments(AsSegment(first), AsSegment(second), tolerance);
    return meeting.count == CollinearSegments ? Meeting<float>{Overlapping} : meeting;
}

// Widens a box to the circle of this radius on each side where the arc passes an axis.
CFRect WithExtremes(CFRect box, const CFShape& arc, float radius) {
    // A box around the two ends misses where the curve bulges past them. A half circle of radius 1
    // about (0, 0), from 0 to pi, has ends at (1, 0) and (-1, 0); sweeping pi/2 lifts maxY to 1,
    // while minY stays 0 because 3 pi/2 is not swept. The radius is a parameter because a wide arc
    // needs its outer edge.
    if (Sweeps(arc, 0)) box.maxX = std::max(box.maxX, arc.x + radius);
    if (Sweeps(arc, ShapeQuarterTurn)) box.maxY = std::max(box.maxY, arc.y + radius);
    if (Sweeps(arc, ShapeHalfTurn)) box.minX = std::min(box.minX, arc.x - radius);
    if (Sweeps(arc, 3 * ShapeQuarterTurn)) box.minY = std::min(box.minY, arc.y - radius);
    return box;
}

// The edges of the strip lie halfWidth away at a right angle to the segment, so the sine widens x
// and the cosine y. A horizontal segment grows only in y.
CFRect WideSegmentBox(const CFShape& segment, float halfWidth) {
    CFRect box(segment.GetStartPoint(), segment.GetEndPoint());
    const auto dx = static_cast<float>(std::abs(halfWidth * std::sin(segment.GetStartAngle())));
    const auto dy = static_cast<float>(std::abs(halfWidth * std::cos(segment.GetStartAngle())));
    box.Inflect(dx, dy, dx, dy);
    return box;
}

// Each end of the band is a radial line from the inner to the outer edge. The box joins both lines
// and is then widened at the outer radius, since the outer edge reaches furthest.
CFRect WideArcBox(const CFShape& arc, float halfWidth) {
    const float inner = arc.GetR() - halfWidth, outer = arc.GetR() + halfWidth;
    const auto endBox = [&](double angle) {
        return CFRect(PointFrom(arc, inner, angle), PointFrom(arc, outer, angle));
    };
    return WithExtremes(endBox(arc.GetStartAngle()) | endBox(arc.GetEndAngle()), arc, outer);
}

}  // namespace

// Begins as an empty box at the stored point. A point element keeps it whatever the width, and a
// circle grows it from the centre.
CFRect::CFRect(float width, const CFShape& shape) : CFRect(shape, shape) {
    const float halfWidth = width / 2;
    if (shape.IsLine()) {
        *this = WideSegmentBox(shape, halfWidth);
    } else if (shape.IsArc()) {
        *this = WideArcBox(shape, halfWidth);
    } else if (shape.IsCircle()) {
        // A radius of 5 and a width of 2 give 6 to each side, a box 12 across.
        const float outer = shape.GetR() + halfWidth;
        Inflect(outer, outer, outer, outer);
    }
}

void CFShape::GetRect(CFPoint& low, CFPoint& high) const {
    CFRect box(GetStartPoint(), GetEndPoint());
    // The ends alone bound a segment or a point. A circle sweeps all four axis directions, so it
    // gets its full square.
    if (B != 0) box = WithExtremes(box, *this, GetR());
    PlaceAt(low, InPlane(box.Nearest()));
    PlaceAt(high, InPlane(box.Furthest()));
}

// For a curve, the point must be near the radius and in a swept direction. Otherwise it is turned
// into axes where the segment runs along x: with A = pi/2 and R = 10 from (0, 0), the point (0, 4)
// becomes (4, 0). The strict test on y means that a tolerance of 0 accepts nothing on a segment,
// though a curve still accepts an exact radius.
int CFShape::OnShape(const CFPoint& point, float tolerance) const {
    if (B != 0)
        return std::abs(CFPoint::Distance(point) - GetRadius()) <= tolerance && Sweeps(*this, Bearing(*this, point));
    const Point<double> local = Turn<double>(A).Apply(Converted<double>(InPlane(point - *this)));
    return Alongside<double>(R < 0 ? -local.x : local.x, GetRadius(), tolerance) && std::abs(local.y) < tolerance;
}

int CFShape::OverLine(const CFPoint& origin, float angle, float reach) const {
    if (IsPoint()) return 0;
    // In these axes the half-line runs from (0, 0) along +x.
    const double direction = reach < 0 ? angle + Corvane::Pi : angle;
    // Both points become doubles before the subtraction, so the difference isn't rounded to float.
    const Point<double> local =
        Turn(direction).Apply(Converted<double>(InPlane(*this)) - Converted<double>(InPlane(origin)));
    const auto reached = [reach](double along) { return along >= 0 && (reach == 0 || along <= std::abs(reach)); };

    if (IsLine()) {
        // Directions are floats, so parallel ones differ by a few of their last bits.
        constexpr double parallelSine = 1e-6;
        // toAxis is the way along the segment to the half-line's axis. From local (2, -1) straight
        // up it is 1, and the crossing lies at x = 2. A sine of 0 makes it infinite or NaN, but
        // the parallel test comes first in the condition and discards it.
        const double sine = std::sin(A - direction), toAxis = -local.y / sine;
        return std::abs(sine) >= parallelSine && Between<double>(toAxis, 0, R) &&
               reached(local.x + toAxis * std::cos(A - direction));
    }
    // Crossings are relative to the centre in the turned axes, so direction is added back before
    // the angle is compared with the stored sweep.
    const auto onBoth = [&](Point<double> fromCentre) {
        return reached(local.x + fromCentre.x) && Sweeps(*this, std::atan2(fromCentre.y, fromCentre.x) + direction);
    };
    // Seen from the centre, the half-line's axis is at height -local.y. With the centre at local
    // (5, 3) and a radius of 5, the crossings are 4 to either side, at x = 1 and 9.
    return MeetLevel(GetRadius(), -local.y, 0.0).Where(onBoth).count != 0;
}

int CFShape::Contain(const CFPoint& a, const CFPoint& b) const {
    return SelectedByDrag(*this, a, b, [this](const CFPoint& origin, float angle, float reach) {
        return OverLine(origin, angle, reach);
    });
}

// Points are ruled out first because MeetCurved needs a curved element once the pair isn't two
// segments. Comparing with 0 lets the overlap value -1 count as meeting.
int CFShape::Intersect(const CFShape& other, float tolerance) const {
    if (IsPoint() || other.IsPoint()) return 0;
    if (IsLine() && other.IsLine()) return MeetStraight(*this, other, false, tolerance).count != 0;
    return MeetCurved(*this, other, tolerance).count != 0;
}

int CFShape::Intersect(const CFShape& other, CFPoint* points, int extendThis, int extendOther) const {
    if (IsPoint() || other.IsPoint() || !Corvane::AllGiven(points)) return 0;
    const Meeting<float> meeting = IsLine() && other.IsLine()
                                       ? MeetStraight(*this, other, extendThis && extendOther, FixedTolerance<float>)
                                       : MeetCurved(*this, other, 0);
    // An overlap has a count of -1, so the loop doesn't run and points stays unwritten.
    for (int i = 0; i < meeting.count; ++i) PlaceAt(points[i], meeting.points[i]);
    return meeting.count;
}

int CFShape::Similar(const CFShape& other, float tolerance) const {
    if (!CFPoint::Similar(other, FixedTolerance<float>) || std::abs(R - other.R) > tolerance) return 0;
    if (IsPoint()) return 1;
    const float angleTolerance = std::abs(tolerance / R);
    return AngleApart(A, other.A) <= angleTolerance && std::abs(B - other.B) <= angleTolerance;
}
