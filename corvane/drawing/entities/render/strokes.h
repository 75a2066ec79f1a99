// Draws the segments and arcs of the clipping context: thin or wide, dashed or continuous.
#pragma once

#include <corvane/drawing/entities/render/safe_dc.h>

namespace Corvane {

/// A circle in pixels.
struct DeviceCircle {
    double cx;
    double cy;
    double radius;

    /// The point at an angle, rounded.
    POINT RoundedPoint(double angle) const;
    /// The circle with centre and radius rounded, as thin arcs are drawn.
    DeviceCircle Rounded() const;
};

/// A segment in pixels.
struct DeviceSegment {
    double x1;
    double y1;
    double x2;
    double y2;
};

/// How a path is drawn.
struct Stroke {
    COLORREF colour;
    std::span<const int> dashes;  ///< Empty for a continuous line.
    double startWidth;
    double endWidth;

    bool IsThin() const { return startWidth <= 1 && endWidth <= 1; }
    /// The width at a share, 0 to 1, of the path.
    double WidthAt(double share) const { return startWidth + share * (endWidth - startWidth); }
    /// The stroke of the part between two shares of the path.
    Stroke Part(double from, double to) const { return {colour, dashes, WidthAt(from), WidthAt(to)}; }
};

/// Draws the visible chords of an arc with the current pen. The sweep has a sign.
void DrawChords(CSafeDC& target, const DeviceCircle& circle, double start, double sweep);
/// Fills a band along an arc, whatever the stroke's dashes and however thin it is.
void DrawArcBand(CSafeDC& target, const DeviceCircle& circle, Stretch angles, const Stroke& stroke);
void DrawArcStroke(CSafeDC& target, const DeviceCircle& circle, Stretch angles, const Stroke& stroke);
void DrawSegmentStroke(CSafeDC& target, const DeviceSegment& segment, const Stroke& stroke);

}  // namespace Corvane
