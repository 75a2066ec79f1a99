// The document: a host's data, its file and its views.
#pragma once

#include <corvane/framework/core/archive.h>
#include <corvane/framework/core/string.h>
#include <corvane/framework/windows/message_map.h>

#include <vector>

class CDocTemplate;
class CView;

/// A host overrides `Serialize` and `DeleteContents`. A document is made with `new`, by its template, and deletes
/// itself when its last view goes.
class CORVANE_FRAMEWORK_API CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const wchar_t* lpszTitle);
    /// Empty until the document has been opened from or saved to a file.
    const CString& GetPathName() const { return m_strPathName; }
    /// Also makes the file's name the title.
    virtual void SetPathName(const wchar_t* lpszPathName);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }
    /// Calls `OnUpdate` of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    /// Empties the document, before it is read and before it is closed.
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    /// Reads the file through `Serialize`. On failure: a message, an empty document and zero.
    virtual BOOL OnOpenDocument(const wchar_t* lpszPathName);
    /// Writes the file through `Serialize`. On failure: a message, the earlier file untouched and zero.
    virtual BOOL OnSaveDocument(const wchar_t* lpszPathName);
    /// Destroys the document's frames and the document, without a question.
    virtual void OnCloseDocument();
    /// Offers to save a modified document. Zero when the user cancels or saving fails.
    virtual BOOL SaveModified();
    /// Saves under a path, or with a null or empty one under a path that the user picks.
    BOOL DoSave(const wchar_t* lpszPathName);

    /// Cleared, the document outlives its views.
    BOOL m_bAutoDelete = TRUE;

protected:
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    BOOL m_bModified = FALSE;
};
