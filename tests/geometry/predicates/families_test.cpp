// The contacts, tolerances, codes and orders of the JH_ families, which random figures do not reach.
#include <corvane/geometry/angles.h>
#include <gmock/gmock.h>
#include <tests/geometry/predicates/twins.h>

#include <cmath>

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// One call and what it must give. Leaving out `written` is a claim too: the matcher in Check also
// compares lengths, so such a row demands that the call writes nothing, whatever it returns.
struct Row {
    Numbers arguments;
    double result;
    Numbers written = {};
};

// Runs each row against each form the function has, so one table holds the float and double twins
// to the same answers. Where the twins differ, a test has to name one form directly or use
// FLOAT_ONLY.
void Check(const Twins& function, const std::vector<Row>& rows) {
    for (const auto& [arguments, result, written] : rows) {
        SCOPED_TRACE(function.name + testing::PrintToString(arguments));
        for (const Form& form : function.forms) {
            // -1 matches no pointer, so all of them stay in place; ANullPointerGivesNothing passes
            // 0 and up to null one at a time.
            const Answer answer = form(arguments, -1);
            // Codes and truth values are compared as numbers too; 1e-5 is far below the step
            // between two codes, so 1 cannot stand for 2.
            EXPECT_NEAR(answer.result, result, 1e-5);
            EXPECT_THAT(answer.written, testing::Pointwise(testing::DoubleNear(1e-4), written));
        }
    }
}

TEST(Families, Angles) {
    // The angle runs counterclockwise from the positive x axis, from the first point towards the
    // second, in [0, 2π). Two equal points have no direction and give π/2 by convention.
    Check(TWINS(GetAngle), {{{0, 0, 0, 0}, HalfPi},
                            {{0, 0, -1, 0}, Pi},
                            {{0, 0, 0, -2}, 3 * HalfPi},
                            {{0, 0, 1, -1}, 1.75 * Pi},
                            {{0, 0, 1, 0}, 0}});
    // 100 holds 15 full turns, so 100 - 94.248 leaves about 5.752.
    Check(TWINS(Set2PI), {{{-0.5}, TwoPi - 0.5}, {{100}, 100 - 15 * TwoPi}});
    // Arguments are the angle, the arc's start and end, and the tolerance. An arc from 6 to 0.5
    // runs through zero, so it holds 0.1 but not 3. Tolerance 0.1 moves a start at 0 back to -0.1:
    // -0.05 is inside whether given so or as 2π - 0.05, and 2π - 0.15 is outside. From 0 to 2π is
    // the whole circle, not an empty arc.
    Check(TWINS(TestAngleInArc), {{{0.1, 6, 0.5, 0}, 1},
                                  {{3, 6, 0.5, 0}, 0},
                                  {{-0.05, 0, 1, 0.1}, 1},
                                  {{TwoPi - 0.05, 0, 1, 0.1}, 1},
                                  {{TwoPi - 0.15, 0, 1, 0.1}, 0},
                                  {{5, 0, TwoPi, 0}, 1}});
}

TEST(Families, AnglesStayBelowAFullTurn) {
    // Adding a full turn to -1e-20 rounds to the full turn itself, which the half-open range
    // excludes. At 1e12 neighbouring floats lie 65536 apart, so taking off one turn at a time
    // would leave the value unchanged and not end.
    for (const float angle : {-1e-20f, TwoPiF, 1e12f, -3e38f})
        EXPECT_THAT(JH_Set2PI(angle), testing::AllOf(testing::Ge(0), testing::Lt(TwoPiF))) << angle;
    EXPECT_LT(JH_GetAngle(0, 0, 1, -1e-20f), TwoPiF);
    EXPECT_LT(_JH_GetAngle(0, 0, 1, -1e-20), 6.28318530718);
    EXPECT_LT(_JH_Set2PI(-1e-20), 6.28318530718);
    // Infinity has no remainder after whole turns. NaN fails every ordered comparison, so it needs
    // a check of its own.
    EXPECT_TRUE(std::isnan(_JH_Set2PI(INFINITY)));
}

TEST(Families, Measures) {
    Check(TWINS(GetDistance), {{{1, 1, 4, 5}, 5}});
    Check(TWINS(GetDist), {{{1, 1, 4, 5}, 5}});
    // The determinant is twice the triangle's area: legs 2 and 3 give 6, not 3.
    Check(TWINS(GetDet_Tri), {{{1, 1, 3, 1, 1, 4}, 6}});
    // The three numbers a, b, c stand for a·y = b·x + c. The vertical line x = 2 becomes 0 = x -
    // 2, and the line through (0, 3) and (2, 4) becomes y = 0.5x + 3. GetInterPoint_Line_ByFunc
    // takes its lines in this form.
    Check(TWINS(GetLineFunction), {{{2, 0, 2, 1}, 0, {0, 1, -2}}, {{0, 3, 2, 4}, 0, {1, 0.5, 3}}});
    // Centre, start point, end point, counterclockwise. The radius comes from the start point, 2
    // here, and the end at distance 1 gives only a direction: 2 · π/2 = π. With start and end on
    // the other axes the arc goes the long way round, three quarters of a turn.
    Check(TWINS(GetLenArc), {{{0, 0, 2, 0, 0, 1}, Pi}, {{0, 0, 0, 1, 1, 0}, 3 * HalfPi}});
    Check(TWINS(GetMinDist_PointToLine), {{{-1, -1, 0, 0, 2, 0}, 1}});
    // Beyond either end the distance is to that end, as in the 3-4-5 triangles here; between them
    // it is the distance to the line.
    Check(TWINS(GetMinDist_PointToLineSection),
          {{{-3, 4, 0, 0, 2, 0}, 5}, {{5, 4, 0, 0, 2, 0}, 5}, {{1, 1, 0, 0, 2, 0}, 1}});
    Check(TWINS(GetCuiZu_PointToLine), {{{1, 7, 1, 1, 2, 2}, 0, {4, 4}}});
    // The foot (3, 0) lies 1 past the end at (2, 0). The code says whether that is within the
    // tolerance, limit included, but the foot is written in both cases.
    Check(TWINS(GetCuiZu_PointToLineSection),
          {{{3, 1, 0, 0, 2, 0, 0.5}, 0, {3, 0}}, {{3, 1, 0, 0, 2, 0, 1}, 1, {3, 0}}});
    // The foot is where the ray from the centre to the point cuts the circle: (6, 8) shrinks to
    // (3, 4), whose angle 0.927 lies in 0 to 2. The opposite point falls outside the arc, and
    // then, unlike with a segment, nothing is written.
    Check(TWINS(GetCuiZu_PointToArc), {{{6, 8, 0, 0, 5, 0, 2, 0}, 1, {3, 4}}, {{-6, -8, 0, 0, 5, 0, 2, 0}, 0}});
}

TEST(Families, MovingAndGrowingInPlace) {
    float x = 3, y = 1;
    // The move subtracts, giving (2, 0), and the rotation is clockwise, giving (0, -2). Adding, or
    // turning the other way, would end elsewhere.
    JH_MovePoint0(&x, &y, 1, 1);
    JH_RotatePoint0(&x, &y, HalfPiF);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, -2, 1e-6);

    double box[] = {0, 1, 2, 3};
    // The box is least x, least y, greatest x, greatest y. The point (-1, 5) lowers the first and
    // raises the last; the other two must stay.
    _JH_Update_OutLook_Rect(box, box + 1, box + 2, box + 3, -1, 5);
    EXPECT_THAT(box, testing::ElementsAre(-1, 1, 2, 5));
}

TEST(Families, OnlyTheDoubleRectangleTestIsStrict) {
    // The rectangles share only the side x = 1: contact for the float form, none for the double
    // one. This is why the row cannot go through Check with both twins.
    EXPECT_TRUE(JH_TestCrossRegon_Rect(0, 0, 1, 1, 1, 0, 2, 1, 0));
    EXPECT_FALSE(_JH_TestCrossRegon_Rect(0, 0, 1, 1, 1, 0, 2, 1, 0));
    Check(TWINS(TestCrossRegon_Rect), {{{0, 0, 1, 1, 0, 0, 1, 1, 0}, 1}, {{0, 0, 1, 1, 0, 2, 1, 3, 0.5}, 0}});
    Check({"inclusive", {FormOf<float>(JH_TestCross_Float_Domain), FormOf<double>(JH_TestCross_Domain)}},
          {{{0, 1, 1, 2, 0}, 1}, {{0, 1, 1.05, 2, 0.1}, 1}, {{0, 1, 1.2, 2, 0.1}, 0}});
    Check({"strict", {FormOf<double>(_JH_TestCross_double_Domain)}}, {{{0, 1, 1, 2, 0}, 0}, {{0, 1, 0, 1, 0}, 1}});
    // Here the tolerance works against a meeting: intervals must overlap by more than it. 0.95 to
    // 1 is an overlap of 0.05, too little for 0.1, though the inclusive test would accept it.
    Check({"overlap", {FormOf<float>(JH_TestCross_Float_Domain_Ex), FormOf<double>(JH_TestCross_Domain_Ex)}},
          {{{0, 1, 1, 2, 0}, 0}, {{0, 1, 0.95, 2, 0.1}, 0}, {{0, 1, 0.5, 2, 0.1}, 1}});
}

TEST(Families, EachContainmentTestHasItsOwnTolerance) {
    // The tolerance is not a plain distance. The point is 0.1 off the line, yet 0.9 refuses it;
    // the limit lies near 1, which is 0.1 times the length 10, so longer lines are judged more
    // strictly.
    Check(OVERLOADS(TestPoint_On_Line), {{{5, 0.1, 0, 0, 10, 0, 0.9}, 0}, {{5, 0.1, 0, 0, 10, 0, 1.1}, 1}});
    // Nor is it a distance here: the point is 2 past the end, but 4 still refuses it and 4.1
    // accepts it.
    Check(OVERLOADS(TestPoint_On_LineSection), {{{12, 0, 0, 0, 10, 0, 4}, 0}, {{12, 0, 0, 0, 10, 0, 4.1}, 1}});
    // The limit itself is outside: distance 3 equals radius 2 plus tolerance 1 and is refused.
    Check(TWINS(TestPointIn_Circle), {{{3, 0, 0, 0, 2, 1}, 0}, {{3, 0, 0, 0, 2, 1.1}, 1}});
    Check(TWINS(TestPointIn_Rect), {{{0, 0, 2, 1, 3, 1, 1}, 1}, {{0, 0, 2, 1, 1, 3, 1}, 0}});
    // Coordinates come as a count, all x, then all y. A point on an edge is inside. The corners
    // must run counterclockwise: the second row has a point well within a clockwise triangle and
    // gets 0. With no corners there is no edge to refuse the point, so the answer is 1.
    Check(TWINS(TestPointIn_TuPolygon),
          {{{1, 0, 3, 0, 2, 0, 0, 0, 2, 0}, 1}, {{0.5, 0.5, 3, 0, 0, 2, 0, 2, 0, 0}, 0}, {{1, 1, 0, 0}, 1}});
    Check(TWINS(TestPointIn_Polygon), {{{0.5, 0.5, 3, 0, 2, 0, 0, 0, 2, 0}, 0}});
    // Along and across are judged separately, limit included: (11, 1) is 1 past the end and 1
    // beside, accepted although its distance from the end is 1.41.
    Check(TWINS(TestPointIn_LineSection), {{{11, 1, 0, 0, 10, 0, 1}, 1}, {{11.5, 0, 0, 0, 10, 0, 1}, 0}});
    // The point must lie on the curve and within its angles: (4, 0) has a fitting angle but is at
    // distance 4, not 5.
    Check(POINT_IN_ARC,
          {{{4, 3, 0, 0, 5, 6, 1, 0.01}, 1}, {{3, 4, 0, 0, 5, 6, 0.5, 0.01}, 0}, {{4, 0, 0, 0, 5, 6, 1, 0.01}, 0}});
}

TEST(Families, ParallelCollinearAndTouchingSegments) {
    Check(TWINS(GetInterPoint_Line), {{{0, 0, 1, 1, 0, 1, 1, 2, 0}, 0}, {{0, 0, 0, 0, 0, 1, 1, 2, 0}, 0}});
    Check(TWINS(GetInterPoint_Line_ByFunc), {{{1, 0, 2, 0, 1, -3, 0}, 1, {3, 2}}});
    // Collinear overlap gives code 2 and no point. In the last row the second segment only comes
    // near the first, and the point is where the two lines cross, 5 - 0.05 / 0.03 = 3.33, outside
    // the second segment.
    Check(TWINS(GetInterPoint_LineSection_LineSection), {{{0, 0, 10, 0, 5, 0, 15, 0, 0.001}, 2},
                                                         {{0, 0, 10, 0, 0, 1, 10, 1, 0.5}, 0},
                                                         {{0, 0, 10, 0, 10, -5, 10, 5, 0.001}, 1, {10, 0}},
                                                         {{0, 0, 10, 0, 5, 0.05, 6, 0.08, 0.1}, 1, {10.0 / 3, 0}}});
    Check(FLOAT_ONLY(GetInterPoint_LineSection_LineSection), {{{0, 0, 10, 0, 5, 0, 15, 0, 0}, 2}});
    // Unlike the function above, this one answers 0 for a collinear overlap. A segment shrunk to a
    // point on the other does count, in either place, and gives that point.
    Check(TWINS(GetInterPoint_LineSection), {{{0, 0, 10, 0, 5, 0, 15, 0, 0.01}, 0},
                                             {{0, 0, 10, 0, 4, 0, 4, 0, 0.01}, 1, {4, 0}},
                                             {{4, 0, 4, 0, 0, 0, 10, 0, 0.01}, 1, {4, 0}}});
    // The point where the lines cross is written even when the code is 0, so a caller must look at
    // the code first.
    Check(TWINS(GetInterPoint_LineSection_Old), {{{0, 0, 1, 0, 5, -1, 5, 1, 0.01}, 0, {5, 0}}});
    // The second ray starts on the first, and that contact is not counted even with a tolerance.
    Check(OVERLOADS(GetInterPoint_Ray_Ray), {{{0, 0, 1, 0, 2, 0, 2, 1, 0.01}, 0}});
}

TEST(Families, OverlappingSegmentsAreCollinearAtEverySlopeWithoutTolerance) {
    constexpr int Slopes = 120;
    // Steps of 3 degrees. Most endpoints get rounded cosines and sines and lie slightly off the
    // line, so an exact comparison with zero would miss the overlap at many slopes.
    for (int step = 0; step < Slopes; ++step) {
        const double angle = TwoPi * step / Slopes, c = std::cos(angle), s = std::sin(angle);
        // The double twin's strict box test refuses segments along an axis.
        const bool alongAnAxis = step % (Slopes / 4) == 0;
        float fx = 0, fy = 0;
        double dx = 0, dy = 0;
        EXPECT_EQ(
            JH_GetInterPoint_LineSection_LineSection(0, 0, 10 * c, 10 * s, 5 * c, 5 * s, 15 * c, 15 * s, &fx, &fy, 0),
            2)
            << step;
        if (!alongAnAxis) {
            EXPECT_EQ(_JH_GetInterPoint_LineSection_LineSection(0, 0, 10 * c, 10 * s, 5 * c, 5 * s, 15 * c, 15 * s, &dx,
                                                                &dy, 0),
                      2)
                << step;
        }
        // A parallel segment a little beside it, and one that crosses it, keep their results.
        const double ox = -s * 1e-3, oy = c * 1e-3;
        EXPECT_EQ(JH_GetInterPoint_LineSection_LineSection(0, 0, 10 * c, 10 * s, 5 * c + ox, 5 * s + oy, 15 * c + ox,
                                                           15 * s + oy, &fx, &fy, 0),
                  0)
            << step;
        EXPECT_EQ(_JH_GetInterPoint_LineSection_LineSection(0, 0, 10 * c, 10 * s, 5 * c + ox, 5 * s + oy, 15 * c + ox,
                                                            15 * s + oy, &dx, &dy, 0),
                  0)
            << step;
        EXPECT_EQ(_JH_GetInterPoint_LineSection_LineSection(0, 0, 10 * c, 10 * s, 5 * c - s, 5 * s + c, 5 * c + s,
                                                            5 * s - c, &dx, &dy, 0),
                  1)
            << step;
    }
}

TEST(Families, OrderAndContactOfCirclePoints) {
    // The point nearer the segment's end comes first: going from x = -10 to 10, (5, 0) precedes
    // (-5, 0).
    Check(TWINS(GetInterPoint_Circle_LineSection),
          {{{0, 0, 5, -10, 0, 10, 0, 0}, 2, {5, 0, -5, 0}}, {{0, 0, 5, -10, 5, 10, 5, 0.01}, 1, {0, 5}}});
    Check(OVERLOADS(GetInterPoint_Line_Circle),
          {{{0, 0, 5, -10, 3, 10, 3, 0}, 2, {4, 3, -4, 3}}, {{0, 0, 5, -10, 5, 10, 5, 0.01}, 1, {0, 5}}});
    // The inner touch of radii 5 and 3 at distance 2 is one point with a tolerance, but two equal
    // points at tolerance 0. Equal circles have no single points to give and return -1.
    Check(TWINS(GetInterPoint_Circle_Circle), {{{0, 0, 5, 8, 0, 5, 0}, 2, {4, 3, 4, -3}},
                                               {{0, 0, 5, 10, 0, 5, 0.001}, 1, {5, 0}},
                                               {{0, 0, 5, 2, 0, 3, 0.001}, 1, {5, 0}},
                                               {{2, 0, 3, 0, 0, 5, 0.001}, 1, {5, 0}},
                                               {{0, 0, 5, 2, 0, 3, 0}, 2, {5, 0, 5, 0}},
                                               {{1, 1, 5, 1, 1, 5, 0}, -1}});
    Check(TWINS(GetInterPoint_Circle_Arc), {{{0, 0, 5, 0, 0, 5, 1, 2, 0}, -1}});
    // On a common circle the angles decide: 0 to 1 and 2 to 3 share nothing, 0 to 1 and 0.5 to 2
    // share a stretch, reported as -1.
    Check(TWINS(GetInterPoint_Arc_Arc),
          {{{0, 0, 5, 0, 1, 0, 0, 5, 2, 3, 0}, 0}, {{0, 0, 5, 0, 1, 0, 0, 5, 0.5, 2, 0}, -1}});
    // The ray functions take the arc's angles as they stand, so an arc through zero needs its end
    // raised by a full turn. The ray points at 0.644, or 6.927 a turn later, which lies between 6
    // and 7.283 but not between 6 and 1.
    Check(OVERLOADS(GetInterPoint_Ray_Arc),
          {{{0, 0, 5, 6, 1, 0, 0, 4, 3, 0}, 0}, {{0, 0, 5, 6, 1 + TwoPi, 0, 0, 4, 3, 0}, 1, {4, 3}}});
}

TEST(Families, ANullPointerGivesNothing) {
    // Each with arguments for which it finds something; then each of its arrays and outputs in turn is null.
    const std::pair<Twins, Numbers> cases[] = {
        {TWINS(MovePoint0), {1, 1}},
        {TWINS(RotatePoint0), {1}},
        {TWINS(GetLineFunction), {0, 0, 1, 2}},
        {TWINS(Update_OutLook_Rect), {5, 5}},
        {TWINS(GetCuiZu_PointToLine), {1, 7, 1, 1, 2, 2}},
        {TWINS(GetCuiZu_PointToLineSection), {3, 1, 0, 0, 2, 0, 1}},
        {TWINS(GetCuiZu_PointToArc), {6, 8, 0, 0, 5, 0, 2, 0}},
        {TWINS(GetInterPoint_Line_ByFunc), {1, 0, 2, 0, 1, -3, 0}},
        {TWINS(GetInterPoint_Line), {0, 0, 1, 0, 5, -1, 5, 1, 0.01}},
        {TWINS(GetInterPoint_LineSection_LineSection), {0, 0, 10, 0, 5, -5, 5, 5, 0.001}},
        {TWINS(GetInterPoint_LineSection), {0, 0, 10, 0, 5, -5, 5, 5, 0.001}},
        {TWINS(GetInterPoint_LineSection_Old), {0, 0, 10, 0, 5, -1, 5, 1, 0.01}},
        {TWINS(GetInterPoint_Circle_LineSection), {0, 0, 5, -10, 0, 10, 0, 0}},
        {TWINS(GetInterPoint_LineSection_Arc), {-10, 0, 10, 0, 0, 0, 5, 6, 3.5, 0.01}},
        {TWINS(GetInterPoint_Circle_Circle), {0, 0, 5, 8, 0, 5, 0}},
        {TWINS(GetInterPoint_Circle_Arc), {0, 0, 5, 8, 0, 5, 2, 4, 0}},
        {TWINS(GetInterPoint_Arc_Arc), {0, 0, 5, 5.5, 1, 8, 0, 5, 2, 4, 0}},
        {OVERLOADS(GetInterPoint_Line_Circle), {0, 0, 5, -10, 3, 10, 3, 0}},
        {OVERLOADS(GetInterPoint_Ray_Cirlce), {0, 0, 5, 0, 0, 1, 0, 0}},
        {OVERLOADS(GetInterPoint_Ray_Arc), {0, 0, 5, 6, 1 + TwoPi, 0, 0, 4, 3, 0}},
        {OVERLOADS(GetInterPoint_Ray_Line), {0, 0, 1, 0, 2, -1, 2, 1, 0.01}},
        {OVERLOADS(GetInterPoint_Ray_LineSection), {0, 0, 1, 0, 2, -1, 2, 1, 0.01}},
        {OVERLOADS(GetInterPoint_Ray_Ray), {0, 0, 1, 0, 2, -1, 2, 1, 0.01}},
        {TWINS(TestPointIn_TuPolygon), {1, 0, 3, 0, 2, 0, 0, 0, 2, 0}},
        {TWINS(TestCrossRegon_LineSection_TuPolygon), {3, 0, 2, 0, 0, 0, 2, -1, 0.5, 3, 0.5, 0.01}},
        {TWINS(TestCrossRegon_Circle_TuPolygon), {0.5, 0.5, 0.1, 3, 0, 2, 0, 0, 0, 2, 0.01}},
        {TWINS(TestCrossRegon_TuPolygon_TuPolygon), {3, 0, 2, 0, 0, 0, 2, 3, 1, 3, 1, 0, 0, 2, 0.01}},
        {TWINS(TestCrossRegon_Arc_TuPolygon), {3, 0, 2, 0, 0, 0, 2, 0, 0, 1, 0, HalfPi, 0.01}},
        {TWINS(TestCrossRegon_TuPolygon_JvBuYuanHuan), {3, 0, 2, 0, 0, 0, 2, 0, 0, 1, 0.5, 0, HalfPi, 0.01}},
    };
    for (const auto& [function, arguments] : cases) {
        for (const Form& form : function.forms) {
            const Answer whole = form(arguments, -1);
            // Without this, arguments that find nothing would pass the null checks below for the
            // wrong reason.
            EXPECT_TRUE(whole.result != 0 || !whole.written.empty()) << function.name;
            for (int pointer = 0; pointer < whole.pointers; ++pointer) {
                const Answer answer = form(arguments, pointer);
                // One null output refuses the whole call: the result is 0 and the remaining
                // outputs stay unwritten.
                EXPECT_EQ(answer.result, 0) << function.name << " " << pointer;
                EXPECT_THAT(answer.written, testing::IsEmpty()) << function.name << " " << pointer;
            }
        }
    }
}

TEST(Families, AreasThatOnlyTouchOrOnlyCross) {
    // The circles touch at (5, 0), which is at angle π seen from the arc's centre. The left half
    // holds it, the right half does not.
    Check(TWINS(TestCrossRegon_Circle_Arc),
          {{{0, 0, 5, 10, 0, 5, HalfPi, 3 * HalfPi, 0.001}, 1}, {{0, 0, 5, 10, 0, 5, 3 * HalfPi, HalfPi, 0.001}, 0}});
    // The narrow range 0.7 to 0.8 lies wholly within 0 to π/2, and the pair is given in both
    // orders, so that the answer cannot hang on which figure is tested against the other.
    Check(FLOAT_ONLY(TestCrossRegon_JvBuYuanHuan_JvBuYuanHuan),
          {{{0, 0, 10, 1, 0, HalfPi, 0, 0, 10, 6, 0.7, 0.8, 0.001}, 1},
           {{0, 0, 10, 6, 0.7, 0.8, 0, 0, 10, 1, 0, HalfPi, 0.001}, 1},
           {{0, 0, 10, 2, 0, HalfPi, 0, 0, 10, 2, 2, 3, 0.001}, 0}});
}

}  // namespace
