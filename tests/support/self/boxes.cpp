// Shows message boxes as hosts do, two at once and the library's own, and closes each as soon as it is shown. For
// every box, and for the prompt window once it is given a title, it prints the title that it reads off the window
// itself, which the output of `./dev wine` must match.
#include <corvane/corvane.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Rounds = 5;

std::string Utf8(const std::wstring& text) {
    std::string bytes(4 * text.size() + 1, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()),
                                     nullptr, nullptr));
    if (!bytes.empty()) bytes.pop_back();
    return bytes;
}

bool IsMessageBox(HWND window) {
    wchar_t kind[16] = L"";
    GetClassNameW(window, kind, std::size(kind));
    // The prompt window is a dialog too, but holds a rich-edit control where a box holds none.
    return std::wstring(kind) == L"#32770" && IsWindowVisible(window) &&
           !FindWindowExW(window, nullptr, L"RichEdit20W", nullptr);
}

/// Closes the first box that a thread shows, and prints what its window says.
void CloseTheBoxOf(DWORD thread) {
    for (;;) {
        HWND found = nullptr;
        EnumThreadWindows(
            thread,
            [](HWND window, LPARAM result) {
                if (!IsMessageBox(window)) return TRUE;
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found) {
            wchar_t title[256] = L"", text[256] = L"";
            GetWindowTextW(found, title, std::size(title));
            GetDlgItemTextW(found, 0xFFFF, text, std::size(text));
            std::printf("shown: \"%s\" says: %s\n", Utf8(title).c_str(), Utf8(text).c_str());
            PostMessageW(found, WM_COMMAND, IDOK, 0);
            return;
        }
        Sleep(1);
    }
}

void ShowAndClose(const std::function<void()>& show) {
    const DWORD thread = GetCurrentThreadId();
    std::thread closer(CloseTheBoxOf, thread);
    show();
    closer.join();
}

}  // namespace

int wmain() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    for (int round = 0; round < Rounds; ++round) {
        std::vector<std::thread> both;
        for (const wchar_t* title : {L"标题一", L"标题二"})
            both.emplace_back([=] {
                const std::wstring text = std::wstring(L"box ") + title + L" " + std::to_wstring(round);
                ShowAndClose([&] { MessageBoxW(nullptr, text.c_str(), title, MB_OK); });
            });
        for (std::thread& box : both) box.join();
    }
    G_bDispYDXX = 1;
    tell_error(0, L"a note");
    // A host may give the prompt window a title of its own; the notes after it come under that.
    tell_error(Corvane::Report::ShowTitled, L"桩基计算");
    tell_error(0, L"a later note");
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) {
            if (!FindWindowExW(window, nullptr, L"RichEdit20W", nullptr)) return TRUE;
            wchar_t title[256] = L"";
            GetWindowTextW(window, title, std::size(title));
            std::printf("titled: \"%s\"\n", Utf8(title).c_str());
            return FALSE;
        },
        0);
    for (int round = 0; round < Rounds; ++round) {
        ShowAndClose([] { tell_error(301, L"refused"); });
        G_strWorkPath = L"C:\\nowhere\\";
        ShowAndClose([] {
            if (FILE* file = open_file(L"pile.dat", L"rt")) std::fclose(file);
        });
    }
    return 0;
}
