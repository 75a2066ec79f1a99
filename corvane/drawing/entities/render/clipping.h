// Cuts segments, arcs and polygons to an upright box, in double precision.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

#include <array>
#include <span>
#include <vector>

namespace Corvane {

/// A stretch of distances along a line, or of angles.
struct Stretch {
    double from = 0;
    double to = 0;

    bool IsEmpty() const { return !(from <= to); }
    double Length() const { return to - from; }
};

/// The parts of an arc that lie in a box, by rising angle.
class ArcPieces {
public:
    /// Four corners show at most four pieces, and the arc's own ends can part one of them.
    static constexpr int Most = 5;

    /// Appends a piece, or lengthens the last one when the two touch.
    void Add(Stretch piece);
    const Stretch* begin() const { return m_pieces.data(); }
    const Stretch* end() const { return m_pieces.data() + m_nCount; }

private:
    std::array<Stretch, Most> m_pieces;
    int m_nCount = 0;
};

/// An upright box, edges included.
struct CORVANE_API ClipBox {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    static ClipBox Of(const RECT& rect);
    /// The range that the coordinates of a Windows metafile can hold.
    static ClipBox OfMetaFile();

    ClipBox Grown(double margin) const { return {minX - margin, minY - margin, maxX + margin, maxY + margin}; }
    ClipBox Moved(double dx, double dy) const { return {minX + dx, minY + dy, maxX + dx, maxY + dy}; }
    /// The common part, which may be empty.
    ClipBox operator&(const ClipBox& other) const;
    bool IsEmpty() const { return !(minX <= maxX && minY <= maxY); }
    bool Contains(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    /// Whether two points lie beyond one and the same edge.
    bool Rejects(double x1, double y1, double x2, double y2) const {
        return (x1 < minX && x2 < minX) || (x1 > maxX && x2 > maxX) || (y1 < minY && y2 < minY) ||
               (y1 > maxY && y2 > maxY);
    }

    /// The values of t for which (x + t dx, y + t dy) lies in the box.
    Stretch CutLine(double x, double y, double dx, double dy) const;
    /// The parts of an arc of at most one turn, in radians from +x towards +y.
    ArcPieces CutArc(double cx, double cy, double radius, Stretch angles) const;
    /// A polygon that fills the same part of the box and does not reach beyond it; empty when there is none.
    std::vector<POINT> CutPolygon(std::span<const POINT> polygon) const;
};

}  // namespace Corvane
