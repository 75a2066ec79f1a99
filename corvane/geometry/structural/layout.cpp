// Points, lines, rectangles, planes and arcs for laying out structures.
#include <corvane/geometry/angles.h>
#include <corvane/geometry/mesh/planar.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/geometry/plane/transforms.h>
#include <corvane/geometry/predicates/measures.h>
#include <corvane/geometry/structural/layout.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace QvJGFunEx {
namespace {

// A distance in drawing units, used for a repeated closing corner and for a line too steep to
// solve for y.
constexpr double SamePoint = 0.0001;
constexpr double Negligible = 1e-6;

// The sines of angles below which three points count as lying on one line.
constexpr double OnLineSine = 1e-7;
constexpr double StraightCornerSine = 1e-6;
constexpr double NoCircleSine = 1e-5;

CGeoVertex At(double x, double y) {
    return {x, y, 0};
}

// 1 when the point lies left of the line, -1 right of it, 0 on it.
int SideOf(const CGeoVertex& from, const CGeoVertex& to, const CGeoVertex& point, double leastSine) {
    const double turn = Corvane::Planar::Turn(from, to, point);
    // Scaling by both lengths makes this a test on the sine of the angle, independent of the size
    // of the figure, and avoids dividing by a length that may be 0.
    const double limit = leastSine * from.Distance(to) * from.Distance(point);
    return (turn > limit) - (turn < -limit);
}

bool CircleThrough(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& c, float& radius, float& cx, float& cy) {
    // The angle tested is the one at b. When the points are too nearly in line, the outputs are
    // left untouched.
    if (SideOf(b, a, c, NoCircleSine) == 0) return false;
    const CGeoVertex centre = Corvane::Planar::Circumcentre(a, b, c);
    radius = static_cast<float>(centre.Distance(a));
    cx = static_cast<float>(centre.m_dX);
    cy = static_cast<float>(centre.m_dY);
    return true;
}

}  // namespace

void JH_RotatePoints(float cx, float cy, float angle, int count, float* xs, float* ys) {
    if (!xs || !ys) return;
    // The centre is moved to the origin for the turn and back afterwards; the three steps depend
    // on this order.
    shift_points(count, xs, ys, -cx, -cy);
    rotate_points(count, xs, ys, angle);
    shift_points(count, xs, ys, cx, cy);
}

float JH_GetDistance(float x1, float y1, float z1, float x2, float y2, float z2) {
    return std::sqrt(get_distsquare(x1, y1, z1, x2, y2, z2));
}

void JH_GetLineEnd(float x, float y, float length, float angle, float& endX, float& endY) {
    endX = length * static_cast<float>(std::cos(double{angle})) + x;
    endY = length * static_cast<float>(std::sin(double{angle})) + y;
}

int JH_GetLinePointY(float x1, float y1, float x2, float y2, float x, float& y, int extend) {
    // A steep line has no single y for x. Without `extend` the middle height is still written,
    // with 0 returned; with `extend`, y is left alone.
    if (std::abs(x1 - x2) < SamePoint) {
        if (!extend) y = (y1 + y2) * 0.5f;
        return 0;
    }
    // Limits x to the segment, in this function's own copy only. On the line from (0, 0) to (10,
    // 5), x = 12 gives y = 5, or 6 with `extend`.
    if (!extend) x = std::min(std::max(x, std::min(x1, x2)), std::max(x1, x2));
    y = y1 - (x1 - x) * (y1 - y2) / (x1 - x2);
    return 1;
}

void JH_GetLineRatioPoint(float x1, float y1, float x2, float y2, float ratio, float& x, float& y) {
    x = x1 + ratio * (x2 - x1);
    y = y1 + ratio * (y2 - y1);
}

// The point is compared with the spot on the line equally far from the start, not with the foot of
// its perpendicular. For the line (0, 0) to (10, 0) and the point (3, 4) that spot is (5, 0), so
// the gap is 4.47 and not 4. The difference vanishes for points close to the line.
int JH_IsPointOnLine(float x1, float y1, float x2, float y2, float px, float py, int extend, float tol) {
    const float fromStart = JH_GetDist(x1, y1, px, py);
    if (fromStart <= tol || JH_GetDist(x2, y2, px, py) <= tol) return 1;
    const auto gapAt = [&](float ratio) {
        float x = 0, y = 0;
        JH_GetLineRatioPoint(x1, y1, x2, y2, ratio, x, y);
        return JH_GetDist(px, py, x, y);
    };
    const float length = JH_GetDist(x1, y1, x2, y2);
    // A line without length has only its ends, already tested above, and would make the ratio
    // divide by 0.
    if (length == 0) return 0;
    const float ratio = fromStart / length;
    // The distance from the start has no sign, so on an extended line the spot behind the start is
    // tried as well.
    return ((ratio <= 1 || extend) && gapAt(ratio) <= tol) || (extend && gapAt(-ratio) < tol);
}

void JH_RectScale(CFRect& rect, float factor) {
    // Scaling is about the origin, so the rectangle moves as well as grows, and a negative factor
    // puts its minima above its maxima.
    for (float* bound : {&rect.minX, &rect.minY, &rect.maxX, &rect.maxY}) *bound *= factor;
}

// Writes four corners, anticlockwise from the lower left before turning. A 4 by 2 rectangle at (0,
// 0) runs from -2 to 2 and -1 to 1, or from 0 to 4 and 0 to 2 with fromCorner. The turn is about
// (x, y), hence about the centre or that corner.
void JH_GetRectPoint(float width, float height, float x, float y, float* xs, float* ys, int fromCorner, float angle) {
    if (!xs || !ys) return;
    const float before = fromCorner ? 0 : 0.5f, after = 1 - before;
    const float left = x - before * width, right = x + after * width;
    const float bottom = y - before * height, top = y + after * height;
    std::ranges::copy(std::array{left, right, right, left}, xs);
    std::ranges::copy(std::array{bottom, bottom, top, top}, ys);
    if (std::abs(angle) > Negligible) JH_RotatePoints(x, y, angle, 4, xs, ys);
}

// Values below the start are raised by one turn, so an arc may pass through 0. From 6 to 1 the end
// becomes 7.28: angle 0.5 becomes 6.78 and is on the arc, while 3 becomes 9.28 and is not. Only
// one turn is added, so the angles should lie within a turn of each other.
int JH_IsAngleOnArc(float angle, float start, float end) {
    const auto fromStart = [&](float value) {
        return value < start ? static_cast<float>(value + Corvane::TwoPi) : value;
    };
    return std::min(start, fromStart(end)) <= fromStart(angle) && fromStart(angle) <= std::max(start, fromStart(end));
}

// Gives 0 to 3, and a boundary belongs to the quadrant it opens. fmod keeps the sign, so a
// negative angle is raised by a turn: -1 becomes 5.28, in quadrant 3.
int JH_GetQuadrant(float angle) {
    const double rest = std::fmod(double{angle}, Corvane::TwoPi);
    // Rounded to float before comparing, so that a right angle held as a float meets its boundary
    // exactly.
    const auto reduced = static_cast<float>(rest < 0 ? rest + Corvane::TwoPi : rest);
    return (reduced >= Corvane::HalfPiF) + (reduced >= Corvane::PiF) +
           (reduced >= static_cast<float>(3 * Corvane::HalfPi));
}

int JH_IsLineLeftPt(float x1, float y1, float x2, float y2, float px, float py, int inclusive) {
    const int side = SideOf(At(x1, y1), At(x2, y2), At(px, py), OnLineSine);
    return side > 0 || (inclusive && side == 0);
}

// Gives 1 when no edge has corners on both sides of its line. The corners may run in either
// direction, and corners all on one line pass too.
int JH_IsTuPolygon(int count, const float* xs, const float* ys) {
    if (count < 3 || !xs || !ys) return 0;
    const auto corner = [&](int i) { return At(xs[i], ys[i]); };
    // A last corner that repeats the first is dropped, as it would form an edge without direction;
    // fewer than three left gives 0.
    if (corner(0).Distance(corner(count - 1)) <= SamePoint && --count < 3) return 0;
    for (int edge = 0; edge < count; ++edge) {
        bool left = false, right = false;
        for (int other = 0; other < count; ++other) {
            const int side = SideOf(corner(edge), corner((edge + 1) % count), corner(other), StraightCornerSine);
            left |= side > 0;
            right |= side < 0;
        }
        if (left && right) return 0;
    }
    return 1;
}

int JH_GetMaxMinDist(float px, float py, int count, const float* xs, const float* ys, float& farthest, float& nearest,
                     int* farthestIndex, int* nearestIndex) {
    if (count < 1 || !xs || !ys) return 0;
    const auto distanceTo = [&](int i) { return JH_GetDist(px, py, xs[i], ys[i]); };
    int farIndex = 0, nearIndex = 0;
    for (int i = 1; i < count; ++i) {
        // Strict comparisons let the lowest index win among equal distances.
        if (distanceTo(i) > distanceTo(farIndex)) farIndex = i;
        if (distanceTo(i) < distanceTo(nearIndex)) nearIndex = i;
    }
    farthest = distanceTo(farIndex);
    nearest = distanceTo(nearIndex);
    if (farthestIndex) *farthestIndex = farIndex;
    if (nearestIndex) *nearestIndex = nearIndex;
    return 1;
}

// Finds z = a * x + b * y + c from the normal of the plane. The points (0, 0, 1), (1, 0, 3) and
// (0, 1, 4) have the normal (-2, -3, 1), which gives a = 2, b = 3 and c = 1.
int JH_Get3PtPlaneEquationParam(const float* xs, const float* ys, const float* zs, float& a, float& b, float& c) {
    if (!xs || !ys || !zs) return 0;
    const auto towards = [&](int i) { return CGeoVector(xs[i] - xs[0], ys[i] - ys[0], zs[i] - zs[0]); };
    const CGeoVector normal = towards(1) ^ towards(2);
    // A vertical plane, or three points in line, has no such form. The limit is absolute and
    // applies to twice the triangle's area in plan.
    if (std::abs(normal.m_dZ) < Negligible) return 0;
    a = static_cast<float>(-normal.m_dX / normal.m_dZ);
    b = static_cast<float>(-normal.m_dY / normal.m_dZ);
    c = zs[0] - a * xs[0] - b * ys[0];
    return 1;
}

int JH_Get3PtPlanePtZ(const float* xs, const float* ys, const float* zs, float x, float y, float& z) {
    float a = 0, b = 0, c = 0;
    if (!JH_Get3PtPlaneEquationParam(xs, ys, zs, a, b, c)) return 0;
    z = a * x + b * y + c;
    return 1;
}

int JH_Get3PtCircleParam(const float* xs, const float* ys, float& radius, float& cx, float& cy) {
    return xs && ys && CircleThrough(At(xs[0], ys[0]), At(xs[1], ys[1]), At(xs[2], ys[2]), radius, cx, cy);
}

// The angles are ordered so that the arc runs anticlockwise from start to end. On failure the
// outputs hold 0, except for the radius of a flat arc and the centre when both ends coincide.
int JH_GetArcPara(float x1, float y1, float x2, float y2, float rise, float& cx, float& cy, float& radius, float& start,
                  float& end) {
    cx = cy = radius = start = end = 0;
    if (std::abs(rise) < Negligible) {
        radius = FLT_MAX;
        return 0;
    }
    const CGeoVertex from = At(x1, y1), to = At(x2, y2), middle = Corvane::Planar::Midpoint(from, to);
    const double chord = from.Distance(to);
    if (chord / 2 < Negligible) {
        cx = static_cast<float>(middle.m_dX);
        cy = static_cast<float>(middle.m_dY);
        return 0;
    }
    // The added vector is as long as the chord and points to the right of the way from the first
    // end to the second, so rise / chord gives it the length of the rise. From (0, 0) to (2, 0), a
    // rise of 1 puts the apex at (1, -1).
    const CGeoVertex apex = middle + At(to.m_dY - from.m_dY, from.m_dX - to.m_dX) * (rise / chord);
    // A rise above the limit can still be too flat for its chord: 0.004 on 1000 gives a sine of
    // 0.000008, and the result is 0 with radius 0.
    if (!CircleThrough(from, to, apex, radius, cx, cy)) return 0;
    start = JH_GetAngle(cx, cy, x1, y1);
    end = JH_GetAngle(cx, cy, x2, y2);
    // A negative rise puts the apex on the left, where the anticlockwise arc runs from the second
    // end to the first.
    if (rise < 0) std::swap(start, end);
    return 1;
}

}  // namespace QvJGFunEx
