// The book's file and its text environment.
#include <corvane/calculation/book/head.h>
#include <corvane/calculation/book/output.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/startup/globals.h>
#include <corvane/foundation/text/encoding.h>

#include <utility>

using namespace Corvane;

CRTF::~CRTF() {
    if (m_fp) {
        // A book abandoned by an exception is deleted; one that a host forgot to close keeps what was written.
        if (m_output && m_output->IsAbandoned()) m_output.reset();
        Finish();
        --YD_OpenFileNum;
    }
    if (m_hFormulaDll) FreeLibrary(m_hFormulaDll);
}

int CRTF::Open(const wchar_t* path) {
    Close();
    m_bComplete = false;
    m_bLineStart = 1;
    m_bParagraphOpen = m_bPictureInParagraph = m_bTableLast = false;
    if (path && m_output.emplace(path, L"wt"))
        m_fp = m_output->Stream();
    else if (m_output)
        m_output->Fail();  // Says why the book can't be written.
    if (!m_fp) m_output.reset();
    if (m_fp)
        InsertHead(m_fp);
    else
        m_strRtf.Empty();
    return 1;
}

void CRTF::Close() {
    if (!m_fp) return;
    InsertTail(m_fp);
    m_bComplete = Finish();
}

bool CRTF::Finish() {
    m_fp = nullptr;
    const bool saved = m_output && m_output->Commit();
    m_output.reset();
    return saved;
}

int CRTF::InsertHead(FILE* stream) {
    return stream && WriteRtf(stream, Book::Head());
}

int CRTF::InsertTail(FILE* stream) {
    return stream && WriteRtf(stream, L"}");
}

int CRTF::InsertStrAsIs(FILE* stream, const wchar_t* rtf) {
    return !stream || WriteRtf(stream, rtf);
}

int CRTF::StartNewPage() {
    // Readers lose a page break inside a picture's paragraph when a table follows it.
    if (m_bPictureInParagraph) EndOpenParagraph();
    // Directly after a table readers would lose the break, and run a table that follows into the one before, unless
    // a paragraph stands between them. An empty one, of the smallest size, takes almost no room.
    if (m_bTableLast) InsertStrAsIs(L"{\\fs2\\par}");
    return InsertStrAsIs(L"\\page\n");
}

void CRTF::EndOpenParagraph() {
    if (!m_fp || !m_bParagraphOpen) return;
    const Book::ScopedEnvironment restore(*this);
    SetCurLeftMargin(0);
    WriteRtf(m_fp, PlainRtf(Dialect::Wide, L"\n"));
}

void CRTF::FollowParagraph(FILE* stream, std::wstring_view rtf) {
    if (!stream || stream != m_fp) return;
    switch (Book::ParagraphAfter(rtf)) {
        case Book::ParagraphLeft::Ended: m_bParagraphOpen = m_bPictureInParagraph = m_bTableLast = false; break;
        case Book::ParagraphLeft::Filled:
            m_bParagraphOpen = true;
            m_bTableLast = false;
            break;
        case Book::ParagraphLeft::AsItWas: break;
    }
}

int CRTF::WriteRtf(FILE* stream, const CString& rtf) {
    FollowParagraph(stream, rtf.View());
    if (stream) return Book::WriteBytes(stream, EncodeText(rtf.View()));
    m_strRtf += rtf;
    return 1;
}

void CRTF::Pop_ENV() {
    if (m_EnvStack.IsEmpty()) return;
    m_CurEnv = m_EnvStack[m_EnvStack.GetUpperBound()];
    m_EnvStack.RemoveAt(m_EnvStack.GetUpperBound());
}

void CRTF::SetCurTextStyle(int font, int size, int color, int bold, int italic, int underline) {
    SetCurZiTi(font);
    SetCurZiGao(size);
    SetCurColor(color);
    SetCurBold(bold);
    SetCurItalic(italic);
    SetCurUnderLine(underline);
}
