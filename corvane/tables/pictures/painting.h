// Small painting steps that the grid, its editors and its popups share. Internal to the library.
#pragma once

#include <corvane/framework/gdi/dc.h>

#include <initializer_list>

namespace Corvane::Tables {

inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 255);
inline constexpr COLORREF Silver = RGB(192, 192, 192);
inline constexpr COLORREF Grey = RGB(128, 128, 128);
inline constexpr COLORREF DimGrey = RGB(100, 100, 100);
inline constexpr COLORREF DarkGrey = RGB(80, 80, 80);
inline constexpr COLORREF LightFace = RGB(230, 228, 220);  ///< Keys, small buttons and the top of a title.
inline constexpr COLORREF HintYellow = RGB(255, 255, 128);

inline constexpr int DefaultFontHeight = -12;

/// The Song typeface that all tables and popups use.
LOGFONTW SongFont(int height = DefaultFontHeight);

/// Creates `font`; when that fails, deletes the object and leaves the pointer null.
void CreateSongFontOrDelete(CFont*& font);

/// Solid lines through the points, without the last pixel.
void DrawLines(CDC& dc, COLORREF colour, std::initializer_list<CPoint> points, int width = 1);

/// A dark top and left edge and a light bottom and right edge, on the rectangle's own coordinates.
void DrawSunkenEdges(CDC& dc, const CRect& edges, COLORREF dark, COLORREF light);

/// Fills what lies outside a rounded rectangle, around a window whose last pixels are `edges`. The rectangle starts
/// `overhang` to the left, so only its right corners show.
void FillAroundRoundedCorners(CDC& dc, const CRect& edges, int overhang, int corner, COLORREF colour);

/// Fills a header: flat `dark` in its bottom sixth, lightening upwards to `light`.
void FillHeaderGradient(CDC& dc, const CRect& rect, COLORREF dark, COLORREF light);

}  // namespace Corvane::Tables
