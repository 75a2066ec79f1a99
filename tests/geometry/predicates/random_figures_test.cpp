// Containment, crossing and intersection of seeded random figures, against GEOS and on degenerate input.
#include <corvane/geometry/plane/polygons.h>
#include <corvane/geometry/shapes/region.h>
#include <gmock/gmock.h>
#include <tests/geometry/predicates/twins.h>
#include <tests/support/files.h>

#include <cmath>
#include <map>
#include <sstream>

using namespace Corvane::Testing;

namespace {

// Runs a table of geometric functions twice: against answers from GEOS on seeded random figures,
// and on awkward numbers where the results need only stay small. Each Subject names two figure
// kinds and the functions that take them in that order. Small adapters give class methods the same
// Form signature as the JH_ functions, so both tests can loop over one list. A case is a flat list
// of numbers, first figure, second figure, then tolerance, and each function reads from the front
// as many as it needs.
constexpr int CasesPerPair = 150;
constexpr double Tolerance = 1e-4;

// Reads five numbers: the two end points, then the bulge. Two elements packed one after the other
// therefore start at n[0] and n[5].
CFShape ElementAt(const double* numbers) {
    return {CFPoint(numbers[0], numbers[1]), CFPoint(numbers[2], numbers[3]), static_cast<float>(numbers[4])};
}

// Moves the caller's pointer past what it reads, so a second call continues with the next region.
// A region of three vertices uses 1 + 3 * 3 = 10 numbers.
CFRegion TakeRegion(const double*& numbers) {
    CFRegion region;
    for (int count = static_cast<int>(*numbers++); count > 0; --count, numbers += 3)
        region.Add(CFShoot(numbers[0], numbers[1], numbers[2]));
    return region;
}

// Uses the fixed Tolerance, not the one at the end of the list, so the awkward tolerances of the
// second test do not reach this call.
Answer ElementsCross(const Numbers& n, int) {
    return {double(ElementAt(&n[0]).Intersect(ElementAt(&n[5]), Tolerance)), {}};
}

Answer ElementsIntersect(const Numbers& n, int) {
    CFPoint points[2];
    // The two zeros keep both elements to their own extent instead of prolonging them to whole
    // lines. All four coordinates are handed back whatever the count is; HoldsEveryPoint checks
    // the count first.
    const int count = ElementAt(&n[0]).Intersect(ElementAt(&n[5]), points, 0, 0);
    return {double(count), {points[0].x, points[0].y, points[1].x, points[1].y}};
}

template <bool bounded>
Answer ElementOverLine(const Numbers& n, int) {
    // The second figure is two points, turned here into an origin, a direction and a reach. From
    // (0, 0) to (3, 4) the reach is 5. A reach of 0 stands for a half-line without end, which is
    // what the unbounded form asks for.
    const double dx = n[7] - n[5], dy = n[8] - n[6];
    const CFPoint origin(n[5], n[6]);
    return {double(ElementAt(&n[0]).OverLine(origin, std::atan2(dy, dx), bounded ? std::hypot(dx, dy) : 0)), {}};
}

Answer PointInRegion(const Numbers& n, int) {
    // The point takes the first two numbers, so the region's vertex count is at n[2].
    const double* rest = &n[2];
    return {double(TakeRegion(rest).InRegion(CFPoint(n[0], n[1]))), {}};
}

Answer RegionsOverlap(const Numbers& n, int) {
    const double* rest = n.data();
    // Must be a statement of its own before the second TakeRegion, because it moves rest on to the
    // second region's count.
    const CFRegion first = TakeRegion(rest);
    return {double(first.Intersect(TakeRegion(rest), 0)), {}};
}

// With givesPoints set, the written points are compared with the expected ones; otherwise the
// result itself must equal the expected yes or no.
struct Subject {
    std::string first;
    std::string second;
    Twins function;
    bool givesPoints = false;
};

// The kinds must stand in the order of the function's parameters, since the numbers are fed in
// that order. Rows with the same two kinds share one set of cases. Circle and disc take the same
// three numbers but are separate kinds, so each gets its own answers.
std::vector<Subject> FamilySubjects() {
    return {
        {"point", "disc", TWINS(TestPointIn_Circle)},
        {"point", "convex", TWINS(TestPointIn_TuPolygon)},
        {"point", "sector", TWINS(TestPointIn_JvBuYuanHuan)},
        {"line", "line", TWINS(GetInterPoint_Line), true},
        {"segment", "segment", TWINS(GetInterPoint_LineSection_LineSection), true},
        {"segment", "segment", TWINS(GetInterPoint_LineSection), true},
        {"segment", "segment", TWINS(GetInterPoint_LineSection_Old), true},
        {"circle", "segment", TWINS(GetInterPoint_Circle_LineSection), true},
        {"segment", "arc", TWINS(GetInterPoint_LineSection_Arc), true},
        {"circle", "circle", TWINS(GetInterPoint_Circle_Circle), true},
        {"circle", "arc", TWINS(GetInterPoint_Circle_Arc), true},
        {"arc", "arc", TWINS(GetInterPoint_Arc_Arc), true},
        {"circle", "line", OVERLOADS(GetInterPoint_Line_Circle), true},
        {"circle", "ray", OVERLOADS(GetInterPoint_Ray_Cirlce), true},
        {"rising_arc", "ray", OVERLOADS(GetInterPoint_Ray_Arc), true},
        {"ray", "line", OVERLOADS(GetInterPoint_Ray_Line), true},
        {"ray", "segment", OVERLOADS(GetInterPoint_Ray_LineSection), true},
        {"ray", "ray", OVERLOADS(GetInterPoint_Ray_Ray), true},
        {"circle", "segment", TWINS(TestCross_Circle_LineSection)},
        {"segment", "arc", TWINS(TestCross_LineSection_Arc)},
        {"disc", "segment", TWINS(TestCrossRegon_Circle_LineSection)},
        {"convex", "segment", TWINS(TestCrossRegon_LineSection_TuPolygon)},
        {"disc", "disc", TWINS(TestCrossRegon_Circle_Circle)},
        {"disc", "convex", TWINS(TestCrossRegon_Circle_TuPolygon)},
        {"convex", "convex", TWINS(TestCrossRegon_TuPolygon_TuPolygon)},
        {"disc", "arc", TWINS(TestCrossRegon_Circle_Arc)},
        {"convex", "arc", TWINS(TestCrossRegon_Arc_TuPolygon)},
        {"segment", "segment", TWINS(TestCrossRegon_LineSection_LineSection)},
        {"segment", "arc", TWINS(TestCrossRegon_LineSection_Arc)},
        {"arc", "arc", TWINS(TestCrossRegon_Arc_Arc)},
        {"segment", "sector", TWINS(TestCrossRegon_LineSection_JvBuYuanHuan)},
        {"disc", "sector", TWINS(TestCrossRegon_Circle_JvBuYuanHuan)},
        {"arc", "sector", TWINS(TestCrossRegon_Arc_JvBuYuanHuan)},
        {"convex", "sector", TWINS(TestCrossRegon_TuPolygon_JvBuYuanHuan)},
        {"sector", "sector", FLOAT_ONLY(TestCrossRegon_JvBuYuanHuan_JvBuYuanHuan)},
    };
}

std::vector<Subject> Subjects() {
    std::vector<Subject> subjects = FamilySubjects();
    subjects.push_back({"element", "element", {"CFShape crossing", {ElementsCross}}});
    subjects.push_back({"element", "element", {"CFShape points", {ElementsIntersect}}, true});
    subjects.push_back({"element", "ray", {"OverLine", {ElementOverLine<false>}}});
    subjects.push_back({"element", "segment", {"OverLine with a reach", {ElementOverLine<true>}}});
    subjects.push_back({"point", "region", {"InRegion", {PointInRegion}}});
    subjects.push_back({"region", "region", {"CFRegion overlap", {RegionsOverlap}}});
    // The template arguments are the type the numbers are cast to, the result type, then the
    // parameters. The polygon's count, xs and ys come before the point, and the tolerance at the
    // end of the list stays unread.
    subjects.push_back({"convex",
                        "point",
                        {"in_domain", {FormOf<float, int, int, const float*, const float*, float, float>(in_domain)}}});
    return subjects;
}

struct Case {
    Numbers arguments;
    bool meets = false;
    Numbers points;
};

// Reads a count and then that many numbers: "2 0.5 1" gives {0.5, 1}. A count that cannot be read
// ends up as 0 and gives an empty list.
Numbers ReadCounted(std::istream& in) {
    std::size_t count = 0;
    in >> count;
    Numbers numbers(count);
    for (double& number : numbers) in >> number;
    return numbers;
}

using Cases = std::map<std::pair<std::string, std::string>, std::vector<Case>>;

Cases AskGeos(const std::vector<Subject>& subjects) {
    Cases cases;
    std::vector<std::string> arguments{std::to_string(CasesPerPair)};
    // try_emplace reports an insertion only for a new pair of kinds, so the script is asked once
    // for each pair however many rows use it. It also leaves an empty entry, so the later lookup
    // finds the key even if the script printed nothing.
    for (const Subject& subject : subjects)
        if (cases.try_emplace({subject.first, subject.second}).second)
            arguments.insert(arguments.end(), {subject.first, subject.second});
    const Outcome outcome = RunPython(L"tests/geometry/predicates/random_figures.py", arguments);
    // ASSERT needs a void function, so a failed run is only noted here. The count check in the
    // test then stops it.
    EXPECT_TRUE(Succeeded(outcome));

    std::istringstream in(outcome.output);
    for (std::string first, second; in >> first >> second;) {
        Case& added = cases[{first, second}].emplace_back();
        added.arguments = ReadCounted(in);
        // Put behind both figures, where a trailing tolerance parameter picks it up. Functions
        // without one never read it.
        added.arguments.push_back(Tolerance);
        in >> added.meets;
        added.points = ReadCounted(in);
    }
    return cases;
}

// The count must match exactly, so -1 for an overlap fails even when no points are expected. The
// order of the points is free: each expected one is looked for among the first ones written.
bool HoldsEveryPoint(const Answer& answer, const Numbers& points) {
    constexpr double flatteningError = 0.005;
    if (answer.result * 2 != points.size() || answer.written.size() < points.size()) return false;
    for (std::size_t i = 0; i < points.size(); i += 2) {
        bool found = false;
        for (std::size_t j = 0; j < points.size(); j += 2)
            found |= std::hypot(points[i] - answer.written[j], points[i + 1] - answer.written[j + 1]) < flatteningError;
        if (!found) return false;
    }
    return true;
}

TEST(RandomFigures, MeetWhereGeosSaysTheyDo) {
    const std::vector<Subject> subjects = Subjects();
    const Cases cases = AskGeos(subjects);
    for (const auto& [first, second, function, givesPoints] : subjects) {
        const std::vector<Case>& pairs = cases.at({first, second});
        ASSERT_EQ(pairs.size(), CasesPerPair);
        // Without one meeting pair, a function that always answers 0 would pass unnoticed.
        EXPECT_TRUE(std::ranges::any_of(pairs, &Case::meets)) << function.name;
        for (const Case& pair : pairs) {
            for (const Form& form : function.forms) {
                const Answer answer = form(pair.arguments, -1);
                // meets compares as 0 or 1, so a yes-or-no function that answers 2 or -1 fails
                // here.
                EXPECT_TRUE(givesPoints ? HoldsEveryPoint(answer, pair.points) : answer.result == pair.meets)
                    << function.name << testing::PrintToString(pair.arguments) << " gave " << answer.result;
            }
        }
    }
}

// One figure's arguments, each drawn from `next`.
void AppendFigure(Numbers& numbers, const std::string& kind, const std::function<double()>& next) {
    static const std::map<std::string, int> counts{{"point", 2},   {"circle", 3}, {"disc", 3},   {"segment", 4},
                                                   {"ray", 4},     {"line", 4},   {"arc", 5},    {"rising_arc", 5},
                                                   {"element", 5}, {"sector", 6}, {"convex", 6}, {"region", 9}};
    // The count is fixed because it sizes arrays and loops; a drawn NAN or 1e10 has no valid int
    // value. Three vertices then need 3 xs and 3 ys, or 3 * 3 numbers for a region.
    if (kind == "convex" || kind == "region") numbers.push_back(3);
    std::generate_n(std::back_inserter(numbers), counts.at(kind), next);
}

TEST(RandomFigures, DegenerateInputNeitherHangsNorTraps) {
    // Zero is listed three times to make coincident points and zero lengths common. In float, the
    // square of 1e-30 underflows to 0 and that of -3e38 overflows to infinity.
    const double awkward[] = {0, 0, 0, 1, -1, 1e-30, 1e10, -3e38, INFINITY, -INFINITY, NAN};
    unsigned state = 1;
    // The upper bits are used because the low bits of such a generator repeat quickly. From state
    // 1 the next state is 1015568748, which shifted gives 15496, and 15496 % 11 = 8 picks
    // INFINITY. The state runs on through all subjects, so a new row changes the figures of the
    // rows after it.
    const auto next = [&] { return awkward[((state = state * 1664525 + 1013904223) >> 16) % std::size(awkward)]; };
    for (const auto& [first, second, function, givesPoints] : Subjects()) {
        for (int i = 0; i < 2000; ++i) {
            Numbers numbers;
            AppendFigure(numbers, first, next);
            AppendFigure(numbers, second, next);
            numbers.push_back(next());
            // Only the size of the result is judged, not whether it is right. A NAN result fails
            // too, since it compares false.
            for (const Form& form : function.forms) ASSERT_LE(std::abs(form(numbers, -1).result), 4) << function.name;
        }
    }
}

}  // namespace
