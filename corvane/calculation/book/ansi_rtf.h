// CAnsiRTF: the book writer for hosts whose texts are in the code page of the calling thread.
#pragma once

#include <corvane/calculation/book/rtf.h>

/// Writes what `CRTF` writes, except that
/// - text is converted by the thread's ANSI code page, and text files are read in it;
/// - a tab is always escaped, and an empty text gives an empty group;
/// - the markup of table cells is carried out whatever their escape flags say.
///
/// Nothing here is virtual: through a pointer to `CRTF` the object behaves as one.
class CORVANE_API CAnsiRTF : public CRTF {
public:
    template <class... Args>
    int InsertText(const wchar_t* format, const Args&... args) {
        return WriteMarkedText(Dialect::Narrow, Corvane::Format(format, args...));
    }
    int InsertText(FILE* stream, CString text);
    int InsertStrAsIs(FILE* stream, const wchar_t* rtf);
    int InsertStrAsIs(const wchar_t* rtf) { return InsertStrAsIs(m_fp, rtf); }
    CString rtf2string(CString text);
    int FindChtext(CString text);

    int TransInTextFile(const wchar_t* path);
    int DoScript(const wchar_t* content, long length);

    int InsertTable(CTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText);
    int InsertTable(CEasyTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText);
    CString OutPutTitleAsPurText(CTableWnd* grid, int nLeft, int nRight);
    CString OutPutTableAsPurText(CTableWnd* grid, int nLeft, int nRight, int bTitle);

protected:
    CString rtfnewstring(CString& text);
};
