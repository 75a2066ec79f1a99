// The strokes that rubber bands and cursor marks are made of.
#pragma once

#include <corvane/framework/gdi/dc.h>

namespace Corvane::Platform {

inline void StrokeLine(CDC& dc, CPoint from, CPoint to) {
    dc.MoveTo(from);
    dc.LineTo(to);
}

/// The outline through two opposite corners, both included.
inline void StrokeBox(CDC& dc, CPoint corner, CPoint opposite) {
    dc.MoveTo(corner);
    dc.LineTo(corner.x, opposite.y);
    dc.LineTo(opposite);
    dc.LineTo(opposite.x, corner.y);
    dc.LineTo(corner);
}

}  // namespace Corvane::Platform
