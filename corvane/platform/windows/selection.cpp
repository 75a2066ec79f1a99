// The component window: selecting, and dragging grips.
#include <corvane/geometry/shapes/region.h>
#include <corvane/platform/windows/graph_wnd.h>

#include <utility>

namespace {

/// The mode of a hit test in which any part of a component counts.
constexpr int Touching = 0;

// Membership in `hits` is flipped rather than added to: with A already listed, a shape that
// touches A and B leaves just B. Callers that want plain hits must therefore pass an empty list.
template <class Shape>
void ToggleHits(CObjectUndoContain& components, const Shape& shape, CFCoor& view, CGraphWnd::ComponentList& hits) {
    for (CGouJian* const component : components) {
        if (!component->HitTest(shape, Touching, &view)) continue;
        if (const POSITION listed = hits.Find(component)) {
            hits.RemoveAt(listed);
        } else {
            hits.AddTail(component);
        }
    }
}

}  // namespace

/// Lets go of what has left the container, which a host can also bring about without the window.
void CGraphWnd::ForgetRemoved() {
    // GetNext moves `next` on before the entry at `position` is removed, so the walk never steps
    // from a removed entry.
    for (POSITION next = m_pSelectedList->GetHeadPosition(); next;) {
        const POSITION position = next;
        const CGouJian* const component = m_pSelectedList->GetNext(next);
        if (!m_pContain->Holds(component) || component->m_byteStatus != CGouJian::StatusSelected) {
            m_pSelectedList->RemoveAt(position);
        }
    }
    // CommitDrag would delete the source from the container, so a drag whose source has gone is
    // dropped instead.
    if (m_bDragJiaDian && !m_pContain->Holds(m_pOrgGouJian)) EndDrag();
}

void CGraphWnd::InvalObj(CGouJian* component) {
    if (component) Corvane::InvalidateComponent(*this, m_Coor, *component);
}

// The list and the status byte must change together, because ForgetRemoved throws out entries
// whose byte is not StatusSelected. Membership in the list decides the direction. Both callers
// that take components from outside check first that the container holds them.
void CGraphWnd::Toggle(CGouJian& component) {
    // The two looks may differ in size.
    InvalObj(&component);
    if (const POSITION selected = m_pSelectedList->Find(&component)) {
        m_pSelectedList->RemoveAt(selected);
        component.set_m_byteStatus(CGouJian::StatusNormal);
    } else {
        m_pSelectedList->AddTail(&component);
        component.set_m_byteStatus(CGouJian::StatusSelected);
    }
    InvalObj(&component);
}

void CGraphWnd::TangleSel(CGouJian* component) {
    ForgetRemoved();
    if (m_pContain->Holds(component)) Toggle(*component);
}

void CGraphWnd::TangleSel(ComponentList* components) {
    if (!components) return;
    ForgetRemoved();
    // Toggle edits m_pSelectedList, which may be the very list passed in, as it is from
    // ClearSelectedList. Walking a copy keeps the loop independent of those edits.
    for (CGouJian* const component : Snapshot(*components)) {
        if (m_pContain->Holds(component)) Toggle(*component);
    }
}

void CGraphWnd::ClearSelectedList() {
    // ForgetRemoved first drops entries that are not selected, so what is left is selected and a
    // toggle switches it off.
    TangleSel(m_pSelectedList);
}

void CGraphWnd::Char(UINT nChar, UINT, UINT) {
    if (nChar == VK_ESCAPE) ClearSelectedList();
}

void CGraphWnd::GetInterRect(const CFRect& rect, ComponentList& hits) {
    ToggleHits(*m_pContain, rect, m_Coor, hits);
}

void CGraphWnd::GetInterPoly(const CFRegion& region, ComponentList& hits) {
    ToggleHits(*m_pContain, region, m_Coor, hits);
}

// Converts a fixed distance of 5 pixels to drawing units, so the tolerance on the screen does not
// depend on the zoom.
float CGraphWnd::Reach() const {
    constexpr int Pixels = 5;
    return static_cast<float>(m_Coor.DPtoFP(Pixels));
}

void CGraphWnd::ComponentsAt(CPoint point, ComponentList& hits) {
    const CFPoint centre = m_Coor.DPtoFP(point);
    const float reach = Reach();
    GetInterRect({centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach}, hits);
}

// A grip goes before a selection: when a drag begins, the click returns 0 and toggles nothing.
// Otherwise each component within reach is toggled, and the rest of the selection stays as it was.
int CGraphWnd::HitTest(const CPoint& point) {
    if (BeginDrag(point)) return 0;
    ComponentList hits;
    ComponentsAt(point, hits);
    TangleSel(&hits);
    return !hits.IsEmpty();
}

bool CGraphWnd::BeginDrag(CPoint point) {
    for (CGouJian* const component : *m_pContain) {
        if (component->m_byteStatus != CGouJian::StatusSelected) continue;
        // Grips are tested on selected components alone, and -1 means that none is under the
        // point. If no clone can be had, the search goes on with the next component.
        const int grip = component->HitTestJiaDian(point, &m_Coor);
        CGouJian* const clone = grip == -1 ? nullptr : component->Clone();
        if (!clone) continue;
        // Must come before the fields are set, because it deletes the clone of an earlier drag and
        // clears the same fields.
        EndDrag();
        // Copying a component does not copy its layer.
        clone->m_strLayer = component->m_strLayer;
        clone->m_pGouJianLayer = component->m_pGouJianLayer;
        m_pOrgGouJian = component;
        m_pDragGouJian = clone;
        m_nDragJiaDian = grip;
        m_bDragJiaDian = 1;
        SetRuberLine(clone, grip);
        return true;
    }
    return false;
}

/// Replaces the source by its reshaped clone, as one step.
void CGraphWnd::CommitDrag() {
    CGouJian* const source = m_pOrgGouJian;
    // Taking the clone out of the field keeps EndDrag from deleting it. EndDrag then no longer
    // sees it as the rubber line either, which is why the next line resets that here.
    CGouJian* const clone = std::exchange(m_pDragGouJian, nullptr);
    SetRuberLine(nullptr, 0);
    EndDrag();
    Start();
    DeleteGouJian(source);
    AddGouJian(clone);
    // The new clone is not in the list, so this selects it whatever status byte it was copied
    // with.
    Toggle(*clone);
    Clear_Dirty();
    Invalidate();
}

/// Drops the drag, if there is one, and a clone that is still the window's.
void CGraphWnd::EndDrag() {
    // m_pRuber still points at the clone, so it is let go before the delete below.
    if (m_pDragGouJian && m_pRuber == m_pDragGouJian) SetRuberLine(nullptr, 0);
    delete std::exchange(m_pDragGouJian, nullptr);
    m_pOrgGouJian = nullptr;
    // The tag is taken away just when a drag was really on; a call without one leaves the tag of
    // another rubber mode alone.
    if (std::exchange(m_bDragJiaDian, 0)) MoveCatchTag(CPoint(NoTag, NoTag));
}

void CGraphWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (ClickPicks()) HitTest(point);
    CAdvDxfWnd::OnLButtonDown(nFlags, point);
}

void CGraphWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    // ForgetRemoved can itself end the drag, hence the second look at the flag before CommitDrag
    // uses the source.
    if (m_bDragJiaDian) ForgetRemoved();
    if (m_bDragJiaDian) CommitDrag();
    CDxfWnd::OnLButtonUp(nFlags, point);
}

void CGraphWnd::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bDragJiaDian) ForgetRemoved();
    if (m_bDragJiaDian || m_nRuberMode != 0) {
        // GetCatchPointAll moves this local copy to the snapped place. Here the call serves to
        // move the tag, and the base class still gets the raw mouse position.
        CFPoint cursor = m_Coor.DPtoFP(point);
        GetCatchPointAll(cursor);
    }
    CAdvDxfWnd::OnMouseMove(nFlags, point);
}
