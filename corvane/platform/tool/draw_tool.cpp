// The input tool's states, its overlays and the mouse.
#include <corvane/platform/tool/draw_tool.h>

#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/framework/windows/wnd.h>
#include <corvane/platform/tool/draw_methods.h>
#include <corvane/platform/tool/strokes.h>

#include <algorithm>
#include <cmath>

using namespace Corvane;
using namespace Corvane::Platform;
using Corvane::IsShiftDown;

namespace {

// Turns mouse input into world points and keeps the overlay on the screen in step with the state.
// A click first takes the mouse-move path, which settles m_ptCursor and m_ptOffset, then stores
// their sum and lets the current strategy judge whether the input is complete. State that the
// overlay shows is changed between the two drawings of an OverlayChange. Progress is posted, so
// the owner handles it after the running handler has returned.
constexpr COLORREF BandColour = RGB(255, 0, 0);
constexpr int OwnedMethods = DRAW_POLYLINE + 1;

}  // namespace

// Drawing with the old state erases what is on the screen; the destructor draws with the new one.
// Create it before the first change, and do not nest two: the inner one would draw where it means
// to erase.
CDrawTool::OverlayChange::OverlayChange(CDrawTool& tool) : m_tool(tool) {
    if (::IsWindow(tool.m_hOwnerWnd)) tool.OnDraw(m_dc.emplace(CWnd::FromHandle(tool.m_hOwnerWnd)), 0);
}

CDrawTool::OverlayChange::~OverlayChange() {
    if (m_dc) m_tool.OnDraw(*m_dc, 1);
}

CDrawTool::CDrawTool()
    : m_pDrawMethod{new CDrawMethod,     new CSelectDrawMethod, new CPointDrawMethod,  new CLineDrawMethod,
                    new CRectDrawMethod, new CShootDrawMethod,  new CCircleDrawMethod, new CPieDrawMethod,
                    new CArcDrawMethod,  new CPolyDrawMethod,   new CPolyDrawMethod0,  new CPolyDrawMethod1} {}

CDrawTool::~CDrawTool() {
    // Deletes by slot: whatever stands in one of the first OwnedMethods slots must come from new,
    // while lent strategies in later slots are left to their host.
    for (CDrawMethod* method : std::span(m_pDrawMethod, OwnedMethods)) delete method;
}

CDrawMethod& CDrawTool::Method() const {
    const int state = m_DrawType;
    // A state beyond the table, or one whose slot is null, falls back to the strategy of
    // DRAW_NONE.
    return *m_pDrawMethod[state < MostMethods && m_pDrawMethod[state] ? state : int{DRAW_NONE}];
}

std::span<const CFPoint> CDrawTool::InputPoints() const {
    // The count is a public field, so it is clamped to the array: 35 would give 30 points and -1
    // none.
    return std::span(m_ptInput).first(std::clamp<int>(m_nInputNum, 0, MostPoints));
}

void CDrawTool::PostProgress(unsigned int code) const {
    if (m_hOwnerWnd) ::PostMessage(m_hOwnerWnd, m_nMessage, code, 0);
}

void CDrawTool::SwitchState(DRAWTYPE type, unsigned int message, unsigned int param) {
    {
        // The inner block ends before the report, so the new overlay is already drawn when the
        // code is posted.
        const OverlayChange change(*this);
        m_bInputting = m_bCatchOne = 0;
        m_nShowTool = NoShowTool;
        m_bShowPressed = 0;
        m_ptOffset = {};
        m_DrawType = type;
        m_nMessage = message;
        if (param == InputProgress::Begun) m_nInputNum = 0;
    }
    SwitchCursor();
    PostProgress(param);
}

void CDrawTool::SwitchToCatchOne() {
    m_bCatchOne = 1;
    SwitchCursor();
}

void CDrawTool::ModifyLastLocate(const CFPoint& point) {
    if (InputPoints().empty()) return;
    const OverlayChange change(*this);
    m_ptInput[InputPoints().size() - 1] = point;
}

void CDrawTool::OnDraw(CDC& dc, int n) {
    if (dc.IsPrinting()) return;
    // The mark is drawn with this pen too: whatever pen a host's painting has left, erasing must hit the same pixels.
    const ScopedPen pen(dc, PS_SOLID, 0, BandColour);
    const int previousMode = dc.SetROP2(R2_NOT);
    DrawCursor(dc, n);
    // Exclusive-or restores the screen on the second pass: red over white gives (0, 255, 255), and
    // red over that gives white again.
    dc.SetROP2(R2_XORPEN);
    Method().DrawRubber(this, dc);
    dc.SetROP2(previousMode);
}

void CDrawTool::DrawCursor(CDC& dc, int) {
    constexpr int Arm = 15;
    if (!m_bCatchAll) return;
    const CPoint at = CursorOnDevice();
    const int previousMode = dc.SetROP2(R2_NOT);
    StrokeLine(dc, at - CSize(Arm, 0), at + CSize(Arm + 1, 0));
    StrokeLine(dc, at - CSize(0, Arm), at + CSize(0, Arm + 1));
    dc.SetROP2(previousMode);
}

CRect CDrawTool::OwnerClientRect() const {
    CRect client;
    ::GetClientRect(m_hOwnerWnd, &client);
    return client;
}

bool CDrawTool::IsInView(const CFPoint& point) const {
    // PtInRect excludes the right and bottom edges, so a client area 800 pixels wide accepts x
    // from 0 to 799.
    return OwnerClientRect().PtInRect(m_Coor.FPtoDP(point));
}

void CDrawTool::PlacePointer(const CFPoint& point) const {
    CPoint at = m_Coor.FPtoDP(point);
    if (::ClientToScreen(m_hOwnerWnd, &at)) ::SetCursorPos(at.x, at.y);
}

// Makes `point` the cursor point. While snapping, that is a snap point and the way from there.
void CDrawTool::PlaceCursor(const CFPoint& point) {
    m_ptCursor = point;
    if (m_bCatchAll) GetCatchAll(m_ptCursor);
    // The sum of both stays the requested point: for x = 1030 with a snap point at 1000, the
    // cursor holds 1000 and the offset 30.
    m_ptOffset = point - m_ptCursor;
}

void CDrawTool::AppendPoint(const CFPoint& point) {
    if (IsInputFull()) return;
    // The first point of a new input discards those of the last one, which were kept for the owner
    // until now.
    if (!m_bInputting) m_nInputNum = 0;
    m_bInputting = 1;
    m_ptInput[m_nInputNum++] = point;
}

// False when an armed catch found nothing.
bool CDrawTool::EnterCursorPoint() {
    const OverlayChange change(*this);
    AppendPoint(CursorPoint());
    // The point is stored first and then corrected in place by the catch. On failure it is
    // withdrawn without a report: a fourth point drops the count back to 3 and the input goes on,
    // while a first one ends it.
    if (m_bCatchOne && !CatchOnce(m_ptInput[m_nInputNum - 1])) {
        if (--m_nInputNum == 0) m_bInputting = 0;
        return false;
    }
    Method().OnAddPoint(this);
    return true;
}

bool CDrawTool::CatchOnce(CFPoint& point) {
    // Disarmed before the search, so a failed catch must be armed anew too.
    m_bCatchOne = 0;
    SwitchCursor();
    if (!GetCatchOne(point)) return false;
    PlaceCursor(point);
    PlacePointer(point);
    return true;
}

void CDrawTool::OnLButtonDown(unsigned int flags, const CPoint& point) {
    if (IsInputFull()) return;
    // Brings the cursor point to the clicked position first, in case no move message came before
    // the click.
    OnMouseMove(flags, point);
    EnterCursorPoint();
}

void CDrawTool::OnMButtonDown(unsigned int, const CPoint&) {
    if (IsDrawingState()) SetCatchOneObject();
}

void CDrawTool::OnRButtonDown(unsigned int flags, const CPoint& point) {
    if (IsShiftDown()) {
        OnMButtonDown(flags, point);
    } else if (m_bInputting) {
        // OnEndInput may complete the input, which removes the band, so the old band has to be
        // erased beforehand.
        const OverlayChange change(*this);
        Method().OnEndInput(this);
    } else {
        PostProgress(InputProgress::Confirmed);
    }
}

void CDrawTool::OnMouseMove(unsigned int, const CPoint& point) {
    // This keeps an exact point exact when the pointer has been placed on it.
    if (m_Coor.FPtoDP(m_ptCursor) == point) return;
    // An armed one-time catch suspends snapping, so that its search starts from the pointer's own
    // position.
    if (m_bCatchAll && !m_bCatchOne)
        FollowSnapPoint(m_Coor.DPtoFP3(point));
    else
        FollowFreely(m_Coor.DPtoFP3(point));
}

void CDrawTool::FollowSnapPoint(CFPoint point) {
    GetCatchAll(point);
    const bool moved = point != m_ptCursor;
    // While the snap point stays the same, an offset added to it survives small mouse movements,
    // and nothing is redrawn.
    if (!moved || !IsInView(point)) return;
    {
        const OverlayChange change(*this);
        m_ptCursor = point;
        m_ptOffset = {};
    }
    ShowLocate();
    ShowOffset();
}

void CDrawTool::FollowFreely(const CFPoint& point) {
    {
        const OverlayChange change(*this);
        m_ptCursor = point;
        // The lock needs an earlier point to measure from; LockToAxis reads the last one without
        // checking.
        if (IsDrawingState() && m_bInputting && m_nInputNum > 0 && !m_bCatchOne && IsShiftDown()) LockToAxis();
    }
    ShowLocate();
}

// Keeps only the largest component of the way from the last point; a tie leaves z.
void CDrawTool::LockToAxis() {
    const CFPoint last = InputPoints().back(), way = CursorPoint() - last;
    const float dx = std::abs(way.x), dy = std::abs(way.y), dz = std::abs(way.z);
    float CFPoint::*free = &CFPoint::z;
    // From (100, 100, 0) to (130, 110, 0) the way is (30, 10, 0), so x stays free and the result
    // is (130, 100, 0). The strict comparisons make a way of (20, 20, 0) leave z, which puts the
    // cursor back on the last point.
    if (dx > dy && dx > dz) free = &CFPoint::x;
    if (dy > dx && dy > dz) free = &CFPoint::y;
    for (float CFPoint::*axis : {&CFPoint::x, &CFPoint::y, &CFPoint::z}) {
        if (axis == free) continue;
        m_ptCursor.*axis = last.*axis;
        m_ptOffset.*axis = 0;
    }
    // Moves the pointer onto the locked point, so that the next movement is measured from there.
    PlacePointer(CursorPoint());
}
