// The blocks that draw dimensions.
#include <tests/drawing/document/sample.h>
#include <tests/support/files.h>

using namespace Corvane;
using namespace Corvane::Testing;
using namespace testing;

namespace {

// Adds dimensions to a drawing and examines the block that is built to draw each one. A
// DimensionShape names the type, points and style; AddDimension stores the dimension and Parts
// returns the entity list of its block. Parts are then picked by index, so their order in the
// block is itself under test: for a linear dimension two extension lines, the dimension line, the
// text and two arrows. KindsIn gives their type numbers, where 1 is a line, 2 a text, 4 an arc and
// 6 a solid.
class Dimensions : public Test {
protected:
    Dimensions() { AddDimensionStyles(drawing); }
    const CPtrList& Parts(const DimensionShape& shape) { return PartsOf(drawing, AddDimension(drawing, shape)); }

    Drawing drawing;
};

TEST_F(Dimensions, LinearLinesRunFromThePointsToTheDimensionLine) {
    // Extension lines stop 1 short of the measured point and run 2 past the dimension line, so
    // from a point at y = 0 to a line at y = 20 they span 1 to 22. Swapping the points changes
    // nothing. In the aligned case the unit normal is (-0.8, 0.6) and the line lies 10 away, so an
    // extension line ends at 12 times the normal, (-9.6, 7.2).
    const struct {
        DimensionShape shape;
        double lines[3][4];
    } cases[] = {
        {{}, {{0, 22, 0, 1}, {100, 22, 100, 1}, {0, 20, 100, 20}}},
        {{.first{100, 0}, .second{0, 0}}, {{0, 22, 0, 1}, {100, 22, 100, 1}, {0, 20, 100, 20}}},
        {{.through{50, -20}}, {{0, -1, 0, -22}, {100, -1, 100, -22}, {0, -20, 100, -20}}},
        {{.second{100, 50}}, {{0, 22, 0, 1}, {100, 49, 100, 18}, {0, 20, 100, 20}}},
        {{.second{10, 40}, .through{-20, 5}, .angle = 90}, {{-22, 0, -1, 0}, {-22, 40, 9, 40}, {-20, 0, -20, 40}}},
        {{.type = DimensionAligned, .second{30, 40}, .through{-8, 6}},
         {{-9.6, 7.2, -0.8, 0.6}, {20.4, 47.2, 29.2, 40.6}, {-8, 6, 22, 46}}},
    };
    for (const auto& [shape, lines] : cases) {
        const CPtrList& parts = Parts(shape);
        // Checked with ASSERT because the lookups by index below rely on this number and order of
        // parts.
        ASSERT_THAT(KindsIn(parts), ElementsAre(1, 1, 1, 2, 6, 6));
        for (int i = 0; i < 3; ++i)
            EXPECT_THAT(EntityAt<ACAD_LINE>(parts, i), Runs(lines[i][0], lines[i][1], lines[i][2], lines[i][3]))
                << "dimension " << drawing.m_nDimBlockCount;
    }
}

TEST_F(Dimensions, TextIsCentredAndArrowsPointOutwards) {
    const CPtrList& parts = Parts({});
    auto& text = EntityAt<ACAD_TEXT>(parts, 3);
    // Keeps the check of centring meaningful, which a text without width would pass at x = 50.
    ASSERT_GT(text.GetWidth(), 1);
    EXPECT_THAT(text.m_ptInsert, PointNear({50 - text.GetWidth() / 2, 20.7f}));
    EXPECT_EQ(text.m_nColor, 7);
    // The arrow is 6 long and 2 wide with its tip at the end of the line. A solid has four
    // corners, so the last one is repeated to make a triangle.
    EXPECT_THAT(EntityAt<ACAD_SOLID>(parts, 5).m_ptCorner,
                ElementsAre(PointNear({100, 20}), PointNear({94, 19}), PointNear({94, 21}), PointNear({94, 21})));

    // In this style the end mark is a reference to a block, scaled up to the arrow size of 6 and
    // turned by 180 degrees at the left end.
    const auto& tick = EntityAt<ACAD_INSERT>(Parts({.style = L"TICKS"}), 4);
    EXPECT_THAT(tick.m_ptInsert, PointNear({0, 20}));
    EXPECT_THAT((std::vector{tick.m_dRotation, tick.m_dScaleX, tick.m_dScaleY}), ElementsAre(180, 6, 6));
    EXPECT_EQ(tick.m_nColor, 3);
}

TEST_F(Dimensions, AnUprightTextKeepsItsSideWhateverTheRounding) {
    // The second point lies 0.001 to the left, straight above, or 0.001 to the right. That tilts
    // the line by about 0.0002 degrees either way, which must not flip the text to the other side:
    // it reads at exactly 90 and stays left of the line at 9900.
    for (const float x : {9999.999f, 10000.0f, 10000.001f}) {
        const CPtrList& parts = Parts({.type = DimensionAligned, .first{10000, 0}, .second{x, 300}, .through{9900, 0}});
        EXPECT_EQ(EntityAt<ACAD_TEXT>(parts, 3).m_dRotation, 90) << x;
        EXPECT_LT(EntityAt<ACAD_TEXT>(parts, 3).m_ptInsert.x, 9900) << x;
    }
}

TEST_F(Dimensions, TextPositions) {
    const struct {
        const wchar_t* code;
        float angle, x, y, textAngle;
    } cases[] = {{L"TL", 90, -10, 1.4f, 90}, {L"BC", 0, 45, -7.4f, 0},    {L"TR", 271, 100, 1.4f, 271},
                 {L"TC", 180, 55, -1.4f, 0}, {L"BL", 270, 110, 7.4f, 90}, {L"BR", 91, 0, 7.4f, 271}};
    for (const auto& expected : cases) {
        float x = 0, y = 0, angle = 0;
        drawing.Cal_Text_Position(drawing.FindDimStyle(L"ARROWS"), 2, expected.code, 100, expected.angle, 10, 0, x, y,
                                  angle);
        // The call returns its result through the last three arguments; packing them into one
        // point lets a single matcher compare position and angle.
        EXPECT_THAT(CFPoint(x, y, angle), PointNear({expected.x, expected.y, expected.textAngle})) << expected.code;
    }
}

TEST_F(Dimensions, Radius) {
    // The radius of 30 comes from the points, but the line follows the angle of 90, hence from
    // (10, 10) up to (10, 40).
    const CPtrList& parts = Parts({.type = DimensionRadius, .second{40, 10}, .centre{10, 10}, .angle = 90});
    ASSERT_THAT(KindsIn(parts), ElementsAre(1, 2, 6, 1, 1, 1));
    EXPECT_THAT(EntityAt<ACAD_LINE>(parts, 0), Runs(10, 10, 10, 40));
    EXPECT_NEAR(EntityAt<ACAD_TEXT>(parts, 1).m_ptInsert.x, 8.3, 1e-4);
    // The base of the arrow, 6 back from the tip at y = 40 and 2 wide.
    EXPECT_THAT(EntityAt<ACAD_LINE>(parts, 3), Runs(9, 34, 11, 34));
}

TEST_F(Dimensions, AnAngleIsMeasuredOnTheSideOfItsArc) {
    // The arc passes through (30, 40), which is 50 from the vertex at the origin. Both extension
    // lines therefore end at 52 and begin 1 beyond their own points, at 21 and 11.
    DimensionShape shape{.type = DimensionThreePointAngle, .first{0, 10}, .second{20, 0}, .through{30, 40}};
    const CPtrList& inner = Parts(shape);
    ASSERT_THAT(KindsIn(inner), ElementsAre(1, 1, 4, 2, 6, 6));
    EXPECT_THAT(EntityAt<ACAD_LINE>(inner, 0), Runs(21, 0, 52, 0));
    EXPECT_THAT(EntityAt<ACAD_LINE>(inner, 1), Runs(0, 11, 0, 52));
    EXPECT_THAT(EntityAt<ACAD_ARC>(inner, 2).GetFRect(), RectNear({0, 0, 50, 50}));
    // The middle of the arc lies at 45 degrees, where the tangent falls at -45.
    EXPECT_NEAR(EntityAt<ACAD_TEXT>(inner, 3).m_dRotation, -45, 1e-4);

    shape.through = {-1, -1};  // An arc shorter than its arrows.
    const CPtrList& outer = Parts(shape);
    // The point on the arc is now on the far side, so the arc starts at 90 and goes the long way
    // round.
    EXPECT_NEAR(EntityAt<ACAD_ARC>(outer, 2).m_dStartAngle, 90, 1e-4);
    // With a radius of about 1.41 the circle is 2.83 across, less than the arrow's length of 6. No
    // chord of that length exists, and the corner must still come out as a finite number.
    EXPECT_TRUE(std::isfinite(EntityAt<ACAD_SOLID>(outer, 4).m_ptCorner[0].x));
}

TEST_F(Dimensions, OneThatCannotBeBuiltIsRefused) {
    const DimensionShape shapes[] = {{.type = DimensionDiameter}, {.type = DimensionThreePointAngle, .through{0, 0}}};
    for (const DimensionShape& shape : shapes) {
        // The answer has to be in place before the call, because the message box comes up inside
        // it.
        Modals().AnswerBox();
        EXPECT_EQ(AddDimension(drawing, shape), nullptr);
        EXPECT_EQ(Modals().Last().text, L"Dimension Block Error !");
    }
    // A refused dimension leaves neither an entity nor a block behind. Its number is used up all
    // the same, so after two refusals the next block is *D3.
    EXPECT_TRUE(drawing.m_EntityList.IsEmpty());
    EXPECT_EQ(drawing.m_BlockList.GetCount(), 1);
    EXPECT_STREQ(AddDimension(drawing)->m_szBlockName, L"*D3");
}

TEST_F(Dimensions, OneOfNoLengthHasItsArrowsAtOnePoint) {
    // The first shape has a height but no horizontal length, and the other two have coinciding
    // points. The aligned one then has no direction of its own and comes out like a horizontal
    // one.
    for (const DimensionShape& shape : {DimensionShape{.second{0, 50}}, DimensionShape{.second{0, 0}},
                                        DimensionShape{.type = DimensionAligned, .second{0, 0}}}) {
        const ACAD_DIMENSION* dimension = AddDimension(drawing, shape);
        ASSERT_NE(dimension, nullptr);
        const CPtrList& parts = PartsOf(drawing, dimension);
        ASSERT_THAT(KindsIn(parts), ElementsAre(1, 1, 1, 2, 6, 6));
        EXPECT_THAT(EntityAt<ACAD_LINE>(parts, 2), Runs(0, 20, 0, 20));
        EXPECT_THAT(EntityAt<ACAD_SOLID>(parts, 4).m_ptCorner[0], PointNear({0, 20}));
        EXPECT_THAT(EntityAt<ACAD_SOLID>(parts, 5).m_ptCorner[0], PointNear({0, 20}));
    }
    const ACAD_DIMENSION* radius = AddDimension(drawing, {.type = DimensionRadius, .second{0, 0}, .centre{0, 0}});
    ASSERT_NE(radius, nullptr);
    EXPECT_THAT(EntityAt<ACAD_LINE>(PartsOf(drawing, radius), 0), Runs(0, 0, 0, 0));
}

// A new drawing's first style has a text of no height, so the first that has one stands in.
TEST_F(Dimensions, OneInAStyleThatTheDrawingLacksIsDrawnInAnotherAndReportedOnce) {
    const auto textHeight = [](const CPtrList& parts) { return EntityAt<ACAD_TEXT>(parts, 3).m_dHeight; };
    const std::vector<int> kinds = KindsIn(Parts({.style = L"TICKS"}));
    // The second round uses the same missing name, to see that it is not reported again.
    for (int k = 0; k < 2; ++k) {
        const ACAD_DIMENSION* dimension = AddDimension(drawing, {.style = L"MISSING"});
        ASSERT_NE(dimension, nullptr);
        const CPtrList& parts = PartsOf(drawing, dimension);
        EXPECT_EQ(KindsIn(parts), kinds);
        EXPECT_THAT(EntityAt<ACAD_LINE>(parts, 2), Runs(0, 20, 100, 20));
        EXPECT_EQ(textHeight(parts), 3);
    }
    const std::wstring notes = PromptText();
    EXPECT_THAT(notes, HasSubstr(L"Write_AlignedDimVirtualBlock()函数没有找到尺寸标注样式MISSING!"));
    // The first and the last occurrence are the same place, so the name stands in the notes
    // exactly once. The check above rules out that both searches found nothing.
    EXPECT_EQ(notes.find(L"MISSING"), notes.rfind(L"MISSING"));

    // This drawing has just the styles it starts with and no other to stand in, yet the text must
    // not end up with a height of 0.
    Drawing bare;
    const ACAD_DIMENSION* alone = AddDimension(bare, {.style = L"MISSING"});
    ASSERT_NE(alone, nullptr);
    const CPtrList& parts = PartsOf(bare, alone);
    EXPECT_THAT(KindsIn(parts), ElementsAre(1, 1, 1, 2, 6, 6));
    EXPECT_GT(textHeight(parts), 0);
}

TEST_F(Dimensions, TheStyleOfANewDrawingGetsItsArrowBlock) {
    Drawing bare;
    const ACAD_DIMENSION* dimension = AddDimension(bare, {.style = L"STANDARD"});
    ASSERT_NE(dimension, nullptr);
    // The style's arrow block is made when the first dimension needs it.
    ASSERT_NE(bare.FindBlock(L"ARCHITECTURE"), nullptr);
    const auto& arrow = EntityAt<ACAD_INSERT>(PartsOf(bare, dimension), 4);
    EXPECT_STREQ(arrow.m_szBlockName, L"ARCHITECTURE");
    const auto& tick = EntityAt<ACAD_POLYLINE>(bare.FindBlock(L"ARCHITECTURE")->m_EntityList, 0);
    // The tick is drawn at unit size, its end at cos 45 = 0.70711, and gets its real size from the
    // scale of the reference.
    EXPECT_THAT(tick.JoinedVertices().back()->m_ptPosition, PointNear({0.70711f, 0.70711f}));
    EXPECT_EQ(tick.m_dStartWidth, 0.5);
    EXPECT_STREQ(AddDimension(bare, {.style = L"STANDARD"})->m_szBlockName, L"*D2");
    // Two dimension blocks and one arrow block: the second dimension uses the arrow block that is
    // already there.
    EXPECT_EQ(bare.m_BlockList.GetCount(), 3);
}

TEST_F(Dimensions, AStreamedFileHasNoPlaceForTheBlock) {
    const WorkFolder folder;
    Drawing stream;
    // Open starts writing straight to a file. The block of a dimension cannot be added then, so
    // the dimension is refused.
    ASSERT_EQ(stream.Open(folder.Path(L"a.dxf").c_str()), 1);
    Modals().AnswerBox();
    EXPECT_EQ(AddDimension(stream, {.style = L"STANDARD"}), nullptr);
    EXPECT_EQ(Modals().Last().text, L"Dimension Block Error !");
    stream.Close();
}

TEST_F(Dimensions, ArrowBlocks) {
    // TICK already exists and is not replaced, as its end point below confirms.
    EXPECT_EQ(drawing.Write_DimBlock(L"TICK", 0, 2, 0, 0, 0, 0, 0, L"0", L"1", L"BYLAYER"), 0);
    // An unknown layer makes the call fail without taking the name, since the next call can still
    // create DOT.
    EXPECT_EQ(drawing.Write_DimBlock(L"DOT", 0, 2, 0, 0, 0, 0, 0, L"MISSING", L"1", L"BYLAYER"), 0);
    ASSERT_EQ(drawing.Write_DimBlock(L"DOT", 0, 2, 0, 0, 0, 0, 0, L"0", L"1", L"BYLAYER"), 1);
    const auto extentOf = [&](const wchar_t* name) { return drawing.Add(Reference(name)).GetFRect(); };
    // The dot is one unit across and centred on its insertion point, ready to be scaled like the
    // tick.
    EXPECT_THAT(extentOf(L"DOT"), RectNear({-0.5, -0.5, 0.5, 0.5}));
    const auto& tick = EntityAt<ACAD_POLYLINE>(drawing.FindBlock(L"TICK")->m_EntityList, 0);
    EXPECT_THAT(tick.JoinedVertices().back()->m_ptPosition, PointNear({0.70711f, 0.70711f}));
}

}  // namespace
