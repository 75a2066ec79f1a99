// The closed formulas for a single span. x is measured from the left end and u from the right; the shear is the
// moment's derivative by whichever of the two its formula is written in.
#include <corvane/geometry/structural/beam.h>
#include <corvane/geometry/structural/utilities.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace QvJGFunEx {
namespace {

// Threshold for lengths. A shorter span is turned away, a load end below it stands for the whole
// span, and a load start below it counts as the left end.
constexpr float LeastLength = 0.001f;

enum Support { Simple = 1, Fixed = 2 };
// Numbers above Uniform and up to LastNamedCase are refused with a report; numbers outside the
// range give 0 silently.
enum LoadCase { Falling = 0, Uniform = 1, LastNamedCase = 4 };
enum class Ends { SimpleSimple, SimpleFixed, FreeFixed, FixedSimple, FixedFree, FixedFixed, Mechanism };

// The moment and shear belong to the section asked for, while spanMoment is one value for the
// whole beam, whatever x is.
struct Forces {
    float moment, shear, spanMoment;
};

// A support number other than 1 or 2 counts as free. A free end needs a fixed one opposite it, so
// free with simple or free with free is a Mechanism.
Ends EndsOf(int left, int right) {
    if (left == Fixed) return right == Simple ? Ends::FixedSimple : right == Fixed ? Ends::FixedFixed : Ends::FixedFree;
    if (right == Fixed) return left == Simple ? Ends::SimpleFixed : Ends::FreeFixed;
    return left == Simple && right == Simple ? Ends::SimpleSimple : Ends::Mechanism;
}

std::optional<Forces> FallingOverSpan(Ends ends, float L, float q, float x) {
    const float u = L - x, xi = x / L, eta = u / L;
    switch (ends) {
        case Ends::SimpleSimple:
            // The shear vanishes at eta = 1/sqrt(3), and putting that into the moment gives the
            // peak q * L * L / (9 * sqrt(3)).
            return Forces{q * L * u * (1 - eta * eta) / 6, q * L * (1 - 3 * eta * eta) / 6,
                          q * L * L / (9 * std::numbers::sqrt3_v<float>)};
        case Ends::SimpleFixed:
            return Forces{q * L * x * (1.65f - 3 * xi + xi * xi) / 6, q * L * (0.55f - 2 * xi + xi * xi) / 2,
                          0.0423f * q * L * L};
        // The moment of a cantilever only hogs, so its third value is the one at mid-span: xi =
        // 0.5 gives -(0.25 * 2.5) / 6 = -5/48 of q * L * L.
        case Ends::FreeFixed: return Forces{-q * x * x * (3 - xi) / 6, -q * x * (2 - xi) / 2, -5 * q * L * L / 48};
        case Ends::FixedSimple:
            return Forces{q * L * u * (3 - 5 * eta * eta) / 30, q * L * (1 - 5 * eta * eta) / 10, 0.0298f * q * L * L};
        case Ends::FixedFree: return Forces{-q * u * u * u / (6 * L), -q * u * u / (2 * L), -q * L * L / 48};
        case Ends::FixedFixed:
            return Forces{q * L * L * (9 * eta - 2 - 10 * eta * eta * eta) / 60, q * L * (3 - 10 * eta * eta) / 20,
                          0.0214f * q * L * L};
        default: return std::nullopt;
    }
}

std::optional<Forces> UniformOverSpan(Ends ends, float L, float q, float x) {
    const float u = L - x, xi = x / L, eta = u / L;
    switch (ends) {
        case Ends::SimpleSimple: return Forces{q * L * x * (1 - xi) / 2, q * L * (1 - 2 * xi) / 2, q * L * L / 8};
        case Ends::SimpleFixed:
            return Forces{q * L * x * (3 - 4 * xi) / 8, q * L * (3 - 8 * xi) / 8, 9 * q * L * L / 128};
        case Ends::FreeFixed: return Forces{-q * x * x / 2, -q * x, -q * L * L / 8};
        case Ends::FixedSimple:
            return Forces{q * L * u * (3 - 4 * eta) / 8, q * L * (3 - 8 * eta) / 8, 9 * q * L * L / 128};
        case Ends::FixedFree: return Forces{-q * u * u / 2, -q * u, -q * L * L / 8};
        case Ends::FixedFixed:
            // Unlike its counterpart under the falling load, this pair is written in x, so its
            // shear has the opposite sense. OverPartOfSpan follows the same choice.
            return Forces{q * L * L * (6 * xi * (1 - xi) - 1) / 12, q * L * (1 - 2 * xi) / 2, q * L * L / 24};
        default: return std::nullopt;
    }
}

// A load over [0, a]. Its forces follow by statics from what the right support exerts.
struct PartialLoad {
    int loadCase;
    float L, q, a;

    // The load between the section and a, and its moment about the section.
    float ForceBeyond(float x) const {
        // Past the end of the load the length is 0, so both functions give 0 there. A falling load
        // still has the intensity q * length / a at the section: q = 10, a = 4 and x = 2 give 5,
        // against 20 for a uniform load.
        const float length = std::max(a - x, 0.0f);
        return loadCase == Uniform ? q * length : q * length * length / (2 * a);
    }
    float MomentBeyond(float x) const {
        // The resultant acts at half the loaded length for a uniform load and at a third for a
        // falling one, measured from the section.
        return ForceBeyond(x) * std::max(a - x, 0.0f) / (loadCase == Uniform ? 2.0f : 3.0f);
    }
    // The moment of the right reaction and the load where the shear is 0.
    float PeakMoment(float reaction) const {
        // Without load the reaction is 0 too, and the quotient below would be 0 / 0.
        if (q == 0) return 0;
        // The shear is 0 where ForceBeyond equals the reaction. The lever is the distance from a
        // back to that section, less the resultant's own arm. With L = 6, a = 3, q = 10, uniform
        // and simply supported, the reaction is 7.5, the lever 0.375 and the peak 7.5 * 3.375 =
        // 25.3.
        const float lever = loadCase == Uniform ? reaction / (2 * q) : 2 * a / 3 * std::sqrt(2 * reaction / (q * a));
        return reaction * (L - a + lever);
    }
};

struct RightEnd {
    double reaction, moment;
};

// The reaction is positive upwards and a fixing moment is negative, that is hogging. At share = 1
// the formulas agree with the whole-span ones. A fixed right end is covered only when the left one
// is fixed as well.
std::optional<RightEnd> RightEndUnder(const PartialLoad& load, Ends ends) {
    const bool uniform = load.loadCase == Uniform;
    const double a = load.a, share = a / load.L, qa = load.q * a;
    switch (ends) {
        case Ends::SimpleSimple: return RightEnd{qa * share / (uniform ? 2 : 6), 0};
        case Ends::FixedSimple: return RightEnd{qa * share * share * (uniform ? 4 - share : 1 - share / 5) / 8, 0};
        case Ends::FixedFree: return RightEnd{0, 0};
        case Ends::FixedFixed:
            if (uniform) return RightEnd{qa * share * share * (2 - share) / 2, -qa * a * share * (4 - 3 * share) / 12};
            return RightEnd{qa * share * share * (1 - 2 * share / 5) / 4, -qa * a * share * (1 - 3 * share / 5) / 12};
        default: return std::nullopt;
    }
}

std::optional<Forces> OverPartOfSpan(const PartialLoad& load, Ends ends, float x) {
    const auto end = RightEndUnder(load, ends);
    if (!end) return std::nullopt;
    const auto reaction = static_cast<float>(end->reaction), endMoment = static_cast<float>(end->moment);
    // Taken from the right, the moment's derivative by u is the reaction less the load beyond the
    // section.
    const float shearByU = reaction - load.ForceBeyond(x);
    const bool isByX = load.loadCase == Uniform && ends == Ends::FixedFixed;
    return Forces{reaction * (load.L - x) + endMoment - load.MomentBeyond(x), isByX ? -shearByU : shearByU,
                  ends == Ends::FixedFree ? -load.MomentBeyond(load.L / 2) : load.PeakMoment(reaction) + endMoment};
}

int Refuse(const wchar_t* reason) {
    TellError(Corvane::Report::Note, reason);
    return 0;
}

}  // namespace

int JG_CalOneSpanBeamForce(float L, const int* supports, float q, float x, float& M, float* S, float* V, int loadCase,
                           float a, float b) {
    // Written as a negated comparison so that a NaN span is refused as well.
    if (!(L >= LeastLength) || !supports || loadCase < Falling || loadCase > LastNamedCase) return 0;
    x = std::clamp(x, 0.0f, L);
    a = std::min(a, L);
    // The first test ignores b, so an a of 0 means the whole span whatever b holds. In the second,
    // a has already been cut to L: a = 8 on a span of 6 is the whole span.
    const bool wholeSpan = a < LeastLength || (b <= LeastLength && L - a <= LeastLength);
    if (loadCase > Uniform || (!wholeSpan && b >= LeastLength)) return Refuse(L"此种条件下计算需要你来完善 ...\n");
    const Ends ends = EndsOf(supports[0], supports[1]);
    // Caught before the formulas are chosen, so that an unstable beam gets its own message and not
    // the one for a missing formula.
    if (ends == Ends::Mechanism) return Refuse(L"此种支承条件下不能计算！\n");

    const auto overSpan = loadCase == Uniform ? UniformOverSpan : FallingOverSpan;
    const auto forces = wholeSpan ? overSpan(ends, L, q, x) : OverPartOfSpan({loadCase, L, q, a}, ends, x);
    if (!forces) return Refuse(L"此种支承条件下计算需要你来完善 ...\n");
    // Results are written only after the last refusal, so a caller's variables stay as they were
    // whenever 0 is returned.
    M = forces->moment;
    if (S) *S = forces->spanMoment;
    if (V) *V = forces->shear;
    return 1;
}

}  // namespace QvJGFunEx
