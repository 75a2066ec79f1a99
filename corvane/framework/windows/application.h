// The application object of a host: start-up, message loop, stored settings and printer.
#pragma once

#include <corvane/framework/core/string.h>
#include <corvane/framework/windows/message_box.h>
#include <corvane/framework/windows/message_loop.h>
#include <corvane/framework/windows/message_map.h>
#include <corvane/framework/windows/module.h>

#include <memory>
#include <vector>

class CDC;
class CDocTemplate;
class CDocument;

/// A host derives one object from this class and overrides `InitInstance`.
class CORVANE_FRAMEWORK_API CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)

public:
    /// Without a name the application is called after its executable.
    explicit CWinApp(const wchar_t* lpszAppName = nullptr);
    ~CWinApp() override;

    /// Creates the main window and stores it in `m_pMainWnd`. Zero ends the program without a message loop.
    virtual BOOL InitInstance();
    /// Runs the message loop until the main window is destroyed or WM_QUIT arrives, then `ExitInstance`.
    virtual int Run();
    /// The program's exit code; by default that of WM_QUIT.
    virtual int ExitInstance();
    /// Shows what `AfxMessageBox` is asked to show.
    virtual int DoMessageBox(const wchar_t* lpszPrompt, UINT nType, UINT nIDPrompt);

    /// A cursor from the resource chain.
    HCURSOR LoadCursor(UINT nIDResource) const;

    /// Reads a value stored under HKEY_CURRENT_USER\Software\Corvane\application\section. `*ppData` is the caller's
    /// to `delete[]`. Zero when there is no such value.
    BOOL GetProfileBinary(const wchar_t* lpszSection, const wchar_t* lpszEntry, BYTE** ppData, UINT* pBytes) const;
    BOOL WriteProfileBinary(const wchar_t* lpszSection, const wchar_t* lpszEntry, const BYTE* pData, UINT nBytes);

    /// Lends the current printer's settings (at first the system's default printer). Zero when there is no printer.
    BOOL GetPrinterDeviceDefaults(HGLOBAL& hDevNames, HGLOBAL& hDevMode);
    /// Takes over the settings of a print or page set-up dialog and frees the earlier ones.
    void SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode);
    /// Gives `dc`, which must be empty, a device context of the current printer. Zero when there is no printer.
    BOOL CreatePrinterDC(CDC& dc);

    /// Takes over a template. The file commands use the first one.
    void AddDocTemplate(CDocTemplate* pTemplate);
    /// The first template, or null.
    CDocTemplate* GetDocTemplate() const;
    /// Opens a file, or shows it if it is open already; a null name starts a new document. Null on failure.
    virtual CDocument* OpenDocumentFile(const wchar_t* lpszFileName);
    /// Offers to save each modified document. Zero when the user wants to keep one open.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments();

    /// A host with documents maps ID_FILE_NEW to this.
    afx_msg void OnFileNew();
    afx_msg void OnAppExit();

    CWnd* m_pMainWnd = nullptr;
    const wchar_t* m_pszAppName = nullptr;  ///< The title of message boxes.
    const wchar_t* m_lpCmdLine = L"";       ///< The command line after the program's name.
    int m_nCmdShow = SW_SHOWNORMAL;

private:
    CString m_strAppName;
    CString m_strRegistryKey = L"Corvane";
    int m_nExitCode = 0;
    HGLOBAL m_hDevNames = nullptr;
    HGLOBAL m_hDevMode = nullptr;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;

    DECLARE_MESSAGE_MAP()
};

/// The host's application object. A host that has none gets a default one, so this is never null.
CORVANE_FRAMEWORK_API CWinApp* AfxGetApp();

/// The application's main window, or else the thread's active window, or null.
CORVANE_FRAMEWORK_API CWnd* AfxGetMainWnd();

/// Runs an application from `InitInstance` to `ExitInstance` and returns its exit code.
CORVANE_FRAMEWORK_API int AfxWinMain(CWinApp& application, int nCmdShow);

/// Defines the entry point of a host whose application class is `theClass`, for links with and without -municode.
#define CORVANE_APPLICATION(theClass)                                   \
    int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int nCmdShow) { \
        theClass application;                                           \
        return AfxWinMain(application, nCmdShow);                       \
    }                                                                   \
    int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int nCmdShow) {     \
        return wWinMain(nullptr, nullptr, nullptr, nCmdShow);           \
    }
