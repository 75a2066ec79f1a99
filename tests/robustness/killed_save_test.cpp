// A process that is killed while it saves a drawing leaves the old file or the new one, and the next save clears up.
#include <corvane/drawing/document/binary/dxb.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/framework/core/win32.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>

#include <algorithm>

using namespace Corvane::Testing;

namespace {

constexpr int OldLines = 2000, NewLines = 3000, Kills = 4;
constexpr wchar_t Target[] = L"CORVANE_SAVE_FOR_EVER";

bool IsBinary(const std::wstring& path) {
    return path.ends_with(L".dxb");
}

void Fill(DXF& drawing, int lines) {
    drawing.New_MemDxf();
    for (int i = 0; i < lines; ++i) drawing.Write_Line(i, 0, 0, i, 1, 0, 1, L"0", L"7", L"BYLAYER");
}

int Save(DXF& drawing, const std::wstring& path) {
    if (IsBinary(path)) return SaveDxb(&drawing, path.c_str());
    return path.ends_with(L"2000.dxf") ? drawing.Write_MemDxf_To_File2000(path.c_str())
                                       : drawing.Write_MemDxf_To_File(path.c_str(), 1);
}

/// Starts this program again to save to the path for ever, and kills it while it has a file half written.
void KillWhileSaving(const WorkFolder& folder, const std::wstring& path, DWORD delay) {
    const std::vector<std::wstring> before = folder.Names();
    const auto hasNewFile = [&] {
        return std::ranges::any_of(
            folder.Names(), [&](const std::wstring& name) { return std::ranges::find(before, name) == before.end(); });
    };
    SetEnvironmentVariableW(Target, path.c_str());
    std::wstring command = L"\"" + BuildPath(L"bin\\killed_save_test.exe") + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION saver{};
    ASSERT_TRUE(
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &saver));
    while (!hasNewFile() && WaitForSingleObject(saver.hProcess, 1) == WAIT_TIMEOUT) continue;
    EXPECT_EQ(WaitForSingleObject(saver.hProcess, delay), DWORD{WAIT_TIMEOUT});
    TerminateProcess(saver.hProcess, 1);
    WaitForSingleObject(saver.hProcess, INFINITE);
    CloseHandle(saver.hThread);
    CloseHandle(saver.hProcess);
}

TEST(Saving, AKilledProcessLeavesAWholeDrawing) {
    DXF drawing;
    if (wchar_t target[MAX_PATH]; GetEnvironmentVariableW(Target, target, MAX_PATH)) {
        for (Fill(drawing, NewLines);;) ASSERT_EQ(Save(drawing, target), 1);
    }

    for (const wchar_t* name : {L"r12.dxf", L"2000.dxf", L"binary.dxb"})
        for (const DWORD delay : {0, 40}) {
            const WorkFolder folder;
            const std::wstring path = folder.Path(name);
            Fill(drawing, OldLines);
            ASSERT_EQ(Save(drawing, path), 1);
            for (int kill = 0; kill < Kills; ++kill) {
                KillWhileSaving(folder, path, delay);
                ASSERT_EQ(
                    IsBinary(path) ? LoadDxb(&drawing, path.c_str(), 1) : drawing.Read_FileDxf_To_Mem(path.c_str()), 1);
                const int lines = drawing.m_EntityList.GetCount();
                EXPECT_TRUE(lines == OldLines || lines == NewLines) << name << " has " << lines;
            }
            Fill(drawing, OldLines);
            ASSERT_EQ(Save(drawing, path), 1);
            EXPECT_THAT(folder.Names(), testing::ElementsAre(name));
        }
}

}  // namespace
