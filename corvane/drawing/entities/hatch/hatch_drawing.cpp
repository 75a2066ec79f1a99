// Draws a hatch.
#include <corvane/drawing/entities/hatch/hatch.h>

#include <corvane/drawing/entities/pointer_list_view.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/render/visible_area.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/plane/transforms.h>

#include <cmath>
#include <complex>

namespace Corvane {
namespace {

using Outline = ACAD_HATCH::HATCH_BOUNDARY_DATA::HATCH_POLYLINE_DATA;

/// The boundary as a polygon on the device, each arc cut into equal steps.
std::vector<POINT> DevicePolygon(const Outline& outline, CFCoor& coor, double dx, double dy) {
    constexpr int ArcSteps = 30;
    const int count = outline.VertexCount();
    const auto vertex = [&](int i) { return std::complex(outline.m_arrX[i % count], outline.m_arrY[i % count]); };
    std::vector<POINT> polygon;
    const auto add = [&](std::complex<double> p) { polygon.push_back(ToDevice(coor, {p.real(), p.imag()}, dx, dy)); };
    for (int i = 0; i < count; ++i) {
        add(vertex(i));
        const double halfSweep = 2 * std::atan(outline.Bulge(i));
        if (halfSweep == 0) continue;
        // Measured by chords from the vertex, which stays exact however flat the arc is.
        for (int step = 1; step < ArcSteps; ++step) {
            const double half = halfSweep * step / ArcSteps;
            const double share = std::sin(half) / std::sin(halfSweep);
            add(vertex(i) + (vertex(i + 1) - vertex(i)) * share * std::polar(1.0, half - halfSweep));
        }
    }
    return polygon;
}

bool IsOnDevice(CDC& dc, CFCoor& coor, const CFRect& extent, double dx, double dy) {
    const POINT first = ToDevice(coor, {extent.minX, extent.minY}, dx, dy);
    const POINT second = ToDevice(coor, {extent.maxX, extent.maxY}, dx, dy);
    CSafeDC device(&dc);
    device.SetLimit(0);
    return !device.LimitBox().Rejects(first.x, first.y, second.x, second.y);
}

/// False when the polygon is empty.
bool MakeRegion(CRgn& region, const std::vector<POINT>& polygon) {
    return polygon.size() >= 3 && region.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), WINDING);
}

}  // namespace

void ACAD_HATCH::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    // A region costs time for each of its rows. The margin spares most outlines the rounding of a cut.
    constexpr double Margin = 256;
    if (dc->IsMetaFile()) return;
    const COLORREF colour = DrawingColour(dc, m_nColor);
    const CFRect extent = GetFRect();
    if (!IsOnDevice(*dc, *coor, extent, dx, dy)) return;
    std::vector<POINT> polygon =
        VisibleDeviceArea(*dc).Grown(Margin).CutPolygon(DevicePolygon(m_Boundary.m_Polyline, *coor, dx, dy));

    CRgn region;
    if (_wcsicmp(m_szPatternName, L"solid") == 0) {
        CBrush brush(colour);
        if (MakeRegion(region, polygon)) dc->FillRgn(&region, &brush);
        return;
    }

    // Unlike everything else, a clip region is given in the units of the output device.
    LPtoDP(dc->m_hDC, polygon.data(), static_cast<int>(polygon.size()));
    if (!MakeRegion(region, polygon)) return;
    bool complete = false;
    {
        const StrokePen pen(*dc, GetPenStyle(), colour);
        const ScopedDCState state(*dc);
        dc->SelectClipRgn(&region, RGN_AND);
        complete = DrawFamilies(*dc, *coor, extent, dx, dy);
    }
    if (complete) return;
    const KeptBinding binding;
    tell_error(Report::Note, L"注意：显示比例太小！");
}

/// False when it stops at a family that is too fine.
bool ACAD_HATCH::DrawFamilies(CDC& dc, CFCoor& coor, const CFRect& extent, double dx, double dy) const {
    constexpr double FinestSpacing = 0.1;
    constexpr double RightAngle = 90;
    for (HATCH_PATTERN_DATA family : PointerListView<HATCH_PATTERN_DATA>(m_PatternList)) {
        family.m_dOffsetX = -family.m_dOffsetX;
        family.m_dOffsetY = -family.m_dOffsetY;
        rotate_coordinate(Radians(family.m_dAngle), &family.m_dOffsetX, &family.m_dOffsetY);
        if (!(std::abs(family.m_dOffsetY * m_dPatternScale) >= FinestSpacing)) return false;
        HATCH_PATTERN_DATA::DrawPattern(&dc, &family, &extent, &coor, dx, dy);
        if (m_nDoubleFlag != 1) continue;
        family.m_dAngle += RightAngle;
        HATCH_PATTERN_DATA::DrawPattern(&dc, &family, &extent, &coor, dx, dy);
    }
    return true;
}

}  // namespace Corvane
