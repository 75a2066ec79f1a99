// The colour maps of a field: the relief, the base map, the system-shaded map and the OpenGL triangles.
#include <corvane/drawing/entities/render/shx.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/view3d/field/raster.h>

#include <GL/gl.h>

using namespace Corvane;

namespace {

constexpr POINT kLegendCorner = {10, 10};
constexpr float kShadedMapFactor = 1000;
constexpr double kMostBaseMapPixels = 1 << 27;

std::vector<float> ValuesOf(const CChang& field, int index, float scale) {
    std::vector<float> values(field.m_arrayNode.GetSize());
    std::ranges::transform(field.m_arrayNode, values.begin(),
                           [&](const CChangNode& node) { return node.Value(index) * scale; });
    return values;
}

std::vector<CPoint> Projected(const std::vector<CFPoint>& world, const CFCoor& view) {
    std::vector<CPoint> points(world.size());
    std::ranges::transform(world, points.begin(), [&](const CFPoint& point) { return view.FPtoDP(point); });
    return points;
}

void KeepTrianglesThatReach(DeviceMesh& mesh, const CRect& area) {
    std::erase_if(mesh.triangles, [&](const CornerIndices& corners) {
        const CRect bounds = mesh.Bounds(corners);
        return bounds.left > area.right || bounds.top > area.bottom || bounds.right < area.left ||
               bounds.bottom < area.top;
    });
}

void SortFarToNear(std::vector<CornerIndices>& triangles, const std::vector<CFPoint>& world, const CFCoor& view) {
    std::vector<CornerIndices> sorted;
    sorted.reserve(triangles.size());
    for (const TriangleDepth& entry : ByDepth(triangles, world, view)) sorted.push_back(triangles[entry.triangle]);
    triangles = std::move(sorted);
}

/// The nodes with the extent stretched over a bitmap.
std::vector<CPoint> Stretched(const std::vector<CFPoint>& world, const CFRect& extent, int width, int height) {
    const auto pixel = [](float share, int size) { return std::clamp(SaturatedInt(share * size), 0, size); };
    std::vector<CPoint> points;
    for (const CFPoint& point : world)
        points.emplace_back(pixel((point.x - extent.minX) / extent.Width(), width),
                            pixel((extent.maxY - point.y) / extent.Height(), height));
    return points;
}

COLORREF ShadeOf(const CChang98& field, float value, ValueRange range) {
    const bool twoColours = field.m_crMinColor != RGB(0, 0, 0) || field.m_crMaxColor != RGB(255, 255, 255);
    const double offset = static_cast<double>(value) - range.min;
    const int hue = HueStep(offset, range.Span()), grey = hue / 6;
    const COLORREF base = field.m_bAciColor ? ClassColour(offset, range.Span())
                          : twoColours      ? RGB(grey, grey, grey)
                                            : HueColour(hue);
    const auto channel = [&](int shift) {
        const int low = field.m_crMinColor >> shift & 0xFF, high = field.m_crMaxColor >> shift & 0xFF;
        return static_cast<BYTE>((high - low) / 255.0 * (base >> shift & 0xFF) + low);
    };
    return RGB(channel(0), channel(8), channel(16));
}

void Shade(CDC& dc, const CChang98& field, const DeviceMesh& mesh, ValueRange range) {
    std::vector<TRIVERTEX> vertices;
    for (size_t node = 0; node < mesh.points.size(); ++node) {
        const COLORREF colour = ShadeOf(field, mesh.values[node], range);
        const auto wide = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
        vertices.push_back({mesh.points[node].x, mesh.points[node].y, wide(GetRValue(colour)), wide(GetGValue(colour)),
                            wide(GetBValue(colour)), 0});
    }
    std::vector<GRADIENT_TRIANGLE> triangles;
    for (const auto& [a, b, c] : mesh.triangles) triangles.push_back({ULONG(a), ULONG(b), ULONG(c)});
    GradientFill(dc, vertices.data(), vertices.size(), triangles.data(), triangles.size(), GRADIENT_FILL_TRIANGLE);
}

void WriteExtremes(CDC& dc, ValueRange range, float factor) {
    constexpr int kLeft = 50, kTop = 40, kBottom = 296, kHeight = 12;
    const ScopedSelection pen(dc, dc.IsPrinting() ? BLACK_PEN : WHITE_PEN);
    for (const auto& [y, value] : {std::pair(kTop, range.min), std::pair(kBottom, range.max)})
        G_ShapeFont.DrawTxtShx(&dc, SaturatedInt(kLeft * factor), SaturatedInt(y * factor), Format(L"%.1f", value),
                               kHeight * factor, 0, 0.75f, 1);
}

}  // namespace

int CChang::Draw_CaiSeTu(CDC* pDC, CRect* pArea, CFCoor* pCoor, int legend, float factor) {
    m_b3D = 1;
    if (m_arrayNode.IsEmpty() || !pDC || !pArea || !pCoor) return 0;
    const auto [min, max] = RangeOf(*this, ValueInUse());
    const ValueRange range = {min * m_fValueScale, max * m_fValueScale};
    const std::vector<CFPoint> world =
        m_bSurfaceMode ? Relief(*this, factor, 0, factor)
                       : Relief(*this, factor, m_nCurValue, m_fValueScale * factor * m_fHeightScale);
    const PaintArea size(*pDC, *pArea);
    const CRect area(pArea->TopLeft(), CSize(size.width, size.height));

    DeviceMesh mesh = {Projected(world, *pCoor), ValuesOf(*this, ValueInUse(), m_fValueScale),
                       DrawableTriangles(*this)};
    KeepTrianglesThatReach(mesh, area);
    SortFarToNear(mesh.triangles, world, *pCoor);
    PaintMesh(*pDC, CRect(0, 0, WrappingSum(area.right, 1), WrappingSum(area.bottom, 1)), mesh,
              Colouring(*this, range));

    if (m_bDrawTuLi && legend == 1) {
        DrawLegend(*pDC, *pArea, *pCoor, range.min, range.max, kLegendCorner);
        RecordLegendColours();
    }
    return 1;
}

void CChang::DrawBaseMap(CDC* pReference, CDC* pMemory, CFCoor* pCoor, int& width, int& height, float factor) {
    if (!pReference || !pMemory || !pCoor) return;
    const CFRect nodes = GetFRect();
    const CFRect extent(nodes.minX * factor, nodes.minY * factor, nodes.maxX * factor, nodes.maxY * factor);
    const CRect onDevice = pCoor->FPtoDP(extent);
    width = onDevice.Width();
    height = onDevice.Height();
    pMemory->DeleteDC();
    pMemory->CreateCompatibleDC(pReference);
    if (width < 1 || height < 1 || static_cast<double>(width) * height > kMostBaseMapPixels) return;
    if (!pMemory->AdoptBitmap(CreateCompatibleBitmap(*pReference, width, height))) return;

    DeviceMesh mesh = {Stretched(Relief(*this, factor, 0, 0), extent, width, height), ValuesOf(*this, ValueInUse(), 1),
                       DrawableTriangles(*this)};
    if (m_b3D) SortFarToNear(mesh.triangles, Relief(*this, 1, m_nCurValue, 1), *pCoor);
    PaintMesh(*pMemory, CRect(0, 0, width, height), mesh, Colouring(*this, RangeOf(*this, ValueInUse())));
}

int CChang98::Draw_CaiSeTu(CDC* pDC, CRect* pArea, CFCoor* pCoor, int, float) {
    if (!pDC || !pArea || !pCoor) return 0;
    const PaintArea size(*pDC, *pArea);
    DeviceMesh mesh = {Projected(Relief(*this, kShadedMapFactor, 0, 0), *pCoor), ValuesOf(*this, m_nCurValue, 1),
                       DrawableTriangles(*this)};
    KeepTrianglesThatReach(mesh, CRect(0, 0, size.width, size.height));
    if (mesh.triangles.empty()) return 0;

    const ValueRange range = RangeOf(*this, m_nCurValue);
    if (m_bMemDC) {
        MemoryDC sheet(*pDC, *pArea);
        sheet.FillSolidRect(pArea, RGB(255, 255, 255));
        Shade(sheet, *this, mesh, range);
        pDC->BitBlt(pArea->left, pArea->top, pArea->Width(), pArea->Height(), &sheet, pArea->left, pArea->top, SRCAND);
    } else {
        Shade(*pDC, *this, mesh, range);
    }
    WriteExtremes(*pDC, range, size.printFactor);
    return 1;
}

// Here the classes run from the largest value down.
void CChang::DrawYunTu_OpenGL() const {
    const ValueRange range = RangeOf(*this, m_nSurfaceValue);
    for (const CornerIndices& corners : DrawableTriangles(*this)) {
        glBegin(GL_TRIANGLES);
        for (const int corner : corners) {
            const CChangNode& node = m_arrayNode[corner];
            const COLORREF colour = ClassColour(range.max - node.Value(m_nSurfaceValue), range.Span());
            glColor3f(GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f);
            glVertex3f(node.x, node.Value(0), -node.y);
        }
        glEnd();
    }
}
