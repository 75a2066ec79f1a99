// Paints triangles into a band of pixels that fits the cache, and hands the covered runs of each row to the device.
// Each pixel remembers the depth of its triangle, which gives the picture that painting from far to near would.
#include <corvane/framework/gdi/dc.h>
#include <corvane/view3d/field/raster.h>

#include <span>

namespace Corvane {
namespace {

// Paints a mesh from the top down, one band of rows after another. DeviceMesh::Paint splits the
// triangle list into batches, and each band is cleared by Start, given the triangles that reach
// its rows, and sent off by CopyTo before the next begins. The widest picture accepted is as wide
// as a whole band, so a band has at least one row. At equal depth the later triangle in the list
// wins.
constexpr int BandPixels = 1 << 15, LargestSide = BandPixels - 1;
constexpr int BatchTriangles = 32;

/// Twice the signed area that a side makes with a pixel. Device coordinates stay below 2^30, so it is exact.
struct Side {
    // From (0, 0) to (4, 0) with the pixel at (0, 3), perRow is 4 and the area 12, twice that of
    // the triangle. A sense of -1 flips all signs.
    Side(CPoint from, CPoint to, CPoint pixel, int sense)
        : perColumn(sense * (std::int64_t{from.y} - to.y)),
          perRow(sense * (std::int64_t{to.x} - from.x)),
          area(perColumn * (std::int64_t{pixel.x} - from.x) + perRow * (std::int64_t{pixel.y} - from.y)) {}

    std::int64_t perColumn;
    std::int64_t perRow;
    std::int64_t area;
};

class Band {
public:
    Band(int width, const Colouring& colouring) : m_width(width), m_colouring(colouring) {}

    // A width of 1000 gives 32 rows.
    int Height() const { return BandPixels / m_width; }

    void Start(int top, int bottom) {
        m_top = top;
        m_bottom = bottom;
        m_colours.assign(BandPixels, Uncoloured);
        // Minus infinity lets the first triangle with a finite depth through.
        m_depths.assign(BandPixels, -INFINITY);
    }

    void Paint(const DeviceNode& a, const DeviceNode& b, const DeviceNode& c, const CRect& bounds) {
        // Clips to the band. The right and bottom limits are left out, so a triangle without width
        // or height paints nothing.
        const CPoint first(std::max<int>(bounds.left, 0), std::max<int>(bounds.top, m_top));
        const int right = std::min<int>(bounds.right, m_width), bottom = std::min<int>(bounds.bottom, m_bottom);
        const std::int64_t area = Side(a.at, b.at, c.at, 1).area;
        // Makes the weights positive inside the triangle whichever way its corners turn.
        const int sense = area > 0 ? 1 : -1;
        Side facingA(b.at, c.at, first, sense), facingB(c.at, a.at, first, sense), facingC(a.at, b.at, first, sense);

        // Without an area there is no plane of values.
        const double perArea = area ? 1.0 / (sense * area) : 0, base = area ? a.value : (a.value + b.value) / 2;
        // Each weight is the area opposite its corner. With values 0, 10 and 20, area 12, weightB
        // 3 and weightC 6, the pixel gets 0 + 2.5 + 10 = 12.5.
        const double toB = (double{b.value} - a.value) * perArea, toC = (double{c.value} - a.value) * perArea;
        // The sum orders triangles just as the mean would, without a division.
        const float depth = a.depth + b.depth + c.depth;
        for (int y = first.y; y < bottom; ++y) {
            std::int64_t weightA = facingA.area, weightB = facingB.area, weightC = facingC.area;
            for (int x = first.x; x < right; ++x) {
                // The combined sign bit is set if any weight is negative, so one test covers three
                // sides. Zero passes: pixels on a shared side belong to both triangles, and depth
                // decides.
                if ((weightA | weightB | weightC) >= 0)
                    Plot((y - m_top) * m_width + x, depth, base + weightB * toB + weightC * toC);
                weightA += facingA.perColumn;
                weightB += facingB.perColumn;
                weightC += facingC.perColumn;
            }
            facingA.area += facingA.perRow;
            facingB.area += facingB.perRow;
            facingC.area += facingC.perRow;
        }
    }

    // Sends only covered runs, so the device keeps what it showed elsewhere.
    void CopyTo(CDC& dc) {
        const auto covered = [](COLORREF colour) { return colour != Uncoloured; };
        for (int y = m_top; y < m_bottom; ++y) {
            COLORREF *row = &m_colours[(y - m_top) * m_width], *rowEnd = row + m_width;
            for (COLORREF* run = std::find_if(row, rowEnd, covered); run != rowEnd;) {
                COLORREF* runEnd = std::find(run, rowEnd, Uncoloured);
                CopyRun(dc, run - row, y, {run, runEnd});
                run = std::find_if(runEnd, rowEnd, covered);
            }
        }
    }

private:
    void Plot(int pixel, float depth, double value) {
        // The depth comes first, so hidden pixels need no colour lookup.
        if (depth < m_depths[pixel]) return;
        const COLORREF colour = m_colouring(value);
        // Leaves the depth alone too, so that a triangle further back can still show here.
        if (colour == Uncoloured) return;
        m_colours[pixel] = colour;
        m_depths[pixel] = depth;
    }

    static void CopyRun(CDC& dc, int x, int y, std::span<COLORREF> run) {
        // Changes the band's own pixels. CopyTo has found the end of the run by then and goes on
        // behind it; Start refills them for the next band.
        for (COLORREF& pixel : run) pixel = __builtin_bswap32(pixel) >> 8;  // A bitmap has blue first.
        const int length = run.size();
        const BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), length, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
        StretchDIBits(dc, x, y, length, 1, 0, 0, length, 1, run.data(), &format, DIB_RGB_COLORS, SRCCOPY);
    }

    int m_width;
    // A reference, so the colouring must outlive the band.
    const Colouring& m_colouring;
    int m_top = 0;
    int m_bottom = 0;
    std::vector<COLORREF> m_colours;
    std::vector<float> m_depths;
};

// Areas that just touch count as meeting.
bool Meet(const CRect& bounds, const CRect& area) {
    return bounds.left <= area.right && bounds.top <= area.bottom && bounds.right >= area.left &&
           bounds.bottom >= area.top;
}

}  // namespace

/// Neighbours in the list tend to be neighbours in the picture, so a band can pass over most of them together.
struct DeviceMesh::Batch {
    // A view into the field's own list, valid only while that list is unchanged.
    std::span<const CChangTri> triangles;
    // Starts inverted: a batch in which no triangle has its nodes keeps these values and is passed
    // over by each band.
    LONG top = LONG_MAX;
    LONG bottom = LONG_MIN;
};

CRect DeviceMesh::Bounds(const CornerIndices& corners) const {
    const CPoint a = m_nodes[corners[0]].at, b = m_nodes[corners[1]].at, c = m_nodes[corners[2]].at;
    return CRect(std::min(std::min(a.x, b.x), c.x), std::min(std::min(a.y, b.y), c.y),
                 std::max(std::max(a.x, b.x), c.x), std::max(std::max(a.y, b.y), c.y));
}

bool DeviceMesh::Reaches(const CornerIndices& corners, const CRect& area) const {
    return Meet(Bounds(corners), area);
}

// 70 triangles make batches of 32, 32 and 6.
std::vector<DeviceMesh::Batch> DeviceMesh::Batches() const {
    std::vector<Batch> batches;
    for (std::span<const CChangTri> rest(m_field.m_arrayTri); !rest.empty();
         rest = rest.subspan(batches.back().triangles.size())) {
        Batch& batch = batches.emplace_back(Batch{rest.first(std::min<size_t>(rest.size(), BatchTriangles))});
        for (const CChangTri& triangle : batch.triangles) {
            if (!HasItsNodes(m_field, triangle)) continue;
            for (const int corner : CornersOf(m_field, triangle)) {
                batch.top = std::min(batch.top, m_nodes[corner].at.y);
                batch.bottom = std::max(batch.bottom, m_nodes[corner].at.y);
            }
        }
    }
    return batches;
}

void DeviceMesh::Paint(CDC& dc, const CRect& area, const Colouring& colouring) const {
    // A right edge of -1 would make the width 0, by which Height divides.
    if (area.right < 0) return;
    // The 1 takes in the right and bottom coordinates themselves.
    const int width = std::min<int>(area.right, LargestSide) + 1, height = std::min<int>(area.bottom, LargestSide) + 1;
    const std::vector<Batch> batches = Batches();
    Band band(width, colouring);
    for (int top = 0; top < height; top += band.Height()) {
        // The last band may be shorter: at width 1000 and height 100 it covers rows 96 to 99.
        const int bottom = std::min(top + band.Height(), height);
        band.Start(top, bottom);
        for (const Batch& batch : batches) {
            if (batch.top >= bottom || batch.bottom <= top) continue;
            for (const CChangTri& triangle : batch.triangles) {
                if (!HasItsNodes(m_field, triangle)) continue;
                const CornerIndices corners = CornersOf(m_field, triangle);
                const CRect bounds = Bounds(corners);
                // The batch reaching this band does not mean that each of its triangles does, nor
                // that they meet the area sideways.
                if (bounds.top < bottom && bounds.bottom > top && Meet(bounds, area))
                    band.Paint(m_nodes[corners[0]], m_nodes[corners[1]], m_nodes[corners[2]], bounds);
            }
        }
        band.CopyTo(dc);
    }
}

// On a printer the page size in device pixels replaces the area, and the factor is the page height
// over the screen height: 4400 over 1100 gives 4.
PaintArea::PaintArea(const CDC& dc, const CRect& area) : width(area.Width()), height(area.Height()) {
    if (!dc.IsPrinting()) return;
    width = dc.GetDeviceCaps(HORZRES);
    height = dc.GetDeviceCaps(VERTRES);
    printFactor = static_cast<float>(height) / GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace Corvane
