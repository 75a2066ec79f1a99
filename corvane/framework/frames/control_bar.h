// The base of the bars that lie along the edges of a frame.
#pragma once

#include <corvane/framework/controls/control.h>

// Bar styles. They share the low word of a window style, and are kept from the window itself.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
inline constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;  ///< A toolbar turns upright at the left and right edges.
inline constexpr DWORD CBRS_GRIPPER = 0x0008;       ///< A toolbar that can dock has a handle to drag it by.
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;  ///< The button under the pointer is described in the status bar.

/// A bar. Its commands go to its owner, the window that it was created in; a frame also lays it out.
class CORVANE_FRAMEWORK_API CControlBar : public Corvane::Control {
    DECLARE_DYNAMIC(CControlBar)

public:
    ~CControlBar() override;

    /// The CBRS_ styles, with the edge at which the bar lies now.
    DWORD GetBarStyle() const { return m_dwStyle; }
    /// Names the edges (CBRS_ALIGN_...) at which the bar may dock.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    BOOL IsFloating() const;
    CWnd* GetOwner() const { return FromHandle(m_hWndOwner); }
    /// The owner where that is a frame, or null.
    CFrameWnd* GetDockingFrame() const;

    /// The size that the bar needs, lying or upright.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) = 0;
    /// Lets the target's update handlers set the state of the bar's buttons.
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) = 0;

    /// Updates every visible bar from its owner.
    static void UpdateAll();

protected:
    CControlBar() = default;

    /// Enrols a bar whose window has just been made.
    void JoinOwner(CWnd& owner, DWORD dwStyle);
    bool IsUpright() const { return (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0; }
    bool CanDock() const { return m_dwDockStyle != 0; }

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    friend class CFrameWnd;
    void LeaveOwner();

    HWND m_hWndOwner = nullptr;
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    bool m_bFollows = false;  ///< The bar shares the row of the one before it at its edge.
};
