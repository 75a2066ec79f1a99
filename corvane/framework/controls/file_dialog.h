// The system's dialogs for opening and saving a file.
#pragma once

#include <corvane/framework/windows/wnd.h>

#include <commdlg.h>

#include <string>

/// Asks for one file name. `m_ofn` may be adjusted before `DoModal`, and holds the chosen filter afterwards.
class CORVANE_FRAMEWORK_API CFileDialog {
public:
    /// The filter has the form "Drawings (*.dxf)|*.dxf|All files|*.*||". The default extension has no dot.
    explicit CFileDialog(BOOL bOpenFileDialog, const wchar_t* lpszDefExt = nullptr,
                         const wchar_t* lpszFileName = nullptr, DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const wchar_t* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    /// IDOK or IDCANCEL.
    INT_PTR DoModal();

    /// The chosen file, with its folder.
    CString GetPathName() const;
    /// The name with its extension, without the folder.
    CString GetFileName() const;
    /// The extension without its dot.
    CString GetFileExt() const;

    OPENFILENAME m_ofn{};  ///< What is handed to the system, and what it answers.

private:
    bool m_bOpen;
    CWnd* m_pParentWnd;
    std::wstring m_filter;
    std::wstring m_defaultExtension;
    std::wstring m_path;
};
