// The numbered colours and the search for the nearest.
#include <corvane/drawing/entities/render/colour_index.h>
#include <gtest/gtest.h>

// Numbers outside the palette take its nearest end: -3 gives colour 0, black, and 300 gives colour
// 255, white.
TEST(ColourIndex, NumbersAreLimitedToThePalette) {
    const struct {
        int index;
        COLORREF colour;
    } cases[] = {{-3, RGB(0, 0, 0)}, {8, RGB(162, 162, 162)}, {21, RGB(255, 207, 191)}, {300, RGB(255, 255, 255)}};
    for (const auto& [index, colour] : cases) {
        int r = 0, g = 0, b = 0;
        Get_AcadRGB(index, r, g, b);
        EXPECT_EQ(RGB(r, g, b), colour) << index;
    }
}

// White is both 7 and 255 in the palette, so (300, 300, 300) shows that the lowest number wins a
// tie. Components outside 0 to 255 are accepted, and the overload with a string gives the number
// in decimal.
TEST(ColourIndex, SearchGivesTheNearestAndOnTiesTheLowest) {
    const struct {
        int r, g, b, index;
    } cases[] = {{255, 0, 0, 1},  {162, 162, 162, 8}, {93, 93, 93, 250},  {1, 1, 1, 0},   {128, 128, 128, 39},
                 {200, 0, 0, 16}, {10, 20, 30, 0},    {300, 300, 300, 7}, {-5, -5, -5, 0}};
    for (const auto& [r, g, b, index] : cases) EXPECT_EQ(RGB2AcadIndex(r, g, b), index) << r << ' ' << g << ' ' << b;
    CString text;
    RGB2AcadIndex(200, 0, 0, text);
    EXPECT_STREQ(text, L"16");
}
