// Making documents with their frames, and the application's commands that do so.
#include <corvane/framework/controls/file_dialog.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/frames/doc_template.h>
#include <corvane/framework/frames/view.h>
#include <corvane/framework/windows/application.h>

#include <algorithm>

namespace {

template <class Class>
Class* NewObject(const CRuntimeClass* record) {
    return record && record->IsDerivedFrom(RUNTIME_CLASS(Class)) ? static_cast<Class*>(record->CreateObject())
                                                                 : nullptr;
}

CFrameWnd* FrameOf(const CDocument& document) {
    return document.GetViews().empty() ? nullptr : document.GetViews().front()->GetParentFrame();
}

}  // namespace

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() {
    CloseAllDocuments();
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    CString rest = AfxLoadString(m_nIDResource) + L"\n";
    for (int line = 0; line < index; ++line) rest = rest.Mid(rest.Find(L'\n') + 1);
    rString = rest.Left(std::max(rest.Find(L'\n'), 0));
    return !rString.IsEmpty();
}

BOOL CDocTemplate::PromptFileName(CString& fileName, BOOL bOpenFileDialog) const {
    CString name;
    CString extension;
    const bool hasFilter = GetDocString(name, filterName) && GetDocString(extension, filterExt);
    const CString filter = hasFilter ? name + L"|*" + extension + L"||" : CString(L"*.*|*.*||");
    const DWORD flags = OFN_HIDEREADONLY | (bOpenFileDialog ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    CFileDialog dialog(bOpenFileDialog, extension.Mid(1), fileName, flags, filter);
    if (dialog.DoModal() != IDOK) return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
    auto* document = NewObject<CDocument>(m_pDocClass);
    if (!document) return nullptr;
    document->m_pDocTemplate = this;
    m_documents.push_back(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context{m_pViewClass, pDoc, this, nullptr, pOther};
    auto* frame = NewObject<CFrameWnd>(m_pFrameClass);
    return frame && frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context) ? frame
                                                                                                             : nullptr;
}

CFrameWnd* CDocTemplate::CreateDocumentInFrame() {
    CFrameWnd* frame = nullptr;
    if (CDocument* document = CreateNewDocument()) {
        // A frame that fails takes its view with it, which must not delete the document here.
        const BOOL autoDelete = std::exchange(document->m_bAutoDelete, FALSE);
        frame = CreateNewFrame(document, nullptr);
        document->m_bAutoDelete = autoDelete;
        if (!frame) delete document;
    }
    if (!frame) AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    return frame;
}

BOOL CDocTemplate::FillDocument(CDocument& document, const wchar_t* lpszPathName, int number) const {
    if (lpszPathName) {
        if (!document.OnOpenDocument(lpszPathName)) return FALSE;
        document.SetPathName(lpszPathName);
        return TRUE;
    }
    CString title;
    if (!GetDocString(title, docName)) title = AfxLoadString(AFX_IDS_UNTITLED);
    document.SetTitle(number > 0 ? Corvane::Format(L"%s%d", title, number) : title);
    return document.OnNewDocument();
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (std::erase(m_documents, pDoc) > 0) pDoc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified() {
    return std::ranges::all_of(m_documents, [](CDocument* document) { return document->SaveModified() != 0; });
}

void CDocTemplate::CloseAllDocuments() {
    while (!m_documents.empty()) {
        CDocument* document = m_documents.back();
        RemoveDocument(document);
        document->OnCloseDocument();
    }
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible) {
    const bool isFirst = GetDocuments().empty();
    if (isFirst ? !CreateDocumentInFrame() : !SaveAllModified()) return nullptr;
    CDocument* document = GetDocuments().front();
    const bool filled = FillDocument(*document, lpszPathName, 0);
    if (!filled && isFirst) {
        document->OnCloseDocument();
        return nullptr;
    }
    if (!filled) FillDocument(*document, nullptr, 0);
    if (CFrameWnd* frame = FrameOf(*document)) {
        CWinApp& application = *AfxGetApp();
        if (!application.m_pMainWnd && application.GetDocTemplate() == this) application.m_pMainWnd = frame;
        frame->InitialUpdateFrame(document, bMakeVisible);
    }
    return filled ? document : nullptr;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const wchar_t* lpszPathName, BOOL bMakeVisible) {
    CFrameWnd* frame = CreateDocumentInFrame();
    if (!frame) return nullptr;
    CDocument* document = GetDocuments().back();
    if (!FillDocument(*document, lpszPathName, lpszPathName ? 0 : ++m_nUntitledCount)) {
        document->OnCloseDocument();
        return nullptr;
    }
    frame->InitialUpdateFrame(document, bMakeVisible);
    return document;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    m_templates.emplace_back(pTemplate);
}

CDocTemplate* CWinApp::GetDocTemplate() const {
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

CDocument* CWinApp::OpenDocumentFile(const wchar_t* lpszFileName) {
    CDocTemplate* kind = GetDocTemplate();
    if (!kind) return nullptr;
    for (CDocument* document : kind->GetDocuments()) {
        if (!lpszFileName || document->GetPathName().CompareNoCase(lpszFileName) != 0) continue;
        if (CFrameWnd* frame = FrameOf(*document)) frame->ActivateFrame();
        return document;
    }
    return kind->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified() {
    return std::ranges::all_of(m_templates, [](const auto& kind) { return kind->SaveAllModified() != 0; });
}

void CWinApp::CloseAllDocuments() {
    for (const auto& kind : m_templates) kind->CloseAllDocuments();
}

void CWinApp::OnFileNew() {
    OpenDocumentFile(nullptr);
}
