// The multiple-document frames, on the system's MDI client window.
#include <corvane/framework/frames/document.h>
#include <corvane/framework/frames/mdi.h>
#include <corvane/framework/frames/view.h>
#include <corvane/framework/windows/application.h>

// Runs a main frame over the system's MDI client window, and the child frames inside that client.
// The client takes the place of the view as first pane, so the ordinary frame layout sizes it.
// Commands and titles follow the active child, which the client is asked for each time and which
// is not stored. Both classes replace the default window procedure with the MDI one, and children
// are activated and destroyed by messages to the client.
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BOOL CMDIFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*) {
    CLIENTCREATESTRUCT client{nullptr, AFX_IDM_FIRST_MDICHILD};
    // The pane identifier lets RecalcLayout find and size the client, which starts out empty. If
    // it cannot be made, the null handle makes the frame's creation fail.
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, m_hWnd,
                                       reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &client);
    return m_hWndMDIClient != nullptr;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The system would spread the client window over the bars.
    if (message == WM_SIZE) return 0;
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// Null also results when the active window has no CMDIChildWnd object; pbMaximized then receives
// FALSE.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    const LRESULT active = ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);
    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(reinterpret_cast<HWND>(active)));
    if (pbMaximized) *pbMaximized = child && child->IsZoomed();
    return child;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CFrameWnd* child = MDIGetActive();
    return child ? child : this;
}

// A child frame has WS_CHILD and so stops short of the application. The base call then tries the
// main frame and, after it, the application, which is thus asked once.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CMDIChildWnd* child = MDIGetActive();
    return (child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) ||
           CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The frame's own accelerators win over the system's MDI keys, such as Ctrl+F6.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    return CFrameWnd::PreTranslateMessage(pMsg) ||
           (::IsChild(m_hWnd, pMsg->hwnd) && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg));
}

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_MDIACTIVATE, &CMDIChildWnd::OnMDIActivate)
END_MESSAGE_MAP()

BOOL CMDIChildWnd::Create(const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd, const wchar_t* /*lpszMenuName*/, DWORD dwExStyle,
                          CCreateContext* pContext) {
    const auto* main = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetApp()->m_pMainWnd);
    if (!main) {
        // No window was made, so no last message will come to delete the object; this does it. The
        // caller must not use the frame after FALSE.
        PostNcDestroy();
        return FALSE;
    }
    m_pCreateContext = pContext;
    m_bAddToTitle = (dwStyle & FWS_ADDTOTITLE) != 0;
    const CREATESTRUCT place = Placement(rect);
    // The parent is the client window, not the main frame, and no creation parameter is passed;
    // OnCreate takes the context from the member.
    return CreateEx(dwExStyle | WS_EX_MDICHILD, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, place.x, place.y,
                    place.cx, place.cy, main->m_hWndMDIClient, nullptr);
}

int CMDIChildWnd::OnCreate(CREATESTRUCT* lpcs) {
    // Clears the pointer as it is used, since the context belongs to the caller of Create and is
    // needed only during creation.
    return OnCreateHelper(lpcs, std::exchange(m_pCreateContext, nullptr));
}

// The client must do the destroying so that it can activate another child. The object has deleted
// itself when SendMessage returns, so only a constant follows.
BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::MDIActivate() {
    ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize() {
    ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    MDIActivate();
    CFrameWnd::ActivateFrame(nCmdShow);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    const CDocument* document = GetActiveDocument();
    if (bAddToTitle && m_bAddToTitle && document) SetWindowText(document->GetTitle());
}

void CMDIChildWnd::OnSetFocus(CWnd* pOldWnd) {
    Default();  // activates the child
    CFrameWnd::OnSetFocus(pOldWnd);
}

LRESULT CMDIChildWnd::OnMDIActivate(WPARAM, LPARAM lParam) {
    // Both the child losing activation and the one gaining it get this message. lParam is the
    // window being activated, so the comparison gives TRUE in one and FALSE in the other.
    if (CView* view = GetActiveView()) view->OnActivateView(reinterpret_cast<HWND>(lParam) == m_hWnd, view, view);
    return Default();
}
