// Reading and drawing linetypes that carry text.
#include <corvane/drawing/entities/render/complex_linetype.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/geometry/shapes/coor.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::ElementsAre;

namespace {

// This value in the list of dashes marks the place of a text. The texts themselves are in
// m_arrTextIns, in the same order.
constexpr float Text = ComplexLineType::TextPlace;

std::vector<float> ElementsOf(const ComplexLineType& line) {
    return {line.m_fDash, line.m_fDash + line.m_nDashNum};
}

/// Draws from x = `from` to `to` along y = 0, which is row 50 of the canvas.
void DrawRow(Canvas& canvas, const wchar_t* name, float scale, float from, float to) {
    // The pass has to be open while the line is drawn, because DrawOffset is not given the canvas
    // in any other way.
    const DrawingPass pass(&canvas);
    // The vertical origin is divided by the scale so that y = 0 falls on row 50 at any zoom.
    CFCoor coor({0, 50 / scale}, scale, 1);
    ComplexLineType line(from, 0, to, 0, 1, 1, Red);
    ASSERT_EQ(line.Load(Fixture(L"linetypes.lin").c_str(), name), 1);
    canvas.Clear();
    line.DrawOffset(nullptr, &coor, 0, 0);
}

// Fixed names have to match as a whole, so fhx2 is refused. ZDY_ may stand anywhere in the name,
// but in capitals.
TEST(ComplexLinetype, Names) {
    for (const wchar_t* name : {L"FHX", L"pxbzh", L"abZDY_1"}) EXPECT_EQ(IsComplexLineType(name), 1) << name;
    for (const wchar_t* name : {L"zdy_1", L"fhx2", L"BYLAYER", L""}) EXPECT_EQ(IsComplexLineType(name), 0) << name;
}

TEST(ComplexLinetype, TextsKeepTheirOrderAndTheirPunctuation) {
    const WorkFolder folder;
    // The commented ";;*mixed" must not pass for the definition. Comma and bracket inside the
    // quotes belong to the text "b,]", and the same text appears twice so that merged or reordered
    // entries would show. The empty items at the end add no elements, while the 0 before them
    // stays as a dot.
    const std::wstring path = folder.Write(L"a.lin",
                                           ";;*mixed\n*Mixed,about\n;; note\n"
                                           "A,10,[\"A\",ST,S=2.5,r=30,X=-1,Y=-1.25], -2,[\"b,]\",ST],"
                                           "[\"A\",ST,S=2.5,r=30,X=-1,Y=-1.25],0,,\n*bare\n*next\nA,]1[,2\n");
    ComplexLineType line(0, 0, 1, 0, 1, 1, Red);
    ASSERT_EQ(line.Load(path.c_str(), L"MIXED"), 1);
    EXPECT_THAT(ElementsOf(line), ElementsAre(10, Text, -2, Text, Text, 0));
    ASSERT_EQ(line.m_arrTextIns.GetSize(), 3);
    EXPECT_STREQ(line.m_arrTextIns[1].text, L"b,]");
    const TextIns& last = line.m_arrTextIns[2];
    EXPECT_STREQ(last.text, L"A");
    EXPECT_STREQ(last.style, L"ST");
    EXPECT_THAT(std::vector({last.S, last.R, last.X, last.Y}), ElementsAre(2.5, 30, -1, -1.25));

    // Brackets in the wrong order must not stop the loading.
    EXPECT_EQ(line.Load(path.c_str(), L"next"), 1);
    EXPECT_EQ(line.Load(path.c_str(), L"bare"), 1);
    // The header "*bare" is followed by another header, so it has no elements. It must neither
    // take those of the next definition nor keep the ones loaded before.
    EXPECT_EQ(line.m_nDashNum, 0);

    // The array of dashes has a fixed size, so a pattern of 500 elements is cut at its limit and
    // still loads.
    std::string endless = "*bare\nA";
    for (int i = 0; i < 500; ++i) endless += ",1";
    folder.Write(L"a.lin", endless);
    EXPECT_EQ(line.Load(path.c_str(), L"bare"), 1);
    EXPECT_EQ(line.m_nDashNum, ComplexLineType::MostElements);
}

TEST(ComplexLinetype, MissingFileIsReportedOnceAndDrawnSolid) {
    const WorkFolder folder;
    Canvas canvas(100, 100);
    const DrawingPass pass(&canvas);
    CFCoor coor({0, 50}, 1, 1);
    ComplexLineType line(0, 0, 80, 0, 1, 1, Red);
    // One answer is prepared for three failing loads, so a second message box would find none.
    Modals().AnswerBox();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(line.Load(folder.Path(L"none.lin").c_str(), L"fhx"), 0);
    EXPECT_THAT(Modals().Last().text, testing::HasSubstr(L"不能打开指定的线型文件"));
    // The dotted style is set for the first drawing alone. It must not reach the second, where all
    // 80 pixels have to be red.
    G_SafeDC.m_nPenStyle = PS_DOT;
    line.DrawOffset(nullptr, &coor, 10, -5);
    // The offset is in drawing units with y upwards, so -5 moves the line from row 50 down to row
    // 55.
    EXPECT_EQ(canvas.InkBox().TopLeft(), CPoint(10, 55));
    canvas.Clear();
    line.DrawOffset(nullptr, &coor, 10, -5);
    EXPECT_EQ(canvas.Count(Red), 80);
}

TEST(ComplexLinetype, DashesBelowOneUnitShowWhenZoomedInHoweverLongTheLine) {
    Canvas canvas(300, 100);
    // At 40 pixels to the unit the line is 60 million pixels long and 300 of them are visible, so
    // dashes off the canvas have to be skipped by calculation. The dash from x = 0 covers pixels 0
    // to 19, which is half a unit.
    DrawRow(canvas, L"bzhjcx", 40, -750000, 750000);
    EXPECT_EQ(canvas.Count(Red), 200);
    EXPECT_EQ(canvas.At(19, 50), Red);
    EXPECT_EQ(canvas.At(20, 50), White);

    // At 2 pixels to the unit that dash would be a single pixel. The line is drawn solid instead,
    // 100 units giving 200 red pixels.
    DrawRow(canvas, L"bzhjcx", 2, 0, 100);
    EXPECT_EQ(canvas.Count(Red), 200);
}

TEST(ComplexLinetype, TextStandsInItsGap) {
    Canvas canvas(200, 100);
    DrawRow(canvas, L"ZDY_GAS", 10, 0, 19);
    EXPECT_EQ(canvas.At(99, 50), Red);
    // Wiping the first dash off row 50 leaves the text as the first ink from the left, so the ink
    // box gives its place.
    canvas.FillSolidRect(0, 50, 100, 1, White);
    const CRect text = canvas.InkBox();
    EXPECT_NEAR(text.left, 130, 3);
    EXPECT_LT(text.top, 50);
    EXPECT_GT(text.bottom, 50);
}

}  // namespace
