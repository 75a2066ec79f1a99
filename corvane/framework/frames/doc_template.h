// Templates, which tie a kind of document to its frame and its view.
#pragma once

#include <corvane/framework/frames/document.h>
#include <corvane/framework/frames/frame_wnd.h>

/// Makes documents with their frames. The resource identifier names the frames' menu, accelerators and icon, and a
/// string whose lines are those of `DocStringIndex`. Destroying a template closes its documents.
class CORVANE_FRAMEWORK_API CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    /// For example "Sketchpad\nSketch\nSketch\nSketches (*.skp)\n.skp".
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt };

    ~CDocTemplate() override;

    /// Opens a file, or a new document for a null path. Null on failure, which has been reported.
    virtual CDocument* OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual CDocument* CreateNewDocument();
    /// A frame with a view of the document, or null.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);

    /// Zero when that line is missing or empty.
    BOOL GetDocString(CString& rString, DocStringIndex index) const;
    /// Asks for a file of this kind to open or to save to. Zero when the user cancels.
    BOOL PromptFileName(CString& fileName, BOOL bOpenFileDialog) const;

    /// The open documents, in the order opened.
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }
    /// Forgets a document, which stays alive.
    void RemoveDocument(CDocument* pDoc);
    /// Zero when the user wants to keep one of the documents open.
    BOOL SaveAllModified();
    void CloseAllDocuments();

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

    /// A new document in a new, hidden frame. Null, with a message, when either cannot be made.
    CFrameWnd* CreateDocumentInFrame();
    /// Reads the file into the document, or for a null path starts a new one, whose title ends in `number` if that
    /// is positive.
    BOOL FillDocument(CDocument& document, const wchar_t* lpszPathName, int number) const;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;

private:
    std::vector<CDocument*> m_documents;
};

/// One document at a time: the next file is read into the same document and frame.
class CORVANE_FRAMEWORK_API CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)

public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass)
        : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

    /// The frame becomes the main window if the template is the application's and there is none yet.
    CDocument* OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible = TRUE) override;
};

/// Any number of documents, each in a child frame.
class CORVANE_FRAMEWORK_API CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
        : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

    CDocument* OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible = TRUE) override;

private:
    int m_nUntitledCount = 0;
};
