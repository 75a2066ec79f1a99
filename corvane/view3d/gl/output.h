// Centred Latin text and dimension chains in an OpenGL scene.
#pragma once

#include <corvane/framework/core/format.h>
#include <corvane/geometry/shapes/vector3.h>

#include <GL/gl.h>

#include <memory>

/// Outline text, one unit high, in the current context. Copies share the lists, which go with the last of them.
/// Drawing leaves lighting on, and the colour and the matrix as they were.
class CORVANE_API CGLOutput {
public:
    /// One display list for each character code below 256; the last stays empty.
    static constexpr int ListCount = 256;

    /// Makes the lists of the characters 0 to 254. A null face is Arial. The font stays selected in `dc`.
    void SetFont(HDC dc, const wchar_t* face, float extrusion, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet);
    /// The colour of the text; that of dimensions is green.
    void SetFontColor(COLORREF color);
    /// Gives up the lists.
    void KillFont();

    /// Draws at most 255 characters, centred on the origin; those without a list are left out. False without a font or
    /// a format.
    template <class... Args>
    bool Print(const wchar_t* format, const Args&... args) const {
        return PrintFormatted(format, {Corvane::FormatArgument(args)...});
    }
    /// Draws a dimension with its length from each point to the next. Gives true.
    bool PrintDimension(int count, const CVector3* points) const;

    GLYPHMETRICSFLOAT m_GlyphMetrics[ListCount] = {};  ///< Of each character, from SetFont.
    GLuint m_nListBase = 0;                            ///< The first list; 0 without a font.
    bool m_bFontCreated = false;                       ///< SetFont has made the lists.
    float m_fColor[4] = {1, 0, 0, 1};                  ///< Of the text: red, green, blue and alpha.

private:
    struct Glyphs;

    bool PrintFormatted(const wchar_t* format, Corvane::FormatArguments arguments) const;

    std::shared_ptr<Glyphs> m_pGlyphs;
};
