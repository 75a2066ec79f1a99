// A temporary metafile.
#include <corvane/calculation/book/scratch_file.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/format.h>

namespace Corvane::Book {

// Reserves a temporary file by creating it empty, gives its path as wide or ANSI text, and deletes
// it on destruction. An empty `m_path` means that none was made.
ScratchFile::ScratchFile() {
    wchar_t folder[MAX_PATH + 1] = L"";
    if (!GetTempPathW(std::size(folder), folder)) return;
    for (unsigned attempt = 0; m_path.IsEmpty(); ++attempt) {
        const CString path = Format(L"%s~qv_%X_%X.wmf", folder, GetCurrentProcessId(), attempt);
        // `CREATE_NEW` fails on an existing name, so no two objects can reserve the same file.
        const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            // It was opened without sharing, so it must be closed before an exporter can write to
            // it.
            CloseHandle(file);
            m_path = path;
        } else if (GetLastError() != ERROR_FILE_EXISTS) {
            // Only a name already taken leads to another attempt; other errors could repeat
            // without end.
            return;
        }
    }
}

ScratchFile::~ScratchFile() {
    if (!m_path.IsEmpty()) DeleteFileW(m_path);
}

std::string ScratchFile::AnsiPath() const {
    const std::string bytes = WideToAnsi(m_path.View());
    if (AnsiToWide(bytes) == m_path.View()) return bytes;
    // The folder is under the user's name, which need not fit the code page.
    wchar_t shortPath[MAX_PATH] = L"";
    GetShortPathNameW(m_path, shortPath, MAX_PATH);
    return WideToAnsi(shortPath);
}

bool ScratchFile::HasContent() const {
    WIN32_FILE_ATTRIBUTE_DATA file{};
    return GetFileAttributesExW(m_path, GetFileExInfoStandard, &file) && file.nFileSizeLow > 0;
}

}  // namespace Corvane::Book
