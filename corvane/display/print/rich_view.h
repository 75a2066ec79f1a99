// The document and view behind the library's print preview.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/printing/rich_edit_view.h>

class CQvPreview;

/// An object embedded in a book. It stores nothing of its own.
class CORVANE_API CQvRtfCntrItem : public CRichEditCntrItem {
    DECLARE_DYNCREATE(CQvRtfCntrItem)
};

/// The book that is previewed; empty for a drawing or a table.
class CORVANE_API CQvRichDoc : public CRichEditDoc {
    DECLARE_DYNCREATE(CQvRichDoc)

public:
    CRichEditCntrItem* CreateClientItem() const override { return new CQvRtfCntrItem; }
    /// The title names the print job.
    BOOL OnNewDocument() override;
};

/// Prints its text, or else hands the page to a function. Its margins are kept in the host's profile.
class CORVANE_API CQvRichView : public CRichEditView {
    DECLARE_DYNCREATE(CQvRichView)

public:
    /// Draws the page; the origin is the corner of the paper. Margins and paper are in twips.
    using PrintFunction = void (*)(CDC* pDC, const CRect* margins, const CSize* paper);

    CQvRichView();
    ~CQvRichView() override;

    /// Asks for margins, paper and printer. A preview that is given is then closed and started again.
    void PageSetup(CQvPreview* pPreview);

    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    PrintFunction m_pfnPrint = nullptr;  ///< Draws each page in place of the text; null for a book.
    CFrameWnd* m_pPreviewFrame;          ///< The frame that holds the preview.

protected:
    afx_msg void OnFilePrintPreview();
    DECLARE_MESSAGE_MAP()

private:
    void DrawMarginGuides(CDC& dc) const;
};

/// The view that was made last; null once it has closed.
extern CORVANE_API CQvRichView* g_pPrintView;
