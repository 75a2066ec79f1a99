// Turns text into RTF groups.
#include <corvane/calculation/book/head.h>
#include <corvane/calculation/book/markup.h>
#include <corvane/calculation/book/output.h>
#include <corvane/framework/core/ansi.h>

#include <algorithm>

using namespace Corvane;
using namespace Corvane::Book;

namespace {

/// Far more blanks than a page has room for.
constexpr int WidestMargin = 10000;

// Opens the group that AppendRun closes, so the attributes end with the run. The font comes
// separately because AppendRun may put another in place of the environment's.
void OpenGroup(const CRTF::CRtfEnv& environment, int font, CString& rtf) {
    rtf.AppendFormat(L"{\\f%d\\fs%d\\cf%d", font, environment.nZiGao, environment.nColor);
    if (environment.nSubSuper == CRTF::Subscript) rtf += L"\\sub";
    if (environment.nSubSuper == CRTF::Superscript) rtf += L"\\super";
    if (environment.bBold) rtf += L"\\b";
    if (environment.bItalic) rtf += L"\\i";
    if (environment.bUnderLine) rtf += L"\\ul";
    // This blank ends the last control word and isn't shown. Without it the text "12" after \cf1
    // would read as \cf112.
    rtf += L' ';
}

}  // namespace

int CRTF::InsertText(FILE* stream, CString text) {
    return WriteRtf(stream, rtf2string(text));
}

CString CRTF::rtf2string(CString text) {
    return PlainRtf(Dialect::Wide, text);
}

CString CRTF::rtfnewstring(CString& text) {
    return text = MarkedRtf(Dialect::Wide, text);
}

int CRTF::AddLeftMargin(CString& rtf) {
    // A negative margin writes nothing. With no blank written m_bLineStart stays set, and the
    // first character of the text clears it.
    for (int blank = 0; blank < std::min(m_CurEnv.nLeftMargin, WidestMargin); ++blank) {
        AppendEscaped(rtf, ' ');
        m_bLineStart = 0;
    }
    return 1;
}

void CRTF::AppendRun(Dialect dialect, std::string_view bytes, CString& rtf) {
    // An empty run vanishes in the Wide dialect; another dialect still gets an empty group.
    if (bytes.empty() && dialect == Dialect::Wide) return;
    // One Chinese character moves the whole run to SongFont. The environment keeps its own font
    // for the next run.
    const bool lacksGlyphs = m_CurEnv.nZiTi == TimesFont && HasChinese(bytes, CodePageOf(dialect));
    OpenGroup(m_CurEnv, lacksGlyphs ? SongFont : m_CurEnv.nZiTi, rtf);
    for (const char byte : bytes) {
        // An empty line gets its margin too. With a margin of 2, "\na" at a line start gives two
        // blanks, \par, two blanks and a.
        if (m_bLineStart) AddLeftMargin(rtf);
        if (byte == '\n') {
            rtf += L"\\par ";
            m_bLineStart = 1;
        } else if (byte == '\t' && m_bProcessTab && dialect == Dialect::Wide) {
            // Elsewhere a tab is passed to AppendEscaped like any other byte, while '\r' is
            // dropped, so "\r\n" makes a single \par.
            rtf += L"\\tab ";
        } else if (byte != '\r') {
            AppendEscaped(rtf, byte);
            m_bLineStart = 0;
        }
    }
    rtf += L'}';
}

CString CRTF::PlainRtf(Dialect dialect, const CString& text) {
    CString rtf;
    AppendRun(dialect, WideToAnsi(text.View(), CodePageOf(dialect)), rtf);
    return rtf;
}

CString CRTF::MarkedRtf(Dialect dialect, const CString& text) {
    const UINT codePage = CodePageOf(dialect);
    const std::string bytes = LimitedBytes(text, codePage);
    const ScopedEnvironment restore(*this);
    m_CurEnv.nSubSuper = Normal;

    CString rtf;
    std::string segment;
    std::size_t position = 0;
    for (Mark mark = Normal; mark != EndOfText;) {
        // The mark is the one that ends the segment, so the segment is written first and the mark
        // applies to the next. With a superscript mark between "m" and "2", only the 2 is raised.
        mark = TakeSegment(codePage, bytes, position, segment);
        if (!segment.empty()) AppendRun(dialect, segment, rtf);
        if (mark == ColourMark)
            m_CurEnv.nColor = m_nSegColor;
        else
            m_CurEnv.nSubSuper = mark;
    }
    // By now EndOfText stands in nSubSuper; the restore on return undoes that along with any
    // colour change.
    return rtf;
}

int CRTF::WriteMarkedText(Dialect dialect, const CString& text) {
    const UINT codePage = CodePageOf(dialect);
    const std::string bytes = SeparateLanguages(LimitedBytes(text, codePage), codePage);
    const ScopedEnvironment restore(*this);
    m_CurEnv.nSubSuper = Normal;

    CString rtf;
    std::string segment;
    std::size_t position = 0;
    for (Mark mark = Normal; mark != EndOfText;) {
        mark = TakeSegment(codePage, bytes, position, segment);
        // Unlike MarkedRtf, this also hands on an empty segment before a colour or style mark,
        // which makes a group of its own outside the Wide dialect.
        if (!segment.empty() || mark == ColourMark || mark == StyleMark) AppendRun(dialect, segment, rtf);
        if (mark == ColourMark) {
            m_CurEnv.nColor = m_nSegColor;
        } else if (mark == StyleMark) {
            // A style mark replaces italic, bold and font together and leaves level and colour
            // alone.
            m_CurEnv.bItalic = m_bSegItalic;
            m_CurEnv.bBold = m_bSegBold;
            m_CurEnv.nZiTi = m_nSegFont;
        } else {
            m_CurEnv.nSubSuper = mark;
        }
    }
    return WriteRtf(m_fp, rtf);
}
