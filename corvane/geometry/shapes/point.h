// The world point of every drawing.
#pragma once

#include <corvane/export.h>

class CArchive;

/// A point in world units. Plane drawings have z = 0.
class CORVANE_API CFPoint {
public:
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr CFPoint() = default;
    constexpr CFPoint(float atX, float atY, float atZ = 0) : x(atX), y(atY), z(atZ) {}

    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetZ() const { return z; }
    void SetX(float value) { x = value; }
    void SetY(float value) { y = value; }
    void SetZ(float value) { z = value; }

    /// True when every coordinate differs by less than 0.001.
    bool operator==(const CFPoint& other) const;
    /// True when any coordinate differs at all. Two close points are therefore both == and !=.
    bool operator!=(const CFPoint& other) const { return x != other.x || y != other.y || z != other.z; }
    /// 1 when every coordinate differs by less than the tolerance; a tolerance of 0 never matches.
    int Similar(const CFPoint& other, float tolerance) const;
    /// The same as Similar.
    int HitTest(const CFPoint& other, float tolerance) const { return Similar(other, tolerance); }
    /// 1 when this point lies in the box with the opposite corners a and b, bounds and z included.
    int Contain(const CFPoint& a, const CFPoint& b) const;

    CFPoint operator+(const CFPoint& other) const { return {x + other.x, y + other.y, z + other.z}; }
    CFPoint operator-(const CFPoint& other) const { return {x - other.x, y - other.y, z - other.z}; }
    /// Multiplies coordinate by coordinate.
    CFPoint operator*(const CFPoint& other) const { return {x * other.x, y * other.y, z * other.z}; }
    /// Divides coordinate by coordinate; a divisor of 0 gives 0.
    CFPoint operator/(const CFPoint& other) const;
    CFPoint& operator+=(const CFPoint& other) { return *this = *this + other; }
    CFPoint& operator-=(const CFPoint& other) { return *this = *this - other; }

    /// The distance in space, z included.
    double Distance(const CFPoint& other) const;

    /// Moves the point by all three coordinates of `by`.
    CFPoint& Offset(const CFPoint& by) { return *this += by; }
    /// Turns the point counter-clockwise about the vertical axis through `centre`; z stays.
    CFPoint& Rotate(const CFPoint& centre, double angle);
    /// Reflects the point across the plane line through a and b; z stays.
    CFPoint& Mirror(const CFPoint& a, const CFPoint& b);
    /// Scales all three coordinates about `centre`. A negative factor reflects through it.
    CFPoint& Stretch(const CFPoint& centre, double factor);

    /// Stores or loads x, y and z: 12 bytes.
    void Serialize(CArchive& archive);
};
