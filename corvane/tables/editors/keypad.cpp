// The on-screen number keypad of the in-cell edit.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/editors/keypad.h>
#include <corvane/tables/editors/tab_edit.h>
#include <corvane/tables/pictures/painting.h>

#include <utility>

using namespace Corvane::Tables;
using Corvane::ClientRectOf;
using Corvane::TextOf;

namespace {

// Draws a four by four keypad and types its keys into an edit. Moving and pressing the mouse only
// record a key and repaint; the key acts on release, if the button comes up over the key where it
// went down. `Type` then replaces the edit's whole text. The labels, the special key constants and
// `KeyRect` share one numbering, so a label that moves in the table needs its constant changed
// too.
constexpr int KeysPerSide = 4;
constexpr int KeyCount = KeysPerSide * KeysPerSide;
// clang-format off
constexpr const wchar_t* Labels[KeyCount] = {
    L"1", L"2",   L"3", L"00",
    L"4", L"5",   L"6", L"C",
    L"7", L"8",   L"9", L"←",
    L"0", L"+/-", L".", L"ok",
};
// clang-format on
constexpr int ClearKey = 7;
constexpr int BackKey = 11;
constexpr int SignKey = 13;
constexpr int OkKey = 15;

constexpr COLORREF HotFace = RGB(255, 255, 100);

CString TextAfterKey(CString text, int key) {
    // A lone zero is a placeholder: 5 after it gives "5", not "05", and the sign key gives "-",
    // ready for digits.
    if (text == L"0") text.Empty();
    switch (key) {
        case ClearKey: return {};
        // "12" becomes "1" and then "0", so this key never leaves the edit empty.
        case BackKey: return text.GetLength() > 1 ? text.Left(text.GetLength() - 1) : CString(L"0");
        case SignKey: return text[0] == L'-' ? text.TrimLeft(L'-') : L"-" + text;
        default: return text + Labels[key];
    }
}

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CTabEditInputNum, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

CRect CTabEditInputNum::KeyRect(int key) const {
    const CRect client = ClientRectOf(*this);
    const CSize size(client.Width() / KeysPerSide, client.Height() / KeysPerSide);
    // Key 6 lies in column 6 % 4 = 2 and row 6 / 4 = 1, the third key of the second row.
    return {CPoint(key % KeysPerSide * size.cx, key / KeysPerSide * size.cy), size};
}

int CTabEditInputNum::KeyAt(CPoint point) const {
    for (int key = 0; key < KeyCount; ++key) {
        if (KeyRect(key).PtInRect(point)) return key;
    }
    // Reached in the pixels that the division leaves over: a client height of 102 gives keys of
    // 25, and the last 2 rows of pixels belong to none.
    return NoKey;
}

void CTabEditInputNum::OnMouseMove(UINT nFlags, CPoint point) {
    const int key = KeyAt(point);
    if (std::exchange(m_nHotKey, key) != key || key == NoKey) Invalidate();
    CWnd::OnMouseMove(nFlags, point);
}

void CTabEditInputNum::OnLButtonDown(UINT nFlags, CPoint point) {
    const int key = KeyAt(point);
    if (std::exchange(m_nDownKey, key) != key && key != NoKey) Invalidate();
    CWnd::OnLButtonDown(nFlags, point);
}

void CTabEditInputNum::OnLButtonUp(UINT nFlags, CPoint point) {
    const int pressed = std::exchange(m_nDownKey, NoKey);
    Invalidate();
    CWnd::OnLButtonUp(nFlags, point);
    // Last, because the host hears of the new text and may take the keypad away.
    if (pressed != NoKey && pressed == KeyAt(point) && m_pEdit) Type(pressed);
}

int CTabEditInputNum::OnMouseActivate(CWnd*, UINT, UINT) {
    // The click is still delivered, so the key works although the window isn't activated.
    return MA_NOACTIVATE;
}

void CTabEditInputNum::Type(int key) {
    // Even "ok" gives the focus back to the edit; beyond that it only hides the keypad and doesn't
    // end the edit.
    m_pEdit->SetFocus();
    if (key == OkKey) {
        ShowWindow(SW_HIDE);
        return;
    }
    // Unlike SetWindowText, this makes a multi-line edit announce the change, and leaves the caret at the end.
    const CString text = TextAfterKey(TextOf(*m_pEdit), key);
    m_pEdit->SetSel(0, -1, TRUE);
    m_pEdit->ReplaceSel(text);
}

void CTabEditInputNum::OnPaint() {
    CPaintDC dc(this);
    const LOGFONTW description = SongFont(-KeyRect(0).Height());
    CFont font;
    font.CreateFontIndirect(&description);
    // Declared after the font so that it is destroyed first, which takes the font out of the
    // device context before the font is deleted.
    const Corvane::ScopedDCState state(dc);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    // The keys' height is rounded down, which leaves a strip below them.
    CRect strip = ClientRectOf(*this);
    strip.top = KeyRect(KeyCount - 1).bottom;
    dc.FillSolidRect(strip, LightFace);
    for (int key = 0; key < KeyCount; ++key) DrawKey(dc, key);
}

void CTabEditInputNum::DrawKey(CDC& dc, int key) const {
    const bool hot = key == m_nHotKey, down = key == m_nDownKey;
    CRect rect = KeyRect(key);
    dc.FillSolidRect(rect, hot ? HotFace : LightFace);
    // Swapping the two edge colours makes the key look pressed in. This follows the held key, so
    // it lasts when the mouse slides off.
    dc.Draw3dRect(rect, down ? Grey : White, down ? White : Grey);
    dc.SetTextColor(hot ? Blue : Black);
    dc.DrawText(Labels[key], rect, DT_CENTER | DT_VCENTER);
}
