// Slides (.sld): pictures of vectors and small filled polygons.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/rect.h>

#include <cstdint>
#include <cstdio>

class CDC;
class DXF;

/// One item of a slide, in slide dots with y upwards.
class CORVANE_API CSlideItem : public CObject {
public:
    static constexpr WORD Vector = 0xFFFF;  ///< From corner 0 to corner 1.
    static constexpr WORD Fill = 0xFFFE;    ///< Four corners, round the outline or in the order of a SOLID.

    ~CSlideItem() override;

    WORD m_nKind = 0;    ///< Vector, Fill, or the colour number of the items that follow.
    float m_fX[4] = {};  ///< The corners; a vector uses two.
    float m_fY[4] = {};
};

/// A slide that is read from a file or drawn by calls.
class CORVANE_API CQvSlide {
public:
    CQvSlide() = default;
    CQvSlide(const CQvSlide&) = delete;
    CQvSlide& operator=(const CQvSlide&) = delete;
    ~CQvSlide() { Clear(); }

    /// Appends the items of a file. 0, without a message, when it is missing or has no slide header; a file that ends
    /// early gives its whole records and 1.
    int Read_SLD(const wchar_t* path);
    /// The same from the current position of a binary stream.
    int Read_SLD(FILE* stream);
    /// Deletes the items.
    void Clear();

    /// The extent of the items, truncated; `top` is the smallest y.
    CRect GetRect() const;
    /// Fits the slide into a device rectangle with a margin. 0, changing nothing, when either has no extent.
    int SetScale(CRect rc);
    /// The device point of a slide point.
    CPoint FPtoDP(float x, float y) const;
    /// The colour of a number, inverted where it would vanish against the context's background.
    COLORREF GetColor(CDC* pDC, int color) const;
    /// Draws at the scale last set; in black on a printer or into a metafile. The rectangle is not used.
    void Draw(CDC* pDC, CRect rc) const;
    /// Writes the slide as a CAD command script. 0 when the file can't be written.
    int Form_SCR(const wchar_t* path) const;

    /// The colour number of the items that follow.
    void SetColor(int color);
    void Draw_Line(float x1, float y1, float x2, float y2);
    /// The count - 1 vectors between consecutive points.
    void Draw_Lines(int count, const float* x, const float* y);
    void Draw_Solid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    /// A filled segment that may taper.
    void Draw_Pline(float x1, float y1, float x2, float y2, float startWidth, float endWidth);
    void Draw_Pline(float x1, float y1, float x2, float y2, float width);
    /// A rectangle turned counter-clockwise, in degrees, about its centre or its lower-left corner.
    void Draw_Rect_C(float width, float height, float centreX, float centreY, float angle);
    void Draw_Rect_LB(float width, float height, float x, float y, float angle);

    /// These move the pen, and all but the first two draw from where it was.
    void MoveTo(float x, float y);
    void MoveTo_Relative(float dx, float dy);
    void LineTo(float x, float y);
    void LineTo_Relative(float dx, float dy);
    void PlineTo(float x, float y, float startWidth, float endWidth);
    void PlineTo_Relative(float dx, float dy, float startWidth, float endWidth);

    std::int16_t m_nHighX = 0;  ///< The header's width in dots.
    std::int16_t m_nHighY = 0;  ///< The header's height in dots.
    float m_fAspect = 1;        ///< The header's aspect ratio.
    std::int16_t m_nLastX = 0;  ///< The point to which a file's short vectors are relative.
    std::int16_t m_nLastY = 0;
    WORD m_wRecord = 0;  ///< The first word of the record last read.
    CObArray m_Items;    ///< The CSlideItem objects in order; owned.
    float m_fScale = 1;  ///< Pixels per dot.
    float m_fOrgX = 0;   ///< The slide point at the device's origin.
    float m_fOrgY = 0;
    float m_fPenX = 0;  ///< Where the pen of the drawing calls stands.
    float m_fPenY = 0;
};

/// Adds a slide to a drawing as LINE and SOLID entities on layer "0". Gives 1; 0 for a null argument.
CORVANE_API int Form_Dxf(DXF* pDxf, CQvSlide* pSlide);
