// A progress bar with a text on it.
#include <corvane/foundation/progress/mem_dc.h>
#include <corvane/foundation/progress/text_progress.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/windows/window_dc.h>

#include <algorithm>
#include <utility>

namespace Corvane {
namespace {

/// Draws the piece of a text centred in `whole` that falls into `piece`.
void DrawTextPiece(CDC& dc, const CString& text, CRect whole, const CRect& piece, COLORREF colour) {
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(piece);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.DrawText(text, whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.RestoreDC(saved);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTextProgressCtrl, CProgressCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &CTextProgressCtrl::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &CTextProgressCtrl::OnGetText)
END_MESSAGE_MAP()

int CTextProgressCtrl::SetPos(int position) {
    if (!m_hWnd) return -1;
    const int previous = std::exchange(m_nPosition, position);
    const int width = ShareOf(ClientArea().Width());
    if (std::exchange(m_nBarWidth, width) != width) RedrawWindow();
    return previous;
}

int CTextProgressCtrl::OffsetPos(int distance) {
    return SetPos(SaturatedInt(static_cast<double>(m_nPosition) + distance));
}

void CTextProgressCtrl::SetRange(int lower, int upper) {
    m_nMinimum = lower;
    m_nMaximum = upper;
}

void CTextProgressCtrl::SetShowText(BOOL show) {
    if (std::exchange(m_bShowText, show != FALSE) != (show != FALSE) && m_hWnd) Invalidate();
}

void CTextProgressCtrl::OnPaint() {
    CPaintDC window(this);
    if (m_nMinimum >= m_nMaximum) return;
    CMemDC dc(&window);

    const CRect whole = ClientArea();
    CRect bar = whole, track = whole;
    bar.right = track.left = std::clamp(ShareOf(whole.Width()), 0, whole.Width());
    dc.FillSolidRect(bar, m_barColour);
    dc.FillSolidRect(track, m_trackColour);
    dc.Draw3dRect(whole, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DLIGHT));
    if (!m_bShowText) return;

    const CString text = m_strText.IsEmpty() ? Format(L"%d%%", ShareOf(100)) : m_strText;
    DrawTextPiece(dc, text, whole, bar, m_textOnBarColour);
    DrawTextPiece(dc, text, whole, track, m_textOnTrackColour);
}

void CTextProgressCtrl::OnSize(UINT type, int width, int height) {
    CProgressCtrl::OnSize(type, width, height);
    m_nBarWidth = UnknownWidth;
}

LRESULT CTextProgressCtrl::OnSetText(WPARAM, LPARAM text) {
    const LRESULT result = Default();
    const CString newText = reinterpret_cast<const wchar_t*>(text);
    if (std::exchange(m_strText, newText) != newText) Invalidate();
    return result;
}

LRESULT CTextProgressCtrl::OnGetText(WPARAM capacity, LPARAM buffer) {
    return static_cast<LRESULT>(CopyText(reinterpret_cast<wchar_t*>(buffer), capacity, m_strText.View()));
}

/// The completed part of `whole`, rounded down. In integers, since 0.29 * 100 falls short of 29.
int CTextProgressCtrl::ShareOf(int whole) const {
    const long long done = static_cast<long long>(m_nPosition) - m_nMinimum;
    const long long total = static_cast<long long>(m_nMaximum) - m_nMinimum;
    return total > 0 ? SaturatedInt(static_cast<double>(done * whole / total)) : 0;
}

CRect CTextProgressCtrl::ClientArea() const {
    CRect area;
    GetClientRect(area);
    return area;
}

}  // namespace Corvane
