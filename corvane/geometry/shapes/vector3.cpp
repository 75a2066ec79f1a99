// Lengths of space vectors.
#include <corvane/geometry/shapes/vector3.h>

#include <cmath>

float CVector3::Magnitude() const {
    return std::sqrt(*this * *this);
}

void CVector3::Normalize() {
    constexpr float zeroLength = 1e-5f;
    const float length = Magnitude();
    // The threshold keeps a zero length out of the division; (0, 3, 4) becomes (0, 0.6, 0.8).
    if (length >= zeroLength) *this = *this * (1 / length);
}
