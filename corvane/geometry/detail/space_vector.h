// The space vector behind the float and double functions that take arrays of three numbers.
#pragma once

#include <corvane/geometry/detail/measuring.h>

namespace Corvane::Figures {

// Carries three coordinates by value through sums, products and lengths, so no operation changes
// its arguments. Numbers come in from an array through VectorAt and go back through Store, which
// may change their precision. Dot and Cross give the lengths, cosines and sines, and a length near
// 0 is dealt with before anything is divided by it.
template <std::floating_point Real>
struct Vector {
    Real x = 0;
    Real y = 0;
    Real z = 0;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(Real factor) const { return {x * factor, y * factor, z * factor}; }
    Vector operator/(Real divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Point<Real> Plan() const { return {x, y}; }
};

template <std::floating_point Real>
Vector<Real> VectorAt(const Real* numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

template <std::floating_point Real, std::floating_point Target>
void Store(Vector<Real> vector, Target* numbers) {
    numbers[0] = static_cast<Target>(vector.x);
    numbers[1] = static_cast<Target>(vector.y);
    numbers[2] = static_cast<Target>(vector.z);
}

template <std::floating_point Real>
Real Dot(Vector<Real> a, Vector<Real> b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <std::floating_point Real>
Vector<Real> Cross(Vector<Real> a, Vector<Real> b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <std::floating_point Real>
Real Length(Vector<Real> vector) {
    return std::sqrt(Dot(vector, vector));
}

template <std::floating_point Real>
Vector<Real> UnitOrZero(Vector<Real> vector) {
    const Real length = Length(vector);
    // A length that is not a number also fails this test and gives the zero vector. (3, 4, 0) has
    // length 5 and gives (0.6, 0.8, 0).
    return length >= FixedTolerance<Real> ? vector / length : Vector<Real>{};
}

/// The product of two lengths, kept away from 0 so that it can divide.
template <std::floating_point Real>
Real LengthProduct(Vector<Real> a, Vector<Real> b) {
    return std::max(Length(a) * Length(b), static_cast<Real>(1e-10));
}

template <std::floating_point Real>
Real CosineBetween(Vector<Real> a, Vector<Real> b) {
    return Dot(a, b) / LengthProduct(a, b);
}

// The length of the cross product has no sign, so the sine does not tell which way b is turned
// from a.
template <std::floating_point Real>
Real SineBetween(Vector<Real> a, Vector<Real> b) {
    return Length(Cross(a, b)) / LengthProduct(a, b);
}

}  // namespace Corvane::Figures
