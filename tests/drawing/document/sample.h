// What the document tests share: a drawing with everything in it, and short forms of the longest calls.
#pragma once

#include <corvane/drawing/document/document.h>
#include <tests/drawing/entities/entity_testing.h>
#include <tests/support/modal_driver.h>
#include <tests/support/prompt.h>

#include <vector>

namespace Corvane::Testing {

/// Adds table records, two blocks, and an entity of each kind but IMAGE. ezdxf_peer.py knows the values.
void FillSample(DXF& drawing);

/// Adds the styles "TICKS" and "ARROWS": text 3 high with a gap of 0.7, arrows 6 long, extension lines from 1 off the
/// measured point to 2 beyond the dimension line.
void AddDimensionStyles(DXF& drawing);

struct DimensionShape {
    int type = DimensionRotated;
    DxfPoint first{0, 0}, second{100, 0}, through{50, 20}, centre{};
    double angle = 0;
    const wchar_t* style = L"ARROWS";
};

ACAD_DIMENSION* AddDimension(DXF& drawing, const DimensionShape& shape = {});

ACAD_LINE* AddLine(DXF& drawing, const DxfPoint& start, const DxfPoint& end, const wchar_t* layer = L"0");

/// The numbers of the kinds in an entity list.
std::vector<int> KindsIn(const CPtrList& list);

template <class Entity>
Entity& EntityAt(const CPtrList& list, int index) {
    return dynamic_cast<Entity&>(*static_cast<ACAD_ENTITY*>(list.GetAt(list.FindIndex(index))));
}

/// The entities of the block that a dimension shows. Throws when the drawing lacks it.
const CPtrList& PartsOf(DXF& drawing, const ACAD_DIMENSION* dimension);

/// Matches a line that runs from (x1, y1) to (x2, y2).
MATCHER_P4(Runs, x1, y1, x2, y2, "") {
    *result_listener << arg.m_ptStart.x << ',' << arg.m_ptStart.y << " to " << arg.m_ptEnd.x << ',' << arg.m_ptEnd.y;
    return std::hypot(arg.m_ptStart.x - x1, arg.m_ptStart.y - y1) + std::hypot(arg.m_ptEnd.x - x2, arg.m_ptEnd.y - y2) <
           1e-3;
}

}  // namespace Corvane::Testing
