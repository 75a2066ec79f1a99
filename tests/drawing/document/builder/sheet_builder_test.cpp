// The calls of the construction-drawing builder.
#include <corvane/drawing/document/builder/builder.h>
#include <tests/support/entities.h>
#include <tests/support/geometry_matchers.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Drives an in-memory CBase_SGT sheet and compares the points of the entities it draws with
// coordinates worked out by hand. PointsOf flattens an entity list into points in drawing order,
// Take returns them and empties the sheet, and Are matches such a list by count, order and
// position. Because Take removes entities but no settings, scale, rotation and pen choices carry
// over from one call to the next within a test. Texts, colours and widths have to be read before
// Take, since it deletes the entities that hold them.
class Builder : public testing::Test {
protected:
    /// Every line end, polyline vertex, centre and dimension point that has been drawn, in order.
    static std::vector<CFPoint> PointsOf(const CPtrList& entities) {
        std::vector<CFPoint> points;
        const auto add = [&](const DxfPoint& point) { points.emplace_back(point.x, point.y); };
        for (ACAD_ENTITY* entity : EntitiesOf<ACAD_ENTITY>(entities)) {
            if (auto* line = dynamic_cast<ACAD_LINE*>(entity)) add(line->m_ptStart), add(line->m_ptEnd);
            if (auto* circle = dynamic_cast<ACAD_CIRCLE*>(entity)) add(circle->m_ptCentre);
            if (auto* arc = dynamic_cast<ACAD_ARC*>(entity)) add(arc->m_ptCentre);
            if (auto* text = dynamic_cast<ACAD_TEXT*>(entity)) add(text->m_ptInsert);
            if (auto* solid = dynamic_cast<ACAD_SOLID*>(entity)) std::ranges::for_each(solid->m_ptCorner, add);
            if (auto* dimension = dynamic_cast<ACAD_DIMENSION*>(entity))
                add(dimension->m_ptFirst), add(dimension->m_ptSecond);
            if (auto* polyline = dynamic_cast<ACAD_POLYLINE*>(entity))
                for (const auto& vertex : polyline->Vertices()) add(vertex.m_ptPosition);
        }
        return points;
    }

    /// The points drawn since the last call.
    std::vector<CFPoint> Take() {
        const std::vector<CFPoint> points = PointsOf(s.m_EntityList);
        for (ACAD_ENTITY* entity : EntitiesOf<ACAD_ENTITY>(s)) s.DeleteEntity(entity);
        return points;
    }

    // ElementsAreArray copies the matchers, so the local vector may go out of scope. Each
    // coordinate may be off by the 0.01 given to PointNear, but a missing, extra or reordered
    // point fails the match.
    static auto Are(std::initializer_list<CFPoint> points) {
        std::vector<testing::Matcher<CFPoint>> matchers;
        for (const CFPoint& point : points) matchers.push_back(PointNear(point, 0.01));
        return testing::ElementsAreArray(matchers);
    }

    const std::unique_ptr<CBase_SGT> m_builder{NewMemDxf(nullptr)};
    // Members are initialised in the order they are declared, so this reference has to stay below
    // the pointer it is taken from.
    CBase_SGT& s = *m_builder;
};

TEST_F(Builder, SnapshotsHoldSizesButNotPens) {
    EXPECT_FLOAT_EQ(s.m_fZiGao[6], 2000);
    s.Push_ENV();
    s.SetBaseBiKuan(1.0);
    s.SetBiLiChi(50);
    // A name of 99 characters is not taken, not even cut short: the current layer reads "0"
    // afterwards.
    s.SetCurLayer(std::wstring(99, L'x').c_str());
    EXPECT_STREQ(s.m_strLayer, L"0");
    // A sheet made from another takes over its sizes, here the tick length of 100 that goes with
    // scale 50, but not its pens: the width is 65 where the source has 50.
    const std::unique_ptr<CBase_SGT> copy(NewMemDxf(&s));
    EXPECT_EQ(copy->m_fDimTickLen, 100);
    EXPECT_FLOAT_EQ(copy->m_fBiKuan[0], 65);
    // Popping brings the tick length back to 200, while the pen keeps the 50 that a base of 1.0
    // gives at scale 50. With one snapshot pushed, the second pop finds none and returns 0.
    EXPECT_EQ(s.Pop_ENV(), 1);
    EXPECT_EQ(s.m_fDimTickLen, 200);
    EXPECT_EQ(s.m_fBiKuan[0], 50);
    EXPECT_EQ(s.Pop_ENV(), 0);
    s.Set_Default_ENV();
    EXPECT_STREQ(s.m_strColor, L"7");
    EXPECT_EQ(std::pair(s.m_fDimTickLen, s.m_fArrowLen), std::pair(100.0f, 250.0f));
}

TEST_F(Builder, EveryFamilyPutsItsPointWhereTheTransformSays) {
    constexpr float x = 300, y = 700;
    // Each call is laid out so that one of its points falls on the local point (300, 700). The arc
    // of radius 50 about (250, 700) starts there at angle 0, for instance, and the polar dimension
    // gets there by going 700 at 90 degrees from (300, 0).
    const std::function<void()> calls[] = {
        [&] { s.MoveTo(0, 0), s.LineTo(x, y); },
        [&] { s.MoveTo(x, 0), s.PlineTo_Relative(0, y, 1, 1); },
        [&] { s.Draw_Circle(x, y, 5, 1); },
        [&] { s.Draw_PArc(x - 50, y, 50, 0, 90, 1, 1); },
        [&] { s.Draw_Solid(0, 0, 1, 0, 0, 1, x, y); },
        [&] { s.Draw_Text_Along_Line(0, y - 5, 2 * x, y - 5, 2, 1, L"a", 3, 5); },
        [&] { s.Draw_Rect_LB(40, 20, x, y, 25); },
        [&] { s.Draw_Rect_LB_CutL(40, 90, x, y, 25, 2, 50, 10); },
        [&] { s.Draw_TuKuang(x, y, 3, 0, 1); },
        [&] { s.Draw_Dim_Points(x, y + 100, 900, y + 100, 1, 0); },
        [&] { s.Draw_AlignedDim(0, 0, x, y, 5, 5, nullptr, L"QV"); },
        [&] { s.Draw_Dim_Polar_deviz(x, 0, y, L"QV", nullptr, 90, 0, 0); },
        [&] { s.Draw_DimJiaoDu(x, y, 0, 45, L"45", 10); },
        [&] { s.Draw_DoNut_RW(x, y - 10, 10, 2); },
        [&] { s.Draw_XianGangJin(0, 0, x, y); },
        [&] { s.Draw_GangJin_BiaoZhu(x, y, 5, 5, -3, 1, L"a"); },
        [&] {
            float xs[] = {x}, ys[] = {y};
            s.Draw_GangJin_BiaoZhu(0, 0, 1, xs, ys, 45, 3, 0, 1, L"a");
        },
        [&] { s.Draw_Cut_Sym(x, y, 0, 0, 0, 5, 5); },
        [&] { s.Draw_ZhouFu(0, 0, x, y, L"A"); },
        [&] { s.Draw_BiaoGao(x, y, 1, 0); },
        [&] { s.DrawLineArrow(0, 0, x, y); },
        [&] { s.Draw_Axis(x, y, 0, 1, 0, 1, 50, 50, 2, 2, L"x", L"y"); },
        [&] { s.Draw_Liang_Section(x, y, 20, 200, 400, 0, 0, 0, 0, 0, 0, 0, L"", L"", 0, 0, 0, 0, 0, 0); },
    };
    // Scale comes first, then rotation, then the shift to the origin: (300, 700) becomes (600,
    // 1400), a quarter turn makes it (-1400, 600), and the origin (10, 20) takes it to (-1390,
    // 620).
    s.m_fOrgX = 10;
    s.m_fOrgY = 20;
    s.m_fScale = 2;
    s.m_fRotate = 90;
    for (int index = 0; const auto& call : calls) {
        call();
        // A family also draws other points, so the expected one may stand anywhere in the list. A
        // point transformed twice, or not at all, would miss it.
        EXPECT_THAT(Take(), Contains(PointNear({10 - 2 * y, 20 + 2 * x}, 0.02))) << "call " << index++;
        // A call that changes the transform while it works has to put it back, or the calls after
        // it would land elsewhere.
        EXPECT_EQ(std::pair(s.m_fOrgX, s.m_fRotate), std::pair(10.0f, 90.0f));
    }
}

TEST_F(Builder, RectanglesJoinTheirSidesAndScaleTheirPenOnce) {
    // Without a pen width the sides are separate lines. The first ends at the lower right corner
    // (5, -2), which a quarter turn moves to (2, 5).
    s.Draw_Rect_C(10, 4, 0, 0, 90);
    EXPECT_THAT(Take()[1], PointNear({2, 5}));
    // With a pen width the outline is one polyline that starts at the upper right corner, so (5,
    // 2) turned to (-2, 5) comes first.
    s.Draw_Rect_C(10, 4, 0, 0, 90, 1);
    EXPECT_THAT(Take(), Are({{-2, 5}, {-2, -5}, {2, -5}, {2, 5}}));

    // Switching off entries 1 and 2 takes away the right and top sides. What is left is one open
    // polyline down the left side and along the bottom, joined at (-15, -6).
    s.m_nRectSide[1] = s.m_nRectSide[2] = 0;
    s.m_fScale = 3;
    s.Draw_Rect_C(10, 4, 0, 0, 0, 1);
    // The pen of 1 is multiplied by the scale of 3 once. Applying the scale both in the rectangle
    // call and in the polyline call beneath it would give 9.
    EXPECT_EQ(EntitiesOf<ACAD_POLYLINE>(s).at(0)->m_dEndWidth, 3);
    EXPECT_THAT(Take(), Are({{-15, 6}, {-15, -6}, {15, -6}}));
}

TEST_F(Builder, ACutRectangleHoldsTogether) {
    s.m_nCutSymEnd[0] = s.m_nCutSymEnd[1] = 0;
    // Before the quarter turn the rectangle reaches from y = -10 to 10. The cut is centred 8 below
    // the top, at y = 2, and its gap of 2 leaves edges at 3 and 1. Each piece is an open polyline
    // of four vertices that begins and ends at the gap, and with both symbol ends off no further
    // points appear.
    s.Draw_Rect_C_CutL(10, 20, 0, 0, 90, 1, 8, 2);
    EXPECT_THAT(Take(), Are({{-3, 5}, {-10, 5}, {-10, -5}, {-3, -5}, {-1, -5}, {10, -5}, {10, 5}, {-1, 5}}));
}

TEST_F(Builder, SegmentsStopAtTheBand) {
    // The band is 10 wide, 5 to each side of the line from (0, 0) to (100, 0), and stays in force
    // for all the calls below.
    s.Set_Para_Draw_Out_2PraLine(0, 0, 100, 0, 10);
    // The segment rises at 45 degrees and meets the band's edges at (55, 5) and (45, -5). Each
    // outer piece is drawn from its free end towards the band.
    s.Draw_Line_Out_2PraLine(30, -20, 70, 20);
    EXPECT_THAT(Take(), Are({{70, 20}, {55, 5}, {30, -20}, {45, -5}}));
    // One end lies inside the band, so one piece is left, again drawn from the outer end inwards.
    s.Draw_PLine_Out_2PraLine(50, 0, 50, -20, 1);
    EXPECT_THAT(Take(), Are({{50, -20}, {50, -5}}));
    // With both ends inside the band the segment crosses neither edge and is drawn whole.
    s.Draw_Line_Out_2PraLine(50, 3, 60, -3);
    EXPECT_THAT(Take(), Are({{50, 3}, {60, -3}}));
}

TEST_F(Builder, ATextOnItsHeadIsTurnedOverWithinItsBox) {
    const float width = s.GetTextWidth(L"桩基", 10, 0.75f, L"STANDARD");
    // Guards the expected point below: with a width near zero it would say little about the shift
    // along the text.
    ASSERT_GT(width, 10);
    // At 180 degrees the text would fill the box from (0, 0) to (-width, -10) upside down.
    // Starting at the opposite corner with another half turn fills the same box upright. The angle
    // is stored as 360, not brought back to 0.
    EXPECT_EQ(s.Draw_Text(0, 0, 10, 180, L"桩基")->m_dRotation, 360);
    EXPECT_THAT(Take(), Are({{-width, -10}}));
}

TEST_F(Builder, AChineseTitleIsCentredOverItsUnderline) {
    s.Draw_TuMing(0, 0, L"基础平面图", 1, 0);
    // Height, width factor and style must agree with what Draw_TuMing picks for this title, or the
    // measured width would not fit the text it drew.
    const float width = s.GetTextWidth(L"基础平面图", 700, 0.75f, L"HZ");
    const std::vector<CFPoint> points = Take();
    // Point 2 is where the text starts, half its width left of the centre. Point 1 belongs to the
    // underline, which has to reach past the right end of the text.
    EXPECT_NEAR(points.at(2).x, -width / 2, 0.01);
    EXPECT_GT(points.at(1).x, width / 2);
}

TEST_F(Builder, APlainDimensionHasLinesTicksAndItsLength) {
    s.Draw_Dim_Points(0, 0, 3000, 0, 1, 0);
    EXPECT_THAT(TextsOf(s), ElementsAre(L"3000"));
    // The ticks are 200 long at 45 degrees, so each end lies 100 times 0.707107, or 70.7107, from
    // the tick's middle in both directions.
    const float width = s.GetTextWidth(L"3000", 250, 0.75f, L"STANDARD"), t = 70.7107f;
    // The dimension line lies at y = -100. The extension lines run from 2000 below it to 250 above
    // it, and the text stands 50 above it, centred on 1500.
    EXPECT_THAT(Take(), Are({{0, -2100},
                             {0, 150},
                             {3000, -2100},
                             {3000, 150},
                             {0, -100},
                             {3000, -100},
                             {-t, -100 - t},
                             {t, t - 100},
                             {3000 - t, -100 - t},
                             {3000 + t, t - 100},
                             {1500 - width / 2, -50}}));
}

TEST_F(Builder, AChainOfDimensionsNeedsBothLists) {
    const float xs[] = {0, 1000, 3000}, ys[] = {0, 0, 0}, *none = nullptr;
    // Three points make two dimensions, each labelled with its own length.
    s.Draw_Dim_Points(3, xs, ys, 1, 1, 0);
    EXPECT_THAT(TextsOf(s), ElementsAre(L"1000", L"2000"));
    // Clears the good chain, so that the empty list at the end speaks for the calls with a null
    // list alone.
    Take();
    // std::pair turns the arrays into pointers, which gives the three pairs the same type as the
    // list requires.
    for (const auto& [x, y] : {std::pair(none, ys), std::pair(xs, none), std::pair(none, none)}) {
        s.Draw_Dim_Points(3, x, y, 0, 1, 0);
        s.Draw_Dim_Points_deviz(3, x, y, L"QV", 0, 0, 0);
    }
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Builder, RealDimensionsAreDrawnBetweenTheirPoints) {
    // The lines and text of such a dimension sit in a block of its own, reached through the name
    // that the entity stores.
    const auto block = [&](int index) { return s.FindBlock(EntitiesOf<ACAD_DIMENSION>(s).at(index)->m_szBlockName); };
    const auto hasLine = [&](int index, CFPoint from, CFPoint to) {
        return std::ranges::any_of(EntitiesOf<ACAD_LINE>(block(index)->m_EntityList), [&](const ACAD_LINE* line) {
            return from.Similar(CFPoint(line->m_ptStart.x, line->m_ptStart.y), 0.01f) &&
                   to.Similar(CFPoint(line->m_ptEnd.x, line->m_ptEnd.y), 0.01f);
        });
    };
    // The offset (-400, 300) is at right angles to the direction (3000, 4000), so the dimension
    // line is the measured line moved by it, and the 3-4-5 triangle gives a length of 5000.
    s.Draw_AlignedDim(0, 0, 3000, 4000, -400, 300, 0, L"QV");
    EXPECT_STREQ(EntitiesOf<ACAD_TEXT>(block(0)->m_EntityList).at(0)->m_szText, L"5000");
    EXPECT_TRUE(hasLine(0, {-400, 300}, {2600, 4300}));
    s.Draw_Dim_Points_deviz(1000, 500, 4000, 500, L"QV", nullptr, 0, 0);
    EXPECT_TRUE(hasLine(1, {1000, 500}, {4000, 500}));
    // Under the style name "NONE" no dimension is made and the call returns null.
    EXPECT_EQ(s.Draw_AlignedDim(0, 0, 1, 1, 0, 1, nullptr, L"NONE"), nullptr);
}

TEST_F(Builder, LeadersMeetTheirCollectingLine) {
    s.SetBiLiChi(1);
    const struct {
        int side;
        CFPoint label, meeting, circle;
    } cases[] = {{1, {10, 0}, {10, -17.3205f}, {10, -24.8205f}},
                 {3, {-10, 50}, {-10, 17.3205f}, {-10, 50}},
                 {2, {0, -10}, {5.7735f, -10}, {13.2735f, -10}},
                 {4, {0, 10}, {-5.7735f, 10}, {-13.2735f, 10}}};
    for (const auto& [side, label, meeting, circle] : cases) {
        float x[] = {0}, y[] = {0};
        s.Draw_GangJin_BiaoZhu(label.x, label.y, 1, x, y, 60, side, 0, 7, L"");
        const std::vector<CFPoint> points = Take();
        EXPECT_THAT(points.at(1), PointNear(meeting, 0.001)) << side;
        EXPECT_THAT(points.at(4), PointNear(circle, 0.001)) << side;
    }
}

TEST_F(Builder, BarsAreDrawnWholeAndTiesTouchBothBars) {
    // All 25 points coincide, and the bar still keeps every one as a vertex.
    std::vector<float> x(25, 1), y(25, 2);
    s.Draw_XianGangJin(25, x.data(), y.data());
    EXPECT_EQ(EntitiesOf<ACAD_POLYLINE>(s).at(0)->m_nColor, 1);
    EXPECT_EQ(Take().size(), 25u);

    s.Draw_LaJieJin(0, 0, 1000, 0, 0);
    const std::vector<CFPoint> tie = Take();
    const CFPoint a = tie.at(2), b = tie.at(3);
    // The cross product divided by the length of a-b is the distance from the bar at the origin to
    // the tie's centre line. Strokes 97.5 and 65 wide just touch when that is half their sum,
    // 81.25.
    EXPECT_NEAR(std::abs(a.x * b.y - a.y * b.x) / std::hypot(b.x - a.x, b.y - a.y), (97.5 + 65) / 2, 0.01);
    // Bars only 10 apart leave no room for the tie, so nothing is drawn.
    s.Draw_LaJieJin(0, 0, 10, 0, 0);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Builder, ABeamLabelsEachMarkOfARow) {
    CBase_SGT::CLiangZongJin bottom;
    bottom.m_nPosNum = 3;
    bottom.m_nRowNum = 1;
    // Three groups of bars are given, but two marks come out: "1" and "2" are each written once.
    bottom.m_Rows[0] = {.m_nBarNum = 3, .m_Bars = {{2, 20, 0, 1}, {99, 16, 1, 2}, {2, 20, 5, 1}}};
    const CBase_SGT::CLiangGuJin stirrup = {2, 1, 8, 200, 3};
    s.Draw_Liang_Section(0, 0, 20, 250, 500, 0, 0, 0, 0, 0, 0, 0, L"", L"B", nullptr, &bottom, nullptr, nullptr,
                         &stirrup, nullptr);
    // The literals are split because a hex escape takes in every hex digit that follows: written
    // in one piece, \x828 would be a single character.
    EXPECT_THAT(TextsOf(s), ElementsAre(L"B",
                                        L"\x82"
                                        L"8@200",
                                        L"3",
                                        L"2\x83"
                                        L"20",
                                        L"1", L"2", L"500", L"250"));
    // The call writes the number of marks back into the caller's row, so the description passed in
    // does not stay as it was.
    EXPECT_EQ(bottom.m_Rows[0].m_nMarkNum, 2);
    // After the section the extension length is the 2000 that plain dimensions use, so a section
    // does not alter the dimensions drawn later.
    EXPECT_EQ(s.m_fDimExtLen1, 2000);
}

TEST_F(Builder, LabelsReadRight) {
    // To three decimals -0.00005 is zero, and the label must not read as a negative zero.
    s.Draw_BiaoGao(0, 0, -0.00005f, 0);
    s.m_nAxisDecimalX = 0;
    s.m_nAxisDecimalY = 1;
    // One division along x gives two labels and four along y give five. Steps of 0.1 from -0.1 may
    // miss zero by a rounding error, yet the second label has to read 0.0 without a minus sign.
    s.Draw_Axis(0, 0, 0, 10, -0.1f, 0.3f, 100, 100, 1, 4, L"", L"");
    EXPECT_THAT(TextsOf(s), ElementsAre(L"\x80"
                                        L"0.000",
                                        L"0", L"10", L"-0.1", L"0.0", L"0.1", L"0.2", L"0.3"));
    Take();

    const CArray<float, float> x = {0, 1, 2, 3}, y = {0, 1, 9, 1};
    // The peak of 9 is cut to the maximum of 5 and, like the limit of 3 and the value 1,
    // multiplied by the factor 2 for its label: 10.00, 6.00 and 2.00.
    EXPECT_EQ(s.Draw_XY({.fFactor = 2, .fLimit = 3, .fMaxY = 5}, x, y), 1);
    EXPECT_THAT(TextsOf(s), ElementsAre(L"10.00", L"2.00", L"6.00"));
    Take();
    // A maximum of 0 flattens the curve, so its extent has no height and lies at y = 1000, where
    // an origin of 1 is placed.
    s.Draw_XY({.fOrgY = 1, .fMaxY = 0}, x, y);
    EXPECT_THAT(s.GetFRect(), RectNear({0, 1000, 3000, 1000}));
}

}  // namespace
