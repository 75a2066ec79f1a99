// Every save by path: on a small disk of each kind, with its target held open by a reader, on a read-only target,
// in a folder that keeps its files, and abandoned by an exception.
#include <corvane/calculation/calculation.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <tests/robustness/save_kinds.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

struct Written {
    std::string content;
    std::string bytes;
};

/// What a save of each size writes, in a folder with room enough.
Written WrittenBy(const SaveKind& save, int size) {
    const WorkFolder roomy;
    EXPECT_EQ(save.save(roomy.Path(), size), 1) << ToUtf8(save.name);
    return {save.Content(roomy.Path(save.name)), roomy.Read(save.name)};
}

/// Writes the file again with a hole wherever a page is all zeros, as a file system may store an old file.
void MakeSparse(const std::wstring& path) {
    const std::string bytes = ReadBytes(path);
    constexpr std::size_t Page = 4096;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    for (std::size_t start = 0; start < bytes.size(); start += Page) {
        const std::string_view page = std::string_view(bytes).substr(start, Page);
        if (page.size() == Page && page.find_first_not_of('\0') == std::string_view::npos) continue;
        LARGE_INTEGER place{};
        place.QuadPart = static_cast<LONGLONG>(start);
        DWORD written = 0;
        SetFilePointerEx(file, place, nullptr, FILE_BEGIN);
        WriteFile(file, page.data(), static_cast<DWORD>(page.size()), &written, nullptr);
    }
    LARGE_INTEGER size{};
    size.QuadPart = static_cast<LONGLONG>(bytes.size());
    SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
    ASSERT_EQ(ReadBytes(path), bytes);
}

/// A small disk of its own, of the file system named by the parameter. Mounting it takes root, or sudo without a
/// password, which `./dev test` asks for first.
class SmallDisk : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_path);
        const std::string kind = GetParam();
        std::vector<std::string> mount = {"mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", UnixPath(m_path)};
        if (kind == "btrfs") {
            // Large enough for data and metadata to keep their own space, as on a user's disk.
            const std::string image = UnixPath(BuildPath(L"small_disk.btrfs"));
            std::filesystem::remove(BuildPath(L"small_disk.btrfs"));
            ASSERT_TRUE(Succeeded(RunOutside({"truncate", "-s", "128m", image})));
            ASSERT_TRUE(Succeeded(RunOutside({"mkfs.btrfs", "-q", "-f", image})));
            mount = {"mount", "-o", "loop", image, UnixPath(m_path)};
        }
        for (const std::vector<std::string>& asUser : {std::vector<std::string>{}, {"sudo", "-n"}}) {
            if (Succeeded(RunAs(asUser, mount))) {
                m_unmountAs = asUser;
                m_mounted = true;
                return;
            }
        }
        FAIL() << "a " << kind << " can't be mounted on " << UnixPath(m_path)
               << ": run the test as root, or after sudo -v";
    }
    void TearDown() override {
        if (!m_mounted) return;
        RunAs(m_unmountAs, {"chattr", "-R", "-a", UnixPath(m_path)});
        RunAs(m_unmountAs, {"umount", UnixPath(m_path)});
        std::filesystem::remove(BuildPath(L"small_disk.btrfs"));
    }

    std::wstring Folder() const { return m_path; }
    /// Fills the disk, then gives back about `room` bytes, which the disk shows free.
    void LeaveRoom(std::int64_t room) {
        const HANDLE file =
            CreateFileW((m_path + L"filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        for (const DWORD size : {DWORD{1} << 20, DWORD{4096}}) {
            const std::string block(size, 'x');
            DWORD written = 0;
            while (WriteFile(file, block.data(), size, &written, nullptr) && written == size) continue;
        }
        LARGE_INTEGER size{};
        GetFileSizeEx(file, &size);
        size.QuadPart = std::max<std::int64_t>(0, size.QuadPart - room);
        SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
        SetEndOfFile(file);
        FlushFileBuffers(file);
        CloseHandle(file);
        // A disk that copies on write shows the room given back only once it commits.
        RunOutside({"sync", "-f", UnixPath(m_path)});
    }
    std::int64_t FreeRoom() const {
        ULARGE_INTEGER free{}, total{}, totalFree{};
        EXPECT_TRUE(GetDiskFreeSpaceExW(m_path.c_str(), &free, &total, &totalFree));
        return static_cast<std::int64_t>(free.QuadPart);
    }
    void RemoveFiller() { DeleteFileW((m_path + L"filler").c_str()); }
    std::vector<std::wstring> Names(const std::wstring& folder = {}) const {
        std::vector<std::wstring> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path + folder))
            if (entry.path().filename() != L"filler") names.push_back(entry.path().filename());
        return names;
    }
    /// Makes a folder on the disk, lets `fill` put files into it, and then lets files be made and written there but
    /// not deleted or renamed.
    std::wstring KeepingFolder(const std::function<void(const std::wstring& folder)>& fill) {
        const std::wstring folder = m_path + L"kept\\";
        std::filesystem::create_directories(folder);
        fill(folder);
        EXPECT_TRUE(Succeeded(RunAs(m_unmountAs, {"chattr", "+a", UnixPath(folder)})));
        return folder;
    }
    void RemoveKeepingFolder() {
        const std::wstring folder = m_path + L"kept\\";
        RunAs(m_unmountAs, {"chattr", "-a", UnixPath(folder)});
        std::filesystem::remove_all(folder);
    }

private:
    static Outcome RunAs(const std::vector<std::string>& user, const std::vector<std::string>& command) {
        std::vector<std::string> whole = user;
        whole.insert(whole.end(), command.begin(), command.end());
        return RunOutside(whole);
    }

    std::wstring m_path = BuildPath(L"small_disk\\");
    bool m_mounted = false;
    std::vector<std::string> m_unmountAs;
};

INSTANTIATE_TEST_SUITE_P(, SmallDisk, testing::Values("tmpfs", "btrfs"));

TEST_P(SmallDisk, TooLittleRoomFailsAndKeepsTheEarlierFile) {
    Modals().AllowBoxes();
    for (const SaveKind& save : SaveKinds()) {
        const Written updated = WrittenBy(save, Large);
        ASSERT_EQ(save.save(Folder(), Small), 1) << ToUtf8(save.name);
        const Written old = {save.Content(Folder() + save.name), ReadBytes(Folder() + save.name)};
        for (const std::int64_t room : {std::int64_t{0}, std::ssize(updated.bytes) / 2}) {
            LeaveRoom(room);
            const std::size_t boxes = Modals().Seen().size();
            EXPECT_EQ(save.save(Folder(), Large), 0) << ToUtf8(save.name) << " with room for " << room;
            EXPECT_TRUE(!save.reports || Modals().Seen().size() > boxes) << ToUtf8(save.name) << " said nothing";
            RemoveFiller();
            EXPECT_EQ(ReadBytes(Folder() + save.name) == old.bytes, true)
                << ToUtf8(save.name) << " with room for " << room;
            EXPECT_THAT(Names(), testing::ElementsAre(save.name));
        }
        DeleteFileW((Folder() + save.name).c_str());
    }
}

TEST_P(SmallDisk, ATargetHeldOpenIsWrittenWholeOrNotAtAll) {
    Modals().AllowBoxes();
    constexpr int OldSize = Large, NewSize = Large * 3 / 2;
    for (const SaveKind& save : SaveKinds()) {
        const Written updated = WrittenBy(save, NewSize);
        const std::wstring path = Folder() + save.name;
        ASSERT_EQ(save.save(Folder(), OldSize), 1) << ToUtf8(save.name);
        const auto newSize = std::ssize(updated.bytes), growth = newSize - std::ssize(ReadBytes(path));
        // Written beside and then over the old file, the new one takes its size twice where each byte written over
        // takes new room, as on a disk that copies on write; with the growth and a little, it would fit elsewhere.
        // With room free for both and a few blocks to spare, it must be saved.
        const std::int64_t Spare = 64 << 10, MiB = 1 << 20;
        for (const std::int64_t room : {std::int64_t{0}, newSize / 2, newSize, newSize + growth + 16384, 2 * newSize,
                                        2 * newSize + Spare, 3 * newSize + MiB}) {
            ASSERT_EQ(save.save(Folder(), OldSize), 1) << ToUtf8(save.name);
            MakeSparse(path);
            const std::string old = ReadBytes(path);
            int saved = 0;
            std::int64_t free = 0;
            const std::size_t boxes = Modals().Seen().size();
            {
                const FileHandle reader = OpenFile(path.c_str(), L"rb");
                LeaveRoom(room);
                free = FreeRoom();
                saved = save.save(Folder(), NewSize);
                RemoveFiller();
            }
            if (free >= 2 * newSize + Spare) {
                EXPECT_EQ(saved, 1) << ToUtf8(save.name) << " refused with " << free << " free";
            }
            if (saved) {
                EXPECT_EQ(save.Content(path) == updated.content, true) << ToUtf8(save.name) << " with room " << room;
            } else {
                EXPECT_EQ(ReadBytes(path) == old, true) << ToUtf8(save.name) << " with room for " << room;
                EXPECT_TRUE(!save.reports || Modals().Seen().size() > boxes) << ToUtf8(save.name) << " said nothing";
            }
            EXPECT_THAT(Names(), testing::ElementsAre(save.name)) << "with room for " << room;
        }
        DeleteFileW(path.c_str());
    }
}

TEST_P(SmallDisk, AFolderThatKeepsItsFilesGetsOneLeftover) {
    for (const SaveKind& save : SaveKinds()) {
        // Where the target is older than the folder's rule, and where the first save makes it.
        for (const bool targetBefore : {true, false}) {
            const std::wstring folder = KeepingFolder([&](const std::wstring& folder) {
                if (targetBefore) {
                    EXPECT_EQ(save.save(folder, Large), 1) << ToUtf8(save.name);
                }
            });
            for (const int size : {Small, Large, Small}) {
                ASSERT_EQ(save.save(folder, size), 1) << ToUtf8(save.name) << " of size " << size;
                EXPECT_EQ(save.Content(folder + save.name) == WrittenBy(save, size).content, true) << ToUtf8(save.name);
            }
            EXPECT_LE(Names(L"kept\\").size(), 2u) << ToUtf8(save.name);
            RemoveKeepingFolder();
        }
    }
}

class HeldOpen : public testing::Test {
protected:
    WorkFolder folder;
};

TEST_F(HeldOpen, AReaderThatSharesTheFileSeesTheNewContent) {
    for (const SaveKind& save : SaveKinds()) {
        const Written updated = WrittenBy(save, Large);
        ASSERT_EQ(save.save(folder.Path(), Small), 1) << ToUtf8(save.name);
        {
            const FileHandle reader = OpenFile(folder.Path(save.name).c_str(), L"rb");
            EXPECT_EQ(save.save(folder.Path(), Large), 1) << ToUtf8(save.name);
        }
        EXPECT_EQ(save.Content(folder.Path(save.name)) == updated.content, true)
            << ToUtf8(save.name) << " of " << folder.Read(save.name).size() << " bytes, not " << updated.bytes.size();
        EXPECT_THAT(folder.Names(), testing::ElementsAre(save.name));
        DeleteFileW(folder.Path(save.name).c_str());
    }
}

TEST_F(HeldOpen, AReaderThatLocksTheFileOutMakesTheSaveSaySo) {
    for (const SaveKind& save : SaveKinds()) {
        ASSERT_EQ(save.save(folder.Path(), Small), 1) << ToUtf8(save.name);
        const std::string old = folder.Read(save.name);
        {
            const HANDLE reader = CreateFileW(folder.Path(save.name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, 0, nullptr);
            if (save.reports) Modals().AnswerBox();
            EXPECT_EQ(save.save(folder.Path(), Large), 0) << ToUtf8(save.name);
            if (save.reports) {
                EXPECT_THAT(Modals().Last().text, testing::StartsWith(L"生成文件")) << ToUtf8(save.name);
            }
            CloseHandle(reader);
        }
        EXPECT_EQ(folder.Read(save.name) == old, true) << ToUtf8(save.name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(save.name));
        DeleteFileW(folder.Path(save.name).c_str());
    }
}

TEST(ReadOnly, ATargetThatMayNotBeWrittenIsRefusedAndKept) {
    Modals().AllowBoxes();
    const WorkFolder folder;
    for (const SaveKind& save : SaveKinds()) {
        const std::wstring path = folder.Path(save.name);
        ASSERT_EQ(save.save(folder.Path(), Small), 1) << ToUtf8(save.name);
        const std::string old = folder.Read(save.name);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
        const std::size_t boxes = Modals().Seen().size();
        EXPECT_EQ(save.save(folder.Path(), Large), 0) << ToUtf8(save.name);
        EXPECT_TRUE(!save.reports || Modals().Seen().size() > boxes) << ToUtf8(save.name) << " said nothing";
        EXPECT_EQ(folder.Read(save.name) == old, true) << ToUtf8(save.name);
        EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << ToUtf8(save.name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(save.name));
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

/// A writer that a host fills, then destroys without closing it: in the normal way, or as an exception unwinds.
struct Unclosed {
    const wchar_t* name;
    std::function<void(const std::wstring& path, bool abandon)> write;
    /// What the file holds when a host just forgot to close it.
    const char* kept;
};

const Unclosed Writers[] = {
    {L"book.rtf",
     [](const std::wstring& path, bool abandon) {
         CRTF writer;
         writer.Open(path.c_str());
         for (int i = 0; i < Large; ++i) writer.InsertText(L"Line %d of the book\n", i);
         if (abandon) throw std::runtime_error("abandoned");
     },
     "{\\rtf"},
    {L"data.dbf",
     [](const std::wstring& path, bool abandon) {
         CDataBaseFile file;
         file.Open_File(path.c_str(), CDataBaseFile::IO_WRITE);
         for (int i = 0; i < Large; ++i) {
             file.Begin_Segment(L"Item%d", i);
             file.Write_Item(L"first", L"%d", i);
             file.End_Segment();
         }
         if (abandon) throw std::runtime_error("abandoned");
     },
     "[ Item0 ]"},
    {L"stream.dxf",
     [](const std::wstring& path, bool abandon) {
         DXF drawing;
         drawing.New(path.c_str());
         drawing.Write_Tables();
         drawing.Begin_Entity();
         for (int i = 0; i < Large; ++i) drawing.Write_Line(i, 0, 0, i, 1, 0, 1, L"0", L"7", L"BYLAYER");
         if (abandon) throw std::runtime_error("abandoned");
     },
     "ENTITIES"},
};

TEST(Abandoned, AWriterLeftByAnExceptionKeepsTheEarlierFile) {
    const WorkFolder folder;
    for (const auto& [name, write, kept] : Writers) {
        const SaveKind& save = SaveKindNamed(name);
        ASSERT_EQ(save.save(folder.Path(), Small), 1) << ToUtf8(name);
        const std::string old = folder.Read(name);
        G_strWorkPath = L"";
        EXPECT_THROW(write(folder.Path(name), true), std::runtime_error);
        EXPECT_EQ(folder.Read(name) == old, true) << ToUtf8(name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(name));

        // Destroyed in the normal way, a writer that was not closed keeps what it wrote.
        write(folder.Path(name), false);
        EXPECT_NE(folder.Read(name).find(kept), std::string::npos) << ToUtf8(name);
        EXPECT_GT(folder.Read(name).size(), old.size()) << ToUtf8(name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(name));
        DeleteFileW(folder.Path(name).c_str());
    }
}

}  // namespace
