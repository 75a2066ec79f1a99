// The interface of RoZiz.dll, the picture companion: an in-process COM component and one plain export.
#pragma once

#include <corvane/framework/core/win32.h>

#include <unknwn.h>

namespace Corvane {

inline constexpr wchar_t PictureLibrary[] = L"RoZiz.dll";
inline constexpr CLSID PictureClass = {0x6c1f7a52, 0x93d4, 0x4b0e, {0xa7, 0x31, 0x5e, 0xc8, 0x02, 0x9b, 0x64, 0xd1}};
inline constexpr IID PictureInterface = {0x6c1f7a53, 0x93d4, 0x4b0e, {0xa7, 0x31, 0x5e, 0xc8, 0x02, 0x9b, 0x64, 0xd1}};

/// Holds one raster picture and, optionally, a second one to blend it with. It reads BMP, PNG, JPEG, GIF and TIFF.
/// Paths are in the ANSI code page. A failing call gives a negative status and changes nothing.
struct IPictureComponent : IUnknown {
    /// Loads a file and reports its size in pixels.
    virtual HRESULT STDMETHODCALLTYPE LoadPic(const char* path, int* width, int* height) = 0;
    /// Draws the picture with its top-left corner at (x, y), `width` by `height` pixels times `scale` large.
    /// A size of 0 is the picture's own.
    virtual HRESULT STDMETHODCALLTYPE Draw(HDC dc, int x, int y, double scale, int width, int height, int reserved) = 0;
    /// Turns the hue by degrees. Saturation and lightness are percentages from -100 (grey, black) through 0 (as it
    /// is) to 100 (doubled, white).
    virtual HRESULT STDMETHODCALLTYPE ChangeHSL(double hue, double saturation, double lightness) = 0;
    /// Both are percentages from -100 to 100. Contrast scales each channel's distance from middle grey by
    /// 1 + contrast / 100; brightness then adds its share of the full range.
    virtual HRESULT STDMETHODCALLTYPE ChangeBC(double brightness, double contrast) = 0;
    /// Saves a rectangle of the context or, when that is null, of the loaded picture. The extension chooses the format:
    /// one of those that are read, or ".wmf"; any other gives a BMP. An empty path copies to the clipboard.
    virtual HRESULT STDMETHODCALLTYPE SavePic(const char* path, HDC dc, RECT area) = 0;
    virtual HRESULT STDMETHODCALLTYPE UnLoadPic() = 0;
    /// Puts the picture on the clipboard.
    virtual HRESULT STDMETHODCALLTYPE Copy(int reserved) = 0;
    /// Takes the clipboard's bitmap as the picture.
    virtual HRESULT STDMETHODCALLTYPE Paste(int* width, int* height) = 0;
    /// Replaces exactly one colour within a rectangle of pixels; null is the whole picture.
    virtual HRESULT STDMETHODCALLTYPE ChangeColor(COLORREF from, COLORREF to, const RECT* area) = 0;
    virtual HRESULT STDMETHODCALLTYPE LoadBlendPic(const char* path, int* width, int* height) = 0;
    virtual HRESULT STDMETHODCALLTYPE UnLoadBlendPic() = 0;
    /// Reports the loaded picture's size in pixels.
    virtual HRESULT STDMETHODCALLTYPE GetSize(int* width, int* height) = 0;
    /// Draws the picture with the opacity alpha / 255 over what the context shows. A loaded blend picture is first
    /// stretched over the same area, so that the result is a mixture of the two.
    virtual HRESULT STDMETHODCALLTYPE DrawBlend(HDC dc, BYTE alpha, int x, int y, double scale) = 0;

protected:
    ~IPictureComponent() = default;
};

/// The export "WriteHBitmapToWMF": saves a bitmap as a Windows metafile and reports its size in pixels.
/// Gives 1, or 0 on failure.
using WriteHBitmapToWMFFunction = int(__stdcall*)(const wchar_t* path, HBITMAP bitmap, int reserved, int* width,
                                                  int* height);

}  // namespace Corvane
