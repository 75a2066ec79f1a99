// Saving, finding and comparing files, and shared memory.
#include <corvane/foundation/files/binary_reader.h>
#include <corvane/foundation/files/file_tools.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/foundation/files/saving_steps.h>
#include <corvane/foundation/files/shared_memory_file.h>
#include <corvane/foundation/files/stream_buffer.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/startup/resource_switch.h>
#include <corvane/framework/core/file.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <shlobj.h>
#include <tlhelp32.h>

#include <span>

namespace Corvane {
namespace {

using Testing::Modals;

class Files : public testing::Test {
protected:
    CString Path(const wchar_t* name = L"") const { return m_folder.Path(name); }

    Testing::WorkFolder m_folder;
};

TEST_F(Files, AChosenFolderEndsWithOneSeparator) {
    Modals().AnswerDialog(IDCANCEL);
    EXPECT_STREQ(SelectPath(nullptr, L"目录"), L"");
    for (const auto& [chosen, expected] : {std::pair{L"C:\\", L"C:\\"}, {L"C:\\windows", L"C:\\windows\\"}}) {
        Modals().AnswerDialog([folder = chosen](HWND dialog) {
            SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder));
            Testing::PressButton(dialog, IDOK);
        });
        EXPECT_EQ(SelectPath(nullptr, L"目录").CompareNoCase(expected), 0) << expected;
    }
}

TEST_F(Files, OnlyACommitOfSoundWritesReplacesAFile) {
    m_folder.Write(L"图.dxf", "old");
    std::fputs("abandoned", ReplacingFile(Path(L"图.dxf"), L"wb").Stream());
    ReplacingFile failed(Path(L"图.dxf"), L"rb");
    std::fputc('x', failed.Stream());
    Modals().AnswerBox();
    EXPECT_FALSE(failed.Commit());
    EXPECT_EQ(Modals().Last().text, L"生成文件" + Path(L"图.dxf") + L"时发生错误 !");
    EXPECT_EQ(m_folder.Read(L"图.dxf"), "old");

    ReplacingFile file(Path(L"图.dxf"), L"wb");
    std::fputs("new", file.Stream());
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(m_folder.Read(L"图.dxf"), "new");
    EXPECT_THAT(m_folder.Names(), testing::ElementsAre(L"图.dxf"));
    for (const CString& path : {Path(), Path(L"missing\\a"), CString()}) EXPECT_FALSE(ReplacingFile(path, L"wb"));
}

/// A process that runs beside this one.
DWORD OtherProcess() {
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    for (BOOL found = Process32FirstW(snapshot, &entry); found; found = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID != GetCurrentProcessId() && entry.th32ProcessID != 0) break;
    CloseHandle(snapshot);
    return entry.th32ProcessID;
}

TEST_F(Files, ASaveRemovesOnlyWhatEarlierSavesOfItsTargetLeft) {
    // Processes have numbers that four divides, so those left by odd numbers have ended.
    const std::wstring running = NewFiles::Beside(L"图.dxf", OtherProcess()),
                       mine = NewFiles::Beside(L"图.dxf", GetCurrentProcessId(), 5);
    const std::wstring removed[] = {L"图.dxf~corvane-1F5.tmp", L"图.dxf~corvane-B-2.tmp", L"图.DXF~corvane-D.tmp"};
    const std::wstring kept[] = {L"图.dxf~1F4.tmp",
                                 L"图.DXF~2024.TMP",
                                 L"图.dxf~BEEF.tmp",
                                 L"图.dxf~corvane-e.tmp",
                                 L"图.dxf~CORVANE-F.tmp",
                                 L"图.dxf~corvane-9.TMP",
                                 L"图.dxf~corvane-note.tmp",
                                 L"图.dxf~corvane-F-0.tmp",
                                 L"图.dxf.tmp",
                                 L"图.dx~corvane-1F5.tmp",
                                 L"other.dxf~corvane-1F5.tmp",
                                 running,
                                 mine};
    for (const auto& names : {std::span<const std::wstring>(removed), std::span<const std::wstring>(kept)})
        for (const std::wstring& name : names) m_folder.Write(name, "left");
    SetFileAttributesW(Path(L"图.dxf~BEEF.tmp"), FILE_ATTRIBUTE_READONLY);
    // A save of this process that still runs holds its file open.
    const FileHandle open = OpenFile(Path(mine.c_str()), L"ab");
    for (int save = 0; save < 2; ++save) {
        ReplacingFile file(Path(L"图.dxf"), L"wb");
        std::fputs("new", file.Stream());
        EXPECT_TRUE(file.Commit());
    }
    std::vector<std::wstring> left(std::begin(kept), std::end(kept));
    left.push_back(L"图.dxf");
    EXPECT_THAT(m_folder.Names(), testing::UnorderedElementsAreArray(left));
    SetFileAttributesW(Path(L"图.dxf~BEEF.tmp"), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Files, ANewFileThatWaitsBesideADamagedTargetIsKeptUntilTheTargetIsWhole) {
    m_folder.Write(L"图.dxf", "half new, half old");
    // Left by saves that were writing over a target held open: the target is whole for the second alone.
    for (const auto& [name, bytes] :
         {std::pair{L"图.dxf~corvane-7.tmp", "new"}, {L"图.dxf~corvane-9.tmp", "half new, half old"}}) {
        m_folder.Write(name, bytes);
        SetFileAttributesW(Path(name), FILE_ATTRIBUTE_READONLY);
    }
    ReplacingFile failed(Path(L"图.DXF"), L"rb");
    std::fputc('x', failed.Stream());
    Modals().AnswerBox();
    EXPECT_FALSE(failed.Commit());
    EXPECT_THAT(m_folder.Names(), testing::ElementsAre(L"图.dxf", L"图.dxf~corvane-7.tmp"));
    EXPECT_EQ(m_folder.Read(L"图.dxf~corvane-7.tmp"), "new");

    ReplacingFile file(Path(L"图.dxf"), L"wb");
    std::fputs("newer", file.Stream());
    EXPECT_TRUE(file.Commit());
    EXPECT_THAT(m_folder.Names(), testing::ElementsAre(L"图.dxf"));
    EXPECT_EQ(m_folder.Read(L"图.dxf"), "newer");
}

TEST_F(Files, ACountIsCheckedAgainstTheFile) {
    m_folder.Write(L"a", std::string("\2\0\0\0abcd", 8));
    EXPECT_EQ(BinaryReader(OpenFile(Path(L"a"), L"rb").get()).ReadCount(2), 2);
    const FileHandle file = OpenFile(Path(L"a"), L"rb");
    BinaryReader reader(file.get());
    EXPECT_EQ(reader.ReadCount(3), 0);
    EXPECT_EQ(reader.Read<char>(), 0);
    EXPECT_FALSE(reader.Ok());
}

TEST_F(Files, WorkFolderFailuresAreReported) {
    G_strWorkPath = Path();
    EXPECT_EQ(open_file_no_comment(L"a", L"rt"), nullptr);
    Modals().AnswerBox();
    EXPECT_EQ(open_file(L"a", L"rt"), nullptr);
    EXPECT_EQ(Modals().Last().text, L"打不开文件: a");
    EXPECT_EQ(YD_ERROR_CODE, 301);

    m_folder.Write(L"a", "1");
    EXPECT_TRUE(CopyFile_InWorkPath(L"a", L"b"));
    Modals().AnswerBox();
    RenameFile_InWorkPath(L"a", L"b");
    EXPECT_EQ(Modals().Last().text, L"生成文件" + m_folder.Path(L"b") + L"时发生错误 !");
    RemoveFile_InWorkPath(L"b");
    RenameFile_InWorkPath(L"a", L"b");
    EXPECT_THAT(m_folder.Names(), testing::ElementsAre(L"b"));
}

TEST_F(Files, APatternWithAFolderActsOnTheFilesFound) {
    ASSERT_TRUE(MakeDirectory(Path(L"old\\copy\\")));
    m_folder.Write(L"a.dat", "parent");
    m_folder.Write(L"old\\a.dat", "found");
    copy_files(Path(), Path(L"old\\copy\\"), L"old\\*.dat");
    copy_files(Path(), Path(L"old\\copy\\"), L"*.dat");
    EXPECT_EQ(m_folder.Read(L"old\\copy\\a.dat"), "found");
    EXPECT_EQ(remove_files(Path(), L"old\\*.dat"), 1);
    EXPECT_EQ(remove_files(Path(), L"old\\*.dat"), 0);
    EXPECT_EQ(if_file_exist(Path(L"a.dat")), 1);
}

TEST_F(Files, FoldersAreMadeUpToTheLastSeparator) {
    EXPECT_EQ(MakeMutDir(Path(L"a\\b\\c")), 0);
    EXPECT_EQ(MakeMutDir(Path(L"a\\b")), 1);
    EXPECT_EQ(MakeMutDir(Path(L"a\\b\\c\\")), 1);
    m_folder.Write(L"file", "");
    EXPECT_EQ(MakeDirectory(Path(L"file")), 0);
    EXPECT_EQ(MakeDirectory(L"C:\\"), 1);
    EXPECT_STREQ(ConfirmFileExt(L"c:\\a.b\\图.dxf", L"wmf"), L"C:\\A.B\\图.WMF");
    EXPECT_STREQ(ConfirmFileExt(L"c:\\a.b\\x", L""), L"C:\\A.B\\X");
}

TEST_F(Files, UnreadableFilesAreNotEqual) {
    const std::string head(5000, 'x');
    m_folder.Write(L"a", head + "1");
    m_folder.Write(L"b", head + "1");
    m_folder.Write(L"c", head + "2");
    EXPECT_EQ(FileCompare(Path(L"a"), Path(L"b")), 1);
    EXPECT_EQ(FileCompare(Path(L"a"), Path(L"c")), 0);
    EXPECT_EQ(FileCompare(Path(L"a"), Path(L"y")), 0);
    EXPECT_EQ(FileCompare(Path(L"x"), Path(L"y")), 1);
    const CFile lockA(Path(L"a"), CFile::shareExclusive), lockC(Path(L"c"), CFile::shareExclusive);
    EXPECT_EQ(FileCompare(Path(L"a"), Path(L"c")), 0);
}

TEST_F(Files, AMissingResourceLeavesTheTargetAlone) {
    m_folder.Write(L"a", "old");
    const ResourceManager library(L"Corvane");
    EXPECT_EQ(SaveResouceDataToFile(L"#5", L"MISSING", Path(L"a")), 0);
    EXPECT_EQ(m_folder.Read(L"a"), "old");

    const HMODULE module = GetModuleHandleW(L"Corvane.dll");
    EXPECT_EQ(SaveResouceDataToFile(L"#5", L"#32727", Path(L"a")), 1);
    EXPECT_EQ(m_folder.Read(L"a").size(), 2 + SizeofResource(module, FindResourceW(module, L"#32727", RT_DIALOG)));
}

TEST(SharedMemory, NothingReachesBeyondTheArea) {
    CQvMemFile file, other;
    char bytes[100] = {};
    ASSERT_EQ(file.Create(L"corvane-bounds", 100), 1);
    file.fseek(10, SEEK_END);
    EXPECT_EQ(file.fwrite(bytes, 11, 1), 0u);
    EXPECT_EQ(file.fwrite(bytes, 0x80000001u, 2), 0u);
    EXPECT_EQ(file.ftell(), 90);
    EXPECT_EQ(file.fread(bytes, 5, 2), 10u);

    EXPECT_EQ(other.Create(L"corvane-bounds", 1 << 20), 0);
    EXPECT_EQ(other.fread(bytes, 1, 1), 0u);
    ASSERT_EQ(other.Open(L"corvane-bounds"), 1);
    other.fseek(0, SEEK_END);
    EXPECT_EQ(other.ftell(), 100);

    const HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, L"corvane-bounds");
    auto* const sizeWord = static_cast<int*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    *sizeWord = 1 << 20;
    EXPECT_EQ(other.Open(L"corvane-bounds"), 0);
    UnmapViewOfFile(sizeWord);
    CloseHandle(mapping);
    file.Close();
    EXPECT_EQ(other.Open(L"corvane-bounds"), 0);
}

TEST(StreamBuffer, ANullStreamIsNoFile) {
    char bytes[4] = {};
    EXPECT_FALSE(CarriesUtf16(nullptr));
    EXPECT_EQ(ExactPosition(nullptr), -1);
    EXPECT_EQ(ReadUntranslated(nullptr, 0, bytes, sizeof bytes), 0u);
}

}  // namespace
}  // namespace Corvane
