// Making the preview's window, and the commands that the library adds to the framework's preview.
#include <corvane/display/print/preview_frame.h>
#include <corvane/display/print/rich_view.h>
#include <corvane/tables/messages.h>
#include <corvane/tables/resource_ids.h>

namespace {

constexpr UINT TemplateResource = 32767;
// WS_VISIBLE is absent, so the frame is created hidden; ShowPreview shows it once the preview has
// started.
constexpr DWORD FrameStyle = WS_POPUP | WS_MAXIMIZE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr RECT RestoredFrame{0, 0, 640, 480};
constexpr int ButtonGap = 5;
constexpr UINT_PTR LenderTimer = 1;
constexpr UINT LenderCheckMilliseconds = 200;

// A null path, a missing file and a directory all answer false.
bool IsFile(const wchar_t* path) {
    const DWORD attributes = path ? ::GetFileAttributes(path) : INVALID_FILE_ATTRIBUTES;
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

CQvPrintFrame* g_pPrintFrame = nullptr;

IMPLEMENT_DYNCREATE(CQvPrintFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CQvPrintFrame, CFrameWnd)
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CQvPrintFrame::CQvPrintFrame() {
    // The view that this frame creates reads the pointer in its constructor, so it must be set
    // before Create runs.
    g_pPrintFrame = this;
}

CQvPrintFrame::~CQvPrintFrame() {
    // A newer frame may have taken the pointer by now, and its entry must survive.
    if (g_pPrintFrame == this) g_pPrintFrame = nullptr;
}

// The system closes a window with its owner, but a lender is often a child of that owner.
void CQvPrintFrame::CloseWith(HWND hWndLender) {
    m_hWndLender = hWndLender;
    // The lender sends no notice, so its handle is tested about five times a second (1000 / 200).
    SetTimer(LenderTimer, LenderCheckMilliseconds);
}

void CQvPrintFrame::OnTimer(UINT_PTR) {
    // A modal dialog disables the frame that owns it. Destroying the frame then would pull it from
    // under the dialog's loop, so the close waits for the first tick after the dialog has ended.
    const bool waitsForDialog = !IsWindowEnabled();
    if (IsLenderGone() && !waitsForDialog) DestroyWindow();
}

// Only the sign of zDelta counts: 120 and 240 both go back one page, and -120 goes forward one.
BOOL CQvPrintFrame::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    const HWND view = Corvane::HandleOf(GetActiveView());
    if (!::IsWindow(view)) return CFrameWnd::OnMouseWheel(nFlags, zDelta, pt);
    ::SendMessage(view, WM_COMMAND, zDelta > 0 ? AFX_ID_PREVIEW_PREV : AFX_ID_PREVIEW_NEXT, 0);
    return TRUE;
}

IMPLEMENT_DYNCREATE(CQvPreview, CPreviewView)

BEGIN_MESSAGE_MAP(CQvPreview, CPreviewView)
    ON_WM_CREATE()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CQvPreview::OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CQvPreview::OnPreviewPrint)
    ON_MESSAGE(WM_TABLE_BUTTONCLICK, &CQvPreview::OnPageSetup)
END_MESSAGE_MAP()

int CQvPreview::OnCreate(CREATESTRUCT* lpcs) {
    if (const CWnd* close = m_wndToolBar.GetDlgItem(AFX_ID_PREVIEW_CLOSE)) {
        CRect place;
        close->GetWindowRect(&place);
        m_wndToolBar.ScreenToClient(&place);
        // The new button takes the size of Close and stands to its right: with Close from 100 to
        // 175, it runs from 180 to 255.
        place.OffsetRect(place.Width() + ButtonGap, 0);
        m_btnPageSetup.m_pTargetWnd = this;
        m_btnPageSetup.Create(L"页面设置", WS_CHILD | WS_VISIBLE, place, &m_wndToolBar, 0);
        // By handle: the toolbar's font dies with it.
        m_btnPageSetup.SendMessage(WM_SETFONT, close->SendMessage(WM_GETFONT));
    }
    return CPreviewView::OnCreate(lpcs);
}

void CQvPreview::OnPreviewClose() {
    // The base call deletes this object, so the flag and the frame's handle are read before it,
    // and only the local is used after it.
    const HWND frameToClose = m_bCloseFrame ? Corvane::HandleOf(GetParentFrame()) : nullptr;
    CPreviewView::OnPreviewClose();
    if (frameToClose) ::SendMessage(frameToClose, WM_CLOSE, 0, 0);
}

void CQvPreview::OnPreviewPrint() {
    // Taken before the base call for the same reason as in OnPreviewClose. Here the frame is
    // closed whatever m_bCloseFrame says.
    const HWND frame = Corvane::HandleOf(GetParentFrame());
    CPreviewView::OnPreviewPrint();
    ::SendMessage(frame, WM_CLOSE, 0, 0);
}

LRESULT CQvPreview::OnPageSetup(WPARAM, LPARAM) {
    // PageSetup closes this preview, which deletes it, so no member may be used after the call.
    if (auto* view = dynamic_cast<CQvRichView*>(m_pPrintView)) view->PageSetup(this);
    return 0;
}

CQvDocTemplate::CQvDocTemplate()
    : CSingleDocTemplate(TemplateResource, RUNTIME_CLASS(CQvRichDoc), RUNTIME_CLASS(CQvPrintFrame),
                         RUNTIME_CLASS(CQvRichView)) {}

CFrameWnd* CQvDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context{m_pViewClass, pDoc, this, nullptr, pOther};
    auto* frame = static_cast<CQvPrintFrame*>(m_pFrameClass->CreateObject());
    if (!frame->Create(nullptr, L"打印", FrameStyle, RestoredFrame, m_pParentWnd, MAKEINTRESOURCE(IDR_POPUP_MENUS), 0,
                       &context)) {
        return nullptr;
    }
    // Without a parent window there is no lender to watch, and the frame keeps its default icon.
    if (Corvane::HandleOf(m_pParentWnd)) {
        frame->SetIcon(m_pParentWnd->GetIcon(FALSE), FALSE);
        frame->CloseWith(m_pParentWnd->m_hWnd);
    }
    return m_pFrame = frame;
}

CDocument* CQvDocTemplate::OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible) {
    // The base class reuses its one document and would ask to save a modified one; clearing the
    // flag prevents the question.
    for (CDocument* document : GetDocuments()) document->SetModifiedFlag(FALSE);
    CDocument* document =
        CSingleDocTemplate::OpenDocumentFile(IsFile(lpszPathName) ? lpszPathName : nullptr, bMakeVisible);
    // Stays empty when the path named no file, although an empty document did open. QvPrintRtf
    // tells the two cases apart by this.
    m_strPath = document ? document->GetPathName() : CString();
    return document;
}

CQvPrint::CQvPrint(CWnd* pParent) : m_pTemplate(std::make_unique<CQvDocTemplate>()), m_pParent(pParent) {
    // Must precede the opening, during which CreateNewFrame reads the owner and sets the
    // template's m_pFrame.
    m_pTemplate->m_pParentWnd = pParent;
    if (m_pTemplate->OpenDocumentFile(nullptr, FALSE)) m_pFrame = m_pTemplate->m_pFrame;
}
