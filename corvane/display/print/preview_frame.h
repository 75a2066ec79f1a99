// The window of the library's print preview, with its template and its preview view.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/frames/doc_template.h>
#include <corvane/framework/printing/preview_view.h>
#include <corvane/tables/editors/edit_button.h>

#include <memory>

/// The preview's top-level window. The wheel turns its pages.
class CORVANE_API CQvPrintFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CQvPrintFrame)

public:
    CQvPrintFrame();
    ~CQvPrintFrame() override;

    /// Makes the frame close by itself once this window, which lends what is printed, has been destroyed.
    void CloseWith(HWND hWndLender);
    bool IsLenderGone() const { return m_hWndLender && !::IsWindow(m_hWndLender); }

protected:
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    HWND m_hWndLender = nullptr;
};

/// The frame that was made last; null once it has closed.
extern CORVANE_API CQvPrintFrame* g_pPrintFrame;

/// The framework's preview with a page set-up button. Closing it or printing from it closes the frame too.
class CORVANE_API CQvPreview : public CPreviewView {
    DECLARE_DYNCREATE(CQvPreview)

public:
    /// Ends the preview, which deletes this object.
    afx_msg void OnPreviewClose();

    CTabEditButton m_btnPageSetup;  ///< "页面设置", beside the toolbar's Close button.
    int m_bCloseFrame = 1;          ///< Cleared, the frame outlives the preview.

protected:
    afx_msg int OnCreate(CREATESTRUCT* lpcs);
    afx_msg void OnPreviewPrint();
    afx_msg LRESULT OnPageSetup(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

/// Makes the preview's frame, document and view. It never writes a file.
class CORVANE_API CQvDocTemplate : public CSingleDocTemplate {
public:
    CQvDocTemplate();

    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) override;
    /// A path that names no file counts as none.
    CDocument* OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible = TRUE) override;

    CWnd* m_pParentWnd = nullptr;   ///< The owner of the frame.
    CFrameWnd* m_pFrame = nullptr;  ///< The frame that it made.
    CString m_strPath;              ///< The file that is open; empty for none.
};

/// One preview: it makes a hidden frame with an empty document, and closes that when it is destroyed.
class CORVANE_API CQvPrint {
public:
    explicit CQvPrint(CWnd* pParent);
    virtual ~CQvPrint() = default;

    std::unique_ptr<CQvDocTemplate> m_pTemplate;  ///< Makes the frame, its document and its view.
    CFrameWnd* m_pFrame = nullptr;  ///< Null when it could not be made. Not valid after the user has closed it.
    CWnd* m_pParent;                ///< The caller's window, which owns the frame.
};
