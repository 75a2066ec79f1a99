// From a window handle to its object.
#include <corvane/framework/controls/button.h>
#include <corvane/framework/controls/edit.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/framework/controls/progress.h>
#include <corvane/framework/controls/rich_edit.h>
#include <corvane/framework/windows/internal.h>

#include <iterator>
#include <memory>
#include <unordered_map>

namespace {

struct WindowTable {
    std::unordered_map<HWND, CWnd*> owners;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> standIns;
};

WindowTable& Table() {
    return Corvane::Immortal<WindowTable>();
}

bool IsOfClass(HWND hWnd, const wchar_t* className) {
    wchar_t name[32] = {};
    ::GetClassName(hWnd, name, static_cast<int>(std::size(name)));
    return _wcsicmp(name, className) == 0;
}

// A stand-in has the control's own class so that a cast of `GetDlgItem` to that class is sound.
std::unique_ptr<CWnd> NewStandIn(HWND hWnd) {
    if (IsOfClass(hWnd, WC_BUTTON)) return std::make_unique<CButton>();
    if (IsOfClass(hWnd, WC_STATIC)) return std::make_unique<CStatic>();
    if (IsOfClass(hWnd, WC_SCROLLBAR)) return std::make_unique<CScrollBar>();
    if (IsOfClass(hWnd, WC_EDIT)) return std::make_unique<CEdit>();
    if (IsOfClass(hWnd, WC_LISTBOX)) return std::make_unique<CListBox>();
    if (IsOfClass(hWnd, WC_COMBOBOX)) return std::make_unique<CComboBox>();
    if (IsOfClass(hWnd, PROGRESS_CLASS)) return std::make_unique<CProgressCtrl>();
    if (IsOfClass(hWnd, RICHEDIT_CLASS)) return std::make_unique<CRichEditCtrl>();
    return std::make_unique<CWnd>();
}

}  // namespace

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    const auto found = Table().owners.find(hWnd);
    return found == Table().owners.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* owner = FromHandlePermanent(hWnd)) return owner;
    std::unique_ptr<CWnd>& standIn = Table().standIns[hWnd];
    if (!standIn) {
        standIn = NewStandIn(hWnd);
        standIn->m_hWnd = hWnd;
    }
    return standIn.get();
}

namespace Corvane {

CScrollBar* ScrollBarOf(LPARAM lParam) {
    return dynamic_cast<CScrollBar*>(WindowOf(lParam));
}

void SetWindowObject(HWND hWnd, CWnd* object) {
    if (object) {
        Table().owners[hWnd] = object;
    } else {
        Table().owners.erase(hWnd);
    }
}

void PruneWindowStandIns() {
    std::erase_if(Table().standIns, [](const auto& entry) { return !::IsWindow(entry.first); });
}

CreationHook::CreationHook(CWnd& object)
    : m_object(object), m_hook(::SetWindowsHookEx(WH_CBT, OnHook, nullptr, ::GetCurrentThreadId())) {
    s_waiting = this;
}

CreationHook::~CreationHook() {
    Remove();
}

void CreationHook::Remove() {
    if (m_hook) ::UnhookWindowsHookEx(m_hook);
    m_hook = nullptr;
    if (s_waiting == this) s_waiting = nullptr;
}

LRESULT CALLBACK CreationHook::OnHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto hWnd = reinterpret_cast<HWND>(wParam);
    const LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
    // The system makes the thread's input-method window along with its first window.
    if (code == HCBT_CREATEWND && s_waiting && !IsOfClass(hWnd, L"IME")) {
        CreationHook& hook = *s_waiting;
        hook.Remove();
        hook.m_object.SubclassWindow(hWnd);
    }
    return result;
}

}  // namespace Corvane
