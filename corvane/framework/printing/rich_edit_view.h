// The document and view that show and print a rich-text file.
#pragma once

#include <corvane/framework/frames/document.h>
#include <corvane/framework/frames/view.h>

#include <objidl.h>

#include <memory>
#include <string>

namespace Corvane {
class RichTextPages;
}

/// An object, such as a picture, that is embedded in the text. It owns the storage that holds the object's data.
class CORVANE_FRAMEWORK_API CRichEditCntrItem : public CCmdTarget {
    DECLARE_DYNAMIC(CRichEditCntrItem)

public:
    CRichEditCntrItem();
    ~CRichEditCntrItem() override;

    IStorage* m_lpStorage = nullptr;  ///< Null when it could not be made.
};

/// A document whose file is the text of its `CRichEditView`.
class CORVANE_FRAMEWORK_API CRichEditDoc : public CDocument {
    DECLARE_DYNAMIC(CRichEditDoc)

public:
    /// A new item, which the caller owns.
    virtual CRichEditCntrItem* CreateClientItem() const = 0;
    /// Makes an item that the document keeps until it is emptied.
    CRichEditCntrItem& AddItem();

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

private:
    std::vector<std::unique_ptr<CRichEditCntrItem>> m_items;
};

/// A rich-edit control as a view. Its text can be read and printed, not changed.
class CORVANE_FRAMEWORK_API CRichEditView : public CView {
    DECLARE_DYNCREATE(CRichEditView)

public:
    CRichEditView();
    ~CRichEditView() override;

    /// Loads RTF or plain text, or stores what was loaded.
    void Serialize(CArchive& ar) override;
    void DeleteContents() { SetContents({}); }

    /// Takes the size of the paper from a printer.
    virtual void OnPrinterChanged(const CDC& dcPrinter);
    void OnDraw(CDC*) override {}
    /// Cuts the text into pages.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    /// The paper less its margins, in a printer's pixels from the corner of the paper.
    static CRect AreaInsideMargins(const CDC& dc, const CRect& margins, CSize paper);

    CRect m_rectMargin{0, 0, 0, 0};   ///< The width of each margin in twips.
    CSize m_sizePaper{11906, 16838};  ///< In twips; at first A4.

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg int OnCreate(CREATESTRUCT* lpcs);
    afx_msg void OnPaint() { Default(); }
    DECLARE_MESSAGE_MAP()

private:
    class ObjectKeeper;
    /// False, leaving the view empty, for a text that the control cannot read.
    bool SetContents(std::string source);

    std::string m_source;
    std::unique_ptr<ObjectKeeper> m_pObjectKeeper;
    std::unique_ptr<Corvane::RichTextPages> m_pPages;
};
