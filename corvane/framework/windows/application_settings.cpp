// What the application keeps for its user: the profile in the registry, and the chosen printer.
#include <corvane/framework/gdi/dc.h>
#include <corvane/framework/printing/device_settings.h>
#include <corvane/framework/windows/application.h>

#include <commdlg.h>

namespace {

CString SectionKey(const CString& company, const wchar_t* application, const wchar_t* section) {
    return L"Software\\" + company + L"\\" + application + L"\\" + section;
}

}  // namespace

BOOL CWinApp::GetProfileBinary(const wchar_t* lpszSection, const wchar_t* lpszEntry, BYTE** ppData,
                               UINT* pBytes) const {
    *ppData = nullptr;
    *pBytes = 0;
    const CString key = SectionKey(m_strRegistryKey, m_pszAppName, lpszSection);
    DWORD size = 0;
    const auto read = [&](BYTE* data) {
        return ::RegGetValue(HKEY_CURRENT_USER, key, lpszEntry, RRF_RT_REG_BINARY, nullptr, data, &size) ==
               ERROR_SUCCESS;
    };
    if (!read(nullptr)) return FALSE;
    auto data = std::make_unique<BYTE[]>(size);
    if (!read(data.get())) return FALSE;
    *ppData = data.release();
    *pBytes = size;
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(const wchar_t* lpszSection, const wchar_t* lpszEntry, const BYTE* pData, UINT nBytes) {
    const CString key = SectionKey(m_strRegistryKey, m_pszAppName, lpszSection);
    return ::RegSetKeyValue(HKEY_CURRENT_USER, key, lpszEntry, REG_BINARY, pData, nBytes) == ERROR_SUCCESS;
}

BOOL CWinApp::GetPrinterDeviceDefaults(HGLOBAL& hDevNames, HGLOBAL& hDevMode) {
    if (!m_hDevNames) {
        PRINTDLG request{};
        request.lStructSize = sizeof request;
        request.Flags = PD_RETURNDEFAULT;
        if (::PrintDlg(&request)) SelectPrinter(request.hDevNames, request.hDevMode);
    }
    hDevNames = m_hDevNames;
    hDevMode = m_hDevMode;
    return m_hDevNames != nullptr;
}

void CWinApp::SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode) {
    if (m_hDevNames && m_hDevNames != hDevNames) ::GlobalFree(m_hDevNames);
    if (m_hDevMode && m_hDevMode != hDevMode) ::GlobalFree(m_hDevMode);
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc) {
    HGLOBAL hDevNames = nullptr;
    HGLOBAL hDevMode = nullptr;
    if (!GetPrinterDeviceDefaults(hDevNames, hDevMode)) return FALSE;
    return dc.Attach(Corvane::CreatePrinterContext(hDevNames, hDevMode));
}
