// The position and direction type of the 3D views.
#pragma once

#include <corvane/export.h>

/// A vector in space.
struct CORVANE_API CVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr CVector3() = default;
    constexpr CVector3(float alongX, float alongY, float alongZ) : x(alongX), y(alongY), z(alongZ) {}

    CVector3 operator+(CVector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    CVector3 operator-(CVector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    CVector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    CVector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    /// The dot product.
    float operator*(CVector3 v) const { return x * v.x + y * v.y + z * v.z; }
    /// The cross product. The operator binds more loosely than + and ==, so put it in parentheses.
    CVector3 operator^(CVector3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }

    /// The length.
    float Magnitude() const;
    /// The distance between the two positions.
    float Dist(CVector3 v) const { return (v - *this).Magnitude(); }
    /// Scales the vector to length 1. One shorter than 1e-5 stays as it is.
    void Normalize();
};
