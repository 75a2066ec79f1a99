// The view: the window that shows and prints a document.
#pragma once

#include <corvane/framework/windows/wnd.h>

class CDocument;
class CPreviewView;
struct CPrintInfo;

/// A view is made with `new`, by its frame, and deletes itself with its window. To print, a host maps ID_FILE_PRINT
/// to `OnFilePrint` and ID_FILE_PRINT_PREVIEW to `OnFilePrintPreview`.
class CORVANE_FRAMEWORK_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    /// Draws the document, in the window and by default on paper.
    virtual void OnDraw(CDC* pDC) = 0;
    /// Called once the document has been made or read. By default it calls `OnUpdate`.
    virtual void OnInitialUpdate();
    /// The document has changed. By default the whole view is repainted.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    /// By default a view that becomes active takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    /// Called before each paint, and with `pInfo` before each page. Unless a last page has been set, the default ends
    /// a print job after the first page.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // The steps of a print job or a preview, in their order.

    /// May set the range of pages, then calls `DoPreparePrinting`. Zero cancels the job.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
    /// Draws page `pInfo->m_nCurPage`.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
    /// Ends the printing, destroys the preview and gives the frame back to its view.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);

    /// Settles the application's printer, with the print dialog unless the job is a preview or a direct one.
    /// Zero when the user cancels.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    /// Turns the frame into a preview of `pPrintView`, with a bar from the dialog resource. Zero on failure.
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass);

    /// Prints the document; for ID_FILE_PRINT_DIRECT without a dialog. A failure is reported.
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    CView() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(CREATESTRUCT* lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;

private:
    friend class CDocument;
};
