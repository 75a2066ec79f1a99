// A construction drawing that shows the builder's whole vocabulary. At 1:100, 100 units are a millimetre of paper.
#include "sample_sheet.h"

#include <cmath>

namespace {

// Draws one framed sheet with six details, each by a function that works in coordinates of its
// own. DrawSampleSheet first sets the line types, colour, text style and title height, then hands
// each function to Detail, which moves the origin, draws the title and calls it. The builder
// carries the current settings from call to call, so the order of the statements matters
// throughout.
constexpr float Text = 300;
constexpr int PlainBar = 1;  // The one grade whose sign shows without shape fonts.

/// Draws one detail in axes of its own, with its title.
template <class Draw>
void Detail(CBase_SGT& sheet, float x, float y, const wchar_t* title, CFPoint titleAt, Draw draw) {
    // The origin is assigned, not added to, so x and y count from the sheet's own origin. It moves
    // before the title is drawn, which puts titleAt in the detail's axes too.
    sheet.Push_ENV();
    sheet.m_fOrgX = x;
    sheet.m_fOrgY = y;
    sheet.Draw_TuMing(titleAt.x, titleAt.y, title, 1, 1);
    draw(sheet);
    sheet.Pop_ENV();
}

CString Spaced(int diameter, int spacing) {
    wchar_t notation[100];
    CBase_SGT::FormString_GJ_qdas(notation, PlainBar, diameter, spacing);
    // The return makes a CString with its own copy of the text, as the buffer ends with this call.
    return notation;
}

void DrawElevation(CBase_SGT& s, const wchar_t* patternFile) {
    // The footing is 900 high at its edges and rises to 1800 between 2300 and 3700, where the
    // column of width 1400 stands.
    float x[] = {0, 6000, 6000, 3700, 2300, 0}, y[] = {0, 0, 900, 1800, 1800, 900};
    s.Draw_Pline(6, x, y, 1);
    // Sides 0 and 2 are off for the column only. They must come on again before the next
    // rectangle, because the setting stays in the builder.
    s.m_nRectSide[0] = s.m_nRectSide[2] = 0;
    s.Draw_Rect_LB_CutL(1400, 4200, 2300, 1800, 0, 3300, 500);
    s.m_nRectSide[0] = s.m_nRectSide[2] = 1;
    s.Draw_Rect_LB(6400, 300, -200, -300, 0);
    // The hatch outline repeats the rectangle above: from -200, -300, a size of 6400 by 300 ends
    // at 6200, 0. Change both together.
    s.Draw_Hatch(CArray<float, float>{-200, 6200, 6200, -200}, {-300, -300, 0, 0}, {0, 0, 0, 0}, patternFile, L"EARTH",
                 0, 120, false, false, 0);
    s.Draw_TuMianXian(-600, 3400, 2300, 3400, 180, 1);
    s.Draw_BiaoGao(600, 3400, 0, 1);
    s.Draw_BiaoGao(6500, 900, -2.5f, 0);

    s.Draw_XianGangJin(200, 200, 5800, 200);
    // The dots run from 300 to 5700, ten in all, within the bar from 200 to 5800.
    for (float at = 300; at < 5800; at += 600) s.Draw_YuanDianGangJin(at, 200, 0, 1.7f);
    // The two bars mirror each other about x = 3000. Their feet start at 1900 and 4100, and they
    // rise at 2500 and 3500, 200 inside the column's faces.
    for (const float side : {-1, 1}) {
        float barX[] = {3000 + side * 1100, 3000 + side * 500, 3000 + side * 500}, barY[] = {450, 450, 4700};
        s.Draw_XianGangJin(3, barX, barY);
    }
    s.Draw_GangJin_BiaoZhu(5200, 200, 6, 22, 2, 1, Spaced(12, 200));
    s.Draw_PouXian(1000, 4400, 5000, 4400, L"1", 1, 1);
    s.Draw_ZhouFu(3000, 6400, 3000, -2000, L"A");

    // The chain breaks at the column's faces, giving 2300, 1400 and 2300, which add up to the
    // width of 6000.
    const float chainX[] = {0, 2300, 3700, 6000}, chainY[] = {-1100, -1100, -1100, -1100};
    s.m_fDimExtLen1 = s.m_fDimExtLen2 = 600;
    s.Draw_Dim_Points(4, chainX, chainY, 0, 1, 1);
    s.Draw_Dim_Polar(-900, 0, 1800, 90, 1, 0);
}

void DrawBeamSection(CBase_SGT& s) {
    CBase_SGT::CLiangZongJin top, bottom;
    top.m_nRowNum = bottom.m_nRowNum = 1;
    // m_nBarNum repeats the length of the list beside it, so a bar added to the list must be
    // counted here too.
    top.m_Rows[0] = {.m_nBarNum = 2, .m_Bars = {{PlainBar, 16, 0, 3}, {PlainBar, 16, 1, 3}}};
    bottom.m_nPosNum = 3;
    bottom.m_Rows[0] = {.m_nBarNum = 3, .m_Bars = {{PlainBar, 22, 0, 2}, {PlainBar, 22, 1, 2}, {PlainBar, 22, 2, 2}}};
    const CBase_SGT::CLiangGuJin stirrup = {2, PlainBar, 8, 150, 4};
    s.Draw_Liang_Section(0, 0, 15, 300, 650, 150, 120, 150, 120, 1, 1, 0, nullptr, L"2", &top, &bottom, nullptr,
                         nullptr, &stirrup, nullptr);
    s.Draw_LaJieJin(200, 2200, 1800, 2200, 0);
}

void DrawPilePlan(CBase_SGT& s) {
    s.Draw_Rect_C(5000, 5000, 0, 0, 0, s.m_fBiKuan[1]);
    s.Draw_RectGangJin_C(1400, 1400, 0, 0, 0, 2);
    s.Draw_Solid(-200, -200, 200, -200, -200, 200, 200, 200);
    // The centres go round the square from the lower left. Both loops share them, and the bar
    // label below takes the two from index 2, the upper pair.
    float pileX[] = {-1500, 1500, 1500, -1500}, pileY[] = {-1500, -1500, 1500, 1500};
    // The line type holds until it is set again. The circles therefore have a loop of their own,
    // and BYLAYER returns before the bars are drawn.
    s.SetCurLType(L"DASHED");
    for (int pile = 0; pile < 4; ++pile) s.Draw_Circle(pileX[pile], pileY[pile], 600, 300);
    s.SetCurLType(L"BYLAYER");
    for (int pile = 0; pile < 4; ++pile) s.Draw_DoNutGangJin(pileX[pile], pileY[pile], 380, 430);
    s.Draw_GangJin_BiaoZhu(3900, 3100, 2, pileX + 2, pileY + 2, 60, 2, 0, 5, Spaced(8, 100));

    s.Draw_AlignedDim(-2500, -2500, 2500, -2500, 0, -3300, nullptr, L"QV");
    // The steps are 1000, 3000 and 1000: from the cap's edge at -2500 to the piles at -1500 and
    // 1500, then to the other edge.
    const float chainX[] = {-3200, -3200, -3200, -3200}, chainY[] = {-2500, -1500, 1500, 2500};
    s.Draw_Dim_Points_deviz(4, chainX, chainY, L"QV", 0, 0, 0);
    s.Draw_Dim_Polar_deviz(3100, -1500, 3000, L"QV", L"3d", 90, 0, 0);
}

void DrawDetails(CBase_SGT& s) {
    s.Draw_Rect_LB(500, 5000, 2000, 0, 0);
    // The strip must be set before the two calls that follow, which don't name it themselves. Its
    // axis at x = 2250 is the middle of the rectangle from 2000 to 2500.
    s.Set_Para_Draw_Out_2PraLine(2250, 0, 2250, 1, 500);
    s.Draw_Line_Out_2PraLine(0, 4600, 4500, 4600);
    s.Draw_XianGangJin_Out_2PraLine(0, 3600, 4500, 3600);
    s.Draw_GJH_And_Text_Along_Line(2500, 3600, 4500, 3600, 6, 3, 1, Spaced(10, 150), 0, 100);
    s.Draw_Cut_Sym(2000, 0, 2500, 0);
    s.Draw_RectGangJin_LB_CutL(900, 2600, 300, 300, 0, 1300, 500);

    s.Draw_DimJiaoDu(3200, 500, 0, 50, L"50°", 20);
    // Colour 2 stays for the rest of this detail, so the load marks come last.
    s.SetCurColor(2);
    s.DrawArcArrow(7000, 3000, 1200, 20, 160, 0);
    s.Draw_Text_Along_Arc(7000, 3000, 1200, 0.35f, 2.8f, 2, 1, L"M=86kN·m", Text, -500);
    s.MoveTo(7000, 3600);
    // The arrow leaves the current point, so from 3600 it ends at 1200, where the arc below has
    // its centre.
    s.ArrowTo_Relative(0, -2400);
    s.Draw_Text_Along_Line_Exact(7000, 1200, 7000, 3600, 0.5f, 0, L"N=1200kN", Text, 100);
    s.Draw_PArc(7000, 1200, 700, 180, 360, 60, 60);
}

void DrawCharts(CBase_SGT& s) {
    float load[11], settlement[11];
    for (int i = 0; i <= 10; ++i) {
        load[i] = 200 * i;
        // The curve starts at 0 and ends at 2.2 * (exp(2.5) - 1), about 24.6, just within the axis
        // limit of 25. The load ends at 2000, exactly its limit.
        settlement[i] = 2.2f * (std::exp(i / 4.0f) - 1);
    }
    s.m_nAxisDecimalX = s.m_nAxisDecimalY = 0;
    s.Draw_Curve(0, 0, 11, load, settlement, 0, 2000, 0, 25, 7000, 4500, 4, 5, L"荷载", L"沉降", 1, 1, 0);

    const CArray<float, float> span = {0, 1, 2, 3, 4, 5, 6, 7}, moment = {-62, 5, 48, 66, 58, 30, -12, -70};
    s.Draw_XY({.fFactor = 1, .fLimit = -85, .fOrgX = 10, .fOrgY = 2.2f, .fMaxY = 90, .fHeight = 2.2f}, span, moment);
    // The base line is the chart's origin times a thousand: 10 and 2.2 become 10000 and 2200, and
    // a span of 7 ends at 17000.
    s.Draw_Line(10000, 2200, 17000, 2200);
}

void DrawKey(CBase_SGT& s) {
    s.Draw_RectGangJin_LB(1500, 900, 0, 0, 0);
    s.Draw_YuanDian(300, 300, 90);
    s.Draw_DoNut_RW(1200, 300, 120, 50);
    s.Draw_Point(750, 600);
    s.Draw_RectGangJin_C_CutL(700, 1600, 2700, 600, 0, 800, 400, 0);
    s.Draw_Rect_C_CutL(1000, 1900, 2700, 600, 0, 950, 400);

    const float tendonX[] = {4200, 5200, 6400, 7400}, tendonY[] = {900, 100, 100, 900};
    wchar_t strands[100];
    CBase_SGT::FormString_GJX_nqd(strands, 4, 15);
    s.Draw_Lines(4, tendonX, tendonY);
    s.Draw_Line_BiaoZhu(5300, 100, 5300, 700);
    s.Draw_Text_Along_Line(5300, 700, 6900, 700, 1, 0, strands, Text, 60);
    s.Draw_Text_Vertical_Line(7400, 0, 8400, 0, 2, 1, L"张拉端", Text, 0);
    s.Draw_Line_Rotate_Shift(0.9f, 7400, 900, 0, -250, 250, 0);
    s.Draw_PLine_Rotate_Shift(0.9f, 4200, 900, -250, 0, 250, 0, 80);

    s.Draw_3DFace(9000, 0, 10500, 0, 10900, 500, 9400, 500);
    s.MoveTo(9950, 1400);
    // An even width of 40 leads down to 700. The next piece narrows from 220 to nothing at 300,
    // which makes an arrowhead.
    s.PlineTo_Relative(0, -700, 40, 40);
    s.PlineTo(9950, 300, 220, 0);

    // Each position has two values, so the curve can jump there: at 2 it arrives with 30 and
    // leaves with 10. The outer zeros close it at both ends.
    const float span[] = {0, 2, 4, 6}, arriving[] = {0, 30, -10, -50}, leaving[] = {50, 10, -30, 0};
    s.m_nAxisDecimalX = s.m_nAxisDecimalY = 0;
    s.Draw_Curve2(12500, -500, 4, span, arriving, leaving, 0, 6, -60, 60, 4200, 2000, 3, 3, L"剪力", L"", 1, 1, 0);
}

}  // namespace

void DrawSampleSheet(CBase_SGT& sheet, const wchar_t* patternFile) {
    // The line types go in first, because the pile plan selects DASHED by name.
    sheet.Add_Default_LineType();
    sheet.SetCurColor(7);
    sheet.m_fZiGao[3] = 450;
    sheet.Draw_TuKuang(0, 0, 3, 0, 0);
    sheet.SetCurStyle(L"HZ");
    sheet.Draw_Text(35000, 2750, 450, 0, L"基础详图");

    sheet.m_fTuMingTextHeight = 450;
    // Detail calls its function with the sheet alone, so a lambda brings in the pattern file.
    Detail(sheet, 5500, 21000, L"基础剖面图", {3000, -4000}, [&](CBase_SGT& s) { DrawElevation(s, patternFile); });
    Detail(sheet, 20000, 22300, L"梁截面", {1000, -5300}, DrawBeamSection);
    Detail(sheet, 33500, 23800, L"承台平面图", {0, -6800}, DrawPilePlan);
    Detail(sheet, 5000, 8000, L"节点详图", {4000, -1800}, DrawDetails);
    Detail(sheet, 19000, 8500, L"沉降曲线与弯矩图", {8500, -2300}, DrawCharts);
    Detail(sheet, 4000, 2900, L"图例", {8000, -1300}, DrawKey);
}
