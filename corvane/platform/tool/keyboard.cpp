// The input tool's keys.
#include <corvane/platform/tool/draw_methods.h>
#include <corvane/platform/tool/draw_tool.h>

#include <utility>

// Turns key presses into operations of the input tool. Enter, Esc, F8 and F9 are handled in any
// state, while the stepping and typing keys reach OnDrawingKey only in a drawing state with no
// one-time catch armed. Typed positions and typed offsets both end in EnterTypedPoint. Code that
// changes the cursor, the offset or the points does so while an OverlayChange is alive.
void CDrawTool::OnKeyDown(unsigned int key, unsigned int, unsigned int) {
    switch (key) {
        case VK_RETURN:
            if (IsDrawingState() && !IsInputFull() && !EnterCursorPoint()) return;
            break;
        case VK_ESCAPE: Escape(); break;
        case VK_F8: SetCatchAllObject(); break;
        case VK_F9:
            if (!m_bCatchOne) SwitchSnapping();
            break;
        default:
            if (IsDrawingState() && !m_bCatchOne) OnDrawingKey(key);
    }
    ShowLocate();
}

void CDrawTool::OnDrawingKey(unsigned int key) {
    switch (key) {
        case VK_RIGHT: return StepCursor({m_fStep, 0, 0});
        case VK_LEFT: return StepCursor({-m_fStep, 0, 0});
        case VK_UP: return StepCursor({0, m_fStep, 0});
        case VK_DOWN: return StepCursor({0, -m_fStep, 0});
        case VK_PRIOR: return StepCursor({0, 0, m_fStep});
        case VK_NEXT: return StepCursor({0, 0, -m_fStep});
        case VK_ADD: return ChangeStep(LargerStep);
        case VK_SUBTRACT: return ChangeStep(SmallerStep);
        case VK_F7: return ChangeStep(AskForStep);
        case VK_F4: return AskForPoint();
        case VK_F5: return AskForOffset();
    }
}

void CDrawTool::Escape() {
    // With no input in progress, this Esc turns the running snap off and still goes on to the
    // branches below, so the same press can also post Cancelled.
    if (m_bCatchAll && !m_bInputting) SwitchSnapping();

    if (m_bCatchOne) {
        // The one-time catch takes the whole key press, so the points entered so far survive it.
        // With a catch armed during an input, the first Esc disarms it, the second drops the
        // points and the third posts Cancelled.
        m_bCatchOne = 0;
        SwitchCursor();
    } else if (m_bInputting) {
        const OverlayChange change(*this);
        m_bInputting = 0;
        m_nInputNum = 0;
    } else {
        PostProgress(Corvane::InputProgress::Cancelled);
    }
}

void CDrawTool::SwitchSnapping() {
    {
        const OverlayChange change(*this);
        // Leaving the snap folds the offset into the cursor and zeroes it, so their sum stays put:
        // cursor x 10 with offset 2 becomes 12 with 0.
        if (m_bCatchAll) m_ptCursor += std::exchange(m_ptOffset, {});
        m_bCatchAll = !m_bCatchAll;
    }
    ShowLocate();
    ShowOffset();
    SwitchCursor();
    // The move message that this provokes lets the new mode take hold at once.
    if (POINT pointer; ::GetCursorPos(&pointer)) ::SetCursorPos(pointer.x, pointer.y);
}

void CDrawTool::StepCursor(const CFPoint& step) {
    // While snapping, the cursor stays on the snapped point and steps gather in the offset: two
    // steps of 0.5 to the right give an offset of 1.
    const CFPoint offset = m_ptOffset + step, target = m_ptCursor + offset;
    // A step that would leave the view is dropped, whereas a typed point widens the view instead.
    if (!IsInView(target)) return;

    const OverlayChange change(*this);
    if (m_bCatchAll) {
        m_ptOffset = offset;
        ShowOffset();
    } else {
        PlaceCursor(target);
        ShowLocate();
        PlacePointer(target);
    }
}

void CDrawTool::ChangeStep(StepMode mode) {
    SetStep(m_fStep, mode);
    ShowStep();
}

void CDrawTool::AskForPoint() {
    CFPoint point = CursorPoint();
    if (!IsInputFull() && SetLocate(point)) EnterTypedPoint(point);
}

void CDrawTool::AskForOffset() {
    if (IsInputFull() || InputPoints().empty()) return;
    // An offset counts from the last point entered, hence the check for an empty input: last point
    // (10, 5, 0) and offset (2, 0, 0) give (12, 5, 0).
    const CFPoint last = InputPoints().back();
    if (CFPoint offset; SetOffset(offset)) EnterTypedPoint(last + offset);
}

void CDrawTool::EnterTypedPoint(const CFPoint& point) {
    // Done before the OverlayChange below begins, so that this change of scale and origin falls
    // outside its scope.
    if (!IsInView(point)) BringIntoView(point);
    {
        const OverlayChange change(*this);
        PlaceCursor(point);
        AppendPoint(point);
        Method().OnAddPoint(this);
    }
    ShowLocate();
    ShowOffset();
    PlacePointer(point);
}
