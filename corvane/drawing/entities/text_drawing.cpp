// Drawing a TEXT: with GDI+, with a GDI font, with the SHX fonts or in OpenGL.
#include <corvane/drawing/entities/text.h>

#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/opengl_stroke.h>
#include <corvane/drawing/entities/render/drawing_pass.h>
#include <corvane/drawing/entities/render/options.h>
#include <corvane/drawing/entities/render/shx.h>
#include <corvane/drawing/entities/render/true_type.h>
#include <corvane/drawing/entities/stroke.h>
#include <corvane/drawing/entities/tables/style.h>
#include <corvane/drawing/entities/text_helpers.h>
#include <corvane/drawing/entities/text_symbols.h>
#include <corvane/framework/core/numbers.h>
#include <corvane/framework/gdi/scoped.h>

#include <algorithm>
#include <cmath>
#include <optional>

// Draws a text at the insertion point in one of several ways. Draw finds a style, turns position
// and height into device units once, and hands them on as a Lettering; the height in pixels then
// decides between a dot, a box and real glyphs. Glyphs go to the shape fonts, to GDI+ or to a GDI
// font, depending on the style and on whether the device is a metafile. The OpenGL path skips all
// this and works in scene coordinates and drawing units. Both paths multiply the text's height by
// this factor.
float G_RatioText = 1;

namespace Corvane {
namespace {

/// The cell height of a GDI font whose capitals are about one text height tall.
constexpr double CellPerHeight = 1.3;

/// A text as it goes to the device.
struct Lettering {
    // Text and style are borrowed, so a Lettering must not outlive the Draw call that made it.
    const ACAD_TEXT& text;
    const ACAD_STYLE& style;
    POINT origin;
    float height;  ///< Pixels.
    COLORREF colour;
};

void DrawAsBox(CDC& dc, const Lettering& lettering) {
    const POINT origin = lettering.origin;
    DrawingPass::RestorePenOf(dc);
    // The extent is measured in whatever font the device context has selected, not in the text's
    // own, so the width is an estimate.
    const int width = dc.GetTextExtent(lettering.text.m_szText).cx / 2;
    const ScopedBrush brush(dc, lettering.colour);
    dc.Rectangle(origin.x, origin.y, origin.x + width, SaturatedInt(origin.y - lettering.height));
}

void DrawWithGdiPlus(CDC& dc, const Lettering& lettering, TrueTypeDraw& drawer) {
    const ACAD_TEXT& text = lettering.text;
    // SetBkMode returns the previous mode, and its modes are not 0; 0 therefore means that there
    // is nothing to put back.
    const int backgroundMode = text.m_bDrawLast ? dc.SetBkMode(OPAQUE) : 0;
    drawer.DrawText(&dc, lettering.origin.x, lettering.origin.y, text.m_dRotation, lettering.height,
                    text.m_dWidthFactor, lettering.style.m_szFontFile, lettering.colour,
                    CollapsePercentSigns(text.m_szText).c_str());
    if (backgroundMode) dc.SetBkMode(backgroundMode);
}

void DrawWithGdiFont(CDC& dc, const Lettering& lettering, const wchar_t* face) {
    const ACAD_TEXT& text = lettering.text;
    // To GDI a height of 0 means the default size.
    const int height = std::max(SaturatedInt(lettering.height), 1);
    // GDI takes an average character width here. A height of 20 pixels and a factor of 0.75 on a
    // screen of 1920 x 1080 give 20 * 1.3 * 0.75 * 1080 / 1920, about 11. A width of 0 would let
    // GDI choose one itself.
    const double width = lettering.height * CellPerHeight * text.m_dWidthFactor * GetSystemMetrics(SM_CYSCREEN) /
                         GetSystemMetrics(SM_CXSCREEN);
    CFont font;
    // GDI counts the escapement in tenths of a degree, so 30 degrees go in as 300.
    font.CreateFont(SaturatedInt(height * CellPerHeight), SaturatedInt(width), SaturatedInt(text.m_dRotation * 10), 0,
                    FW_NORMAL, static_cast<BYTE>(text.m_bItalic), 0, 0, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, face);
    // Declared after the font and so destroyed before it: GDI cannot delete a font that is still
    // selected.
    const ScopedSelection selection(dc, font);
    dc.SetTextColor(lettering.colour);
    dc.SetTextAlign(TA_LEFT | TA_TOP);

    // A metafile cannot say what its background mode was, so the whole state is saved.
    std::optional<ScopedDCState> state;
    if (text.m_bDrawLast) {
        state.emplace(dc);
        dc.SetBkMode(OPAQUE);
    }
    const double rotation = Radians(text.m_dRotation);
    // With TA_TOP the position is the top of the cell, while the origin lies on the base line, so
    // the point moves up by the height, square to the text. With a height of 20 that is (x, y -
    // 20) at 0 degrees and (x - 20, y) at 90 degrees.
    dc.TextOut(SaturatedInt(lettering.origin.x - height * std::sin(rotation)),
               SaturatedInt(lettering.origin.y - height * std::cos(rotation)),
               CollapsePercentSigns(text.m_szText).c_str());
}

void DrawWithShapes(CDC& dc, const Lettering& lettering) {
    constexpr int YGrowsDownward = 1;
    const ACAD_TEXT& text = lettering.text;
    const auto [x, y] = lettering.origin;
    const float rotation = static_cast<float>(text.m_dRotation);
    const float widthFactor = static_cast<float>(text.m_dWidthFactor);
    const StrokePen pen(dc, text.GetPenStyle(), lettering.colour);
    // The text goes on as it is stored, without the collapsing of percent signs that the TrueType
    // paths do. A style that names no big font uses the plain SHX call.
    if (lettering.style.m_szBigFontFile[0] == L'\0')
        G_ShapeFont.DrawTxtShx(&dc, x, y, text.m_szText, lettering.height, rotation, widthFactor, YGrowsDownward);
    else
        G_ShapeFont.DrawHzShx(&dc, x, y, text.m_szText, lettering.height, rotation, widthFactor, YGrowsDownward);
}

void DrawGlyphs(CDC& dc, const Lettering& lettering) {
    // Written as a negation so that a height that is not a number also takes this branch.
    if (!IsTrueTypeStyle(&lettering.style, nullptr) || !(lettering.height > 0)) return DrawWithShapes(dc, lettering);
    Lettering inTrueType = lettering;
    inTrueType.height =
        static_cast<float>(ShapeFontStandInHeight(&lettering.style, lettering.text.m_szText, lettering.height));
    // Metafiles get no GDI+ drawer and are written with a GDI font; so is any device when the
    // object manager has no drawer.
    if (TrueTypeDraw* drawer = dc.IsMetaFile() ? nullptr : GetObjectManager()->GetTTDraw())
        return DrawWithGdiPlus(dc, inTrueType, *drawer);
    CString face;
    IsTrueTypeStyle(&lettering.style, &face);
    DrawWithGdiFont(dc, inTrueType, face);
}

/// The text's style, or where the drawing lacks it the drawing's first, so that the text is still seen.
const ACAD_STYLE* DrawingStyle(ACAD_TEXT& text) {
    if (const ACAD_STYLE* style = StyleToDraw(text, text.m_szStyle)) return style;
    const DXF* owner = text.m_pDxf;
    // Null when the text has no owner or the owner has no styles; both drawing methods then draw
    // nothing.
    return owner && owner->m_pStyle && owner->m_nNumStyle > 0 ? owner->m_pStyle : nullptr;
}

}  // namespace

void ACAD_TEXT::Draw(CDC* dc, CFCoor* coor, double dx, double dy) {
    const ACAD_STYLE* style = DrawingStyle(*this);
    if (!style) return;
    const Lettering lettering{*this, *style, ToDevice(*coor, m_ptInsert, dx, dy),
                              static_cast<float>(coor->FPtoDP(G_RatioText * m_dHeight)), DrawingColour(dc, m_nColor)};
    // Grips come before the choice of detail, so a text reduced to a dot or a box still gets them.
    DrawGrips(*this, dc, {&lettering.origin, 1});

    switch (G_cCADPlatOption.m_bLodText ? DetailAt(lettering.height) : Detail::Full) {
        case Detail::Dot: G_SafeDC.SetPixel(lettering.origin, lettering.colour); break;
        case Detail::Box: DrawAsBox(*dc, lettering); break;
        case Detail::Full: DrawGlyphs(*dc, lettering); break;
    }
}

void ACAD_TEXT::Draw3D_Opengl(CDC*) {
    constexpr int Unaligned = -1;
    // The style is looked up just to skip the texts that Draw skips too; its font has no influence
    // here.
    if (!DrawingStyle(*this)) return;
    UseGlColour(*this);
    const CFPoint origin = ToFloat(ToScene(m_ptInsert));
    G_ShapeFont.DrawTxtTrueType_OpenGL(origin.x, origin.y, origin.z, m_szText,
                                       static_cast<float>(G_RatioText * m_dHeight), static_cast<float>(m_dRotation),
                                       static_cast<float>(m_dWidthFactor), 0, 0, Unaligned, Unaligned);
}

}  // namespace Corvane
