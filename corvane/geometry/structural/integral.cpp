// Romberg's method in single precision.
#include <corvane/geometry/structural/integral.h>

#include <array>
#include <cmath>

namespace QvJGFunEx {
namespace {

// Each pass adds one entry to the row, so TableRow needs one place more than this for the starting
// value.
constexpr int MostPasses = 19;
using TableRow = std::array<float, MostPasses + 1>;

float SumAtMidpoints(CQvIntegral& integrand, double start, float step, int count) {
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        // Each x comes from its index, so rounding errors do not add up along the interval.
        const auto x = static_cast<float>(start + (static_cast<float>(i) + 0.5f) * step);
        sum = static_cast<float>(sum + integrand.Func(x));
    }
    return sum;
}

// Turns the table's row of `length` entries into the next one, which starts with `value`.
void Extrapolate(TableRow& row, int length, float value) {
    float weight = 1;
    for (int i = 0; i < length; ++i) {
        weight *= 4;
        // Cancels the next error term, with weights 4, 16, 64 and so on. For x * x over [0, 1],
        // the trapezoid values 0.5 and 0.375 give (4 * 0.375 - 0.5) / 3 = 1/3.
        const float better = (weight * value - row[i]) / (weight - 1);
        row[i] = value;
        value = better;
    }
    row[length] = value;
}

}  // namespace

CQvIntegral::~CQvIntegral() = default;

void CQvIntegral::SetIntParameter(double tolerance, int parameter) {
    m_dTolerance = std::abs(tolerance);
    m_nParameter = parameter;
}

double CQvIntegral::Int(double a, double b) {
    return Romberg(a, b, m_dTolerance);
}

double CQvIntegral::Romberg(double a, double b, double tolerance) {
    m_nParameter = 0;
    auto step = static_cast<float>(b - a);
    const double atStart = Func(a);
    TableRow row = {static_cast<float>(step * (atStart + Func(b)) / 2)};
    for (int pass = 1;; ++pass, step /= 2) {
        // The mean of the old trapezoid value and the midpoint value is the trapezoid value at
        // half the step, so earlier points are not evaluated again.
        Extrapolate(row, pass, (step * SumAtMidpoints(*this, a, step, 1 << (pass - 1)) + row[0]) / 2);
        // The negated comparison also stops on NaN.
        if (pass == MostPasses || !(std::abs(row[pass] - row[pass - 1]) >= tolerance)) return row[pass];
    }
}

}  // namespace QvJGFunEx
