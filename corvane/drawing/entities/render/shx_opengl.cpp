// The outline glyphs that stand in for the shape fonts in OpenGL.
#include <corvane/drawing/entities/render/shx.h>

#include <corvane/framework/gdi/scoped.h>

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr int GlyphCount = 255;
constexpr float UnitsPerThousandth = 0.001f;

/// How far back from the point a text starts, as a share of its size.
float AlignmentShare(int alignment) {
    return alignment == 0 ? 0.5f : alignment == 1 ? 1.0f : 0.0f;
}

}  // namespace

// In any other context the same list numbers are somebody else's.
bool CShx::OwnsCurrentLists() const {
    return m_bGLLists && wglGetCurrentContext() == m_hGLContext;
}

// Lists that can't be reached from here go with their context.
void CShx::DeleteLists() {
    if (OwnsCurrentLists()) glDeleteLists(m_nGLListBase, SingleByteCodes);
    m_bGLLists = 0;
}

void CShx::FormTxtList(CDC* pDC) {
    if (!pDC || !wglGetCurrentContext()) return;
    DeleteLists();
    m_hGLContext = wglGetCurrentContext();
    m_nGLListBase = glGenLists(SingleByteCodes);
    m_bGLLists = m_nGLListBase != 0;
    if (!m_bGLLists) return;

    // The natural width: outlines are taken at a much greater height, to which a stated width is not always scaled.
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                    ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial");
    const Corvane::ScopedSelection selection(*pDC, font);
    wglUseFontOutlinesW(*pDC, 0, GlyphCount, m_nGLListBase, 0, 0, WGL_FONT_POLYGONS, m_GlyphMetrics);
}

void CShx::DrawTxtTrueType_OpenGL(float x, float y, float z, const wchar_t* text, float height, float angleZ,
                                  float widthFactor, float angleX, float angleY, int alignX, int alignY) {
    constexpr float SmallestAngle = 1e-5f;
    if (!text || !m_bTxtLoaded || !OwnsCurrentLists()) return;
    std::vector<GLubyte> glyphs;
    float width = 0;
    for (; *text; ++text) {
        if (*text >= GlyphCount) continue;
        glyphs.push_back(static_cast<GLubyte>(*text));
        width += m_GlyphMetrics[*text].gmfCellIncX;
    }

    glPushMatrix();
    glTranslatef(x, y, z);
    glRotatef(angleZ, 0, 0, 1);
    if (std::abs(angleX) > SmallestAngle) glRotatef(angleX, 1, 0, 0);
    if (std::abs(angleY) > SmallestAngle) glRotatef(angleY, 0, 1, 0);
    glScalef(height * widthFactor * UnitsPerThousandth, height * UnitsPerThousandth, 1);
    glTranslatef(-width * AlignmentShare(alignX), -AlignmentShare(alignY), 0);
    // The glyph lists set the front face for themselves.
    glPushAttrib(GL_LIST_BIT | GL_POLYGON_BIT);
    glListBase(m_nGLListBase);
    glCallLists(static_cast<GLsizei>(glyphs.size()), GL_UNSIGNED_BYTE, glyphs.data());
    glPopAttrib();
    glPopMatrix();
}
