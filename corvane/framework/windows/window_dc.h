// Device contexts that belong to a window and are given back at the end of a scope.
#pragma once

#include <corvane/framework/export.h>
#include <corvane/framework/gdi/dc.h>

class CWnd;

/// The context of a WM_PAINT handler; making it validates the window.
class CORVANE_FRAMEWORK_API CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};

/// The client area of a window, or the screen for a null window.
class CORVANE_FRAMEWORK_API CClientDC : public CDC {
public:
    explicit CClientDC(const CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

/// A whole window with its frame, or the screen for a null window.
class CORVANE_FRAMEWORK_API CWindowDC : public CDC {
public:
    explicit CWindowDC(const CWnd* pWnd);
    ~CWindowDC() override;

private:
    HWND m_hWnd;
};

namespace Corvane {

/// A context that somebody else owns, such as that of a DRAWITEMSTRUCT.
class BorrowedDC : public CDC {
public:
    explicit BorrowedDC(HDC hDC) { Attach(hDC); }
    ~BorrowedDC() override { Detach(); }
};

}  // namespace Corvane
