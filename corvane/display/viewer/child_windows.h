// What the viewer and the window room do alike. Internal to the library.
#pragma once

#include <corvane/framework/gdi/surfaces.h>
#include <corvane/framework/windows/placeholder.h>
#include <corvane/tables/window_queries.h>

namespace Corvane::Display {

using Tables::ArrowCursor;
using Tables::ClientRectOf;
using Tables::CursorPosition;
using Tables::IsUnderCursor;
using Tables::WindowRectOf;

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
