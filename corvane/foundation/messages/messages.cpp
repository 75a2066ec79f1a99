// The message sink, and the outputs into a host's own controls.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/messages/prompt_window.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/framework/controls/progress.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <utility>
#include <vector>

namespace {

namespace Report = Corvane::Report;

constexpr int FirstLateNote = 1000;

bool g_echo = true;
std::unique_ptr<CDlgPrompt> g_prompt;

// Reports that wait for the last HeldReports to go. A paint that reported a flood would otherwise take the memory.
constexpr std::size_t MostHeldReports = 1000;
int g_holds = 0;
std::vector<std::pair<int, CString>> g_held;

bool IsOn(const wchar_t* text) {
    return std::wcscmp(text, L"TRUE") == 0;
}

int NumberIn(const wchar_t* text) {
    return static_cast<int>(std::wcstol(text, nullptr, 10));
}

// Lets the user interface catch up during a long calculation. WM_QUIT is left for the host's own loop.
void DispatchPendingMessages() {
    MSG msg{};
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

CDlgPrompt& PromptWindow() {
    if (!g_prompt || !g_prompt->m_hWnd) {
        g_prompt = std::make_unique<CDlgPrompt>();
        g_prompt->Create();
    }
    return *g_prompt;
}

void ShowOnTop(CWnd& window) {
    window.ShowWindow(SW_SHOW);
    window.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// False for a code that is no command.
bool ObeyCommand(CDlgPrompt& prompt, int code, const wchar_t* text) {
    switch (code) {
        case Report::Clear: prompt.Clear(); break;
        case Report::Scroll: prompt.Scroll(NumberIn(text)); break;
        case Report::TextHeight: prompt.m_nTextHeight = NumberIn(text); break;
        case Report::TextColour: prompt.m_textColour = static_cast<COLORREF>(NumberIn(text)); break;
        case Report::AutoNewline: prompt.m_bAutoNewline = IsOn(text); break;
        case Report::Hide: prompt.ShowWindow(IsOn(text) ? SW_HIDE : SW_SHOW); break;
        case Report::DeleteWindow: g_prompt.reset(); break;
        case Report::ShowTitled:
            prompt.SetWindowText(text);
            ShowOnTop(prompt);
            break;
        default: return false;
    }
    return true;
}

void Deliver(CDlgPrompt& prompt, int code, const wchar_t* text) {
    if (code < Report::Information || code >= FirstLateNote) {
        ShowOnTop(prompt);
    } else {
        prompt.ShowWindow(SW_HIDE);
    }

    if (code < Report::Information || code >= Report::HiddenNote) {
        PromptWindow().Append(text);  // asked for again: showing and hiding run the host's handlers
    } else if (code < Report::Warning) {
        AfxMessageBox(text, MB_ICONINFORMATION);
    } else if (code < Report::Error) {
        AfxMessageBox(text, MB_ICONWARNING);
    } else {
        AfxMessageBox(text, MB_ICONERROR);
        YD_ERROR_CODE = code;
    }
}

}  // namespace

void tell_error(int code, const wchar_t* text) {
    if (!G_bDispYDXX) return;
    // A copy, since the handlers that run below may change the caller's buffer.
    const CString report = text ? text : L"";
    if (g_holds > 0) {
        if (g_held.size() < MostHeldReports) g_held.emplace_back(code, report);
        return;
    }
    if (code == Report::Echo) {
        g_echo = IsOn(report);
    } else if (g_echo) {
        DispatchPendingMessages();
        CDlgPrompt& prompt = PromptWindow();
        if (!ObeyCommand(prompt, code, report)) Deliver(prompt, code, report);
    }
}

namespace Corvane {

HeldReports::HeldReports() {
    ++g_holds;
}

HeldReports::~HeldReports() {
    if (--g_holds > 0) return;
    for (const auto& [code, text] : std::exchange(g_held, {})) tell_error(code, text);
}

}  // namespace Corvane

CString set_error2_filename(const wchar_t* name) {
    static CString fileName = L"qv_temp.txt";
    return std::exchange(fileName, CString(name));
}

int IsYdxxVisible() {
    return g_prompt && g_prompt->IsWindowVisible();
}

void Show_YdProgress(int position) {
    if (g_pYdProgress && g_pYdProgress->m_hWnd) g_pYdProgress->SetPos(std::clamp(position, 1, 100));
}

void Show_YdInfo(const wchar_t* text) {
    if (!g_pYdInfo || !g_pYdInfo->m_hWnd) return;
    CString lines;
    g_pYdInfo->GetWindowText(lines);
    if (!lines.IsEmpty()) lines += L"\r\n";
    g_pYdInfo->SetWindowText(lines + text);
    g_pYdInfo->LineScroll(g_pYdInfo->GetLineCount());
}
