// The footing's section with its pressure diagram, and its plan with the pressure field. Drawings are in millimetres.
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/framework/core/format.h>
#include <corvane/geometry/angles.h>
#include <corvane/view3d/field/field.h>

#include <algorithm>
#include <cmath>

#include "footing.h"

using Corvane::Format;

namespace {

// Draws either sketch of the footing from the input and m_result, so Calculate comes first.
// MakeJianTu picks a scale and passes it down as the size of one paper millimetre, which sizes
// text, gaps and dimension offsets, while the footing itself is drawn in real millimetres.
// PressureAt gives both the section's arrows and the plan's field their values.
constexpr float Millimetres = 1000;
constexpr int OutlineColour = 7, LoadColour = 1;

/// The pressure at x metres from the centre, towards the loaded edge.
double PressureAt(double x, double diameter, const Pressures& p) {
    // A straight line from greatest at the loaded edge to least at the end of the contact width.
    // For 258.7 and 49.1 over 3.6 m, the centre gets 258.7 - 209.6 * 1.8 / 3.6 = 153.9. Beyond a
    // shorter contact width the line turns negative, and the ground can't pull, so it is cut to 0.
    return std::max(p.greatest - (p.greatest - p.least) * (diameter / 2 - x) / p.contact, 0.0);
}

void DrawArrow(CBase_SGT& sheet, float x, float fromY, float toY) {
    sheet.MoveTo(x, fromY);
    sheet.ArrowTo(x, toY);
}

/// `mm` is a millimetre of paper. The base lies at y = 0.
void DrawSection(CBase_SGT& sheet, const FootingData::Input& in, float mm) {
    const float r = in.diameter / 2 * Millimetres, h = in.thickness * Millimetres;
    const float ground = in.depth * Millimetres, c = in.column / 2 * Millimetres, top = std::max(ground, h) + 5 * mm;
    sheet.SetCurColor(OutlineColour);
    sheet.Draw_Rect_LB(2 * r, h, -r, 0, 0, 0.4f * mm);
    sheet.Draw_Rect_LB(2 * c, top - h, -c, h, 0, 0.4f * mm);
    for (const float side : {-1.f, 1.f}) sheet.Draw_Line(side * c, ground, side * (r + 6 * mm), ground);

    sheet.m_fDimOffset = 7 * mm;
    sheet.Draw_Dim_Points(r, 0, r, h, 1, 1);
    sheet.Draw_Dim_Points(r + 7 * mm, 0, r + 7 * mm, ground, 1, 1);
    // The pressure diagram reaches 2 + 15 = 17 mm below the base, so the diameter is dimensioned
    // farther out.
    sheet.m_fDimOffset = 27 * mm;
    sheet.Draw_Dim_Points(-r, 0, r, 0, 1, 1);

    sheet.SetCurColor(LoadColour);
    DrawArrow(sheet, 0, top + 12 * mm, top);
    sheet.Draw_Text(2 * mm, top + 9 * mm, 3 * mm, 0, Format(L"Fk = %.1f kN", in.force));
    sheet.Draw_Text(2 * mm, top + 3 * mm, 3 * mm, 0, Format(L"Mk = %.1f kN.m", in.moment));
}

void DrawPressureDiagram(CBase_SGT& sheet, double diameter, const Pressures& p, float mm) {
    constexpr int Arrows = 10;
    const float r = diameter / 2 * Millimetres, base = -2 * mm;
    // Scales the greatest pressure to 15 mm of paper, whatever its value; it must be finite and
    // above zero.
    const auto level = [&](double pressure) { return static_cast<float>(base - 15 * mm * pressure / p.greatest); };
    const float start = r - p.contact * Millimetres;
    sheet.SetCurColor(LoadColour);
    sheet.Draw_Line(-r, base, r, base);
    sheet.Draw_Line(start, level(p.least), r, level(p.greatest));
    for (int step = 0; step <= Arrows; ++step) {
        const float x = -r + 2 * r * step / Arrows, y = level(PressureAt(x / Millimetres, diameter, p));
        // An arrow no longer than its head is left out.
        if (base - y > sheet.m_fArrowLen) DrawArrow(sheet, x, y, base);
    }
    sheet.Draw_Text(-r - 20 * mm, base - 5 * mm, 3 * mm, 0, Format(L"%.1f kPa", p.least));
    sheet.Draw_Text(r + 3 * mm, level(p.greatest), 3 * mm, 0, Format(L"%.1f kPa", p.greatest));
}

void FillField(CChang& field, double diameter, const Pressures& p) {
    constexpr int Rings = 8, Sectors = 48;
    const auto node = [&](int ring, int sector) {
        const double radius = diameter / 2 * ring / Rings, angle = Corvane::TwoPi * sector / Sectors;
        const double x = radius * std::cos(angle);
        return CFPoint(x, radius * std::sin(angle), PressureAt(x, diameter, p));
    };
    for (int ring = 0; ring < Rings; ++ring) {
        for (int sector = 0; sector < Sectors; ++sector) {
            const CFPoint outer[] = {node(ring, sector), node(ring + 1, sector), node(ring + 1, sector + 1)};
            const CFPoint inner[] = {outer[0], outer[2], node(ring, sector + 1)};
            field.AddTri(outer);
            // At the centre the inner triangle has two corners in one point, so ring 0 gets only
            // the outer ones: 48 there and 96 in each other ring.
            if (ring > 0) field.AddTri(inner);
        }
    }
}

void DrawPlan(CBase_SGT& sheet, const FootingData::Input& in, float mm) {
    const float r = in.diameter / 2 * Millimetres;
    sheet.SetCurColor(OutlineColour);
    sheet.Draw_Circle(0, 0, r);
    sheet.Draw_Circle(0, 0, in.column / 2 * Millimetres);
    sheet.Draw_Line(-r - 35 * mm, 0, r + 4 * mm, 0);  // Long enough to leave room for the legend.
    sheet.Draw_Line(0, -r - 4 * mm, 0, r + 4 * mm);
}

}  // namespace

int FootingCalculation::MakeJianTu(int sketch, CBase_SGT* drawing, CChang* field) {
    if (sketch != Section && sketch != Plan) return NoSketch;
    const FootingData::Input& in = m_data.input;
    // Lets the larger of the diameter and 1.5 times the depth span 70 mm of paper: by default 3.6
    // * 1000 / 70 = 51.4 drawing units to a millimetre.
    const float scale = std::max(in.diameter, 1.5 * in.depth) * Millimetres / 70;
    drawing->SetBiLiChi(scale);
    drawing->m_fDimTextHeight = 3 * scale;
    drawing->m_fDimExtLen1 = drawing->m_fDimExtLen2 = 5 * scale;
    wcscpy(drawing->m_strDimColor, L"7");
    if (sketch == Section)
        DrawSection(*drawing, in, scale);
    else
        DrawPlan(*drawing, in, scale);

    // An overturned footing has no finite pressures to draw, so only its outlines, dimensions and
    // loads remain.
    if (m_result.overturns) return 1;
    if (sketch == Section) DrawPressureDiagram(*drawing, in.diameter, m_result, scale);
    if (field) FillField(*field, in.diameter, m_result);
    return 1;
}
