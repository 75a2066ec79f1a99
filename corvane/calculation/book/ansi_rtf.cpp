// The narrow book writer.
#include <corvane/calculation/book/ansi_rtf.h>
#include <corvane/calculation/book/markup.h>
#include <corvane/calculation/book/output.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/tables/bound/easy_table_wnd.h>

using namespace Corvane;

// Binds the shared book routines to the narrow dialect. Most methods pass their arguments on with
// Dialect::Narrow and turn the int flags of the old interface into bool. Raw RTF and the search
// for Chinese characters are handled here, through a conversion to the code page of the calling
// thread.
int CAnsiRTF::InsertText(FILE* stream, CString text) {
    return WriteRtf(stream, rtf2string(text));
}

int CAnsiRTF::InsertStrAsIs(FILE* stream, const wchar_t* rtf) {
    const CString text(rtf);
    FollowParagraph(stream, text.View());
    // Without a stream nothing is written and the result is still 1.
    return !stream || Book::WriteBytes(stream, WideToAnsi(text.View(), CP_THREAD_ACP));
}

CString CAnsiRTF::rtf2string(CString text) {
    return PlainRtf(Dialect::Narrow, text);
}

CString CAnsiRTF::rtfnewstring(CString& text) {
    return text = MarkedRtf(Dialect::Narrow, text);
}

// The conversion and the search must name the same code page, since it decides which bytes begin a
// two-byte character.
int CAnsiRTF::FindChtext(CString text) {
    return Book::HasChinese(WideToAnsi(text.View(), CP_THREAD_ACP), CP_THREAD_ACP);
}

int CAnsiRTF::TransInTextFile(const wchar_t* path) {
    return CopyTextFile(Dialect::Narrow, path);
}

int CAnsiRTF::DoScript(const wchar_t* content, long length) {
    return RunScript(Dialect::Narrow, content, length);
}

int CAnsiRTF::InsertTable(CTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText) {
    return WriteTable(Dialect::Narrow, grid, nullptr, {nLeft, nRight, bTitle != 0, bFrame != 0, bPureText != 0});
}

// The grid goes in twice: as the table to write and as the easy table, which is null in the other
// overload.
int CAnsiRTF::InsertTable(CEasyTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText) {
    return WriteTable(Dialect::Narrow, grid, grid, {nLeft, nRight, bTitle != 0, bFrame != 0, bPureText != 0});
}

CString CAnsiRTF::OutPutTitleAsPurText(CTableWnd* grid, int nLeft, int nRight) {
    return TitleAsText(Dialect::Narrow, grid, nLeft, nRight);
}

CString CAnsiRTF::OutPutTableAsPurText(CTableWnd* grid, int nLeft, int nRight, int bTitle) {
    return TableAsText(Dialect::Narrow, grid, nLeft, nRight, bTitle != 0);
}
