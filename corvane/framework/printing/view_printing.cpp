// How a view is printed, and how its preview starts and ends.
#include <corvane/framework/frames/document.h>
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/printing/preview_view.h>
#include <corvane/framework/printing/print_dialog.h>
#include <corvane/framework/windows/application.h>

#include <algorithm>

namespace {

bool PrintPages(CView& view, CDC& dc, CPrintInfo& info) {
    for (info.m_nCurPage = info.m_nFromPage; info.m_nCurPage <= std::min(info.m_nToPage, info.GetMaxPage());
         ++info.m_nCurPage) {
        if (!Corvane::HasPage(view, dc, info)) break;
        if (dc.StartPage() <= 0) return false;
        Corvane::DrawPage(view, dc, info);
        if (dc.EndPage() <= 0) return false;
    }
    return true;
}

// False for a failure; a job that the user calls off is none.
bool RunJob(CView& view, CDC& dc, CPrintInfo& info) {
    const CDocument* document = view.GetDocument();
    DOCINFO job{};
    job.cbSize = sizeof job;
    job.lpszDocName = document ? document->GetTitle().GetString() : AfxGetApp()->m_pszAppName;
    ::SetLastError(ERROR_SUCCESS);
    if (dc.StartDoc(&job) <= 0) return ::GetLastError() == ERROR_CANCELLED;
    if (PrintPages(view, dc, info)) return dc.EndDoc() > 0;
    dc.AbortDoc();
    return false;
}

}  // namespace

namespace Corvane {

bool HasPage(CView& view, CDC& dc, CPrintInfo& info) {
    if (info.m_nCurPage < 1 || info.m_nCurPage > info.GetMaxPage()) return false;
    const ScopedDCState state(dc);
    view.OnPrepareDC(&dc, &info);
    return info.m_bContinuePrinting != 0;
}

void DrawPage(CView& view, CDC& dc, CPrintInfo& info) {
    const ScopedDCState state(dc);
    view.OnPrepareDC(&dc, &info);
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&info.m_rectDraw);
    view.OnPrint(&dc, &info);
}

}  // namespace Corvane

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    if (pInfo)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != CPrintInfo::UnknownLastPage || pInfo->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo->m_bPreview || pInfo->m_bDirect) return TRUE;
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE | PD_NOSELECTION, this);
    PRINTDLG& request = dialog.m_pd;
    request.nMinPage = request.nFromPage = request.nToPage = 1;
    request.nMaxPage = static_cast<WORD>(std::clamp(pInfo->GetMaxPage(), 1u, CPrintInfo::UnknownLastPage));
    if (dialog.DoModal() != IDOK) return FALSE;
    dialog.SelectForApplication();
    if (request.Flags & PD_PAGENUMS) {
        pInfo->m_nFromPage = std::min(request.nFromPage, request.nToPage);
        pInfo->m_nToPage = std::max(request.nFromPage, request.nToPage);
    }
    return TRUE;
}

void CView::OnFilePrint() {
    const MSG& command = *GetCurrentMessage();
    CPrintInfo info;
    info.m_bDirect = command.message == WM_COMMAND && LOWORD(command.wParam) == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&info)) return;
    CDC dc;
    dc.m_bPrinting = TRUE;
    bool printed = false;
    if (AfxGetApp()->CreatePrinterDC(dc)) {
        OnBeginPrinting(&dc, &info);
        printed = RunJob(*this, dc, info);
        OnEndPrinting(&dc, &info);
    }
    if (!printed) AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
}

void CView::OnFilePrintPreview() {
    if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView))) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
    }
}

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass) {
    CFrameWnd* frame = GetParentFrame();
    if (!frame || !pPreviewViewClass->IsDerivedFrom(RUNTIME_CLASS(CPreviewView))) return FALSE;
    if (dynamic_cast<CPreviewView*>(frame->GetActiveView())) return TRUE;
    auto* preview = static_cast<CPreviewView*>(pPreviewViewClass->CreateObject());
    return preview && preview->Open(*frame, nIDResource, *pPrintView);
}

void CView::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CPreviewView* pView) {
    CFrameWnd* frame = pView->GetParentFrame();
    pView->Leave();
    frame->RecalcLayout();
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    frame->UpdateWindow();
}
