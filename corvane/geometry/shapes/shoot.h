// The vertex of a region's boundary.
#pragma once

#include <corvane/export.h>
#include <corvane/geometry/shapes/point.h>

#include <cstdint>

/// A vertex, with the bulge of the side that leaves it.
class CORVANE_API CFShoot : public CFPoint {
public:
    /// The angle between the side's chord and its tangent here: 0 is straight, otherwise the sweep is -2 * C.
    float C = 0;
    /// Copied with the vertex, but never read or stored by the library.
    std::uint32_t reserved1[10] = {};
    std::uint32_t reserved2[10] = {};

    CFShoot() = default;
    CFShoot(const CFPoint& point, float bulge) : CFPoint(point), C(bulge) {}
    /// A plane vertex: the third number is the bulge, not z.
    CFShoot(float atX, float atY, float bulge) : CFPoint(atX, atY), C(bulge) {}

    float GetC() const { return C; }
    void SetC(float bulge) { C = bulge; }
    int IsLine() const { return C == 0; }
    int IsArc() const { return C != 0; }
    /// 1 when |C| is a full turn or more.
    int IsCircle() const;

    /// Stores or loads x, y, z and C: 16 bytes.
    void Serialize(CArchive& archive);
};
