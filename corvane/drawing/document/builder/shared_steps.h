// What the two builders do alike.
#pragma once

#include <corvane/drawing/document/dxf.h>

#include <vector>

namespace Corvane {

inline constexpr wchar_t ChineseStyle[] = L"HZ";
inline constexpr float WidthFactor = 0.75f;

/// Stores a name, unless it is null or too long.
void SetName(wchar_t (&field)[100], const wchar_t* name);
/// Starts a drawing in memory with the text style for Chinese.
void StartTemplate(DXF& drawing);
void AddDefaultLinetypes(DXF& drawing);
/// Multiplies each width once, also where both lists are one. Either may be null.
void ScaleWidths(int count, float* startWidths, float* endWidths, float scale);

/// The vertex arrays of an arc drawn as a polyline, from the end angle back to the start angle (degrees). An arc of a
/// whole turn or more is the whole circle, in two halves, since one bulge can't describe it. An arc of more than half a
/// turn whose ends lie too near each other for floats to give back its radius is written as its two halves too.
struct PolylineArc {
    PolylineArc(const CFPoint& centre, float radius, float startAngle, float endAngle);
    ACAD_POLYLINE* Write(DXF& drawing, float startWidth, float endWidth, const wchar_t* layer, const wchar_t* colour,
                         const wchar_t* linetype) const;

    /// Whether the first two vertices, as floats, and the first bulge give back the radius.
    bool HoldsItsRadius(float radius) const;

    int count = 2;
    float x[3], y[3], z[3], bulges[3];
};

template <class Environment>
int PopEnvironment(Environment& current, std::vector<Environment>& saved) {
    if (saved.empty()) return 0;
    current = saved.back();
    saved.pop_back();
    return 1;
}

}  // namespace Corvane
