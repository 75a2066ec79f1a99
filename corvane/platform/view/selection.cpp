// The drawing view's selection and its three modes: picking, window and polygon.
#include <corvane/geometry/shapes/region.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>
#include <corvane/platform/view/resource_ids.h>

#include <unordered_map>

using namespace Corvane;

namespace {

// Keeps the list of selected components in step with their status and runs the three ways of
// changing it. Entering a mode calls SwitchState with a message; the progress codes then arrive at
// On_EDIT_SSELECT or On_EDIT_MSELECT, which send completed input to a SelectBy method and other
// codes to EndSelection. The SelectBy methods go through HitTest to Toggle, so hitting a selected
// component again deselects it. A command's selection is laid over its state by PushSelectMessage
// and left through PopMessage.
struct SelectMode {
    UINT message;
    DRAWTYPE state;
    UINT command;
};

// Picking, unless the value names one of the other two.
SelectMode ModeOf(int value) {
    switch (value) {
        case WM_DTVIEW_SELECTRECT: return {WM_DTVIEW_SELECTRECT, DRAW_RECT, ID_SELECT_RECT};
        case WM_DTVIEW_SELECTPOLY: return {WM_DTVIEW_SELECTPOLY, DRAW_POLYGON, ID_SELECT_POLYGON};
        default: return {WM_DTVIEW_SELECT, DRAW_SELECT, ID_SELECT_PICK};
    }
}

// In double and from the first point: in float, a small polygon far from the origin would lose its whole area.
bool IsCounterClockwise(std::span<const CFPoint> points) {
    double twiceArea = 0;
    // Sums the cross products of the triangles that fan out from the first point. For (0, 0), (4,
    // 0), (4, 3) this gives 4 * 3 - 0 * 4 = 12, so counterclockwise; fewer than three points leave
    // 0 and answer false.
    for (std::size_t i = 2; i < points.size(); ++i) {
        const double x0 = points[0].x, y0 = points[0].y;
        twiceArea += (points[i - 1].x - x0) * (points[i].y - y0) - (points[i - 1].y - y0) * (points[i].x - x0);
    }
    return twiceArea > 0;
}

}  // namespace

// Drops stale entries before handing out the list, so even a const caller may shorten it. Without
// a container nothing can be checked, and the list is returned as it stands.
CDtView::ComponentList& CDtView::GetSelection() const {
    if (CObjectUndoContain* container = const_cast<CDtView*>(this)->GetContain()) {
        for (POSITION next = m_pSelectedList->GetHeadPosition(); next;) {
            const POSITION position = next;
            // GetNext moves next on first, so removing position does not break the walk.
            const CGouJian* component = m_pSelectedList->GetNext(next);
            // One that is not held may have been destroyed, so that is asked first.
            if (!container->Holds(component) || component->get_m_byteStatus() != CGouJian::StatusSelected)
                m_pSelectedList->RemoveAt(position);
        }
    }
    return *m_pSelectedList;
}

void CDtView::Clearm_pSelectedList() {
    for (CGouJian* component : GetSelection())
        if (component) SetStatus(*component, CGouJian::StatusNormal);
    m_pSelectedList->RemoveAll();
}

void CDtView::Drawm_pSelectedList(CDC* pDC, CFCoor* pCoor) const {
    // The status is tested again because GetSelection skips its own check when there is no
    // container.
    for (CGouJian* component : GetSelection())
        if (component && component->get_m_byteStatus() == CGouJian::StatusSelected) component->Draw(pDC, pCoor);
}

int CDtView::InFilter(CGouJian* component) {
    constexpr unsigned int FilterBits = 32;
    // Type 1 is bit 0 and type 32 is bit 31; the remainder keeps the shift below 32, so type 33
    // shares bit 0 with type 1.
    return (m_dwFilter >> ((component->get_Gjlx() - 1u) % FilterBits)) & 1;
}

int CDtView::HitTest(CFRect& rect, ComponentList*& list, int mode, int all) {
    return Toggle(*list, all, [&](CGouJian& component) { return component.HitTest(rect, mode, &m_Coor) != 0; });
}

int CDtView::HitTest(CFRegion& region, ComponentList*& list, int mode) {
    if (region.IsEmpty()) return 0;
    return Toggle(*list, true, [&](CGouJian& component) { return component.HitTest(region, mode, &m_Coor) != 0; });
}

int CDtView::Toggle(ComponentList& list, bool all, const std::function<bool(CGouJian&)>& isHit) {
    CObjectUndoContain* container = GetContain();
    if (!container) return 0;
    // Stale entries must go before the map is built: a component that is still listed but no
    // longer has the selected status would otherwise be removed by a hit instead of added.
    if (&list == m_pSelectedList) GetSelection();
    // Finds an entry without searching the list for each component. The positions stay valid, as
    // removing one entry of a linked list does not move the others.
    std::unordered_map<const CGouJian*, POSITION> listed;
    for (POSITION position = list.GetHeadPosition(); position; list.GetNext(position))
        listed.emplace(list.GetAt(position), position);

    int toggled = 0;
    for (CGouJian* component : *container) {
        if (AsLayer(component) || !IsVisible(component) || !InFilter(component) || !isHit(*component)) continue;
        if (const auto entry = listed.find(component); entry != listed.end()) {
            list.RemoveAt(entry->second);
            SetStatus(*component, CGouJian::StatusNormal);
        } else {
            list.AddTail(component);
            SetStatus(*component, CGouJian::StatusSelected);
        }
        toggled = 1;
        // Without all, the first hit in the container's order wins, not the nearest.
        if (!all) break;
    }
    return toggled;
}

// Both looks are invalidated, since either may be the larger.
void CDtView::SetStatus(CGouJian& component, CGouJian::Status status) {
    InvalObj(&component);
    component.set_m_byteStatus(status);
    InvalObj(&component);
}

void CDtView::EnterSelectMode(UINT mode) {
    // A running command keeps its type filter and the states waiting on the stack, so the mode can
    // change in the middle of its selection.
    if (m_nCurCommand == NoCommand) {
        m_dwFilter = AllTypes;
        ClearMessageStack();
    }
    m_nSelectMode = static_cast<int>(mode);
    SwitchState(ModeOf(m_nSelectMode).state, mode, InputProgress::Begun);
}

void CDtView::PushSelectMessage(int param) {
    const SelectMode mode = ModeOf(m_nSelectMode);
    m_nSelectMode = static_cast<int>(mode.message);
    // The param waits on the stack with the interrupted state; PopMessage hands it over on
    // confirming, and Cancelled in its place on Esc.
    PushMessage(mode.state, mode.message, static_cast<unsigned int>(param));
}

void CDtView::AutoSelect() {
    SendMessage(WM_COMMAND, ModeOf(m_nSelectMode).command);
}

void CDtView::PushSelectENV() {
    m_SelectENV.InsertAt(0, m_nSelectMode);
}

void CDtView::PopSelectENV() {
    if (!m_SelectENV.IsEmpty()) m_nSelectMode = m_SelectENV[0];
    AutoSelect();
}

void CDtView::OnUpdateEditSselect(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nSelectMode == WM_DTVIEW_SELECT);
}

void CDtView::OnUpdateEditWselect(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nSelectMode == WM_DTVIEW_SELECTRECT);
}

void CDtView::OnUpdateEditMselect(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nSelectMode == WM_DTVIEW_SELECTPOLY);
}

// The windows of the rectangle mode are those that picking opens on empty space, so one handler serves both.
LRESULT CDtView::On_EDIT_WSELECT(WPARAM, LPARAM) {
    SwitchState(DRAW_RECT, WM_DTVIEW_SELECT, InputProgress::Begun);
    return 1;
}

LRESULT CDtView::On_EDIT_SSELECT(WPARAM code, LPARAM) {
    const DRAWTYPE modeState = m_nSelectMode == WM_DTVIEW_SELECT ? DRAW_SELECT : DRAW_RECT;
    if (code != InputProgress::Complete)
        EndSelection(code, modeState, WM_DTVIEW_SELECT);
    else if (m_DrawType == DRAW_RECT)
        SelectByWindow();
    else if (m_DrawType == DRAW_SELECT)
        SelectByPick();
    else
        SwitchState(modeState, WM_DTVIEW_SELECT, InputProgress::Begun);
    return 1;
}

LRESULT CDtView::On_EDIT_MSELECT(WPARAM code, LPARAM) {
    if (code != InputProgress::Complete)
        EndSelection(code, DRAW_POLYGON, WM_DTVIEW_SELECTPOLY);
    else if (m_DrawType == DRAW_POLYGON)
        SelectByPolygon();
    else
        SwitchState(DRAW_POLYGON, WM_DTVIEW_SELECTPOLY, InputProgress::Begun);
    return 1;
}

// The right button confirms. The first Esc clears the selection, and the next one cancels.
void CDtView::EndSelection(WPARAM code, DRAWTYPE state, UINT message) {
    const bool cancelled = code == InputProgress::Cancelled;
    if (cancelled && !GetSelection().IsEmpty()) {
        Clearm_pSelectedList();
        SwitchState(state, message, InputProgress::Begun);
    } else if (cancelled || code == InputProgress::Confirmed) {
        // With nothing on the stack, PopMessage just begins the same state again.
        PopMessage(state, message, cancelled);
    }
}

void CDtView::ProjectInput() {
    for (CFPoint& point : std::span(m_ptInput, InputPoints().size())) point = m_Coor.PointTouYing(point);
}

void CDtView::SelectByPick() {
    if (m_nInputNum != 1) return;
    // Copied because SwitchState ends the input before the point is used again.
    const CFPoint point = m_ptInput[0];
    CFRect box = PickBox(point);
    const bool hit = HitTest(box, m_pSelectedList, HitTouching, 0);
    SwitchState(hit ? DRAW_SELECT : DRAW_RECT, WM_DTVIEW_SELECT, InputProgress::Begun);
    // The same click is the window's first corner. A view tool has had it already, and has ended with the state.
    if (!hit) CDrawTool::OnLButtonDown(0, m_Coor.FPtoDP(point));
}

void CDtView::SelectByWindow() {
    if (m_nInputNum < 2) return;
    ProjectInput();
    const CFPoint from = m_ptInput[0], to = m_ptInput[1];
    if (from.x == to.x || from.y == to.y) return;
    CFRect window(from, to);
    // Dragging from x = 10 to x = 50 takes only what lies inside; from 50 to 10 it takes whatever
    // the window touches.
    HitTest(window, m_pSelectedList, to.x > from.x ? HitInside : HitTouching, 1);
    SwitchState(m_nSelectMode == WM_DTVIEW_SELECTRECT ? DRAW_RECT : DRAW_SELECT, WM_DTVIEW_SELECT,
                InputProgress::Begun);
}

void CDtView::SelectByPolygon() {
    // Comes before the orientation test, since a polygon drawn counterclockwise on the screen may
    // run clockwise in the x and y of the model.
    ProjectInput();
    const auto corners = InputPoints();
    CFRegion polygon(corners.data(), static_cast<int>(corners.size()));
    if (HitTest(polygon, m_pSelectedList, IsCounterClockwise(corners) ? HitInside : HitTouching))
        SwitchState(DRAW_POLYGON, WM_DTVIEW_SELECTPOLY, InputProgress::Begun);
}
