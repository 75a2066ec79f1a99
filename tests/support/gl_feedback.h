// An OpenGL context that tells what is drawn into it.
#pragma once

#include <corvane/framework/gdi/dc.h>

#include <vector>

#include <GL/gl.h>

namespace Corvane::Testing {

/// A hidden window with a current context, for as long as it lives.
class GlFeedback {
public:
    static constexpr int Size = 1024;

    GlFeedback() {
        PIXELFORMATDESCRIPTOR format{};
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
        SetPixelFormat(m_dc, ChoosePixelFormat(m_dc, &format), &format);
        m_context = wglCreateContext(m_dc);
        wglMakeCurrent(m_dc, m_context);
    }
    ~GlFeedback() {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(m_context);
        ReleaseDC(m_window, m_dc);
        DestroyWindow(m_window);
    }
    GlFeedback(const GlFeedback&) = delete;
    GlFeedback& operator=(const GlFeedback&) = delete;

    CDC* Context() const { return CDC::FromHandle(m_dc); }

    /// The tokens and two-dimensional window coordinates of what `draw` sends.
    template <class Draw>
    std::vector<GLfloat> Record(Draw draw) const {
        std::vector<GLfloat> values(100'000);
        glFeedbackBuffer(values.size(), GL_2D, values.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        values.resize(glRenderMode(GL_RENDER));
        return values;
    }

private:
    HWND m_window = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, Size, Size, nullptr, nullptr, nullptr, nullptr);
    HDC m_dc = GetDC(m_window);
    HGLRC m_context = nullptr;
};

}  // namespace Corvane::Testing
