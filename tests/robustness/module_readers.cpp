// The files of a calculation module.
#include <corvane/calculation/calculation.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/framework/core/ansi.h>
#include <tests/robustness/readers.h>

namespace Corvane::Testing {
namespace {

struct ModuleData : CYdDataBase {
    int OnReadFile(const wchar_t*) override { return 1; }
    int OnWriteFile(const wchar_t*) override { return 1; }
};

Seeds DataFileSeeds(const WorkFolder& folder) {
    ModuleData().SaveBaseData(OpenFile(folder.Path(L"seed").c_str(), L"wt").get());
    return {folder.Read(L"seed")};
}

bool AcceptsDataFile(const Input& input) {
    ModuleData data;
    const bool accepted = data.LoadBaseData(OpenFile(input.path.c_str(), L"rt").get());
    data.GetResFileName();
    if (input.Turn(8) == 0) data.SaveBaseData(OpenFile(input.folder.Path(L"saved").c_str(), L"wt").get());
    return accepted;
}

Seeds QuerySeeds(const WorkFolder& folder) {
    CYdBaseData().SaveData(OpenFile(folder.Path(L"seed").c_str(), L"wt").get());
    return {folder.Read(L"seed")};
}

bool AcceptsQueries(const Input& input) {
    CYdBaseData queries;
    const bool accepted = queries.LoadData(OpenFile(input.path.c_str(), L"rt").get());
    queries.GetDxfFileName(queries.m_nChaXun - 1);
    return accepted;
}

Seeds SectionedSeeds(const WorkFolder& folder) {
    G_strWorkPath = folder.Path();
    CDataBaseFile file;
    file.Open_File(L"seed", CDataBaseFile::IO_WRITE);
    for (const int pile : {1, 2}) {
        file.Begin_Segment(L"桩 %d", pile);
        file.Add_Item(L"length", L"%d", 12);
        file.Add_Item(L"note", L"C30 100%%");
        file.Write_Segment();
    }
    file.Close_File();
    return {folder.Read(L"seed")};
}

bool AcceptsSectionedFile(const Input& input) {
    G_strWorkPath = input.folder.Path();
    CDataBaseFile file;
    file.Open_File(L"input", CDataBaseFile::IO_READ);
    file.Read_Segment(L"桩 1");
    file.Get_Item(L"note");
    return file.Read_Segment(L"桩 2") && file.Get_Item(L"length");
}

Seeds BookTextSeeds(const WorkFolder&) {
    const CString style = CString(Script::StartMarker) + L"TextStyle=        255     1.500否" + Script::EndMarker;
    return {WideToAnsi((L"面积 12㎡ x^2~ a_k~ ^^ {\\}\r\n" + style + L"區 100%\r\n").View())};
}

bool AcceptsBookText(const Input& input) {
    WidenFile(input);
    CRTF book;
    book.Open(input.folder.Path(L"book").c_str());
    const bool accepted = book.TransInTextFile(input.path.c_str());
    book.Close();
    return accepted;
}

}  // namespace

std::vector<Reader> ModuleReaders() {
    return {
        {"data_file", Form::Text, DataFileSeeds, AcceptsDataFile},
        {"queries", Form::Text, QuerySeeds, AcceptsQueries},
        {"sectioned_file", Form::Text, SectionedSeeds, AcceptsSectionedFile},
        {"book_text", Form::Text, BookTextSeeds, AcceptsBookText},
    };
}

}  // namespace Corvane::Testing
