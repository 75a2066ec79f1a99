// Paints triangles into a band of pixels in memory, and hands the covered runs of each row to the device.
#include <corvane/framework/gdi/dc.h>
#include <corvane/view3d/field/raster.h>

namespace Corvane {
namespace {

constexpr int kBandPixels = 1 << 21;
constexpr int kLargestSide = SHRT_MAX;

/// Twice the signed area of a side and a point. Device coordinates stay below 2^30, so this is exact.
std::int64_t Turn(CPoint from, CPoint to, std::int64_t x, std::int64_t y) {
    return (std::int64_t{to.x} - from.x) * (y - from.y) - (std::int64_t{to.y} - from.y) * (x - from.x);
}

class Band {
public:
    explicit Band(const CRect& area)
        : m_area(area), m_pixels(static_cast<size_t>(area.Width()) * area.Height(), kUncoloured) {}

    void Paint(const DeviceMesh& mesh, const CornerIndices& corners, const Colouring& colouring) {
        const CRect bounds = mesh.Bounds(corners);
        const int left = std::max(bounds.left, m_area.left), right = std::min(bounds.right, m_area.right);
        const int top = std::max(bounds.top, m_area.top), bottom = std::min(bounds.bottom, m_area.bottom);
        const CPoint a = mesh.points[corners[0]], b = mesh.points[corners[1]], c = mesh.points[corners[2]];
        const double atA = mesh.values[corners[0]], toB = mesh.values[corners[1]] - atA,
                     toC = mesh.values[corners[2]] - atA;
        const std::int64_t area = Turn(a, b, c.x, c.y), sense = area > 0 ? 1 : -1;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const std::int64_t weightB = Turn(c, a, x, y), weightC = Turn(a, b, x, y);
                if (sense * weightB < 0 || sense * weightC < 0 || sense * Turn(b, c, x, y) < 0) continue;
                const COLORREF colour = colouring(atA + (area ? (weightB * toB + weightC * toC) / area : toB / 2));
                if (colour != kUncoloured)
                    Row(y)[x - m_area.left] = RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
            }
    }

    void CopyTo(CDC& dc) {
        const auto covered = [](std::uint32_t pixel) { return pixel != kUncoloured; };
        for (int y = m_area.top; y < m_area.bottom; ++y) {
            const std::uint32_t *row = Row(y), *rowEnd = row + m_area.Width();
            for (const std::uint32_t* run = std::find_if(row, rowEnd, covered); run != rowEnd;) {
                const std::uint32_t* runEnd = std::find(run, rowEnd, kUncoloured);
                const int length = runEnd - run;
                const BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), length, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
                StretchDIBits(dc, m_area.left + (run - row), y, length, 1, 0, 0, length, 1, run, &format,
                              DIB_RGB_COLORS, SRCCOPY);
                run = std::find_if(runEnd, rowEnd, covered);
            }
        }
    }

private:
    std::uint32_t* Row(int y) { return &m_pixels[static_cast<size_t>(y - m_area.top) * m_area.Width()]; }

    CRect m_area;
    std::vector<std::uint32_t> m_pixels;  ///< In a bitmap's byte order, or kUncoloured.
};

}  // namespace

CRect DeviceMesh::Bounds(const CornerIndices& corners) const {
    const CPoint a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
    return CRect(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                 std::max({a.y, b.y, c.y}));
}

void PaintMesh(CDC& dc, const CRect& window, const DeviceMesh& mesh, const Colouring& colouring) {
    CRect area;
    if (!IntersectRect(&area, &window, CRect(0, 0, kLargestSide, kLargestSide))) return;
    const int rows = kBandPixels / area.Width();
    for (int top = area.top; top < area.bottom; top += rows) {
        Band band(CRect(area.left, top, area.right, std::min<int>(top + rows, area.bottom)));
        for (const CornerIndices& corners : mesh.triangles) band.Paint(mesh, corners, colouring);
        band.CopyTo(dc);
    }
}

PaintArea::PaintArea(const CDC& dc, const CRect& area) : width(area.Width()), height(area.Height()) {
    if (!dc.IsPrinting()) return;
    width = dc.GetDeviceCaps(HORZRES);
    height = dc.GetDeviceCaps(VERTRES);
    printFactor = static_cast<float>(height) / GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace Corvane
