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
    // The operations of the same names in `CRTF` say what these do.

    /// Formats like printf, cuts the result to 1023 bytes of the thread's code page and carries its markup out.
    template <class... Args>
    int InsertText(const wchar_t* format, const Args&... args) {
        return WriteMarkedText(Dialect::Narrow, Corvane::Format(format, args...));
    }
    /// Writes text as it stands; for a null stream, to `m_strRtf`.
    int InsertText(FILE* stream, CString text);
    /// Raw RTF; nothing without a stream.
    int InsertStrAsIs(FILE* stream, const wchar_t* rtf);
    int InsertStrAsIs(const wchar_t* rtf) { return InsertStrAsIs(m_fp, rtf); }
    /// One group that shows the text in the current environment; an empty one for an empty text.
    CString rtf2string(CString text);
    /// 1 when the text has a Chinese character in the thread's code page.
    int FindChtext(CString text);

    /// Copies a text file of the thread's code page into the book and carries its blocks out.
    int TransInTextFile(const wchar_t* path);
    /// Carries out a script block. 0 when it is no command.
    int DoScript(const wchar_t* content, long length);

    /// A table between two edges in millimetres; the markup of every cell is carried out.
    int InsertTable(CTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText);
    int InsertTable(CEasyTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText);
    /// The RTF of the plain-text form of a table.
    CString OutPutTitleAsPurText(CTableWnd* grid, int nLeft, int nRight);
    CString OutPutTableAsPurText(CTableWnd* grid, int nLeft, int nRight, int bTitle);

protected:
    /// Replaces a marked-up text by its RTF and returns that.
    CString rtfnewstring(CString& text);
};
