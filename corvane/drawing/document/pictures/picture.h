// Raster pictures under or over a drawing.
#pragma once

#include <corvane/drawing/document/pictures/picture_component.h>
#include <corvane/export.h>

class CDC;
class CFCoor;

namespace Corvane {

/// One reference to the picture component, together with the thread's use of COM that it needs.
class CORVANE_API PictureComponentPtr {
public:
    /// Creates a component, registering RoZiz.dll first where that is needed; null when it can't be had.
    PictureComponentPtr();
    PictureComponentPtr(const PictureComponentPtr& other);
    PictureComponentPtr& operator=(const PictureComponentPtr& other);
    ~PictureComponentPtr();

    /// The component, or null.
    operator IPictureComponent*() const { return m_pComponent; }
    IPictureComponent* operator->() const { return m_pComponent; }

private:
    bool m_bStartedCom;
    IPictureComponent* m_pComponent = nullptr;
};

}  // namespace Corvane

/// A picture and its place in the world. Copies share one picture. Every operation gives 1, or 0 when it fails or
/// the component is missing; picture_component.h says what the values mean.
class CORVANE_API CRoZiz {
public:
    CRoZiz() = default;
    CRoZiz(const CRoZiz&) = default;
    CRoZiz& operator=(const CRoZiz&) = default;
    virtual ~CRoZiz();

    /// These load a file, or the clipboard's bitmap, and keep its size. A failure leaves the earlier picture.
    int LoadPic(const wchar_t* path);
    int LoadBlendPic(const wchar_t* path);
    int Paste();
    int UnLoadPic();
    int UnLoadBlendPic();

    /// Brightness and contrast, in percent.
    int ChangeBC(double brightness, double contrast);
    /// Hue in degrees, saturation and lightness in percent.
    int ChangeHSL(double hue, double saturation, double lightness);
    /// Replaces a colour within a rectangle of pixels.
    int ChangeColor(COLORREF from, COLORREF to, RECT area);

    /// Saves a rectangle of the context or, when that is null, of the picture. The extension chooses the format.
    int SavePic(const wchar_t* path, HDC hDC, RECT rc);
    /// Puts a rectangle of the context on the clipboard.
    int Copy(HDC hDC, RECT rc);
    /// Puts the picture on the clipboard.
    int Copy(int reserved);

    /// Draws with the top-left corner at a device point. A size of 0 is the picture's own.
    int Draw(HDC hDC, int x, int y, int width, int height, double scale);
    /// The same with the opacity alpha / 255.
    int DrawBlend(HDC hDC, BYTE alpha, int x, int y, double scale);
    /// Draws at the picture's place in the world, in plan view.
    int Draw(CDC* pDC, CFCoor* pCoor);
    /// Draws there opaquely, stretched by m_fScaleX and m_fScaleY.
    int DrawXY(CDC* pDC, CFCoor* pCoor);

    Corvane::PictureComponentPtr m_pComponent;  ///< Null when RoZiz.dll can't be had.
    int m_nWidth = 0;                           ///< In pixels, like the next three.
    int m_nHeight = 0;
    int m_nBlendWidth = 0;
    int m_nBlendHeight = 0;
    float m_fX = 0;  ///< The world position of the lower-left corner.
    float m_fY = 0;
    float m_fScale = 1;        ///< World units per pixel for Draw.
    float m_fScaleX = 1;       ///< World units per pixel across, for DrawXY.
    float m_fScaleY = 1;       ///< World units per pixel up, for DrawXY.
    int m_bScaleWithView = 1;  ///< With 0 the picture keeps its size on screen, and m_fScale is its magnification.
    int m_bHalftone = 1;       ///< Whether a zooming picture is stretched smoothly.
    int m_bBlend = 1;          ///< Whether Draw uses m_nBlendAlpha.
    int m_nBlendAlpha = 100;   ///< Opacity from 0 to 255.
};
