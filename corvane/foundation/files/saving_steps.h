// The steps of a save that writes beside its target and then replaces it. Header only, since the companions, which
// link no library of ours, save the same way.
#pragma once

#include <corvane/framework/core/win32.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::NewFiles {

inline constexpr std::wstring_view Mark = L"~", End = L".tmp";

/// The path of a new file for the target at `path`, named after it so that the next save of that target can find
/// what a crash left behind: "drawing.dxf" is written as "drawing.dxf~1F4.tmp".
inline std::wstring Beside(std::wstring_view path, DWORD number) {
    constexpr std::wstring_view Digits = L"0123456789ABCDEF";
    std::wstring hex;
    do hex.insert(hex.begin(), Digits[number % 16]);
    while ((number /= 16) != 0);
    return std::wstring(path) + std::wstring(Mark) + hex + std::wstring(End);
}

/// Whether `name` is one that a save of the file named `target` gives its new file.
inline bool IsBeside(std::wstring_view name, std::wstring_view target) {
    if (!name.starts_with(target) || !name.ends_with(End)) return false;
    name.remove_prefix(target.size());
    name.remove_suffix(End.size());
    if (!name.starts_with(Mark)) return false;
    name.remove_prefix(Mark.size());
    return !name.empty() && std::ranges::all_of(name, [](wchar_t c) { return std::iswxdigit(c) != 0; });
}

/// Deletes the new files of earlier saves of the target at `path` that never got to replace it. The system refuses to
/// delete one that a running save still has open.
inline void RemoveLeftovers(std::wstring_view path) {
    const std::size_t nameStart = path.find_last_of(L"\\/") + 1;
    const std::wstring folder(path.substr(0, nameStart));
    const std::wstring_view target = path.substr(nameStart);
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileW((std::wstring(path) + std::wstring(Mark) + L"*" + std::wstring(End)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    std::vector<std::wstring> leftovers;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsBeside(found.cFileName, target))
            leftovers.push_back(folder + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const std::wstring& leftover : leftovers) DeleteFileW(leftover.c_str());
}

/// An owned system file handle, shared with other openers.
class SystemFile {
public:
    SystemFile(std::wstring_view path, DWORD access, DWORD disposition)
        : m_handle(CreateFileW(std::wstring(path).c_str(), access,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {}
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
        constexpr DWORD BlockSize = 1 << 16;
        std::vector<char> block(BlockSize);
        if (!source.Seek(from) || !Seek(from)) return false;
        for (std::int64_t left = to - from; left > 0;) {
            const auto size = static_cast<DWORD>(std::min<std::int64_t>(left, BlockSize));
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

/// Whether the system refused to replace a target because another program holds it open.
inline bool IsHeldElsewhere(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

/// Writes the new file's bytes over the target's, for a target that another program holds open, which the system
/// won't let go. The bytes beyond the old end are appended first, so that a full disk is met while the old bytes are
/// still there; the old length is then restored.
inline bool WriteInPlace(std::wstring_view newPath, std::wstring_view targetPath) {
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

}  // namespace Corvane::NewFiles
