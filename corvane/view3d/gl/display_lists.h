// Ownership of OpenGL display lists.
#pragma once

#include <corvane/framework/core/win32.h>

#include <GL/gl.h>

namespace Corvane {

/// Consecutive display lists of the context that is current when they are made.
class DisplayLists {
public:
    explicit DisplayLists(int count)
        : m_context(wglGetCurrentContext()), m_base(m_context ? glGenLists(count) : 0), m_count(count) {}
    DisplayLists(const DisplayLists&) = delete;
    DisplayLists& operator=(const DisplayLists&) = delete;
    /// In another context the same names are somebody else's; the lists then go with their own context.
    ~DisplayLists() {
        if (m_base != 0 && wglGetCurrentContext() == m_context) glDeleteLists(m_base, m_count);
    }

    /// The first list; 0 when none could be made.
    GLuint Base() const { return m_base; }

private:
    HGLRC m_context;
    GLuint m_base;
    int m_count;
};

}  // namespace Corvane
