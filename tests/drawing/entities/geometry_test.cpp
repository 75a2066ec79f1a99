// Extents, picking and transformation of single entities.
#include <corvane/drawing/entities/entity_kinds.h>
#include <corvane/geometry/shapes/region.h>
#include <tests/drawing/entities/entity_testing.h>

namespace Corvane::Testing {
namespace {

/// How a region meets an entity.
enum Pick { Missed, Crossed, Inside };

// Both answers are 0 or 1, so their sum is the Pick: 0 missed, 1 crossed, 2 inside. The check
// keeps 1 unambiguous, as a region that encloses an entity must also touch it.
template <class Region>
Pick PickWith(ACAD_ENTITY& entity, const Region& region) {
    const int touching = entity.HitTest(region, 0, PlanA, PlanB);
    const int enclosing = entity.HitTest(region, 1, PlanA, PlanB);
    EXPECT_LE(enclosing, touching);
    return Pick(touching + enclosing);
}

// A rectangular clip is stored as two opposite corners, (0, 0) and (width, height), not as four
// points.
void MakeRectangle(ACAD_IMAGE& image, const CFPoint& at, double width, double height) {
    image.m_ptInsert = at;
    image.m_nClipType = ACAD_IMAGE::ClipRectangle;
    for (const double share : {0, 1}) {
        image.m_arrClipX.Add(share * width);
        image.m_arrClipY.Add(share * height);
    }
}

// The second vertex is (2, 0), so the half chord is 1 and the arc rises by the bulge. For -2 it
// rises to y = 2 with a radius of (1 + 4) / 4 = 1.25 round (1, 0.75), which makes it wider than
// its chord: x runs from -0.25 to 2.25.
TEST(Polyline, ExtentFollowsBulgesAndStartWidths) {
    const struct {
        Corner first;
        // With widths of 2 and 6, the extent grows by half the start width, 1, and not by 3. A
        // bulge between two equal points has no chord and must leave just that point.
        CFRect extent;
    } cases[] = {
        {{0, 0, 0.00005}, {0, 0, 2, 0}}, {{0, 0, 1}, {0, -1, 2, 0}},        {{0, 0, -1}, {0, 0, 2, 1}},
        {{0, 0, 0.5}, {0, -0.5, 2, 0}},  {{0, 0, -2}, {-0.25, 0, 2.25, 2}}, {{0, 0, 0, 2, 6}, {0, -1, 2, 1}},
        {{2, 0, 1}, {2, 0, 2, 0}},
    };
    for (const auto& [first, extent] : cases)
        EXPECT_THAT(Polyline({first, {2, 0}})->GetFRect(), RectNear(extent)) << first.bulge;
}

// The half circle starts out below its chord. The case Diagonal(1, -1, -1) has a positive
// determinant in space but still mirrors the plan, so the sign has to come from x and y alone. Two
// negative factors are a half turn and leave the bulge as it was.
TEST(Polyline, AMirrorTurnsTheBulgeOver) {
    const struct {
        Matrix rotation;
        Matrix scale;
        CFRect extent;
    } cases[] = {
        {Turning(0), Diagonal(1, -1), {0, 0, 2, 1}},         {Diagonal(1, -1), Diagonal(1, 1), {0, 0, 2, 1}},
        {Diagonal(1, -1, -1), Diagonal(1, 1), {0, 0, 2, 1}}, {Turning(0), Diagonal(-1, 1), {-2, -1, 0, 0}},
        {Diagonal(2, 2, 2), Diagonal(1, 1), {0, -2, 4, 0}},  {Turning(0), Diagonal(-1, -1), {-2, 0, 0, 1}},
    };
    for (const auto& [rotation, scale, extent] : cases) {
        const auto polyline = Polyline({{0, 0, 1}, {2, 0}});
        Transfer(*polyline, rotation, scale);
        EXPECT_THAT(polyline->GetFRect(), RectNear(extent));
    }
}

TEST(Polyline, FlagsChooseTheSegments) {
    // Flag 8 marks the vertices on the curve. With flag 4 on the polyline, the first and last
    // corner, which lack it, are left out: two vertices remain, giving one segment, or two when
    // flag 1 closes the line.
    const Corner onCurve{.x = 1, .y = 1, .flags = 8};
    const std::pair<int, std::size_t> cases[] = {{0, 3}, {1, 4}, {2, 3}, {128, 3}, {129, 4}, {4, 1}, {5, 2}};
    for (const auto& [flags, count] : cases)
        EXPECT_EQ(Polyline({{0, 0}, onCurve, onCurve, {3, 0}}, flags)->Segments().size(), count) << flags;
    // No vertex is marked here, so flag 4 must not empty the polyline: both vertices are used.
    EXPECT_EQ(Polyline({{0, 0}, {3, 0}}, 4)->Segments().size(), 1u);
    // Group 90 is the number of vertices, and the unmarked first one is not written.
    EXPECT_THAT(Record(*Polyline({{0, 0}, onCurve, onCurve}, 4), DxfForm::R2000), testing::HasSubstr(" 90|2|"));
}

// A mirror in x takes 10..80 to 180 - 80 = 100 and 180 - 10 = 170. The ends change places so that
// the arc still runs counter-clockwise. A full circle keeps its 360 degrees: turned by 90 it is
// 90..450, since 90..90 would be empty.
TEST(Arc, TransferKeepsTheSideAndTheSweep) {
    const struct {
        double start, end;
        Matrix rotation, scale;
        double newStart, newEnd, radius;
    } cases[] = {
        {300, 350, Turning(90), Diagonal(2, 2), 30, 80, 2},     {10, 80, Turning(0), Diagonal(-3, 3), 100, 170, 3},
        {10, 80, Diagonal(1, -1), Diagonal(1, 1), 280, 350, 1}, {10, 80, Turning(0), Diagonal(-2, -2), 190, 260, 2},
        {10, 80, Diagonal(-1, 1), Diagonal(-1, 1), 10, 80, 1},  {0, 360, Turning(90), Diagonal(1, 1), 90, 450, 1},
        {0, 360, Turning(0), Diagonal(-1, 1), 180, 540, 1},
    };
    for (const auto& [start, end, rotation, scale, newStart, newEnd, radius] : cases) {
        ACAD_ARC arc = Arc({}, 1, start, end);
        Transfer(arc, rotation, scale);
        EXPECT_NEAR(arc.m_dStartAngle, newStart, 1e-4);
        EXPECT_NEAR(arc.m_dEndAngle, newEnd, 1e-4);
        EXPECT_EQ(arc.m_dRadius, radius);
    }
}

// The start (1, 0, 1) turns to (0, 1, 1), is scaled to (0, 3, 4) and moved to (10, 23, 34).
// Another order would give other numbers, because the factors differ by axis.
TEST(Entities, TransferRotatesThenScalesThenMoves) {
    const auto line = Line({1, 0, 1}, {0, 1, 0});
    const float rotation[] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    const float scale[] = {-2, 0, 0, 0, 3, 0, 0, 0, 4};
    const float translation[] = {10, 20, 30};
    line->Transfer(rotation, translation, scale);
    EXPECT_EQ(line->m_ptStart, (DxfPoint{10, 23, 34}));
    EXPECT_EQ(line->m_ptEnd, (DxfPoint{12, 20, 30}));
    // The linetype scale takes the size of the x factor, -2, without its sign.
    EXPECT_EQ(line->m_dLTScale, 2);

    const float none[3] = {};
    DxfPoint point{0.1, 0, 0};
    // A null rotation or scale is left out. The zero translation moves nothing, yet the point
    // comes back rounded to float, which is why 0.1f is expected and not 0.1.
    ACAD_ENTITY::TransOne(point.x, point.y, point.z, nullptr, none, nullptr);
    EXPECT_EQ(point.x, double{0.1f});
    EXPECT_EQ(ACAD_BLOCK().Transfer(rotation, translation, scale), 0);
}

// The angle starts at 300. A quarter turn gives 390, brought back to 30, and the half turn of two
// negative factors gives 120. A mirror in x takes the dimension to 180 - 300 = -120, that is 240,
// while the text keeps 300.
TEST(Entities, TransferTurnsTextsAndDimensions) {
    const struct {
        Matrix rotation, scale;
        double text, dimension;
    } cases[] = {
        {Turning(90), Diagonal(2, 2), 30, 30},
        {Turning(0), Diagonal(-2, -2), 120, 120},
        {Turning(0), Diagonal(-2, 2), 300, 240},
    };
    for (const auto& [rotation, scale, textAngle, dimensionAngle] : cases) {
        ACAD_TEXT text;
        ACAD_DIMENSION dimension;
        text.m_dRotation = dimension.m_dRotation = 300;
        text.m_dHeight = 1;
        text.m_ptAlign = dimension.m_ptArc = dimension.m_ptClone = {1, 0, 0};
        Transfer(text, rotation, scale);
        Transfer(dimension, rotation, scale);
        EXPECT_NEAR(text.m_dRotation, textAngle, 1e-4);
        EXPECT_NEAR(dimension.m_dRotation, dimensionAngle, 1e-4);
        EXPECT_EQ(text.m_dHeight, 2);
        EXPECT_EQ(dimension.m_dDimScale, 2);
        EXPECT_EQ(dimension.m_ptArc, text.m_ptAlign);
        // This point stays where it was, although the other dimension point has been moved with
        // the text's.
        EXPECT_EQ(dimension.m_ptClone, (DxfPoint{1, 0, 0}));
    }
}

TEST(Text, AnUnevenScaleKeepsItBetweenItsLines) {
    // The height is the area's factor over the stretch along the baseline; the width grows with that stretch.
    const double along30 = std::sqrt(4 * 0.75 + 0.25);
    // For the text at 30 degrees under (2, 1), the baseline stretches by the root of 3.25, about
    // 1.803. The height factor is 2 / 1.803 = 1.109 and the width factor 3.25 / 2 = 1.625. In the
    // fourth case the turn puts the baseline on y, so it is the factor 3 that widens the text.
    const struct {
        double rotation;
        Matrix turn, scale;
        double height, width;
    } cases[] = {
        {0, Turning(0), Diagonal(2.26, 0.97), 0.97, 2.26 / 0.97},
        {90, Turning(0), Diagonal(2.26, 0.97), 2.26, 0.97 / 2.26},
        {30, Turning(0), Diagonal(2, 1), 2 / along30, along30 * along30 / 2},
        {0, Turning(90), Diagonal(1, 3), 1, 3},
        {45, Turning(0), Diagonal(-3, 3), 3, 1},
    };
    for (const auto& [rotation, turn, scale, height, width] : cases) {
        ACAD_TEXT text;
        text.m_dRotation = rotation;
        text.m_dHeight = 2;
        text.m_dWidthFactor = 0.5;
        Transfer(text, turn, scale);
        // The text starts with height 2 and width factor 0.5, so both expected factors are applied
        // to these.
        EXPECT_NEAR(text.m_dHeight, 2 * height, 1e-9) << rotation;
        EXPECT_NEAR(text.m_dWidthFactor, 0.5 * width, 1e-9) << rotation;
    }
}

// The elevation takes z in place of y. A circle of radius 2 at z = 9 still reaches from 7 to 11,
// although it lies flat. The point is given 10 units on each side. An arc with equal angles
// shrinks to its one end point.
TEST(Entities, ExtentsInPlanAndInElevation) {
    const struct {
        ACAD_Entity_Type type;
        const char* record;
        CFRect plan, elevation;
    } cases[] = {
        {ENTITY_POINT, "  0|POINT| 10|5| 20|5| 30|1|", {-5, -5, 15, 15}, {-5, -9, 15, 11}},
        {ENTITY_LINE, "  0|LINE| 10|4| 20|5| 30|6|", {0, 0, 4, 5}, {0, 0, 4, 6}},
        {ENTITY_CIRCLE, "  0|CIRCLE| 20|5| 30|9| 40|2|", {-2, 3, 2, 7}, {-2, 7, 2, 11}},
        {ENTITY_ARC, "  0|ARC| 30|9| 40|2| 50|270| 51|90|", {0, -2, 2, 2}, {0, 7, 2, 11}},
        {ENTITY_ARC, "  0|ARC| 40|2| 50|90| 51|90|", {0, 2, 0, 2}, {0, 2, 0, 2}},
        {ENTITY_3DFACE, "  0|3DFACE| 11|3| 22|4| 33|-5|", {0, 0, 3, 4}, {0, -5, 3, 0}},
        {ENTITY_POLYLINE, "  0|LWPOLYLINE| 38|7| 10|1| 20|2| 10|3| 20|4|", {1, 2, 3, 4}, {1, 7, 3, 7}},
    };
    for (const auto& [type, record, plan, elevation] : cases) {
        const auto entity = NewEntity(type);
        entity->Read(Source(record));
        EXPECT_THAT(entity->GetFRect(), RectNear(plan)) << record;
        EXPECT_THAT(entity->GetFRect3D(0, 0), RectNear(elevation)) << record;
    }
}

// A circle is only its outline, so a box round the centre misses it, whereas solids, faces and
// wide polylines are hit anywhere within. The face has two equal corners: the box at 8 to 9 lies
// in its extent but beyond the slanting edge. For the bulge the box on the chord misses, because
// the arc runs 5 below.
TEST(Entities, PickingTellsInsideFromCrossing) {
    const struct {
        ACAD_Entity_Type type;
        const char* record;
        CFRect crossing, missing;
    } cases[] = {
        {ENTITY_LINE, "  0|LINE| 11|10| 21|10|", {4, 4.5, 6, 5.5}, {0, 8, 2, 10}},
        {ENTITY_CIRCLE, "  0|CIRCLE| 40|10|", {9, -1, 11, 1}, {-1, -1, 1, 1}},
        {ENTITY_ARC, "  0|ARC| 40|10| 50|350| 51|10|", {9.5, -0.5, 10.5, 0.5}, {-11, -1, -9, 1}},
        {ENTITY_SOLID, "  0|SOLID| 11|10| 22|10| 13|10| 23|10|", {1, 4, 2, 5}, {11, 4, 12, 5}},
        {ENTITY_3DFACE, "  0|3DFACE| 11|10| 22|10| 23|10|", {1, 1, 2, 2}, {8, 8, 9, 9}},
        {ENTITY_POLYLINE, "  0|LWPOLYLINE| 10|0| 42|1| 10|10|", {4, -6, 6, -4}, {4, -1, 6, 6}},
        {ENTITY_POLYLINE, "  0|LWPOLYLINE| 10|0| 10|10| 20|10|", {4, 4.5, 6, 5.5}, {0, 8, 2, 10}},
        {ENTITY_POLYLINE, "  0|LWPOLYLINE| 43|4| 10|0| 10|10|", {4, 1, 5, 1.5}, {4, 3, 5, 4}},
    };
    for (const auto& [type, record, crossing, missing] : cases) {
        const auto entity = NewEntity(type);
        entity->Read(Source(record));
        EXPECT_EQ(PickWith(*entity, CFRect(-20, -20, 20, 20)), Inside) << record;
        EXPECT_EQ(PickWith(*entity, crossing), Crossed) << record;
        EXPECT_EQ(PickWith(*entity, missing), Missed) << record;
        // An empty region touches nothing, so it must not count as enclosing the entity either.
        EXPECT_EQ(PickWith(*entity, CFRegion()), Missed) << record;
    }
}

// The lasso has radius 1.2. It holds a circle of radius 1, but not the corners of its square,
// which lie 1.414 from the centre, so comparing extents would wrongly say crossed.
TEST(Circle, LiesInsideALassoThatCutsTheCornersOfItsSquare) {
    std::vector<CFPoint> lasso;
    // The steps run from 1 to 359, so the first point is not repeated at the end.
    for (int degrees = 1; degrees < 360; degrees += 2)
        lasso.emplace_back(1.2f * std::cos(Radians(degrees)), 1.2f * std::sin(Radians(degrees)));
    ACAD_CIRCLE circle;
    EXPECT_EQ(PickWith(circle, CFRegion(lasso.data(), lasso.size())), Inside);
}

TEST(Text, HasABoxWithoutAnyShapeFont) {
    Drawing drawing;
    ACAD_TEXT text;
    CopyText(text.m_szText, L"ab%%%c");
    text.m_ptInsert = {100, 200, 0};
    text.m_dHeight = 10;
    text.m_dWidthFactor = 1;
    EXPECT_EQ(text.GetWidth(), 0) << "nobody to measure it";

    // "%%%" is the code for one percent sign, so four characters are measured: 4 * 10 * 1.4 *
    // 1.015 / 2 = 28.42.
    const float width = 4 * 10 * 1.4f * 1.015f / 2;
    text.m_pDxf = &drawing;
    text.m_dRotation = -90;
    // At -90 degrees the width runs down from y = 200 and the height runs to the right from x =
    // 100.
    EXPECT_THAT(text.GetFRect(), RectNear({100, 200 - width, 110, 200}));
    // The small box lies wholly within the text and touches no edge, so the text counts as a
    // filled area.
    EXPECT_EQ(PickWith(text, CFRect(104, 180, 106, 182)), Crossed);

    CFPoint offset;
    text.m_nHorzJustify = 1;
    text.m_nVertJustify = 3;
    // Centred means 15 back along the baseline, which points down, so y gains 15. Aligned at the
    // top means 10 back along the height, which points right, so x loses 10.
    text.GetDxDy(30, offset.x, offset.y);
    EXPECT_THAT(offset, PointNear({-10, 15}));
}

TEST(Wipeout, ARectangleIsPickedAndTurnedByItsFourCorners) {
    ACAD_WIPEOUT wipeout;
    MakeRectangle(wipeout, {10, 0}, 2, 2);
    // This box is near the lower right corner, away from the diagonal between the two stored
    // corners, so it is found only if all four are used.
    EXPECT_EQ(PickWith(wipeout, CFRect(11.6f, 0.1f, 11.9f, 0.4f)), Crossed);
    // A transfer that turns nothing must leave the cheaper two-corner form alone.
    Transfer(wipeout, Turning(0), Diagonal(1, 1));
    EXPECT_EQ(wipeout.m_nClipType, ACAD_IMAGE::ClipRectangle);

    // Two corners cannot describe a rectangle that is turned, so it becomes a polygon. Each point
    // (x, y) goes to (x - y, x + y): (10, 0) to (10, 10), (12, 2) to (10, 14), (12, 0) to (12, 12)
    // and (10, 2) to (8, 12).
    Transfer(wipeout, Turning(45), Diagonal(std::sqrt(2), std::sqrt(2)));
    EXPECT_EQ(wipeout.m_nClipType, ACAD_IMAGE::ClipPolygon);
    EXPECT_THAT(wipeout.GetFRect(), RectNear({8, 10, 12, 14}));
}

TEST(Entities, AssignmentCopiesOwnerAndIdByKind) {
    // What a copy takes over depends on the kind: a line takes the owner, the handle and the id, a
    // polyline only the id, and a wipeout none of them. The colour is copied for all three.
    const struct {
        ACAD_Entity_Type type;
        bool owner, id;
    } cases[] = {{ENTITY_LINE, true, true}, {ENTITY_POLYLINE, false, true}, {ENTITY_WIPEOUT, false, false}};
    Drawing drawing;
    for (const auto& [type, owner, id] : cases) {
        const auto source = NewEntity(type);
        source->m_pDxf = &drawing;
        source->m_nID = source->m_nHandle = source->m_nColor = 7;
        const auto copy = CopyEntity(*source);
        EXPECT_EQ(copy->GetType(), type);
        EXPECT_EQ(copy->m_nColor, 7);
        EXPECT_EQ(copy->m_pDxf == &drawing, owner);
        EXPECT_EQ(copy->m_nHandle == 7, owner);
        EXPECT_EQ(copy->m_nID == 7, id);
    }

    const auto polyline = Polyline({{0, 0}, {1, 1}});
    // Copying onto itself must not clear the vertex list before reading from it.
    polyline->Copy(polyline.get());
    EXPECT_EQ(polyline->m_VertexList.GetCount(), 2);
}

}  // namespace
}  // namespace Corvane::Testing
