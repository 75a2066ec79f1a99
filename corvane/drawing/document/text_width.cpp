// Measuring texts, and loading the fonts that they are measured with.
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/entities/render/shx.h>
#include <corvane/drawing/entities/render/true_type.h>
#include <corvane/drawing/entities/text_helpers.h>

#include <cmath>

using namespace Corvane;

// Measures a text in the font that its style calls for, either a TrueType face or the shared shape
// fonts that LoadShx sets. Without a style the shape fonts serve when both are loaded, and a
// TrueType face otherwise, so LoadShx belongs before such calls.
float DXF::GetTextWidth(const wchar_t* text, float height, float widthFactor, const wchar_t* style) {
    if (!text) return 0;
    // A negative factor still gives a positive width.
    widthFactor = std::abs(widthFactor);
    // Exists just to tell StyleToDraw which document to search.
    ACAD_ENTITY asker;
    asker.m_pDxf = this;
    const ACAD_STYLE* record = style ? StyleToDraw(asker, style) : nullptr;
    // Texts in a missing style are drawn in the first.
    if (!record && style && m_pStyle && m_nNumStyle > 0) record = m_pStyle;
    if (record ? IsTrueTypeStyle(record, nullptr) : !G_ShapeFont.m_bTxtLoaded || !G_ShapeFont.m_bHzLoaded) {
        TrueTypeDraw* drawer = GetObjectManager()->GetTTDraw();
        const auto inTrueType = static_cast<float>(ShapeFontStandInHeight(record, text, height));
        return drawer ? drawer->GetTextWidth(inTrueType, widthFactor, record ? record->m_szFontFile : L"宋体", text)
                      : 0;
    }
    // One Chinese character is enough to have the whole text measured by GetHzWidth.
    return HasHzChar(text) ? G_ShapeFont.GetHzWidth(text, height, widthFactor)
                           : G_ShapeFont.GetTxtWidth(text, height, widthFactor);
}

int LoadShx(const wchar_t* folder) {
    G_ShapeFont.SetTxtFont(folder, L"TXT.SHX");
    G_ShapeFont.SetHzFont(folder, L"HZTXT.SHX");
    return 1;
}
