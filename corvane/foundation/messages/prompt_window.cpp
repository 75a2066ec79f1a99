// Showing notes in the prompt window.
#include <corvane/foundation/messages/prompt_window.h>
#include <corvane/foundation/messages/resource_ids.h>

#include <climits>
#include <cwchar>
#include <string>

namespace {

CHARFORMATW ChineseFont() {
    CHARFORMATW format{};
    format.dwMask = CFM_CHARSET | CFM_FACE;
    format.bCharSet = GB2312_CHARSET;
    std::wcscpy(format.szFaceName, L"宋体");
    return format;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPrompt, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CDlgPrompt::CDlgPrompt(CWnd* pParent) : CDialog(IDD_PROMPT, pParent) {}

BOOL CDlgPrompt::Create() {
    return AfxInitRichEdit2() && CDialog::Create(IDD_PROMPT);
}

void CDlgPrompt::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PROMPT_TEXT, m_richEdit);
}

BOOL CDlgPrompt::OnInitDialog() {
    CDialog::OnInitDialog();
    CHARFORMATW font = ChineseFont();
    m_richEdit.SetDefaultCharFormat(font);
    m_richEdit.LimitText(LONG_MAX);  // the default limit would drop the notes of a long calculation
    return TRUE;
}

void CDlgPrompt::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    m_richEdit.MoveWindow(0, 0, cx, cy);
}

void CDlgPrompt::Append(const wchar_t* text) {
    std::wstring note = text;
    if (note.empty()) return;
    const bool endsLine = note.ends_with(L'\n') || m_bAutoNewline;
    // A CR LF goes whole: the rich edit would take the CR CR LF of CR + CR LF for a soft break and end no line.
    if (note.ends_with(L'\n')) note.resize(note.size() - (note.ends_with(L"\r\n") ? 2 : 1));
    if (endsLine) note += L"\r\n";

    CHARFORMATW format = ChineseFont();
    format.dwMask |= CFM_EFFECTS | CFM_SIZE;
    format.crTextColor = m_textColour;
    format.yHeight = m_nTextHeight;
    m_richEdit.SetSel(-1, -1);
    m_richEdit.SetSelectionCharFormat(format);
    m_richEdit.ReplaceSel(note.c_str());
    if (endsLine) Scroll(1);
}

void CDlgPrompt::Clear() {
    m_richEdit.SetSel(0, -1);
    m_richEdit.ReplaceSel(L"");
}

void CDlgPrompt::Scroll(int lines) {
    if (lines != 0) m_richEdit.LineScroll(lines);
}
