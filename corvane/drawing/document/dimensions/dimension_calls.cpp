// The calls that add a dimension or an arrowhead block to a drawing.
#include <corvane/drawing/document/dimensions/dimension_block.h>
#include <corvane/drawing/document/entity_calls.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/encoding.h>

#include <numbers>
#include <string_view>

using namespace Corvane;

namespace {

// Adds a dimension to a drawing together with the block that shows it, and makes the arrow blocks
// such a block may refer to. Write_Dimension fills the document's one m_Dimension, supplies
// missing arrow blocks, has the block laid out and emits the dimension last. That order matters,
// because the linear and radius layouts give up when a named arrow block is absent. Write_DimBlock
// builds an arrow block from a single polyline, shaped as a tick or a dot.
constexpr int TextAboveFirstExtension = 3;   // DIMJUST
constexpr int TextAboveSecondExtension = 4;  // DIMJUST
constexpr int FitWithoutLeader = 5;          // DIMFIT
// A width up to this, such as 0, asks Write_DimBlock for a dot instead of a tick.
constexpr double LeastTickWidth = 1e-6;

/// Tells other programs of a text that stands beside the dimension line.
void SetTextOverrides(ACAD_DIMENSION& dimension) {
    // "TL" and "BL" give 3, "TR" and "BR" give 4. Any other position leaves both values as they
    // were.
    const std::wstring_view position = dimension.m_szTextPosition;
    const bool left = position == L"TL" || position == L"BL";
    const bool right = position == L"TR" || position == L"BR";
    if (!left && !right) return;
    dimension.m_nDimJust = left ? TextAboveFirstExtension : TextAboveSecondExtension;
    dimension.m_nDimFit = FitWithoutLeader;
}

DxfPoint InSinglePrecision(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void ShapeAsTick(ACAD_POLYLINE& polyline, const DxfPoint& centre, double size, double width) {
    // The tick runs diagonally, so `reach` is its half length divided by the root of 2. A size of
    // 2 gives about 0.707 each way on both axes, and a tick 2 long.
    const double reach = size * (std::numbers::sqrt2_v<float> / 4);
    polyline.m_dStartWidth = polyline.m_dEndWidth = width;
    for (const double offset : {-reach, reach})
        polyline.AddVertex(InSinglePrecision(centre.x + offset, centre.y + offset, centre.z));
}

/// Two half circles whose width fills them to the centre.
void ShapeAsDot(ACAD_POLYLINE& polyline, const DxfPoint& centre, double diameter) {
    // For a diameter of 2 the vertices lie 0.5 above and below the centre and the line is 1 wide,
    // so the stroke covers everything from the centre out to radius 1.
    polyline.m_dStartWidth = polyline.m_dEndWidth = diameter / 2;
    polyline.m_nFlags = ACAD_POLYLINE::Closed;
    for (const double offset : {-diameter / 4, diameter / 4})
        polyline.AddVertex(InSinglePrecision(centre.x, centre.y + offset, centre.z)).m_dBulge = 1;
}

/// The arrow block of a new drawing's dimension style, as the builder makes it.
void AddDefaultArrowBlock(DXF& document, const wchar_t* name) {
    constexpr double Width = 0.5, Size = 2;
    // Write_DimBlock refuses a layer that it cannot look up, so the drawing's first layer is used,
    // and "0" only when there is none.
    const wchar_t* layer = document.m_nNumLayer > 0 ? document.m_pLayer[0].m_szName : L"0";
    document.Write_DimBlock(name, Width, Size, 0, 0, 0, 0, 0, layer, LinetypeByLayer, LinetypeByLayer);
}

/// A style may name arrow blocks that the drawing lacks, as that of a new drawing does.
void AddMissingArrowBlocks(DXF& document, const ACAD_DIMENSION& dimension) {
    // The same lookup that the layouts use, so the blocks added here are the ones they will ask
    // for, even when the dimension's style is unknown.
    const ACAD_DIMSTYLE& style = DimensionStyleFor(document, dimension.m_szStyle);
    // FindBlock is asked anew for each name, so a name that the style gives twice is added once.
    for (const wchar_t* name : {style.DIMBLK, style.DIMBLK1, style.DIMBLK2})
        if (name[0] && !document.FindBlock(name)) AddDefaultArrowBlock(document, name);
}

ACAD_DIMENSION* Refuse(const wchar_t* complaint) {
    tell_error(Report::Error, complaint);
    return nullptr;
}

}  // namespace

ACAD_DIMENSION* DXF::Write_Dimension(const wchar_t* style, double x10, double y10, double z10, double x11, double y11,
                                     double z11, double x12, double y12, double z12, int type, const wchar_t* text,
                                     double x13, double y13, double z13, double x14, double y14, double z14, double x15,
                                     double y15, double z15, double x16, double y16, double z16, double leaderLength,
                                     double rotation, double scale, double lengthFactor, const wchar_t* textPosition,
                                     const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype) {
    // The object is reused by every call, so values of the previous dimension must be cleared
    // first.
    m_Dimension.Ini();
    // The number is used up even if the call fails later: after a refused "*D8" the next dimension
    // is "*D9".
    NameNextDimensionBlock(*this, m_Dimension.m_szBlockName);
    if (!SetAttributes(*this, m_Dimension, layer, ColourFromText(colour), linetype)) return nullptr;
    CopyText(m_Dimension.m_szStyle, style);
    CopyText(m_Dimension.m_szText, text);
    CopyText(m_Dimension.m_szTextPosition, textPosition);
    m_Dimension.m_nDimType = type;
    m_Dimension.m_ptDefinition = {x10, y10, z10};
    m_Dimension.m_ptText = {x11, y11, z11};
    m_Dimension.m_ptClone = {x12, y12, z12};
    m_Dimension.m_ptFirst = {x13, y13, z13};
    m_Dimension.m_ptSecond = {x14, y14, z14};
    m_Dimension.m_ptCentre = {x15, y15, z15};
    m_Dimension.m_ptArc = {x16, y16, z16};
    m_Dimension.m_dLeaderLength = leaderLength;
    m_Dimension.m_dRotation = rotation;
    m_Dimension.m_dDimScale = scale;
    m_Dimension.m_dDimLFac = lengthFactor;
    // Reads the text position out of m_Dimension, so it has to follow the copy above.
    SetTextOverrides(m_Dimension);

    // Other programs drop a dimension whose block the file lacks, and a streamed file has passed its blocks.
    if (!m_bMemDxf) return Refuse(L"Dimension Block Error !");
    AddMissingArrowBlocks(*this, m_Dimension);
    // The layouts give 0 for a type they do not draw, and for points that give no usable shape,
    // such as an angular dimension whose arc has no radius. The block takes its name from
    // m_Dimension, which must be complete by now.
    if (!Write_DimVirtualBlock(&m_Dimension)) return Refuse(L"Dimension Block Error !");
    return Emit(*this, m_Dimension);
}

int DXF::Write_DimBlock(const wchar_t* name, double width, double size, double /*unused*/, int flags, double x,
                        double y, double z, const wchar_t* layer, const wchar_t* colour, const wchar_t* linetype) {
    // A name already in use gives 0 and the existing block stays as it is. All checks come before
    // anything is built.
    if (!name || FindExactBlock(*this, name) || !ReadLayer(*this, layer) || !IsKnownLinetype(*this, linetype)) return 0;
    auto block = std::make_unique<ACAD_BLOCK>();
    CopyText(block->m_szName, name);
    block->m_nFlags = flags;
    // The base point is also the centre of the mark, so an insert puts that centre on the tip of
    // the arrow.
    block->m_ptBase = {x, y, z};
    block->m_nColor = ColourFromText(colour);

    ACAD_POLYLINE& mark = AppendTo(block->m_EntityList, std::make_unique<ACAD_POLYLINE>());
    SetAttributes(*this, mark, layer, block->m_nColor, linetype);
    if (width > LeastTickWidth)
        ShapeAsTick(mark, block->m_ptBase, size, width);
    else
        ShapeAsDot(mark, block->m_ptBase, size);
    // The block joins the list only when its mark is finished.
    AppendTo(m_BlockList, std::move(block));
    return 1;
}
