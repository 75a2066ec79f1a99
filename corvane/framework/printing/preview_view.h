// The print preview: a view that shows another view's pages.
#pragma once

#include <corvane/framework/frames/dialog_bar.h>
#include <corvane/framework/frames/frame_wnd.h>
#include <corvane/framework/frames/view.h>
#include <corvane/framework/printing/print_info.h>

#include <memory>
#include <vector>

namespace Corvane {

/// Whether the view has the page `info.m_nCurPage`.
bool HasPage(CView& view, CDC& dc, CPrintInfo& info);
/// Lets the view draw that page, and leaves the context as it was. Paper and preview both go through here.
void DrawPage(CView& view, CDC& dc, CPrintInfo& info);

}  // namespace Corvane

/// Each page is drawn at the printer's resolution into a metafile, which is then shown scaled.
class CORVANE_FRAMEWORK_API CPreviewView : public CView {
    DECLARE_DYNCREATE(CPreviewView)

public:
    enum ZoomState : UINT { ZOOM_OUT, ZOOM_MIDDLE, ZOOM_IN };

    /// The first page shown, from 1.
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    UINT GetZoomState() const { return m_nZoomState; }
    /// Where the whole sheet of the first or second page shown lies in the window.
    CRect GetPaperRect(UINT nSlot = 0) const;

    void OnDraw(CDC* pDC) override;

    /// Ends the preview, which deletes this object.
    afx_msg void OnPreviewClose();

protected:
    CPreviewView() = default;

    /// Shows the pages from this one on, if it exists.
    void SetCurrentPage(UINT nPage);
    /// Changes the magnification and centres the window on what was under a point of it.
    void SetZoomState(UINT nNewState, CPoint point);
    /// The page numbers as the status message gives them.
    static CString DescribePages(UINT nPage, UINT nPagesDisplayed);
    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);

    afx_msg void OnPreviewPrint();
    afx_msg void OnNumPageChange();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateButton(CCmdUI* pCmdUI);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnHScroll(UINT nSBCode, UINT, CScrollBar*) { Scroll(SB_HORZ, nSBCode); }
    afx_msg void OnVScroll(UINT nSBCode, UINT, CScrollBar*) { Scroll(SB_VERT, nSBCode); }
    DECLARE_MESSAGE_MAP()

    CView* m_pPrintView = nullptr;
    CDialogBar m_wndToolBar;  ///< It exists before the preview's own window does.
    UINT m_nZoomState = ZOOM_OUT;

private:
    friend class CView;

    struct RecordingDeleter {
        void operator()(HENHMETAFILE recording) const { ::DeleteEnhMetaFile(recording); }
    };
    using Recording = std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, RecordingDeleter>;

    /// Takes over the frame. On failure the frame is as before and this object is gone.
    bool Open(CFrameWnd& frame, UINT nIDResource, CView& printView);
    /// Gives the frame back; this object is gone afterwards.
    void Leave();
    void EndPrinting();
    bool PageExists(UINT nPage);
    Recording RecordPage(UINT nPage);
    UINT SlotCount() const { return m_bTwoPages && m_nZoomState == ZOOM_OUT ? 2 : 1; }
    CSize PaperSizeOnScreen() const;
    void UpdateScrollBars();
    void Scroll(int bar, UINT request);

    CPrintPreviewState m_state;
    CPrintInfo m_info;
    CDC m_dcPrinter;
    std::vector<Recording> m_pages;  ///< Those that are shown.
    UINT m_nCurrentPage = 1;
    bool m_bTwoPages = false;
    bool m_bPrintingBegun = false;
};
