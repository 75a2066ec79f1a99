// Asking for a file name.
#include <corvane/framework/controls/file_dialog.h>
#include <corvane/framework/windows/internal.h>

#include <shlwapi.h>

#include <algorithm>

namespace {

constexpr DWORD PathCapacity = 4096;

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const wchar_t* lpszDefExt, const wchar_t* lpszFileName, DWORD dwFlags,
                         const wchar_t* lpszFilter, CWnd* pParentWnd)
    : m_bOpen(bOpenFileDialog != 0),
      m_pParentWnd(pParentWnd),
      m_filter(lpszFilter ? lpszFilter : L""),
      m_defaultExtension(lpszDefExt ? lpszDefExt : L""),
      m_path(lpszFileName ? lpszFileName : L"") {
    // The system wants the parts ended by nulls, and one more at the end even if the caller left the bars off.
    m_filter += L'|';
    std::ranges::replace(m_filter, L'|', L'\0');
    m_path.resize(PathCapacity - 1);

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFilter = lpszFilter ? m_filter.c_str() : nullptr;
    m_ofn.lpstrDefExt = lpszDefExt ? m_defaultExtension.c_str() : nullptr;
    m_ofn.lpstrFile = m_path.data();
    m_ofn.nMaxFile = PathCapacity;
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
    const Corvane::ModalOwner owner(m_pParentWnd);
    m_ofn.hwndOwner = owner.Handle();
    return (m_bOpen ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn)) ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    return m_ofn.lpstrFile;
}

CString CFileDialog::GetFileName() const {
    return ::PathFindFileName(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileExt() const {
    const wchar_t* dot = ::PathFindExtension(m_ofn.lpstrFile);
    return *dot ? dot + 1 : dot;
}
