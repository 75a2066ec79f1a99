// The drawing window for components.
#pragma once

#include <corvane/display/advanced/adv_dxf_wnd.h>
#include <corvane/export.h>
#include <corvane/platform/model/axis_grid.h>
#include <corvane/platform/model/container.h>

/// A viewer that owns a container of components and shows them over an axis grid. A click toggles the selection of
/// all components under it; dragging a grip (jiadian) of a selected one reshapes it, as one undo step.
class CORVANE_API CGraphWnd : public CAdvDxfWnd {
public:
    using ComponentList = CList<CGouJian*, CGouJian*>;
    /// The bit of `m_nCatchMask` for grid nodes. The lower ones are those of `CGouJian::GetCatchPoint`.
    static constexpr int CatchGridNodes = 8;
    /// The coordinates of `m_ptCatchTag` while no tag is shown.
    static constexpr int NoTag = -1000;

    CGraphWnd();
    ~CGraphWnd() override;

    // The container's operations. Adding and deleting repaint nothing, and return 1.

    /// The container, which the window owns.
    CObjectUndoContain* GetContain() { return m_pContain; }
    CGouJian* FindGouJian(unsigned long id) { return m_pContain->FindGouJian(id); }
    DWORD GetNextID(unsigned char type) { return m_pContain->GetNextID(type); }
    /// The container takes the components over, and puts each on the layer that it names.
    int AddGouJian(CGouJian* component) { return m_pContain->AddGoujian(component); }
    int AddGouJian(ComponentList& components);
    /// Both leave the layers alone. The list may be the selection.
    int DeleteGouJian(CGouJian* component);
    int DeleteGouJian(ComponentList* components);
    /// Closes the undo step.
    void Start() { m_pContain->Start(); }
    /// Both take a step of the container back or forward, and repaint what it touched.
    void Undo();
    void Redo();
    int CanUndo() const { return m_pContain->CanUndo(); }
    int CanRedo() const { return m_pContain->CanRedo(); }
    void UndoInit() { m_pContain->UndoInit(); }
    /// Replaces the container by an empty one.
    void ClearContian();
    /// Merges the components, then the window's drawing, into a document. 0 when its tables are too small for them.
    int FormDxf(DXF* pDxf);

    // The selection.

    /// Deselects every selected component, repaints it and empties the list.
    void ClearSelectedList();
    /// Both select what is not selected and deselect what is.
    void TangleSel(CGouJian* component);
    void TangleSel(ComponentList* components);
    using CAdvDxfWnd::TangleSel;
    /// Invalidates the area of a component.
    void InvalObj(CGouJian* component);
    /// Both toggle, in `hits`, every component that the shape touches. Nothing is selected.
    void GetInterRect(const CFRect& rect, ComponentList& hits);
    void GetInterPoly(const CFRegion& region, ComponentList& hits);
    /// Starts dragging a grip at a device point and gives 0; else toggles what lies there, and gives 1 if anything did.
    int HitTest(const CPoint& point);

    /// For the keys that the host passes on: Esc clears the selection.
    void Char(UINT nChar, UINT nRepCnt, UINT nFlags);
    void KeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

    /// Moves a world point onto a catch point within 5 pixels and tags it; 0 when there is none.
    int GetCatchPointAll(CFPoint& point) override;
    /// Draws the tag, or erases it when it is there.
    void DrawCatchTag(CPoint point);

    CFRect GetMaxRect() override;
    void AdditionalDrawBefore(CDC* pDC) override;
    void AdditionalDrawAfter(CDC* pDC) override;
    /// A new drawing of the components and the window's drawing (see `FormDxf`), for the caller to delete.
    DXF* NewCombinedDxf() override;

    int m_nDragJiaDian = 0;              ///< The index of the grip that is dragged.
    int m_bDragJiaDian = 0;              ///< A drag is in progress.
    CGouJian* m_pDragGouJian = nullptr;  ///< The clone that is reshaped. Owned until the drag ends.
    CGouJian* m_pOrgGouJian = nullptr;   ///< The component that it will replace.
    CObjectUndoContain* m_pContain;      ///< Owned.
    ComponentList* m_pSelectedList;      ///< The list is owned, its components are the container's.
    CBeiJing m_BeiJing;                  ///< Hidden at first.
    int m_nCatchMask = 0;                ///< 1 end points, 2 midpoints, 4 third points, 8 grid nodes.
    CPoint m_ptCatchTag{NoTag, NoTag};   ///< Where the tag is on screen.

protected:
    /// How far picking and snapping reach, in world units.
    float Reach() const;
    /// Fills an empty list with the components within reach of a device point.
    void ComponentsAt(CPoint point, ComponentList& hits);
    /// Whether neither a view operation nor a rubber-band mode claims the left button.
    bool ClickPicks() const { return m_nMouseOp == OpNone && m_nRuberMode == 0; }
    /// Draws the components through any view.
    void DrawComponents(CDC* pDC, CFCoor* pCoor);

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    static std::vector<CGouJian*> Snapshot(const ComponentList& components);
    void ForgetRemoved();
    void Toggle(CGouJian& component);
    bool BeginDrag(CPoint point);
    void CommitDrag();
    void EndDrag();
    void MoveCatchTag(CPoint point);
};

/// Creates the window, with zooming on, over the dialog control `nID` and with its id. 0 when that fails.
CORVANE_API int CreateGraphWnd(CWnd* pParent, CGraphWnd* pWnd, DWORD nID, int nShow);
