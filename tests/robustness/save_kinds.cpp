// Every kind of save by path, the companions' and the streamed drawing's included.
#include <corvane/calculation/calculation.h>
#include <corvane/display/viewer/client_capture.h>
#include <corvane/display/viewer/metafile_export.h>
#include <corvane/drawing/document/binary/dxb.h>
#include <corvane/drawing/document/builder/builder.h>
#include <corvane/drawing/document/dxf.h>
#include <corvane/drawing/document/pictures/picture.h>
#include <corvane/foundation/foundation.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/view3d/field/chang.h>
#include <tests/robustness/save_kinds.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <algorithm>
#include <cstring>

namespace Corvane::Testing {
namespace {

// Writes one file of each kind at a chosen size and reduces it to something comparable. The table
// Kinds pairs a file name with a function that takes a folder and a size; the helpers above it
// build the contents, with more lines, triangles, sections or pixels for a larger size.
// SaveWatched runs a row and records its result, error code and message boxes, while WrittenBy
// expects success in a fresh folder and returns the file's Content and raw bytes. Several rows
// share static or global state, so saves are not independent enough to run at once.
DXF& DrawingOf(int lines) {
    static DXF drawing;
    // The one static drawing is started anew here, so a reference from an earlier call shows the
    // new lines too.
    drawing.New_MemDxf();
    for (int i = 0; i < lines; ++i) drawing.Write_Line(i, 0, 0, i, Large, 0, 1, L"0", L"7", L"BYLAYER");
    return drawing;
}

int StreamDrawing(const std::wstring& path, int lines) {
    DXF drawing;
    // The steps must succeed in this order, since entities follow the tables in the file; the
    // first failure gives 0. After that only Close reports whether the drawing was written.
    if (!drawing.New(path.c_str()) || !drawing.Write_Tables() || !drawing.Begin_Entity()) return 0;
    for (int i = 0; i < lines; ++i) drawing.Write_Line(i, 0, 0, i, Large, 0, 1, L"0", L"7", L"BYLAYER");
    return drawing.Close();
}

struct Data : CYdDataBase {
    Data() {
        // WriteJiSuanShu is given no file name, so this name and the number below have to agree
        // with m_jss_01.rtf in the table.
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
        // Each triangle has its own place and height: for i = 2 the corners are (2, 0, 2), (3, 0,
        // 2) and (2, 1, 2).
        CFPoint corners[] = {{x, 0, x}, {x + 1, 0, x}, {x, 1, x}};
        field.AddTri(corners);
    }
    return field.SaveData(path.c_str());
}

int SaveSections(const std::wstring& path, int sections) {
    // This global is also set by the m_jss_01.rtf row. Each of the two sets it before its own
    // work, so neither depends on which ran earlier.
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

int SideOf(int size) {
    // Multiplying first matters, as size / Large alone would be 0 for any size below Large. Large
    // itself gives 256, and twice Large or more gives 512.
    return size <= Small ? 8 : std::min(256 * size / Large, 512);
}

/// As the viewer saves what it shows.
int SavePicture(const std::wstring& path, int size) {
    const int side = SideOf(size);
    Canvas dc(side, side);
    // Each row gets its own colour. RGB keeps only the low byte of each part, so on a side of 512
    // row 300 becomes (44, 211, 150).
    for (int y = 0; y < side; ++y) dc.FillSolidRect(0, y, side, 1, RGB(y, 255 - y, y / 2));
    return CRoZiz().SavePic(path.c_str(), dc, {0, 0, side, side});
}

int SaveBitmap(const std::wstring& path, int size) {
    Canvas dc(1, 1);
    CBitmap bitmap;
    const int side = SideOf(size);
    // Attach hands the handle to the CBitmap, which deletes it at the end. At a side of 256 and 32
    // bits per pixel the image takes 262144 bytes.
    bitmap.Attach(::CreateBitmap(side, side, 1, 32, nullptr));
    CClientCapture capture;
    // The && skips writing when the capture fails, and turns any nonzero result into the 1 that
    // WrittenBy expects.
    return capture.Capture(&dc, bitmap) && capture.WriteDIB(path.c_str());
}

/// As a book embeds a formula.
int SaveFormula(const std::wstring& path, int terms) {
    using Typesetter = int(__cdecl*)(const char* formula, const char* path, float* width, float* height);
    static const auto typeset = reinterpret_cast<Typesetter>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"QvFormula.dll"), "StringToEMFFormula")));
    std::string formula = "x";
    // Forty units of size make one term: 400 adds ten, from a_{0} to a_{9}, and anything below 40
    // leaves just x.
    for (int i = 0; i < terms / 40; ++i) formula += "+a_{" + std::to_string(i) + "}^2";
    float width = 0, height = 0;
    return typeset(formula.c_str(), WideToAnsi(path).c_str(), &width, &height);
}

std::wstring In(const std::wstring& folder, const wchar_t* name) {
    // No separator is inserted, so the folder has to end with one.
    return folder + name;
}

// The name is more than a label: WrittenBy opens the file by it and Content chooses its comparison
// by the extension, so it must equal the name that the row's function writes.
const SaveKind Kinds[] = {
    {L"r12.dxf", [](const std::wstring& folder,
                    int size) { return DrawingOf(size).Write_MemDxf_To_File(In(folder, L"r12.dxf").c_str(), 1); }},
    {L"2000.dxf", [](const std::wstring& folder,
                     int size) { return DrawingOf(size).Write_MemDxf_To_File2000(In(folder, L"2000.dxf").c_str()); }},
    {L"stream.dxf",
     [](const std::wstring& folder, int size) { return StreamDrawing(In(folder, L"stream.dxf"), size); }},
    {L"binary.dxb",
     [](const std::wstring& folder, int size) { return SaveDxb(&DrawingOf(size), In(folder, L"binary.dxb").c_str()); }},
    {L"drawing.wmf",
     [](const std::wstring& folder, int size) {
         float w = 1000, h = 1000;
         return CreateMetaFileW(&DrawingOf(size), In(folder, L"drawing.wmf").c_str(), w, h, 0, 0, 0);
     }},
    {L"capture.bmp", [](const std::wstring& folder, int size) { return SaveBitmap(In(folder, L"capture.bmp"), size); }},
    {L"picture.bmp",
     [](const std::wstring& folder, int size) { return SavePicture(In(folder, L"picture.bmp"), size); }},
    {L"formula.emf", [](const std::wstring& folder, int size) { return SaveFormula(In(folder, L"formula.emf"), size); },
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
         writer.Open(In(folder, L"book.rtf").c_str());
         for (int i = 0; i < size; ++i) writer.InsertText(L"Line %d of the book\n", i);
         writer.Close();
         // The results of the single insertions are not looked at; completeness is asked once,
         // after Close.
         return int{writer.IsComplete()};
     }},
    {L"field.chg", [](const std::wstring& folder, int size) { return SaveField(In(folder, L"field.chg"), size); }},
    {L"data.dbf", [](const std::wstring& folder, int size) { return SaveSections(In(folder, L"data.dbf"), size); }},
};

/// The kinds and sizes of an enhanced metafile's records, up to its last: the system leaves some bytes in them unset.
std::string MetafileRecords(const std::string& bytes) {
    std::string records;
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        std::uint32_t kind = 0, size = 0;
        std::memcpy(&kind, bytes.data() + at, 4);
        std::memcpy(&size, bytes.data() + at + 4, 4);
        // A size below 8 cannot even hold the two fields just read, and a size of 0 would keep the
        // loop in place for ever. The last test keeps the next step inside the data.
        if (size < 8 || size % 4 || size > bytes.size() - at) return "damaged";
        records += std::to_string(kind) + ":" + std::to_string(size) + " ";
        at += size;
        // The end record must also end the file. A header of 108 bytes and an end record of 20 in
        // a file of 128 give "1:108 14:20 "; one byte more gives "damaged".
        if (kind == EMR_EOF) return at == bytes.size() ? records : "damaged";
    }
    return "unfinished";
}

}  // namespace

std::string SaveKind::Content(const std::wstring& path) const {
    const std::wstring_view kind = name;
    if (kind.ends_with(L".emf")) return MetafileRecords(ReadBytes(path));
    if (!kind.ends_with(L".dxf")) return ReadBytes(path);
    DXF drawing;
    std::string bytes = ReadBytes(path);
    // For an empty file the search gives npos, and npos + 1 wraps to 0, so the erase is harmless
    // and the EOF test below answers "unreadable".
    bytes.erase(bytes.find_last_not_of("\r\n") + 1);
    if (!bytes.ends_with("EOF") || !drawing.Read_FileDxf_To_Mem(path.c_str())) return "unreadable";
    return std::to_string(drawing.m_EntityList.GetCount()) + " lines";
}

Seen SaveWatched(const SaveKind& kind, const std::wstring& folder, int size) {
    const std::size_t boxes = Modals().Seen().size();
    // Clearing the code first keeps an older error from being blamed on this save. It is read back
    // straight after the save, before the conversions below can change it.
    SetLastError(0);
    Seen save;
    save.result = kind.save(folder, size);
    save.error = GetLastError();
    for (std::size_t box = boxes; box < Modals().Seen().size(); ++box)
        save.boxes.push_back(ToUtf8(Modals().Seen()[box].text));
    return save;
}

Written WrittenBy(const SaveKind& save, int size) {
    const WorkFolder roomy;
    // A failed expectation does not stop the function, so the file is read even after a save that
    // failed.
    EXPECT_EQ(save.save(roomy.Path(), size), 1) << ToUtf8(save.name);
    return {save.Content(roomy.Path(save.name)), roomy.Read(save.name)};
}

std::span<const SaveKind> SaveKinds() {
    return Kinds;
}

const SaveKind& SaveKindNamed(const std::wstring& name) {
    // The result of the search is dereferenced directly, so the name must be one of those in
    // Kinds.
    return *std::ranges::find_if(Kinds, [&](const SaveKind& kind) { return name == kind.name; });
}

}  // namespace Corvane::Testing
