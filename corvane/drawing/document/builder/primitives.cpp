// The single entities of a construction drawing, and its pen.
#include <corvane/drawing/document/builder/drafting.h>
#include <corvane/drawing/document/builder/shared_steps.h>

using namespace Corvane;

namespace {

// Turns builder coordinates into entities. The drawing methods run their points through
// Convert_XY, scale radii by m_fScale, add m_fRotate to angles, and pass the result on with the
// current layer and, for nearly all kinds, the current colour. The pen methods keep their position
// in builder coordinates and go through the drawing methods, so the transform is applied once.
// Rings and dots are built as closed wide polylines.
template <class Writer>
auto* WriteCorners(CBase_SGT& builder, Writer write, std::array<CFPoint, 4> corners) {
    for (CFPoint& corner : corners) builder.Convert_XY(corner.x, corner.y);
    const auto& [a, b, c, d] = corners;
    return (builder.*write)(a.x, a.y, 0, b.x, b.y, 0, c.x, c.y, 0, d.x, d.y, 0, builder.m_strLayer, builder.m_strColor,
                            builder.m_strLType);
}

/// The outline's coordinates after the transform.
template <class Real>
std::pair<CArray<Real, Real>, CArray<Real, Real>> Placed(const CBase_SGT& builder, CArray<Real, Real> x,
                                                         CArray<Real, Real> y) {
    // x and y are copies, so the caller's outline stays as it was. y needs at least as many values
    // as x; any surplus is cut off below.
    for (int i = 0; i < x.GetSize(); ++i) builder.Convert_XY(x[i], y[i]);
    y.SetSize(x.GetSize());
    return {std::move(x), std::move(y)};
}

template <class Real>
ACAD_HATCH* DrawPlacedHatch(CBase_SGT& builder, const CArray<Real, Real>& x, const CArray<Real, Real>& y,
                            const CArray<Real, Real>& bulges, const wchar_t* patternFile, const wchar_t* pattern,
                            Real angle, Real scale, bool doubled, bool associative, int style) {
    const auto [placedX, placedY] = Placed(builder, x, y);
    // The pattern turns with the outline, but its scale is passed on without m_fScale. Bulges need
    // no change, since a bulge depends on the arc's angle alone and survives turning and even
    // scaling.
    return builder.Write_Hatch(placedX, placedY, bulges, patternFile, pattern, angle + builder.m_fRotate, scale,
                               doubled, associative, style, builder.m_strLayer, builder.m_strColor);
}

}  // namespace

ACAD_POLYLINE* Corvane::DrawWidePolyline(CBase_SGT& builder, const std::vector<CFPoint>& points, float width,
                                         bool closed, float bulge) {
    std::vector<float> x, y, bulges(points.size(), bulge), widths(points.size(), width);
    // Builds arrays of its own because Draw_Pline transforms the coordinates in place. Fewer than
    // two points give a null result there.
    for (const CFPoint& point : points) {
        x.push_back(point.x);
        y.push_back(point.y);
    }
    return builder.Draw_Pline(points.size(), x.data(), y.data(), bulges.data(), closed, widths.data(), widths.data());
}

ACAD_POINT* CBase_SGT::Draw_Point(float x, float y) {
    Convert_XY(x, y);
    return Write_Point(x, y, 0, m_strLayer);
}

ACAD_LINE* CBase_SGT::Draw_Line(float x1, float y1, float x2, float y2, float ltScale) {
    Convert_XY(x1, y1);
    Convert_XY(x2, y2);
    return Write_Line(x1, y1, 0, x2, y2, 0, ltScale, m_strLayer, m_strColor, m_strLType);
}

void CBase_SGT::Draw_Lines(int count, const float* x, const float* y) {
    // Draw_Line converts its own copies, so the arrays stay unchanged here, unlike in the array
    // form of Draw_Pline. A null array or fewer than two points draws nothing.
    for (int i = 1; x && y && i < count; ++i) Draw_Line(x[i - 1], y[i - 1], x[i], y[i]);
}

ACAD_CIRCLE* CBase_SGT::Draw_Circle(float x, float y, float radius, float ltScale) {
    Convert_XY(x, y);
    // The radius takes the scale but no turn, as rotation leaves a circle's shape alone.
    return Write_Circle(x, y, 0, radius * m_fScale, ltScale, m_strLayer, m_strColor, m_strLType);
}

ACAD_ARC* CBase_SGT::Draw_Arc(float x, float y, float radius, float startAngle, float endAngle, float ltScale) {
    Convert_XY(x, y);
    // The angles are in degrees, like m_fRotate, and are turned with the centre so that the arc
    // keeps its place relative to other entities.
    return Write_Arc(x, y, 0, radius * m_fScale, startAngle + m_fRotate, endAngle + m_fRotate, ltScale, m_strLayer,
                     m_strColor, m_strLType);
}

ACAD_POLYLINE* CBase_SGT::Draw_Pline(double x1, double y1, double x2, double y2, double startWidth, double endWidth,
                                     double ltScale) {
    Convert_XY(x1, y1);
    Convert_XY(x2, y2);
    // Widths follow m_fWidthScale and not m_fScale, so a stroke can keep its paper width while its
    // points are scaled.
    return Write_Pline(x1, y1, 0, x2, y2, 0, startWidth * m_fWidthScale, endWidth * m_fWidthScale, ltScale, m_strLayer,
                       m_strColor, m_strLType);
}

ACAD_POLYLINE* CBase_SGT::Draw_Pline(int count, float* x, float* y, const float* bulges, int closed, float* startWidths,
                                     float* endWidths, float ltScale) {
    if (count < 2 || !x || !y) return nullptr;
    // This overwrites the caller's arrays: passing the same ones again would transform them twice.
    // The widths follow m_fScale here, and the overload without widths passes null for them.
    for (int i = 0; i < count; ++i) Convert_XY(x[i], y[i]);
    ScaleWidths(count, startWidths, endWidths, m_fScale);
    return Write_Pline(count, x, y, nullptr, bulges, closed, startWidths, endWidths, ltScale, m_strLayer, m_strColor,
                       m_strLType);
}

ACAD_POLYLINE* CBase_SGT::Draw_Pline(int count, float* x, float* y, int closed, float ltScale) {
    return Draw_Pline(count, x, y, nullptr, closed, nullptr, nullptr, ltScale);
}

ACAD_POLYLINE* CBase_SGT::Draw_PArc(float x, float y, float radius, float startAngle, float endAngle, float startWidth,
                                    float endWidth) {
    Convert_XY(x, y);
    // The centre is already converted, so the radius and both angles get their share of the
    // transform here.
    return PolylineArc({x, y}, radius * m_fScale, startAngle + m_fRotate, endAngle + m_fRotate)
        .Write(*this, startWidth, endWidth, m_strLayer, m_strColor, m_strLType);
}

ACAD_SOLID* CBase_SGT::Draw_Solid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    return WriteCorners(*this, &DXF::Write_Solid, {{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}});
}

ACAD_3DFACE* CBase_SGT::Draw_3DFace(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    return WriteCorners(*this, &DXF::Write_3DFace, {{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}});
}

ACAD_POLYLINE* CBase_SGT::Draw_DoNut(float x, float y, float innerRadius, float outerRadius) {
    constexpr float HalfCircle = 1;
    // The polyline runs midway between the radii and its width fills the ring: 4 and 6 give a
    // radius of 5 and a width of 2. The absolute value lets the radii come in either order.
    const float radius = (innerRadius + outerRadius) / 2;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. Two vertices
    // and the closing segment make the full ring.
    return DrawWidePolyline(*this, {{x, y + radius}, {x, y - radius}}, std::abs(outerRadius - innerRadius), true,
                            HalfCircle);
}

ACAD_POLYLINE* CBase_SGT::Draw_DoNut_RW(float x, float y, float radius, float width) {
    // The width is split evenly about the radius: 5 with width 2 becomes the ring from 4 to 6.
    return Draw_DoNut(x, y, radius - width / 2, radius + width / 2);
}

ACAD_POLYLINE* CBase_SGT::Draw_YuanDian(float x, float y, float radius) {
    // An inner radius of 0 fills the disc: for radius 10 the polyline runs at 5 with a width of
    // 10.
    return Draw_DoNut(x, y, 0, radius);
}

ACAD_HATCH* CBase_SGT::Draw_Hatch(const CArray<float, float>& x, const CArray<float, float>& y,
                                  const CArray<float, float>& bulges, const wchar_t* patternFile,
                                  const wchar_t* pattern, float angle, float scale, bool doubled, bool associative,
                                  int style) {
    return DrawPlacedHatch(*this, x, y, bulges, patternFile, pattern, angle, scale, doubled, associative, style);
}

ACAD_HATCH* CBase_SGT::Draw_Hatch(const CArray<double, double>& x, const CArray<double, double>& y,
                                  const CArray<double, double>& bulges, const wchar_t* patternFile,
                                  const wchar_t* pattern, double angle, double scale, bool doubled, bool associative,
                                  int style) {
    return DrawPlacedHatch(*this, x, y, bulges, patternFile, pattern, angle, scale, doubled, associative, style);
}

void CBase_SGT::MoveTo(float x, float y) {
    // The position is stored untransformed, so a change of origin, scale or rotation before the
    // next LineTo also moves where that line starts.
    m_fCurX = x;
    m_fCurY = y;
}

void CBase_SGT::MoveTo_Relative(float dx, float dy) {
    MoveTo(m_fCurX + dx, m_fCurY + dy);
}

ACAD_LINE* CBase_SGT::LineTo(float x, float y) {
    // exchange hands over the old position as the start and stores the new one, so successive
    // calls join up: from (0, 0), LineTo(10, 0) and LineTo(10, 5) share the point (10, 0).
    return Draw_Line(std::exchange(m_fCurX, x), std::exchange(m_fCurY, y), x, y);
}

ACAD_LINE* CBase_SGT::LineTo_Relative(float dx, float dy) {
    return LineTo(m_fCurX + dx, m_fCurY + dy);
}

ACAD_POLYLINE* CBase_SGT::PlineTo(float x, float y, float startWidth, float endWidth) {
    // The pen moves on in the same way as in LineTo, so lines and wide strokes can be mixed in one
    // chain.
    return Draw_Pline(std::exchange(m_fCurX, x), std::exchange(m_fCurY, y), x, y, startWidth, endWidth);
}

ACAD_POLYLINE* CBase_SGT::PlineTo_Relative(float dx, float dy, float startWidth, float endWidth) {
    return PlineTo(m_fCurX + dx, m_fCurY + dy, startWidth, endWidth);
}

void CBase_SGT::ArrowTo(float x, float y) {
    // The position is updated before the arrow is drawn, so the next pen call continues from the
    // arrow's end point.
    DrawLineArrow(std::exchange(m_fCurX, x), std::exchange(m_fCurY, y), x, y);
}

void CBase_SGT::ArrowTo_Relative(float dx, float dy) {
    // The target is worked out from the old position before ArrowTo replaces it.
    ArrowTo(m_fCurX + dx, m_fCurY + dy);
}
