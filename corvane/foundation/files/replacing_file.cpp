// Saves a whole file so that a failure leaves the earlier file as it was.
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/core/format.h>

namespace Corvane {
namespace {

/// The working folder may change before the commit (a file dialog does that), so paths are made absolute.
CString AbsolutePath(const CString& path) {
    const DWORD capacity = GetFullPathNameW(path, 0, nullptr, nullptr);
    CString absolute;
    GetFullPathNameW(path, capacity, absolute.GetBuffer(static_cast<int>(capacity)), nullptr);
    absolute.ReleaseBuffer();
    return absolute;
}

bool CanBeReplaced(const CString& path) {
    if (path.IsEmpty() || path.View().ends_with(L'\\')) return false;
    const DWORD attributes = GetFileAttributesW(path);
    return attributes == INVALID_FILE_ATTRIBUTES ||
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

/// Makes an empty file of an unused name in the folder of `path`; empty on failure.
CString CreateSibling(const CString& path) {
    const CString folder = path.Left(path.ReverseFind(L'\\') + 1);
    for (DWORD number = GetCurrentProcessId();; ++number) {
        const CString sibling = Format(L"%s~%X.tmp", folder, number);
        const HANDLE file = CreateFileW(sibling, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return sibling;
        }
        if (GetFileAttributesW(sibling) == INVALID_FILE_ATTRIBUTES) return {};
    }
}

}  // namespace

ReplacingFile::ReplacingFile(const wchar_t* path, const wchar_t* mode) : m_targetPath(AbsolutePath(path)) {
    if (CanBeReplaced(m_targetPath)) m_newPath = CreateSibling(m_targetPath);
    if (*this) m_file = OpenFile(m_newPath, mode);
    if (!m_file) Discard();
}

ReplacingFile::~ReplacingFile() {
    Discard();
}

const CString& ReplacingFile::ReleasePath() {
    if (m_file && !CloseFile(m_file)) Discard();
    return m_newPath;
}

bool ReplacingFile::Commit() {
    const bool replaced = !ReleasePath().IsEmpty() && MoveFileExW(m_newPath, m_targetPath, MOVEFILE_REPLACE_EXISTING);
    if (replaced) m_newPath.Empty();
    Discard();
    return replaced;
}

void ReplacingFile::Discard() {
    m_file.reset();
    if (*this) DeleteFileW(m_newPath);
    m_newPath.Empty();
}

}  // namespace Corvane
