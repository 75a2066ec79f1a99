// Answers and records modal windows. A timer of the thread fires inside every modal loop and looks for them.
#include <corvane/framework/windows/dialog.h>
#include <gtest/gtest.h>
#include <tests/support/messages.h>
#include <tests/support/modal_driver.h>
#include <tests/support/outside.h>

#include <dlgs.h>

#include <optional>

namespace Corvane::Testing {
namespace {

// Answers modal windows while the code that opened them waits in their message loops. A test
// queues its answers beforehand. A thread timer, which those loops dispatch too, looks through the
// thread's windows; Handle then records a new modal window and gives it to the first answer if the
// kind matches. BeginTest resets the state and starts the timer, and EndTest stops it and fails
// the test if an answer is left over.
constexpr UINT PollMilliseconds = 15;
// Names the window property that keeps later ticks from handling a window twice.
constexpr wchar_t Answered[] = L"Corvane.Testing.Answered";

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Message boxes share the class #32770 with other dialogs, so they are told by their parts. One
// edit field or list among the children makes it a dialog.
bool LooksLikeBox(HWND dialog) {
    constexpr int BoxTextId = 0xFFFF;
    return GetDlgItem(dialog, BoxTextId) && GetDlgItem(dialog, stc1) &&
           std::ranges::all_of(Children(dialog), [](HWND child) {
               return WindowClass(child) == L"Static" || WindowClass(child) == L"Button";
           });
}

std::optional<ModalKind> KindOf(HWND window) {
    // A modal dialog disables its owner, so of nested dialogs only the innermost passes.
    if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return {};
    const std::wstring windowClass = WindowClass(window);
    if (windowClass == L"#32768") return GetWindow(window, GW_OWNER) ? std::optional(ModalKind::Menu) : std::nullopt;
    if (windowClass != L"#32770") return {};
    // Where a CDialog object exists, it knows whether it is modal. Others, such as the system's
    // own, are judged by their look.
    if (const auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(window)))
        return dialog->IsModal() ? std::optional(ModalKind::Dialog) : std::nullopt;
    return LooksLikeBox(window) ? ModalKind::Box : ModalKind::Dialog;
}

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

HMENU MenuOf(HWND window) {
    return reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
}

std::vector<MenuEntry> EntriesOf(HMENU menu) {
    std::vector<MenuEntry> entries;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, position, text, std::size(text), MF_BYPOSITION);
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        // For a submenu, GetMenuState gives the number of items in the high byte: 8 items give
        // 0x0800, which is MF_SEPARATOR. Hence the check for a submenu first.
        const bool separator = !GetSubMenu(menu, position) && (state & MF_SEPARATOR);
        entries.push_back({separator ? 0 : GetMenuItemID(menu, position), state & (MFS_CHECKED | MFS_DISABLED), text});
    }
    return entries;
}

UINT IconOf(HWND box) {
    const auto shown = reinterpret_cast<HICON>(SendDlgItemMessageW(box, stc1, STM_GETICON, 0, 0));
    const std::pair<const wchar_t*, UINT> icons[] = {{IDI_INFORMATION, MB_ICONINFORMATION},
                                                     {IDI_WARNING, MB_ICONWARNING},
                                                     {IDI_ERROR, MB_ICONERROR},
                                                     {IDI_QUESTION, MB_ICONQUESTION}};
    // The system's icons are shared, so loading one again gives the same handle.
    for (const auto& [name, flag] : icons)
        if (LoadIconW(nullptr, name) == shown) return flag;
    return 0;
}

ModalRecord Describe(HWND window, ModalKind kind) {
    ModalRecord record;
    record.kind = kind;
    record.title = WindowText(window);
    if (kind == ModalKind::Menu) record.entries = EntriesOf(MenuOf(window));
    if (kind == ModalKind::Box) {
        record.text = WindowText(GetDlgItem(window, 0xFFFF));
        record.icon = IconOf(window);
    }
    return record;
}

/// The keys that lead from a menu's first item to a command; empty when the menu lacks it.
std::vector<WPARAM> KeysTo(HMENU menu, UINT command) {
    // Take an item 1, a separator, and a submenu with items 7 and 8. Command 8 gives down, right,
    // down, return: past item 1, into the submenu, past item 7, and choose.
    std::vector<WPARAM> keys;
    const std::vector<MenuEntry> entries = EntriesOf(menu);
    for (size_t position = 0; position < entries.size(); ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position)) {
            if (const std::vector<WPARAM> rest = KeysTo(submenu, command); !rest.empty()) {
                keys.push_back(VK_RIGHT);
                keys.insert(keys.end(), rest.begin(), rest.end());
                return keys;
            }
        } else if (entries[position].id == command) {
            if (entries[position].state & MFS_DISABLED) return {};
            keys.push_back(VK_RETURN);
            return keys;
        }
        // The selection skips separators, so they cost no key. A submenu does, as its id is
        // 0xFFFFFFFF and not 0.
        if (entries[position].id != 0) keys.push_back(VK_DOWN);
    }
    return {};
}

void Dismiss(HWND window, ModalKind kind) {
    if (kind == ModalKind::Menu)
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    else
        PressButton(window, IDCANCEL);
}

void Choose(HWND window, UINT command) {
    const std::vector<WPARAM> keys = command ? KeysTo(MenuOf(window), command) : std::vector<WPARAM>();
    // Command 0 closes the menu without a choice. A missing or disabled command fails the test,
    // but the menu is closed as well, so that its loop ends.
    if (keys.empty()) {
        EXPECT_EQ(command, 0u) << "the menu doesn't offer this command";
        return Dismiss(window, ModalKind::Menu);
    }
    // Puts the selection on the first item, where KeysTo starts to count.
    PostMessageW(window, WM_KEYDOWN, VK_HOME, 0);
    for (const WPARAM key : keys) PostMessageW(window, WM_KEYDOWN, key, 0);
}

}  // namespace

ModalDriver& Modals() {
    static ModalDriver driver;
    return driver;
}

void PressButton(HWND dialog, int button) {
    // Posted, so that the timer's callback can return before the dialog acts on it.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

void ModalDriver::AnswerBox(int button) {
    m_answers.push_back({ModalKind::Box, [=](HWND box) { PressButton(box, button); }});
}

void ModalDriver::AnswerDialog(int button) {
    AnswerDialog([=](HWND dialog) { PressButton(dialog, button); });
}

void ModalDriver::AnswerDialog(std::function<void(HWND)> use) {
    m_answers.push_back({ModalKind::Dialog, std::move(use)});
}

void ModalDriver::AnswerFileDialog(const std::wstring& path) {
    // The path is captured by value, since the answer runs long after this call has returned.
    AnswerDialog([=](HWND dialog) {
        SendMessageW(dialog, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(path.c_str()));
        SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, path.c_str());
        PressButton(dialog, IDOK);
    });
}

void ModalDriver::AnswerMenu(UINT command) {
    m_answers.push_back({ModalKind::Menu, [=](HWND menu) { Choose(menu, command); }});
}

void ModalDriver::BeginTest() {
    *this = ModalDriver();
    // Without a window the system chooses the id, which KillTimer needs later.
    m_timer = SetTimer(nullptr, 0, PollMilliseconds, OnTimer);
}

void ModalDriver::EndTest() {
    KillTimer(nullptr, m_timer);
    EXPECT_EQ(m_answers.size(), 0u) << "a box, dialog or menu that the test expected was never shown";
}

void CALLBACK ModalDriver::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows) {
        const std::optional<ModalKind> kind = KindOf(window);
        if (!kind) continue;
        // A window already answered still ends the search while it closes, so others wait for a
        // later tick.
        if (!GetPropW(window, Answered)) Modals().Handle(window, *kind);
        return;
    }
}

void ModalDriver::Handle(HWND window, ModalKind kind) {
    // Marked first, because an answer may pump messages and let the timer fire again during this
    // call.
    SetPropW(window, Answered, window);
    m_seen.push_back(Describe(window, kind));
    if (!m_answers.empty() && m_answers.front().kind == kind) {
        // Taken off the queue before it runs, since it may open another window that needs the next
        // answer.
        const Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer.give(window);
    }
    if (kind != ModalKind::Box || !m_boxesAllowed)
        ADD_FAILURE() << "unexpected modal window: " << ToUtf8(Last().title) << ": " << ToUtf8(Last().text);
    // Closed even after a failure; otherwise the test would hang in the window's loop.
    Dismiss(window, kind);
}

}  // namespace Corvane::Testing
