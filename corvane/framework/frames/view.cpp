// A view's ties to its document and frame, and its painting.
#include <corvane/framework/frames/document.h>
#include <corvane/framework/frames/frame_wnd.h>
#include <corvane/framework/frames/view.h>

// Ties a view window to its document and to the frame that tracks the active view. Creation joins
// the view to the document named in the create parameters. Teardown runs in a fixed order: the
// frame drops its active view, the window goes, the object deletes itself, and its destructor
// leaves the document. Commands try the view's own handlers before the document's.
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           ::GetSysColorBrush(COLOR_WINDOW));
    }
    return TRUE;
}

int CView::OnCreate(CREATESTRUCT* lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    const auto* context = static_cast<const CCreateContext*>(lpcs->lpCreateParams);
    // Without a context or a document the view stays unattached, a state that the destructor and
    // OnCmdMsg both check for.
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    CFrameWnd* frame = GetParentFrame();
    // The object is deleted soon after its window, so the frame must not keep pointing at it.
    if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr);
    Default();
}

void CView::PostNcDestroy() {
    delete this;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate();
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*) {
    // Takes the focus only while the view's top-level window is the active one.
    if (bActivate && ::GetActiveWindow() == ::GetAncestor(m_hWnd, GA_ROOT)) SetFocus();
}

int CView::OnMouseActivate(CWnd*, UINT, UINT) {
    const int result = static_cast<int>(Default());
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this, FALSE);
    // A focus already on the view or inside one of its children stays where it is.
    if (const HWND focus = ::GetFocus(); focus != m_hWnd && !::IsChild(m_hWnd, focus)) OnActivateView(TRUE, this, this);
    return result;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           (m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo));
}
