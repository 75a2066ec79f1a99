// The print and page set-up dialogs. Each works on its own copy of the application's printer settings.
#include <corvane/framework/printing/device_settings.h>
#include <corvane/framework/printing/print_dialog.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/internal.h>

#include <cstring>

using Corvane::LockedGlobal;

namespace {

HGLOBAL CopyOf(HGLOBAL block) {
    const LockedGlobal<BYTE> source(block);
    if (!source.Get()) return nullptr;
    const SIZE_T size = ::GlobalSize(block);
    const HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (const LockedGlobal<BYTE> target(copy); target.Get()) std::memcpy(target.Get(), source.Get(), size);
    return copy;
}

template <class Request>
void FreeSettings(Request& request) {
    if (request.hDevNames) ::GlobalFree(std::exchange(request.hDevNames, nullptr));
    if (request.hDevMode) ::GlobalFree(std::exchange(request.hDevMode, nullptr));
}

template <class Request>
INT_PTR RunDialog(BOOL(WINAPI* dialog)(Request*), Request& request, const CWnd* parent) {
    HGLOBAL names = nullptr;
    HGLOBAL mode = nullptr;
    if (!request.hDevNames && !request.hDevMode && AfxGetApp()->GetPrinterDeviceDefaults(names, mode)) {
        request.hDevNames = CopyOf(names);
        request.hDevMode = CopyOf(mode);
    }
    const Corvane::ModalOwner owner(parent);
    request.hwndOwner = owner.Handle();
    return dialog(&request) ? IDOK : IDCANCEL;
}

CString NameIn(HGLOBAL hDevNames, WORD DEVNAMES::*offset) {
    const LockedGlobal<DEVNAMES> names(hDevNames);
    return names.Get() ? CString(reinterpret_cast<const wchar_t*>(names.Get()) + names.Get()->*offset) : CString();
}

}  // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = (dwFlags & ~DWORD{PD_RETURNDC | PD_RETURNIC}) | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {
    FreeSettings(m_pd);
}

INT_PTR CPrintDialog::DoModal() {
    return RunDialog(::PrintDlg, m_pd, m_pParentWnd);
}

BOOL CPrintDialog::GetDefaults() {
    FreeSettings(m_pd);
    const DWORD flags = std::exchange(m_pd.Flags, PD_RETURNDEFAULT);
    const BOOL found = ::PrintDlg(&m_pd);
    m_pd.Flags = flags;
    return found;
}

CString CPrintDialog::GetDeviceName() const {
    return NameIn(m_pd.hDevNames, &DEVNAMES::wDeviceOffset);
}

CString CPrintDialog::GetPortName() const {
    return NameIn(m_pd.hDevNames, &DEVNAMES::wOutputOffset);
}

// A block moves only when it is resized, so the pointer outlives the lock.
DEVMODE* CPrintDialog::GetDevMode() const {
    return LockedGlobal<DEVMODE>(m_pd.hDevMode).Get();
}

HDC CPrintDialog::CreatePrinterDC() const {
    return Corvane::CreatePrinterContext(m_pd.hDevNames, m_pd.hDevMode);
}

void CPrintDialog::SelectForApplication() const {
    AfxGetApp()->SelectPrinter(CopyOf(m_pd.hDevNames), CopyOf(m_pd.hDevMode));
}

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
    m_psd.lStructSize = sizeof m_psd;
    m_psd.Flags = dwFlags;
}

CPageSetupDialog::~CPageSetupDialog() {
    FreeSettings(m_psd);
}

INT_PTR CPageSetupDialog::DoModal() {
    return RunDialog(::PageSetupDlg, m_psd, m_pParentWnd);
}

void CPageSetupDialog::SelectForApplication() const {
    AfxGetApp()->SelectPrinter(CopyOf(m_psd.hDevNames), CopyOf(m_psd.hDevMode));
}
