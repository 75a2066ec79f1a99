// Stroke fonts: a normal SHX font for single-byte text and a big font for Chinese (HanZi, "Hz").
#pragma once

#include <corvane/export.h>
#include <corvane/framework/gdi/dc.h>

#include <array>
#include <span>
#include <vector>

namespace Corvane {
class ShapeInterpreter;
}

/// A pair of compiled shape fonts, and the outline glyphs that stand in for them in OpenGL.
///
/// Text is drawn through `G_SafeDC`, which is bound to the given context, with that context's pen. A character
/// without a shape is "?", a Chinese one "??". With a font missing, nothing is drawn and widths are 0.
class CORVANE_API CShx {
public:
    CShx() = default;
    /// Copies the fonts. Display lists stay with the object that made them.
    CShx(const CShx& source) { *this = source; }
    CShx& operator=(const CShx& source);
    ~CShx();

    /// Unloads both fonts.
    void initialize();
    /// Loads the normal font from `folder` + `name`. 0 when one is loaded already or the file is missing or damaged.
    int SetTxtFont(const wchar_t* folder, const wchar_t* name);
    /// The same for the big font.
    int SetHzFont(const wchar_t* folder, const wchar_t* name);

    /// Draws in the normal font from the left end of the baseline. The height is in pixels and the angle in degrees,
    /// counter-clockwise; `flip` is 1 where y grows downwards.
    void DrawTxtShx(CDC* pDC, int x, int y, const wchar_t* text, float height, float angle, float widthFactor,
                    int flip);
    /// The same with the angle in radians, and a width in pixels in place of height x width factor.
    void DrawTxtShx(CDC* pDC, const CPoint& start, const wchar_t* text, float height, float angle, float width,
                    int flip);
    /// Like the first `DrawTxtShx`, with Chinese characters in the big font.
    void DrawHzShx(CDC* pDC, int x, int y, const wchar_t* text, float height, float angle, float widthFactor, int flip);
    /// The advance of `DrawTxtShx`, in the units of the height.
    float GetTxtWidth(const wchar_t* text, float height, float widthFactor);
    /// The advance of `DrawHzShx`, in the units of the height.
    float GetHzWidth(const wchar_t* text, float height, float widthFactor);

    /// Builds the outline glyphs for the current OpenGL context, in place of any earlier ones.
    void FormTxtList(CDC* pDC);
    /// Draws with them, if the normal font is loaded and their context is current. The height is in thousandths and
    /// the angles in degrees. An alignment of 0 centres the text on the point and 1 ends it there (right, top); any
    /// other value starts it there. Characters above 254 are left out.
    void DrawTxtTrueType_OpenGL(float x, float y, float z, const wchar_t* text, float height, float angleZ,
                                float widthFactor, float angleX, float angleY, int alignX, int alignY);

    static constexpr int SingleByteCodes = 256;
    /// Each byte of a GB2312 code is one of 94 values from 161.
    static constexpr int FirstHzByte = 161;
    static constexpr int HzBytes = 94;
    static constexpr int NoShape = -1;

    int m_bTxtLoaded = 0;
    int m_bHzLoaded = 0;
    unsigned int m_nGLListBase = 0;
    int m_bGLLists = 0;
    GLYPHMETRICSFLOAT m_GlyphMetrics[SingleByteCodes] = {};
    float m_fTxtHeight = 0;                             ///< In font units.
    std::vector<int> m_pTxtIndex;                       ///< By character code, the offset of its shape in `m_pTxtData`.
    std::vector<BYTE> m_pTxtData;                       ///< The shapes; each is a name, a zero, commands and a zero.
    int m_nTxtDefault = 0;                              ///< The offset of "?", or else of the first shape.
    float m_fHzHeight = 0;                              ///< In font units, above and below the baseline together.
    std::vector<std::array<int, HzBytes>> m_ppHzIndex;  ///< [second byte - 161][first byte - 161] into `m_pHzData`.
    std::vector<BYTE> m_pHzData;                        ///< The big font's file after its description.
    std::vector<int> m_pHzSingleIndex;                  ///< By code, the file offset of a big-font subshape.
    std::vector<BYTE> m_pHzHead;                        ///< The file before `m_pHzData`.

protected:
    /// The bytes from the start of a shape to the end of its font.
    using Shape = std::span<const BYTE>;

    /// Draws one shape and moves (x, y) past it. A font unit along x is (ax, ay) and along y (bx, by).
    void DrawShx(Shape shape, CDC* pDC, float& x, float& y, float ax, float ay, float bx, float by, int bigFont);
    /// The advance of a shape in font units.
    float GetWidth(Shape shape, int bigFont);
    /// Adds the advance to x and returns the sum.
    float GetWidth(float& x, Shape shape, int bigFont);
    /// The displacement of a vector byte.
    static void GetXY(BYTE code, float& dx, float& dy);

private:
    friend class Corvane::ShapeInterpreter;

    /// The positions that shapes save and restore. With none left, the last one is restored again.
    struct PositionStack {
        std::vector<POINTFLOAT> saved;
        POINTFLOAT last{};
    };
    struct Layout;

    Shape TxtShape(unsigned code) const;
    Shape HzSubshape(unsigned code) const;
    template <class Visit>
    void ForEachShape(const wchar_t* text, bool withBigFont, Visit visit) const;
    void DrawShapes(CDC* pDC, const wchar_t* text, const Layout& layout, bool withBigFont);
    float Measure(const wchar_t* text, float width, bool withBigFont);
    bool OwnsCurrentLists() const;
    void DeleteLists();

    PositionStack m_positions;
    HGLRC m_hGLContext = nullptr;
};

/// The fonts of all drawings; empty until the host calls `LoadShx`.
extern CORVANE_API CShx G_ShapeFont;
