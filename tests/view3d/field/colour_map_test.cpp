// Colour maps and their legends.
#include <corvane/geometry/shapes/coor.h>
#include <gtest/gtest.h>
#include <tests/support/canvas.h>
#include <tests/support/messages.h>
#include <tests/view3d/field/grid_field.h>

using namespace Corvane::Testing;

namespace {

constexpr COLORREF Ground = RGB(20, 20, 20);
// The view multiplies field units by 1000 and then by 0.032 pixels, so the square is 8 * 1000 *
// 0.032 = 256 pixels wide and one field unit takes 32 pixels. The pixel positions in the tests
// rest on this.
constexpr int MapLeft = 140, MapTop = 10, MapSize = 256;

const std::pair<const wchar_t*, void (*)(CChang&)> Colourings[] = {
    {L"hues", [](CChang&) {}},
    {L"classes", [](CChang& field) { field.m_bAciColor = 1; }},
    {L"ramp", [](CChang& field) { field.m_bColorByRange = 1, field.m_fRangeMin = 2, field.m_fRangeMax = 6; }},
    {L"ranges",
     [](CChang& field) {
         // The ranges leave a gap from 5 to 6, which the map has to leave unpainted. The negated
         // COLORREF of the second range must come out as Green itself, in the map and in the
         // legend.
         field.m_bModeRange = field.m_bColorByRange = 1;
         field.AddModeRange(0, 2, 1);
         field.AddModeRange(2, 5, -static_cast<int>(Green));
         field.AddModeRange(6, 8, 5);
     }},
};

/// The square 0..8 in plan, with its rows beside those of a legend's bar.
CFCoor PlanView() {
    CFCoor view;
    // The origin is (-4375, 8312.5), so x = 0 lands at 4375 * 0.032 = 140 and y = 8000 at 312.5 *
    // 0.032 = 10. Pixel rows run down as y falls.
    view.Init(CFPoint(-MapLeft / 0.032f, 8000 + MapTop / 0.032f), 0.032f, 1);
    return view;
}

// In PlanView the row MapTop + r then holds the value r / 32, for example 4 at r = 128, so values
// can be read off from rows.
float GrowingDownwards(float, float y) {
    return 8 - y;
}

// Returns the result of Draw_CaiSeTu, 1 for a drawn map and 0 for a field without triangles. The
// 1000 has to match the factor that PlanView counts on.
int Draw(CChang& field, Canvas& canvas, CFCoor view, int legend = 1) {
    CRect area = canvas.Bounds();
    return field.Draw_CaiSeTu(&canvas, &area, &view, legend, 1000);
}

struct Label {
    POINTL at;
    std::wstring text;
};

// Returns 1 for other records too, because a zero would end the enumeration before the remaining
// labels are reached.
int CALLBACK CollectLabel(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM labels) {
    if (record->iType != EMR_EXTTEXTOUTW) return 1;
    const EMRTEXT& text = reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext;
    // offString counts bytes from the start of the whole record, not from its text part, hence the
    // BYTE pointer. The length comes from nChars, so no terminating null is needed.
    const auto* characters = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text.offString);
    reinterpret_cast<std::vector<Label>*>(labels)->push_back(
        {text.ptlReference, std::wstring(characters, text.nChars)});
    return 1;
}

/// The texts of a legend drawn at (10, 40), with their top-left corners, read back from a recording of it.
std::vector<Label> LegendLabels(CChang& field, float min, float max) {
    const HDC recording = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    CDC dc;
    dc.Attach(recording);
    field.DrawTuLi(&dc, 1, min, max, 10, 40);
    // The handle has to leave the CDC before CloseEnhMetaFile ends it; otherwise the destructor of
    // dc would delete a device context that is already gone.
    dc.Detach();
    const HENHMETAFILE metafile = CloseEnhMetaFile(recording);
    std::vector<Label> labels;
    EnumEnhMetaFile(nullptr, metafile, CollectLabel, &labels, nullptr);
    DeleteEnhMetaFile(metafile);
    return labels;
}

// The largest difference in one channel. The BYTE channels are promoted to int before the
// subtraction, so a negative difference cannot wrap round.
int Difference(COLORREF a, COLORREF b) {
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

TEST(ColourMap, AColourMeansWhatTheLegendSays) {
    for (const auto& [name, choose] : Colourings) {
        CChang field;
        AddGrid(field, 0, 8, GrowingDownwards);
        choose(field);
        Canvas canvas(400, 280, Ground);
        ASSERT_EQ(Draw(field, canvas, PlanView()), 1);
        // Ranges have a legend of separate swatches, not a bar to compare row by row. Rows 32, 128
        // and 176 below the top hold the values 1, 4 and 5.5: first range, second range and gap.
        if (field.m_bModeRange) {
            EXPECT_EQ(canvas.At(200, MapTop + 32), canvas.At(20, 15));
            EXPECT_EQ(canvas.At(200, MapTop + 128), Green);
            EXPECT_EQ(canvas.At(20, 35), Green);
            EXPECT_EQ(canvas.At(200, MapTop + 176), Ground) << "no range holds 5.5";
            continue;
        }
        EXPECT_EQ(field.m_arrayTuLiColor.GetSize(), 8192);
        // The map at x = 200 and the bar at x = 20 share their rows, so equal rows stand for equal
        // values. The small tolerance allows for rounding in the two ways of drawing.
        for (int y = MapTop + 7; y < MapTop + MapSize; y += 27)
            EXPECT_LE(Difference(canvas.At(200, y), canvas.At(20, y)), 5) << name << " row " << y;
        // Row 134 holds 134 / 32 = 4.19, close enough to 4.2 for the colour looked up by value to
        // agree.
        EXPECT_LE(Difference(field.GetIndexColor(4.2f), canvas.At(200, MapTop + 134)), 10) << name;
    }
}

// The values run from 0 to 8e-7. A fixed tolerance on the span would take such a field for a
// constant one and paint it in a single hue.
TEST(ColourMap, TinyValuesSpanTheColoursAsTheLegendDoes) {
    CChang strains;
    AddGrid(strains, 0, 8, [](float x, float y) { return 1e-7f * GrowingDownwards(x, y); });
    Canvas canvas(400, 280, Ground);
    Draw(strains, canvas, PlanView());
    EXPECT_LE(Difference(canvas.At(200, MapTop + 134), canvas.At(20, MapTop + 134)), 5);
}

TEST(ColourMap, CoversTheMeshAndNothingElse) {
    CChang field;
    // The square of 3e20 exceeds the largest float, about 3.4e38, so arithmetic that squares
    // values would overflow here.
    AddGrid(field, 0, 8, [](float, float) { return 3e20f; });
    // Node numbers start at 1, so the 0 names no node and this triangle must add nothing to the
    // map.
    field.m_arrayTri.Add({.m_nNode = {0, 1, 2}});
    field.m_fHeightScale = 0;
    Canvas canvas(400, 280, Ground);
    const int objects = CountGdiObjects();
    Draw(field, canvas, PlanView(), 0);
    EXPECT_EQ(canvas.InkBox(), CRect(MapLeft, MapTop, MapLeft + MapSize, MapTop + MapSize));
    EXPECT_EQ(canvas.Count(Red), MapSize * MapSize) << "a constant field has the first hue";

    CFCoor deep;
    // At this scale the corner at x = 8000 lies (8000 - 4300) * 1e5 = 3.7e8 pixels to the right,
    // while the window still lies wholly inside the mesh and must be filled.
    deep.Init(CFPoint(4300, 4100), 1e5f, 1);
    Draw(field, canvas, deep);
    EXPECT_EQ(canvas.At(399, 279), Red);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST(ColourMap, NearTrianglesCoverFarOnesAtTheHeightDrawn) {
    CChang field;
    const CFPoint first[] = {{0, 0, 1}, {8, 0, 1}, {0, 8, 1}}, second[] = {{1, 1, 2}, {7, 1, 2}, {1, 7, 2}};
    field.AddTri(first);
    field.AddTri(second);
    // The negative scale turns the heights 1 and 2 into -1 and -2, so the first triangle is the
    // nearer one although it was added first and has the smaller z. The pixel checked is the point
    // (2, 2), inside both, and Red marks the lower value.
    field.m_fHeightScale = -1;
    Canvas canvas(400, 280, Ground);
    Draw(field, canvas, PlanView(), 0);
    EXPECT_EQ(canvas.At(MapLeft + 64, MapTop + 192), Red);
}

TEST(ColourMap, TheBaseMapFillsABitmapThatItsContextOwns) {
    CChang field;
    AddGrid(field, 0, 8, GrowingDownwards);
    Canvas reference(1, 1);
    CFCoor view = PlanView();
    const int objects = CountGdiObjects();
    {
        // The block destroys the memory context, and with it the bitmap, before the GDI objects
        // are counted again.
        CDC memory;
        int width = 0, height = 0;
        // The second pass reuses the same context, so it has to replace the first bitmap without
        // leaking it. The checks below see the result of the pass with m_b3D at 1.
        for (field.m_b3D = 0; field.m_b3D < 2; ++field.m_b3D)
            field.DrawBaseMap(&reference, &memory, &view, width, height, 1000);
        EXPECT_EQ(CSize(width, height), CSize(MapSize, MapSize));
        EXPECT_EQ(memory.GetPixel(100, 0), Red);
        EXPECT_EQ(memory.GetPixel(100, 128), RGB(0, 255, 128));
    }
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST(ColourMap, TheShadedMapBlendsTwoColoursAndCanKeepDarkLines) {
    CChang98 field;
    Canvas canvas(400, 280);
    EXPECT_EQ(Draw(field, canvas, PlanView()), 0);
    AddGrid(field, 0, 8, GrowingDownwards);
    field.m_crMinColor = Blue;
    field.m_crMaxColor = Red;
    field.m_bMemDC = 1;
    canvas.SetPixel(200, 100, Black);
    ASSERT_EQ(Draw(field, canvas, PlanView()), 1);
    EXPECT_LE(Difference(canvas.At(200, MapTop), Blue), 2);
    // The bottom row holds nearly 8, yet its colour stops five sixths of the way from blue to red:
    // 255 * 5 / 6 is about 213, which leaves 42 of blue.
    EXPECT_LE(Difference(canvas.At(200, MapTop + MapSize - 1), RGB(213, 0, 42)), 2);
    EXPECT_EQ(canvas.At(200, 100), Black);
    EXPECT_EQ(canvas.At(100, 100), White);
}

TEST(Legend, LabelsStandWhereTheirArithmeticPutsThem) {
    CChang field;
    // Rows at 40 + trunc(k / 11 * 256), each label 5 above its tick.
    const std::vector<Label> rows = LegendLabels(field, 0, 110);
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& [index, y, text] : {std::tuple(0, 35, L"0.000"), {1, 58, L"10.000"}, {11, 291, L"110.000"}}) {
        EXPECT_EQ(rows[index].text, text);
        EXPECT_EQ(rows[index].at.x, 50) << index;
        EXPECT_EQ(rows[index].at.y, y) << index;
    }
    // Centred on 10 + 25.6 k: trunc(10 + 25.6 k - 0.67 * 13 * characters / 2).
    field.m_bTuLiVertical = 0;
    // "0.0" has 3 characters, so its left is trunc(10 - 13.065) = -3. "100.0" has 5, giving
    // trunc(266 - 21.775) = 244, which is why the last step is shorter than the others.
    const std::vector<Label> columns = LegendLabels(field, 0, 100);
    const int lefts[] = {-3, 18, 43, 69, 94, 120, 146, 171, 197, 222, 244};
    ASSERT_EQ(columns.size(), std::size(lefts));
    for (int k = 0; k < std::ssize(lefts); ++k) {
        EXPECT_EQ(columns[k].text, std::to_wstring(10 * k) + L".0");
        EXPECT_EQ(columns[k].at.x, lefts[k]) << k;
        EXPECT_EQ(columns[k].at.y, 73) << k;
    }
}

// Leaves a sheet of every colouring, flat and projected, to look at.
TEST(ColourMap, EveryColouringDrawsFlatAndProjected) {
    Canvas sheet(1600, 660, Ground);
    for (int column = 0; const auto& [name, choose] : Colourings) {
        CChang field;
        // The values stay within 0 to 8, the span that the ramp and the ranges in Colourings are
        // set for.
        AddGrid(field, 0, 8, [](float x, float y) { return 4 + 4 * std::sin(x / 2) * std::cos(y / 2); });
        choose(field);
        field.m_fHeightScale = 0.4f;
        for (int row = 0; row < 2; ++row) {
            CFCoor view = PlanView();
            if (row == 1) view.Init(CFPoint(-5000, 7500), 0.026f, 1), view.m_fAngle1 = 0.3f, view.m_fAngle2 = 0.6f;
            field.m_bTuLiVertical = row == 0;
            Canvas tile(400, 330, Ground);
            Draw(field, tile, view);
            // A flat map covers up to 65,536 pixels. The low bound leaves room for the gap between
            // the ranges and for the foreshortened projection.
            EXPECT_GT(tile.InkCount(), 15'000) << name;
            sheet.BitBlt(400 * column, 330 * row, 400, 330, &tile, 0, 0, SRCCOPY);
        }
        ++column;
    }
    sheet.Save(L"colour_maps");
}

}  // namespace
