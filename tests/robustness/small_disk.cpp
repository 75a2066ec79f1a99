// A small disk of its own for a test, to fill.
#include <corvane/framework/core/win32.h>
#include <tests/robustness/small_disk.h>
#include <tests/support/files.h>

#include <algorithm>
#include <filesystem>

namespace Corvane::Testing {
namespace {

// Gives a test a real file system small enough to fill, mounted and changed by commands that RunAs
// runs with a user's words in front: sudo, -n and umount become one command. SetUp keeps the words
// with which mounting worked, and later commands that need the same rights reuse them. LeaveRoom
// fills the disk with one file and cuts it back, and Names leaves that file out, so tests see only
// what saves left. A folder from KeepingFolder must go through RemoveKeepingFolder before another
// is made.
Outcome RunAs(const std::vector<std::string>& user, const std::vector<std::string>& command) {
    std::vector<std::string> whole = user;
    whole.insert(whole.end(), command.begin(), command.end());
    return RunOutside(whole);
}

}  // namespace

/// Writes the file again with a hole wherever a page is all zeros, as a file system may store an old file.
void MakeSparse(const std::wstring& path) {
    // Read in full before the file is opened again, because CREATE_ALWAYS empties it.
    const std::string bytes = ReadBytes(path);
    constexpr std::size_t Page = 4096;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    for (std::size_t start = 0; start < bytes.size(); start += Page) {
        const std::string_view page = std::string_view(bytes).substr(start, Page);
        // Only whole pages become holes. Of 10,000 zero bytes, the pages at 0 and 4096 are skipped
        // and the last 1808 bytes are written.
        if (page.size() == Page && page.find_first_not_of('\0') == std::string_view::npos) continue;
        LARGE_INTEGER place{};
        place.QuadPart = static_cast<LONGLONG>(start);
        DWORD written = 0;
        SetFilePointerEx(file, place, nullptr, FILE_BEGIN);
        WriteFile(file, page.data(), static_cast<DWORD>(page.size()), &written, nullptr);
    }
    // A file that ends in a hole would come out too short: 8192 zero bytes cause no write at all,
    // and only this gives them their length.
    LARGE_INTEGER size{};
    size.QuadPart = static_cast<LONGLONG>(bytes.size());
    SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
    ASSERT_EQ(ReadBytes(path), bytes);
}

void SmallDisk::SetUp() {
    // Each program mounts its own, so that test programs that run side by side don't share one.
    m_path = BuildPath(L"small_disk_" + ProcessTag() + L"\\");
    m_image = BuildPath(L"small_disk_" + ProcessTag() + L".btrfs");
    std::filesystem::create_directories(m_path);
    const std::string kind = GetParam();
    std::vector<std::string> mount = {"mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", UnixPath(m_path)};
    if (kind == "btrfs") {
        // Large enough for data and metadata to keep their own space, as on a user's disk.
        const std::string image = UnixPath(m_image);
        // An image may be left from a run that ended before TearDown.
        std::filesystem::remove(m_image);
        ASSERT_TRUE(Succeeded(RunOutside({"truncate", "-s", "128m", image})));
        ASSERT_TRUE(Succeeded(RunOutside({"mkfs.btrfs", "-q", "-f", image})));
        mount = {"mount", "-o", "loop", image, UnixPath(m_path)};
    }
    // First without help, which is enough for root. With -n, sudo fails instead of waiting for a
    // password.
    for (const std::vector<std::string>& asUser : {std::vector<std::string>{}, {"sudo", "-n"}}) {
        if (Succeeded(RunAs(asUser, mount))) {
            m_unmountAs = asUser;
            m_mounted = true;
            return;
        }
    }
    FAIL() << "a " << kind << " can't be mounted on " << UnixPath(m_path) << ": run the test as root, or after sudo -v";
}

void SmallDisk::TearDown() {
    // TearDown also runs after a failed SetUp, when there is nothing to unmount but the image and
    // the folder still have to go.
    if (m_mounted) {
        RunAs(m_unmountAs, {"chattr", "-R", "-a", UnixPath(m_path)});
        RunAs(m_unmountAs, {"umount", UnixPath(m_path)});
    }
    std::filesystem::remove(m_image);
    std::error_code ignored;
    // With an error code, a folder that can't be removed doesn't throw out of TearDown.
    std::filesystem::remove(m_path, ignored);
}

void SmallDisk::LeaveRoom(std::int64_t room) {
    const HANDLE file = CreateFileW((m_path + L"filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Large blocks fill most of the disk quickly, then pages take what is left. A write that fails
    // or falls short ends each round.
    for (const DWORD size : {DWORD{1} << 20, DWORD{4096}}) {
        const std::string block(size, 'x');
        DWORD written = 0;
        while (WriteFile(file, block.data(), size, &written, nullptr) && written == size) continue;
    }
    LARGE_INTEGER size{};
    // Asks for the real length, since a short last write counts too. A filler of 4,000,000 bytes
    // with a room of 300,000 is cut to 3,700,000; a room larger than the filler cuts it to 0.
    GetFileSizeEx(file, &size);
    size.QuadPart = std::max<std::int64_t>(0, size.QuadPart - room);
    SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    FlushFileBuffers(file);
    CloseHandle(file);
    // A disk that copies on write shows the room given back only once it commits.
    RunOutside({"sync", "-f", UnixPath(m_path)});
}

std::int64_t SmallDisk::FreeRoom() const {
    ULARGE_INTEGER free{}, total{}, totalFree{};
    EXPECT_TRUE(GetDiskFreeSpaceExW(m_path.c_str(), &free, &total, &totalFree));
    return static_cast<std::int64_t>(free.QuadPart);
}

void SmallDisk::RemoveFiller() {
    DeleteFileW((m_path + L"filler").c_str());
}

std::vector<std::wstring> SmallDisk::Names(const std::wstring& folder) const {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path + folder))
        if (entry.path().filename() != L"filler") names.push_back(entry.path().filename());
    return names;
}

std::wstring SmallDisk::KeepingFolder(const std::function<void(const std::wstring& folder)>& fill) {
    const std::wstring folder = m_path + L"kept\\";
    std::filesystem::create_directories(folder);
    fill(folder);
    // Set only after `fill`, whose saves may need to rename or delete. Append-only on a folder
    // lets names be added but not removed.
    EXPECT_TRUE(Succeeded(RunAs(m_unmountAs, {"chattr", "+a", UnixPath(folder)})));
    return folder;
}

void SmallDisk::RemoveKeepingFolder() {
    const std::wstring folder = m_path + L"kept\\";
    // While the attribute is set, nothing in the folder can be deleted.
    RunAs(m_unmountAs, {"chattr", "-a", UnixPath(folder)});
    std::filesystem::remove_all(folder);
}

}  // namespace Corvane::Testing
