// The hint popup of the tables and the drawing windows.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/wnd.h>
#include <corvane/tables/popups/list_wnd.h>

/// How many seconds a hint stays with the mouse outside it; at first 7.
CORVANE_API int GetPopupTipDelay();
/// The least delay is 5.
CORVANE_API void SetPopupTipDelay(int ticks);

/// A yellow panel with a bitmap, marked-up text and choices, which never becomes the active window.
///
/// Make it with `new`, fill it and call `PopItUp`. From then on it deletes itself with its window: on WM_CLOSE, or
/// when its owner's top-level window goes. When its time is up it sends `WM_TABLE_CLEARHINT` to the owner each second.
class CORVANE_API CPopupTip : public CWnd {
public:
    /// The frame styles.
    enum Style : UINT { Plain = 0, Rounded = 1, Framed3D = 2 };

    /// `className` is a registered window class.
    explicit CPopupTip(const CString& className);
    ~CPopupTip() override;

    /// Replaces the popup in `holder`, closing it, by a new one. The pointer becomes null when that one goes.
    static CPopupTip& Replace(CPopupTip*& holder, const CString& className);
    /// Closes the popup in `holder`, shown or not, and leaves the pointer null.
    static void Close(CPopupTip*& holder);

    /// The marked-up text (see `Draw_Text_Ext`).
    void SetDisplay(const CString& text);
    /// Comma-separated choices.
    void SetSelect(const CString& choices);
    /// Takes the font over, in place of the present one.
    void SetFont(CFont* font);
    /// Makes the font, in 宋体; when that fails, `m_pFont` becomes null.
    void SetupFont();

    /// Shows the popup at a screen point, moved to stay on the screen. An unknown style counts as `Plain`. On failure
    /// 0, and the object stays the caller's.
    int PopItUp(POINT pt, UINT style);

    /// 1 while the cursor is over the popup, or over its choices, else 0.
    int bMouseInWindow();
    int bMouseInListWindow();

    int m_nTipStyle = Plain;         ///< A `Style`, set by `PopItUp`.
    int m_bShowAbove = 0;            ///< The point is the popup's lower edge, not its upper one.
    int m_nTickCount = 0;            ///< Seconds that the mouse has been outside.
    CFont* m_pFont;                  ///< Owned; null when it could not be made.
    CString m_strDisplay;            ///< Marked-up text, ending in a line feed.
    CString m_strSelect;             ///< See `SetSelect`.
    CString m_strClassName;          ///< The registered window class.
    UINT m_nBitmapID = 0;            ///< A bitmap resource above the text, or 0.
    CListWnd* m_pListWnd = nullptr;  ///< Owned.
    CWnd* m_pTargetEdit = nullptr;   ///< What a click on a choice fills. Borrowed.
    HWND m_hOwnerWnd = nullptr;      ///< Gets `WM_TABLE_CLEARHINT`; the popup goes with its top-level window.

protected:
    void PostNcDestroy() override;
    /// Leaves `rect` deflated by the frame's width.
    void Draw3DFrame(CDC* pDC, CRect& rect);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    int OnMouseActivate(CWnd* pTopLevel, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    LOGFONTW FontDescription() const;
    CSize MeasureBitmapAndText(CDC& dc, int margin) const;
    int MeasureListHeight(CDC& dc, int width) const;
    CPoint PlaceOnScreen(CPoint wanted, CSize size) const;
    void CreateList(const CRect& rect);
    void DrawPanel(CDC& dc);

    CPopupTip** m_ppHolder = nullptr;
    bool m_bPoppedUp = false;
};
