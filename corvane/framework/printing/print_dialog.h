// The system's dialogs for printing and for page set-up.
#pragma once

#include <corvane/framework/windows/wnd.h>

#include <commdlg.h>

/// Chooses a printer, starting from the application's. The dialog owns the blocks in `m_pd`.
class CORVANE_FRAMEWORK_API CPrintDialog {
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;
    ~CPrintDialog();

    /// IDOK or IDCANCEL.
    INT_PTR DoModal();
    /// Chooses the system's default printer without showing anything. Zero when there is none.
    BOOL GetDefaults();

    /// Both are empty while no printer is chosen.
    CString GetDeviceName() const;
    CString GetPortName() const;
    /// The chosen settings, which may be changed; null when there are none. Valid until the next choice.
    DEVMODE* GetDevMode() const;
    /// A new device context, which the caller owns, of the chosen printer with those settings. Null on failure.
    HDC CreatePrinterDC() const;
    /// Makes the chosen printer the application's.
    void SelectForApplication() const;

    PRINTDLG m_pd{};

private:
    CWnd* m_pParentWnd;
};

/// Chooses paper and margins, starting from the application's printer. The dialog owns the blocks in `m_psd`.
class CORVANE_FRAMEWORK_API CPageSetupDialog {
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS, CWnd* pParentWnd = nullptr);
    CPageSetupDialog(const CPageSetupDialog&) = delete;
    CPageSetupDialog& operator=(const CPageSetupDialog&) = delete;
    ~CPageSetupDialog();

    /// IDOK or IDCANCEL.
    INT_PTR DoModal();
    /// Makes the chosen printer and paper the application's.
    void SelectForApplication() const;

    PAGESETUPDLG m_psd{};

private:
    CWnd* m_pParentWnd;
};
