// Signs of products and sums of coordinates, worked out exactly, and values whose sign is right.
//
// A sum is kept as an expansion: doubles of growing magnitude whose bits do not overlap, so that their exact sum is
// the value and its sign is that of the largest part. Products are split into two doubles without a fused
// multiply-add, which holds for magnitudes between about 1e-145 and 1e145: far wider than coordinates get.
#pragma once

#include <corvane/geometry/detail/figures.h>

#include <array>
#include <cmath>
#include <utility>

namespace Corvane::Figures {

class ExactSum {
public:
    /// Adds a double exactly.
    void Add(double value) {
        double carry = value;
        int kept = 0;
        for (int i = 0; i < m_count; ++i) {
            const auto [sum, error] = TwoSum(carry, m_parts[i]);
            if (error != 0) m_parts[kept++] = error;
            carry = sum;
        }
        if (carry != 0) m_parts[kept++] = carry;
        m_count = kept;
    }

    /// Adds a product exactly.
    void AddProduct(double a, double b) {
        const auto [product, error] = TwoProduct(a, b);
        Add(error);
        Add(product);
    }

    int Sign() const { return m_count == 0 ? 0 : m_parts[m_count - 1] > 0 ? 1 : -1; }

    /// The value rounded once more; never of the other sign, and 0 only when the value is.
    double Value() const {
        double value = 0;
        for (int i = 0; i < m_count; ++i) value += m_parts[i];
        return value;
    }

private:
    static std::pair<double, double> TwoSum(double a, double b) {
        const double sum = a + b, bPart = sum - a;
        return {sum, (a - (sum - bPart)) + (b - bPart)};
    }

    static std::pair<double, double> TwoProduct(double a, double b) {
        constexpr double Splitter = 134217729;  // 2^27 + 1
        const auto split = [](double value) {
            const double scaled = Splitter * value, high = scaled - (scaled - value);
            return std::pair{high, value - high};
        };
        const auto [aHigh, aLow] = split(a);
        const auto [bHigh, bLow] = split(b);
        const double product = a * b;
        return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
    }

    // Enough for a sum of eight products.
    std::array<double, 48> m_parts{};
    int m_count = 0;
};

/// Twice the signed area of the triangle a, b, c: positive when they run counter-clockwise.
template <std::floating_point Real>
ExactSum ExactDeterminant(Point<Real> a, Point<Real> b, Point<Real> c) {
    ExactSum sum;
    const auto cross = [&sum](Point<Real> p, Point<Real> q) {
        sum.AddProduct(p.x, q.y);
        sum.AddProduct(-static_cast<double>(p.y), q.x);
    };
    cross(a, b);
    cross(b, c);
    cross(c, a);
    return sum;
}

/// Twice the signed area of the triangle a, b, c, of the right sign: worked out in double, and exactly only where
/// rounding could have given the wrong sign.
template <std::floating_point Real>
double Orientation(Point<Real> a, Point<Real> b, Point<Real> c) {
    // The bound on the rounding of the plain determinant, from the analysis of the usual adaptive predicates.
    constexpr double RoundingBound = 3.3306690738754716e-16;
    const double left = (double{a.x} - c.x) * (double{b.y} - c.y), right = (double{a.y} - c.y) * (double{b.x} - c.x);
    const double plain = left - right, bound = RoundingBound * (std::abs(left) + std::abs(right));
    if (plain > bound || -plain > bound) return plain;
    return ExactDeterminant(a, b, c).Value();
}

}  // namespace Corvane::Figures
