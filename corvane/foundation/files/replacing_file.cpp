// Saves a whole file so that a failure leaves the earlier file as it was.
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/messages/messages.h>
#include <corvane/framework/core/format.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane {
namespace {

/// A new file is named after its target, so that the next save of that target can find what a crash left behind:
/// "drawing.dxf" is written as "drawing.dxf~1F4.tmp", the number being the process's or the next unused one.
constexpr std::wstring_view NewFileMark = L"~", NewFileEnd = L".tmp";
constexpr DWORD CopyBlockSize = 1 << 16;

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

CString FolderOf(const CString& path) {
    return path.Left(path.ReverseFind(L'\\') + 1);
}

/// Whether `name` is one that a save of the file named `target` gives its new file.
bool IsNewFileName(std::wstring_view name, std::wstring_view target) {
    if (!name.starts_with(target) || !name.ends_with(NewFileEnd)) return false;
    name.remove_prefix(target.size());
    name.remove_suffix(NewFileEnd.size());
    if (!name.starts_with(NewFileMark)) return false;
    name.remove_prefix(NewFileMark.size());
    return !name.empty() && std::ranges::all_of(name, [](wchar_t c) { return std::iswxdigit(c) != 0; });
}

/// Deletes the new files of earlier saves of `path` that never got to their commit. The system refuses to delete one
/// that a running save still has open.
void RemoveLeftovers(const CString& path) {
    const CString folder = FolderOf(path);
    const CString target = path.Mid(folder.GetLength());
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(path + CString(NewFileMark) + L"*" + CString(NewFileEnd), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    std::vector<CString> leftovers;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsNewFileName(found.cFileName, target.View()))
            leftovers.push_back(folder + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const CString& leftover : leftovers) DeleteFileW(leftover);
}

/// Makes an empty file of an unused name beside `path`; empty on failure.
CString CreateSibling(const CString& path) {
    for (DWORD number = GetCurrentProcessId();; ++number) {
        const CString sibling = path + CString(NewFileMark) + Format(L"%X", number) + CString(NewFileEnd);
        const HANDLE file = CreateFileW(sibling, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return sibling;
        }
        if (GetFileAttributesW(sibling) == INVALID_FILE_ATTRIBUTES) return {};
    }
}

/// An owned system file handle.
class SystemFile {
public:
    SystemFile(const CString& path, DWORD access, DWORD disposition)
        : m_handle(CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               disposition, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~SystemFile() { Close(); }
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;

    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE; }
    std::int64_t Size() const {
        LARGE_INTEGER size{};
        return GetFileSizeEx(m_handle, &size) ? size.QuadPart : -1;
    }
    bool Seek(std::int64_t offset) const {
        LARGE_INTEGER place{};
        place.QuadPart = offset;
        return SetFilePointerEx(m_handle, place, nullptr, FILE_BEGIN);
    }
    bool EndAt(std::int64_t offset) const { return Seek(offset) && SetEndOfFile(m_handle); }
    /// Copies the bytes from `from` to `to` of `source` to the same offsets of this file.
    bool CopyFrom(const SystemFile& source, std::int64_t from, std::int64_t to) const {
        std::vector<char> block(CopyBlockSize);
        if (!source.Seek(from) || !Seek(from)) return false;
        for (std::int64_t left = to - from; left > 0;) {
            const auto size = static_cast<DWORD>(std::min<std::int64_t>(left, CopyBlockSize));
            DWORD read = 0, written = 0;
            if (!ReadFile(source.m_handle, block.data(), size, &read, nullptr) || read != size) return false;
            if (!WriteFile(m_handle, block.data(), size, &written, nullptr) || written != size) return false;
            left -= size;
        }
        return true;
    }
    bool Close() {
        return m_handle == INVALID_HANDLE_VALUE || CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
    }

private:
    HANDLE m_handle;
};

/// Writes the new file's bytes over the target's, for a target that another program holds open, which the system
/// won't let go. The bytes beyond the old end are appended first, so that a full disk is met while the old bytes are
/// still there; the old length is then restored.
bool WriteInPlace(const CString& newPath, const CString& targetPath) {
    const SystemFile source(newPath, GENERIC_READ, OPEN_EXISTING);
    SystemFile target(targetPath, GENERIC_WRITE, OPEN_EXISTING);
    if (!source || !target) return false;
    const std::int64_t newSize = source.Size(), oldSize = target.Size();
    if (newSize < 0 || oldSize < 0) return false;
    if (newSize > oldSize && !target.CopyFrom(source, oldSize, newSize)) {
        target.EndAt(oldSize);
        return false;
    }
    return target.CopyFrom(source, 0, std::min(oldSize, newSize)) && target.EndAt(newSize) && target.Close();
}

bool IsHeldElsewhere(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

}  // namespace

ReplacingFile::ReplacingFile(const wchar_t* path, const wchar_t* mode) : m_targetPath(AbsolutePath(path)) {
    if (CanBeReplaced(m_targetPath)) {
        RemoveLeftovers(m_targetPath);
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
    } else if (IsHeldElsewhere(GetLastError()) && IsExistingFile(m_targetPath)) {
        saved = WriteInPlace(m_newPath, m_targetPath);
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
