// What the two builders do alike.
#include <corvane/drawing/document/builder/shared_steps.h>
#include <corvane/geometry/angles.h>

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
        return;
    }
    const double turn = sweep > 0 ? 180 : -180, halfCircle = sweep > 0 ? -1 : 1;
    addVertex(endAngle, halfCircle);
    addVertex(endAngle - turn, halfCircle);
    addVertex(endAngle, 0);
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
