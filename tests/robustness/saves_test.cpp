// Every save by path, on a disk with too little room and with its target held open by a reader.
#include <corvane/calculation/calculation.h>
#include <corvane/display/viewer/client_capture.h>
#include <corvane/display/viewer/metafile_export.h>
#include <corvane/drawing/document/binary/dxb.h>
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/foundation/foundation.h>
#include <corvane/view3d/field/chang.h>
#include <gmock/gmock.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

constexpr int Small = 10, Large = 2000;
constexpr char SmallDiskSize[] = "size=1m";

/// Saves a content of `size` records to its file in a folder.
struct Save {
    const wchar_t* name;
    std::function<int(const std::wstring& folder, int size)> save;
    /// Whether a failure to write in place is reported; the picture companion links no library that could.
    bool reports = true;
    /// What a fresh reader sees: the bytes, or for a drawing whose handles count on from save to save, its lines.
    std::string Content(const std::wstring& folder) const;
};

DXF& DrawingOf(int lines) {
    static DXF drawing;
    drawing.New_MemDxf();
    for (int i = 0; i < lines; ++i) drawing.Write_Line(i, 0, 0, i, Large, 0, 1, L"0", L"7", L"BYLAYER");
    return drawing;
}

struct Data : CYdDataBase {
    Data() {
        m_strFileName = L"m";
        m_nJss = 1;
    }
    int OnReadFile(const wchar_t*) override { return 1; }
    int OnWriteFile(const wchar_t*) override { return 1; }
};

struct Book : CJiSuanBase {
    explicit Book(int lines) : lines(lines) {}
    int MakeJianTu(int, CBase_SGT*, CChang*) override { return NoSketch; }
    int MakeJiSuanShu(int, CRTF* writer) override {
        for (int i = 0; i < lines; ++i) writer->InsertText(L"Line %d of the book\n", i);
        return 1;
    }
    int lines;
};

int SaveField(const std::wstring& path, int triangles) {
    CChang field;
    for (int i = 0; i < triangles; ++i) {
        const auto x = static_cast<float>(i);
        CFPoint corners[] = {{x, 0, x}, {x + 1, 0, x}, {x, 1, x}};
        field.AddTri(corners);
    }
    return field.SaveData(path.c_str());
}

int SaveSections(const std::wstring& path, int sections) {
    G_strWorkPath = L"";
    CDataBaseFile file;
    if (!file.Open_File(path.c_str(), CDataBaseFile::IO_WRITE)) return 0;
    file.Write_FileVersion(L"V1");
    for (int i = 0; i < sections; ++i) {
        file.Begin_Segment(L"Item%d", i);
        file.Write_Item(L"first", L"%d,1,2,3", i);
        file.Write_Item(L"second", L"%d", i * 2);
        file.End_Segment();
    }
    return file.Close_File();
}

/// As the viewer saves what it shows.
int SavePicture(const std::wstring& path, int size) {
    const int side = size == Small ? 8 : 256;
    Canvas dc(side, side);
    for (int y = 0; y < side; ++y) dc.FillSolidRect(0, y, side, 1, RGB(y, 255 - y, y / 2));
    return CRoZiz().SavePic(path.c_str(), dc, {0, 0, side, side});
}

int SaveBitmap(const std::wstring& path, int size) {
    Canvas dc(1, 1);
    CBitmap bitmap;
    const int side = size == Small ? 8 : 256;
    bitmap.Attach(::CreateBitmap(side, side, 1, 32, nullptr));
    CClientCapture capture;
    return capture.Capture(&dc, bitmap) && capture.WriteDIB(path.c_str());
}

const Save Saves[] = {
    {L"r12.dxf", [](const std::wstring& folder,
                    int size) { return DrawingOf(size).Write_MemDxf_To_File((folder + L"r12.dxf").c_str(), 1); }},
    {L"2000.dxf", [](const std::wstring& folder,
                     int size) { return DrawingOf(size).Write_MemDxf_To_File2000((folder + L"2000.dxf").c_str()); }},
    {L"binary.dxb",
     [](const std::wstring& folder, int size) { return SaveDxb(&DrawingOf(size), (folder + L"binary.dxb").c_str()); }},
    {L"drawing.wmf",
     [](const std::wstring& folder, int size) {
         float w = 1000, h = 1000;
         return CreateMetaFileW(&DrawingOf(size), (folder + L"drawing.wmf").c_str(), w, h, 0, 0, 0);
     }},
    {L"capture.bmp", [](const std::wstring& folder, int size) { return SaveBitmap(folder + L"capture.bmp", size); }},
    {L"picture.bmp", [](const std::wstring& folder, int size) { return SavePicture(folder + L"picture.bmp", size); },
     false},
    {L"m_jss_01.rtf",
     [](const std::wstring& folder, int size) {
         G_strWorkPath = folder.c_str();
         Data data;
         return Book(size).WriteJiSuanShu(&data, 0);
     }},
    {L"book.rtf",
     [](const std::wstring& folder, int size) {
         CRTF writer;
         writer.Open((folder + L"book.rtf").c_str());
         for (int i = 0; i < size; ++i) writer.InsertText(L"Line %d of the book\n", i);
         writer.Close();
         return int{writer.IsComplete()};
     }},
    {L"field.chg", [](const std::wstring& folder, int size) { return SaveField(folder + L"field.chg", size); }},
    {L"data.dbf", [](const std::wstring& folder, int size) { return SaveSections(folder + L"data.dbf", size); }},
};

std::string Save::Content(const std::wstring& folder) const {
    const std::wstring path = folder + name;
    if (!path.ends_with(L".dxf")) return ReadBytes(path);
    DXF drawing;
    if (!drawing.Read_FileDxf_To_Mem(path.c_str())) return "unreadable";
    return std::to_string(drawing.m_EntityList.GetCount()) + " lines";
}

struct Written {
    std::string content;
    std::int64_t bytes;
};

/// What a save of each size writes, in a folder with room enough.
Written WrittenBy(const Save& save, int size) {
    const WorkFolder roomy;
    EXPECT_EQ(save.save(roomy.Path(), size), 1) << ToUtf8(save.name);
    return {save.Content(roomy.Path()), std::ssize(roomy.Read(save.name))};
}

/// A small disk of its own. Mounting it takes root, or sudo without a password, which `./dev test` asks for first.
class SmallDisk : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_path);
        for (const std::vector<std::string>& asUser : {std::vector<std::string>{}, {"sudo", "-n"}}) {
            if (Succeeded(RunAs(asUser, {"mount", "-t", "tmpfs", "-o", SmallDiskSize, "tmpfs", UnixPath(m_path)}))) {
                m_unmountAs = asUser;
                m_mounted = true;
                return;
            }
        }
        FAIL() << "a tmpfs of " << SmallDiskSize << " can't be mounted on " << UnixPath(m_path)
               << ": run the test as root, or after sudo -v";
    }
    void TearDown() override {
        if (m_mounted) RunAs(m_unmountAs, {"umount", UnixPath(m_path)});
    }

    std::wstring Folder() const { return m_path; }
    /// Fills the disk, then gives back about `room` bytes.
    void LeaveRoom(std::int64_t room) {
        const HANDLE file =
            CreateFileW((m_path + L"filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        const std::string block(4096, 'x');
        DWORD written = 0;
        while (WriteFile(file, block.data(), 4096, &written, nullptr) && written == 4096) continue;
        LARGE_INTEGER size{};
        GetFileSizeEx(file, &size);
        size.QuadPart = std::max<std::int64_t>(0, size.QuadPart - room);
        SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
        SetEndOfFile(file);
        CloseHandle(file);
    }
    void RemoveFiller() { DeleteFileW((m_path + L"filler").c_str()); }
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            if (entry.path().filename() != L"filler") names.push_back(entry.path().filename());
        return names;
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

TEST_F(SmallDisk, TooLittleRoomFailsAndKeepsTheEarlierFile) {
    for (const Save& save : Saves) {
        const Written old = WrittenBy(save, Small), updated = WrittenBy(save, Large);
        ASSERT_EQ(save.save(Folder(), Small), 1) << ToUtf8(save.name);
        for (const std::int64_t room : {std::int64_t{0}, updated.bytes / 2}) {
            LeaveRoom(room);
            EXPECT_EQ(save.save(Folder(), Large), 0) << ToUtf8(save.name) << " with room for " << room;
            RemoveFiller();
            EXPECT_EQ(save.Content(Folder()) == old.content, true) << ToUtf8(save.name) << " with room for " << room;
            EXPECT_THAT(Names(), testing::ElementsAre(save.name));
        }
        DeleteFileW((Folder() + save.name).c_str());
    }
}

TEST_F(SmallDisk, ATargetHeldOpenIsWrittenInPlaceOnlyWhereItFits) {
    Modals().AllowBoxes();
    for (const Save& save : Saves) {
        const Written old = WrittenBy(save, Small), updated = WrittenBy(save, Large);
        ASSERT_EQ(save.save(Folder(), Small), 1) << ToUtf8(save.name);
        {
            const FileHandle reader = OpenFile((Folder() + save.name).c_str(), L"rb");
            LeaveRoom(updated.bytes * 3 / 2);
            EXPECT_EQ(save.save(Folder(), Large), 0) << ToUtf8(save.name);
            RemoveFiller();
        }
        EXPECT_EQ(save.Content(Folder()) == old.content, true) << ToUtf8(save.name);
        EXPECT_THAT(Names(), testing::ElementsAre(save.name));
        DeleteFileW((Folder() + save.name).c_str());
    }
}

class HeldOpen : public testing::Test {
protected:
    WorkFolder folder;
};

TEST_F(HeldOpen, AReaderThatSharesTheFileSeesTheNewContent) {
    for (const Save& save : Saves) {
        const Written updated = WrittenBy(save, Large);
        ASSERT_EQ(save.save(folder.Path(), Small), 1) << ToUtf8(save.name);
        {
            const FileHandle reader = OpenFile(folder.Path(save.name).c_str(), L"rb");
            EXPECT_EQ(save.save(folder.Path(), Large), 1) << ToUtf8(save.name);
        }
        EXPECT_EQ(save.Content(folder.Path()) == updated.content, true) << ToUtf8(save.name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(save.name));
        DeleteFileW(folder.Path(save.name).c_str());
    }
}

TEST_F(HeldOpen, AReaderThatLocksTheFileOutMakesTheSaveSaySo) {
    for (const Save& save : Saves) {
        const Written old = WrittenBy(save, Small);
        ASSERT_EQ(save.save(folder.Path(), Small), 1) << ToUtf8(save.name);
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
        EXPECT_EQ(save.Content(folder.Path()) == old.content, true) << ToUtf8(save.name);
        EXPECT_THAT(folder.Names(), testing::ElementsAre(save.name));
        DeleteFileW(folder.Path(save.name).c_str());
    }
}

}  // namespace
