// Text with indices and exponents.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/tables/popups/marked_text.h>
#include <gtest/gtest.h>
#include <tests/support/canvas.h>

using namespace Corvane::Testing;

namespace {

// Checks the measuring and drawing of text in which ` opens an index, ^ an exponent, and ~ ends
// either. Expected sizes come from plain text measured in two fonts, one for the line and a
// smaller one for the runs, and positions come from the box around the inked pixels. The helpers
// share one canvas, so each drawing wipes the one before.
constexpr int Height = 40, SmallHeight = 30;

LOGFONTW FontOf(int height) {
    return {-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, L"宋体"};
}

class MarkedText : public testing::Test {
protected:
    CSize Plain(const wchar_t* text, int height = Height) {
        const LOGFONTW description = FontOf(height);
        CFont font;
        font.CreateFontIndirect(&description);
        const Corvane::ScopedSelection selection(canvas, font);
        return canvas.GetTextExtent(text);
    }
    CSize Draw(const wchar_t* text, int draws = 1) {
        canvas.Clear();
        return Draw_Text_Ext(&canvas, 0, 0, text, Black, FontOf(Height), draws);
    }
    /// The ink of what follows the first character.
    CRect InkAfterFirst(const wchar_t* text) {
        Draw(text);
        // Blanks the width of an H, so a text passed here has to begin with H.
        canvas.FillSolidRect(0, 0, Plain(L"H").cx, canvas.Height(), White);
        return canvas.InkBox();
    }

    Canvas canvas{400, 120};
};

}  // namespace

TEST_F(MarkedText, MarkersTakeNoRoomUnlessTheyStandForThemselves) {
    // The widths of both parts add up: H`2~O is as wide as HO at 40 plus 2 at 30. A lone a takes
    // the room of a full-width character.
    const struct {
        const wchar_t *text, *normal, *small;
    } cases[] = {
        {L"H`2~O", L"HO", L"2"},        {L"mm^2~", L"mm", L"2"}, {L"a``b", L"a`b", L""},
        {L"^abc", L"^abc", L""},        {L"10~", L"10~", L""},   {L"x`1~ 10~20", L"x 10~20", L"1"},
        {L"a``b 1~2", L"a`b 1~2", L""}, {L"abc`", L"abc", L""},  {L"a", L"好", L""},
    };
    for (const auto& [text, normal, small] : cases) {
        const CSize size = Draw(text, 0);
        EXPECT_EQ(size.cx, Plain(normal).cx + Plain(small, SmallHeight).cx) << text;
        EXPECT_EQ(size.cy, Plain(normal).cy) << text;
        EXPECT_EQ(canvas.InkCount(), 0);
    }
    EXPECT_EQ(Draw(L""), CSize());
    // The widest line gives the width, and the closing line feed adds no third line.
    EXPECT_EQ(Draw(L"abcdef\nx`1~y\n"), CSize(Plain(L"abcdef").cx, 2 * Plain(L"a").cy));
}

TEST_F(MarkedText, IndicesSitLowAndExponentsHigh) {
    const CRect exponent = InkAfterFirst(L"H^2~"), index = InkAfterFirst(L"H`2~");
    EXPECT_EQ(index, exponent + CPoint(0, Plain(L"2").cy - Plain(L"2", SmallHeight).cy));
    EXPECT_LT(exponent.Height(), InkAfterFirst(L"H2").Height());
    EXPECT_EQ(InkAfterFirst(L"H`~O"), InkAfterFirst(L"HO")) << "after a run the text is back on its line";
    // Were & taken as a prefix it would vanish, leaving ink no wider than an O.
    EXPECT_GT(InkAfterFirst(L"H&O").Width(), Plain(L"O").cx) << "an ampersand is an ordinary character";
}
