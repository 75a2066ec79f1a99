// Section properties. A ring's segment is that of the outer disc less that of the hole.
#include <corvane/geometry/structural/sections.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace QvJGFunEx {
namespace {

// Computes areas, centroids and second moments for two kinds of section. Rectangle lists are
// summed in one pass, with each own area as the weight. For circular segments, RingSegment checks
// the sizes and subtracts the hole's DiscSegment from the outer one, and the three
// JH_CalCircleGong functions read their results from that one Segment, whose moments stay about
// the circle's centre until a centroidal one is asked for.
constexpr double LeastArea = 1e-6;
constexpr double LeastSize = 0.0001;

// Moments are about the circle's centre.
struct Segment {
    double area = 0;
    double firstMoment = 0;
    double momentAlongChord = 0;
    double momentAboutSymmetry = 0;

    double Centroid() const { return area > 0 ? firstMoment / area : 0; }
};

// The part of a disc beyond a chord at `distance` from its centre.
Segment DiscSegment(double radius, double distance) {
    // The clamp covers chords that miss the disc: at 1 the segment is empty, as for a hole the
    // chord does not reach, and at -1 it is the whole disc.
    const double cosine = std::clamp(distance / radius, -1.0, 1.0);
    const double sine = std::sqrt((1 - cosine) * (1 + cosine));
    const double angle = 2 * std::acos(cosine);
    const double sinAngle = 2 * sine * cosine;
    const double square = radius * radius;
    return {square / 2 * (angle - sinAngle), -2 * square * radius * sine * sine * sine / 3,
            square * square / 8 * (angle - sinAngle * std::cos(angle)),
            square * square / 24 * (3 * angle - sinAngle * (2 * sine * sine + 3))};
}

std::optional<Segment> RingSegment(double outerRadius, double innerRadius, double height) {
    // Written as a negated test so that a NaN size is refused too.
    if (!(outerRadius >= LeastSize && outerRadius - innerRadius >= LeastSize && height >= LeastSize))
        return std::nullopt;
    const Segment disc = DiscSegment(outerRadius, outerRadius - height);
    // Both chords lie at the same distance from the shared centre, so the hole is cut by the same
    // line.
    const Segment hole = innerRadius < LeastSize ? Segment() : DiscSegment(innerRadius, outerRadius - height);
    return Segment{disc.area - hole.area, disc.firstMoment - hole.firstMoment,
                   disc.momentAlongChord - hole.momentAlongChord, disc.momentAboutSymmetry - hole.momentAboutSymmetry};
}

}  // namespace

int JH_GetMultiRectPoid(int count, const CFRect* rects, float& cx, float& cy, float* area) {
    cx = cy = 0;
    if (!rects || count <= 0) return 0;
    float total = 0, momentX = 0, momentY = 0;
    for (const CFRect& rect : std::span(rects, count)) {
        const float own = rect.Width() * rect.Height();
        total += own;
        momentX += (rect.minX + rect.maxX) / 2 * own;
        momentY += (rect.minY + rect.maxY) / 2 * own;
    }
    // Written before the test below, so the caller gets the area even when the result is 0.
    if (area) *area = total;
    if (std::abs(total) <= LeastArea) return 0;
    cx = momentX / total;
    cy = momentY / total;
    return 1;
}

int JH_GetMultiRectIxIy(int count, const CFRect* rects, float y0, float x0, float& Ix, float& Iy, float* area,
                        float* ix, float* iy) {
    Ix = Iy = 0;
    if (!rects || count <= 0) return 0;
    float total = 0;
    for (const CFRect& rect : std::span(rects, count)) {
        const float width = rect.Width(), height = rect.Height(), own = width * height;
        const float dx = (rect.minX + rect.maxX) / 2 - x0, dy = (rect.minY + rect.maxY) / 2 - y0;
        // Parallel axis theorem: a rectangle 2 wide and 6 high standing on y0 has dy = 3 and gives
        // 108 + 36 = 144.
        Ix += dy * dy * own + own * height * height / 12;
        Iy += dx * dx * own + own * width * width / 12;
        total += own;
    }
    if (area) *area = total;
    if (std::abs(total) > LeastArea) {
        if (ix) *ix = std::sqrt(Ix / total);
        if (iy) *iy = std::sqrt(Iy / total);
    }
    return 1;
}

double JH_CalCircleGong_Area(double R, double r, double h) {
    return RingSegment(R, r, h).value_or(Segment()).area;
}

double JH_CalCircleGong_XingXin(double R, double r, double h) {
    return h >= 2 * R ? 0 : RingSegment(R, r, h).value_or(Segment()).Centroid();
}

int JH_CalCircleGong_GuanXingJu(double R, double r, double h, double* Ix, double* Iy) {
    const auto segment = RingSegment(R, r, h);
    if (!segment || (!Ix && !Iy)) return 1;
    // Shifts the moment from the circle's centre to the centroid by taking off S * S / A. The axis
    // of symmetry already passes through the centroid, so Iy needs no shift.
    if (Ix) *Ix = segment->momentAlongChord - segment->firstMoment * segment->Centroid();
    if (Iy) *Iy = segment->momentAboutSymmetry;
    return 0;
}

}  // namespace QvJGFunEx
