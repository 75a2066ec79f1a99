// Making, measuring and drawing the glyphs of CGLFont.
#include <corvane/view3d/gl/font.h>

#include <corvane/framework/core/ansi.h>
#include <corvane/view3d/gl/glyphs.h>
#include <corvane/view3d/gl/primitives.h>

using namespace Corvane;

namespace {

// Builds display lists for the glyphs of a font and draws text by calling one list for each
// character. CreateFontW must come first; a list base of 0 makes the drawing methods return early.
// Each of them stores its text in m_strText, from which DrawCharacters reads. With an ordinary
// face the character code picks the list, while with a double-byte face the place in the text
// does, and GLDrawDBText refills the lists before each drawing. Characters without a list get a
// scratch one from DrawUnlisted.
bool StartsWithDoubleByte(std::wstring_view name) {
    return WideToAnsi(name.substr(0, 1)).size() > 1;
}

/// Keeps a font selected in a host's context, which may have a CDC of its own.
class FontSelection {
public:
    // The former object is selected again at the end, since GDI doesn't delete a font that is
    // still selected and Clear has to delete this one.
    FontSelection(HDC dc, const CFont& font) : m_dc(dc), m_previous(SelectObject(dc, font.m_hObject)) {}
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;
    ~FontSelection() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

}  // namespace

int CGLFont::CreateFontW(HDC dc, const wchar_t* face, int height) {
    Clear();
    m_hDC = dc;
    if (!face) face = L"Times New Roman";
    if (dc) m_nListBase = m_lists.emplace(ListCount).Base();
    // A null `dc` ends here too, because the base is then still 0 from Clear.
    if (m_nListBase == 0 ||
        !m_Font.CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face)) {
        Clear();
        return 0;
    }

    m_bDBCS = StartsWithDoubleByte(face);
    // Bitmaps are made for every type, and outlines then replace them in the same lists. A
    // double-byte face skips that step, as its outlines wait for a text.
    MakeBitmaps(0, ListCount, m_nListBase);
    return m_bDBCS || !HasOutlines() || MakeOutlines(0, ListCount, m_nListBase, m_GlyphMetrics);
}

void CGLFont::Clear() {
    m_lists.reset();
    m_nListBase = 0;
    m_Font.DeleteObject();
}

// A double-byte face of type GL_FONT_BITMAP comes here as well and gets line outlines.
bool CGLFont::MakeOutlines(wchar_t first, int count, GLuint list, GLYPHMETRICSFLOAT* metrics) {
    const FontSelection selection(m_hDC, m_Font);
    return wglUseFontOutlinesW(m_hDC, first, count, list, 0, static_cast<float>(m_dFontSize),
                               m_nFontType == GL_FONT_SOLID ? WGL_FONT_POLYGONS : WGL_FONT_LINES, metrics);
}

bool CGLFont::MakeBitmaps(wchar_t first, int count, GLuint list) {
    const FontSelection selection(m_hDC, m_Font);
    return wglUseFontBitmapsW(m_hDC, first, count, list);
}

int CGLFont::GLDrawDBText() {
    if (m_nListBase == 0) return 0;
    bool made = true;
    for (int i = 0; i < std::min(m_strText.GetLength(), ListCount); ++i) {
        made = MakeOutlines(m_strText[i], 1, m_nListBase + i, &m_GlyphMetrics[i]);
        m_byListIndex[i] = static_cast<GLubyte>(i);
    }
    return made;
}

float CGLFont::Get_Text_Width(const wchar_t* text, float& lastAdvance) {
    SetText(text);
    // One list is overwritten for each character, as only the metrics matter. Advances of 0.5 and
    // 0.6 under an x scale of 2 return 2.2 and leave 0.6 in `lastAdvance`, which an empty text
    // doesn't touch.
    const DisplayLists scratch(1);
    if (m_nListBase == 0 || scratch.Base() == 0) return 0;
    float width = 0;
    for (const wchar_t character : m_strText.View()) {
        GLYPHMETRICSFLOAT metrics{};
        MakeOutlines(character, 1, scratch.Base(), &metrics);
        lastAdvance = metrics.gmfCellIncX;
        width += lastAdvance;
    }
    return static_cast<float>(width * m_dXScale);
}

void CGLFont::DrawUnlisted(wchar_t character) {
    const DisplayLists scratch(1);
    const GLuint list = scratch.Base();
    GLYPHMETRICSFLOAT metrics{};
    if (list != 0 && (HasOutlines() ? MakeOutlines(character, 1, list, &metrics) : MakeBitmaps(character, 1, list)))
        glCallList(list);
}

void CGLFont::DrawCharacters() {
    const ScopedGlyphState state;
    // The lists still hold the text drawn before, so they are refilled first. Of 300 characters,
    // 256 then come from lists and 44 from DrawUnlisted.
    if (m_bDBCS) GLDrawDBText();
    for (int i = 0; i < m_strText.GetLength(); ++i) {
        const wchar_t character = m_strText[i];
        if (m_bDBCS && i < ListCount)
            glCallList(m_nListBase + m_byListIndex[i]);
        else if (!m_bDBCS && character < ListCount)
            glCallList(m_nListBase + character);
        else
            DrawUnlisted(character);
    }
}

// A zero scale would flatten the text and leave a matrix without an inverse, which lighting needs
// for normals.
bool CGLFont::CanDrawText() const {
    return m_nListBase != 0 && !m_strText.IsEmpty() && m_dXScale != 0 && m_dYScale != 0 && m_dZScale != 0;
}

// OpenGL applies the last call to the glyphs first, so the text is turned before it is scaled.
// After 90 degrees about z, the x scale stretches the height of the letters and not the length of
// the line.
void CGLFont::DrawTransformed() {
    const ScopedMatrix matrix;
    glTranslated(m_dXOffset, m_dYOffset, m_dZOffset);
    glScaled(m_dXScale, m_dYScale, m_dZScale);
    glRotated(m_dXRotate, 1, 0, 0);
    glRotated(m_dYRotate, 0, 1, 0);
    glRotated(m_dZRotate, 0, 0, 1);
    DrawCharacters();
}

void CGLFont::GLDrawText(const wchar_t* text) {
    SetText(text);
    if (!CanDrawText()) return;
    SetGlMaterial(GL_FRONT_AND_BACK, m_fAmbient, m_fDiffuse, m_fSpecular, m_fEmission, m_fShininess);
    DrawTransformed();
}

void CGLFont::PrintString(const wchar_t* text) {
    SetText(text);
    if (!CanDrawText()) return;
    // glColor has no effect of its own on lit text, hence the switch. A text that can't be drawn
    // has returned by now and leaves lighting as it was.
    glDisable(GL_LIGHTING);
    glColor3fv(m_fTextColor);
    DrawTransformed();
    glEnable(GL_LIGHTING);
}

void CGLFont::PrintFormatted(const wchar_t* format, FormatArguments arguments) {
    if (format) PrintString(FormatLabel(format, arguments).c_str());
}

void CGLFont::PrintStringOld(const wchar_t* text, double x, double y, double z) {
    SetText(text);
    if (m_nListBase == 0) return;
    // Bitmaps take the colour that is current at this call, so a later glColor doesn't change
    // them.
    glRasterPos3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    DrawCharacters();
}
