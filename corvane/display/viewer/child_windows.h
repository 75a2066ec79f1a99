// What the viewer and the window room do alike. Internal to the library.
#pragma once

#include <corvane/foundation/messages/messages.h>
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

/// Keeps painting on `dc` off the window's visible child windows, such as its toolbar.
void ExcludeChildWindows(CWnd& window, CDC& dc);

/// Answers WM_PAINT with what `draw` puts into a bitmap. The first time, which may be slow, it clears the window first.
/// What is reported while drawing is reported when the paint is over, since a report lets other windows paint.
template <class Window, class Draw>
void PaintBuffered(Window& window, Draw draw) {
    const HeldReports held;
    CPaintDC dc(&window);
    ExcludeChildWindows(window, dc);
    const CRect client = ClientRectOf(window);
    if (window.m_bFirstPaint) dc.FillSolidRect(&client, window.m_BackColor);
    window.m_bFirstPaint = 0;
    MemoryDC buffer(dc, client);
    if (!buffer.IsValid()) return;
    draw(&buffer);
    buffer.CopyTo(dc);
}

}  // namespace Corvane::Display
