// TrueType text, drawn with plain GDI where that gives the pixels of GDI+, and with GDI+ elsewhere.
#pragma once

#include <corvane/drawing/entities/render/true_type_fonts.h>
#include <corvane/export.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/gdi/dc.h>

#include <memory>

/// Draws and estimates text in a named face. Faces fall into three classes with ratios of their own: names that
/// contain "GB", names that contain "黑体", and the rest.
class CORVANE_API TrueTypeDraw {
public:
    /// Draws from the left end of the baseline. The height is in pixels and the angle in degrees, counter-clockwise.
    /// A face that is not installed is replaced by "宋体", or failing that by any. The pixels are those of GDI+;
    /// where plain GDI gives them too, a cached GDI font draws them much sooner. Returns 0.
    int DrawText(CDC* pDC, int x, int y, double angle, double height, double widthFactor, const wchar_t* face,
                 COLORREF colour, const wchar_t* text);
    /// An estimate in the units of the height: half an em for each byte of the text in the ANSI code page.
    float GetTextWidth(float height, float widthFactor, const wchar_t* face, const wchar_t* text);
    /// The em size for a text height.
    double GetFontSize(double height, const wchar_t* face) const;

    double m_dSizeGB = 1.34;    ///< Em size for each unit of text height.
    double m_dWidthGB = 1.026;  ///< Correction of the estimated width.
    double m_dSize = 1.4;
    double m_dWidth = 1.015;
    double m_dSizeHei = 1.42;
    double m_dWidthHei = 1.015;
    POINTFLOAT m_ptOrigin{};    ///< Where the layout box of the last text began, from its insertion point.
    double m_dOffsetX = 1.36;   ///< That is this many sixths of the height to the left,
    double m_dOffsetY = 1.186;  ///< and this many heights up.
    CString m_strFace;          ///< The face of the last estimate.

private:
    struct Ratios {
        double size;
        double width;
    };
    Ratios RatiosOf(const wchar_t* face) const;

    Corvane::TrueTypeFonts m_fonts;
};

/// Holds the one `TrueTypeDraw`.
class CORVANE_API GlobalObjectManager {
public:
    /// Makes the drawer unless it exists.
    void Init();
    /// The drawer, which stays the manager's; null only when there is no memory for it.
    TrueTypeDraw* GetTTDraw();
    /// Deletes the drawer and its fonts. The next use makes a new one.
    void Release();

private:
    std::unique_ptr<TrueTypeDraw> m_pTTDraw;
};

/// The library's manager; never null.
CORVANE_API GlobalObjectManager* GetObjectManager();
/// Has that manager release its drawer.
CORVANE_API void ReleaseObjectManager();
