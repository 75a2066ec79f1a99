// The OpenGL window of the example. On Windows a plain COpenGlWnd would do.
#pragma once

#include <corvane/view3d/gl/window.h>

/// Wine 8 renders a child OpenGL window but leaves it black on the screen, so there the view floats over its place.
class View : public COpenGlWnd {
public:
    /// Keeps a floating view over the control after the dialog has moved.
    void Follow(const CWnd* control) {
        if (!m_hWnd || !Floats()) return;
        CRect place;
        control->GetWindowRect(&place);
        MoveWindow(&place);
    }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        if (Floats()) {
            cs.style = WS_POPUP;
            cs.hMenu = nullptr;
        }
        return COpenGlWnd::PreCreateWindow(cs);
    }

private:
    static bool Floats() { return GetProcAddress(GetModuleHandle(L"ntdll.dll"), "wine_get_version") != nullptr; }
};
