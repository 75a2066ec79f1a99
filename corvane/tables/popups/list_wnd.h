// The list of choices under the text of a hint.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/windows/wnd.h>

/// A choice, or one of the two arrows.
class CORVANE_API CListWndItem {
public:
    /// Measures the text.
    void CalcSize(CDC* pDC, CFont* pFont);
    /// Puts the measured text's top left corner there.
    void SetPos(int x, int y);
    void Draw(CDC* pDC, CFont* pFont);

    CRect m_rect;  ///< Where it was last laid out.
    CString m_strText;
    int m_nTextWidth = 0;  ///< The measured size of the text.
    int m_nTextHeight = 0;
    int m_bHot = 0;  ///< The mouse is on it.
};

/// Choices that flow like words, behind two arrows that scroll them while the mouse rests there. A click puts a choice
/// into the target edit and ends the editing step of that edit's table.
class CORVANE_API CListWnd : public CWnd {
public:
    CListWnd();
    ~CListWnd() override;

    /// Replaces the items by the arrows and the comma-separated choices; returns the number of items.
    int SetListData(CString text);
    /// The number of lines (hang) that the shown items take in this width. Needs no window.
    int HangCount(int width, CDC* pDC);
    /// Creates the child window, hidden, and starts its timers.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    void Draw(CDC* pDC);
    /// Starts the wait before an arrow scrolls. Returns 1.
    int BeginTimer(int);
    int bMouseInWindow();
    void SetupFont();

    CWnd* m_pParentWnd = nullptr;  ///< The hint that holds the list.
    COLORREF m_crBk = RGB(255, 255, 255);
    CFont* m_pFont;                  ///< Owned; null when it could not be made.
    CArray<CListWndItem> m_arItems;  ///< The back arrow, the forward arrow, then the choices.
    int m_nScrollTop = 0;            ///< How many choices are hidden before the first shown one.
    CWnd* m_pTargetEdit = nullptr;   ///< Borrowed. Without one a click does nothing.
    int m_nBackTicks = 0;            ///< How long the mouse has rested on each arrow.
    int m_nForwardTicks = 0;
    int m_bRedraw = 0;  ///< The next drawing fills the background first.

protected:
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    bool IsItemShown(int index) const;
    void CountTickOnArrow(int arrow, CPoint cursor);
};
