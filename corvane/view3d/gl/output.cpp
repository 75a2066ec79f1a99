// Making and printing the glyphs of CGLOutput.
#include <corvane/view3d/gl/output.h>

#include <corvane/framework/gdi/objects.h>
#include <corvane/view3d/gl/dimension_lines.h>
#include <corvane/view3d/gl/display_lists.h>
#include <corvane/view3d/gl/glyphs.h>
#include <corvane/view3d/gl/primitives.h>

using namespace Corvane;

namespace {

constexpr int GlyphCount = 255;
constexpr int FontHeight = -12;
/// The natural one: outlines are taken at a much greater height, to which a stated width is not always scaled.
constexpr int FontWidth = 0;

/// Turns lighting off. At its end it turns lighting on and brings the colour back.
class UnlitScope {
public:
    UnlitScope() {
        glGetFloatv(GL_CURRENT_COLOR, m_colour);
        glDisable(GL_LIGHTING);
    }
    UnlitScope(const UnlitScope&) = delete;
    UnlitScope& operator=(const UnlitScope&) = delete;
    ~UnlitScope() {
        glColor3fv(m_colour);
        glEnable(GL_LIGHTING);
    }

private:
    float m_colour[4] = {};
};

}  // namespace

struct CGLOutput::Glyphs {
    DisplayLists lists{ListCount};
    CFont font;
};

void CGLOutput::SetFont(HDC dc, const wchar_t* face, float extrusion, int weight, DWORD italic, DWORD underline,
                        DWORD strikeOut, DWORD charSet) {
    auto glyphs = std::make_shared<Glyphs>();
    glyphs->font.CreateFont(FontHeight, FontWidth, 0, 0, weight, italic != 0, underline != 0, strikeOut != 0,
                            static_cast<BYTE>(charSet), OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                            DEFAULT_PITCH, face ? face : L"Arial");
    // This comes first, so that the earlier font is no longer selected when it is deleted.
    SelectObject(dc, glyphs->font.m_hObject);
    KillFont();

    const GLuint base = glyphs->lists.Base();
    m_bFontCreated =
        base != 0 && wglUseFontOutlinesW(dc, 0, GlyphCount, base, 0, extrusion, WGL_FONT_POLYGONS, m_GlyphMetrics);
    m_nListBase = base;
    m_pGlyphs = std::move(glyphs);
}

void CGLOutput::KillFont() {
    m_pGlyphs.reset();
    m_nListBase = 0;
    m_bFontCreated = false;
}

void CGLOutput::SetFontColor(COLORREF color) {
    SplitColour(color, m_fColor);
    m_fColor[3] = 1;
}

bool CGLOutput::PrintFormatted(const wchar_t* format, FormatArguments arguments) const {
    if (!m_bFontCreated || !format) return false;
    std::wstring text = FormatLabel(format, arguments);
    std::erase_if(text, [](wchar_t character) { return character >= GlyphCount; });
    float width = 0;
    for (const wchar_t character : text) width += m_GlyphMetrics[character].gmfCellIncX;

    const UnlitScope unlit;
    const ScopedMatrix matrix;
    const ScopedGlyphState state;
    glColor3fv(m_fColor);
    glTranslatef(-width / 2, 0, 0);
    for (const wchar_t character : text) glCallList(m_nListBase + character);
    return true;
}

bool CGLOutput::PrintDimension(int count, const CVector3* points) const {
    const UnlitScope unlit;
    for (int i = 1; points && i < count; ++i)
        DrawAlignedDimension(points[i - 1], points[i], DimensionGreen,
                             [this](const CString& label) { Print(L"%s", label); });
    return true;
}
