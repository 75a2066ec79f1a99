// Text in the system's fonts.
#include <corvane/drawing/entities/render/true_type.h>
#include <gtest/gtest.h>
#include <tests/support/canvas.h>

using namespace Corvane::Testing;

namespace {

CRect InkOf(double angle, double widthFactor, const wchar_t* face) {
    Canvas canvas(400, 400);
    GetObjectManager()->GetTTDraw()->DrawText(&canvas, 200, 200, angle, 40, widthFactor, face, Red, L"国国国");
    EXPECT_GT(canvas.Count(Red), 50);
    return canvas.InkBox();
}

TEST(TrueType, WidthCountsBytesWithTheRatiosOfTheFace) {
    ReleaseObjectManager();
    TrueTypeDraw& drawer = *GetObjectManager()->GetTTDraw();
    EXPECT_FLOAT_EQ(drawer.GetTextWidth(10, 1, L"宋体", L"abcd"), 28.42f);
    EXPECT_FLOAT_EQ(drawer.GetTextWidth(10, 0.5f, L"黑体", L"钢筋"), 10 * 1.42f * 1.015f);
    EXPECT_FLOAT_EQ(drawer.GetTextWidth(10, 1, L"仿宋_GB2312", L"钢"), 10 * 1.34f * 1.026f);
}

TEST(TrueType, TextStandsOnItsPointTurnsAndNarrows) {
    const CRect upright = InkOf(0, 1, L"宋体");
    EXPECT_NEAR(upright.left, 200, 10);
    EXPECT_NEAR(upright.bottom, 200, 12);
    EXPECT_NEAR(upright.Width(), 3 * 56, 16);

    const CRect turned = InkOf(90, 1, L"宋体");
    EXPECT_NEAR(200 - turned.top, upright.right - 200, 4);
    EXPECT_NEAR(turned.left, upright.top, 4);

    const CRect narrow = InkOf(0, 0.5, L"宋体");
    EXPECT_NEAR(narrow.Width(), upright.Width() / 2, 4);
    EXPECT_NEAR(narrow.Height(), upright.Height(), 2);
    EXPECT_EQ(InkOf(0, 1, L"txt"), upright);
}

TEST(TrueType, AnySizeIsHarmless) {
    Canvas canvas(100, 100);
    TrueTypeDraw drawer;
    for (const double size : {0.0, -5.0, 1e-9, 3000.0, 1e7, 1e300, std::nan("")}) {
        drawer.DrawText(&canvas, 0, 90, 30, size, 1, L"宋体", Red, L"国A");
        drawer.DrawText(&canvas, 0, 90, 0, 20, size, L"宋体", Red, L"国A");
    }
}

}  // namespace
