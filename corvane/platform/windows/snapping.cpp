// The component window: the running snap and its tag.
#include <corvane/framework/gdi/scoped.h>
#include <corvane/framework/windows/window_dc.h>
#include <corvane/geometry/plane/primitives.h>
#include <corvane/platform/windows/graph_wnd.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TagArm = 10;
constexpr int TagPenWidth = 4;

float PlaneDistance(const CFPoint& a, const CFPoint& b) {
    return get_dist(a.x, a.y, b.x, b.y);
}

/// The first catch point, in the order of the components, that is nearer than `reach`.
std::optional<CFPoint> ComponentPointNear(CObjectUndoContain& components, int mask, const CFPoint& point, float reach) {
    // The first match wins, not the nearest: with a reach of 5, a candidate at distance 4 is
    // returned even if a later one lies at distance 1.
    CArray<CFPoint> candidates;
    for (CGouJian* const component : components) {
        // Emptied for each component, so that points of an earlier one are not tried again.
        candidates.RemoveAll();
        component->GetCatchPoint(mask, candidates);
        for (const CFPoint& candidate : candidates) {
            if (PlaneDistance(candidate, point) < reach) return candidate;
        }
    }
    return std::nullopt;
}

/// The first node, column by column, that is nearer than `reach`.
std::optional<CFPoint> NodeNear(const CBeiJing& grid, const CFPoint& point, float reach) {
    const std::vector<float> ys = grid.AxisPositions(CBeiJing::AlongY);
    // Within a column the node at this y is the closest, so one test per column tells whether the
    // column has a node in reach. std::ranges::min needs at least one position.
    const float nearestY = std::ranges::min(ys, {}, [&](float y) { return std::abs(y - point.y); });
    for (const float x : grid.AxisPositions(CBeiJing::AlongX)) {
        const auto isNear = [&](float y) { return PlaneDistance({x, y}, point) < reach; };
        // The node returned is the first in reach, which need not be the closest. With ys 0, 3 and
        // 6, a point on the column at y 4 and a reach of 5, the test passes on 3, but 0 is
        // returned.
        if (isNear(nearestY)) return CFPoint(x, *std::ranges::find_if(ys, isNear));
    }
    return std::nullopt;
}

}  // namespace

// On a catch the point is overwritten with the caught position and 1 is returned; otherwise it is
// left as it was and the tag is removed.
int CGraphWnd::GetCatchPointAll(CFPoint& point) {
    std::optional<CFPoint> caught = ComponentPointNear(*m_pContain, m_nCatchMask, point, Reach());
    if (m_BeiJing.m_bShow && (m_nCatchMask & CatchGridNodes)) {
        // Once a component point is caught, its distance becomes the reach for nodes, so a node
        // replaces it just when it is strictly nearer. At equal distance the component point
        // stays.
        if (const auto node = NodeNear(m_BeiJing, point, caught ? PlaneDistance(*caught, point) : Reach()))
            caught = node;
    }
    if (!caught) {
        MoveCatchTag(CPoint(NoTag, NoTag));
        return 0;
    }
    point.x = caught->x;
    point.y = caught->y;
    MoveCatchTag(m_Coor.FP2toDP(point));
    return 1;
}

// The tag is drawn with XOR, so drawing it again at the old place erases it. That works as long as
// m_ptCatchTag names the place where it was last drawn. An x of NoTag means that there is none.
void CGraphWnd::MoveCatchTag(CPoint point) {
    if (point == m_ptCatchTag) return;
    if (m_ptCatchTag.x != NoTag) DrawCatchTag(m_ptCatchTag);
    m_ptCatchTag = point;
    if (m_ptCatchTag.x != NoTag) DrawCatchTag(m_ptCatchTag);
}

void CGraphWnd::DrawCatchTag(CPoint point) {
    if (!m_hWnd) return;
    CClientDC dc(this);
    const Corvane::ScopedPen pen(dc, PS_SOLID, TagPenWidth, RGB(255, 255, 0));
    const int previousMode = dc.SetROP2(R2_XORPEN);
    for (const int down : {-TagArm, TagArm}) {
        for (const int right : {-TagArm, TagArm}) {
            dc.MoveTo(point);
            dc.LineTo(point.x + right, point.y + down);
        }
    }
    dc.SetROP2(previousMode);
}

void CGraphWnd::OnPaint() {
    // Every paint forgets the tag, so it must also wipe all of it.
    if (m_ptCatchTag.x != NoTag) {
        CRect tag(m_ptCatchTag, m_ptCatchTag);
        // 10 for the arm plus 4 for the pen gives 14 pixels on each side, which leaves room for
        // the thick ends of the diagonals.
        tag.InflateRect(TagArm + TagPenWidth, TagArm + TagPenWidth);
        InvalidateRect(&tag, FALSE);
    }
    CAdvDxfWnd::OnPaint();
}
