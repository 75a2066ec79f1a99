// Integration and root finding.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/numerics/calculus.h>
#include <corvane/foundation/numerics/interpolation.h>
#include <corvane/foundation/numerics/outputs.h>

#include <algorithm>
#include <cmath>

namespace {

using Function = float (*)(float);

// Integrates by trapezoid sums that are refined stage by stage, and finds roots by bisection.
// RefineTrapezoids keeps no state and needs the estimate of the stage before: trapzd holds it in a
// static variable between calls, integeration_romberg in a local array, so a Romberg run does not
// disturb a trapzd sequence.
constexpr int NoRootNote = 30;

/// Stage `stage` of the trapezoid rule from the estimate of the stage before it.
float RefineTrapezoids(Function f, float a, float b, int stage, float estimate) {
    constexpr int LastUsefulStage = 26;  // Finer steps than these fall between two floats.
    if (stage <= 1) {
        // Taken first so that `f` is called at `a` before `b`; within one expression the order
        // would be unspecified.
        const float atStart = f(a);
        return 0.5f * (b - a) * (atStart + f(b));
    }
    // Stage 2 adds 1 midpoint, stage 3 adds 2, stage 4 adds 4; the cap also keeps the shift within
    // an int.
    const int points = 1 << (std::min(stage, LastUsefulStage) - 2);
    const float step = (b - a) / static_cast<float>(points);
    float sum = 0, x = a + 0.5f * step;
    for (int i = 0; i < points; ++i, x += step) sum += f(x);
    // For x * x on [0, 1], stage 1 gives 0.5 and stage 2 gives 0.5 * (0.5 + 0.25) = 0.375.
    return 0.5f * (estimate + (b - a) * sum / static_cast<float>(points));
}

/// By comparison, since the product of two tiny values underflows to 0.
bool HaveSameSign(float a, float b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

}  // namespace

float trapzd(Function f, float a, float b, int n) {
    static float estimate = 0;
    if (!Corvane::AllGiven(f)) return 0;
    return estimate = RefineTrapezoids(f, a, b, n, estimate);
}

float integeration_romberg(Function f, float a, float b) {
    constexpr int Stages = 20, ExtrapolatedStages = 5;
    constexpr double RelativeTolerance = 0.001, Negligible = 0.001;

    if (!Corvane::AllGiven(f)) return 0;
    float squaredSteps[Stages], estimates[Stages];
    float integral = 0, correction = 0;
    for (int i = 0; i < Stages; ++i) {
        // Halving the step quarters its square: 1, 0.25, 0.0625. The last five pairs are
        // extrapolated to step 0, first after stage 5.
        squaredSteps[i] = i == 0 ? 1 : 0.25f * squaredSteps[i - 1];
        estimates[i] = RefineTrapezoids(f, a, b, i + 1, i == 0 ? 0 : estimates[i - 1]);
        const int first = i + 1 - ExtrapolatedStages;
        if (first < 0) continue;
        polint(squaredSteps + first, estimates + first, ExtrapolatedStages, 0, &integral, &correction);
        const double magnitude = std::fabs(integral);
        // Near zero the relative test could hardly be met, hence the second condition.
        if (std::fabs(correction) <= RelativeTolerance * magnitude || magnitude < Negligible) return integral;
    }
    tell_error(Corvane::Report::Note, L"龙贝格积分函数中跌代次数大于20");
    return integral;
}

float two_divide_equ(Function f, float a, float b) {
    constexpr double Tolerance = 0.0001;
    constexpr int MaxHalvings = 1000;

    if (!Corvane::AllGiven(f)) return 0;
    const float atStart = f(a);
    if (HaveSameSign(atStart, f(b))) {
        tell_error(NoRootNote, L"No result in Two_divide_equ !");
        return 0;
    }
    for (int halvings = 0; halvings < MaxHalvings && !(std::fabs(a - b) < Tolerance); ++halvings) {
        // `a` only moves to points with the sign of `atStart`, so that value stays valid; a middle
        // where `f` is 0 becomes `b`.
        const float middle = (a + b) / 2;
        (HaveSameSign(atStart, f(middle)) ? a : b) = middle;
    }
    return (a + b) / 2;
}
