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
    m_pPictureParagraph = nullptr;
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
    EndPictureParagraph();
    return InsertStrAsIs(L"\\page\n");
}

void CRTF::EndPictureParagraph() {
    if (!m_fp || m_fp != m_pPictureParagraph) return;
    const Book::ScopedEnvironment restore(*this);
    SetCurLeftMargin(0);
    WriteRtf(m_fp, PlainRtf(Dialect::Wide, L"\n"));
}

int CRTF::WriteRtf(FILE* stream, const CString& rtf) {
    if (stream == m_pPictureParagraph && Book::EndsParagraph(rtf.View())) m_pPictureParagraph = nullptr;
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
