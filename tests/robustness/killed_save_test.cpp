// A process that is killed while it saves leaves the old file or the new one whole, or the new one whole beside a
// target that it was writing over, which the next saves keep until the target is whole; one good save clears up.
//
// Each kill starts this program again to save one kind of file for ever, and kills it at a random moment, or, where a
// reader holds the target, while it writes over it. CORVANE_KILLS sets the kills of each kind with and without a
// reader: the default is a short run, and 13 makes a campaign of over 300.
#include <corvane/foundation/foundation.h>
#include <corvane/framework/core/win32.h>
#include <gmock/gmock.h>
#include <tests/robustness/other_host.h>
#include <tests/robustness/save_kinds.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <algorithm>
#include <map>
#include <random>

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

constexpr int OldSize = Large, NewSize = Large * 3 / 2;
constexpr wchar_t Target[] = L"CORVANE_SAVE_FOR_EVER", Kills[] = L"CORVANE_KILLS";

int KillsOfEachKind() {
    wchar_t text[16] = {};
    return GetEnvironmentVariableW(Kills, text, 16) ? std::max(1, _wtoi(text)) : 2;
}

/// The save of the other process: the kind's name, a tab and the folder.
[[noreturn]] void SaveForEver(const std::wstring& order) {
    const std::size_t tab = order.find(L'\t');
    const SaveKind& kind = SaveKindNamed(order.substr(0, tab));
    const std::wstring folder = order.substr(tab + 1);
    G_bDispYDXX = 0;
    for (int size = NewSize;; size = size == NewSize ? OldSize : NewSize) kind.save(folder, size);
}

std::vector<std::wstring> WaitingFiles(const WorkFolder& folder, const std::wstring& target) {
    std::vector<std::wstring> waiting;
    for (const std::wstring& name : folder.Names())
        if (name != target && (GetFileAttributesW(folder.Path(name).c_str()) & FILE_ATTRIBUTE_READONLY))
            waiting.push_back(name);
    return waiting;
}

/// Where a kill landed.
enum class Landed { Old, New, WaitingBesideWhole, WaitingBesideDamaged };

class Campaign {
public:
    explicit Campaign(const SaveKind& kind) : m_kind(kind) {}

    /// Starts the saver, and kills it at a random moment once it has begun, or as soon as it writes over the target.
    void KillWhileSaving(bool whileWritingOver) {
        const std::vector<std::wstring> before = m_folder.Names();
        const auto hasNewFile = [&] {
            return std::ranges::any_of(m_folder.Names(), [&](const std::wstring& name) {
                return std::ranges::find(before, name) == before.end();
            });
        };
        OtherHost saver(Target, std::wstring(m_kind.name) + L"\t" + m_folder.Path(), L"Saving.*");
        ASSERT_TRUE(saver);
        // A quick save may have its new file for too short a time to be seen, and one that writes none never does.
        const ULONGLONG late = GetTickCount64() + 10000;
        while (!hasNewFile() && GetTickCount64() < late) continue;
        EXPECT_FALSE(saver.Ended()) << "the saver ended by itself";
        if (whileWritingOver) {
            const ULONGLONG giveUp = GetTickCount64() + 2000;
            while (WaitingFiles(m_folder, m_kind.name).empty() && GetTickCount64() < giveUp) continue;
            // Spin for up to a fifth of a millisecond, so that kills fall all over the writing.
            LARGE_INTEGER start{}, now{}, frequency{};
            QueryPerformanceFrequency(&frequency);
            QueryPerformanceCounter(&start);
            const auto ticks = std::uniform_int_distribution<LONGLONG>(0, frequency.QuadPart / 5000)(m_random);
            do QueryPerformanceCounter(&now);
            while (now.QuadPart - start.QuadPart < ticks);
        } else {
            const auto delay = std::uniform_int_distribution<DWORD>(0, 80)(m_random);
            EXPECT_FALSE(saver.Ended(delay));
        }
        saver.Kill();
    }

    /// Kills a save, with or without a reader of the target, and checks what it left.
    void Kill(bool withReader) {
        const std::wstring target = m_folder.Path(m_kind.name);
        {
            const FileHandle reader = withReader ? OpenFile(target.c_str(), L"rb") : nullptr;
            KillWhileSaving(withReader && m_random() % 2 == 0);
        }
        const std::string left = m_kind.Content(target);
        const bool whole = left == m_old || left == m_new;
        const std::vector<std::wstring> waiting = WaitingFiles(m_folder, m_kind.name);
        const auto holdsNewContent = [&](const std::wstring& name) {
            const std::string content = m_kind.Content(m_folder.Path(name));
            return content == m_old || content == m_new;
        };
        EXPECT_TRUE(std::ranges::all_of(waiting, holdsNewContent)) << ToUtf8(m_kind.name);
        if (!whole) {
            ASSERT_FALSE(waiting.empty()) << ToUtf8(m_kind.name) << " is damaged, and no file waits beside it";
            // The next save that fails keeps the waiting file.
            const HANDLE locker =
                CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            EXPECT_EQ(m_kind.save(m_folder.Path(), OldSize), 0) << ToUtf8(m_kind.name);
            CloseHandle(locker);
            EXPECT_EQ(WaitingFiles(m_folder, m_kind.name), waiting) << ToUtf8(m_kind.name);
            EXPECT_TRUE(std::ranges::all_of(waiting, holdsNewContent)) << ToUtf8(m_kind.name);
        }
        ++landed[whole ? waiting.empty() ? left == m_old ? Landed::Old : Landed::New : Landed::WaitingBesideWhole
                       : Landed::WaitingBesideDamaged];

        // One good save, and the folder holds the target alone.
        ASSERT_EQ(m_kind.save(m_folder.Path(), OldSize), 1) << ToUtf8(m_kind.name);
        EXPECT_EQ(m_kind.Content(target) == m_old, true) << ToUtf8(m_kind.name);
        EXPECT_THAT(m_folder.Names(), testing::ElementsAre(m_kind.name));
    }

    void Start() {
        const WorkFolder roomy;
        ASSERT_EQ(m_kind.save(roomy.Path(), NewSize), 1);
        m_new = m_kind.Content(roomy.Path(m_kind.name));
        ASSERT_EQ(m_kind.save(m_folder.Path(), OldSize), 1);
        m_old = m_kind.Content(m_folder.Path(m_kind.name));
    }

    std::map<Landed, int> landed;

private:
    const SaveKind& m_kind;
    WorkFolder m_folder;
    std::string m_old, m_new;
    std::mt19937 m_random{std::random_device{}()};
};

TEST(Saving, AKilledProcessLeavesAWholeFile) {
    if (const std::optional<std::wstring> order = OrderFor(Target)) SaveForEver(*order);

    Modals().AllowBoxes();
    std::map<Landed, int> landed;
    for (const SaveKind& kind : SaveKinds()) {
        for (const bool withReader : {false, true}) {
            Campaign campaign(kind);
            campaign.Start();
            for (int kill = 0; kill < KillsOfEachKind(); ++kill) campaign.Kill(withReader);
            for (const auto& [where, count] : campaign.landed) landed[where] += count;
        }
    }
    std::printf(
        "kills that left the old file %d, the new file %d, a file waiting beside a whole target %d, "
        "beside a damaged one %d\n",
        landed[Landed::Old], landed[Landed::New], landed[Landed::WaitingBesideWhole],
        landed[Landed::WaitingBesideDamaged]);
}

}  // namespace
