// The toolbar: its buttons, their states and tips, and the handle by which it is dragged.
#include <corvane/framework/frames/frame_wnd.h>
#include <corvane/framework/frames/tool_bar.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/toolbar_resource.h>

#include <algorithm>

namespace {

// Wraps the system's toolbar control and adds a handle for dragging the bar. LoadToolBar fills in
// the buttons, whose state then lives in the control and is read back by index. Idle updates reach
// the buttons through a CCmdUI that translates enabling and checking into state bits.
// CalcFixedLayout reserves room for the handle, OnPaint draws it, and the mouse handlers turn a
// drag from it into a drop on the docking frame.
constexpr int GripperWidth = 9;
constexpr int GripperInset = 2;
constexpr int RidgeWidth = 3;
constexpr SIZE ButtonPadding{7, 6};

// The structure starts as zeros, so an index without a button reads as command 0 with no state.
TBBUTTON ButtonAt(const CWnd& bar, int index) {
    TBBUTTON button{};
    bar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
    return button;
}

// An unchanged button is left alone, or every idle update would repaint the bar and so cause the next one.
void SetButtonState(CWnd& bar, int index, BYTE flag, bool on) {
    const BYTE state = ButtonAt(bar, index).fsState;
    if (((state & flag) != 0) == on) return;
    TBBUTTONINFO change{};
    change.cbSize = sizeof change;
    // Buttons are addressed by index because separators share one identifier.
    change.dwMask = TBIF_BYINDEX | TBIF_STATE;
    // The bit is known to differ here, so the exclusive or flips just that one: enabled, 4,
    // becomes enabled and checked, 5.
    change.fsState = static_cast<BYTE>(state ^ flag);
    bar.SendMessage(TB_SETBUTTONINFO, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
}

class ButtonUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        SetButtonState(*m_pOther, static_cast<int>(m_nIndex), TBSTATE_ENABLED, bOn != 0);
    }
    void SetCheck(int nCheck) override {
        // Any nonzero value, including the indeterminate 2, shows as pressed.
        SetButtonState(*m_pOther, static_cast<int>(m_nIndex), TBSTATE_CHECKED, nCheck != 0);
    }
    // A command's update handler may also serve a menu item; its text must not reach the button.
    void SetText(const wchar_t*) override {}
};

}  // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_NOTIFY_REFLECT(TBN_GETINFOTIP, &CToolBar::OnGetInfoTip)
    ON_NOTIFY_REFLECT(TBN_HOTITEMCHANGE, &CToolBar::OnHotItemChange)
END_MESSAGE_MAP()

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() {
    DestroyWindow();  // before its images go
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID) {
    if (!pParentWnd) return FALSE;
    Corvane::InitCommonControlClasses();
    const DWORD windowStyle = (dwStyle & 0xFFFF0000) | WS_CLIPSIBLINGS | dwCtrlStyle | CCS_NORESIZE | CCS_NODIVIDER |
                              CCS_NOPARENTALIGN | (dwStyle & CBRS_TOOLTIPS ? TBSTYLE_TOOLTIPS : 0);
    if (!Create(TOOLBARCLASSNAME, nullptr, windowStyle, CRect(), pParentWnd, nID)) return FALSE;
    m_rcBorders = rcBorders;
    // The control needs the structure's size before any button is added.
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    Send(TB_SETUNICODEFORMAT, TRUE);
    Send(TB_SETINDENT, rcBorders.left);
    JoinOwner(*pParentWnd, dwStyle);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    auto resource = Corvane::ToolbarResource::Load(nIDResource);
    // Tested before the old buttons go, so a failed load leaves the bar as it was.
    if (!resource || !m_hWnd) return FALSE;
    while (Send(TB_DELETEBUTTON, 0)) {
    }
    // The control gets the new images before the assignment below lets go of the old resource that
    // it was drawing from.
    Send(TB_SETIMAGELIST, 0, resource->images);
    m_pButtons = std::move(resource);
    for (const UINT command : m_pButtons->commands) {
        TBBUTTON button{};
        button.idCommand = static_cast<int>(command);
        // A negative image index becomes 0. For a separator the control reads this field as a
        // width, not as an image.
        button.iBitmap = std::max(m_pButtons->ImageOf(command), 0);
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = command == ID_SEPARATOR ? BTNS_SEP : BTNS_BUTTON;
        button.iString = -1;
        if (!Send(TB_ADDBUTTONS, 1, &button)) return FALSE;
    }
    const SIZE image = m_pButtons->imageSize;
    // An image of 16 by 15 gives buttons of 23 by 21.
    Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(image.cx + ButtonPadding.cx, image.cy + ButtonPadding.cy));
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const {
    return static_cast<UINT>(ButtonAt(*this, nIndex).idCommand);
}

void CToolBar::GetItemRect(int nIndex, RECT* lpRect) const {
    // The control refuses a rectangle for a hidden button; callers then get an empty one instead
    // of stale numbers.
    if (!Send(TB_GETITEMRECT, nIndex, lpRect)) ::SetRectEmpty(lpRect);
}

bool CToolBar::HasGripper() const {
    return (GetBarStyle() & CBRS_GRIPPER) != 0 && CanDock();
}

// Measures by really arranging the control, so the call changes the bar's wrapping and indent as
// well as returning a size.
CSize CToolBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz) {
    const bool upright = !bHorz && (GetBarStyle() & CBRS_SIZE_DYNAMIC) != 0;
    const int count = GetCount();
    // A row ends after each button, or after the separator that follows it.
    for (int i = 0; i < count; ++i) {
        // For A, B, separator, C in an upright bar, A wraps, B does not because a separator
        // follows, the separator wraps, and C is last and does not.
        SetButtonState(*this, i, TBSTATE_WRAP, upright && i + 1 < count && GetItemID(i + 1) != ID_SEPARATOR);
    }
    Send(TB_SETINDENT, m_rcBorders.left + (HasGripper() ? GripperWidth : 0));

    CSize size(0, 0);
    for (int i = 0; i < count; ++i) {
        if (GetItemID(i) == ID_SEPARATOR) continue;
        CRect button;
        GetItemRect(i, &button);
        // Button rectangles are in client coordinates, so their right edges already include the
        // indent. That is why only the right border is added to the width below.
        size = CSize(std::max(size.cx, button.right), std::max(size.cy, button.bottom));
    }
    return size + CSize(m_rcBorders.right + GripperInset, m_rcBorders.top + m_rcBorders.bottom + GripperInset);
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    for (int i = 0; i < GetCount(); ++i) {
        ButtonUI button;
        button.m_pOther = this;
        button.m_nIndex = static_cast<UINT>(i);
        button.m_nID = GetItemID(i);
        button.DoUpdate(pTarget, bDisableIfNoHandler);
    }
}

void CToolBar::OnPaint() {
    // The control paints first; the handle is drawn over the result with a separate device
    // context.
    Default();
    if (!HasGripper()) return;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    dc.Draw3dRect(GripperInset, GripperInset, RidgeWidth, client.Height() - 2 * GripperInset,
                  ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

// A flat toolbar would show its parent's background, which may be a drawing's.
BOOL CToolBar::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    ::FillRect(*pDC, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

void CToolBar::OnLButtonDown(UINT, CPoint point) {
    // The handle covers x from 0 to 8; a press further right belongs to the buttons.
    m_bDragging = HasGripper() && point.x < GripperWidth;
    if (!m_bDragging) {
        Default();
        return;
    }
    m_ptGrab = point;
    // Without the capture, a release outside the bar would go to another window and the drag would
    // not end here.
    SetCapture();
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
    // The flag is cleared whatever happens next. If another window has taken the capture
    // meanwhile, the drag is dropped and the release handled as an ordinary one.
    if (!std::exchange(m_bDragging, false) || GetCapture() != this) {
        Default();
        return;
    }
    ::ReleaseCapture();
    CRect client;
    GetClientRect(&client);
    CFrameWnd* frame = GetDockingFrame();
    // A release within the bar itself counts as no move.
    if (!frame || client.PtInRect(point)) return;
    ClientToScreen(&point);
    frame->DropControlBar(this, point, m_ptGrab);
}

void CToolBar::OnGetInfoTip(NMHDR* pHeader, LRESULT*) {
    auto& request = *reinterpret_cast<NMTBGETINFOTIP*>(pHeader);
    // The string holds prompt and tip, as in "Opens a file\nOpen", which gives "Open". Without a
    // line feed Find returns -1, so the text is taken from 0, whole.
    const CString texts = AfxLoadString(static_cast<UINT>(request.iItem));
    ::lstrcpyn(request.pszText, texts.Mid(texts.Find(L'\n') + 1), request.cchTextMax);
}

void CToolBar::OnHotItemChange(NMHDR* pHeader, LRESULT*) {
    const auto& change = *reinterpret_cast<const NMTBHOTITEM*>(pHeader);
    CFrameWnd* frame = GetDockingFrame();
    if (frame && (GetBarStyle() & CBRS_FLYBY)) {
        // Leaving the bar passes 0, which brings back the message that the prompt had covered.
        frame->ShowCommandPrompt(change.dwFlags & HICF_LEAVING ? 0 : static_cast<UINT>(change.idNew));
    }
}
