// Earth pressure, and the pressure under a circular base that takes no tension.
#include <corvane/geometry/angles.h>
#include <corvane/geometry/structural/sections.h>
#include <corvane/geometry/structural/soil.h>

#include <cmath>
#include <limits>

namespace QvJGFunEx {
namespace {

constexpr double Tolerance = 0.0001;
// Ends the bisection where the radius is too large for doubles to resolve the tolerance.
constexpr int MostHalvings = 200;

struct Footing {
    double outerRadius, innerRadius, force, moment;

    // The sign of the coordinates on the compressed side.
    double Side() const { return moment > 0 ? 1 : -1; }
    double Eccentricity() const {
        return std::abs(force) > Tolerance && std::abs(moment) > Tolerance ? moment / force : 0;
    }
};

struct CompressedZone {
    double axis = 0;
    double area = 0;
    double centroid = 0;
    double inertia = 0;
};

bool IsWhollyCompressed(const Footing& footing) {
    const auto [R, r, N, M] = footing;
    const double area = Corvane::Pi * (R * R - r * r);
    const double modulus = area * (R * R + r * r) / (4 * R);
    return N / area - std::abs(M) / modulus > 0;
}

bool HasEquilibrium(const Footing& footing) {
    return std::abs(footing.moment) < footing.force * footing.outerRadius ||
           (footing.force == 0 && footing.moment == 0);
}

CompressedZone ZoneBeyond(const Footing& footing, double axis) {
    const double R = footing.outerRadius, r = footing.innerRadius, height = R - footing.Side() * axis;
    CompressedZone zone{axis, JH_CalCircleGong_Area(R, r, height),
                        -footing.Side() * JH_CalCircleGong_XingXin(R, r, height)};
    JH_CalCircleGong_GuanXingJu(R, r, height, &zone.inertia, nullptr);
    return zone;
}

// The pressure at `distance` from the zone's centroid, counted towards the compressed edge.
double PressureAt(const Footing& footing, const CompressedZone& zone, double distance) {
    const double leverArm = footing.Side() * (footing.Eccentricity() - zone.centroid);
    return footing.force / zone.area + footing.force * leverArm * distance / zone.inertia;
}

// Bisects for the axis at which the pressure is 0.
CompressedZone FindZone(const Footing& footing) {
    double low = -footing.outerRadius, high = footing.outerRadius;
    for (int halvings = 1;; ++halvings) {
        CompressedZone zone = ZoneBeyond(footing, (low + high) / 2);
        const double pressure = PressureAt(footing, zone, -std::abs(zone.centroid - zone.axis));
        if (!(std::abs(pressure) >= Tolerance)) return zone;
        (pressure * footing.Side() > 0 ? high : low) = zone.axis;
        zone.axis = (low + high) / 2;
        if (high - low < Tolerance || halvings == MostHalvings) return zone;
    }
}

}  // namespace

float DJ_GetKa(float frictionAngle) {
    const double tangent = std::tan(Corvane::Radians(45 - 0.5f * frictionAngle));
    return static_cast<float>(tangent * tangent);
}

int DJ_CalCircle_ChongFenBu(double R, double r, double N, double M, double& x, double& pmax, double* area,
                            double* centroid, double* inertia) {
    const Footing footing{R, r < Tolerance ? 0 : r, N, M};
    if (R < Tolerance || R - r < Tolerance || IsWhollyCompressed(footing)) return 1;

    CompressedZone zone = FindZone(footing);
    pmax = PressureAt(footing, zone, R - std::abs(zone.centroid));
    // A force next to the very edge leaves a zone too thin to compute.
    if (!HasEquilibrium(footing) || !(pmax >= 0)) {
        zone = {.axis = footing.Side() * R};
        pmax = std::numeric_limits<double>::infinity();
    }
    x = zone.axis;
    if (area) *area = zone.area;
    if (centroid) *centroid = zone.centroid;
    if (inertia) *inertia = zone.inertia;
    return 0;
}

}  // namespace QvJGFunEx
