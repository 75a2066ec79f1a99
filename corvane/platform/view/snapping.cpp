// The drawing view's running snap and one-time catch.
#include <corvane/framework/windows/menu.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/platform/dialogs/catch_dialog.h>
#include <corvane/platform/model/axis_grid.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>
#include <corvane/platform/view/resource_ids.h>
#include <corvane/tables/resource_ids.h>

#include <optional>

namespace {

constexpr int CatchPopup = 0;

template <class Visit>
void ForEachGridNode(const CBeiJing* grid, bool planOnly, Visit visit) {
    if (!grid) return;
    const std::vector<float> xs = grid->AxisPositions(CBeiJing::AlongX);
    const std::vector<float> ys = grid->AxisPositions(CBeiJing::AlongY);
    const std::vector<float> zs = planOnly ? std::vector{0.f} : grid->AxisPositions(CBeiJing::AlongZ);
    if (1.0 * xs.size() * ys.size() * zs.size() > CBeiJing::MostNodes) return;
    for (float x : xs)
        for (float y : ys)
            for (float z : zs) visit(CFPoint(x, y, z));
}

// The distance of points from one point, as a view shows them.
class ShownDistance {
public:
    ShownDistance(const CFCoor& view, const CFPoint& from) : m_view(view), m_from(view.PointTouYing(from)) {}

    float operator()(const CFPoint& point) const {
        const CFPoint shown = m_view.PointTouYing(point);
        return get_dist(m_from.x, m_from.y, shown.x, shown.y);
    }

private:
    const CFCoor& m_view;
    CFPoint m_from;
};

// Asks one component after another, into the same array.
class CatchPoints {
public:
    const CArray<CFPoint>& Of(CGouJian& component, unsigned int mask) {
        m_points.RemoveAll();
        component.GetCatchPoint(mask, m_points);
        return m_points;
    }

private:
    CArray<CFPoint> m_points;
};

// The search of the one-time catch, in which every match replaces the one before.
class BoxCatch {
public:
    BoxCatch(CFCoor& view, const CFRect& box, const CFPoint& aim) : m_view(view), m_box(box), m_distance(view, aim) {}

    void TryPoint(const CFPoint& point) {
        if (m_box.FpInFRect(m_view.PointTouYing(point), 0)) found = point;
    }
    void TryNode(CGouJian& component) {
        if (component.get_Gjlx() != CDtView::NodeType) return;
        if (const auto& ends = m_points.Of(component, CGouJian::CatchEnds); !ends.IsEmpty()) TryPoint(ends[0]);
    }
    void TryMidpoint(CGouJian& component) {
        if (!IsTouchedMember(component)) return;
        if (const auto& middles = m_points.Of(component, CGouJian::CatchMiddles); !middles.IsEmpty())
            found = middles[0];
    }
    void TryThirdPoints(CGouJian& component) {
        if (!IsTouchedMember(component)) return;
        const auto& thirds = m_points.Of(component, CGouJian::CatchThirds);
        if (thirds.GetSize() >= 2) found = m_distance(thirds[1]) <= m_distance(thirds[0]) ? thirds[1] : thirds[0];
    }

    std::optional<CFPoint> found;

private:
    bool IsTouchedMember(CGouJian& component) {
        return component.get_Gjlx() == CDtView::MemberType && component.HitTest(m_box, CDtView::HitTouching, &m_view);
    }

    CFCoor& m_view;
    CFRect m_box;
    ShownDistance m_distance;
    CatchPoints m_points;
};

int Settle(CFPoint& point, const std::optional<CFPoint>& found, bool planOnly) {
    point = found.value_or(point);
    if (planOnly) point.z = 0;
    return found.has_value();
}

}  // namespace

int CDtView::GetCatchAll(CFPoint& point) {
    return GetCatchPointAll(m_nCatchAllMask, point);
}

int CDtView::GetCatchPointAll(unsigned int mask, CFPoint& point) {
    CObjectUndoContain* container = GetContain();
    if (!container) return 0;

    const ShownDistance distanceTo(m_Coor, point);
    std::optional<CFPoint> nearest;
    float least = 1e10f;
    const auto consider = [&](const CFPoint& candidate) {
        if (const float distance = distanceTo(candidate); distance < least) {
            least = distance;
            nearest = candidate;
        }
    };
    CatchPoints points;
    for (CGouJian* component : *container)
        for (const CFPoint& candidate : points.Of(*component, mask)) consider(candidate);
    if (mask & CatchGridNodes) ForEachGridNode(GetBeiJin(), m_bCatch2D, consider);
    return Settle(point, nearest, m_bCatch2D);
}

CFRect CDtView::PickBox(const CFPoint& point) const {
    constexpr CSize Reach(4, 4);
    const CPoint at = m_Coor.FPtoDP(point);
    return m_Coor.DPtoFP(CRect(at - Reach, at + Reach));
}

int CDtView::GetCatchOne(CFPoint& point) {
    return GetCatchPointOne(PickBox(point), m_nCatchOneMode, point);
}

int CDtView::GetCatchPointOne(CFRect rect, unsigned int mode, CFPoint& point) {
    CObjectUndoContain* container = GetContain();
    if (!container) return 0;

    BoxCatch search(m_Coor, rect, point);
    if (mode & CGouJian::CatchEnds)
        for (CGouJian* component : *container) search.TryNode(*component);
    if (mode & CGouJian::CatchMiddles)
        for (CGouJian* component : *container) search.TryMidpoint(*component);
    if (mode & CGouJian::CatchThirds)
        for (CGouJian* component : *container) search.TryThirdPoints(*component);
    if (mode & CatchGridNodes)
        ForEachGridNode(GetBeiJin(), m_bCatch2D, [&](const CFPoint& node) { search.TryPoint(node); });
    return Settle(point, search.found, m_bCatch2D);
}

void CDtView::SetCatchOneObject() {
    CMenu menus;
    if (!menus.LoadMenu(IDR_POPUP_MENUS)) return;
    CPoint pointer;
    ::GetCursorPos(&pointer);
    if (CMenu* popup = menus.GetSubMenu(CatchPopup))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN, pointer.x, pointer.y, this);
}

BOOL CDtView::OnCatchOne(UINT id) {
    switch (id) {
        case ID_CATCH_NODE: m_nCatchOneMode = CGouJian::CatchEnds; break;
        case ID_CATCH_MID: m_nCatchOneMode = CGouJian::CatchMiddles; break;
        case ID_CATCH_THIRD: m_nCatchOneMode = CGouJian::CatchThirds; break;
        case ID_CATCH_GRID: m_nCatchOneMode = CatchGridNodes; break;
    }
    SwitchToCatchOne();
    return TRUE;
}

void CDtView::SetCatchAllObject() {
    CCatchDlg dialog;
    const struct {
        unsigned int kind;
        int& ticked;
    } boxes[] = {{CGouJian::CatchEnds, dialog.m_bNode},
                 {CGouJian::CatchMiddles, dialog.m_bMid},
                 {CGouJian::CatchThirds, dialog.m_bThird},
                 {CatchGridNodes, dialog.m_bGrid}};

    for (const auto& box : boxes) box.ticked = (m_nCatchAllMask & box.kind) != 0;
    if (dialog.DoModal() != IDOK) return;
    m_nCatchAllMask = 0;
    for (const auto& box : boxes)
        if (box.ticked) m_nCatchAllMask |= box.kind;
}
