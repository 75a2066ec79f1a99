// Segments on one line and just beside it, at tolerance 0: on the line within the rounding of the coordinates, and
// apart where GEOS finds them apart.
#include <corvane/geometry/predicates/crossings.h>
#include <corvane/geometry/predicates/intersections.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Corvane::Testing;

namespace {

// One line from the script: the figures' kind, the precision to test in, whether they meet, then
// the coordinates, 8 for two segments or 16 for two rectangles.
struct Pair {
    std::string kind, precision;
    int meets = 0;
    std::vector<double> numbers;
};

std::vector<Pair> Pairs() {
    std::vector<Pair> pairs;
    for (std::istringstream& in : PythonLines(L"tests/geometry/predicates/near_parallel.py")) {
        Pair& pair = pairs.emplace_back();
        in >> pair.kind >> pair.precision >> pair.meets;
        // Reads until extraction fails at the end of the line, so the same loop takes either kind.
        for (double number; in >> number;) pair.numbers.push_back(number);
    }
    return pairs;
}

// Converts to the precision under test. The range from + count must lie within numbers; it is not
// checked.
template <class Real>
std::vector<Real> As(const std::vector<double>& numbers, std::size_t from, std::size_t count) {
    return {numbers.begin() + static_cast<std::ptrdiff_t>(from),
            numbers.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

/// The result of each test for which the pair stands, and that result where the pair meets and where it does not.
struct Verdict {
    const char* test;
    int result, whenMeeting, whenApart;
};

// Segments that meet here lie on one line and overlap, so the point function must return 2, not 1.
// The point itself is not looked at.
template <class Real>
std::vector<Verdict> Segments(const std::vector<double>& n, auto meet, auto cross) {
    const std::vector<Real> v = As<Real>(n, 0, 8);
    Real x = 0, y = 0;
    return {{"GetInterPoint", meet(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], &x, &y, Real(0)), 2, 0},
            {"TestCrossRegon", cross(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], Real(0)), 1, 0}};
}

template <class Real>
std::vector<Verdict> Rectangles(const std::vector<double>& n, auto cross) {
    // The numbers alternate x and y, whereas the polygon functions want separate arrays. Entries 0
    // to 3 are the first rectangle and 4 to 7 the second, hence the + 4 below.
    std::vector<Real> xs, ys;
    for (std::size_t i = 0; i < n.size(); i += 2) {
        xs.push_back(static_cast<Real>(n[i]));
        ys.push_back(static_cast<Real>(n[i + 1]));
    }
    return {{"TuPolygon", cross(4, xs.data(), ys.data(), 4, xs.data() + 4, ys.data() + 4, Real(0)), 1, 0}};
}

TEST(NearParallel, OnOneLineWithinRoundingAndApartAsGeosSays) {
    const std::vector<Pair> pairs = Pairs();
    // With no pairs the loop would check nothing and still succeed.
    ASSERT_GT(pairs.size(), 1000u);
    int tried = 0;
    for (const Pair& pair : pairs) {
        const std::vector<double>& n = pair.numbers;
        const bool isFloat = pair.precision == "float";
        // Whatever is not "segments" is taken as rectangles, and whatever is not "float" as
        // double, so a new kind in the script needs a branch here.
        const std::vector<Verdict> verdicts =
            pair.kind == "segments" ? (isFloat ? Segments<float>(n, JH_GetInterPoint_LineSection_LineSection,
                                                                 JH_TestCrossRegon_LineSection_LineSection)
                                               : Segments<double>(n, _JH_GetInterPoint_LineSection_LineSection,
                                                                  _JH_TestCrossRegon_LineSection_LineSection))
                                    : (isFloat ? Rectangles<float>(n, JH_TestCrossRegon_TuPolygon_TuPolygon)
                                               : Rectangles<double>(n, _JH_TestCrossRegon_TuPolygon_TuPolygon));
        for (const auto& [test, result, whenMeeting, whenApart] : verdicts)
            EXPECT_EQ(result, pair.meets ? whenMeeting : whenApart)
                << pair.kind << " " << pair.precision << " " << test << ": " << testing::PrintToString(n);
        ++tried;
    }
    EXPECT_GT(tried, 5000);
}

TEST(NearParallel, SegmentsAndRectanglesSixHundredthsApartAtEightThousand) {
    // GEOS gives 0.060 between the segments, and between the rectangles whose sides they are.
    const float first[] = {0, 0, 8000, 6000}, second[] = {2999.964f, 2250.048f, 10999.964f, 8250.048f};
    float x = 0, y = 0;
    EXPECT_EQ(JH_GetInterPoint_LineSection_LineSection(first[0], first[1], first[2], first[3], second[0], second[1],
                                                       second[2], second[3], &x, &y, 0),
              0);
    EXPECT_EQ(JH_TestCrossRegon_LineSection_LineSection(first[0], first[1], first[2], first[3], second[0], second[1],
                                                        second[2], second[3], 0),
              0);
    // Each rectangle has one of the segments as a long side and extends 1000 away from the gap, so
    // the same 0.06 separates them.
    const float belowX[] = {0, 8000, 8600, 600}, belowY[] = {0, 6000, 5200, -800};
    const float aboveX[] = {2999.964f, 10999.964f, 10399.964f, 2399.964f},
                aboveY[] = {2250.048f, 8250.048f, 9050.048f, 3050.048f};
    EXPECT_EQ(JH_TestCrossRegon_TuPolygon_TuPolygon(4, belowX, belowY, 4, aboveX, aboveY, 0), 0);
}

}  // namespace
