// The rich-edit control's selection and character formats.
#include <corvane/framework/controls/rich_edit.h>

#include <string>

namespace {

constexpr UINT Utf16CodePage = 1200;

CHARFORMATW* Sized(CHARFORMATW& format) {
    format.cbSize = sizeof format;
    return &format;
}

}  // namespace

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return AfxInitRichEdit2() && CWnd::Create(RICHEDIT_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
    if (nStartChar == -1 && nEndChar == -1) nStartChar = nEndChar = GetTextLength();
    CHARRANGE range{nStartChar, nEndChar};
    Send(EM_EXSETSEL, 0, &range);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
    CHARRANGE range{};
    Send(EM_EXGETSEL, 0, &range);
    nStartChar = range.cpMin;
    nEndChar = range.cpMax;
}

CString CRichEditCtrl::GetSelText() const {
    long start = 0;
    long end = 0;
    GetSel(start, end);
    std::wstring text(static_cast<size_t>(end - start) + 1, L'\0');
    Send(EM_GETSELTEXT, 0, text.data());
    return text.c_str();
}

long CRichEditCtrl::GetTextLength() const {
    GETTEXTLENGTHEX request{GTL_NUMCHARS | GTL_PRECISE, Utf16CodePage};
    return Send(EM_GETTEXTLENGTHEX, &request);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATW& cf) const {
    return static_cast<DWORD>(Send(EM_GETCHARFORMAT, SCF_SELECTION, Sized(cf)));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMATW& cf) {
    return Send(EM_SETCHARFORMAT, SCF_DEFAULT, Sized(cf));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMATW& cf) {
    return Send(EM_SETCHARFORMAT, SCF_SELECTION, Sized(cf));
}
