// What the two builders do alike.
#include <corvane/drawing/document/builder/shared_steps.h>
#include <corvane/geometry/angles.h>

#include <algorithm>
#include <cmath>

namespace Corvane {

void SetName(wchar_t (&field)[100], const wchar_t* name) {
    if (name && std::wcslen(name) < std::size(field) - 1) std::wmemmove(field, name, std::wcslen(name) + 1);
}

void StartTemplate(DXF& drawing) {
    drawing.New_MemDxf();
    drawing.Add_STyle(ChineseStyle, L"txt", L"hztxt", 0, WidthFactor);
}

void AddDefaultLinetypes(DXF& drawing) {
    constexpr float Dashed[] = {0.5f, -0.5f}, Dot[] = {0, -0.5f}, DashDot[] = {0.5f, -0.25f, 0, -0.25f};
    drawing.Add_LType(L"DASHED", L"- - - - -", std::size(Dashed), 1, Dashed, 1);
    drawing.Add_LType(L"DOT", L".........", std::size(Dot), 0.5f, Dot, 1);
    drawing.Add_LType(L"DASHDOT", L"- . - . - . - . -", std::size(DashDot), 1, DashDot, 1);
}

void ScaleWidths(int count, float* startWidths, float* endWidths, float scale) {
    for (float* widths : {startWidths, endWidths == startWidths ? nullptr : endWidths})
        for (int i = 0; widths && i < count; ++i) widths[i] *= scale;
}

PolylineArc::PolylineArc(const CFPoint& centre, float radius, float startAngle, float endAngle)
    : x{}, y{}, z{centre.z, centre.z, centre.z}, bulges{} {
    const float sweep = endAngle - startAngle;
    const auto addVertex = [&](double degrees, double bulge) {
        x[count] = centre.x + radius * std::cos(Radians(degrees));
        y[count] = centre.y + radius * std::sin(Radians(degrees));
        bulges[count++] = static_cast<float>(bulge);
    };
    count = 0;
    if (!(std::abs(sweep) >= 360)) {
        addVertex(endAngle, -std::tan(Radians(sweep) / 4));
        addVertex(startAngle, 0);
        if (!(std::abs(sweep) > 180) || HoldsItsRadius(radius)) return;
        count = 0;
    }
    // Each half has a chord as long as the radius or longer, which floats hold at any place; its ends are taken
    // within one turn, so that an angle of many turns keeps them apart.
    const double whole = std::clamp(double{sweep}, -360.0, 360.0), end = std::fmod(double{endAngle}, 360.0);
    const double bulge = -std::tan(Radians(whole) / 8);
    addVertex(end, bulge);
    addVertex(end - whole / 2, bulge);
    addVertex(end - whole, 0);
}

bool PolylineArc::HoldsItsRadius(float radius) const {
    // The radius that another program finds from the chord and bulge as written.
    constexpr double Precision = 1e-4;
    const double chord = std::hypot(double{x[1]} - x[0], double{y[1]} - y[0]), bulge = std::abs(double{bulges[0]});
    const double found = chord * (1 + bulge * bulge) / (4 * bulge);
    return std::abs(found - std::abs(radius)) <= Precision * std::abs(radius);
}

ACAD_POLYLINE* PolylineArc::Write(DXF& drawing, float startWidth, float endWidth, const wchar_t* layer,
                                  const wchar_t* colour, const wchar_t* linetype) const {
    // Halves of a circle taper as the whole arc would.
    const float middle = (startWidth + endWidth) / 2;
    const float startWidths[] = {startWidth, count == 2 ? startWidth : middle, endWidth};
    const float endWidths[] = {count == 2 ? endWidth : middle, endWidth, endWidth};
    return drawing.Write_Pline(count, x, y, z, bulges, 0, startWidths, endWidths, 1, layer, colour, linetype);
}

}  // namespace Corvane
