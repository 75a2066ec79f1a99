// Circles, arcs and segments near a contact, where a tolerance turns two crossing points into one point of contact:
// whatever meets at a tolerance meets at every larger one, and two figures of one kind meet alike in either order, at
// the same points.
#include <corvane/geometry/predicates/crossings.h>
#include <corvane/geometry/predicates/intersections.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <string>

namespace {

// Must stay in ascending order, since Grows compares each answer with the one before it. Starting
// at 0 includes the exact case.
constexpr double Tolerances[] = {0, 1e-6, 1e-4, 1e-3, 1e-2, 0.03, 0.1, 0.3, 1, 3};

template <class Real>
struct Arc {
    // The angles are drawn independently, so start may exceed end and the arc then runs through
    // zero. Tests of whole circles use only the first three.
    Real x, y, r, start, end;
};

/// Seeded figures near a contact: the second circle touches the first from outside or from inside, give or take a
/// little, and the segment runs near a tangent of the first, often ending near where it would cut it.
template <class Real>
class Figures {
public:
    // Everything is worked out in double and rounded to Real at the end. The draws come in a fixed
    // order, as braced initialisers are evaluated from left to right, so both families get the
    // same figures up to rounding.
    void Next() {
        const double direction = Angle(), r = Uniform(0.05, 5), slack = Uniform(-0.05, 0.05);
        const Arc<double> one{Uniform(-5, 5), Uniform(-5, 5), Uniform(0.2, 5), Angle(), Angle()};
        // Touching from outside puts the centres the sum of the radii apart, from inside their
        // difference. With radii 3 and 2 and slack 0.04 that is 5.04, just apart, or 1.04, just
        // crossing. A slightly negative value merely puts the second centre on the other side.
        const double apart = Uniform(0, 1) < 0.5 ? one.r + r + slack : std::abs(one.r - r) + slack;
        const Arc<double> two{one.x + apart * std::cos(direction), one.y + apart * std::sin(direction), r, Angle(),
                              Angle()};
        first = Rounded(one);
        second = Rounded(two);

        const double offset = one.r + Uniform(-0.05, 0.05);
        // Half the chord that the segment's line cuts from the first circle: radius 5 and offset
        // 4.97 give 0.547. A line that misses the circle would need the root of a negative number,
        // so it counts as 0.
        const double half = std::sqrt(std::max(one.r * one.r - offset * offset, 0.0));
        const double nx = std::cos(direction), ny = std::sin(direction);
        // Each end lies up to 2 beyond the cutting point on its side, or up to 0.1 short of it,
        // where only a tolerance lets the segment reach the circle.
        const double from = -half - Uniform(-0.1, 2), to = half + Uniform(-0.1, 2);
        const double fx = one.x + offset * nx, fy = one.y + offset * ny;
        // (-ny, nx) is the normal turned by a quarter, the direction along the tangent.
        segment = {Real(fx - ny * from), Real(fy + nx * from), Real(fx - ny * to), Real(fy + nx * to)};
    }

    // Overwritten by the next call of Next.
    Arc<Real> first{}, second{};
    std::array<Real, 4> segment{};

private:
    static Arc<Real> Rounded(const Arc<double>& a) {
        return {Real(a.x), Real(a.y), Real(a.r), Real(a.start), Real(a.end)};
    }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    double Angle() { return Uniform(0, 2 * std::numbers::pi); }

    // A fixed seed, so that a failure comes back on the next run with the same standard library.
    std::mt19937_64 m_random{35};
};

/// Counts, for each function, the figures for which a larger tolerance found less, or the other order otherwise.
class Tally {
public:
    // Expects answers in the order of Tolerances and fails a figure once, at the first loss: codes
    // 0, 2, 0 fail, while 0, 2, 1 pass.
    void Grows(const std::string& name, const std::function<int(double)>& answer) {
        Entry& entry = m_entries[name + ": a larger tolerance finds no less"];
        ++entry.tried;
        bool found = false;
        for (const double tolerance : Tolerances) {
            // Any code but 0 counts as found, including -1 for figures on one circle. Two points
            // may therefore merge into one as the tolerance grows.
            const bool now = answer(tolerance) != 0;
            if (found && !now) {
                ++entry.failed;
                return;
            }
            found = now;
        }
    }

    // Stricter than Grows: the codes themselves must agree at each tolerance, so 1 against 2
    // fails.
    void Alike(const std::string& name, const std::function<int(double)>& given,
               const std::function<int(double)>& reversed) {
        Entry& entry = m_entries[name + ": alike in both orders"];
        ++entry.tried;
        for (const double tolerance : Tolerances)
            if (given(tolerance) != reversed(tolerance)) {
                ++entry.failed;
                return;
            }
    }

    // Counts single checks, not figures; Judge calls it once for each tolerance.
    void Holds(const std::string& rule, bool holds) {
        Entry& entry = m_entries[rule];
        ++entry.tried;
        entry.failed += !holds;
    }

    // Failures are gathered first and reported as one expectation for each rule, with the number
    // tried, instead of thousands of separate messages.
    void Report() const {
        for (const auto& [name, entry] : m_entries) EXPECT_EQ(entry.failed, 0) << name << ", of " << entry.tried;
    }

private:
    struct Entry {
        int tried = 0, failed = 0;
    };
    std::map<std::string, Entry> m_entries;
};

// One set of functions behind common pointers, so that Judge is written once for both precisions.
// No two signatures are alike, so a function listed out of order does not fit its pointer.
template <class Real>
struct Family {
    const char* name;
    int (*circles)(Real, Real, Real, Real, Real, Real, Real*, Real*, Real*, Real*, Real);
    int (*circleArc)(Real, Real, Real, Real, Real, Real, Real, Real, Real*, Real*, Real*, Real*, Real);
    int (*arcs)(Real, Real, Real, Real, Real, Real, Real, Real, Real, Real, Real*, Real*, Real*, Real*, Real);
    int (*arcsMeet)(Real, Real, Real, Real, Real, Real, Real, Real, Real, Real, Real);
    int (*circleSegment)(Real, Real, Real, Real, Real, Real, Real, Real*, Real*, Real*, Real*, Real);
    int (*segmentArc)(Real, Real, Real, Real, Real, Real, Real, Real, Real, Real*, Real*, Real*, Real*, Real);
    int (*crossesArc)(Real, Real, Real, Real, Real, Real, Real, Real, Real, Real);
};

const Family<float> Floats{"float",
                           JH_GetInterPoint_Circle_Circle,
                           JH_GetInterPoint_Circle_Arc,
                           JH_GetInterPoint_Arc_Arc,
                           JH_TestCrossRegon_Arc_Arc,
                           JH_GetInterPoint_Circle_LineSection,
                           JH_GetInterPoint_LineSection_Arc,
                           JH_TestCross_LineSection_Arc};
const Family<double> Doubles{"double",
                             _JH_GetInterPoint_Circle_Circle,
                             _JH_GetInterPoint_Circle_Arc,
                             _JH_GetInterPoint_Arc_Arc,
                             _JH_TestCrossRegon_Arc_Arc,
                             _JH_GetInterPoint_Circle_LineSection,
                             _JH_GetInterPoint_LineSection_Arc,
                             _JH_TestCross_LineSection_Arc};

template <class Real>
void Judge(const Family<Real>& f, Tally& tally) {
    Figures<Real> figures;
    // Shared outputs for the calls judged by their code alone; what is written here is not read.
    Real ax, ay, bx, by;
    const std::string family = std::string(f.name) + " ";
    for (int i = 0; i < 3000; ++i) {
        figures.Next();
        // These are references into figures, so they show the new figures after each Next.
        const Arc<Real>& p = figures.first;
        const Arc<Real>& q = figures.second;
        const auto& [x1, y1, x2, y2] = figures.segment;
        const auto circles = [&](const Arc<Real>& a, const Arc<Real>& b) {
            // The arcs are copied, as the returned function outlives the parameters a and b. The
            // family and the outputs belong to Judge and may be held by reference.
            return [&, a, b](double t) { return f.circles(a.x, a.y, a.r, b.x, b.y, b.r, &ax, &ay, &bx, &by, Real(t)); };
        };
        const auto arcs = [&](const Arc<Real>& a, const Arc<Real>& b) {
            return [&, a, b](double t) {
                return f.arcs(a.x, a.y, a.r, a.start, a.end, b.x, b.y, b.r, b.start, b.end, &ax, &ay, &bx, &by,
                              Real(t));
            };
        };
        const auto arcsMeet = [&](const Arc<Real>& a, const Arc<Real>& b) {
            return [&, a, b](double t) {
                return f.arcsMeet(a.x, a.y, a.r, a.start, a.end, b.x, b.y, b.r, b.start, b.end, Real(t));
            };
        };
        tally.Grows(family + "Circle_Circle", circles(p, q));
        tally.Alike(family + "Circle_Circle", circles(p, q), circles(q, p));
        for (const double t : Tolerances) {
            // Two points come first the one left of the way from the first centre to the second.
            Real given[4], reversed[4];
            const int count =
                f.circles(p.x, p.y, p.r, q.x, q.y, q.r, &given[0], &given[1], &given[2], &given[3], Real(t));
            f.circles(q.x, q.y, q.r, p.x, p.y, p.r, &reversed[0], &reversed[1], &reversed[2], &reversed[3], Real(t));
            // Compared exactly, without a tolerance: swapping the circles must not change even the
            // last bit. Two points trade places because left and right swap with the direction, so
            // (4, 3), (4, -3) must come back as (4, -3), (4, 3). With no points, or with equal
            // circles, there is nothing to compare.
            const bool same = count == 1 ? given[0] == reversed[0] && given[1] == reversed[1]
                                         : count != 2 || (given[0] == reversed[2] && given[1] == reversed[3] &&
                                                          given[2] == reversed[0] && given[3] == reversed[1]);
            tally.Holds(family + "Circle_Circle: the same points in both orders, exchanged", same);
        }
        tally.Grows(family + "Arc_Arc", arcs(p, q));
        tally.Alike(family + "Arc_Arc", arcs(p, q), arcs(q, p));
        tally.Grows(family + "TestCrossRegon_Arc_Arc", arcsMeet(p, q));
        tally.Alike(family + "TestCrossRegon_Arc_Arc", arcsMeet(p, q), arcsMeet(q, p));
        // From here on the two figures differ in kind, so there is no other order to try and only
        // growth is judged.
        tally.Grows(family + "Circle_Arc", [&](double t) {
            return f.circleArc(p.x, p.y, p.r, q.x, q.y, q.r, q.start, q.end, &ax, &ay, &bx, &by, Real(t));
        });
        tally.Grows(family + "Circle_LineSection", [&](double t) {
            return f.circleSegment(p.x, p.y, p.r, x1, y1, x2, y2, &ax, &ay, &bx, &by, Real(t));
        });
        tally.Grows(family + "LineSection_Arc", [&](double t) {
            return f.segmentArc(x1, y1, x2, y2, p.x, p.y, p.r, p.start, p.end, &ax, &ay, &bx, &by, Real(t));
        });
        tally.Grows(family + "TestCross_LineSection_Arc",
                    [&](double t) { return f.crossesArc(x1, y1, x2, y2, p.x, p.y, p.r, p.start, p.end, Real(t)); });
    }
}

TEST(NearContact, ALargerToleranceFindsNoLessAndEitherOrderAlike) {
    // One tally serves both runs; the family's name at the head of each rule keeps their counts
    // apart.
    Tally tally;
    Judge(Floats, tally);
    Judge(Doubles, tally);
    tally.Report();
}

}  // namespace
