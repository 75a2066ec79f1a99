// The steps of a save that writes beside its target and then replaces it. Header only, since the companions, which
// link no library of ours, save the same way.
//
// Where another program holds the target open, the system won't replace it, and the new bytes are written over the
// old ones instead. While that runs the target is neither file, so the new file is first marked read-only: it then
// waits beside the target, which later saves leave alone, until the target holds it whole. A crash, a full disk or
// a failed write at any moment thus leaves the old target, the new one, or the new content whole in the waiting file.
#pragma once

#include <corvane/framework/core/win32.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::NewFiles {

/// What a new file's name adds to its target's, in this case: no user's file, nor another program's, is taken for a
/// leftover of ours.
inline constexpr std::wstring_view Mark = L"~corvane-", End = L".tmp";

inline std::wstring Hexadecimal(DWORD number) {
    constexpr std::wstring_view Digits = L"0123456789ABCDEF";
    std::wstring hex;
    do hex.insert(hex.begin(), Digits[number % 16]);
    while ((number /= 16) != 0);
    return hex;
}

/// The path of a new file for the target at `path`, named after it and after the process that writes it, so that
/// the next save of that target can find what a crash left behind and leave alone what a running save writes:
/// "drawing.dxf" is written by process 1F4 as "drawing.dxf~corvane-1F4.tmp", or with a serial number "-2" after it.
inline std::wstring Beside(std::wstring_view path, DWORD process, DWORD serial = 0) {
    return std::wstring(path) + std::wstring(Mark) + Hexadecimal(process) +
           (serial ? L"-" + Hexadecimal(serial) : std::wstring()) + std::wstring(End);
}

/// Whether two names are one by the file system's rule, which ignores case.
inline bool SameName(std::wstring_view first, std::wstring_view second) {
    return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

/// The process that wrote a file of the name `name` as a new file for the target named `target`; none when no save
/// gives a new file that name. The mark and the digits are compared as they are written, case and all.
inline std::optional<DWORD> WriterOf(std::wstring_view name, std::wstring_view target) {
    if (name.size() < target.size() + Mark.size() + End.size()) return std::nullopt;
    if (!SameName(name.substr(0, target.size()), target)) return std::nullopt;
    name.remove_prefix(target.size());
    if (!name.starts_with(Mark) || !name.ends_with(End)) return std::nullopt;
    name.remove_prefix(Mark.size());
    name.remove_suffix(End.size());
    const auto number = [&name](DWORD& value) {
        const std::size_t digits = std::min(name.find_first_not_of(L"0123456789ABCDEF"), name.size());
        if (digits == 0 || digits > 8) return false;
        value = 0;
        for (const wchar_t digit : name.substr(0, digits))
            value = value * 16 + (digit <= L'9' ? digit - L'0' : digit - L'A' + 10);
        name.remove_prefix(digits);
        return true;
    };
    DWORD process = 0, serial = 0;
    if (!number(process)) return std::nullopt;
    if (name.starts_with(L'-')) {
        name.remove_prefix(1);
        if (!number(serial) || serial == 0) return std::nullopt;
    }
    return name.empty() ? std::optional(process) : std::nullopt;
}

/// Whether `name` is one that a save of the file named `target` gives its new file.
inline bool IsBeside(std::wstring_view name, std::wstring_view target) {
    return WriterOf(name, target).has_value();
}

/// Whether another process that may still be saving has this number.
inline bool IsOtherRunningProcess(DWORD process) {
    if (process == GetCurrentProcessId()) return false;
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process);
    if (!handle) return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
}

inline DWORD AttributesOf(std::wstring_view path) {
    return GetFileAttributesW(std::wstring(path).c_str());
}

inline bool IsExistingFile(std::wstring_view path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/// Whether a save may write a file at `path`: not a folder's, not a folder, not read-only.
inline bool CanBeReplaced(std::wstring_view path) {
    if (path.empty() || path.ends_with(L'\\') || path.ends_with(L'/')) return false;
    const DWORD attributes = AttributesOf(path);
    return attributes == INVALID_FILE_ATTRIBUTES ||
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

/// An owned system file handle, shared with other openers.
class SystemFile {
public:
    SystemFile(std::wstring_view path, DWORD access, DWORD disposition, DWORD sharing = AllSharing)
        : m_handle(CreateFileW(std::wstring(path).c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                               nullptr)) {}
    ~SystemFile() { Close(); }
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;

    static constexpr DWORD AllSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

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
    bool Flush() const { return FlushFileBuffers(m_handle); }
    /// Reads up to `size` bytes from where the file stands; false on a failed read.
    bool Read(char* bytes, DWORD size, DWORD& read) const { return ReadFile(m_handle, bytes, size, &read, nullptr); }
    bool Write(const void* bytes, DWORD size) const {
        DWORD written = 0;
        return WriteFile(m_handle, bytes, size, &written, nullptr) && written == size;
    }
    /// Copies the bytes from `from` to `to` of `source` to the same offsets of this file.
    bool CopyFrom(const SystemFile& source, std::int64_t from, std::int64_t to) const {
        std::vector<char> block(BlockSize);
        if (!source.Seek(from) || !Seek(from)) return false;
        for (std::int64_t left = to - from; left > 0;) {
            const auto size = static_cast<DWORD>(std::min<std::int64_t>(left, BlockSize));
            DWORD read = 0;
            if (!source.Read(block.data(), size, read) || read != size || !Write(block.data(), size)) return false;
            left -= size;
        }
        return true;
    }
    /// Whether both files hold the same bytes.
    bool HoldsSameBytesAs(const SystemFile& other) const {
        const std::int64_t size = Size();
        if (size < 0 || size != other.Size() || !Seek(0) || !other.Seek(0)) return false;
        std::vector<char> mine(BlockSize), theirs(BlockSize);
        for (std::int64_t left = size; left > 0;) {
            const auto block = static_cast<DWORD>(std::min<std::int64_t>(left, BlockSize));
            DWORD read = 0, readThere = 0;
            if (!Read(mine.data(), block, read) || !other.Read(theirs.data(), block, readThere) || read != block ||
                readThere != block || !std::equal(mine.begin(), mine.begin() + block, theirs.begin()))
                return false;
            left -= block;
        }
        return true;
    }
    bool Close() {
        return m_handle == INVALID_HANDLE_VALUE || CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
    }

private:
    static constexpr DWORD BlockSize = 1 << 16;

    HANDLE m_handle;
};

/// Whether a new file waits for its target, which does not hold it whole.
inline bool IsWaiting(std::wstring_view path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

inline bool MarkWaiting(std::wstring_view path, bool waiting) {
    return SetFileAttributesW(std::wstring(path).c_str(), waiting ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

inline bool HoldSameBytes(std::wstring_view first, std::wstring_view second) {
    const SystemFile one(first, GENERIC_READ, OPEN_EXISTING), other(second, GENERIC_READ, OPEN_EXISTING);
    return one && other && one.HoldsSameBytesAs(other);
}

/// The new files that saves of the target at `path` left beside it, of processes that have ended or of this one: those
/// of another process that runs may belong to a save that runs.
inline std::vector<std::wstring> Leftovers(std::wstring_view path) {
    const std::size_t nameStart = path.find_last_of(L"\\/") + 1;
    const std::wstring folder(path.substr(0, nameStart));
    const std::wstring_view target = path.substr(nameStart);
    std::vector<std::wstring> leftovers;
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileW((std::wstring(path) + std::wstring(Mark) + L"*" + std::wstring(End)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return leftovers;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (const std::optional<DWORD> writer = WriterOf(found.cFileName, target))
            if (!IsOtherRunningProcess(*writer)) leftovers.push_back(folder + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return leftovers;
}

/// Deletes a leftover; one that the folder won't let go of stays, and gets in the way of no save.
inline void Remove(const std::wstring& leftover) {
    if (IsWaiting(leftover)) MarkWaiting(leftover, false);
    DeleteFileW(leftover.c_str());
}

/// Deletes the new files of earlier saves of the target at `path` that never got to replace it, but not one that
/// waits for a target that doesn't hold it. The system refuses to delete one that a running save still has open.
inline void RemoveLeftovers(std::wstring_view path) {
    for (const std::wstring& leftover : Leftovers(path))
        if (!IsWaiting(leftover) || HoldSameBytes(leftover, path)) Remove(leftover);
}

/// After the target at `path` has been saved whole: deletes the leftovers, the waiting ones too.
inline void RemoveAllLeftovers(std::wstring_view path) {
    for (const std::wstring& leftover : Leftovers(path)) Remove(leftover);
}

/// Makes an empty file of an unused name beside `path` for this process; empty on failure. A file of the first name
/// that a crash left and the folder won't let go of is this program's own: it is emptied and used again, so that such
/// a folder gains one leftover, not one for each save.
inline std::wstring CreateSibling(std::wstring_view path) {
    const DWORD process = GetCurrentProcessId();
    for (DWORD serial = 0;; ++serial) {
        const std::wstring sibling = Beside(path, process, serial);
        HANDLE file =
            CreateFileW(sibling.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && serial == 0 && !IsWaiting(sibling))
            file = CreateFileW(sibling.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return sibling;
        }
        const DWORD error = GetLastError();
        if (AttributesOf(sibling) == INVALID_FILE_ATTRIBUTES) {
            SetLastError(error);
            return {};
        }
    }
}

/// Whether the system refused to replace a target because another program holds it open, or the folder refuses to
/// let go of its name.
inline bool IsHeldElsewhere(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

/// The room free on the disk of the file at `path`, in bytes; none where the system can't tell.
inline std::optional<std::uint64_t> FreeRoom(std::wstring_view path) {
    const std::size_t nameStart = path.find_last_of(L"\\/") + 1;
    const std::wstring folder = nameStart ? std::wstring(path.substr(0, nameStart)) : L".\\";
    ULARGE_INTEGER free{}, total{}, totalFree{};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &free, &total, &totalFree)) return std::nullopt;
    return free.QuadPart;
}

/// Whether the disk of the file at `path` has room to write `size` bytes over it, where `before` is the room it had
/// before the new file was written beside it. A disk that copies on write takes new room for each block written over,
/// as does an old file with holes: btrfs writes a file over whole with the file's 4 KiB blocks free and no more, and
/// fails with a block less. Such a disk shows what was just written as taken only once it commits, some seconds later,
/// so the room left is also reckoned from the room before, less the new file's blocks.
inline bool HasRoom(std::wstring_view path, std::int64_t size, std::optional<std::uint64_t> before) {
    constexpr std::uint64_t Block = 4096;
    const std::uint64_t blocks = (static_cast<std::uint64_t>(size) + Block - 1) / Block * Block;
    const std::optional<std::uint64_t> now = FreeRoom(path);
    if (!now) return false;
    const std::uint64_t room = before ? std::min(*now, *before - std::min(*before, blocks)) : *now;
    return room >= blocks;
}

/// How a save in place ended.
enum class InPlace {
    Written,  ///< The target holds the new file, which is gone.
    Refused,  ///< The target is as it was, and the new file is gone.
    Waiting,  ///< The target is damaged, and the new file waits beside it, whole.
};

/// Writes the new file's bytes over the target's, for a target that another program holds open. The disk must have
/// room for the whole new file, since a file system that copies on write, or an old file with holes, takes new room
/// for each byte written over. The bytes beyond the old end are appended first, so that a full disk is met while the
/// old bytes are still there. What the target holds afterwards is read back, not assumed. Where the target is not
/// written, the system's last error says why; where it is left damaged, that is ERROR_FILE_CORRUPT.
inline InPlace WriteInPlace(std::wstring_view newPath, std::wstring_view targetPath,
                            std::optional<std::uint64_t> roomBefore) {
    const auto refuse = [&](DWORD error) {
        MarkWaiting(newPath, false);
        DeleteFileW(std::wstring(newPath).c_str());
        SetLastError(error);
        return InPlace::Refused;
    };
    const SystemFile source(newPath, GENERIC_READ, OPEN_EXISTING);
    const SystemFile target(targetPath, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    if (!source || !target) return refuse(GetLastError());
    const std::int64_t newSize = source.Size(), oldSize = target.Size();
    if (newSize < 0 || oldSize < 0) return refuse(ERROR_READ_FAULT);
    if (!HasRoom(targetPath, newSize, roomBefore)) return refuse(ERROR_DISK_FULL);
    if (!MarkWaiting(newPath, true)) return refuse(GetLastError());

    if (newSize > oldSize && !target.CopyFrom(source, oldSize, newSize)) {
        const DWORD error = GetLastError();
        if (target.EndAt(oldSize) && target.Size() == oldSize) return refuse(error);
    } else {
        // Any of these may fail after the target is already whole, as a full disk can make the last step fail.
        static_cast<void>(target.CopyFrom(source, 0, std::min(oldSize, newSize)) && target.EndAt(newSize) &&
                          target.Flush());
    }
    if (!target.HoldsSameBytesAs(source)) {
        SetLastError(ERROR_FILE_CORRUPT);
        return InPlace::Waiting;
    }
    MarkWaiting(newPath, false);
    DeleteFileW(std::wstring(newPath).c_str());
    return InPlace::Written;
}

/// A save's turn to write over its target, which saves of the same target in other processes wait for: two that wrote
/// over it at once would each spoil what the other wrote. Held from before the room is checked to after the target is
/// read back.
class TargetTurn {
public:
    explicit TargetTurn(std::wstring_view path) : m_mutex(CreateMutexW(nullptr, FALSE, NameFor(path).c_str())) {
        const DWORD waited = m_mutex ? WaitForSingleObject(m_mutex, Patience) : WAIT_FAILED;
        // A save that was killed in its turn gave it up: what it left is read back all the same.
        m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~TargetTurn() {
        if (m_held) ReleaseMutex(m_mutex);
        if (m_mutex) CloseHandle(m_mutex);
    }
    TargetTurn(const TargetTurn&) = delete;
    TargetTurn& operator=(const TargetTurn&) = delete;

    explicit operator bool() const { return m_held; }

private:
    /// Writing over even the largest drawing takes seconds; a save that waits longer is given up.
    static constexpr DWORD Patience = 60000;

    /// The target's path as the file system compares it, hashed: a mutex's name holds no backslash, and is shorter
    /// than a path may be.
    static std::wstring NameFor(std::wstring_view path) {
        std::wstring folded(path);
        CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
        std::uint64_t hash = 14695981039346656037u;
        for (const wchar_t unit : folded) hash = (hash ^ unit) * 1099511628211u;
        return L"Local\\corvane-save-" + Hexadecimal(static_cast<DWORD>(hash >> 32)) + L"-" +
               Hexadecimal(static_cast<DWORD>(hash));
    }

    HANDLE m_mutex;
    bool m_held = false;
};

/// How a commit ended.
enum class Committed {
    Replaced,  ///< The target is the new file.
    Failed,    ///< The target could not be replaced, and is as it was; the new file is gone.
    Refused,   ///< The target is held open and could not take the new bytes; it is as it was, the new file gone.
    Waiting,   ///< The target is held open and damaged; the new file waits beside it.
};

inline bool CreateEmpty(std::wstring_view path) {
    SystemFile file(path, GENERIC_WRITE, CREATE_NEW);
    return file && file.Close();
}

/// Puts the complete new file at `newPath` in the target's place, or writes it in place where the target is held;
/// `roomBefore` is the disk's free room before the new file was written (`FreeRoom`). Where the target does not hold
/// the new file, the system's last error says why.
inline Committed Replace(std::wstring_view newPath, std::wstring_view targetPath,
                         std::optional<std::uint64_t> roomBefore) {
    const std::wstring from(newPath), to(targetPath);
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        RemoveAllLeftovers(targetPath);
        return Committed::Replaced;
    }
    // A folder that lets files be made but not deleted won't rename either: a new target is then made empty, to be
    // written in place.
    if (!IsHeldElsewhere(GetLastError()) || (!IsExistingFile(targetPath) && !CreateEmpty(targetPath))) {
        const DWORD error = GetLastError();
        DeleteFileW(from.c_str());
        SetLastError(error);
        return Committed::Failed;
    }
    const TargetTurn turn(targetPath);
    if (!turn) {
        DeleteFileW(from.c_str());
        SetLastError(ERROR_SHARING_VIOLATION);
        return Committed::Refused;
    }
    switch (WriteInPlace(newPath, targetPath, roomBefore)) {
        case InPlace::Written: RemoveAllLeftovers(targetPath); return Committed::Replaced;
        case InPlace::Refused: return Committed::Refused;
        case InPlace::Waiting: break;
    }
    return Committed::Waiting;
}

}  // namespace Corvane::NewFiles
