// The modules of the process and the chain in which resources are looked up.
#pragma once

#include <corvane/framework/core/string.h>
#include <corvane/framework/core/win32.h>
#include <corvane/framework/export.h>

/// The resource type of a TOOLBAR statement.
#define RT_TOOLBAR MAKEINTRESOURCE(241)

/// What an extension library tells the framework about itself.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

/// Fills the record for the library with the given handle.
CORVANE_FRAMEWORK_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);

/// Keeps an extension library's resources in the chain for as long as the object lives.
class CORVANE_FRAMEWORK_API CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& state);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    ~CDynLinkLibrary();

    const HMODULE m_hResource;
};

/// The host executable.
CORVANE_FRAMEWORK_API HINSTANCE AfxGetInstanceHandle();

/// The module that is searched first for resources: the host executable unless it was changed.
CORVANE_FRAMEWORK_API HINSTANCE AfxGetResourceHandle();
CORVANE_FRAMEWORK_API void AfxSetResourceHandle(HINSTANCE hInstResource);

/// The first module that holds the resource: the current resource module, the extension libraries (newest first),
/// the framework. When none does, the current resource module.
CORVANE_FRAMEWORK_API HINSTANCE AfxFindResourceHandle(const wchar_t* lpszName, const wchar_t* lpszType);

/// A string-table entry from the first module of the chain that has it; empty when none has.
CORVANE_FRAMEWORK_API CString AfxLoadString(UINT nID);

/// Loads the rich-edit control, whose window class is "RichEdit20W". Zero on failure.
CORVANE_FRAMEWORK_API BOOL AfxInitRichEdit2();

/// Registers a window class with these attributes, once, and returns its name, which stays valid.
CORVANE_FRAMEWORK_API const wchar_t* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                                                         HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
