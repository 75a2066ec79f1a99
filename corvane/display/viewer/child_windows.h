// What the viewer and the window room do alike. Internal to the library.
#pragma once

#include <corvane/framework/gdi/surfaces.h>
#include <corvane/framework/windows/placeholder.h>
#include <corvane/framework/windows/window_queries.h>

namespace Corvane::Display {

// The display's sources take this namespace in with a using-directive, which does not reach the enclosing one.
using Corvane::ArrowCursor;
using Corvane::ClientRectOf;
using Corvane::CursorPosition;
using Corvane::IsUnderCursor;
using Corvane::WindowRectOf;

/// Answers WM_PAINT with what `draw` puts into a bitmap. The first time, which may be slow, it clears the window first.
template <class Window, class Draw>
void PaintBuffered(Window& window, Draw draw) {
    CPaintDC dc(&window);
    const CRect client = ClientRectOf(window);
    if (window.m_bFirstPaint) dc.FillSolidRect(&client, window.m_BackColor);
    window.m_bFirstPaint = 0;
    MemoryDC buffer(dc, client);
    if (!buffer.IsValid()) return;
    draw(&buffer);
    buffer.CopyTo(dc);
}

}  // namespace Corvane::Display
