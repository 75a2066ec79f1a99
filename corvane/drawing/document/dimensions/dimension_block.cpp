// The style values and the entities of a dimension's block.
#include <corvane/drawing/document/dimensions/dimension_block.h>
#include <corvane/drawing/document/entity_calls.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/geometry/plane/transforms.h>

#include <algorithm>
#include <span>

namespace Corvane {
namespace {

// Gathers the scaled sizes a dimension takes from its style, and collects the entities that draw
// it in a block. A caller gets its DimensionMetrics first, adds parts to a DimensionBlock in a
// frame of its own, and calls Finish last. Points are turned and shifted into the drawing as they
// are added, while angles are stored as given. Until Finish hands the block to the document, the
// DimensionBlock owns it, and it keeps references to the dimension and the metrics, which must
// outlive it.
constexpr int AnonymousBlock = 1;

/// Every variable at its default, but for sizes that show, and arrowheads of the dimension's own, since the drawing
/// need not hold the default's arrow block.
const ACAD_DIMSTYLE& DefaultStyle() {
    // Built at the first call and kept from then on, so the pointer that DimensionMetrics holds to
    // it stays valid.
    static const ACAD_DIMSTYLE style = [] {
        constexpr double TextHeight = 2.5, ArrowSize = 2.5;
        ACAD_DIMSTYLE defaults;
        defaults.DIMTXT = TextHeight;
        defaults.DIMASZ = ArrowSize;
        // An empty name needs no block: HasArrowBlocksIn accepts it, and UsesArrowBlock is then
        // false, so the layouts draw their own arrowheads.
        defaults.DIMBLK[0] = defaults.DIMBLK1[0] = defaults.DIMBLK2[0] = 0;
        return defaults;
    }();
    return style;
}

}  // namespace

LayoutPoint LayoutPoint::Turned(float radians) const {
    LayoutPoint turned = *this;
    // The angle is negated because rotate_coordinate turns the other way. The point (1, 0) turned
    // by half pi becomes (0, 1).
    rotate_coordinate(-radians, &turned.x, &turned.y);
    return turned;
}

const ACAD_DIMSTYLE& DimensionStyleFor(const DXF& document, const wchar_t* name) {
    if (const ACAD_DIMSTYLE* style = ReadDimStyle(document, name)) return *style;
    // A new drawing's first style has a text of no height.
    const std::span styles(document.m_pDimStyle, std::max(document.m_nNumDimStyle, 0));
    // The result may lie in the document's own style table, so it must not be kept across a change
    // to that table.
    const auto shown = std::ranges::find_if(styles, [](const ACAD_DIMSTYLE& style) { return style.DIMTXT > 0; });
    return shown == styles.end() ? DefaultStyle() : *shown;
}

DimensionMetrics DimensionMetrics::Of(DXF& document, const ACAD_DIMENSION& dimension, const wchar_t* builder) {
    // A drawing made in a batch must not lose a dimension over a name, nor fill its notes with one.
    constexpr wchar_t Missing[] = L"%s函数没有找到尺寸标注样式%s!\n";
    // The second test runs only for a style that is missing, so a hundred dimensions with the same
    // unknown style leave one note.
    if (!ReadDimStyle(document, dimension.m_szStyle) && document.IsFirstReport(Missing, dimension.m_szStyle))
        tell_error1(Report::Note, Missing, builder, dimension.m_szStyle);
    const ACAD_DIMSTYLE* style = &DimensionStyleFor(document, dimension.m_szStyle);
    const ACAD_STYLE* textStyle = ReadStyle(document, style->DIMTXSTY);
    if (!textStyle) {
        constexpr wchar_t Missing[] = L"%s函数没有找到尺寸标注样式%s的字型%s!\n";
        if (document.IsFirstReport(Missing, style->DIMTXSTY))
            tell_error1(Report::Note, Missing, builder, style->m_szName, style->DIMTXSTY);
    }
    DimensionMetrics metrics;
    metrics.style = style;
    // The scale comes from the dimension, not from its style. With a scale of 100, a DIMTXT of 2.5
    // gives a text height of 250.
    metrics.scale = static_cast<float>(dimension.m_dDimScale);
    metrics.extensionOffset = static_cast<float>(metrics.scale * style->DIMEXO);
    metrics.extensionOvershoot = static_cast<float>(metrics.scale * style->DIMEXE);
    metrics.arrowSize = static_cast<float>(metrics.scale * style->DIMASZ);
    metrics.textHeight = static_cast<float>(metrics.scale * style->DIMTXT);
    metrics.textGap = static_cast<float>(metrics.scale * style->DIMGAP);
    metrics.widthFactor = textStyle ? textStyle->m_dWidthFactor : 1;
    // Measured last, since it needs the scaled height and the width factor; the layouts centre the
    // text by this width.
    metrics.textWidth = document.GetTextWidth(dimension.m_szText, metrics.textHeight,
                                              static_cast<float>(metrics.widthFactor), style->DIMTXSTY);
    return metrics;
}

bool DimensionMetrics::HasArrowBlocksIn(const DXF& document) const {
    // DIMSAH decides whether the two separate arrow names count or the common one. An empty name
    // passes, as there is nothing to look up.
    const auto isAvailable = [&](const wchar_t* name) { return !name[0] || document.FindBlock(name); };
    return style->DIMSAH ? isAvailable(style->DIMBLK1) && isAvailable(style->DIMBLK2) : isAvailable(style->DIMBLK);
}

DimensionBlock::DimensionBlock(DXF& document, const ACAD_DIMENSION& dimension, const DimensionMetrics& metrics,
                               LayoutPoint origin, float direction)
    : m_document(document), m_dimension(dimension), m_metrics(metrics), m_origin(origin), m_direction(direction) {}

template <class Entity>
Entity& DimensionBlock::Add() {
    // The list owns the entity from here on, and the reference stays good because the list holds
    // pointers.
    Entity& entity = AppendTo(m_block->m_EntityList, std::make_unique<Entity>());
    entity.m_pDxf = &m_document;
    entity.m_nColor = m_dimension.m_nColor;
    CopyText(entity.m_szLayer, m_dimension.m_szLayer);
    // An insert keeps the linetype it was constructed with.
    if (entity.GetType() != ENTITY_INSERT) CopyText(entity.m_szLType, m_dimension.m_szLType);
    return entity;
}

DxfPoint DimensionBlock::Placed(LayoutPoint point) const {
    // Turning comes before shifting, or the origin would be turned as well. With origin (10, 5)
    // and direction half pi, the point (3, 0) lands at (10, 8).
    const LayoutPoint placed = point.Turned(m_direction) + m_origin;
    return {placed.x, placed.y, 0};
}

void DimensionBlock::AddLine(LayoutPoint from, LayoutPoint to) {
    auto& line = Add<ACAD_LINE>();
    line.m_ptStart = Placed(from);
    line.m_ptEnd = Placed(to);
}

void DimensionBlock::AddArc(float radius, float startAngle, float endAngle) {
    auto& arc = Add<ACAD_ARC>();
    arc.m_ptCentre = Placed({});
    arc.m_dRadius = radius;
    arc.m_dStartAngle = startAngle;
    arc.m_dEndAngle = endAngle;
}

void DimensionBlock::AddText(LayoutPoint start, float angle) {
    auto& text = Add<ACAD_TEXT>();
    // A dimension coloured by its layer keeps its text so too; with a colour of its own, the text
    // takes the style's DIMCLRT instead.
    if (text.m_nColor != ColourFromLayer) text.m_nColor = m_metrics.style->DIMCLRT;
    text.m_ptInsert = Placed(start);
    text.m_dHeight = m_metrics.textHeight;
    text.m_dRotation = angle;
    text.m_dWidthFactor = m_metrics.widthFactor;
    CopyText(text.m_szText, m_dimension.m_szText);
    CopyText(text.m_szStyle, m_metrics.style->DIMTXSTY);
}

void DimensionBlock::AddSolid(const std::array<LayoutPoint, 4>& corners) {
    // The corners keep their order. A triangular arrowhead comes with one corner given twice.
    std::ranges::transform(corners, Add<ACAD_SOLID>().m_ptCorner.begin(),
                           [this](LayoutPoint corner) { return Placed(corner); });
}

void DimensionBlock::AddArrowBlock(LayoutPoint tip, float angle) {
    auto& insert = Add<ACAD_INSERT>();
    CopyText(insert.m_szBlockName, m_metrics.style->DIMBLK);
    insert.m_ptInsert = Placed(tip);
    insert.m_dScaleX = insert.m_dScaleY = m_metrics.arrowSize;
    insert.m_dRotation = angle;
}

int DimensionBlock::Finish() {
    // Checked before the block joins the list, so a refusal leaves the document's list as it was
    // and the block goes with this object.
    if (!SetAttributes(m_document, *m_block, m_dimension.m_szLayer, m_dimension.m_nColor, m_dimension.m_szLType))
        return 0;
    CopyText(m_block->m_szName, m_dimension.m_szBlockName);
    m_block->m_nFlags = AnonymousBlock;
    // This empties m_block, so no part may be added afterwards and Finish must not be called
    // again.
    AppendTo(m_document.m_BlockList, std::move(m_block));
    return 1;
}

}  // namespace Corvane
