// The rubber bands and the completion rules of the input tool's states.
#include <corvane/platform/tool/draw_methods.h>

#include <corvane/framework/gdi/scoped.h>
#include <corvane/geometry/shapes/shape.h>
#include <corvane/platform/tool/draw_tool.h>
#include <corvane/platform/tool/strokes.h>

#include <cmath>
#include <optional>

using namespace Corvane;
using namespace Corvane::Platform;

namespace {

// Draws the preview of an unfinished input and decides when enough points have been entered.
// CDrawTool calls DrawRubber once to show a band and again to remove it, so the picture depends on
// the tool's entered points, its cursor point and its view. OnAddPoint runs after a point has been
// stored and OnEndInput on the right button; both answer by posting a progress code through the
// tool.
constexpr double Tiny = 1e-20;

// Clearing the flag ends the band, since ShowsBand then fails, and makes the next AppendPoint
// start again at index 0. The count is left alone so that the owner can still read the points when
// the posted code arrives.
void Complete(CDrawTool& tool) {
    tool.m_bInputting = 0;
    tool.PostProgress(InputProgress::Complete);
}

void CompleteOnPoint(CDrawTool& tool, int needed) {
    if (tool.m_nInputNum < needed)
        tool.PostProgress(InputProgress::PointTaken);
    else
        Complete(tool);
}

CPoint EnteredOnDevice(const CDrawTool& tool, int index) {
    return tool.m_Coor.FPtoDP(tool.m_ptInput[index]);
}

// Needs at least one entered point, because subspan(1) is not valid on an empty span; callers
// check ShowsBand first.
void StrokeChainToCursor(const CDrawTool& tool, CDC& dc) {
    dc.MoveTo(EnteredOnDevice(tool, 0));
    for (const CFPoint& point : tool.InputPoints().subspan(1)) dc.LineTo(tool.m_Coor.FPtoDP(point));
    dc.LineTo(tool.CursorOnDevice());
}

// None when the box leaves the coordinates in which every GDI device draws curves.
std::optional<CRect> CircleBox(const CFCoor& coor, const CFPoint& centre, double radius) {
    constexpr double CurveLimit = SHRT_MAX;
    const CPoint middle = coor.FPtoDP(centre);
    const double reach = coor.FPtoDP(radius);
    // The negated comparison also rejects a NaN reach, which a plain >= test would let through.
    if (!(std::max(std::abs(middle.x), std::abs(middle.y)) + std::abs(reach) < CurveLimit)) return std::nullopt;
    const int r = SaturatedInt(reach);
    // GDI leaves out the right and bottom edges of a box, hence the 1: a centre at 100 with r = 10
    // gives 90 to 111, drawn from 90 to 110.
    return CRect(middle.x - r, middle.y - r, middle.x + r + 1, middle.y + r + 1);
}

struct Circle {
    CFPoint centre;
    double radius;
};

// The circle through three points of the plan; none when they lie on a line.
std::optional<Circle> CircleThrough(const CFPoint& a, const CFPoint& b, const CFPoint& c) {
    const double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y, x3 = c.x, y3 = c.y;
    const double toSecond = x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2;
    const double toThird = x1 * x1 + y1 * y1 - x3 * x3 - y3 * y3;
    const double x =
        (toSecond * (y1 - y3) - toThird * (y1 - y2)) / (2 * (x1 - x2) * (y1 - y3) - 2 * (x1 - x3) * (y1 - y2));
    // Divides by the height difference to the second point unless that vanishes, as for two points
    // on one horizontal; the third point's equation serves then.
    const double y = std::abs(y1 - y2) >= Tiny ? (toSecond - 2 * x * (x1 - x2)) / (2 * (y1 - y2))
                                               : (toThird - 2 * x * (x1 - x3)) / (2 * (y1 - y3));
    const double radius = std::hypot(x - x1, y - y1);
    // Points on a line make the divisions yield infinity or NaN. Both fail this range test, so no
    // separate test for a zero divisor is needed.
    if (!(radius >= Tiny && radius <= 1 / Tiny)) return std::nullopt;
    return Circle{CFPoint(static_cast<float>(x), static_cast<float>(y)), radius};
}

bool ShowsBand(const CDrawTool& tool) {
    return tool.m_bInputting && tool.m_nInputNum > 0;
}

}  // namespace

void CDrawMethod::OnAddPoint(CDrawTool* pTool) {
    Complete(*pTool);
}

void CLineDrawMethod::DrawRubber(CDrawTool* pTool, CDC& dc) {
    if (ShowsBand(*pTool)) StrokeLine(dc, EnteredOnDevice(*pTool, 0), pTool->CursorOnDevice());
}

void CLineDrawMethod::OnAddPoint(CDrawTool* pTool) {
    CompleteOnPoint(*pTool, 2);
}

void CRectDrawMethod::DrawRubber(CDrawTool* pTool, CDC& dc) {
    if (ShowsBand(*pTool)) StrokeBox(dc, EnteredOnDevice(*pTool, 0), pTool->CursorOnDevice());
}

void CCircleDrawMethod::DrawRubber(CDrawTool* pTool, CDC& dc) {
    if (!ShowsBand(*pTool)) return;
    const CFPoint& centre = pTool->m_ptInput[0];
    // Ellipse fills its inside with the selected brush; the hollow one leaves just the outline to
    // be combined with the screen.
    const ScopedSelection hollow(dc, NULL_BRUSH);
    if (const auto box = CircleBox(pTool->m_Coor, centre, centre.Distance(pTool->CursorPoint()))) dc.Ellipse(*box);
}

void CPieDrawMethod::DrawRubber(CDrawTool* pTool, CDC& dc) {
    if (ShowsBand(*pTool) && pTool->m_nInputNum > 1) {
        const CFPoint& centre = pTool->m_ptInput[0];
        const CPoint start = EnteredOnDevice(*pTool, 1);
        StrokeLine(dc, EnteredOnDevice(*pTool, 0), start);
        if (const auto box = CircleBox(pTool->m_Coor, centre, centre.Distance(pTool->m_ptInput[1])))
            dc.Arc(*box, start, pTool->CursorOnDevice());
    }
    // Adds the radius from the centre to the cursor. With one point entered, this is the whole
    // band.
    CLineDrawMethod::DrawRubber(pTool, dc);
}

void CPieDrawMethod::OnAddPoint(CDrawTool* pTool) {
    CompleteOnPoint(*pTool, 3);
}

void CArcDrawMethod::DrawRubber(CDrawTool* pTool, CDC& dc) {
    if (!ShowsBand(*pTool)) return;
    // Two points do not fix a circle, so a line to the cursor stands in until the second end is
    // entered.
    if (pTool->m_nInputNum == 1) return CLineDrawMethod::DrawRubber(pTool, dc);

    const CFPoint first = pTool->m_ptInput[0], second = pTool->m_ptInput[1], cursor = pTool->CursorPoint();
    const auto circle = CircleThrough(first, second, cursor);
    const auto box = circle ? CircleBox(pTool->m_Coor, circle->centre, circle->radius) : std::nullopt;
    if (!box) return;
    // GDI runs counter-clockwise, which passes to the right of the chord.
    CPoint from = EnteredOnDevice(*pTool, 0), to = EnteredOnDevice(*pTool, 1);
    if (CFShape(first, second).AtLeft(CFPoint(cursor.x, cursor.y))) std::swap(from, to);
    dc.Arc(*box, from, to);
}

void CPolyDrawMethod::DrawRubber(CDrawTool* pTool, CDC& dc) {
    if (!ShowsBand(*pTool)) return;
    StrokeChainToCursor(*pTool, dc);
    // With a single point the closing edge would retrace the first one, and the exclusive-or pen
    // would largely wipe it out again.
    if (pTool->m_nInputNum > 1) dc.LineTo(EnteredOnDevice(*pTool, 0));
}

void CPolyDrawMethod::OnAddPoint(CDrawTool* pTool) {
    // Never completes by itself: even with the point array full, the input waits for OnEndInput.
    pTool->PostProgress(InputProgress::PointTaken);
}

void CPolyDrawMethod::OnEndInput(CDrawTool* pTool) {
    // With one or two points the right button has no effect and the input goes on.
    if (pTool->m_nInputNum > 2) Complete(*pTool);
}

void CPolyDrawMethod0::DrawRubber(CDrawTool* pTool, CDC& dc) {
    constexpr int Arm = 4;
    if (!ShowsBand(*pTool)) return;
    for (const CFPoint& point : pTool->InputPoints()) {
        const CPoint at = pTool->m_Coor.FPtoDP(point);
        // A GDI line omits its end pixel, so ending at Arm + 1 makes both arms of the cross
        // equally long.
        StrokeLine(dc, at + CSize(-Arm, -Arm), at + CSize(Arm + 1, Arm + 1));
        StrokeLine(dc, at + CSize(-Arm, Arm), at + CSize(Arm + 1, -Arm - 1));
    }
}

void CPolyDrawMethod0::OnEndInput(CDrawTool* pTool) {
    // Needs no minimum, as the tool calls this just while an input is running, which means that a
    // point exists.
    Complete(*pTool);
}

void CPolyDrawMethod1::DrawRubber(CDrawTool* pTool, CDC& dc) {
    if (ShowsBand(*pTool)) StrokeChainToCursor(*pTool, dc);
}

void CPolyDrawMethod1::OnEndInput(CDrawTool* pTool) {
    if (pTool->m_nInputNum > 1) Complete(*pTool);
}
