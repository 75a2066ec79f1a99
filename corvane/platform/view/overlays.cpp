// What the drawing view lays over the host's drawing: the axis triad and the cursor mark.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/platform/tool/strokes.h>
#include <corvane/platform/view/dt_view.h>

using namespace Corvane;
using namespace Corvane::Platform;
using Corvane::ClientRectOf;

// Draws the axis triad in the lower left corner and then lets the drawing tool add its own marks;
// the cursor is a full-window crosshair whose centre also shows whether the running snap is on.
// Both are drawn in device coordinates, with the triad's directions projected through m_Coor so
// that it turns with the view.
void CDtView::OnDraw(CDC* pDC) {
    Draw_Axis(pDC);
    CDrawTool::OnDraw(*pDC, 0);
}

void CDtView::Draw_Axis(CDC* pDC) {
    constexpr int ScreenLength = 30;
    CRect area = ClientRectOf(*this);
    int length = ScreenLength;
    if (pDC->IsPrinting()) {
        if (area.Width() > 0) length *= pDC->GetDeviceCaps(HORZRES) / area.Width();
        area.bottom = pDC->GetDeviceCaps(VERTRES);
    }

    // In a window 600 pixels high the origin is (30, 570), one axis length from both edges.
    const CPoint origin(area.left + length, area.bottom - length);
    const auto endOf = [&](const CFPoint& direction) {
        const CFPoint shown = m_Coor.PointTouYing(direction);
        // Device y grows downwards, so the projected y is negated.
        return origin + CSize(SaturatedInt(shown.x), SaturatedInt(-shown.y));
    };
    const float size = static_cast<float>(length);
    const struct {
        const wchar_t* name;
        CPoint end;
    } axes[] = {{L"X", endOf({size, 0, 0})}, {L"Y", endOf({0, size, 0})}, {L"Z", endOf({0, 0, size})}};

    const ScopedPen pen(*pDC, PS_SOLID, 1, RGB(255, 255, 255));
    const ScopedDCState state(*pDC);
    // White combined by XOR inverts what is beneath, so the axes show on black and on white alike.
    pDC->SetROP2(R2_XORPEN);
    for (const auto& axis : axes) StrokeLine(*pDC, origin, axis.end);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->SetTextColor(RGB(0, 0, 255));
    for (const auto& axis : axes) pDC->TextOut(axis.end.x, axis.end.y, axis.name);
}

void CDtView::DrawCursor(CDC& dc, int) {
    constexpr CSize Box(4, 4), Falling(8, 8), Rising(8, -8);
    const CPoint at = CursorOnDevice();
    const CRect client = ClientRectOf(*this);
    StrokeLine(dc, {0, at.y}, {client.right, at.y});
    StrokeLine(dc, {at.x, 0}, {at.x, client.bottom});
    StrokeBox(dc, at - Box, at + Box);
    if (m_bCatchAll) {
        // With the cursor at (100, 100) this runs from (92, 108) to (108, 92).
        StrokeLine(dc, at - Rising, at + Rising);
        StrokeLine(dc, at - Falling, at + Falling);
    }
}
