// Constructions with arcs: centres, fillets and points along an arc.
#include <corvane/geometry/plane/arcs.h>

#include <corvane/geometry/detail/measuring.h>

using namespace Corvane::Figures;

// Half the chord, the rise and the line from an end to the apex form a right triangle, which gives
// the radius. For a half chord of 4 and a rise of 2 it is 20 * 0.5 / 2 = 5, and the centre is at
// (4, 3) in the chord's own frame. A negative rise puts it on the other side.
int Get_YuanXin_From_ShiGao(float x1, float y1, float x2, float y2, float rise, float& cx, float& cy) {
    const Segment<float> chord{{x1, y1}, {x2, y2}};
    const float half = Length(chord.Vector()) / 2;
    const float endToApex = Length<float>({half, rise});
    const float radius = endToApex * endToApex * 0.5f / rise;
    // A rise of 0 ends here, with cx and cy untouched.
    if (!std::isfinite(radius)) return 0;
    Store(WideTurned<float>({half, radius - rise}, -PolarAngle(chord.Vector())) + chord.from, &cx, &cy);
    return 1;
}

int Get_YuanXin_From_YangJiao(float, float, float, float, float, float&, float&) {
    return 0;
}

int Fillet(float x0, float y0, float x1, float y1, float x2, float y2, float radius, float& cx, float& cy,
           float& tangent1X, float& tangent1Y, float& tangent2X, float& tangent2Y) {
    constexpr float collinearDeterminant = 1e-6f;
    const Point<float> corner{x0, y0}, end1{x1, y1}, end2{x2, y2};
    const auto leg1 = Converted<double>(end1 - corner), leg2 = Converted<double>(end2 - corner);
    const double turn = Cross(leg1, leg2);
    // The negated comparison also catches a turn that is not a number. The cross product shrinks
    // with the legs, so very short legs count as collinear too.
    if (!(std::abs(turn) >= collinearDeterminant)) {
        cx = cy = tangent1X = tangent1Y = tangent2X = tangent2Y = 0;
        return -1;
    }

    const double opening = std::atan2(std::abs(turn), Dot(leg1, leg2));
    // The distance from the corner to both tangent points. For a right angle and radius 2 it is 2
    // / tan(45 degrees) = 2. It is not limited to the length of the legs.
    const auto reach = static_cast<float>(radius / std::tan(opening / 2));
    const Frame<float> alongLeg1({corner, end1}), alongLeg2({corner, end2});
    Store(alongLeg1.ToWorld({reach, turn > 0 ? radius : -radius}), &cx, &cy);
    Store(alongLeg1.ToWorld({reach, 0}), &tangent1X, &tangent1Y);
    Store(alongLeg2.ToWorld({reach, 0}), &tangent2X, &tangent2Y);
    return 0;
}

int JH_GetXYOnArc(double radius, double start, double length, double cx, double cy, double direction, double* x,
                  double* y, double tolerance) {
    if (!Corvane::AllGiven(x, y)) return 0;
    const Circle<double> circle{{cx, cy}, radius};
    const double angle = length / radius * direction + ReducedAngle(static_cast<float>(start));
    // With radius 0 the angle above is not usable, but this choice then takes the centre and never
    // evaluates it.
    Store(radius < tolerance || radius == 0 ? circle.centre : circle.At(angle), x, y);
    return 1;
}

int JH_TestPointIn_Arc(double cx, double cy, double startX, double startY, double endX, double endY, double px,
                       double py, double tolerance) {
    const Point<double> centre{cx, cy}, start{startX, startY}, point{px, py};
    const Circle<double> circle{centre, Distance(centre, start)};
    // Only the direction of the given end counts: it is moved onto the circle through the start,
    // so that the chord joins two points of the circle.
    const Point<double> end = circle.At(PolarAngle(Point<double>{endX, endY} - centre));
    // Of the circle's points, those of the arc lie to the right of its chord.
    return std::abs(Distance(centre, point) - circle.radius) <= tolerance &&
           Cross(point - start, end - start) >= -tolerance;
}
