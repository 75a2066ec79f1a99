// A document's views, and the reading and saving of its file.
#include <corvane/framework/core/format.h>
#include <corvane/framework/frames/doc_template.h>
#include <corvane/framework/frames/view.h>

#include <shlwapi.h>

#include <algorithm>

namespace {

void ReportFailure(UINT message, const wchar_t* path) {
    AfxMessageBox(AfxLoadString(message) + L"\n" + path);
}

// Writes beside the file and then replaces it, so that a failure leaves the earlier one whole.
bool StoreSafely(CDocument& document, const CString& path) {
    const CString draft = path + Corvane::Format(L".%lu.tmp", ::GetCurrentProcessId());
    try {
        CFile file(draft, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        CArchive archive(&file, CArchive::store);
        document.Serialize(archive);
        file.Close();
        if (::MoveFileEx(draft, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    } catch (const std::exception&) {
    }
    ::DeleteFile(draft);
    return false;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    for (CView* view : m_views) view->m_pDocument = nullptr;
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const wchar_t* lpszTitle) {
    m_strTitle = lpszTitle;
    for (const CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(const wchar_t* lpszPathName) {
    m_strPathName = lpszPathName;
    SetTitle(::PathFindFileName(m_strPathName));
}

void CDocument::AddView(CView* pView) {
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    std::erase(m_views, pView);
    pView->m_pDocument = nullptr;
    if (m_views.empty() && m_bAutoDelete) OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (size_t i = 0; i < m_views.size(); ++i) {
        if (m_views[i] != pSender) m_views[i]->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const wchar_t* lpszPathName) {
    DeleteContents();
    try {
        CFile file(lpszPathName, CFile::modeRead | CFile::shareDenyNone);
        CArchive archive(&file, CArchive::load);
        Serialize(archive);
    } catch (const std::exception&) {
        // Without its path the emptied document cannot be saved over the file that it held before.
        CDocument::OnNewDocument();
        ReportFailure(AFX_IDP_FAILED_TO_OPEN_DOC, lpszPathName);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const wchar_t* lpszPathName) {
    if (!StoreSafely(*this, lpszPathName)) {
        ReportFailure(AFX_IDP_FAILED_TO_SAVE_DOC, lpszPathName);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    const BOOL autoDelete = std::exchange(m_bAutoDelete, FALSE);
    while (!m_views.empty()) {
        CView* view = m_views.back();
        CWnd* frame = view->GetParentFrame();
        (frame ? frame : view)->DestroyWindow();
        if (!m_views.empty() && m_views.back() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (autoDelete) delete this;
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    const int answer = AfxMessageBox(Corvane::Format(AfxLoadString(AFX_IDP_ASK_TO_SAVE), m_strTitle), MB_YESNOCANCEL);
    return answer == IDYES ? DoSave(m_strPathName) : answer == IDNO;
}

BOOL CDocument::DoSave(const wchar_t* lpszPathName) {
    CString path = lpszPathName;
    if (path.IsEmpty()) {
        path = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (!m_pDocTemplate || !m_pDocTemplate->PromptFileName(path, FALSE)) return FALSE;
    }
    if (!OnSaveDocument(path)) return FALSE;
    SetPathName(path);
    return TRUE;
}

void CDocument::OnFileClose() {
    if (SaveModified()) OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoSave(m_strPathName);
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}
