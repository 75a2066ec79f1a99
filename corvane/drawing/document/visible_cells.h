// The part of a document's quadtree that a view shows.
#pragma once

#include <corvane/drawing/document/dxf.h>
#include <corvane/geometry/mesh/quad_tree.h>

#include <vector>

namespace Corvane {

/// The cells with entities that meet a device rectangle of the document's coordinate system, or the search margin
/// around it. The document must have a quadtree.
std::vector<const CQvQuadNode*> VisibleCells(const DXF& document, const CRect& area);

}  // namespace Corvane
