// The window object: creation, message dispatch and the window operations of the system.
#pragma once

#include <corvane/framework/core/rect.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/gdi/objects.h>
#include <corvane/framework/windows/message_box.h>
#include <corvane/framework/windows/message_map.h>
#include <corvane/framework/windows/module.h>
#include <corvane/framework/windows/window_dc.h>

class CDataExchange;
class CFrameWnd;
class CScrollBar;
struct CCreateContext;

namespace Corvane {

/// The handle of a window; null for a null pointer.
inline HWND HandleOf(const CWnd* window);

}  // namespace Corvane

/// A window of the user-interface thread. The object owns its window: destroying the object destroys the window, while
/// a destroyed window leaves the object with a null `m_hWnd`.
class CORVANE_FRAMEWORK_API CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    /// For a pointer that may be null, use `Corvane::HandleOf`.
    operator HWND() const { return m_hWnd; }

    /// The object of a window; null for a null handle. A window without one gets a stand-in of the matching control
    /// class, which the framework owns and keeps while the window exists.
    static CWnd* FromHandle(HWND hWnd);
    /// The object that owns a window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Creation and destruction. A null class name stands for a plain class with an arrow cursor.

    /// Creates a child window.
    BOOL Create(const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, int x,
                  int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
    virtual BOOL DestroyWindow();

    /// Takes over an existing window, whose messages then go through this object's map.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    /// Lets go of the window, which lives on.
    HWND UnsubclassWindow();

    // Messages.

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    /// Zero without a window, where the system would post to the thread instead.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return m_hWnd != nullptr && ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    /// Sees the queued messages of this window and its descendants before they are dispatched. Nonzero swallows one.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

    // Text, font and style.

    void SetWindowText(const wchar_t* lpszString) { ::SetWindowText(m_hWnd, lpszString); }
    void GetWindowText(CString& rString) const;
    int GetWindowText(wchar_t* lpszStringBuf, int nMaxCount) const {
        return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
    }
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    /// The font is borrowed and must outlive its use.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
    /// Nonzero `nFlags` (SWP_...) go to `SetWindowPos` afterwards. Zero when the style stays as it was.

    // Position and size.

    /// Places in the z-order for `SetWindowPos`.
    static const CWnd wndTop, wndBottom, wndTopMost, wndNoTopMost;

    /// Both give an empty rectangle when there is no window.
    void GetClientRect(RECT* lpRect) const;
    void GetWindowRect(RECT* lpRect) const;
    void ClientToScreen(POINT* lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    void ScreenToClient(POINT* lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    void ClientToScreen(RECT* lpRect) const;
    void ScreenToClient(RECT* lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(const RECT* lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    /// Centres the window over the given one, or else over its parent, its visible owner or the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }

    // Showing and painting. Without a window these do nothing, where the system would repaint the whole desktop.

    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);
    void ValidateRect(const RECT* lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Scrolling; `nBar` is SB_HORZ or SB_VERT.

    int GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
    void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const {
        ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
    }
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE) {
        ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
    }
    /// Both fill in the structure's size themselves.
    BOOL GetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, UINT nMask = SIF_ALL) const;
    BOOL SetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, BOOL bRedraw = TRUE);
    void ScrollWindow(int xAmount, int yAmount, const RECT* lpRect = nullptr, const RECT* lpClipRect = nullptr) {
        ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
    }

    // Input.

    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    BOOL OpenClipboard() { return ::OpenClipboard(m_hWnd); }

    // Related windows; each is null when there is none.

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, Corvane::HandleOf(pWndNewParent))); }
    CWnd* GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
    CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
    /// Looks for a control at any depth, nearer levels first.
    CWnd* GetDescendantWindow(int nID) const;
    CFrameWnd* GetParentFrame() const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetDlgCtrlID(int nID) { ::SetWindowLongPtr(m_hWnd, GWLP_ID, nID); }
    CMenu* GetMenu() const;

    // Dialog controls.

    void SetDlgItemText(int nID, const wchar_t* lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }
    void CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
    UINT IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
    /// Runs `DoDataExchange`: from the controls to the members when nonzero, else the other way. Zero when a control's
    /// text was refused.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    /// Lets the target's update handlers set the state of this window's controls.
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    int MessageBox(const wchar_t* lpszText, const wchar_t* lpszCaption = nullptr, UINT nType = MB_OK);

    /// Gives the window its say on a notification that it sent to its parent. Nonzero keeps it from the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

protected:
    /// May change the window's attributes before it is created. Zero cancels the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    /// Called once the object has its window, before any message.
    virtual void PreSubclassWindow() {}
    /// The last call for a window; an object that lives as long as its window deletes itself here.
    virtual void PostNcDestroy() {}
    virtual void DoDataExchange(CDataExchange*) {}

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    /// The message that is being handled.
    static const MSG* GetCurrentMessage();
    /// Gives the message that is being handled, as it arrived, to the window's own procedure.
    LRESULT Default();

    // The default handlers of the ON_WM_... entries.

    int OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
    void OnClose() { Default(); }
    void OnDestroy() { Default(); }
    void OnPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    void OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) { Default(); }
    void OnShowWindow(BOOL /*bShow*/, UINT /*nStatus*/) { Default(); }
    void OnSetFocus(CWnd* /*pOldWnd*/) { Default(); }
    void OnKillFocus(CWnd* /*pNewWnd*/) { Default(); }
    void OnCaptureChanged(CWnd* /*pNewWnd*/) { Default(); }
    void OnTimer(UINT_PTR /*nIDEvent*/) { Default(); }
    UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    BOOL OnSetCursor(CWnd*, UINT /*nHitTest*/, UINT /*message*/) { return static_cast<BOOL>(Default()); }
    int OnMouseActivate(CWnd*, UINT /*nHitTest*/, UINT /*message*/) { return static_cast<int>(Default()); }
    BOOL OnMouseWheel(UINT /*nFlags*/, short /*zDelta*/, CPoint /*screen*/) { return static_cast<BOOL>(Default()); }
    void OnMouseMove(UINT /*nFlags*/, CPoint) { Default(); }
    void OnNcMouseMove(UINT /*nHitTest*/, CPoint /*screen*/) { Default(); }
    void OnNcLButtonDblClk(UINT /*nHitTest*/, CPoint /*screen*/) { Default(); }
    void OnLButtonDown(UINT /*nFlags*/, CPoint) { Default(); }
    void OnLButtonUp(UINT /*nFlags*/, CPoint) { Default(); }
    void OnLButtonDblClk(UINT /*nFlags*/, CPoint) { Default(); }
    void OnRButtonDown(UINT /*nFlags*/, CPoint) { Default(); }
    void OnRButtonUp(UINT /*nFlags*/, CPoint) { Default(); }
    void OnMButtonDown(UINT /*nFlags*/, CPoint) { Default(); }
    void OnMButtonUp(UINT /*nFlags*/, CPoint) { Default(); }
    void OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { Default(); }
    void OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { Default(); }
    void OnHScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar*) { Default(); }
    void OnVScroll(UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar*) { Default(); }
    /// These two pass the request on to the owner-drawn control or menu that it is about.
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* lpMeasureItemStruct);

    DECLARE_MESSAGE_MAP()

private:
    explicit CWnd(HWND place) : m_hWnd(place) {}

    static LRESULT CALLBACK DispatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCompareItem(WPARAM wParam, LPARAM lParam);
    void OnWindowGone();

    WNDPROC m_pfnSuper = nullptr;
};

namespace Corvane {

inline HWND HandleOf(const CWnd* window) {
    return window ? window->m_hWnd : nullptr;
}

/// The window that a message parameter names.
template <class Parameter>
CWnd* WindowOf(Parameter handle) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(handle));
}

/// The scroll-bar control that a scroll message names; null for a window's own bars.
CORVANE_FRAMEWORK_API CScrollBar* ScrollBarOf(LPARAM lParam);

}  // namespace Corvane
