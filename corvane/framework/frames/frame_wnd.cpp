// A frame's life, its active view, the routing of its commands and its status messages.
#include <corvane/framework/frames/document.h>
#include <corvane/framework/frames/frame_wnd.h>
#include <corvane/framework/frames/view.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/menu.h>

#include <algorithm>

namespace {

// Carries a frame from creation to the deletion of its own object. WM_CREATE makes the view as the
// first pane, and InitialUpdateFrame then adopts it as the active view, lays out, updates and
// shows. The active view is the state that the rest leans on: focus, commands, title and active
// document are all found through it. Closing settles the documents first, destroys the window
// next, and the object goes last in PostNcDestroy. Status text is sent as a message to the frame,
// while command prompts write to the bar directly and remember what they covered.
CString FirstLine(const CString& text) {
    const int end = text.Find(L'\n');
    return end < 0 ? text : text.Left(end);
}

}  // namespace

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_WINDOWPOSCHANGED, &CFrameWnd::OnPlacementChanged)
    ON_MESSAGE(WM_INITMENUPOPUP, &CFrameWnd::OnInitMenuPopup)
    ON_MESSAGE(WM_MENUSELECT, &CFrameWnd::OnMenuSelect)
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// The search starts at the parent, so a frame never finds itself. For an owned popup ::GetParent
// gives the owner, so a window inside a floating one still reaches its frame.
CFrameWnd* CWnd::GetParentFrame() const {
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd)) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(hWnd))) return frame;
    }
    return nullptr;
}

// Only the four numbers of the result are filled in. {10, 20, 110, 70} gives position 10, 20 and
// size 100 by 50. For rectDefault the size must be CW_USEDEFAULT too, because 0 - CW_USEDEFAULT
// overflows an int.
CREATESTRUCT CFrameWnd::Placement(const RECT& rect) {
    CREATESTRUCT cs{};
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    cs.cy = rect.top == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    return cs;
}

BOOL CFrameWnd::Create(const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, const wchar_t* lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    m_strTitle = lpszWindowName;
    const HMENU menu = lpszMenuName ? ::LoadMenu(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName) : nullptr;
    const CREATESTRUCT place = Placement(rect);
    if (CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, place.x, place.y, place.cx, place.cy,
                 Corvane::HandleOf(pParentWnd), menu, pContext)) {
        return TRUE;
    }
    // If the window existed and WM_CREATE failed, the system has already destroyed the menu with
    // it, hence the test. Only the local handle is used, since the frame may have deleted itself
    // by now.
    if (::IsMenu(menu)) ::DestroyMenu(menu);
    return FALSE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    const wchar_t* name = MAKEINTRESOURCE(nIDResource);
    const CString title = FirstLine(AfxLoadString(nIDResource));
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, pParentWnd, name, 0, pContext)) return FALSE;
    m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(name, RT_ACCELERATOR), name);
    if (const HICON icon = ::LoadIcon(AfxFindResourceHandle(name, RT_GROUP_ICON), name)) SetIcon(icon, TRUE);
    // This comes after Create so that a status bar made during WM_CREATE receives the text;
    // without a bar nothing happens.
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        cs.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    }
    // Keeps the frame's own painting off the view and the bars.
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

int CFrameWnd::OnCreate(CREATESTRUCT* lpcs) {
    return OnCreateHelper(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams));
}

// The base class goes first, and the client is made only if it succeeds. The -1 makes the system
// destroy the new window, so creation fails as a whole.
int CFrameWnd::OnCreateHelper(CREATESTRUCT* lpcs, CCreateContext* pContext) {
    return CWnd::OnCreate(lpcs) != -1 && OnCreateClient(lpcs, pContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) {
    // A frame without a view is valid, so this counts as success.
    if (!pContext || !pContext->m_pNewViewClass) return TRUE;
    // Must precede the static_cast below, which checks nothing itself.
    if (!pContext->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CView))) return FALSE;
    auto* view = static_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    return view && view->Create(nullptr, nullptr, WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST, pContext);
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    // The view is not notified here; it hears of its activation at the end, once it has its size
    // and first update.
    if (!m_pViewActive) SetActiveView(dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST)), FALSE);
    // Laying out first lets OnInitialUpdate see the view at its real size, as it was created with
    // an empty rectangle.
    RecalcLayout();
    if (m_pViewActive && m_pViewActive->GetDocument() == pDoc) m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    if (!bMakeVisible) return;
    const CWinApp& application = *AfxGetApp();
    // The start-up show command applies only to the main window while it is still hidden; in other
    // cases -1 lets ActivateFrame choose.
    ActivateFrame(application.m_pMainWnd == this && !IsWindowVisible() ? application.m_nCmdShow : -1);
    if (m_pViewActive) m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // SW_RESTORE is kept for a minimized frame, as it would also shrink a maximized one.
    if (nCmdShow == -1) nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    BringWindowToTop();
}

// Several views of the document inside this one frame still count as last; a single view in
// another frame makes it false.
bool CFrameWnd::IsLastFrameOf(const CDocument& document) const {
    return std::ranges::all_of(document.GetViews(), [&](const CView* view) { return view->GetParentFrame() == this; });
}

void CFrameWnd::OnClose() {
    if (m_pPreviewState) {
        SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        return;
    }
    // Closing documents can destroy this frame and delete the object. The handle is therefore
    // copied now, and the final test looks it up again before DestroyWindow touches the object.
    const HWND hWnd = m_hWnd;
    CDocument* document = GetActiveDocument();
    if (CWinApp& application = *AfxGetApp(); application.m_pMainWnd == this) {
        if (!application.SaveAllModified()) return;
        application.CloseAllDocuments();
    } else if (document && IsLastFrameOf(*document)) {
        if (!document->SaveModified()) return;
        document->OnCloseDocument();
    }
    if (FromHandlePermanent(hWnd) == this) DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    if (m_pPreviewState && m_pPreviewState->hMenu) ::DestroyMenu(std::exchange(m_pPreviewState->hMenu, nullptr));
    m_pPreviewState = nullptr;
    Default();
}

// Runs after the window's last message, so nothing may use the object afterwards. It is also why a
// frame must come from new.
void CFrameWnd::PostNcDestroy() {
    delete this;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    if (pViewNew == m_pViewActive) return;
    // The pointer changes before either view is told, so GetActiveView already gives the new view
    // inside both notifications. The old view is told even when bNotify is FALSE.
    CView* old = std::exchange(m_pViewActive, pViewNew);
    if (old) old->OnActivateView(FALSE, pViewNew, old);
    if (pViewNew && bNotify) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    const CDocument* document = bAddToTitle ? GetActiveDocument() : nullptr;
    const CString name = document ? document->GetTitle() : CString();
    // The name "Plan" and the title "Editor" give "Plan - Editor". If either is empty, joining
    // them yields the other alone, without a dash.
    SetWindowText(name.IsEmpty() || m_strTitle.IsEmpty() ? name + m_strTitle : name + L" - " + m_strTitle);
}

void CFrameWnd::OnSize(UINT, int, int) {
    Default();
    RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd*) {
    if (m_pViewActive) {
        m_pViewActive->SetFocus();
    } else {
        Default();
    }
}

LRESULT CFrameWnd::OnPlacementChanged(WPARAM, LPARAM lParam) {
    const bool shown = (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0;
    // Default handling of this message is what sends WM_SIZE and WM_MOVE; without it OnSize would
    // not run.
    const LRESULT result = Default();
    if (shown) {
        RecalcLayout();
        ShowFloatingBars();
    }
    return result;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The first taker ends the search, so a view's handler hides the frame's handler for the same
    // command.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // After a child frame it is the main frame's turn, which asks the application itself.
    return !(GetStyle() & WS_CHILD) && AfxGetApp()->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // Keys that are typed into a tool window of the frame, or into a preview, are not the frame's commands.
    const bool inFrame = pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd);
    return inFrame && m_hAccelTable && !m_pPreviewState && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM lParam) {
    const bool isSystemMenu = HIWORD(lParam) != 0;
    CMenu* menu = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
    for (int i = 0; menu && !isSystemMenu && i < menu->GetMenuItemCount(); ++i) {
        CCmdUI item;
        item.m_pMenu = menu;
        item.m_nIndex = static_cast<UINT>(i);
        item.m_nID = menu->GetMenuItemID(i);
        // A submenu has the identifier 0xFFFFFFFF, which is not below SC_SIZE, so it is not greyed
        // for want of a handler.
        item.DoUpdate(this, m_bAutoMenuEnable && item.m_nID < SC_SIZE);
    }
    return Default();
}

LRESULT CFrameWnd::OnMenuSelect(WPARAM wParam, LPARAM) {
    // When a menu closes, the high word is 0xFFFF. All flags then look set, which counts as no
    // command and brings the old message back.
    const bool isCommand = (HIWORD(wParam) & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) == 0;
    ShowCommandPrompt(isCommand ? LOWORD(wParam) : 0);
    return Default();
}

// With "Ready" in the bar, the first prompt saves "Ready". A second prompt finds its predecessor
// unchanged and saves nothing, and 0 then restores "Ready". Had the program written "Saved" in
// between, that would be saved and restored instead.
void CFrameWnd::ShowCommandPrompt(UINT nID) {
    CWnd* bar = GetMessageBar();
    if (!bar) return;
    CString shown;
    bar->GetWindowText(shown);
    // Whatever the program has written over the last prompt is the message to come back to.
    if (shown != m_strPrompt || !m_bPrompting) m_strBeforePrompt = shown;
    m_bPrompting = nID != 0;
    m_strPrompt = m_bPrompting ? FirstLine(AfxLoadString(nID)) : m_strBeforePrompt;
    bar->SetWindowText(m_strPrompt);
}

void CFrameWnd::SetMessageText(const wchar_t* lpszText) {
    // Sent, not posted, so the text need only live until the call returns. A null text is read as
    // string resource 0.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) {
    SendMessage(WM_SETMESSAGESTRING, nID);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    if (CWnd* bar = GetMessageBar()) {
        // Text given directly is shown whole; only a resource is cut at its line feed.
        bar->SetWindowText(lParam ? CString(reinterpret_cast<const wchar_t*>(lParam))
                                  : FirstLine(AfxLoadString(static_cast<UINT>(wParam))));
    }
    return 0;
}
