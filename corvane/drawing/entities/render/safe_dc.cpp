// The clipping context that stands between the entities and a device context.
#include <corvane/drawing/entities/render/safe_dc.h>

#include <corvane/drawing/entities/render/strokes.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/angles.h>

#include <algorithm>
#include <cmath>

using namespace Corvane;

// Cuts lines, arcs and polygons to a limit rectangle and passes on what remains, either to GDI
// directly or to the stroke helpers. Most drawing operations call `SetLimit` first and then cut.
// `CutLine`, `CutArc` and the `DrawPoly...` methods work with the limit as it stands, so their
// callers have to set it. The current point is kept here in full, uncut coordinates, and GDI's own
// position is set anew for each line.
CSafeDC G_SafeDC;

namespace {

constexpr double SmallestSweep = 1e-5;

/// Asking the system costs more than drawing a line, so the answer is kept for a moment.
SIZE ScreenSize() {
    constexpr DWORD FreshMilliseconds = 500;
    static SIZE size{};
    static DWORD askedAt = 0;
    const DWORD now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF9C to 100 is 200
    // ms.
    if (size.cx == 0 || now - askedAt > FreshMilliseconds) {
        size = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        askedAt = now;
    }
    return size;
}

CSafeDC::Limit LimitOf(SIZE size, float margin) {
    return {-margin, -margin, size.cx + margin, size.cy + margin};
}

bool IsMetaFile(const CDC* dc) {
    return dc && dc->IsMetaFile();
}

/// Moves the ends of a segment along it until coordinate u lies between two bounds; v moves by whole pixels.
void CutCoordinate(double& u1, double& v1, double& u2, double& v2, double low, double high) {
    // A segment along v has no slope, and dividing would fail.
    if (u1 == u2) return;
    // Taken once from the uncut ends, so that cutting the first end doesn't tilt the second.
    const double slope = (v2 - v1) / (u2 - u1);
    const auto cutEnd = [&](double& u, double& v) {
        if (u >= low && u <= high) return;
        const double bound = u < low ? low : high;
        // For (0, 0) to (100, 50) and an upper bound of 40, the slope is 0.5, v becomes 50 - 30 =
        // 20 and u becomes 40.
        v += std::trunc((bound - u) * slope);
        u = bound;
    };
    cutEnd(u1, v1);
    cutEnd(u2, v2);
}

bool CutSegment(const CSafeDC& context, DeviceSegment& line) {
    const ClipBox box = context.LimitBox();
    if ((box.Contains(line.x1, line.y1) && box.Contains(line.x2, line.y2)) || IsMetaFile(context.m_pDC)) return true;
    if (box.Rejects(line.x1, line.y1, line.x2, line.y2)) return false;
    CutCoordinate(line.x1, line.y1, line.x2, line.y2, box.minX, box.maxX);
    // A segment that passes a corner is found only now. With a limit of 0 to 100 both ways, (-50,
    // 60) to (60, 170) is cut to (0, 110) to (60, 170), which lies wholly below.
    if (box.Rejects(line.x1, line.y1, line.x2, line.y2)) return false;
    // The same cut with x and y exchanged.
    CutCoordinate(line.y1, line.x1, line.y2, line.x2, box.minY, box.maxY);
    return true;
}

ArcPieces VisiblePieces(const CSafeDC& context, const DeviceCircle& circle, Stretch angles) {
    if (!IsMetaFile(context.m_pDC)) return context.LimitBox().CutArc(circle.cx, circle.cy, circle.radius, angles);
    // A metafile gets the arc in one uncut piece.
    ArcPieces whole;
    whole.Add(angles);
    return whole;
}

DeviceSegment SegmentBetween(POINT from, POINT to) {
    return {double(from.x), double(from.y), double(to.x), double(to.y)};
}

/// How far along a segment, 0 to 1, a point on it lies.
double ShareOf(const DeviceSegment& line, double x, double y) {
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    // The projection onto the segment, over its squared length: on (0, 0) to (10, 0), the point
    // (4, 0) gives 40 / 100 = 0.4.
    return ((x - line.x1) * dx + (y - line.y1) * dy) / (dx * dx + dy * dy);
}

DeviceCircle CircleThrough(const RECT& bounds, POINT point) {
    // Converted before adding, because the sum of two large edges could overflow an int.
    const double cx = (double(bounds.left) + bounds.right) / 2, cy = (double(bounds.top) + bounds.bottom) / 2;
    return {cx, cy, std::hypot(point.x - cx, point.y - cy)};
}

/// The device angles of the arc that runs counter-clockwise on the screen from `start` to `end`. They rise from `end`.
Stretch AnglesBetween(const DeviceCircle& circle, POINT start, POINT end) {
    const auto direction = [&](POINT point) {
        const double angle = std::atan2(point.y - circle.cy, point.x - circle.cx);
        // `atan2` gives -pi to pi; this moves it to 0 to 2 pi, so that the two directions can be
        // compared.
        return angle < 0 ? angle + TwoPi : angle;
    };
    // Device angles rise clockwise, so the ends change places. From the right (0) to the top (3 pi
    // / 2), the result is 3 pi / 2 to 2 pi, a quarter circle. Equal directions give a length of 0.
    const double from = direction(end), to = direction(start);
    return {from, from > to ? to + TwoPi : to};
}

std::span<const int> DashesOf(int count, const int* dashes) {
    return dashes && count > 0 ? std::span(dashes, count) : std::span<const int>();
}

/// The dashes, or none when they are so fine that they would only be noise.
std::span<const int> LegibleDashes(const CSafeDC& context, int count, const int* dashes) {
    const std::span<const int> pattern = DashesOf(count, dashes);
    double period = 0;
    for (const int dash : pattern) period += std::abs(double(dash));
    // The pattern {3, -1} has a period of 4. It is kept with a solid pen, where the threshold is
    // 2, and dropped with any other style, where it is 5. A pattern of dots alone has a period of
    // 0 and is dropped too.
    return period < context.FinestDetail() ? std::span<const int>() : pattern;
}

/// Refreshes the limit and says whether anything of a box can be drawn.
bool MayShow(CSafeDC& context, const RECT& box) {
    // `SetLimit` has to come first: it turns down a null context before the pointer is used and
    // brings the limit up to date.
    return context.SetLimit(0) &&
           (context.m_pDC->IsMetaFile() || !context.LimitBox().Rejects(box.left, box.top, box.right, box.bottom));
}

void DrawChordsAndMove(CSafeDC& context, const DeviceCircle& circle, double start, double sweep) {
    if (circle.radius < 1) return;
    DrawChords(context, circle, start, sweep);
    // A following `LineTo` goes on from the end of the arc. Below a radius of 1 the current point
    // stays where it was.
    context.MoveTo(circle.RoundedPoint(start + sweep));
}

}  // namespace

CSafeDC::CSafeDC(CDC* pDC) : m_pDC(pDC), m_rcLimit(LimitOf(ScreenSize(), 0)) {}

int CSafeDC::SetLimit(float margin) {
    if (!m_pDC) return 0;
    m_bPrinting = m_pDC->IsPrinting();
    m_rcLimit = LimitOf(m_bPrinting ? SIZE{m_pDC->GetDeviceCaps(HORZRES), m_pDC->GetDeviceCaps(VERTRES)} : ScreenSize(),
                        margin);
    return 1;
}

int CSafeDC::CutLine(float& x1, float& y1, float& x2, float& y2) const {
    // Works on a copy, so the arguments are unchanged when 0 is returned.
    DeviceSegment line{x1, y1, x2, y2};
    if (!CutSegment(*this, line)) return 0;
    x1 = static_cast<float>(line.x1);
    y1 = static_cast<float>(line.y1);
    x2 = static_cast<float>(line.x2);
    y2 = static_cast<float>(line.y2);
    return 1;
}

// Both arrays need room for the largest number of pieces, as nothing here checks their size.
int CSafeDC::CutArc(float cx, float cy, float r, float a1, float a2, float* starts, float* ends) const {
    int count = 0;
    for (const Stretch piece : VisiblePieces(*this, {cx, cy, r}, {a1, a2})) {
        starts[count] = static_cast<float>(piece.from);
        ends[count++] = static_cast<float>(piece.to);
    }
    return count;
}

void CSafeDC::DrawArc(int cx, int cy, int r, float a0, float sweep, int flip) {
    // Negating both the start and the sweep mirrors the arc top to bottom.
    if (SetLimit(0))
        DrawChordsAndMove(*this, {double(cx), double(cy), double(r)}, flip ? -a0 : a0, flip ? -sweep : sweep);
}

void CSafeDC::DrawPolyArc(float cx, float cy, float r, float a1, float a2, COLORREF colour, float w1, float w2) {
    // A reversed pair of angles fails this test too, so it draws nothing.
    if (m_pDC && a2 - a1 >= SmallestSweep) DrawArcBand(*this, {cx, cy, r}, {a1, a2}, {colour, {}, w1, w2});
}

void CSafeDC::DrawPolyArc(float cx, float cy, float r, float a1, float a2, COLORREF colour, int nDash,
                          const int* dashes, float w1, float w2) {
    if (m_pDC) DrawArcStroke(*this, {cx, cy, r}, {a1, a2}, {colour, DashesOf(nDash, dashes), w1, w2});
}

void CSafeDC::DrawPolyLine(float x1, float y1, float x2, float y2, COLORREF colour, int nDash, const int* dashes,
                           float w1, float w2) {
    if (m_pDC) DrawSegmentStroke(*this, {x1, y1, x2, y2}, {colour, DashesOf(nDash, dashes), w1, w2});
}

unsigned long CSafeDC::SetPixel(int x, int y, unsigned long colour) {
    if (MayShow(*this, {x, y, x, y})) m_pDC->SetPixel(x, y, colour);
    return colour;
}

int CSafeDC::LineTo(int x, int y) {
    // Has to be read before `MoveTo` replaces the current point.
    DeviceSegment line = SegmentBetween(m_ptCur, {x, y});
    // Stores the uncut target, so that the next line keeps its true direction even if this one is
    // cut or left out.
    MoveTo(x, y);
    if (!SetLimit(0) || !CutSegment(*this, line)) return 0;
    MoveToEx(*m_pDC, SaturatedInt(line.x1), SaturatedInt(line.y1), nullptr);
    m_pDC->LineTo(SaturatedInt(line.x2), SaturatedInt(line.y2));
    return 1;
}

int CSafeDC::PolyLine(POINT p1, POINT p2, COLORREF colour, int nDash, const int* dashes, int w1, int w2) {
    const DeviceSegment whole = SegmentBetween(p1, p2);
    DeviceSegment line = whole;
    // A wide line can show although its axis lies just outside, so the limit grows by the larger
    // width. The 0 keeps negative widths from shrinking it.
    if (!SetLimit(static_cast<float>(std::max({w1, w2, 0}))) || !CutSegment(*this, line)) return 1;
    Stroke stroke{colour, LegibleDashes(*this, nDash, dashes), double(w1), double(w2)};
    // The taper belongs to the whole line. If 40 to 80 of 100 pixels are visible, the shares are
    // 0.4 and 0.8.
    if (w1 != w2) stroke = stroke.Part(ShareOf(whole, line.x1, line.y1), ShareOf(whole, line.x2, line.y2));
    DrawSegmentStroke(*this, line, stroke);
    return 1;
}

int CSafeDC::PolyArc(const RECT* bounds, POINT start, POINT end, COLORREF colour, int nDash, const int* dashes, int w1,
                     int w2) {
    const DeviceCircle circle = CircleThrough(*bounds, end);
    const Stretch angles = AnglesBetween(circle, start, end);
    // On a huge circle even the smallest sweep is many pixels long.
    const bool hasSweep = angles.Length() >= SmallestSweep || angles.Length() * circle.radius >= 1;
    if (!SetLimit(static_cast<float>(std::max({w1, w2, 0}))) || !hasSweep) return 0;

    // The widths change places because the angles rise from `end`, where w2 applies.
    const Stroke stroke{colour, LegibleDashes(*this, nDash, dashes), double(w2), double(w1)};
    // The sweep test above has ruled out a length of 0.
    const auto shareOf = [&](double angle) { return (angle - angles.from) / angles.Length(); };
    for (const Stretch piece : VisiblePieces(*this, circle, angles))
        DrawArcStroke(*this, circle, piece, stroke.Part(shareOf(piece.from), shareOf(piece.to)));
    return 1;
}

int CSafeDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const RECT bounds{x1, y1, x2, y2};
    if (!MayShow(*this, bounds)) return 0;
    const DeviceCircle circle = CircleThrough(bounds, {x3, y3});
    const Stretch angles = AnglesBetween(circle, {x3, y3}, {x4, y4});
    // Runs backwards from `start`, so that the current point finishes at `end`.
    DrawChordsAndMove(*this, circle.Rounded(), angles.to, -angles.Length());
    return 1;
}

int CSafeDC::Arc(const RECT* bounds, POINT start, POINT end) {
    if (start.x == end.x && start.y == end.y) return 0;
    return Arc(bounds->left, bounds->top, bounds->right, bounds->bottom, start.x, start.y, end.x, end.y);
}

int CSafeDC::Ellipse(int x1, int y1, int x2, int y2) {
    const RECT bounds{x1, y1, x2, y2};
    if (!MayShow(*this, bounds)) return 0;
    DeviceCircle circle = CircleThrough(bounds, {x1, y1});
    // The corner served only to find the centre. A box of 100 by 60 gives a radius of 50, not the
    // distance to the corner.
    circle.radius = std::abs(x1 - circle.cx);
    DrawChordsAndMove(*this, circle.Rounded(), 0, TwoPi);
    return 1;
}

int CSafeDC::FillRgn(CRgn* region, CBrush* brush) {
    constexpr double Reach = 30000;
    if (!region || !brush || !SetLimit(0)) return 0;
    if (!m_pDC->IsMetaFile()) {
        const RECT limit{0, 0, SaturatedInt(m_rcLimit.right), SaturatedInt(m_rcLimit.bottom)};
        const ClipBox reach = ClipBox().Grown(Reach);
        RECT box{};
        region->GetRgnBox(&box);
        // Tests the region itself against the limit, but only its bounding box against the reach.
        if (!region->RectInRegion(&limit) || !reach.Contains(box.left, box.top) ||
            !reach.Contains(box.right, box.bottom))
            return 0;
    }
    m_pDC->FillRgn(region, brush);
    return 1;
}

int CSafeDC::FillPolygon(std::span<const POINT> polygon, CBrush& brush, int fillMode) {
    // A region costs time for each of its rows. The margin spares most polygons the rounding of a cut.
    constexpr float Margin = 256;
    if (!SetLimit(0)) return 0;
    // A metafile is cut as well, but to a box of its own and not to the limit.
    const std::vector<POINT> cut =
        (m_pDC->IsMetaFile() ? ClipBox::OfMetaFile() : LimitBox().Grown(Margin)).CutPolygon(polygon);
    const auto count = static_cast<int>(cut.size());
    if (count < 3) return 0;
    if (m_pDC->IsMetaFile()) {
        // Many programs that show metafiles skip regions.
        const ScopedDCState state(*m_pDC);
        // `Polygon` would otherwise stroke the edge with the current pen.
        const ScopedSelection noOutline(*m_pDC, NULL_PEN), fill(*m_pDC, brush);
        m_pDC->SetPolyFillMode(fillMode);
        return m_pDC->Polygon(cut.data(), count);
    }
    CRgn region;
    return region.CreatePolygonRgn(cut.data(), count, fillMode) && m_pDC->FillRgn(&region, &brush);
}

int CSafeDC::Polygon(const POINT* points, int count) {
    if (count > 0) MoveTo(points[0]);
    // The remainder leads the last line back to the first point. A count of 0 draws nothing.
    for (int i = 0; i < count; ++i) LineTo(points[(i + 1) % count]);
    return 1;
}

int CSafeDC::Rectangle(int x1, int y1, int x2, int y2) {
    // Listed in order around the box, since `Polygon` joins neighbours.
    const POINT corners[] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
    return Polygon(corners, std::size(corners));
}
