// Draws the segments and arcs of the clipping context: thin or wide, dashed or continuous.
#include <corvane/drawing/entities/render/strokes.h>

#include <corvane/drawing/entities/render/dash_walk.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/geometry/angles.h>

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace {

// Draws a segment or an arc by first rejecting degenerate input and then choosing a thin or a wide
// path. Thin strokes become polylines and single pixels under a pen; wide ones become filled bands
// and ticks across the stroke. WalkStroke splits either kind into dots and dashes, measured as
// distances along the path, so the arc code divides by the radius to get angles. Where it returns
// false, the caller draws the whole path in one go. Arcs end up as chords, and thin ones are cut
// to the visible box first unless the target is a metafile.
constexpr double FewestChords = 5;
/// Where the screen does not bound the number of chords. This many stay within a pixel of a radius of 1e7.
constexpr double MostUnclippedChords = 8000;
// Both segment painters divide by the length, so anything shorter is dropped before they run.
constexpr double ShortestSegment = 1e-5;

double RoundHalfUp(double value) {
    return std::trunc(value + 0.5);
}

POINT Truncated(double x, double y) {
    // Callers that want rounding add 0.5 beforehand.
    return {SaturatedInt(x), SaturatedInt(y)};
}

POINT PointAtRadius(const DeviceCircle& circle, double radius, double angle) {
    return Truncated(circle.cx + radius * std::cos(angle), circle.cy + radius * std::sin(angle));
}

/// One call is a quarter faster than a move and a line.
void DrawThinLine(CDC& dc, POINT from, POINT to) {
    const POINT ends[] = {from, to};
    dc.Polyline(ends, std::size(ends));
}

/// Draws the chords between two vertices of an arc whose vertex i lies at start + i step.
void DrawChordRun(CDC& dc, const DeviceCircle& circle, double start, double step, double first, double last) {
    constexpr int Batch = 512;
    POINT points[Batch];
    int count = 0;
    // Turning the radius step by step is many times faster than a sine for each vertex.
    const double stepCos = std::cos(step), stepSin = std::sin(step);
    // The first vertex is computed directly and the rest are turned from it, so rounding errors
    // build up within one run and not across runs.
    double x = circle.radius * std::cos(start + first * step), y = circle.radius * std::sin(start + first * step);
    // Both end vertices are included: from 0 to 5 gives six points and five chords.
    for (int left = SaturatedInt(last - first); left >= 0; --left) {
        points[count++] = Truncated(circle.cx + x + 0.5, circle.cy + y + 0.5);
        if (count == Batch || left == 0) {
            dc.Polyline(points, count);
            // The last point sent opens the next batch; without it there would be a gap of one
            // chord between the polylines.
            points[0] = points[count - 1];
            count = 1;
        }
        // The new x waits in a temporary because the line for y still needs the old one.
        const double turnedX = x * stepCos - y * stepSin;
        y = x * stepSin + y * stepCos;
        x = turnedX;
    }
}

/// Outlines a band where a fill alone would not do, and fills it.
void PaintBand(CSafeDC& target, std::span<const POINT> band, COLORREF colour) {
    // A pen style other than solid marks a selected entity: it gets an outline in that style and a
    // hatched fill. A solid band is outlined just for metafiles.
    const bool selected = target.m_nPenStyle != PS_SOLID;
    if (selected || target.m_pDC->IsMetaFile()) {
        const StrokePen pen(*target.m_pDC, target.m_nPenStyle, colour);
        CSafeDC(target).Polygon(band.data(), static_cast<int>(band.size()));
    }
    CBrush brush;
    selected ? brush.CreateHatchBrush(HS_DIAGCROSS, colour) : brush.CreateSolidBrush(colour);
    CSafeDC(target).FillPolygon(band, brush);
}

/// Draws a dot across a wide stroke.
void DrawTick(CSafeDC& target, POINT from, POINT to, COLORREF colour) {
    const StrokePen pen(*target.m_pDC, target.m_nPenStyle, colour);
    CSafeDC clipped(target);
    clipped.MoveTo(from);
    clipped.LineTo(to);
}

/// Hands on the dots and dashes of a path as distances along it. False when it is to be drawn continuous.
template <class Dot, class Dash>
bool WalkStroke(const Stroke& stroke, double length, Dot dot, Dash dash) {
    // The sign of an entry tells its kind and its absolute value the length. Of 5, -2, 0, -2, the
    // 5 goes to dash, the 0 to dot, and the two gaps go to neither.
    return WalkDashes(
        static_cast<int>(stroke.dashes.size()), [&](int k) { return std::abs(double(stroke.dashes[k])); }, 0,
        {0, length},
        [&](int k, Stretch part) {
            if (stroke.dashes[k] == 0) dot(part.from);
            if (stroke.dashes[k] > 0) dash(part);
        });
}

void DrawThinArc(CSafeDC& target, const DeviceCircle& circle, Stretch angles, const Stroke& stroke) {
    const StrokePen pen(*target.m_pDC, target.m_nPenStyle, stroke.colour);
    // Dashes and the continuous arc use the same rounded circle, so they cover the same pixels.
    // Distances are still turned into angles with the exact radius, which must be above 0;
    // DrawArcStroke sees to that.
    const DeviceCircle rounded = circle.Rounded();
    const auto dot = [&](double at) {
        target.m_pDC->SetPixel(PointAtRadius(circle, circle.radius, angles.from + at / circle.radius), stroke.colour);
    };
    const auto dash = [&](Stretch part) {
        DrawChords(target, rounded, angles.from + part.from / circle.radius, part.Length() / circle.radius);
    };
    if (!WalkStroke(stroke, angles.Length() * circle.radius, dot, dash))
        DrawChords(target, rounded, angles.from, angles.Length());
}

void DrawWideArc(CSafeDC& target, const DeviceCircle& circle, Stretch angles, const Stroke& stroke) {
    const double length = angles.Length() * circle.radius;
    const auto angleAt = [&](double at) { return angles.from + at / circle.radius; };
    const auto dot = [&](double at) {
        // Widths are looked up by the share of the whole arc, so a taper runs on evenly across the
        // gaps.
        const double half = stroke.WidthAt(at / length) / 2;
        DrawTick(target, PointAtRadius(circle, circle.radius - half, angleAt(at)),
                 PointAtRadius(circle, circle.radius + half, angleAt(at)), stroke.colour);
    };
    const auto dash = [&](Stretch part) {
        DrawArcBand(target, circle, {angleAt(part.from), angleAt(part.to)},
                    stroke.Part(part.from / length, part.to / length));
    };
    // A radius of 0 makes the length 0, and the shares above would divide by it. Such an arc skips
    // the dashes and goes straight to a band, which its width can still give an area.
    if (!(length > 0) || !WalkStroke(stroke, length, dot, dash)) DrawArcBand(target, circle, angles, stroke);
}

void DrawThinSegment(CSafeDC& target, const DeviceSegment& line, double length, const Stroke& stroke) {
    CDC& dc = *target.m_pDC;
    const StrokePen pen(dc, target.m_nPenStyle, stroke.colour);
    const auto pointAt = [&](double at) {
        // Dash ends are truncated as displacements from the first point, before they are added to
        // it.
        return Truncated(line.x1 + std::trunc(at * (line.x2 - line.x1) / length),
                         line.y1 + std::trunc(at * (line.y2 - line.y1) / length));
    };
    const auto dot = [&](double at) { dc.SetPixel(pointAt(at), stroke.colour); };
    const auto dash = [&](Stretch part) { DrawThinLine(dc, pointAt(part.from), pointAt(part.to)); };
    if (stroke.dashes.empty() || !WalkStroke(stroke, length, dot, dash))
        DrawThinLine(dc, Truncated(line.x1, line.y1), Truncated(line.x2, line.y2));
}

void DrawWideSegment(CSafeDC& target, const DeviceSegment& line, double length, const Stroke& stroke) {
    const double cosine = (line.x2 - line.x1) / length, sine = (line.y2 - line.y1) / length;
    const auto edgeAt = [&](double at, int side) {
        // Moves half the width along the normal, to the side given by the sign. On a segment from
        // (0, 0) to (10, 0) with width 4, distance 5 gives (5, 2) for side 1 and (5, -2) for side
        // -1.
        const double across = side * stroke.WidthAt(at / length) / 2;
        return Truncated(line.x1 + at * cosine - across * sine, line.y1 + at * sine + across * cosine);
    };
    const auto dot = [&](double at) { DrawTick(target, edgeAt(at, 1), edgeAt(at, -1), stroke.colour); };
    const auto dash = [&](Stretch part) {
        // The corners go out along one edge and back along the other, so the outline doesn't cross
        // itself.
        const POINT band[] = {edgeAt(part.from, -1), edgeAt(part.to, -1), edgeAt(part.to, 1), edgeAt(part.from, 1)};
        PaintBand(target, band, stroke.colour);
    };
    // A continuous stroke is a single dash over the whole length.
    if (!WalkStroke(stroke, length, dot, dash)) dash({0, length});
}

}  // namespace

POINT DeviceCircle::RoundedPoint(double angle) const {
    return Truncated(cx + radius * std::cos(angle) + 0.5, cy + radius * std::sin(angle) + 0.5);
}

DeviceCircle DeviceCircle::Rounded() const {
    return {RoundHalfUp(cx), RoundHalfUp(cy), RoundHalfUp(radius)};
}

void DrawChords(CSafeDC& target, const DeviceCircle& circle, double start, double sweep) {
    // The comparison is negated so that a NaN radius is rejected along with radii below 1.
    if (!(circle.radius >= 1) || sweep == 0 || !std::isfinite(start + sweep + circle.radius)) return;
    CDC& dc = *target.m_pDC;
    // More than a full turn would draw over itself. The sign is kept, so the direction stays.
    sweep = std::clamp(sweep, -TwoPi, TwoPi);
    // One chord for each stretch of the finest detail: radius 100 and a quarter turn make an arc
    // of about 157, hence 157 chords at a detail of 1. Small arcs still get five.
    double chords = std::max(RoundHalfUp(std::abs(sweep) * circle.radius / target.FinestDetail()), FewestChords);
    // A metafile gets the whole arc, uncut, so the cap takes over the job of limiting the chords.
    if (dc.IsMetaFile()) {
        chords = std::min(chords, MostUnclippedChords);
        DrawChordRun(dc, circle, start, sweep / chords, 0, chords);
        return;
    }

    // Far enough out that rounding can't bring the last vertex back onto the device.
    constexpr float Margin = 3;
    // The wider limit is set on a copy, which leaves the caller's own limit as it was.
    CSafeDC clipped(target);
    clipped.SetLimit(Margin);
    // Negative for a clockwise or backward sweep, whereas the angles handed to CutArc must be put
    // in ascending order.
    const double step = sweep / chords;
    const Stretch angles{std::min(start, start + sweep), std::max(start, start + sweep)};
    for (const Stretch piece : clipped.LimitBox().CutArc(circle.cx, circle.cy, circle.radius, angles)) {
        const double from = (piece.from - start) / step, to = (piece.to - start) / step;
        // Pieces are widened to whole vertices of the full arc, so a clipped arc has the same
        // chords as an unclipped one. With start 1 and step -0.01, the piece from 0.905 to 0.955
        // lies between vertices 9.5 and 4.5; sorting and widening give 4 to 10. The bounds 0 and
        // chords keep it within the arc.
        DrawChordRun(dc, circle, start, step, std::max(std::floor(std::min(from, to)), 0.0),
                     std::min(std::ceil(std::max(from, to)), chords));
    }
}

void DrawArcBand(CSafeDC& target, const DeviceCircle& circle, Stretch angles, const Stroke& stroke) {
    // Takes the greater width in full, which is more than the outer edge needs, so the steps there
    // are fine enough.
    const double outerLength = (circle.radius + std::max(stroke.startWidth, stroke.endWidth)) * angles.Length();
    const int steps = SaturatedInt(std::min(outerLength / target.FinestDetail(), MostUnclippedChords));
    if (steps < 1) return;

    // The inner edge fills the front in order and the outer edge the back in reverse, which closes
    // the band. With 3 steps there are 8 points: inner 0 to 3, and outer from 7 down to 4.
    std::vector<POINT> band(2 * steps + 2);
    for (int i = 0; i <= steps; ++i) {
        const double share = double(i) / steps;
        const double angle = angles.from + share * angles.Length(), half = stroke.WidthAt(share) / 2;
        band[i] = PointAtRadius(circle, circle.radius - half, angle);
        band[band.size() - 1 - i] = PointAtRadius(circle, circle.radius + half, angle);
    }
    PaintBand(target, band, stroke.colour);
}

void DrawArcStroke(CSafeDC& target, const DeviceCircle& circle, Stretch angles, const Stroke& stroke) {
    constexpr double SmallestSweep = 1e-10;
    // Also turns away NaN and angles in descending order, so the code below can count on a
    // positive sweep.
    if (!(angles.Length() >= SmallestSweep)) return;
    if (!stroke.IsThin())
        DrawWideArc(target, circle, angles, stroke);
    else if (circle.radius > 0)
        DrawThinArc(target, circle, angles, stroke);
}

void DrawSegmentStroke(CSafeDC& target, const DeviceSegment& segment, const Stroke& stroke) {
    const double dx = segment.x2 - segment.x1, dy = segment.y2 - segment.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length is dropped too.
    if (!(length >= ShortestSegment)) return;
    if (stroke.IsThin())
        DrawThinSegment(target, segment, length, stroke);
    else
        DrawWideSegment(target, segment, length, stroke);
}

}  // namespace Corvane
