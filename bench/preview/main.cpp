// How showing a book scales with its length: its print preview, and its text with script blocks in a rich-edit control.
#include <bench/support/report.h>
#include <corvane/calculation/book/book.h>
#include <corvane/display/print/preview_frame.h>
#include <corvane/display/print/print_preview.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/work_folder.h>
#include <corvane/foundation/markup/script_markup.h>
#include <corvane/foundation/markup/text_loaders.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/controls/rich_edit.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <vector>

using namespace Corvane;

namespace {

// The larger input is ten times the smaller, so time in step with length gives a ratio of 10, and
// this leaves a fifth on top.
constexpr double Target = 12;
constexpr int RowsInATable = 25;

CString TemporaryFolder() {
    wchar_t folder[MAX_PATH];
    // The path comes back with a trailing backslash, so file names can be appended to it directly.
    GetTempPathW(MAX_PATH, folder);
    return folder;
}

/// About a page each: twelve lines of text and a table of 25 rows, as a calculation writes them.
void WriteBook(const CString& path, int pages) {
    CEasyTableWnd grid;
    // Four edges bound three columns, 100, 200 and 100 wide, one for each title; -1 ends the list,
    // since no length is passed.
    const int boundaries[] = {0, 100, 300, 400, -1};
    const CString titles[] = {L"桩号", L"面积", L"注"};
    grid.IniEasyTable(RowsInATable, 0, boundaries, titles);
    grid.m_nTitleHeight = 15;
    grid.m_nHangHeight = 20;
    std::vector<double> areas(RowsInATable, 0.25);
    CRTF book;
    book.Open(path);
    for (int page = 1; page <= pages; ++page) {
        for (int line = 1; line <= 12; ++line) book.InsertText(L"第 %d 页 第 %d 行 沉降 s = %d mm\n", page, line, line);
        // One grid serves every page: its cells are filled anew before each InsertTable, so the
        // first row reads ZH1-1 on page 1 and ZH2-1 on page 2.
        for (int row = 1; row <= RowsInATable; ++row) {
            grid.AddText(row, 1, Format(L"ZH%d-%d", page, row));
            // Rows count from 1 but the vector from 0, so row 25 takes areas[24].
            grid.AddDouble(row, 2, &areas[row - 1], L"%.2f");
            grid.AddText(row, 3, L"满足");
        }
        book.InsertTable(&grid, 10, 150, 1, 1, 0);
    }
    book.Close();
}

double TimePreview(Bench::Report& report, CWnd& host, const CString& path) {
    // Runs untimed before each run, to close the preview that the run before left open. The test
    // covers the first run, when there is none yet.
    const auto close = [] {
        if (g_pPrintFrame) g_pPrintFrame->DestroyWindow();
    };
    const double seconds = report.Time(
        [&] {
            report.Require(QvPrintRtf(&host, path) == 1 && g_pPrintFrame, "the preview opens");
            // Paints at once instead of waiting for a message loop, so that drawing the preview
            // counts in the measured time.
            g_pPrintFrame->UpdateWindow();
        },
        close);
    // The last run has no setup after it, so its preview is closed here, before the next
    // measurement or the end of the program.
    close();
    return seconds;
}

/// Lines of calculation text, each with a coloured verdict; in UTF-16, as a calculation writes it.
void WriteScriptText(const CString& name, int blocks) {
    const FileHandle file(open_file(name, L"wb"));
    for (int block = 1; block <= blocks; ++block) {
        WriteText(file.get(), Format(L"第%d号桩 承载力 R = %d kN，", block, 100 + block));
        // Every seventh block gets the failing verdict. Even the smallest text, of 16 blocks, has
        // two of them, 7 and 14, so TimeLoading can look for that wording at any size.
        ColorText(file.get(), block % 7 == 0 ? L"不满足要求" : L"满足要求", block % 7 != 0);
        WriteText(file.get(), L"\r\n");
    }
}

double TimeLoading(Bench::Report& report, CRichEditCtrl& edit, const CString& name, int blocks) {
    // Written before the clock starts, so that only loading is timed.
    WriteScriptText(name, blocks);
    const double seconds = report.Time([&] { report.Require(LoadTextToRichEdit(&edit, name) == 1, "the text loads"); });
    CString shown;
    edit.GetWindowText(shown);
    // A start marker left in the control would mean that a block was shown as text instead of
    // being carried out. The failing verdict cannot stand at position 0, because ordinary text
    // comes before it.
    report.Require(shown.Find(Script::StartMarker) < 0 && shown.Find(L"不满足要求") > 0, "the blocks are carried out");
    return seconds;
}

}  // namespace

int main(int count, char** arguments) {
    Bench::Report report(count, arguments);
    CWnd host;
    host.CreateEx(0, nullptr, L"Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
    // Must be set before the paths below are built. The script texts are passed by bare name, and
    // the removal at the end looks for them in this folder.
    G_strWorkPath = TemporaryFolder();

    const int pages = report.Size(5, 1);
    const CString few = G_strWorkPath + L"few_pages.rtf", many = G_strWorkPath + L"many_pages.rtf";
    WriteBook(few, pages);
    WriteBook(many, 10 * pages);
    report.Row("print preview of a book, 10 times the pages", TimePreview(report, host, many),
               TimePreview(report, host, few), Target);

    CRichEditCtrl edit;
    edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, CRect(0, 0, 600, 400), &host, 1);
    const int blocks = report.Size(160, 16);
    // Timed in a statement of its own, so that the short text is loaded first into the control
    // that both share; the arguments of a single call have no fixed order of evaluation.
    const double fewBlocks = TimeLoading(report, edit, L"few_blocks.txt", blocks);
    report.Row("LoadTextToRichEdit, 10 times the script blocks",
               TimeLoading(report, edit, L"many_blocks.txt", 10 * blocks), fewBlocks, Target);

    for (const CString& path : {few, many, G_strWorkPath + L"few_blocks.txt", G_strWorkPath + L"many_blocks.txt"})
        DeleteFileW(path);
    return report.Status();
}
