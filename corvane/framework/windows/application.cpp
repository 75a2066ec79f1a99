// The application object's life and message loop, and its message box.
#include <corvane/framework/frames/doc_template.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/wnd.h>

#include <shlwapi.h>

namespace {

CWinApp* g_application = nullptr;

CString ExecutableName() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileName(nullptr, path, MAX_PATH - 1);
    ::PathRemoveExtension(path);
    return ::PathFindFileName(path);
}

UINT WithDefaultIcon(UINT type) {
    if (type & MB_ICONMASK) return type;
    const UINT buttons = type & MB_TYPEMASK;
    return type | (buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const wchar_t* lpszAppName)
    : m_lpCmdLine(::PathGetArgs(::GetCommandLine())),
      m_strAppName(lpszAppName ? CString(lpszAppName) : ExecutableName()) {
    m_pszAppName = m_strAppName;
    g_application = this;
}

CWinApp::~CWinApp() {
    CloseAllDocuments();
    SelectPrinter(nullptr, nullptr);
    if (g_application == this) g_application = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    while (m_pMainWnd && Corvane::IdleAndPumpMessage()) continue;
    MSG quit{};
    if (m_pMainWnd && ::GetMessage(&quit, nullptr, 0, 0) == 0) m_nExitCode = static_cast<int>(quit.wParam);
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return m_nExitCode;
}

int CWinApp::DoMessageBox(const wchar_t* lpszPrompt, UINT nType, UINT /*nIDPrompt*/) {
    const Corvane::ModalOwner owner(nullptr);
    return ::MessageBox(owner.Handle(), lpszPrompt, m_pszAppName, WithDefaultIcon(nType));
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    const wchar_t* name = MAKEINTRESOURCE(nIDResource);
    return ::LoadCursor(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

CWinApp* AfxGetApp() {
    if (!g_application) g_application = &Corvane::Immortal<CWinApp>();
    return g_application;
}

CWnd* AfxGetMainWnd() {
    CWnd* main = AfxGetApp()->m_pMainWnd;
    return main ? main : CWnd::GetActiveWindow();
}

int AfxWinMain(CWinApp& application, int nCmdShow) {
    application.m_nCmdShow = nCmdShow;
    const int exitCode = application.InitInstance() ? application.Run() : application.ExitInstance();
    if (application.m_pMainWnd) application.m_pMainWnd->DestroyWindow();
    return exitCode;
}

int AfxMessageBox(const wchar_t* lpszText, UINT nType) {
    return AfxGetApp()->DoMessageBox(lpszText, nType, 0);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType) {
    return AfxGetApp()->DoMessageBox(AfxLoadString(nIDPrompt), nType, nIDPrompt);
}
