// Pairs of segments that touch, cross through an end, overlap, lie a few units in the last place apart or have boxes
// that only touch, or of which one has shrunk to a point on the other, at every scale, judged by exact rational
// arithmetic: the same answer whichever segment comes first, every exact touch found, no more found at tolerance 0 than
// rounding can explain, and never less at a larger tolerance.
#include <corvane/geometry/predicates/crossings.h>
#include <corvane/geometry/predicates/intersections.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Corvane::Testing;

namespace {

struct Pair {
    std::string kind, precision;
    bool meets = false;
    int within = 0;  ///< Whether they lie within the reach of rounding: 1, 0, or -1 for too close to tell.
    double apart = 0, reach = 0, crossingX = 0, crossingY = 0;
    std::array<double, 8> numbers{};
};

std::vector<Pair> Pairs() {
    std::vector<Pair> pairs;
    for (std::istringstream& in : PythonLines(L"tests/geometry/predicates/segment_pairs.py", {"25"})) {
        Pair& pair = pairs.emplace_back();
        in >> pair.kind >> pair.precision >> pair.meets >> pair.within >> pair.apart >> pair.reach;
        // "nan" is not read by streams.
        std::string x, y;
        in >> x >> y;
        pair.crossingX = x == "nan" ? NAN : std::stod(x);
        pair.crossingY = y == "nan" ? NAN : std::stod(y);
        for (double& number : pair.numbers) in >> number;
    }
    return pairs;
}

template <class Real>
struct Family {
    int (*meet)(Real, Real, Real, Real, Real, Real, Real, Real, Real*, Real*, Real);
    int (*cross)(Real, Real, Real, Real, Real, Real, Real, Real, Real);
    int (*meetOrPoint)(Real, Real, Real, Real, Real, Real, Real, Real, Real*, Real*, Real);
};

const Family<float> Floats{JH_GetInterPoint_LineSection_LineSection, JH_TestCrossRegon_LineSection_LineSection,
                           JH_GetInterPoint_LineSection};
const Family<double> Doubles{_JH_GetInterPoint_LineSection_LineSection, _JH_TestCrossRegon_LineSection_LineSection,
                             _JH_GetInterPoint_LineSection};

/// What one function gave for a pair in one order at one tolerance.
template <class Real>
struct Answer {
    int meet = 0, cross = 0, meetOrPoint = 0;
    Real x = 0, y = 0;
};

template <class Real>
Answer<Real> Ask(const Family<Real>& family, const std::array<Real, 8>& v, Real tolerance) {
    Answer<Real> a;
    a.meet = family.meet(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], &a.x, &a.y, tolerance);
    a.cross = family.cross(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], tolerance);
    Real x = 0, y = 0;
    a.meetOrPoint = family.meetOrPoint(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], &x, &y, tolerance);
    return a;
}

/// Counts the pairs that break each rule, by kind, and keeps one example of each.
class Tally {
public:
    void Check(bool holds, const std::string& rule, const Pair& pair, double tolerance) {
        Entry& entry = m_entries[pair.kind + " " + pair.precision + ": " + rule];
        ++entry.tried;
        if (holds) return;
        if (entry.failed++ == 0) {
            std::ostringstream example;
            example.precision(17);
            example << "tolerance " << tolerance << ", segments";
            for (double n : pair.numbers) example << " " << n;
            entry.example = example.str();
        }
    }

    void Report() const {
        for (const auto& [name, entry] : m_entries)
            EXPECT_EQ(entry.failed, 0) << name << ", of " << entry.tried << ", e.g. " << entry.example;
    }

private:
    struct Entry {
        int tried = 0, failed = 0;
        std::string example;
    };
    std::map<std::string, Entry> m_entries;
};

template <class Real>
void Judge(const Family<Real>& family, const Pair& pair, Tally& tally) {
    std::array<Real, 8> forward{}, backward{};
    for (std::size_t i = 0; i < 8; ++i) forward[i] = static_cast<Real>(pair.numbers[i]);
    for (std::size_t i = 0; i < 8; ++i) backward[i] = forward[(i + 4) % 8];
    Real largest = 0;
    for (Real n : forward) largest = std::max(largest, std::abs(n));
    const Real ulp = std::ldexp(std::numeric_limits<Real>::epsilon(), std::ilogb(largest));
    std::vector<Real> tolerances{
        0, ulp / 2, 4 * ulp, 64 * ulp, Real(1e-5), Real(0.01), 1, largest * Real(1e-6), largest * Real(1e-3)};
    std::ranges::sort(tolerances);

    Answer<Real> last;
    for (const Real tolerance : tolerances) {
        const Answer<Real> a = Ask(family, forward, tolerance), b = Ask(family, backward, tolerance);
        const auto check = [&](bool holds, const char* rule) { tally.Check(holds, rule, pair, tolerance); };
        check(a.meet == b.meet && a.cross == b.cross && a.meetOrPoint == b.meetOrPoint, "alike in both orders");
        if (a.meet == 1 && b.meet == 1) check(a.x == b.x && a.y == b.y, "the same point in both orders");
        check(a.cross == (a.meet != 0), "the test agrees with the points");
        if (pair.meets) check(a.meet != 0, "an exact meeting is found");
        if (tolerance == 0 && pair.within >= 0)
            check((a.meet != 0) == (pair.within == 1), "tolerance 0 finds what rounding reaches, no more");
        if (pair.kind.starts_with("parallel") && tolerance >= pair.apart * 1.001)
            check(a.meet != 0, "found within a tolerance as far as they are apart");
        check((a.meet != 0 || last.meet == 0) && (a.meetOrPoint != 0 || last.meetOrPoint == 0),
              "a larger tolerance finds no less");
        if (a.meet == 1 && !std::isnan(pair.crossingX)) {
            // A crossing far beyond the segments is as far out as rounding its distance along them takes it.
            const double size = std::max({double{largest}, std::abs(pair.crossingX), std::abs(pair.crossingY)});
            const double close = 4 * std::ldexp(double{std::numeric_limits<Real>::epsilon()}, std::ilogb(size));
            check(std::abs(a.x - pair.crossingX) <= close && std::abs(a.y - pair.crossingY) <= close,
                  "the crossing of the lines");
        }
        last = a;
    }
}

TEST(SegmentPairs, AnswerAlikeInBothOrdersAsExactArithmeticSays) {
    const std::vector<Pair> pairs = Pairs();
    ASSERT_EQ(pairs.size(), 4500u);
    Tally tally;
    for (const Pair& pair : pairs) {
        if (pair.precision == "float")
            Judge(Floats, pair, tally);
        else
            Judge(Doubles, pair, tally);
    }
    tally.Report();
}

}  // namespace
