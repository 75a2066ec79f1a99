// The life of a window object, and the way of a message from the system to its handler.
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/image_menu.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/wnd.h>

#include <exception>
#include <utility>

namespace {

// One of the messages that are being handled, each inside the handler of the one before.
class MessageInProgress {
public:
    MessageInProgress(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
        : msg{hWnd, message, wParam, lParam, 0, {}}, outer(std::exchange(innermost, this)) {}
    MessageInProgress(const MessageInProgress&) = delete;
    MessageInProgress& operator=(const MessageInProgress&) = delete;
    ~MessageInProgress() { innermost = outer; }

    static inline const MessageInProgress* innermost = nullptr;
    const MSG msg;
    const MessageInProgress* const outer;
};

// Finds out whether an update handler has disabled a command.
class CommandProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override { enabled = bOn != 0; }

    bool enabled = true;
};

bool IsCommandEnabled(CCmdTarget& target, UINT id) {
    CommandProbe probe;
    probe.m_nID = id;
    target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, static_cast<CCmdUI*>(&probe), nullptr);
    return probe.enabled;
}

bool Reflect(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* object = CWnd::FromHandlePermanent(control);
    return object && object->OnChildNotify(message, wParam, lParam, result);
}

// WM_MEASUREITEM names its control by an identifier, which several may share. The sender is the one that is busy.
HWND ControlBeingMeasured(HWND parent, int id) {
    for (auto* message = MessageInProgress::innermost; message; message = message->outer) {
        const HWND hWnd = message->msg.hwnd;
        if (::GetParent(hWnd) == parent && ::GetDlgCtrlID(hWnd) == id) return hWnd;
    }
    return ::GetDlgItem(parent, id);
}

// An exception must not unwind through the system's frames, so it ends here as a message box.
LRESULT ReportFailedHandler(HWND hWnd, UINT message, const char* reason) {
    if (message == WM_PAINT) ::ValidateRect(hWnd, nullptr);
    AfxMessageBox(AfxLoadString(AFX_IDP_COMMAND_FAILURE) + L"\n" + Corvane::AnsiToWide(reason).c_str(), MB_ICONSTOP);
    return message == WM_CREATE ? -1 : 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_MESSAGE(WM_COMPAREITEM, &CWnd::OnCompareItem)
END_MESSAGE_MAP()

CWnd::~CWnd() {
    if (!m_hWnd || FromHandlePermanent(m_hWnd) != this) return;
    ::DestroyWindow(m_hWnd);
    // The window is still there when it belongs to a thread that has ended, or is being destroyed further up the stack.
    if (m_hWnd) OnWindowGone();
}

BOOL CWnd::Create(const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, Corvane::HandleOf(pParentWnd), reinterpret_cast<HMENU>(UINT_PTR{nID}),
                    lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam) {
    if (m_hWnd) return FALSE;
    CREATESTRUCT cs{lpParam, AfxGetInstanceHandle(),     nIDorHMenu,     hWndParent,    nHeight,  nWidth, y,
                    x,       static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (PreCreateWindow(cs)) {
        if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
        const Corvane::CreationHook hook(*this);
        const HWND hWnd =
            ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx,
                             cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
        if (hook.HasFired()) return hWnd != nullptr;
    }
    PostNcDestroy();
    return FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd != nullptr && ::DestroyWindow(m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd || !::IsWindow(hWnd) || FromHandlePermanent(hWnd)) return FALSE;
    m_hWnd = hWnd;
    Corvane::SetWindowObject(hWnd, this);
    PreSubclassWindow();
    m_pfnSuper =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DispatchProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    return SubclassWindow(::GetDlgItem(Corvane::HandleOf(pParent), static_cast<int>(nID)));
}

HWND CWnd::UnsubclassWindow() {
    if (!m_pfnSuper) return nullptr;
    ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(std::exchange(m_pfnSuper, nullptr)));
    Corvane::SetWindowObject(m_hWnd, nullptr);
    return std::exchange(m_hWnd, nullptr);
}

void CWnd::OnWindowGone() {
    UnsubclassWindow();
    if (CWinApp* application = AfxGetApp(); application->m_pMainWnd == this) {
        application->m_pMainWnd = nullptr;
        ::PostMessage(nullptr, WM_NULL, 0, 0);  // wakes the message loop, which ends without a main window
    }
    PostNcDestroy();
}

LRESULT CALLBACK CWnd::DispatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = FromHandlePermanent(hWnd);
    if (!object) return ::DefWindowProc(hWnd, message, wParam, lParam);

    const MessageInProgress inProgress(hWnd, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = object->WindowProc(message, wParam, lParam);
    } catch (const std::exception& failure) {
        result = ReportFailedHandler(hWnd, message, failure.what());
    } catch (...) {
        result = ReportFailedHandler(hWnd, message, "");
    }
    // The handler may have deleted its object, so the object is looked up again.
    if (message == WM_NCDESTROY && FromHandlePermanent(hWnd) == object) object->OnWindowGone();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hWnd = m_hWnd;
    Corvane::MessageCall call{.wParam = wParam, .lParam = lParam};
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) return TRUE;
    } else if (message == WM_NOTIFY) {
        if (lParam && OnNotify(wParam, lParam, &call.result)) return call.result;
    } else if (CallMessageEntry(message, 0, 0, call)) {
        return call.result;
    }
    return FromHandlePermanent(hWnd) == this ? DefWindowProc(message, wParam, lParam) : 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_pfnSuper ? ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam) : 0;
}

const MSG* CWnd::GetCurrentMessage() {
    static const MSG none{};
    return MessageInProgress::innermost ? &MessageInProgress::innermost->msg : &none;
}

LRESULT CWnd::Default() {
    // A handler that was called directly must not replay another window's message.
    const MSG& msg = *GetCurrentMessage();
    return msg.hwnd == m_hWnd ? DefWindowProc(msg.message, msg.wParam, msg.lParam) : 0;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const HWND hWnd = m_hWnd;
    const auto control = reinterpret_cast<HWND>(lParam);
    if (control) {
        LRESULT ignored = 0;
        if (Reflect(control, WM_COMMAND, wParam, lParam, &ignored) || FromHandlePermanent(hWnd) != this) return TRUE;
        return id != 0 && OnCmdMsg(id, HIWORD(wParam), nullptr, nullptr);
    }
    if (id == 0) return FALSE;
    // An accelerator or a posted command can arrive although its menu item would be grey.
    return !IsCommandEnabled(*this, id) || OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR header = *reinterpret_cast<const NMHDR*>(lParam);
    const HWND hWnd = m_hWnd;
    if (Reflect(header.hwndFrom, WM_NOTIFY, wParam, lParam, pResult) || FromHandlePermanent(hWnd) != this) return TRUE;
    Corvane::MessageCall call{.wParam = wParam, .lParam = lParam};
    const bool handled =
        CallMessageEntry(WM_NOTIFY, static_cast<int>(header.code), static_cast<UINT>(header.idFrom), call);
    *pResult = call.result;
    return handled;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    int code = 0;
    if (message == WM_COMMAND) code = HIWORD(wParam);
    if (message == WM_NOTIFY) code = static_cast<int>(reinterpret_cast<const NMHDR*>(lParam)->code);
    Corvane::MessageCall call{.wParam = wParam, .lParam = lParam};
    const bool handled = CallMessageEntry(Corvane::ReflectedMessageBase + message, code, 0, call);
    if (pResult) *pResult = call.result;
    return handled;
}

void CWnd::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct) {
    LRESULT ignored = 0;
    const bool drawn = lpDrawItemStruct->CtlType == ODT_MENU
                           ? CNewMenu::DrawImage(*lpDrawItemStruct)
                           : Reflect(lpDrawItemStruct->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(nIDCtl),
                                     reinterpret_cast<LPARAM>(lpDrawItemStruct), &ignored);
    if (!drawn) Default();
}

void CWnd::OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* lpMeasureItemStruct) {
    LRESULT ignored = 0;
    const bool measured =
        lpMeasureItemStruct->CtlType == ODT_MENU
            ? CNewMenu::MeasureImage(*lpMeasureItemStruct)
            : Reflect(ControlBeingMeasured(m_hWnd, static_cast<int>(lpMeasureItemStruct->CtlID)), WM_MEASUREITEM,
                      static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(lpMeasureItemStruct), &ignored);
    if (!measured) Default();
}

LRESULT CWnd::OnCompareItem(WPARAM wParam, LPARAM lParam) {
    LRESULT order = 0;
    const HWND control = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    return Reflect(control, WM_COMPAREITEM, wParam, lParam, &order) ? order : Default();
}
