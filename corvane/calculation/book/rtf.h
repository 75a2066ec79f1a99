// CRTF: writes a calculation book as an RTF document.
#pragma once

#include <corvane/export.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/core/array.h>
#include <corvane/framework/core/format.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

class CEasyTableWnd;
class CTableWnd;

/// Call `Open`, add text, tables and pictures, then `Close`. Without a file the writer is in string mode: text and
/// tables collect in `m_strRtf`, and pictures are left out.
///
/// Unless stated, an operation gives 1, or 0 when the stream refused the bytes. See docs/guide/books.md for the markup.
class CORVANE_API CRTF {
public:
    /// How text is set.
    struct CRtfEnv {
        int nZiTi = 0;      ///< Font: 0 宋体, 1 黑体, 2 楷体, 3 Times New Roman, 4 the rebar symbol font.
        int nZiGao = 21;    ///< Size in half-points.
        int nColor = 0;     ///< 0 automatic, else 1 to 16; see `TransCrTable2Rtf`.
        int nSubSuper = 0;  ///< -1 subscript, 1 superscript, anything else normal.
        int bBold = 0;
        int bItalic = 0;
        int bUnderLine = 0;
        int nLeftMargin = 0;  ///< Blanks at the start of each line.
    };
    /// What ends a segment of marked-up text.
    enum Mark { Subscript = -1, Normal = 0, Superscript = 1, EndOfText = 2, ColourMark = 3, StyleMark = 4 };
    /// The results of `FindScript`.
    enum Piece { UnendedBlock = -1, PlainText = 0, ScriptBlock = 1 };

    CRTF() = default;
    CRTF(const CRTF&) = delete;
    CRTF& operator=(const CRTF&) = delete;
    /// Closes a file that is still open without ending the document, and then decrements `YD_OpenFileNum`. Where an
    /// exception unwinds the stack, the unfinished book is deleted and the earlier file of its path stays.
    ~CRTF();

    /// Starts the file, or string mode when that can't be made: `m_fp` tells which. Always 1. The book is written
    /// beside an earlier file of that path, which it replaces when it is closed, unless a write failed.
    int Open(const wchar_t* path);
    /// Ends the document and closes the file.
    void Close();
    /// Whether `Close` has ended the book of the last `Open` with all of it in the file.
    bool IsComplete() const { return m_bComplete; }
    /// The start and the end of a document, for a stream of the caller's. 0 for null.
    int InsertHead(FILE* stream);
    int InsertTail(FILE* stream);

    // The text environment.

    /// Saves the current environment on the stack.
    void Push_ENV() { m_EnvStack.Add(m_CurEnv); }
    /// Does nothing on an empty stack.
    void Pop_ENV();
    void SetCurTextStyle(int font, int size, int color, int bold, int italic, int underline);
    /// The font (ZiTi) and the size (ZiGao) of the current environment; see `CRtfEnv`.
    void SetCurZiTi(int font) { m_CurEnv.nZiTi = font; }
    void SetCurZiGao(int halfPoints) { m_CurEnv.nZiGao = halfPoints; }
    void SetCurColor(int color) { m_CurEnv.nColor = color; }
    void SetCurBold(int bold) { m_CurEnv.bBold = bold; }
    void SetCurItalic(int italic) { m_CurEnv.bItalic = italic; }
    void SetCurUnderLine(int underline) { m_CurEnv.bUnderLine = underline; }
    void SetCurLeftMargin(int blanks) { m_CurEnv.nLeftMargin = blanks; }
    void SetProcessTab(int on) { m_bProcessTab = on; }

    // Text.

    /// Formats like printf, cuts the result to 1023 ANSI bytes and writes it with its markup carried out.
    template <class... Args>
    int InsertText(const wchar_t* format, const Args&... args) {
        return WriteMarkedText(Dialect::Wide, Corvane::Format(format, args...));
    }
    /// Writes text of any length as it stands; for a null stream, to `m_strRtf`.
    int InsertText(FILE* stream, CString text);
    /// Raw RTF. Nothing is written without a stream.
    int InsertStrAsIs(FILE* stream, const wchar_t* rtf);
    int InsertStrAsIs(const wchar_t* rtf) { return InsertStrAsIs(m_fp, rtf); }
    /// Writes a page break, after ending the paragraph of a picture that stands before it.
    int StartNewPage();
    /// One group that shows the text, as it stands, in the current environment. Empty for an empty text.
    CString rtf2string(CString text);
    /// Appends the escaped blanks of the left margin.
    int AddLeftMargin(CString& rtf);

    /// 1 when the text has a Chinese character.
    int FindChtext(CString text);
    /// Both put a neutral style mark wherever the text changes between Chinese and Latin, and cut the result to 1023
    /// bytes; the buffer holds 1024. 0 for an empty text.
    int ResetTxtType(char* text);
    int ResetTxtType(CString& text);
    /// The next `Mark` from `pos` on; `next` is the position after it.
    int FindNextSegBegin(const char* text, int pos, int& next);
    /// The same, moving `pos`. `segment` gets the text before the mark and must have room for the rest of `text`.
    int FindOneSeg(const char* text, int& pos, char* segment);

    // Pictures. Each gives 0, and writes nothing, without a stream or when the picture can't be had.

    /// A Windows metafile, placeable or not. The size is in 0.01 mm.
    int InsertMeta(FILE* stream, const wchar_t* path, float width, float height);
    int InsertMeta(const wchar_t* path, float width, float height) { return InsertMeta(m_fp, path, width, height); }
    /// A drawing, `width` millimetres wide when it is wider than tall, else `height` millimetres tall.
    int InsertDXF(FILE* stream, const wchar_t* path, float width, float height);
    int InsertDXF(const wchar_t* path, float width, float height) { return InsertDXF(m_fp, path, width, height); }
    /// The same in the axonometric view of the two angles, in radians.
    int InsertDXF_3D(const wchar_t* path, float width, float height, float angle1, float angle2);
    /// A bitmap or a bitmap resource. The size is in 0.01 mm; when both are below 1, that at 96 pixels an inch.
    int InsertBitmap(FILE* stream, HBITMAP bitmap, float width, float height);
    int InsertBitmap(FILE* stream, UINT id, float width, float height);
    int InsertBitmap(HBITMAP bitmap, float width, float height) { return InsertBitmap(m_fp, bitmap, width, height); }
    int InsertBitmap(UINT id, float width, float height) { return InsertBitmap(m_fp, id, width, height); }
    /// A picture file that `CRoZiz` can load. The size is in 0.01 mm.
    int InsertPic(const wchar_t* path, float width, float height);
    /// A formula (docs/formats/formula.md) and a paragraph end, which string mode gets too.
    int InsertFormula(CString formula);

    // Text files with script blocks; see script_markup.h.

    /// Copies a UTF-16 file into the book and carries its blocks out. 0 when it can't be read.
    int TransInTextFile(const wchar_t* path);
    /// The `Piece` at `pos` of a text of `total` characters, and its length.
    int FindScript(int total, const wchar_t* text, long& pos, long& len);
    /// Carries out a block whose content and end marker have `length` characters. 0 when it is no command.
    int DoScript(const wchar_t* content, long length);

    // Tables. The grid needs no window.

    /// A table between two edges given in millimetres. With `bPureText` and no frame: padded lines of text between
    /// two character columns.
    int InsertTable(CTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText);
    /// The same with each cell's own colour and escape flag.
    int InsertTable(CEasyTableWnd* grid, int nLeft, int nRight, int bTitle, int bFrame, int bPureText);
    /// The definition of a data row, or of the title lines 0, -1, -2, ... The width is in millimetres.
    CString SetCellFrame(CTableWnd* grid, int nLeftTwips, float fWidth, int nRow, int bTitle, int bFrame);
    /// The RTF of the plain-text form.
    CString OutPutTitleAsPurText(CTableWnd* grid, int nLeft, int nRight);
    CString OutPutTableAsPurText(CTableWnd* grid, int nLeft, int nRight, int bTitle);
    /// The book's index of a COLORREF; 0 when it is none of the sixteen.
    int TransCrTable2Rtf(int colour);

    HMODULE m_hFormulaDll = nullptr;  ///< Owned; loaded by the first formula.
    FILE* m_fp = nullptr;             ///< The open book's stream; null in string mode and after `Close`.
    int m_nSegColor = 0;              ///< Of the last colour mark.
    int m_bLineStart = 0;             ///< The next character begins a line, so the margin comes first.
    int m_bSegItalic = 0;             ///< These three are of the last style mark.
    int m_bSegBold = 0;
    int m_nSegFont = 0;
    CRtfEnv m_CurEnv;                     ///< What text is set in now.
    CArray<CRtfEnv, CRtfEnv> m_EnvStack;  ///< Saved environments, the last pushed at the end.
    CString m_strRtf;                     ///< What string mode has collected.
    int m_bTableBold = 0;                 ///< The title lines of tables are bold.
    int m_bProcessTab = 0;                ///< A tab becomes a tab stop, not an escaped character.

protected:
    /// `CAnsiRTF` hides members and overrides none, so the shared steps are told whom they work for.
    enum class Dialect { Wide, Narrow };
    /// Where a table goes and how it looks; the arguments of `InsertTable`.
    struct TableLayout {
        int left, right;
        bool withTitle, withFrame, asText;
    };

    /// Replaces a marked-up text by its RTF and returns that. A style mark only ends raised or lowered text.
    CString rtfnewstring(CString& text);

    static UINT CodePageOf(Dialect dialect) { return dialect == Dialect::Wide ? CP_ACP : CP_THREAD_ACP; }
    int WriteMarkedText(Dialect dialect, const CString& text);
    CString PlainRtf(Dialect dialect, const CString& text);
    CString MarkedRtf(Dialect dialect, const CString& text);
    int WriteRtf(FILE* stream, const CString& rtf);
    int CopyTextFile(Dialect dialect, const wchar_t* path);
    int RunScript(Dialect dialect, const wchar_t* content, long length);
    /// `cells` is the same grid where its cell records count, else null.
    int WriteTable(Dialect dialect, CTableWnd* grid, CEasyTableWnd* cells, const TableLayout& layout);
    CString TitleAsText(Dialect dialect, CTableWnd* grid, int left, int right);
    CString TableAsText(Dialect dialect, CTableWnd* grid, int left, int right, bool withTitle);

    /// The last paragraph of the book's stream holds text or a picture and has not been ended.
    bool m_bParagraphOpen = false;
    /// That paragraph holds a picture.
    bool m_bPictureInParagraph = false;
    /// Nothing but page breaks has been written after the last table.
    bool m_bTableLast = false;
    /// Follows what RTF written to a stream leaves of the book's last paragraph.
    void FollowParagraph(FILE* stream, std::wstring_view rtf);
    /// Ends the open paragraph of the book's stream, which a table must not share: readers put what it holds into the
    /// table's first cell, and lose it when it is the book's first.
    void EndOpenParagraph();

private:
    class TableWriter;

    void AppendRun(Dialect dialect, std::string_view bytes, CString& rtf);
    Mark TakeSegment(UINT codePage, std::string_view text, std::size_t& position, std::string& segment);
    void ReadStyleMark(int code);
    void RunStyleCommand(Dialect dialect, const CString& command);
    /// Closes the stream and puts the book in its file's place; false when any of it failed.
    bool Finish();

    std::optional<Corvane::ReplacingFile> m_output;  ///< Owns `m_fp`.
    bool m_bComplete = false;
};
