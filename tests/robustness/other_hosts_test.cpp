// Saves that meet another program at work: two hosts that save one target at once, and a held target that another
// program fills the disk under while a save writes over it.
#include <corvane/foundation/files/saving_steps.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <tests/robustness/other_host.h>
#include <tests/robustness/save_kinds.h>
#include <tests/robustness/small_disk.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

/// The other host carries out its order in the first test, which mounts no disk of its own.
constexpr wchar_t Order[] = L"CORVANE_OTHER_HOST", OtherHostTest[] = L"TwoHosts.*";
constexpr int MySize = Large, TheirSize = Large * 3 / 2, SavesEach = 30;

std::vector<Seen> SaveOver(const SaveKind& kind, const std::wstring& folder, int size, int count) {
    std::vector<Seen> seen;
    for (int i = 0; i < count; ++i) seen.push_back(SaveWatched(kind, folder, size));
    return seen;
}

bool ToldOfDamage(const Seen& save) {
    const std::string damaged = ToUtf8(L"已损坏");
    return save.error == ERROR_FILE_CORRUPT ||
           std::ranges::any_of(save.boxes, [&](const std::string& box) { return box.find(damaged) != box.npos; });
}

/// The other host's order: what to save, where, how large, how often, and the file that it tells what it saw.
struct HostOrder {
    std::wstring kind, folder;
    int size = 0, count = 0;
    std::wstring report;

    std::wstring Text() const {
        return kind + L"\t" + folder + L"\t" + std::to_wstring(size) + L"\t" + std::to_wstring(count) + L"\t" + report;
    }
    static HostOrder From(const std::wstring& text) {
        std::wistringstream fields(text);
        HostOrder order;
        std::wstring size, count;
        std::getline(fields, order.kind, L'\t');
        std::getline(fields, order.folder, L'\t');
        std::getline(fields, size, L'\t');
        std::getline(fields, count, L'\t');
        std::getline(fields, order.report);
        order.size = std::stoi(size);
        order.count = std::stoi(count);
        return order;
    }
    std::wstring Ready() const { return report + L".ready"; }
};

/// Carries out the order as the other host, and writes a line for each save: result, error, and each box's text.
void CarryOut(const std::wstring& text) {
    const HostOrder order = HostOrder::From(text);
    Modals().AllowBoxes();
    std::ofstream(order.Ready().c_str()).put('\n');
    const std::vector<Seen> seen = SaveOver(SaveKindNamed(order.kind), order.folder, order.size, order.count);
    std::ofstream report(order.report.c_str(), std::ios::binary);
    for (const Seen& save : seen) {
        report << save.result << '\t' << save.error;
        for (const std::string& box : save.boxes) report << '\t' << box;
        report << '\n';
    }
}

std::vector<Seen> ReportOf(const HostOrder& order) {
    std::vector<Seen> seen;
    std::ifstream report(order.report.c_str(), std::ios::binary);
    for (std::string line; std::getline(report, line);) {
        std::istringstream fields(line);
        Seen save;
        std::string field;
        std::getline(fields, field, '\t');
        save.result = std::stoi(field);
        std::getline(fields, field, '\t');
        save.error = static_cast<DWORD>(std::stoul(field));
        while (std::getline(fields, field, '\t')) save.boxes.push_back(field);
        seen.push_back(std::move(save));
    }
    return seen;
}

TEST(TwoHosts, EachSaveOfOneTargetAtOnceGivesOneOrSaysWhy) {
    if (const std::optional<std::wstring> order = OrderFor(Order)) return CarryOut(*order);
    Modals().AllowBoxes();
    for (const bool withReader : {false, true}) {
        int saved = 0, refused = 0;
        for (const SaveKind& kind : SaveKinds()) {
            const std::string name = ToUtf8(kind.name) + (withReader ? " held open" : "");
            const Written mine = WrittenBy(kind, MySize), theirs = WrittenBy(kind, TheirSize);
            const WorkFolder folder, reports;
            const std::wstring target = folder.Path(kind.name);
            ASSERT_EQ(kind.save(folder.Path(), MySize), 1) << name;
            const HostOrder order = {kind.name, folder.Path(), TheirSize, SavesEach, reports.Path(L"other.txt")};
            std::vector<Seen> seen;
            {
                const FileHandle reader = withReader ? OpenFile(target.c_str(), L"rb") : nullptr;
                OtherHost other(Order, order.Text(), OtherHostTest);
                ASSERT_TRUE(other);
                while (!FileExists(order.Ready()) && !other.Ended(1)) continue;
                seen = SaveOver(kind, folder.Path(), MySize, SavesEach);
                ASSERT_TRUE(other.Ended(120000)) << name;
            }
            const std::vector<Seen> others = ReportOf(order);
            EXPECT_EQ(others.size(), std::size_t{SavesEach}) << name;
            seen.insert(seen.end(), others.begin(), others.end());
            for (const Seen& save : seen) {
                EXPECT_TRUE(save.result == 1 || save.ToldWhy(kind)) << name << " gave 0 and said nothing";
                // Neither writes over the target while the other does, so neither spoils what the other wrote.
                EXPECT_FALSE(ToldOfDamage(save)) << name << " was spoiled by the other host";
                ++(save.result == 1 ? saved : refused);
            }
            // Whatever the order of the two, the target holds one of them; the next save alone saves it and clears
            // up.
            const std::string left = kind.Content(target);
            EXPECT_TRUE(left == mine.content || left == theirs.content) << name << " is damaged";
            ASSERT_EQ(kind.save(folder.Path(), MySize), 1) << name;
            EXPECT_EQ(kind.Content(target) == mine.content, true) << name;
            EXPECT_THAT(folder.Names(), testing::ElementsAre(kind.name)) << name;
        }
        std::printf("saves of one target by two hosts at once%s: %d gave 1, %d gave 0\n",
                    withReader ? ", held open by a reader" : "", saved, refused);
    }
}

/// A small disk that another program fills while a save writes over a held target.
class FilledUnderASave : public SmallDisk {};

INSTANTIATE_TEST_SUITE_P(, FilledUnderASave, testing::Values("tmpfs", "btrfs"));

/// An old file longer than the new one, which holds bytes in its first block alone: writing over the rest takes
/// room on every disk, as it does on a disk that copies on write.
std::string WriteSparseOldFile(const std::wstring& path, std::int64_t size) {
    const std::string start(64 << 10, 'o');
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, start.data(), static_cast<DWORD>(start.size()), &written, nullptr);
    LARGE_INTEGER end{};
    end.QuadPart = size;
    SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
    return ReadBytes(path);
}

/// What a filled disk left of a held target that a save was writing over.
enum class Left { NewFile, OldFile, Damaged };

TEST_P(FilledUnderASave, TheSaveSaysWhatItLeftAndWhereTheNewContentIs) {
    Modals().AllowBoxes();
    // A disk that doesn't copy on write writes the first block over without new room, and is then damaged for sure.
    const bool surelyDamaged = std::string_view(GetParam()) == "tmpfs";
    constexpr int NewSize = Large * 2, Attempts = 6;
    std::map<Left, int> left;
    int partNew = 0;
    for (const SaveKind& kind : SaveKinds()) {
        const std::string name = ToUtf8(kind.name);
        const Written updated = WrittenBy(kind, NewSize);
        const std::wstring target = Folder() + kind.name;
        int damaged = 0;
        for (int attempt = 0; attempt < Attempts && damaged == 0; ++attempt) {
            const std::string old = WriteSparseOldFile(target, std::ssize(updated.bytes) + (256 << 10));
            const WorkFolder reports;
            const HostOrder order = {kind.name, Folder(), NewSize, 1, reports.Path(L"saver.txt")};
            std::wstring waiting;
            {
                const FileHandle reader = OpenFile(target.c_str(), L"rb");
                OtherHost saver(Order, order.Text(), OtherHostTest);
                ASSERT_TRUE(saver);
                // Its new file is marked read-only once the room has been checked, just before the target is
                // written over.
                waiting = NewFiles::Beside(target, saver.Id());
                while (!NewFiles::IsWaiting(waiting) && !saver.Ended()) continue;
                if (!saver.Ended()) {
                    saver.Pause();
                    LeaveRoom(0);
                    saver.Resume();
                }
                ASSERT_TRUE(saver.Ended(60000)) << name;
                RemoveFiller();
            }
            const std::vector<Seen> seen = ReportOf(order);
            ASSERT_EQ(seen.size(), 1u) << name;
            // Judged by what the save said, each claim checked: the old file whole, or the new content whole beside.
            const CString refusal = Format(L"生成文件%s时发生错误 !", target.c_str());
            const CString damage = Format(L"文件%s已损坏，新内容完整地保存在%s", target.c_str(), waiting.c_str());
            const auto said = [&](const CString& text, DWORD error) {
                return kind.reports ? seen[0].boxes == std::vector{ToUtf8(std::wstring(text.View()))}
                                    : seen[0].error == error;
            };
            const Left outcome = seen[0].result == 1                ? Left::NewFile
                                 : said(damage, ERROR_FILE_CORRUPT) ? Left::Damaged
                                                                    : Left::OldFile;
            ++left[outcome];
            if (outcome == Left::NewFile) {
                // It had written the target whole before the disk was full.
                EXPECT_EQ(kind.Content(target) == updated.content, true) << name;
            } else if (outcome == Left::OldFile) {
                EXPECT_TRUE(said(refusal, ERROR_DISK_FULL))
                    << name << " gave 0 and said " << testing::PrintToString(seen[0].boxes) << ", " << seen[0].error;
                EXPECT_EQ(ReadBytes(target) == old, true) << name << " said it kept the old file";
            } else {
                ++damaged;
                partNew += ReadBytes(target) != old;
                EXPECT_TRUE(NewFiles::IsWaiting(waiting)) << name;
                EXPECT_EQ(kind.Content(waiting) == updated.content, true) << name << " lost the new content";
                // With the room back, the next save saves the target whole and clears up.
                ASSERT_EQ(kind.save(Folder(), NewSize), 1) << name;
                EXPECT_EQ(kind.Content(target) == updated.content, true) << name;
            }
            EXPECT_THAT(Names(), testing::ElementsAre(kind.name)) << name;
        }
        if (surelyDamaged) {
            EXPECT_EQ(damaged, 1) << name << " always wrote the target whole before the disk was full";
        }
        DeleteFileW(target.c_str());
    }
    std::printf(
        "saves that a full %s met while they wrote over a held target left the new file %d, the old %d, "
        "a damaged target %d times, of which the target read part new %d\n",
        GetParam(), left[Left::NewFile], left[Left::OldFile], left[Left::Damaged], partNew);
}

}  // namespace
