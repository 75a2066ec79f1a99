// Paths of the checkout, and programs that run outside Wine.
#include <corvane/framework/core/win32.h>
#include <tests/support/outside.h>

#include <fstream>
#include <iterator>
#include <random>

namespace Corvane::Testing {
namespace {

// Ten minutes, after which AwaitFile gives up and RunOutside leaves the status at -1.
constexpr DWORD PatienceMilliseconds = 600'000;

std::wstring FullPath(const std::wstring& path) {
    wchar_t full[4 * MAX_PATH];
    // The returned length excludes the terminator and sets the string's size. The ".." parts are
    // resolved as text, so the file need not exist yet.
    return {full, GetFullPathNameW(path.c_str(), std::size(full), full, nullptr)};
}

// Single quotes keep the shell from expanding anything. A quote inside the word closes the string,
// adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? "'\\''" : std::string(1, c);
    return quoted + "'";
}

// Reads a whole file and removes it; a missing file yields an empty string. The stream's scope
// ends with the if statement, so the file is closed before the deletion.
std::string Take(const std::wstring& path) {
    std::string bytes;
    if (std::ifstream file{path.c_str(), std::ios::binary}) bytes.assign(std::istreambuf_iterator<char>(file), {});
    DeleteFileW(path.c_str());
    return bytes;
}

bool AwaitFile(const std::wstring& path) {
    // The unsigned difference stays right when the tick count wraps round to zero.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < PatienceMilliseconds; Sleep(5))
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    return false;
}

}  // namespace

std::wstring BuildPath(const std::wstring& relative) {
    wchar_t program[4 * MAX_PATH];
    GetModuleFileNameW(nullptr, program, std::size(program));
    // The first ".." cancels the program's own name and the second its folder, which leaves the
    // build folder.
    return FullPath(program + std::wstring(L"\\..\\..\\") + relative);
}

std::wstring ProcessTag() {
    // Made once, so every call in this process returns the same tag.
    static const std::wstring tag = [] {
        wchar_t random[9];
        swprintf(random, std::size(random), L"%08x", static_cast<unsigned>(std::random_device()()));
        return std::to_wstring(GetCurrentProcessId()) + L"-" + random;
    }();
    return tag;
}

std::wstring SourcePath(const std::wstring& relative) {
    return BuildPath(L"..\\..\\" + relative);
}

std::string UnixPath(const std::wstring& path) {
    using Converter = char*(CDECL*)(const wchar_t*);
    // Looked up at run time because it is an extension of Wine's kernel32; without it the result
    // is empty.
    const auto convert = reinterpret_cast<Converter>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* converted = convert ? convert(path.c_str()) : nullptr;
    const std::string result = converted ? converted : "";
    // The converted name was allocated on the process heap and belongs to the caller. HeapFree
    // accepts null.
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

std::string ToUtf8(const std::wstring& text) {
    // One UTF-16 unit needs at most three bytes, and a surrogate pair four for its two units.
    std::string bytes(3 * text.size(), '\0');
    bytes.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr));
    return bytes;
}

std::wstring FromUtf8(const std::string& text) {
    std::wstring units(text.size(), L'\0');
    units.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), text.size(), units.data(), units.size()));
    return units;
}

// Wine starts a Unix program but gives no handle to wait on, so a shell script leaves the outcome in files.
Outcome RunOutside(const std::vector<std::string>& command) {
    const std::wstring stem = BuildPath(L"outside-" + ProcessTag());
    const auto file = [&](const wchar_t* suffix) { return Quoted(UnixPath(stem + suffix)); };
    // Every run in this process uses the same file names, so a status left from before would end
    // the wait at once.
    DeleteFileW((stem + L".status").c_str());
    {
        std::ofstream script((stem + L".sh").c_str(), std::ios::binary);
        script << "unset LOCPATH; export LC_ALL=C.UTF-8\n";
        for (const std::string& word : command) script << Quoted(word) << ' ';
        // The status is written under another name and then renamed, so AwaitFile cannot find it
        // still empty.
        script << "</dev/null >" << file(L".out") << " 2>" << file(L".err") << "\n"
               << "echo $? >" << file(L".new") << "; mv " << file(L".new") << ' ' << file(L".status") << "\n";
    }

    std::wstring line = L"sh \"" + FromUtf8(UnixPath(stem + L".sh")) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    Outcome outcome;
    if (CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process) &&
        AwaitFile(stem + L".status"))
        outcome.status = std::stoi(Take(stem + L".status"));
    outcome.output = Take(stem + L".out");
    outcome.errors = Take(stem + L".err");
    DeleteFileW((stem + L".sh").c_str());
    return outcome;
}

Outcome RunPython(const std::wstring& script, const std::vector<std::string>& arguments) {
    // -B keeps Python from writing bytecode caches into the checkout.
    std::vector<std::string> command = {"/usr/bin/python3", "-B", UnixPath(SourcePath(script))};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunOutside(command);
}

}  // namespace Corvane::Testing
