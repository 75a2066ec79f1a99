// Text, dimensions and leaders in a scene, and the host's tessellator.
#include <corvane/view3d/gl/gl.h>
#include <tests/support/messages.h>
#include <tests/view3d/scene.h>

using namespace Corvane::Testing;

namespace {

// Draws text, dimensions, leaders and tessellated polygons, and judges them in two ways. Rendered
// pictures are searched for pure red, the colour of text, which gives the extent and the amount of
// ink. Captured scenes give the lines, triangles and bitmaps themselves. Dimension lines are green
// and blue, so they never count as ink.
constexpr COLORREF Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255);

struct GlText : SceneTest {
    GlText() {
        EXPECT_EQ(font.CreateFontW(dc, L"Arial", 16), 1);
        output.SetFont(dc, nullptr, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET);
    }

    Ink Printed(const wchar_t* text) {
        return RedInk([&] { font.PrintString(text); });
    }

    // The base class is built first, so its context exists when this is read.
    HDC dc = gl.Context()->m_hDC;
    CGLFont font;
    CGLOutput output;
};

}  // namespace

TEST_F(GlText, DimensionsJoinTheirPointsAndKeepTheirColours) {
    const CVector3 points[] = {{0, 0, 0}, {-1, 2, 2}, {-1, 2, -3}};
    // The second point occurs twice in a row, and the chain must still have two dimensions, like
    // the one above.
    const float xs[] = {0, -1, -1, -1}, ys[] = {0, 2, 2, 2}, zs[] = {0, 2, 2, -3};
    const std::function<void()> chains[] = {[&] { output.PrintDimension(3, points); },
                                            [&] { font.PrintDimension(4, xs, ys, zs); }};
    for (const auto& chain : chains) {
        EXPECT_GT(RedInk(chain).pixels, 0);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    }
    // Blank glyphs, so that only the lines are captured.
    for (const GLuint base : {font.m_nListBase, output.m_nListBase}) glDeleteLists(base + '.', '9' - '.' + 1);
    // This pass comes second, because the one above needs the digits' ink. OpenGL ignores a call
    // of a deleted list.
    for (const auto& chain : chains) {
        const Scene scene = Capture(chain);
        ASSERT_EQ(scene.lines.size(), 10);
        for (int i : {0, 1}) {
            const auto& [from, to] = scene.lines[5 * i + 2];
            EXPECT_THAT(from, PointNear({points[i].x, points[i].y, points[i].z}));
            EXPECT_THAT(to, PointNear({points[i + 1].x, points[i + 1].y, points[i + 1].z}));
            EXPECT_EQ(to.colour, Green);
            EXPECT_EQ(scene.lines[5 * i][0].colour, Blue);
        }
    }
}

TEST_F(GlText, TheLabelOfAnUprightDimensionReadsFromTheRight) {
    // Two equal points have no direction to draw along.
    EXPECT_FALSE(font.PrintDimension_XY(1, 1, 1, 1, 0));
    const Ink upright = RedInk([&] { font.PrintDimension_XY(1, 4, 1, 0, 0); });
    // The line runs along x = 1 from y = 4 to 0. The label starts at its middle, y = 2, and runs
    // upwards with its letters on the left of the line.
    EXPECT_THAT(upright.extent, RectNear({0.58f, 2, 1, 3.15f}, 0.1));
}

TEST_F(GlText, OutputIsCentredAndItsListsGoWithTheLastCopy) {
    const int gdiObjects = CountGdiObjects();
    for (int i = 0; i < 2; ++i) output.SetFont(dc, nullptr, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET);
    // Setting a font again must release the one before, or each call would leave a GDI object
    // behind.
    EXPECT_EQ(CountGdiObjects(), gdiObjects);

    CGLOutput copy = output;
    // Taken while the font is alive, to ask for the list after the last KillFont.
    const GLuint list = copy.m_nListBase + 'H';
    output.KillFont();
    EXPECT_FALSE(output.Print(L"H"));
    // The copy still prints after the original was killed, because the two share their display
    // lists.
    const Ink ink = RedInk([&] { EXPECT_TRUE(copy.Print(L"H%s桩H", CString(L"OO"))); });
    EXPECT_GT(ink.extent.maxX, 1);
    EXPECT_NEAR(ink.extent.minX, -ink.extent.maxX, 0.07);
    copy.KillFont();
    EXPECT_FALSE(glIsList(list));
}

TEST_F(GlText, MeasuringLeavesTheGlyphsAndALeaderFitsItsText) {
    font.SetXScale(2);
    const int pixels = Printed(L"0 1").pixels;
    float advance = 0;
    const float width = font.Get_Text_Width(std::wstring(300, L'W').c_str(), advance);
    // 300 letters at an x scale of 2 are as wide as 600 advances.
    EXPECT_NEAR(width, 600 * font.m_GlyphMetrics['W'].gmfCellIncX, 0.1);
    // Measuring must not replace the glyphs that are already built.
    EXPECT_EQ(Printed(L"0 1").pixels, pixels);

    const Ink leader = RedInk([&] { font.PrintLeader(L"HHH", 1, 1, 0, std::sqrt(2.0f), 1, 0); });
    // Three advances of H at 0.6 each; the text has to fill the shelf from its end to x = 0.
    const float shelf = 3 * 0.6f * font.m_GlyphMetrics['H'].gmfCellIncX;
    EXPECT_THAT(leader.extent, RectNear({-shelf, 0.14f, 0, 0.57f}, 0.1));
}

TEST_F(GlText, ChineseTextOfAnyLengthFollowsTheTransform) {
    ASSERT_EQ(font.CreateFontW(dc, L"宋体", 16), 1);
    EXPECT_EQ(font.m_bDBCS, 1);
    font.SetXScale(0.04);
    font.SetXOffset(-2);
    const Ink ink = Printed(std::wstring(300, L'工').c_str());
    EXPECT_NEAR(ink.extent.minX, -2, 0.07);
    // 300 characters of one unit each, at 0.04, are 12 wide: from -2 to 10.
    EXPECT_NEAR(ink.extent.maxX, 10, 0.07);

    font.SetZScale(0);
    EXPECT_EQ(Printed(L"工").pixels, 0);
}

TEST_F(GlText, TheTypeChoosesLinesOrBitmaps) {
    font.SetXScale(10);
    font.SetYScale(10);
    const Ink filled = Printed(L"A");
    // The type is set before the font is created, here and below. The scales outlast the new font,
    // so the extents can be compared.
    font.SetFontType(CGLFont::GL_FONT_LINE);
    font.CreateFontW(dc, L"Arial", 16);
    const Ink outline = Printed(L"A");
    EXPECT_THAT(outline.extent, RectNear(filled.extent, 0.1));
    EXPECT_LT(outline.pixels, filled.pixels / 4);

    font.SetFontType(CGLFont::GL_FONT_BITMAP);
    font.CreateFontW(dc, nullptr, 16);
    // One bitmap for each character, also for the one beyond ASCII.
    EXPECT_EQ(Capture([&] { font.PrintStringOld(L"AΦ", 0, 0, 0); }).bitmaps, 2);

    EXPECT_EQ(font.CreateFontW(nullptr, nullptr, 16), 0);
    // A failed creation leaves no glyphs of the earlier font to print.
    EXPECT_EQ(Capture([&] { font.PrintStringOld(L"A", 0, 0, 0); }).bitmaps, 0);
}

TEST_F(GlText, LitTextTakesTheFontsMaterial) {
    const float red[] = {1, 0, 0, 1}, black[] = {0, 0, 0, 1};
    font.SetEmission(red);
    font.SetAmbient(black);
    font.SetDiffuse(black);
    font.SetXScale(10);
    font.SetYScale(10);
    const Ink unlit = Printed(L"H");
    ASSERT_GT(unlit.pixels, 0);
    // With a black current colour, red can come only from the emission of the material. The unlit
    // text had to be printed before this.
    glColor3fv(black);
    EXPECT_EQ(RedInk([&] { font.GLDrawText(L"H"); }).pixels, unlit.pixels);
}

using Tessellator = SceneTest;

TEST_F(Tessellator, TheWindingRuleDecidesWhetherAnInnerContourIsAHole) {
    // Both contours run counterclockwise, so the inner square has winding number 2: a hole under
    // the odd rule, 16 - 4 = 12, but filled under the nonzero rule.
    double outer[][9] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, inner[][9] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    Tess_Poly tess;
    tess.Init();
    for (const auto& [rule, area] : {std::pair{GLU_TESS_WINDING_ODD, 12}, {GLU_TESS_WINDING_NONZERO, 16}}) {
        tess.Set_Winding_Rule(rule);
        const Scene scene = Capture([&] {
            tess.Begin_Polygon();
            tess.Begin_Contour();
            tess.Render_Contour(outer, 4);
            tess.Next_Contour(GLU_INTERIOR);
            tess.Render_Contour(inner, 4);
            tess.End_Contour();
            tess.End_Polygon();
        });
        EXPECT_NEAR(scene.Area(), area, 1e-3);
    }
}

TEST_F(Tessellator, BlendsTheColoursWhereEdgesCross) {
    // Each row holds a position and then a colour. The red edge from (0, 0) to (2, 2) crosses the
    // blue one from (2, 0) to (0, 2) at (1, 1), halfway along both, which gives half red and half
    // blue.
    double bowTie[][9] = {{0, 0, 0, 1, 0, 0, 0, 0, 1},
                          {2, 2, 0, 1, 0, 0, 0, 0, 1},
                          {2, 0, 0, 0, 0, 1, 0, 0, 1},
                          {0, 2, 0, 0, 0, 1, 0, 0, 1}};
    Tess_Poly first;
    first.Init();
    Tess_Poly tess = first;
    // The copy must go on working after the original has ended.
    first.End();
    const Scene scene = Capture([&] {
        tess.Begin_Polygon();
        tess.Begin_Contour();
        tess.Render_Contour(bowTie, 4);
        tess.End_Contour();
        tess.End_Polygon();
    });
    // Two triangles of area 1 meet at the crossing. They count with the same sign, though the two
    // halves of the outline turn opposite ways.
    EXPECT_NEAR(std::abs(scene.Area()), 2, 1e-3);
    EXPECT_THAT(scene.triangles.at(0), testing::Contains(testing::Field(&Vertex::colour, RGB(128, 0, 128))));
}
