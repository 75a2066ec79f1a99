// The angle constants and conversions that the whole library shares. Angles are radians, counter-clockwise from +x.
#pragma once

#include <numbers>

namespace Corvane {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double TwoPi = 2 * Pi;
inline constexpr double HalfPi = Pi / 2;

/// The nearest floats. Each is a little larger than the true value.
inline constexpr float PiF = static_cast<float>(Pi);
inline constexpr float TwoPiF = static_cast<float>(TwoPi);
inline constexpr float HalfPiF = static_cast<float>(HalfPi);

constexpr double Radians(double degrees) {
    return degrees * Pi / 180;
}

constexpr double Degrees(double radians) {
    return radians * 180 / Pi;
}

}  // namespace Corvane
