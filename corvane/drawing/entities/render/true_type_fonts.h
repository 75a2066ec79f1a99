// Plain GDI fonts that draw a TrueType text with the pixels that GDI+ gives it on a display's bitmap, and a cache
// of them.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/win32.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane {

/// Draws a text as GDI+ draws it through a world transform of a rotation and a horizontal stretch, with a plain GDI
/// font of the size, width and angle that GDI+ would choose and on the baseline where GDI+ would put it. Where the
/// device lets GDI+ draw so itself, the pixels are the same, and a call costs some hundredth of GDI+'s. It owns the
/// fonts it makes, at most `Capacity` of them, and frees the least recently used first; each is kept selected into a
/// memory context of its own, so that the system keeps it ready however many a paint uses. A copy starts empty.
class CORVANE_API TrueTypeFonts {
public:
    static constexpr std::size_t Capacity = 64;

    TrueTypeFonts() = default;
    TrueTypeFonts(const TrueTypeFonts&) {}
    TrueTypeFonts& operator=(const TrueTypeFonts&) { return *this; }
    ~TrueTypeFonts() { Clear(); }

    /// Draws `text` in `face` at an em of `em` pixels, with its layout box starting at `origin` in the frame that
    /// is turned by `angle` degrees counter-clockwise and stretched by `widthFactor` about the device point (x, y).
    /// False, with nothing drawn, where plain GDI would not give the pixels of GDI+: then GDI+ must draw it. So it is
    /// for a text with characters that the face lacks, since GDI+ and GDI take them from other fonts in ways of their
    /// own.
    bool Draw(HDC dc, int x, int y, POINTFLOAT origin, double em, double angle, double widthFactor, const wchar_t* face,
              COLORREF colour, const std::wstring& text);
    /// The installed family that GDI+ draws a face with: the face itself, else "宋体", else the plainest there is.
    /// Empty when there is none.
    const std::wstring& InstalledFace(const wchar_t* face);

    /// The number of fonts held.
    std::size_t Count() const { return m_fonts.size(); }
    /// Frees every font.
    void Clear();

private:
    struct Linear {
        double angle, widthFactor;
        float elements[4];
    };
    struct Metrics {
        std::wstring face;
        LONG height;
        LONG averageWidth, ascent;
    };
    struct Font {
        std::wstring face;
        LONG height, width, escapement;
        HFONT handle;
        HDC holder;  ///< Has the font selected while it is held.
        HGDIOBJ holdersOwn;
        std::uint64_t lastUse;
    };
    /// The characters of the first 65,536 that an installed face has a glyph for, as far as they were asked about.
    struct Coverage {
        std::wstring face;
        std::vector<std::uint8_t> known;  ///< Of each character: 0 not asked yet, else `Present` or `Missing`.
    };
    struct Face {
        std::wstring asked, installed;
    };

    const float* LinearPartOf(double angle, double widthFactor);
    const Metrics* MetricsOf(const std::wstring& face, LONG height);
    const Font* FontOf(const std::wstring& face, LONG height, LONG width, LONG escapement);
    bool LacksGlyphs(const Font& font, const std::wstring& text);
    static void Free(const Font& font);

    std::vector<Linear> m_linear;
    std::vector<Metrics> m_metrics;
    std::vector<Font> m_fonts;
    std::vector<Face> m_faces;
    std::vector<Coverage> m_coverage;
    std::uint64_t m_nUses = 0;
};

}  // namespace Corvane
