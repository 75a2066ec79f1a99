// Creating dialogs and running modal ones.
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/dialog.h>
#include <corvane/framework/windows/internal.h>

#include <cstring>

namespace {

constexpr WORD ExtendedTemplateSignature = 0xFFFF;
constexpr size_t ExtendedTemplatePositionOffset = 18;

const DLGTEMPLATE* FindTemplate(UINT id) {
    if (id == 0) return nullptr;
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_DIALOG);
    return reinterpret_cast<const DLGTEMPLATE*>(Corvane::ResourceBytes(module, id, RT_DIALOG).data());
}

bool IsPlacedAtOrigin(const DLGTEMPLATE& dialog) {
    if (HIWORD(dialog.style) != ExtendedTemplateSignature) return dialog.x == 0 && dialog.y == 0;
    POINTS position{};
    std::memcpy(&position, reinterpret_cast<const BYTE*>(&dialog) + ExtendedTemplatePositionOffset, sizeof position);
    return position.x == 0 && position.y == 0;
}

// A dialog that neither its template nor its initialisation has placed is centred over its owner.
BOOL InitialiseAndPlace(CDialog& dialog, const DLGTEMPLATE& layout) {
    const HWND hWnd = dialog.m_hWnd;
    CRect before;
    dialog.GetWindowRect(&before);
    const BOOL defaultFocus = dialog.OnInitDialog();
    if (CWnd::FromHandlePermanent(hWnd) != &dialog) return FALSE;

    CRect after;
    dialog.GetWindowRect(&after);
    const bool placedByStyle = (dialog.GetStyle() & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) != 0;
    if (IsPlacedAtOrigin(layout) && !placedByStyle && after.TopLeft() == before.TopLeft()) dialog.CenterWindow();
    return defaultFocus;
}

bool IsInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd) {
    m_lpDialogTemplate = lpDialogTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return CreateIndirect(FindTemplate(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd) {
    m_bModal = false;
    return CreateFromTemplate(lpDialogTemplate, Corvane::HandleOf(pParentWnd ? pParentWnd : AfxGetApp()->m_pMainWnd));
}

BOOL CDialog::CreateFromTemplate(const DLGTEMPLATE* pTemplate, HWND hWndOwner) {
    if (!pTemplate || m_hWnd) return FALSE;
    Corvane::InitCommonControlClasses();
    const Corvane::CreationHook hook(*this);
    return ::CreateDialogIndirectParam(AfxGetInstanceHandle(), pTemplate, hWndOwner, DialogProc,
                                       reinterpret_cast<LPARAM>(pTemplate)) != nullptr;
}

// The message map sees every message first. The system only needs a procedure to treat the window as a dialog.
INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM lParam) {
    return InitialiseAndPlace(*this, *reinterpret_cast<const DLGTEMPLATE*>(lParam));
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd) return -1;
    const DLGTEMPLATE* resource = FindTemplate(m_nIDTemplate);
    m_bModal = true;
    m_bEnded = false;
    m_nModalResult = -1;
    if (const HWND capture = ::GetCapture()) ::SendMessage(capture, WM_CANCELMODE, 0, 0);
    HWND hWndOwner = nullptr;
    {
        const Corvane::ModalOwner owner(m_pParentWnd);
        hWndOwner = owner.Handle();
        const Corvane::DisabledWindow waiting(hWndOwner);
        if (CreateFromTemplate(resource ? resource : m_lpDialogTemplate, hWndOwner)) RunModalLoop();
    }
    // The owner is enabled before the dialog goes, or the system would activate some other program.
    if (hWndOwner && m_hWnd && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndOwner);
    const int result = m_nModalResult;
    DestroyWindow();
    return result;
}

void CDialog::RunModalLoop() {
    if (!m_bEnded && !IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
    while (m_hWnd && !m_bEnded && Corvane::IdleAndPumpMessage()) {
    }
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = true;
    if (m_bModal) {
        PostMessage(WM_NULL);  // wakes the modal loop
    } else {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    return IsInputMessage(pMsg->message) && ::IsDialogMessage(m_hWnd, pMsg);
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
