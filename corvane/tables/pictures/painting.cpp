// Small painting steps that the grid, its editors and its popups share.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/tables/pictures/painting.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Corvane::Tables {
namespace {

COLORREF Between(COLORREF from, COLORREF to, int part, int whole) {
    const auto channel = [&](int a, int b) { return a + (b - a) * part / whole; };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

}  // namespace

LOGFONTW SongFont(int height) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    std::wstring_view(L"宋体").copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

void CreateSongFontOrDelete(CFont*& font) {
    const LOGFONTW description = SongFont();
    if (font && !font->CreateFontIndirect(&description)) delete std::exchange(font, nullptr);
}

void DrawLines(CDC& dc, COLORREF colour, std::initializer_list<CPoint> points, int width) {
    const ScopedPen pen(dc, PS_SOLID, width, colour);
    dc.Polyline(points.begin(), static_cast<int>(points.size()));
}

void DrawSunkenEdges(CDC& dc, const CRect& edges, COLORREF dark, COLORREF light) {
    const CPoint topRight(edges.right, edges.top), bottomLeft(edges.left, edges.bottom);
    DrawLines(dc, dark, {topRight, edges.TopLeft(), bottomLeft});
    DrawLines(dc, light, {bottomLeft, edges.BottomRight(), topRight});
}

void FillAroundRoundedCorners(CDC& dc, const CRect& edges, int overhang, int corner, COLORREF colour) {
    CRgn inside, margin;
    inside.Attach(
        ::CreateRoundRectRgn(edges.left - overhang, edges.top + 3, edges.right - 3, edges.bottom - 2, corner, corner));
    margin.CreateRectRgn(edges.left, edges.top, edges.right + 1, edges.bottom + 1);
    const int kind = margin.CombineRgn(&margin, &inside, RGN_DIFF);
    if (kind == ERROR || kind == NULLREGION) return;
    CBrush brush(colour);
    dc.FillRgn(&margin, &brush);
}

void FillHeaderGradient(CDC& dc, const CRect& rect, COLORREF dark, COLORREF light) {
    constexpr int MostBands = 64;
    const auto fillBand = [&](int top, int height, COLORREF colour) {
        dc.FillSolidRect(rect.left, rect.top + top, rect.Width(), height, colour);
    };
    const int shaded = rect.Height() * 5 / 6;
    const int flat = rect.Height() - shaded;
    const int step = std::max(shaded / MostBands, 1);

    fillBand(shaded, flat, dark);
    int top = shaded;
    while (top > step) {
        top -= step;
        fillBand(top, step, Between(dark, light, shaded - top, shaded));
    }
    fillBand(top - 1, flat, light);
}

}  // namespace Corvane::Tables
