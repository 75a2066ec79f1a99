// Index correction and file queries.
#include <corvane/geometry/structural/utilities.h>

#include <algorithm>
#include <string>

namespace QvJGFunEx {
namespace {

// Small independent helpers that bring an index back into range and ask Windows about paths.
constexpr int ToNearerBound = 0;
constexpr int ToSecondBound = 2;
constexpr DWORD LongestPath = 32768;

}  // namespace

int G_bOutDebugMsg = 0;

int CorrectIndex(int& index, int a, int b, int mode, const wchar_t* message) {
    if (index >= std::min(a, b) && index <= std::max(a, b)) return 1;
    // The message goes in as an argument, so a percent sign in it is not read as a format.
    if (message) TellError(Corvane::Report::Note, L"%s", message);
    const bool toSecond = mode == ToNearerBound ? index >= a : mode == ToSecondBound;
    index = toSecond ? b : a;
    return 0;
}

int IsFileExisit(const wchar_t* path) {
    return path && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

int GetModulePath(HINSTANCE module, CString& folder, CString* fileName) {
    std::wstring path(LongestPath, L'\0');
    // A failed call returns 0, which leaves the path empty.
    path.resize(GetModuleFileNameW(module, path.data(), LongestPath));
    // Without a separator npos + 1 wraps to 0, making everything the file name.
    const size_t nameStart = path.find_last_of(L"\\/") + 1;
    folder = path.substr(0, nameStart);
    if (fileName) *fileName = path.substr(nameStart);
    return !path.empty();
}

}  // namespace QvJGFunEx
