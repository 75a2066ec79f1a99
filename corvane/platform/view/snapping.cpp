// The drawing view's running snap and one-time catch.
#include <corvane/drawing/entities/bulk_memory.h>
#include <corvane/framework/windows/menu.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/platform/dialogs/catch_dialog.h>
#include <corvane/platform/model/axis_grid.h>
#include <corvane/platform/model/container.h>
#include <corvane/platform/view/dt_view.h>
#include <corvane/platform/view/resource_ids.h>
#include <corvane/tables/resource_ids.h>

#include <cmath>
#include <limits>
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

// A projection rounds each coordinate, and a view angle such as pi/2 is itself rounded, so that a node straight above
// another is shown a hair's breadth off it. Points that close on the screen are the same point to the user, and among
// them the first candidate, which is the lowest, is kept.
constexpr float ProjectionRounding = 4 * std::numeric_limits<float>::epsilon();

/// How far rounding may move the projection of a point.
float Rounding(const CFPoint& point) {
    return ProjectionRounding * (std::abs(point.x) + std::abs(point.y) + std::abs(point.z));
}

// The distance of points from one point, as a view shows them.
class ShownDistance {
public:
    ShownDistance(const CFCoor& view, const CFPoint& from)
        : m_view(view), m_from(view.PointTouYing(from)), m_fromRounding(Rounding(from)) {}

    float operator()(const CFPoint& point) const {
        const CFPoint shown = m_view.PointTouYing(point);
        return get_dist(m_from.x, m_from.y, shown.x, shown.y);
    }
    /// How far the distance of a point may be off.
    float Slack(const CFPoint& point) const { return m_fromRounding + Rounding(point); }

private:
    const CFCoor& m_view;
    CFPoint m_from;
    float m_fromRounding;
};

bool AtTheSameShownPlace(const CFCoor& view, const CFPoint& a, const CFPoint& b) {
    const CFPoint shownA = view.PointTouYing(a), shownB = view.PointTouYing(b);
    return get_dist(shownA.x, shownA.y, shownB.x, shownB.y) <= Rounding(a) + Rounding(b);
}

// The running snap: the candidate nearest on the screen, the first of those equally near.
class NearestCandidate {
public:
    NearestCandidate(const CFCoor& view, const CFPoint& aim) : m_distance(view, aim) {}

    void Consider(const CFPoint& candidate) {
        const float distance = m_distance(candidate), slack = m_distance.Slack(candidate);
        if (distance + slack < m_least - m_leastSlack) {
            m_least = distance;
            m_leastSlack = slack;
            m_nearest = candidate;
            m_found = true;
        }
    }

    std::optional<CFPoint> Found() const { return m_found ? std::optional(m_nearest) : std::nullopt; }

private:
    ShownDistance m_distance;
    float m_least = 1e10f;
    float m_leastSlack = 0;
    CFPoint m_nearest;
    bool m_found = false;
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

// The search of the one-time catch. Every match of a kind replaces the one before, unless the screen shows them at
// one place; and every kind replaces the kinds before it.
class BoxCatch {
public:
    BoxCatch(CFCoor& view, const CFRect& box, const CFPoint& aim) : m_view(view), m_box(box), m_distance(view, aim) {}

    void BeginKind() { m_kindFound.reset(); }

    void TryPoint(const CFPoint& point) {
        if (m_box.FpInFRect(m_view.PointTouYing(point), Rounding(point))) Match(point);
    }
    void TryNode(CGouJian& component) {
        if (component.get_Gjlx() != CDtView::NodeType) return;
        if (const auto& ends = m_points.Of(component, CGouJian::CatchEnds); !ends.IsEmpty()) TryPoint(ends[0]);
    }
    void TryMidpoint(CGouJian& component) {
        if (!IsTouchedMember(component)) return;
        if (const auto& middles = m_points.Of(component, CGouJian::CatchMiddles); !middles.IsEmpty()) Match(middles[0]);
    }
    /// Of the two, the one nearer on the screen; the second when they are equally near, the first when they are
    /// shown at one place.
    void TryThirdPoints(CGouJian& component) {
        if (!IsTouchedMember(component)) return;
        const auto& thirds = m_points.Of(component, CGouJian::CatchThirds);
        if (thirds.GetSize() < 2) return;
        const CFPoint &first = thirds[0], &second = thirds[1];
        const bool secondNearer =
            !AtTheSameShownPlace(m_view, first, second) &&
            m_distance(second) <= m_distance(first) + m_distance.Slack(first) + m_distance.Slack(second);
        Match(secondNearer ? second : first);
    }

    std::optional<CFPoint> found;

private:
    bool IsTouchedMember(CGouJian& component) {
        return component.get_Gjlx() == CDtView::MemberType && component.HitTest(m_box, CDtView::HitTouching, &m_view);
    }
    void Match(const CFPoint& point) {
        if (m_kindFound && AtTheSameShownPlace(m_view, *m_kindFound, point)) return;
        found = m_kindFound = point;
    }

    CFCoor& m_view;
    CFRect m_box;
    ShownDistance m_distance;
    CatchPoints m_points;
    std::optional<CFPoint> m_kindFound;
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

    NearestCandidate nearest(m_Coor, point);
    // The first move builds the drawings of all components, which slabs give their memory at once.
    const Corvane::BulkLoad slabs;
    CatchPoints points;
    for (CGouJian* component : *container)
        for (const CFPoint& candidate : points.Of(*component, mask)) nearest.Consider(candidate);
    if (mask & CatchGridNodes)
        ForEachGridNode(GetBeiJin(), m_bCatch2D, [&](const CFPoint& node) { nearest.Consider(node); });
    return Settle(point, nearest.Found(), m_bCatch2D);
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
    const auto walk = [&](unsigned int kind, void (BoxCatch::*tryComponent)(CGouJian&)) {
        if (!(mode & kind)) return;
        search.BeginKind();
        for (CGouJian* component : *container) (search.*tryComponent)(*component);
    };
    walk(CGouJian::CatchEnds, &BoxCatch::TryNode);
    walk(CGouJian::CatchMiddles, &BoxCatch::TryMidpoint);
    walk(CGouJian::CatchThirds, &BoxCatch::TryThirdPoints);
    if (mode & CatchGridNodes) {
        search.BeginKind();
        ForEachGridNode(GetBeiJin(), m_bCatch2D, [&](const CFPoint& node) { search.TryPoint(node); });
    }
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
