// The exported float and double forms of the space vector functions.
#include <corvane/geometry/space/vectors.h>

#include <corvane/geometry/detail/space_vector.h>

using Corvane::AllGiven;
using namespace Corvane::Figures;

namespace {

// Heights that differ by less than this count as equal.
constexpr float SameHeight = 1e-5f;

// A negative length or startToPoint means that the caller doesn't know it, and it is then computed
// here. Known values save square roots.
template <std::floating_point Real>
bool OnLevelSegment(Vector<Real> start, Vector<Real> end, Vector<Real> point, Real tolerance, Real length,
                    Real startToPoint) {
    // A point further from the start than the segment is long can be refused before any distance
    // is computed.
    if (length >= 0 && startToPoint > length + tolerance) return false;
    if (startToPoint < 0) startToPoint = Length(point - start);
    if (startToPoint < tolerance) return true;
    if (length < 0) length = Length(end - start);
    // On the segment, the way through the point is as long as the segment itself. Past the end by
    // d it is 2d longer, so points there pass up to about half the tolerance.
    if (std::abs(startToPoint + Length(point - end) - length) > tolerance) return false;
    // The detour barely notices a sideways offset: 0.1 off the middle of a length of 10 adds only
    // 0.002. The offset in plan is therefore tested by itself.
    return std::abs(WideTurned((point - start).Plan(), PolarAngle((end - start).Plan())).y) < tolerance;
}

// Projects the point on the unit axis for its position along the segment; the cross product with
// that axis gives its distance from the line. From (0, 0, 0) to (0, 0, 10), the point (0.3, 0, 4)
// is 4 along and 0.3 off.
template <std::floating_point Real>
bool OnSpaceSegment(Vector<Real> start, Vector<Real> end, Vector<Real> point, Real tolerance) {
    const Vector<Real> axis = UnitOrZero(end - start), toPoint = point - start;
    // Ends that coincide give a zero axis. Without this branch both tests below would see only
    // zeros and accept points however far away.
    if (Dot(axis, axis) == 0) return Length(toPoint) < tolerance;
    const Real along = Dot(axis, toPoint);
    return Alongside(along, Dot(axis, end - start), tolerance) && Length(Cross(axis, toPoint)) < tolerance;
}

template <std::floating_point Real>
bool OnMember(const Real* start, const Real* end, const Real* point, Real tolerance, Real length, Real startToPoint) {
    if (!AllGiven(start, end, point)) return false;
    const Vector<Real> from = VectorAt(start), to = VectorAt(end), at = VectorAt(point);
    // Both heights are compared with the start's, by a fixed limit and not the caller's tolerance.
    // Only the level test uses length and startToPoint; a sloping segment ignores them.
    const bool level = std::abs(from.z - to.z) < SameHeight && std::abs(from.z - at.z) < SameHeight;
    return level ? OnLevelSegment(from, to, at, tolerance, length, startToPoint)
                 : OnSpaceSegment(from, to, at, tolerance);
}

}  // namespace

// Coinciding points give a zero vector. With a null argument nothing is written, so unit keeps its
// old content.
void form_vector(const float* from, const float* to, float* unit) {
    if (!AllGiven(from, to, unit)) return;
    Store(UnitOrZero(VectorAt(to) - VectorAt(from)), unit);
}

void form_vector(const double* from, const double* to, double* unit) {
    if (!AllGiven(from, to, unit)) return;
    Store(UnitOrZero(VectorAt(to) - VectorAt(from)), unit);
}

// The 0 for a null argument looks the same as the product of perpendicular vectors.
float vector_dot_vector(const float* a, const float* b) {
    if (!AllGiven(a, b)) return 0;
    return Dot(VectorAt(a), VectorAt(b));
}

double vector_dot_vector(const double* a, const double* b) {
    if (!AllGiven(a, b)) return 0;
    return Dot(VectorAt(a), VectorAt(b));
}

float vector_len(const float* a) {
    if (!AllGiven(a)) return 0;
    return Length(VectorAt(a));
}

double vector_len(const double* a) {
    if (!AllGiven(a)) return 0;
    return Length(VectorAt(a));
}

int vector_cross_vector(const float* a, const float* b, float* product) {
    if (!AllGiven(a, b, product)) return 0;
    // The product is complete before Store writes it, so product may be the same array as a or b.
    Store(Cross(VectorAt(a), VectorAt(b)), product);
    return 0;
}

int vector_cross_vector(const double* a, const double* b, double* product) {
    if (!AllGiven(a, b, product)) return 0;
    Store(Cross(VectorAt(a), VectorAt(b)), product);
    return 0;
}

// A null argument gives 0, the same value as a right angle.
float vector_cos(const float* a, const float* b) {
    if (!AllGiven(a, b)) return 0;
    return CosineBetween(VectorAt(a), VectorAt(b));
}

double vector_cos(const double* a, const double* b) {
    if (!AllGiven(a, b)) return 0;
    return CosineBetween(VectorAt(a), VectorAt(b));
}

// Here the 0 for a null argument reads as parallel, the reverse of what it suggests in vector_cos.
float vector_sin(const float* a, const float* b) {
    if (!AllGiven(a, b)) return 0;
    return SineBetween(VectorAt(a), VectorAt(b));
}

double vector_sin(const double* a, const double* b) {
    if (!AllGiven(a, b)) return 0;
    return SineBetween(VectorAt(a), VectorAt(b));
}

// Pass a negative length or startToPoint when it isn't known. A length of 0 is taken as a known
// value, not as missing.
int JudgePointOnLine(const float* start, const float* end, const float* point, float tolerance, float length,
                     float startToPoint) {
    return OnMember(start, end, point, tolerance, length, startToPoint);
}

int JudgePointOnLine(const double* start, const double* end, const double* point, double tolerance, double length,
                     double startToPoint) {
    return OnMember(start, end, point, tolerance, length, startToPoint);
}
