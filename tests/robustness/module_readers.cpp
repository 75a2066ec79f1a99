// The files of a calculation module.
#include <corvane/calculation/calculation.h>
#include <corvane/display/print/preview_frame.h>
#include <corvane/display/print/rich_view.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/printing/print_info.h>
#include <corvane/tables/bound/easy_table_wnd.h>
#include <tests/robustness/readers.h>

#include <cctype>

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

/// A book as the library writes it: styled text, a table, a picture and a page break.
std::string WrittenBook(const WorkFolder& folder) {
    CRTF book;
    book.Open(folder.Path(L"book.rtf").c_str());
    book.SetCurTextStyle(1, 32, 2, 1, 0, 0);
    book.InsertText(L"地基承载力 f = %d kPa\n", 180);
    book.InsertMeta(Fixture(L"shapes.wmf").c_str(), 50, 20);
    book.StartNewPage();
    const int boundaries[] = {0, 100, 300, -1};
    const CString titles[] = {L"桩号", L"面积\nm^2~"};
    CEasyTableWnd grid;
    grid.IniEasyTable(2, 0, boundaries, titles);
    grid.AddText(1, 1, L"ZH1");
    grid.AddText(1, 2, L"0.25");
    grid.AddText(2, 1, L"ZH2")->m_bUnderLine = 1;
    book.InsertTable(&grid, 10, 150, 1, 1, 0);
    book.InsertText(L"a_k~ x^2~\tend\n");
    book.Close();
    return folder.Read(L"book.rtf");
}

/// A book from elsewhere, in another form: a table row that ends its group, and a character by its number.
constexpr char OtherBook[] =
    R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fcharset134 \'cb\'ce\'cc\'e5;}}{\colortbl;\red255\green0\blue0;})"
    R"(\f0\fs32 \'bc\'c6\'cb\'e3 {\cf1\b f = 180 kPa}\par\page\uc1\u8805? 1.2\par)"
    R"({\trowd\clbrdrt\brdrs\brdrw10\cellx2000\cellx4000\intbl N\cell 850\cell\row}after\par})";

/// The picture of the written book, from its word on.
std::string g_picture;

std::string_view PictureAt(std::string_view rtf, std::size_t place) {
    return rtf.substr(place, rtf.find('}', place) - place);
}

Seeds PrintedBookSeeds(const WorkFolder& folder) {
    const std::string book = WrittenBook(folder);
    g_picture = PictureAt(book, book.find("\\pict"));
    return {book, OtherBook};
}

/// Whether a picture of the book is not the one that the library wrote.
bool HasADamagedPicture(std::string_view rtf) {
    for (std::size_t at = rtf.find("\\pict"); at != rtf.npos; at = rtf.find("\\pict", at + 1))
        if (PictureAt(rtf, at) != g_picture) return true;
    return false;
}

/// Whether an RTF text has a table row that is not made as sound books make it: a row definition with boundaries,
/// as many cells, no paragraph mark and no group left open, and the end of the row.
bool HasADamagedRow(std::string_view rtf) {
    std::size_t rowStart = rtf.npos;
    int boundaries = 0, cells = 0;
    for (std::size_t at = rtf.find('\\'); at != rtf.npos; at = rtf.find('\\', at + 1)) {
        std::size_t end = at + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
        const std::string_view word = rtf.substr(at + 1, end - at - 1);
        const bool inRow = rowStart != rtf.npos;
        const bool endsLine = word.empty() && end < rtf.size() && (rtf[end] == '\r' || rtf[end] == '\n');
        if ((inRow && (word == "par" || endsLine || word == "trowd")) || (!inRow && word == "cell")) return true;
        if (word == "trowd") rowStart = at, boundaries = cells = 0;
        boundaries += word == "cellx";
        cells += word == "cell";
        if (word == "row") {
            if (!inRow || boundaries == 0 || cells != boundaries) return true;
            const std::string_view row = rtf.substr(rowStart, at - rowStart);
            if (std::ranges::count(row, '{') != std::ranges::count(row, '}')) return true;
            rowStart = rtf.npos;
        }
        if (word.empty()) ++at;  // a control symbol, which may be an escaped backslash
    }
    return rowStart != rtf.npos;
}

/// Opening a book replaces the one before, so one preview serves all; a new one for each input would take too long.
CQvDocTemplate& BookPreview() {
    return *(new CQvPrint(nullptr))->m_pTemplate;
}

void PrintPage(CQvRichView& view, const Input& input) {
    CPrintInfo job;
    job.m_bPreview = input.Turn(16) < 8;
    view.OnBeginPrinting(&input.canvas, &job);
    job.m_nCurPage = input.Turn(8) == 2 ? job.GetMaxPage() : 1;
    view.OnPrint(&input.canvas, &job);
    view.OnEndPrinting(&input.canvas, &job);
}

bool AcceptsPrintedBook(const Input& input) {
    // Wine's control fails in many ways on a damaged table row: with a paragraph inside, left open or empty, and more.
    // The library mends what can be said in another way that means the same, which its tests show; no rewrite that
    // keeps sound books as they are avoids the rest. The books that the library writes make every row soundly, so only
    // damaged books are passed over.
    if (HasADamagedRow(input.bytes)) return false;
    // Wine's drawing of some damaged metafiles fails too, when the control makes the picture's object.
    if (HasADamagedPicture(input.bytes)) return false;
    // Wine's control takes seconds to lay out, print or empty a long paragraph, cell or table, since it answers each
    // question about a line or a cell in a time that grows with the text.
    constexpr std::size_t Longest = 4 * 1024;
    if (input.bytes.size() > Longest) return false;
    static CQvDocTemplate& preview = BookPreview();
    Require(g_pPrintView, "the preview has a view");
    const bool accepted = preview.OpenDocumentFile(input.path.c_str(), FALSE) && !preview.m_strPath.IsEmpty();
    // Laying the text out for a printer takes long, so only some books are printed.
    if (input.Turn(4) == 2) PrintPage(*g_pPrintView, input);
    return accepted;
}

}  // namespace

std::vector<Reader> ModuleReaders() {
    return {
        {"data_file", Form::Text, DataFileSeeds, AcceptsDataFile},
        {"queries", Form::Text, QuerySeeds, AcceptsQueries},
        {"sectioned_file", Form::Text, SectionedSeeds, AcceptsSectionedFile},
        {"book_text", Form::Text, BookTextSeeds, AcceptsBookText},
        {"printed_book", Form::Text, PrintedBookSeeds, AcceptsPrintedBook},
    };
}

}  // namespace Corvane::Testing
