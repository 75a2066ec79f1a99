// The colour maps of a field: the relief, the base map, the system-shaded map and the OpenGL triangles.
#include <corvane/drawing/entities/render/shx.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/gdi/surfaces.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/view3d/field/raster.h>

#include <GL/gl.h>

using namespace Corvane;

namespace {

// Paints a field of valued nodes and triangles as a relief, as a base map in a memory bitmap,
// through GDI gradient fills and as OpenGL triangles. Each route places the nodes, takes the value
// range of the whole field and colours a value by where it lies in that range. The relief and the
// base map hand a Colouring to the mesh's painter, while the other two colour the nodes themselves
// and let GDI or OpenGL fill the triangles. Drawing the relief also sets m_b3D, which the base map
// reads to decide whether its nodes get a depth.
constexpr POINT LegendCorner = {10, 10};
constexpr float ShadedMapFactor = 1000;
constexpr float LeastBaseMapSpan = 1e-6f;  // Below this the base map takes a field for constant.
constexpr double MostBaseMapPixels = 1 << 27;

/// The pixel at a share of a bitmap's side.
int PixelAt(float share, int size) {
    return std::clamp(SaturatedInt(share * size), 0, size);
}

// Picks a base colour by class, grey or hue, then uses its channels as weights between those of
// m_crMinColor and m_crMaxColor. Black and white limits leave the base unchanged. Halfway through
// the range the hue is 640 and the grey 106, so a channel that runs from 0 to 200 becomes 83.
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

void Shade(CDC& dc, const CChang98& field, const DeviceMesh& mesh, std::vector<GRADIENT_TRIANGLE> triangles,
           ValueRange range) {
    std::vector<TRIVERTEX> vertices;
    for (const DeviceNode& node : mesh.Nodes()) {
        const COLORREF colour = ShadeOf(field, node.value, range);
        const auto wide = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
        // TRIVERTEX channels have 16 bits, so 0x80 becomes 0x8000. The vertices must keep the
        // order of the nodes, because the triangles refer to them by index.
        vertices.push_back(
            {node.at.x, node.at.y, wide(GetRValue(colour)), wide(GetGValue(colour)), wide(GetBValue(colour)), 0});
    }
    GradientFill(dc, vertices.data(), vertices.size(), triangles.data(), triangles.size(), GRADIENT_FILL_TRIANGLE);
}

void WriteExtremes(CDC& dc, ValueRange range, float factor) {
    constexpr int Left = 50, Top = 40, Bottom = 296, Height = 12;
    const ScopedSelection pen(dc, dc.IsPrinting() ? BLACK_PEN : WHITE_PEN);
    for (const auto& [y, value] : {std::pair(Top, range.min), std::pair(Bottom, range.max)})
        G_ShapeFont.DrawTxtShx(&dc, SaturatedInt(Left * factor), SaturatedInt(y * factor), Format(L"%.1f", value),
                               Height * factor, 0, 0.75f, 1);
}

}  // namespace

int CChang::Draw_CaiSeTu(CDC* pDC, CRect* pArea, CFCoor* pCoor, int legend, float factor) {
    // Set before the checks, so even a call that returns 0 leaves the field marked.
    m_b3D = 1;
    if (m_arrayNode.IsEmpty() || !pDC || !pArea || !pCoor) return 0;
    const auto [min, max] = RangeOf(*this, ValueInUse());
    // The range is scaled like the node values below; with a scale of 10, values from 2 to 6 are
    // coloured within 20 to 60.
    const ValueRange range = {min * m_fValueScale, max * m_fValueScale};
    const ViewDepth depthOf(*pCoor);
    const DeviceMesh mesh(*this, [&](const CChangNode& node) {
        const float value = node.Value(ValueInUse()) * m_fValueScale;
        // In surface mode the height is value 0 and the value in use only colours it; otherwise
        // the scaled value is itself the height.
        const CFPoint world(node.x * factor, node.y * factor,
                            m_bSurfaceMode ? node.Value(0) * factor : value * factor * m_fHeightScale);
        return DeviceNode{pCoor->FPtoDP(world), value, depthOf(world)};
    });
    const PaintArea size(*pDC, *pArea);
    mesh.Paint(*pDC, CRect(pArea->TopLeft(), CSize(size.width, size.height)), Colouring(*this, range));

    if (m_bDrawTuLi && legend == 1) {
        DrawLegend(*pDC, *pArea, *pCoor, range.min, range.max, LegendCorner);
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
    // The caller's memory DC is replaced, so whatever was selected into it is gone even if no
    // bitmap follows.
    pMemory->DeleteDC();
    pMemory->CreateCompatibleDC(pReference);
    // The product is taken in double, since sides of 50000 by 50000 would overflow an int. Width
    // and height are already set, so the caller learns them even on this return.
    if (width < 1 || height < 1 || static_cast<double>(width) * height > MostBaseMapPixels) return;
    if (!pMemory->AdoptBitmap(CreateCompatibleBitmap(*pReference, width, height))) return;

    const ViewDepth depthOf(*pCoor);
    const DeviceMesh mesh(*this, [&](const CChangNode& node) {
        // Bitmap rows run downwards, so y is measured from the top of the extent. With x from 0 to
        // 10 and a width of 400, a node at 2.5 lands on pixel 100.
        const CPoint at(PixelAt((node.x * factor - extent.minX) / extent.Width(), width),
                        PixelAt((extent.maxY - node.y * factor) / extent.Height(), height));
        return DeviceNode{at, node.Value(ValueInUse()), m_b3D ? depthOf({node.x, node.y, node.Value(m_nCurValue)}) : 0};
    });
    ValueRange range = RangeOf(*this, ValueInUse());
    if (range.Span() < LeastBaseMapSpan) range.max = range.min;
    mesh.Paint(*pMemory, CRect(0, 0, width, height), Colouring(*this, range));
}

int CChang98::Draw_CaiSeTu(CDC* pDC, CRect* pArea, CFCoor* pCoor, int, float) {
    if (!pDC || !pArea || !pCoor) return 0;
    const PaintArea size(*pDC, *pArea);
    const DeviceMesh mesh(*this, [&](const CChangNode& node) {
        return DeviceNode{pCoor->FPtoDP(CFPoint(node.x * ShadedMapFactor, node.y * ShadedMapFactor)),
                          node.Value(m_nCurValue)};
    });
    std::vector<GRADIENT_TRIANGLE> inView;
    for (const CornerIndices& corners : DrawableTriangles(*this))
        if (mesh.Reaches(corners, CRect(0, 0, size.width, size.height)))
            inView.push_back({ULONG(corners[0]), ULONG(corners[1]), ULONG(corners[2])});
    if (inView.empty()) return 0;

    // Taken over all nodes and not just the triangles in view, so a value keeps its colour when
    // the view moves.
    const ValueRange range = RangeOf(*this, m_nCurValue);
    if (m_bMemDC) {
        MemoryDC sheet(*pDC, *pArea);
        sheet.FillSolidRect(pArea, RGB(255, 255, 255));
        Shade(sheet, *this, mesh, std::move(inView), range);
        // SRCAND lets the sheet's white leave the target as it is, and keeps black lines already
        // drawn there visible through the shading.
        pDC->BitBlt(pArea->left, pArea->top, pArea->Width(), pArea->Height(), &sheet, pArea->left, pArea->top, SRCAND);
    } else {
        Shade(*pDC, *this, mesh, std::move(inView), range);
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
            // The offset is measured from the maximum, so the largest value gets colour index 10
            // and the smallest 200.
            const COLORREF colour = ClassColour(range.max - node.Value(m_nSurfaceValue), range.Span());
            glColor3f(GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f);
            // OpenGL's y axis points up, so value 0 goes there and the field's y becomes -z, which
            // keeps the axes right-handed.
            glVertex3f(node.x, node.Value(0), -node.y);
        }
        glEnd();
    }
}
