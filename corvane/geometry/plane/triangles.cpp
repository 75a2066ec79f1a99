// Angles of triangles, and distances and crossings of segments.
#include <corvane/geometry/plane/triangles.h>

#include <corvane/geometry/detail/intersecting.h>
#include <corvane/geometry/plane/polygons.h>

#include <vector>

using Corvane::AllGiven;
using Corvane::IsArray;
using namespace Corvane::Figures;

namespace {

using Corner = Point<float>;

// Reads through the pointer without a check, so callers test for null first. The tag is dropped.
Corner At(const POINT_2D* point) {
    return {point->x, point->y};
}

float AngleAt(Corner previous, Corner vertex, Corner next) {
    // Both directions lie in [0, 2 pi), so the difference may be negative and then needs a full
    // turn added. With the vertex at the origin, previous (0, 1) and next (1, 0) give pi/2;
    // swapped they give 3 pi/2.
    const float angle = PolarAngle(previous - vertex) - PolarAngle(next - vertex);
    return angle < 0 ? BelowFullTurn(angle + Corvane::TwoPiF) : angle;
}

float DistanceFromSegment(Corner point, Segment<float> segment) {
    const float direction = PolarAngle(segment.Vector());
    // Turns the axes so that the segment runs along positive x from 0: local.x is then the way
    // along it and local.y the offset. For (0,0) to (0,10) the point (3, 4) becomes about (4, -3),
    // at distance 3.
    const Corner local = WideTurned(point - segment.from, direction);
    if (local.x < 0) return Distance(point, segment.from);
    if (local.x > WideTurned(segment.Vector(), direction).x) return Distance(point, segment.to);
    return std::abs(local.y);
}

// Heron's formula. Rounding can make the product of a flat triangle negative.
float DoubleArea(float a, float b, float c) {
    const float half = (a + b + c) / 2;
    // Sides 3, 4 and 5 give half = 6 and the product 3 * 6 * 2 * 1 = 36, so twice the area is 12.
    return 2 * std::sqrt(std::max((half - a) * half * (half - b) * (half - c), 0.0f));
}

// The angle between the sides b and c.
float DegreesOpposite(float a, float b, float c, float doubleArea) {
    // Twice the area equals b * c times the sine of the angle between them. A side of length 0
    // would divide by zero, and a quotient rounded above 1 would make asin return NaN.
    const float sine = b * c == 0 ? 0 : std::min(doubleArea / (b * c), 1.0f);
    const auto acute = static_cast<float>(Corvane::Degrees(std::asin(static_cast<double>(sine))));
    // asin cannot tell an angle from its supplement, so the squares decide. With b = c = 1 and a *
    // a = 3, the 60 degrees from asin become 120.
    return a * a > b * b + c * c ? 180 - acute : acute;
}

}  // namespace

float get_two_line_angle(float x1, float y1, float x0, float y0, float x2, float y2) {
    return AngleAt({x1, y1}, {x0, y0}, {x2, y2});
}

float get_dist_point_2d(const POINT_2D* a, const POINT_2D* b) {
    if (!AllGiven(a, b)) return 0;
    return Distance(At(a), At(b));
}

float det3_point_2d(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c) {
    if (!AllGiven(a, b, c)) return 0;
    return Determinant(At(a), At(b), At(c));
}

float get_dist_point_segment_2d(const POINT_2D* a, const POINT_2D* b, const POINT_2D* point) {
    if (!AllGiven(a, b, point)) return 0;
    return DistanceFromSegment(At(point), {At(a), At(b)});
}

float get_dist_point_segment(float x1, float y1, float x2, float y2, float px, float py) {
    return DistanceFromSegment({px, py}, {{x1, y1}, {x2, y2}});
}

float max_angle_of_tri(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c) {
    if (!AllGiven(a, b, c)) return 0;
    // Adds the corner at b to the two that max_angle_of_tri_2 covers.
    return std::max(AngleAt(At(a), At(b), At(c)), max_angle_of_tri_2(a, b, c));
}

float max_angle_of_tri(float x1, float y1, float x2, float y2, float x3, float y3) {
    const POINT_2D a{x1, y1}, b{x2, y2}, c{x3, y3};
    return max_angle_of_tri(&a, &b, &c);
}

float max_angle_of_tri_2(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c) {
    if (!AllGiven(a, b, c)) return 0;
    return std::max(AngleAt(At(b), At(c), At(a)), AngleAt(At(c), At(a), At(b)));
}

float min_angle_of_tri(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c) {
    if (!AllGiven(a, b, c)) return 0;
    return min_angle_of_tri(a->x, a->y, b->x, b->y, c->x, c->y);
}

float min_angle_of_tri(float x1, float y1, float x2, float y2, float x3, float y3) {
    const Corner a{x1, y1}, b{x2, y2}, c{x3, y3};
    return std::min({AngleAt(a, b, c), AngleAt(b, c, a), AngleAt(c, a, b)});
}

void get_triangle_inter_angle(float x1, float y1, float x2, float y2, float x3, float y3, float& angle1, float& angle2,
                              float& angle3) {
    const Corner p1{x1, y1}, p2{x2, y2}, p3{x3, y3};
    // Each side is named after the corner opposite, and the calls below rotate the three so that
    // the opposite side comes first. Three distinct points in a row give 180 at the middle one;
    // two coinciding corners give 0 for all three angles.
    const float a = Distance(p2, p3), b = Distance(p1, p3), c = Distance(p1, p2);
    const float doubleArea = DoubleArea(a, b, c);
    angle1 = DegreesOpposite(a, b, c, doubleArea);
    angle2 = DegreesOpposite(b, c, a, doubleArea);
    angle3 = DegreesOpposite(c, a, b, doubleArea);
}

int segment_cross_point(const POINT_2D* a, const POINT_2D* b, const POINT_2D* c, const POINT_2D* d,
                        POINT_2D* crossing) {
    if (!AllGiven(a, b, c, d, crossing)) return 0;
    return Store(MeetSegmentsExactly<float>({At(a), At(b)}, {At(c), At(d)}, ParallelSlope<float>), &crossing->x,
                 &crossing->y);
}

int point_in_area(int count, const POINT_2D* polygon, float px, float py) {
    if (!IsArray(polygon, count)) return 0;
    std::vector<float> xs, ys;
    for (int i = 0; i < count; ++i) {
        xs.push_back(polygon[i].x);
        ys.push_back(polygon[i].y);
    }
    // Any code but 0 counts, because boundary points come back as -count, count + 1 or 2. The
    // overload of in_domain for CFPoint uses 0 for inside and would not fit this test.
    return in_domain(static_cast<int>(xs.size()), xs.data(), ys.data(), px, py) != 0;
}
