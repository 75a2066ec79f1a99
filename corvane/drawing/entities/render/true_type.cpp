// TrueType text, drawn with plain GDI where that gives the pixels of GDI+ and with GDI+ elsewhere, and the start
// and stop of GDI+.
#include <corvane/drawing/entities/render/true_type.h>

#include <corvane/drawing/entities/render/visible_area.h>
#include <corvane/framework/core/ansi.h>

#include <objidl.h>

// GDI+ needs the COM streams before it.
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <new>

namespace {

/// Runs GDI+ without its background thread, which could neither start nor end under the loader lock.
class GdiplusStarter {
public:
    GdiplusStarter() {
        const Gdiplus::GdiplusStartupInput input(nullptr, TRUE);
        m_bStarted = Gdiplus::GdiplusStartup(&m_token, &input, &m_output) == Gdiplus::Ok;
        if (m_bStarted) m_output.NotificationHook(&m_hookToken);
    }
    GdiplusStarter(const GdiplusStarter&) = delete;
    GdiplusStarter& operator=(const GdiplusStarter&) = delete;
    ~GdiplusStarter() {
        if (!m_bStarted) return;
        m_output.NotificationUnhook(m_hookToken);
        Gdiplus::GdiplusShutdown(m_token);
    }

private:
    Gdiplus::GdiplusStartupOutput m_output;
    ULONG_PTR m_token = 0;
    ULONG_PTR m_hookToken = 0;
    bool m_bStarted = false;
};

// In this order, so that GDI+ outlives its users.
GdiplusStarter g_gdiplus;
GlobalObjectManager g_objectManager;

/// GDI+ lays out and rasterises a text before it clips it, so text that can't be seen is not handed over.
bool MayBeVisible(const CDC& dc, int x, int y, double em, double widthFactor, const wchar_t* text) {
    const double widestGlyph = em * std::max(std::abs(widthFactor), 1.0);
    if (!(em > 0 && widestGlyph <= Corvane::TallestSystemText)) return false;
    return Corvane::VisibleDeviceArea(dc).Grown(2 * widestGlyph * (std::wcslen(text) + 1)).Contains(x, y);
}

/// Two codes of the shape fonts have a TrueType character: the plus-minus sign and the plain bar's grade. The other
/// grades stay visibly missing, since a sign that merely looks alike would name another steel.
std::wstring WithShapeSymbols(std::wstring text) {
    std::ranges::replace(text, L'\x80', L'±');
    std::ranges::replace(text, L'\x82', L'φ');
    return text;
}

}  // namespace

TrueTypeDraw::Ratios TrueTypeDraw::RatiosOf(const wchar_t* face) const {
    if (face && std::wcsstr(face, L"GB")) return {m_dSizeGB, m_dWidthGB};
    if (face && std::wcsstr(face, L"黑体")) return {m_dSizeHei, m_dWidthHei};
    return {m_dSize, m_dWidth};
}

double TrueTypeDraw::GetFontSize(double height, const wchar_t* face) const {
    return height * RatiosOf(face).size;
}

float TrueTypeDraw::GetTextWidth(float height, float widthFactor, const wchar_t* face, const wchar_t* text) {
    m_strFace = face;
    const double bytes = static_cast<double>(Corvane::WideToAnsi(text ? text : L"", CP_THREAD_ACP).size());
    const Ratios ratios = RatiosOf(face);
    return static_cast<float>(bytes * height * widthFactor * ratios.size * ratios.width / 2);
}

int TrueTypeDraw::DrawText(CDC* pDC, int x, int y, double angle, double height, double widthFactor, const wchar_t* face,
                           COLORREF colour, const wchar_t* text) {
    m_ptOrigin = {static_cast<float>(-height * m_dOffsetX / 6), static_cast<float>(-height * m_dOffsetY)};
    const double em = GetFontSize(height, face);
    if (!pDC || !text || !std::isfinite(angle) || !MayBeVisible(*pDC, x, y, em, widthFactor, text)) return 0;
    const std::wstring shown = WithShapeSymbols(text);
    if (m_fonts.Draw(pDC->m_hDC, x, y, m_ptOrigin, em, angle, widthFactor, face, colour, shown)) return 0;
    const std::wstring& installed = m_fonts.InstalledFace(face);
    if (installed.empty()) return 0;
    const Gdiplus::FontFamily family(installed.c_str());

    Gdiplus::Graphics graphics(pDC->m_hDC);
    // A printer would otherwise count in hundredths of an inch.
    graphics.SetPageUnit(Gdiplus::UnitPixel);
    graphics.TranslateTransform(static_cast<float>(x), static_cast<float>(y));
    graphics.RotateTransform(static_cast<float>(-angle));
    graphics.ScaleTransform(static_cast<float>(widthFactor), 1);
    const Gdiplus::Font font(&family, static_cast<float>(em), Gdiplus::FontStyleRegular, Gdiplus::UnitWorld);
    const Gdiplus::SolidBrush brush(Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    graphics.DrawString(shown.c_str(), static_cast<INT>(shown.size()), &font,
                        Gdiplus::PointF(m_ptOrigin.x, m_ptOrigin.y), &brush);
    return 0;
}

void GlobalObjectManager::Init() {
    if (!m_pTTDraw) m_pTTDraw.reset(new (std::nothrow) TrueTypeDraw);
}

TrueTypeDraw* GlobalObjectManager::GetTTDraw() {
    Init();
    return m_pTTDraw.get();
}

void GlobalObjectManager::Release() {
    m_pTTDraw.reset();
}

GlobalObjectManager* GetObjectManager() {
    return &g_objectManager;
}

void ReleaseObjectManager() {
    g_objectManager.Release();
}
