// The component window: its container and what it draws.
#include <corvane/drawing/document/dxf.h>
#include <corvane/platform/windows/graph_wnd.h>

#include <memory>
#include <vector>

BEGIN_MESSAGE_MAP(CGraphWnd, CAdvDxfWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CGraphWnd::CGraphWnd() : m_pContain(new CObjectUndoContain), m_pSelectedList(new ComponentList) {
    m_BackColor = RGB(255, 255, 255);
    m_bMenuLockScale = 0;
    m_BeiJing.m_bShow = 0;
    m_BeiJing.m_bOnlyDot = 1;
    m_BeiJing.m_strKuaX = m_BeiJing.m_strKuaY = L"0.1f*50";
}

CGraphWnd::~CGraphWnd() {
    // The rubber-band object can be the drag clone itself. Clearing the pointer keeps the base
    // class from being left with a deleted object.
    if (m_pRuber == m_pDragGouJian) m_pRuber = nullptr;
    delete m_pDragGouJian;
    delete m_pSelectedList;
    delete m_pContain;
}

int CGraphWnd::AddGouJian(ComponentList& components) {
    for (CGouJian* const component : components) AddGouJian(component);
    return 1;
}

int CGraphWnd::DeleteGouJian(CGouJian* component) {
    m_pContain->DeleteGouJian(component);
    // From here on the pointer is only compared, never followed, because the container has already
    // removed the component.
    if (const POSITION selected = m_pSelectedList->Find(component)) m_pSelectedList->RemoveAt(selected);
    if (component == m_pOrgGouJian) EndDrag();
    return 1;
}

int CGraphWnd::DeleteGouJian(ComponentList* components) {
    if (!components) return 1;
    for (CGouJian* const component : Snapshot(*components)) m_pContain->DeleteGouJian(component);
    // Selection and drag may still refer to components that have just left the container, so this
    // follows the last removal.
    ForgetRemoved();
    return 1;
}

void CGraphWnd::Undo() {
    m_pContain->Undo(this, &m_Coor);
    // A step back can take out components that are still selected.
    ForgetRemoved();
}

void CGraphWnd::Redo() {
    m_pContain->Redo(this, &m_Coor);
    ForgetRemoved();
}

void CGraphWnd::ClearContian() {
    // Selection and drag are ended while their components still exist, since deselecting touches
    // and repaints each of them.
    ClearSelectedList();
    EndDrag();
    // The new container is in place before the old one is deleted, so m_pContain never points at a
    // deleted object.
    delete std::exchange(m_pContain, new CObjectUndoContain);
}

/// For walking a list that the walk may change.
std::vector<CGouJian*> CGraphWnd::Snapshot(const ComponentList& components) {
    std::vector<CGouJian*> snapshot;
    for (CGouJian* const component : components) snapshot.push_back(component);
    return snapshot;
}

int CGraphWnd::FormDxf(DXF* pDxf) {
    if (!pDxf) return 0;
    const bool components = m_pContain->FormDxf(pDxf);
    // Both parts are merged even if the first fails, as neither call is skipped by the final &&. A
    // window without a drawing counts as success.
    const bool drawing = !m_pDxf || pDxf->InsertDxf(m_pDxf);
    return components && drawing;
}

DXF* CGraphWnd::NewCombinedDxf() {
    auto combined = std::make_unique<DXF>();
    combined->New_MemDxf();
    FormDxf(combined.get());
    return combined.release();
}

CFRect CGraphWnd::GetMaxRect() {
    CFRect extent;
    if (m_pDxf && !m_pDxf->m_EntityList.IsEmpty()) {
        extent = ExtentInView(*m_pDxf);
        // When the container has no extent, the drawing's own extent stands in, so the union
        // changes nothing.
        extent = extent | m_pContain->Extent(&m_Coor).value_or(extent);
    } else {
        extent = m_pContain->GetMaxRect(&m_Coor);
    }
    return m_BeiJing.m_bShow ? extent | m_BeiJing.GetFrect(&m_Coor) : extent;
}

void CGraphWnd::AdditionalDrawBefore(CDC* pDC) {
    m_BeiJing.Draw(pDC, &m_Coor);
}

void CGraphWnd::AdditionalDrawAfter(CDC* pDC) {
    DrawComponents(pDC, &m_Coor);
    // The repaint wipes the marks that were drawn by inverting; erasing them again would draw ghosts.
    m_bRuberErased = 1;
    m_ptCatchTag = CPoint(NoTag, NoTag);
}

void CGraphWnd::DrawComponents(CDC* pDC, CFCoor* pCoor) {
    // The view is a parameter because printing passes one fitted to the paper instead of m_Coor.
    for (CGouJian* const component : *m_pContain) component->Draw(pDC, pCoor);
}

int CreateGraphWnd(CWnd* pParent, CGraphWnd* pWnd, DWORD nID, int nShow) {
    return CreateDxfWnd(pParent, pWnd, nID, nShow);
}
