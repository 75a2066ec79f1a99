// The steps of a message loop, and the owners of modal windows.
#include <corvane/framework/frames/control_bar.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/wnd.h>

namespace {

bool IsChildWindow(HWND hWnd) {
    return (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) != 0;
}

// A top-level window that is disabled waits for a modal one, and must not act on that one's keys.
bool Offer(HWND hWnd, MSG* msg) {
    CWnd* object = CWnd::FromHandlePermanent(hWnd);
    return object && (IsChildWindow(hWnd) || ::IsWindowEnabled(hWnd)) && object->PreTranslateMessage(msg);
}

HWND OwnerForModalWindow(const CWnd* parent) {
    if (Corvane::HandleOf(parent)) return ::GetAncestor(parent->m_hWnd, GA_ROOT);
    const HWND main = ::GetAncestor(Corvane::HandleOf(AfxGetMainWnd()), GA_ROOT);
    const HWND popup = main ? ::GetLastActivePopup(main) : nullptr;
    return ::IsWindowVisible(popup) ? popup : main;
}

HWND OutermostOwner(HWND hWnd) {
    HWND outermost = nullptr;
    while ((hWnd = ::GetWindow(hWnd, GW_OWNER)) != nullptr) outermost = hWnd;
    return outermost;
}

}  // namespace

BOOL AfxPreTranslateMessage(MSG* pMsg) {
    HWND main = Corvane::HandleOf(AfxGetApp()->m_pMainWnd);
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        if (Offer(hWnd, pMsg)) return TRUE;
        if (hWnd == main) main = nullptr;
    }
    return main != nullptr && Offer(main, pMsg);
}

BOOL AfxPumpMessage() {
    MSG msg{};
    const BOOL fetched = ::GetMessage(&msg, nullptr, 0, 0);
    if (fetched == 0) ::PostQuitMessage(static_cast<int>(msg.wParam));
    if (fetched <= 0) return FALSE;
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}

namespace Corvane {

void RunIdleWork() {
    CControlBar::UpdateAll();
    // Also in the loop of a modal dialog, which is all that some hosts have.
    PruneWindowStandIns();
}

bool IdleAndPumpMessage() {
    MSG waiting{};
    if (!::PeekMessage(&waiting, nullptr, 0, 0, PM_NOREMOVE)) RunIdleWork();
    return AfxPumpMessage();
}

DisabledWindow::DisabledWindow(HWND hWnd) : m_hWnd(::IsWindowEnabled(hWnd) ? hWnd : nullptr) {
    if (m_hWnd) ::EnableWindow(m_hWnd, FALSE);
}

DisabledWindow::~DisabledWindow() {
    if (m_hWnd) ::EnableWindow(m_hWnd, TRUE);
}

ModalOwner::ModalOwner(const CWnd* parent) : m_hWnd(OwnerForModalWindow(parent)), m_root(OutermostOwner(m_hWnd)) {}

}  // namespace Corvane
