// Saves a whole file so that a failure leaves the earlier file as it was.
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/files/saving_steps.h>
#include <corvane/foundation/messages/messages.h>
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

bool IsExistingFile(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/// Makes an empty file of an unused name beside `path`; empty on failure.
CString CreateSibling(const CString& path) {
    for (DWORD number = GetCurrentProcessId();; ++number) {
        const CString sibling(NewFiles::Beside(path.View(), number));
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
    if (CanBeReplaced(m_targetPath)) {
        NewFiles::RemoveLeftovers(m_targetPath.View());
        m_newPath = CreateSibling(m_targetPath);
    }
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
    if (ReleasePath().IsEmpty()) return false;
    bool saved = MoveFileExW(m_newPath, m_targetPath, MOVEFILE_REPLACE_EXISTING);
    if (saved) {
        m_newPath.Empty();
    } else if (NewFiles::IsHeldElsewhere(GetLastError()) && IsExistingFile(m_targetPath)) {
        saved = NewFiles::WriteInPlace(m_newPath.View(), m_targetPath.View());
        if (!saved) tell_error1(Report::Error, L"生成文件%s时发生错误 !", m_targetPath);
    }
    Discard();
    return saved;
}

void ReplacingFile::Discard() {
    m_file.reset();
    if (*this) DeleteFileW(m_newPath);
    m_newPath.Empty();
}

}  // namespace Corvane
