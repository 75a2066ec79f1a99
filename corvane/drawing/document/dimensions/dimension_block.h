// Assembles the block that draws one dimension.
#pragma once

#include <corvane/drawing/document/dxf.h>

#include <array>
#include <memory>

namespace Corvane {

/// A point of a dimension's layout. Layouts are computed in single precision.
struct LayoutPoint {
    /// The point turned counter-clockwise about the origin.
    LayoutPoint Turned(float radians) const;
    LayoutPoint operator+(LayoutPoint other) const { return {x + other.x, y + other.y}; }

    float x = 0;
    float y = 0;
};

/// The dimension style of that name; for a name that the drawing lacks, its first style that draws a text of some
/// height, or one of default values when it has none.
const ACAD_DIMSTYLE& DimensionStyleFor(const DXF& document, const wchar_t* name);

/// What a dimension takes from its style. The lengths are multiplied by the dimension's scale.
struct DimensionMetrics {
    /// Looks up the dimension's style and its text style. A missing one is reported, once for a drawing, in the name
    /// of `builder`; the dimension is then drawn in the style that `DimensionStyleFor` gives, or its text with width
    /// factor 1.
    static DimensionMetrics Of(DXF& document, const ACAD_DIMENSION& dimension, const wchar_t* builder);

    /// Whether the document holds the arrowhead blocks that the style names.
    bool HasArrowBlocksIn(const DXF& document) const;
    bool UsesArrowBlock() const { return style->DIMBLK[0] != 0; }
    float ArrowHalfWidth() const { return arrowSize / 3 / 2; }

    const ACAD_DIMSTYLE* style = nullptr;
    float scale = 1;
    float extensionOffset = 0;     ///< From the measured point to its extension line.
    float extensionOvershoot = 0;  ///< Of an extension line beyond the dimension line.
    float arrowSize = 0;
    float textHeight = 0;
    float textGap = 0;
    float textWidth = 0;  ///< Of this dimension's text.
    double widthFactor = 1;
};

/// Takes the parts of a dimension in a frame of their own and places them in the drawing. Angles of texts, arcs and
/// arrowheads are those in the drawing, in degrees.
class DimensionBlock {
public:
    /// The frame's origin lies at `origin`, and its x axis at `direction` radians.
    DimensionBlock(DXF& document, const ACAD_DIMENSION& dimension, const DimensionMetrics& metrics, LayoutPoint origin,
                   float direction);

    void AddLine(LayoutPoint from, LayoutPoint to);
    /// An arc about the frame's origin.
    void AddArc(float radius, float startAngle, float endAngle);
    void AddText(LayoutPoint start, float angle);
    void AddSolid(const std::array<LayoutPoint, 4>& corners);
    /// A reference to the style's arrowhead block.
    void AddArrowBlock(LayoutPoint tip, float angle);

    /// Appends the block to the document's list. A layer or linetype that the document lacks is reported and gives 0.
    int Finish();

private:
    template <class Entity>
    Entity& Add();
    DxfPoint Placed(LayoutPoint point) const;

    DXF& m_document;
    const ACAD_DIMENSION& m_dimension;
    const DimensionMetrics& m_metrics;
    LayoutPoint m_origin;
    float m_direction;
    std::unique_ptr<ACAD_BLOCK> m_block = std::make_unique<ACAD_BLOCK>();
};

}  // namespace Corvane
