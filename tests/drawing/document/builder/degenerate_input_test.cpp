// What the builder makes of inputs of no size or of no number. A host that draws in a batch has nobody to answer a
// box, so none may come up: the modal driver fails any test that shows one.
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/foundation/startup/globals.h>
#include <tests/support/entities.h>
#include <tests/support/files.h>
#include <tests/support/prompt.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace Corvane;
using namespace Corvane::Testing;
using testing::HasSubstr;

namespace {

constexpr wchar_t Peer[] = L"tests/drawing/document/builder/builder_peer.py";
constexpr float NaN = std::numeric_limits<float>::quiet_NaN(), Infinity = std::numeric_limits<float>::infinity();

class Random {
public:
    /// Uniform in [low, high).
    float operator()(float low, float high) {
        // The product is meant to wrap at 64 bits, which unsigned arithmetic defines. With the
        // fixed starting state each run sees the same numbers, so a failure can be repeated.
        m_state = m_state * 6364136223846793005u + 1442695040888963407u;
        // The shift keeps the upper 24 bits, as many as a float holds exactly, so the quotient is
        // exact and stays below 1.
        return low + (high - low) * static_cast<float>(m_state >> 40) / static_cast<float>(1u << 24);
    }

private:
    unsigned long long m_state = 40;
};

/// Writes the drawing in both forms, and has ezdxf judge each with a command of the peer.
void JudgeWithEzdxf(CBase_SGT& drawing, const std::vector<std::string>& command) {
    const WorkFolder folder;
    // An ASSERT in here ends this helper but not the test that called it.
    ASSERT_EQ(drawing.Write_MemDxf_To_File(folder.Path(L"r12.dxf").c_str(), 1), 1);
    ASSERT_EQ(drawing.Write_MemDxf_To_File2000(folder.Path(L"r2000.dxf").c_str()), 1);
    for (const wchar_t* name : {L"r12.dxf", L"r2000.dxf"}) {
        std::vector<std::string> arguments = command;
        // The file goes right behind the command's name: {"dimensions", "6"} becomes "dimensions",
        // path, "6". The command must therefore not be empty, and a fresh copy is taken for each
        // file.
        arguments.insert(arguments.begin() + 1, UnixPath(folder.Path(name)));
        EXPECT_TRUE(Succeeded(RunPython(Peer, arguments))) << ToUtf8(name);
    }
}

int DimensionCount(const DXF& drawing) {
    return static_cast<int>(EntitiesOf<ACAD_DIMENSION>(drawing).size());
}

// Coincident points, a length of 0 and a chain that repeats a point, in every routine, among dimensions of some length,
// with and without a turn and shift of the builder.
TEST(DegenerateInput, ADimensionOfNoLengthIsWrittenWithItsBlock) {
    const std::unique_ptr<CBase_SGT> s(NewMemDxf(nullptr));
    Random random;
    int expected = 0;
    for (int k = 0; k < 40; ++k) {
        // Odd rounds are turned and shifted, even ones are not. One round in four, k % 4 == 3, has
        // some length, so a length of 0 occurs both with and without a turn.
        s->m_fOrgX = k % 2 ? random(-1e4f, 1e4f) : 0;
        s->m_fRotate = k % 2 ? random(-180, 180) : 0;
        const float x = random(-5e4f, 5e4f), y = random(-5e4f, 5e4f), angle = random(-360, 720);
        const float length = k % 4 == 3 ? random(100, 5000) : 0;
        const float radians = angle * std::numbers::pi_v<float> / 180;
        const CFPoint end(x + length * std::cos(radians), y + length * std::sin(radians));
        s->Draw_Dim_Points_deviz(x, y, end.x, end.y, L"QV", nullptr, 0, 0);
        s->Draw_Dim_Polar_deviz(x, y, length, L"QV", nullptr, angle, 0, 0);
        EXPECT_NE(s->Draw_AlignedDim(x, y, end.x, end.y, x + 300, y - 400, nullptr, L"QV"), nullptr);
        // The second and third point coincide, so the middle one of the chain's three dimensions
        // has no length. In most rounds the last point is the first one again.
        const float xs[] = {x, x + 1000, x + 1000, end.x}, ys[] = {y, y, y, end.y};
        s->Draw_Dim_Points_deviz(4, xs, ys, L"QV", k % 3 == 0, 0, 0);
        // Three single dimensions and three from the chain. None may be dropped for having no
        // length, so 40 rounds end at 240.
        expected += 6;
        ASSERT_EQ(DimensionCount(*s), expected) << k;
    }
    EXPECT_EQ(PromptText(), L"");
    JudgeWithEzdxf(*s, {"dimensions", std::to_string(expected)});
}

TEST(DegenerateInput, ADimensionInAStyleThatTheDrawingLacksIsWrittenAndReportedOnce) {
    const std::unique_ptr<CBase_SGT> s(NewMemDxf(nullptr));
    s->Draw_Dim_Points_deviz(0, 0, 3000, 0, L"NONE", nullptr, 0, 0);
    s->Draw_Dim_Polar_deviz(0, 1000, 2000, L"NONE", nullptr, 90, 0, 0);
    s->Draw_Dim_Polar_deviz(0, 1000, 0, L"NONE", nullptr, 90, 0, 0);
    const float xs[] = {0, 1500, 1500, 4000}, ys[] = {-500, -500, -500, -500};
    s->Draw_Dim_Points_deviz(4, xs, ys, L"NONE", 0, 0, 0);
    const auto dimensions = EntitiesOf<ACAD_DIMENSION>(*s);
    // One from the points, two polar ones, of which the second has no length, and three from the
    // chain of four points.
    ASSERT_EQ(dimensions.size(), 6u);
    // The missing name is kept in the dimension, though its block has to be drawn with fallback
    // values, such as the text height of 300 checked below.
    EXPECT_STREQ(dimensions[0]->m_szStyle, L"NONE");
    EXPECT_STREQ(dimensions[0]->m_szText, L"3000");
    const ACAD_BLOCK* block = s->FindBlock(dimensions[0]->m_szBlockName);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(EntitiesOf<ACAD_TEXT>(block->m_EntityList).at(0)->m_dHeight, 300);
    const std::wstring notes = PromptText();
    EXPECT_THAT(notes, HasSubstr(L"NONE"));
    // The first line break is also the end of the text, so there is one line for all six
    // dimensions.
    EXPECT_EQ(notes.find(L"\r\n"), notes.size() - 2) << ToUtf8(notes);
    JudgeWithEzdxf(*s, {"dimensions", "6"});
}

TEST(DegenerateInput, AnAngleDimensionsArcAndAWholeTurnOfAPolylineArcAreDrawn) {
    const std::unique_ptr<CBase_SGT> s(NewMemDxf(nullptr));
    constexpr float Radius = 500;
    // Also arcs just short of a turn, whose ends floats can't keep apart far from the origin, and turns of huge angles.
    const struct {
        float start, end;
    } turns[] = {{0, 360},       {350, -10},       {90, 450},     {-180, 180}, {10, 730},
                 {0, 359.9999f}, {0, -359.99997f}, {30, 389.99f}, {0, 1e30f}};
    for (const bool turned : {false, true}) {
        s->m_fRotate = turned ? 30 : 0;
        // At a million, neighbouring floats are 1/16 apart. An arc that lacks 0.0001 degrees at a
        // radius of 500 has a gap of about 0.0009, so its two ends fall on the same point there.
        for (const float away : {0.0f, 1e6f})
            for (const auto& [start, end] : turns) s->Draw_PArc(1000 + away, 2000 - away, Radius, start, end, 10, 40);
        for (const float radius : {0.0f, 1.0f, 2.9f, 3.0f, -5.0f, 3.5f, 10.0f, Infinity, 1e37f})
            s->Draw_DimJiaoDu(100, 200, 30, 75, L"45°", radius);
    }
    // The polyline arcs are not ACAD_ARC entities, so this counts the angle dimensions alone. Of
    // the nine radii, two give an arc in each of the two passes; the others must be passed over
    // without harm to the file.
    EXPECT_EQ(EntitiesOf<ACAD_ARC>(*s).size(), 4u);
    JudgeWithEzdxf(*s, {"shapes", std::to_string(2 * Radius)});
}

// Points that the builder's scale takes beyond the float range, whose blocks could not be drawn.
TEST(DegenerateInput, ADimensionThatTheTransformTakesBeyondTheFloatRangeIsNotedAndLeftOut) {
    const std::unique_ptr<CBase_SGT> s(NewMemDxf(nullptr));
    // Far is itself a valid float, but 1e37 * 100 = 1e39 exceeds the largest one, about 3.4e38. A
    // check of the input alone would let it through.
    s->m_fScale = 100;
    constexpr float Far = 1e37f;
    s->Draw_Dim_Points_deviz(Far, 0, Far, Far, L"QV", nullptr, 0, 0);
    s->Draw_Dim_Polar_deviz(0, 0, Far, L"QV", nullptr, 30, 0, 0);
    EXPECT_EQ(s->Draw_AlignedDim(0, 0, Far, 0, 0, -500, nullptr, L"QV"), nullptr);
    // The first stretch, from 0 to 1000, can still be drawn, and just the one that ends at Far is
    // left out. It is the single dimension counted below.
    const float xs[] = {0, 1000, Far}, ys[] = {0, 0, 0};
    s->Draw_Dim_Points_deviz(3, xs, ys, L"QV", 1, 0, 0);
    EXPECT_EQ(DimensionCount(*s), 1);
    EXPECT_THAT(PromptText(), HasSubstr(L"Dimension Point Error !"));
}

TEST(DegenerateInput, NoLabelShowsAValueThatIsNoNumber) {
    const std::unique_ptr<CBase_SGT> s(NewMemDxf(nullptr));
    // The value reaches each routine where it would become a label or a measured length: as a
    // level, a coordinate, a length or the limit of a curve.
    for (const float level : {NaN, Infinity, -Infinity}) {
        s->Draw_BiaoGao(0, 0, level, 0);
        s->Draw_BiaoGao(0, 0, level, 1);
        s->Draw_Dim_Polar(0, 0, level, 0, 1, 0);
        s->Draw_Dim_Points(0, 0, level, 0, 1, 0);
        s->Draw_Dim_Points_deviz(0, 0, level, 0, L"QV", nullptr, 0, 0);
        s->Draw_Dim_Polar_deviz(0, 0, level, L"QV", nullptr, 0, 0, 0);
        s->Draw_AlignedDim(0, 0, 100, level, 0, 50, nullptr, L"QV");
        s->Draw_XY({.fFactor = 1, .fLimit = level, .fMaxY = 5, .fHeight = 1}, CArray<float, float>{0, 1},
                   CArray<float, float>{1, 2});
    }
    // An ordinary level afterwards shows that labels are still written; without it the loop below
    // could pass over an empty list.
    s->Draw_BiaoGao(0, 0, -1.5f, 0);
    const std::vector<std::wstring> texts = TextsOf(*s);
    EXPECT_EQ(std::ranges::count(texts, L"-1.500"), 1);
    // A value that is no number would be printed with letters, as in "nan" or "inf", and these are
    // found here whatever their exact spelling.
    for (const std::wstring& text : texts)
        EXPECT_EQ(text.find_first_not_of(L"0123456789.-"), std::wstring::npos) << ToUtf8(text);
    EXPECT_EQ(DimensionCount(*s), 0);
}

// Every routine once with sizes of 0 and once with values that are no number.
TEST(DegenerateInput, NoRoutineShowsABox) {
    const std::unique_ptr<CBase_SGT> s(NewMemDxf(nullptr));
    // Both passes fill the same drawing, so the second also meets whatever entities and settings
    // the first one left behind.
    for (const float v : {0.0f, NaN}) {
        float xs[] = {v, v, v}, ys[] = {v, v, v}, widths[] = {v, v, v};
        const CArray<float, float> x = {v, v, v}, y = {v, v, v}, bulges = {v, v, v};
        s->Draw_Point(v, v);
        s->Draw_Line(v, v, v, v);
        s->Draw_Circle(v, v, v);
        s->Draw_Arc(v, v, v, v, v);
        s->Draw_Pline(v, v, v, v, v, v);
        s->Draw_Pline(3, xs, ys, nullptr, 1, widths, widths);
        s->Draw_PArc(v, v, v, v, v, v, v);
        s->Draw_Solid(v, v, v, v, v, v, v, v);
        s->Draw_DoNut(v, v, v, v);
        s->Draw_Hatch(x, y, bulges, Fixture(L"patterns.pat").c_str(), L"BRICK", v, v, false, false, 0);
        s->MoveTo(v, v);
        s->PlineTo(v, v, v, v);
        s->ArrowTo(v, v);
        s->Draw_Lines(3, xs, ys);
        s->Draw_Rect_C(v, v, v, v, v);
        s->Draw_Rect_LB(v, v, v, v, v, v);
        s->Draw_Rect_C_CutL(v, v, v, v, v, v, v);
        s->Draw_Line_Rotate_Shift(v, v, v, v, v, v, v);
        s->Set_Para_Draw_Out_2PraLine(v, v, v, v, v);
        s->Draw_Line_Out_2PraLine(v, v, v, v);
        s->Draw_Text(v, v, v, v, L"1");
        s->Draw_Text_Along_Line(v, v, v, v, 0, 0, L"1", v, v);
        s->Draw_Text_Along_Line_Exact(v, v, v, v, v, 0, L"1", v, v);
        s->Draw_Text_Along_Arc(v, v, v, v, v, 0, 0, L"1", v, v);
        s->Draw_Dim_Polar(v, v, v, v, 1, 0);
        s->Draw_Dim_Points(3, xs, ys, 0, 1, 0);
        s->Draw_AlignedDim(v, v, v, v, v, v, nullptr, L"QV");
        s->Draw_Dim_Points_deviz(3, xs, ys, L"QV", 0, 0, 0);
        s->Draw_Dim_Polar_deviz(v, v, v, L"QV", nullptr, v, 0, 0);
        // The second angle is 90 degrees further on, so the pass with zeros has a real angle with
        // a radius of 0. In the other pass the sum is NaN as well.
        s->Draw_DimJiaoDu(v, v, v, v + 90, L"1", v);
        s->Draw_XianGangJin(3, xs, ys);
        s->Draw_YuanDianGangJin(v, v, v, v);
        s->Draw_RectGangJin_C(v, v, v, v, v, v);
        s->Draw_LaJieJin(v, v, v, v, 0);
        s->Draw_DoNutGangJin(v, v, v, v);
        s->Draw_GangJin_BiaoZhu(v, v, v, v, v, 1, L"1");
        s->Draw_GangJin_BiaoZhu(v, v, 3, xs, ys, v, 1, 0, 1, L"1");
        s->Draw_GJH_And_Text_Along_Line(v, v, v, v, 1, 0, 0, L"1", v, v);
        s->Draw_Liang_Section(v, v, v, v, v, v, v, v, v, 1, 1, v, nullptr, L"1", nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr);
        s->Draw_Cut_Sym(v, v, v, v);
        s->Draw_PouXian(v, v, v, v, L"1", 0, 0);
        s->Draw_ZhouFu(v, v, v, v, L"1");
        s->Draw_TuMianXian(v, v, v, v, v, 0);
        s->Draw_BiaoGao(v, v, v, 0);
        s->Draw_TuMing(v, v, L"1", 1, 1);
        s->DrawLineArrow(v, v, v, v);
        s->DrawArcArrow(v, v, v, v, v, 0);
        s->Draw_Axis(v, v, v, v, v, v, v, v, 0, 0, L"", L"");
        s->Draw_Curve(v, v, 3, xs, ys, v, v, v, v, v, v, 1, 1, L"", L"", 1, 1, 0);
        s->Draw_XY({.fFactor = v, .fLimit = v, .fMaxY = v, .fHeight = v}, x, y);
        s->Draw_TuKuang(v, v, 0, 0, 0);
    }
    // There is no check behind each call, as a box fails the test by itself. This adds that no
    // routine left an error code either.
    EXPECT_EQ(YD_ERROR_CODE, 0);
}

}  // namespace
