// The print preview's life, its pages and its commands.
#include <corvane/framework/core/format.h>
#include <corvane/framework/printing/preview_view.h>
#include <corvane/framework/windows/application.h>

namespace {

// A recording that passes for the printer. A metafile has no clip box of its own.
class PageRecorder : public CDC {
public:
    explicit PageRecorder(const CDC& printer) {
        // The frame is in hundredths of a millimetre, while HORZSIZE and VERTSIZE are in
        // millimetres.
        const RECT frame{0, 0, printer.GetDeviceCaps(HORZSIZE) * 100, printer.GetDeviceCaps(VERTSIZE) * 100};
        Attach(::CreateEnhMetaFile(printer, nullptr, &frame, nullptr));
        m_bPrinting = TRUE;
    }
    ~PageRecorder() override {
        // Reached with an open handle only if nobody called Close; the unfinished recording is
        // then discarded.
        if (m_hDC) ::DeleteEnhMetaFile(Close());
    }

    // Detach empties the wrapper, so the destructor won't close the recording again. The caller
    // owns the metafile returned.
    HENHMETAFILE Close() { return ::CloseEnhMetaFile(Detach()); }

    int GetClipBox(RECT* box) const override {
        *box = {0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES)};
        // The view expects logical units, so the printable area follows whatever mapping it has
        // set.
        DPtoLP(box);
        return SIMPLEREGION;
    }
};

CPoint MiddleOf(const CWnd& window) {
    CRect client;
    window.GetClientRect(&client);
    return client.CenterPoint();
}

}  // namespace

IMPLEMENT_DYNCREATE(CPreviewView, CView)

BEGIN_MESSAGE_MAP(CPreviewView, CView)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut)
    ON_UPDATE_COMMAND_UI_RANGE(AFX_ID_PREVIEW_NUMPAGE, AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateButton)
END_MESSAGE_MAP()

bool CPreviewView::Open(CFrameWnd& frame, UINT nIDResource, CView& printView) {
    m_pPrintView = &printView;
    m_info.m_bPreview = TRUE;
    m_dcPrinter.m_bPrinting = TRUE;
    // Nothing in the frame has changed yet, so a refusal here only has to delete this object.
    if (!printView.OnPreparePrinting(&m_info) || !AfxGetApp()->CreatePrinterDC(m_dcPrinter)) {
        delete this;
        return false;
    }
    frame.OnSetPreviewMode(TRUE, &m_state);
    // On failure this object is gone before the frame is restored, so the saved state needs a copy
    // on the stack.
    CPrintPreviewState stateOnFailure = m_state;
    const bool hasBar = m_wndToolBar.Create(&frame, nIDResource, CBRS_TOP, AFX_IDW_PREVIEW_BAR);
    if (!hasBar) delete this;
    // The test of hasBar must come first: without a bar the object is already deleted and Create
    // may not be called on it.
    if (!hasBar || !Create(nullptr, nullptr, WS_VISIBLE | WS_BORDER, CRect(), &frame, AFX_IDW_PANE_FIRST)) {
        frame.OnSetPreviewMode(FALSE, &stateOnFailure);
        return false;
    }
    printView.OnBeginPrinting(&m_dcPrinter, &m_info);
    // PageExists answers false until this is set, so SetCurrentPage has to come later.
    m_bPrintingBegun = true;
    frame.SetActiveView(this);
    frame.RecalcLayout();
    SetCurrentPage(1);
    return true;
}

void CPreviewView::Leave() {
    // Taken while the window still has its parent. DestroyWindow comes last because it ends this
    // object, and m_state is needed until then.
    CFrameWnd& frame = *GetParentFrame();
    EndPrinting();
    SetDlgCtrlID(0);  // the frame's own pane takes its identifier back
    frame.OnSetPreviewMode(FALSE, &m_state);
    frame.SetActiveView(m_state.pViewActiveOld);
    DestroyWindow();
}

void CPreviewView::EndPrinting() {
    // Clearing the flag in the same step makes OnEndPrinting run once, though both Leave and
    // OnDestroy come here. It is not called at all if OnBeginPrinting never was.
    if (std::exchange(m_bPrintingBegun, false)) m_pPrintView->OnEndPrinting(&m_dcPrinter, &m_info);
}

void CPreviewView::OnDestroy() {
    EndPrinting();
    CView::OnDestroy();
}

bool CPreviewView::PageExists(UINT nPage) {
    // Asking about a page changes m_info, so code that needs a certain page number there must set
    // it again, as RecordPage does.
    m_info.m_nCurPage = nPage;
    return m_bPrintingBegun && Corvane::HasPage(*m_pPrintView, m_dcPrinter, m_info);
}

CPreviewView::Recording CPreviewView::RecordPage(UINT nPage) {
    PageRecorder recorder(m_dcPrinter);
    // The caller keeps the null as a page, so the sheet still takes its slot.
    if (!recorder.m_hDC) return nullptr;
    m_info.m_nCurPage = nPage;
    Corvane::DrawPage(*m_pPrintView, recorder, m_info);
    return Recording(recorder.Close());
}

void CPreviewView::SetCurrentPage(UINT nPage) {
    // A page that doesn't exist leaves the display as it was, so the commands for the next and
    // previous page need no check of their own.
    if (!PageExists(nPage)) return;
    m_nCurrentPage = nPage;
    m_pages.clear();
    // Stops at the end of the document: with two slots and page 5 the last, only page 5 is
    // recorded and one sheet is shown.
    for (UINT page = nPage; page < nPage + SlotCount() && PageExists(page); ++page) m_pages.push_back(RecordPage(page));
    OnDisplayPageNumber(nPage, static_cast<UINT>(m_pages.size()));
    m_wndToolBar.OnUpdateCmdUI(this, FALSE);
    Invalidate();
}

CString CPreviewView::DescribePages(UINT nPage, UINT nPagesDisplayed) {
    // The resource holds two forms separated by a line break, first for one page and then for a
    // range. Page 3 with two pages displayed gives the numbers 3 and 4.
    const CString forms = AfxLoadString(AFX_IDS_PREVIEWPAGEDESC);
    const int split = forms.Find(L'\n');
    return nPagesDisplayed > 1 ? Corvane::Format(forms.Mid(split + 1), nPage, nPage + nPagesDisplayed - 1)
                               : Corvane::Format(forms.Left(split), nPage);
}

void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) {
    GetParentFrame()->SetMessageText(DescribePages(nPage, nPagesDisplayed));
}

void CPreviewView::OnPreviewClose() {
    // Goes through the printing view, which can thus act on the end of its preview. This object
    // must not be used afterwards.
    m_pPrintView->OnEndPrintPreview(&m_dcPrinter, &m_info, POINT{}, this);
}

void CPreviewView::OnPreviewPrint() {
    // Fetched before closing, because no member may be touched after it. The print command then
    // reaches the restored frame.
    CFrameWnd* frame = GetParentFrame();
    OnPreviewClose();
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::OnNumPageChange() {
    m_bTwoPages = !m_bTwoPages;
    // The slot count has just changed, so the pages are recorded again from the same first page.
    SetCurrentPage(m_nCurrentPage);
}

void CPreviewView::OnNextPage() {
    // Moves by one page even when two are shown: 3 and 4 become 4 and 5.
    SetCurrentPage(m_nCurrentPage + 1);
}

void CPreviewView::OnPrevPage() {
    SetCurrentPage(m_nCurrentPage - 1);
}

void CPreviewView::OnZoomIn() {
    if (m_nZoomState != ZOOM_IN) SetZoomState(m_nZoomState + 1, MiddleOf(*this));
}

void CPreviewView::OnZoomOut() {
    // The state is unsigned, so going below ZOOM_OUT would wrap around.
    if (m_nZoomState != ZOOM_OUT) SetZoomState(m_nZoomState - 1, MiddleOf(*this));
}

void CPreviewView::OnUpdateButton(CCmdUI* pCmdUI) {
    switch (pCmdUI->m_nID) {
        // Asks for the first page beyond those shown: with 3 and 4 on display, page 5 must exist.
        case AFX_ID_PREVIEW_NEXT: return pCmdUI->Enable(PageExists(m_nCurrentPage + SlotCount()));
        case AFX_ID_PREVIEW_PREV: return pCmdUI->Enable(m_nCurrentPage > 1);
        case AFX_ID_PREVIEW_ZOOMIN: return pCmdUI->Enable(m_nZoomState != ZOOM_IN);
        case AFX_ID_PREVIEW_ZOOMOUT: return pCmdUI->Enable(m_nZoomState != ZOOM_OUT);
        case AFX_ID_PREVIEW_NUMPAGE:
            // The label names the mode that a click switches to, not the current one.
            pCmdUI->SetText(AfxLoadString(m_bTwoPages ? AFX_IDS_ONEPAGE : AFX_IDS_TWOPAGE));
            // Two pages are shown only when zoomed out, so the choice has no visible effect in the
            // other states.
            return pCmdUI->Enable(m_nZoomState == ZOOM_OUT && PageExists(2));
        default: return pCmdUI->Enable();
    }
}

void CPreviewView::OnLButtonDown(UINT, CPoint point) {
    // Clicks go round the three states: out, middle, in and out again.
    SetZoomState(m_nZoomState == ZOOM_IN ? ZOOM_OUT : m_nZoomState + 1, point);
}

void CPreviewView::OnKeyDown(UINT nChar, UINT, UINT) {
    switch (nChar) {
        // Posted, not called, because closing deletes this view, which is still handling the key.
        case VK_ESCAPE: PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE); break;
        case VK_NEXT: PostMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT); break;
        case VK_PRIOR: PostMessage(WM_COMMAND, AFX_ID_PREVIEW_PREV); break;
        case VK_UP: Scroll(SB_VERT, SB_LINEUP); break;
        case VK_DOWN: Scroll(SB_VERT, SB_LINEDOWN); break;
        case VK_LEFT: Scroll(SB_HORZ, SB_LINEUP); break;
        case VK_RIGHT: Scroll(SB_HORZ, SB_LINEDOWN); break;
        default: Default();
    }
}
