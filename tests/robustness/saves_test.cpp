// Every save by path: on a small disk of each kind, with its target held open by a reader, on a read-only target,
// in a folder that keeps its files, and abandoned by an exception.
#include <corvane/calculation/calculation.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <tests/robustness/save_kinds.h>
#include <tests/robustness/small_disk.h>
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

// Drives every save in SaveKinds through conditions under which a file can't simply be replaced,
// and checks that the target ends as the whole new content or as the untouched old bytes. Tests on
// SmallDisk run once for each file system named here; the others work in a WorkFolder. The usual
// path is that WrittenBy gives the expected content, a first save makes the earlier file, the
// obstacle is set, a second save runs, and then its result, the file and the folder's names are
// compared. Each pass deletes its file at the end, because the next one expects only its own name
// there.
INSTANTIATE_TEST_SUITE_P(, SmallDisk, testing::Values("tmpfs", "btrfs"));

TEST_P(SmallDisk, TooLittleRoomFailsAndKeepsTheEarlierFile) {
    Modals().AllowBoxes();
    for (const SaveKind& save : SaveKinds()) {
        // Written in a folder with room enough, so the size that the rooms below are worked out
        // from doesn't depend on the small disk.
        const Written updated = WrittenBy(save, Large);
        ASSERT_EQ(save.save(Folder(), Small), 1) << ToUtf8(save.name);
        const Written old = {save.Content(Folder() + save.name), ReadBytes(Folder() + save.name)};
        // Neither room holds the new file: one of 100,000 bytes gets 0 and then 50,000, so the
        // save fails with nothing or with only a part written.
        for (const std::int64_t room : {std::int64_t{0}, std::ssize(updated.bytes) / 2}) {
            LeaveRoom(room);
            const Seen seen = SaveWatched(save, Folder(), Large);
            EXPECT_EQ(seen.result, 0) << ToUtf8(save.name) << " with room for " << room;
            EXPECT_TRUE(seen.ToldWhy(save)) << ToUtf8(save.name) << " said nothing";
            RemoveFiller();
            // Comparing first and expecting true keeps a failure from printing both files in full.
            EXPECT_EQ(ReadBytes(Folder() + save.name) == old.bytes, true)
                << ToUtf8(save.name) << " with room for " << room;
            // A temporary file left beside the target by the failed save would show up as a second
            // name.
            EXPECT_THAT(Names(), testing::ElementsAre(save.name));
        }
        DeleteFileW((Folder() + save.name).c_str());
    }
}

TEST_P(SmallDisk, APictureWhoseScratchFileFindsNoRoomSaysSo) {
    // The component writes the picture into the system's scratch folder first, which is on the full disk here.
    Modals().AllowBoxes();
    const SaveKind& save = SaveKindNamed(L"picture.bmp");
    // The target lies away from the full disk, so only the scratch folder lacks room.
    const WorkFolder roomy;
    wchar_t scratch[MAX_PATH] = {};
    const bool hadScratch = GetEnvironmentVariableW(L"TMP", scratch, MAX_PATH) != 0;
    SetEnvironmentVariableW(L"TMP", Folder().c_str());
    LeaveRoom(0);
    const Seen seen = SaveWatched(save, roomy.Path(), Large);
    RemoveFiller();
    // A null value deletes the variable, so a process that began without TMP is left without it.
    // Otherwise later tests would go on using a folder on a disk that TearDown unmounts.
    SetEnvironmentVariableW(L"TMP", hadScratch ? scratch : nullptr);
    EXPECT_EQ(seen.result, 0);
    // The message must name the target that the host asked for, not the scratch file that found no
    // room.
    const CString told = Format(L"生成文件%s时发生错误 !", roomy.Path(save.name).c_str());
    EXPECT_THAT(seen.boxes, testing::ElementsAre(ToUtf8(std::wstring(told.View()))));
    EXPECT_THAT(roomy.Names(), testing::IsEmpty());
}

TEST(Scratch, APictureWhoseScratchFolderTheCodePageLacksSaysSo) {
    Modals().AllowBoxes();
    const WorkFolder roomy, scratch;
    const std::wstring folder = scratch.Path(L"ö\\");
    // The folder really exists, so the save can't fail merely because its scratch folder is
    // missing.
    CreateDirectoryW(folder.c_str(), nullptr);
    wchar_t was[MAX_PATH] = {};
    const bool hadScratch = GetEnvironmentVariableW(L"TMP", was, MAX_PATH) != 0;
    SetEnvironmentVariableW(L"TMP", folder.c_str());
    const Seen seen = SaveWatched(SaveKindNamed(L"picture.bmp"), roomy.Path(), Large);
    SetEnvironmentVariableW(L"TMP", hadScratch ? was : nullptr);
    EXPECT_EQ(seen.result, 0);
    EXPECT_EQ(seen.boxes.size(), 1u);
    EXPECT_THAT(roomy.Names(), testing::IsEmpty());
}

TEST_P(SmallDisk, ATargetHeldOpenIsWrittenWholeOrNotAtAll) {
    Modals().AllowBoxes();
    // 3000 records against 2000: the new file is longer, so even writing over the old one needs
    // more room.
    constexpr int OldSize = Large, NewSize = Large * 3 / 2;
    for (const SaveKind& save : SaveKinds()) {
        const Written updated = WrittenBy(save, NewSize);
        const std::wstring path = Folder() + save.name;
        ASSERT_EQ(save.save(Folder(), OldSize), 1) << ToUtf8(save.name);
        // With an old file of 200,000 bytes and a new one of 300,000, the growth is 100,000.
        const auto newSize = std::ssize(updated.bytes), growth = newSize - std::ssize(ReadBytes(path));
        // Written beside and then over the old file, the new one takes its size twice where each byte written over
        // takes new room, as on a disk that copies on write; with the growth and a little, it would fit elsewhere.
        // With room free for both and a few blocks to spare, it must be saved.
        const std::int64_t Spare = 64 << 10, MiB = 1 << 20;
        // For that new file of 300,000 bytes the rooms are 0, 150,000, 300,000, 416,384, 600,000,
        // 665,536 and 1,948,576, from hopeless to ample.
        for (const std::int64_t room : {std::int64_t{0}, newSize / 2, newSize, newSize + growth + 16384, 2 * newSize,
                                        2 * newSize + Spare, 3 * newSize + MiB}) {
            // An earlier pass may have saved the new content, so each pass puts the old one back
            // first.
            ASSERT_EQ(save.save(Folder(), OldSize), 1) << ToUtf8(save.name);
            // A hole has no storage of its own, so writing over it takes new room even where
            // writing over stored bytes takes none. A save that counts only the growth would run
            // out halfway through the old file.
            MakeSparse(path);
            const std::string old = ReadBytes(path);
            Seen seen;
            std::int64_t free = 0;
            {
                // The reader lives only in this block: it is open during the save and gone before
                // the file is read back.
                const FileHandle reader = OpenFile(path.c_str(), L"rb");
                LeaveRoom(room);
                // LeaveRoom gives only about the room asked for, so the demand below rests on what
                // the disk really shows free.
                free = FreeRoom();
                seen = SaveWatched(save, Folder(), NewSize);
                RemoveFiller();
            }
            const int saved = seen.result;
            // With a new file of 300,000 bytes, a refusal counts as a failure from 665,536 bytes
            // free upwards. Below that either result passes, as long as the file fits it.
            if (free >= 2 * newSize + Spare) {
                EXPECT_EQ(saved, 1) << ToUtf8(save.name) << " refused with " << free << " free";
            }
            if (saved) {
                EXPECT_EQ(save.Content(path) == updated.content, true) << ToUtf8(save.name) << " with room " << room;
            } else {
                EXPECT_EQ(ReadBytes(path) == old, true) << ToUtf8(save.name) << " with room for " << room;
                EXPECT_TRUE(seen.ToldWhy(save)) << ToUtf8(save.name) << " said nothing";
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
            // KeepingFolder runs this function before it sets the rule, so a file saved here is
            // older than the rule. Without one, the first save in the loop below makes the target
            // under it.
            const std::wstring folder = KeepingFolder([&](const std::wstring& folder) {
                if (targetBefore) {
                    EXPECT_EQ(save.save(folder, Large), 1) << ToUtf8(save.name);
                }
            });
            // The file grows and then shrinks again, so a last save that wrote over the longer
            // content without cutting it would leave a tail behind.
            for (const int size : {Small, Large, Small}) {
                ASSERT_EQ(save.save(folder, size), 1) << ToUtf8(save.name) << " of size " << size;
                EXPECT_EQ(save.Content(folder + save.name) == WrittenBy(save, size).content, true) << ToUtf8(save.name);
            }
            // The target and one leftover. If each of the three saves left a file of its own,
            // there would be four names.
            EXPECT_LE(Names(L"kept\\").size(), 2u) << ToUtf8(save.name);
            RemoveKeepingFolder();
        }
    }
}

// Gives each test a folder of its own in which a reader holds the target open while a save runs.
// The fixture is built anew for each test, so no file passes from one to the next.
class HeldOpen : public testing::Test {
protected:
    WorkFolder folder;
};

TEST_F(HeldOpen, AReaderThatSharesTheFileSeesTheNewContent) {
    for (const SaveKind& save : SaveKinds()) {
        const Written updated = WrittenBy(save, Large);
        ASSERT_EQ(save.save(folder.Path(), Small), 1) << ToUtf8(save.name);
        {
            // Still open while the save below runs, which has to succeed all the same.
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
            // Sharing only reading shuts out both writing and deleting, so the target can be
            // neither written over nor replaced while this handle is open.
            const HANDLE reader = CreateFileW(folder.Path(save.name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, 0, nullptr);
            // A companion shows no box, so an answer is readied only for the kinds that do.
            if (save.reports) Modals().AnswerBox();
            const Seen seen = SaveWatched(save, folder.Path(), Large);
            EXPECT_EQ(seen.result, 0) << ToUtf8(save.name);
            if (save.reports) {
                EXPECT_THAT(Modals().Last().text, testing::StartsWith(L"生成文件")) << ToUtf8(save.name);
            } else {
                // The code has to be the one from the refused open. Clean-up after the failure
                // that changed the last error would hide the reason from the host.
                EXPECT_EQ(seen.error, DWORD{ERROR_SHARING_VIOLATION}) << ToUtf8(save.name);
            }
            // Closed before the deletion below, which this handle would block; the next kind would
            // then find two names in the folder.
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
        const Seen seen = SaveWatched(save, folder.Path(), Large);
        EXPECT_EQ(seen.result, 0) << ToUtf8(save.name);
        EXPECT_TRUE(seen.ToldWhy(save)) << ToUtf8(save.name) << " said nothing";
        EXPECT_EQ(folder.Read(save.name) == old, true) << ToUtf8(save.name);
        // A save that took the attribute off to get at the file, and then failed, would leave it
        // open to the next writer.
        EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << ToUtf8(save.name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(save.name));
        // DeleteFileW refuses a read-only file, so the attribute has to go first.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

/// A writer that a host fills, then destroys without closing it: in the normal way, or as an exception unwinds.
struct Unclosed {
    // Also names the save kind that makes the earlier file, so both write to the same path.
    const wchar_t* name;
    // With `abandon` it throws while the writer is still in scope, so the writer's destructor runs
    // during unwinding; without it, the same destructor runs at the end of the scope. The two must
    // end differently.
    std::function<void(const std::wstring& path, bool abandon)> write;
    /// What the file holds when a host just forgot to close it.
    const char* kept;
};

// Each one writes Large records over an earlier file of Small and never closes its writer. The
// throw comes after the last record, when the most is at stake for the earlier file.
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
        // However much the writer had put out by then, none of it may have reached the target.
        EXPECT_EQ(folder.Read(name) == old, true) << ToUtf8(name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(name));

        // Destroyed in the normal way, a writer that was not closed keeps what it wrote.
        write(folder.Path(name), false);
        EXPECT_NE(folder.Read(name).find(kept), std::string::npos) << ToUtf8(name);
        // The earlier file may contain the same mark, so the search alone proves little. 2000
        // records against 10 must also make the file longer.
        EXPECT_GT(folder.Read(name).size(), old.size()) << ToUtf8(name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(name));
        DeleteFileW(folder.Path(name).c_str());
    }
}

}  // namespace
