// The drawing view of a document/view host.
#pragma once

#include <corvane/display/components/component.h>
#include <corvane/export.h>
#include <corvane/framework/core/list.h>
#include <corvane/framework/frames/view.h>
#include <corvane/platform/tool/draw_tool.h>

#include <functional>
#include <memory>
#include <vector>

class CBeiJing;
class CDlg3DTool;
class CDtWork;
class CObjectUndoContain;

// The messages with which the tool reports to the view. Their wParam is a Corvane::InputProgress code.
inline constexpr UINT WM_DTVIEW_SHOW = 0x901;        ///< A pan or window zoom that has interrupted an input.
inline constexpr UINT WM_DTVIEW_WORK = 0x902;        ///< The running command.
inline constexpr UINT WM_DTVIEW_SELECT = 0xA6E;      ///< Picking, and every selection window.
inline constexpr UINT WM_DTVIEW_SELECTRECT = 0xA6F;  ///< The start of the rectangle mode.
inline constexpr UINT WM_DTVIEW_SELECTPOLY = 0xA70;  ///< The polygon mode.

/// An interrupted state of the tool.
struct SMessage {
    int m_bInputting = 0;
    int m_DrawType = DRAW_NONE;
    unsigned int m_nMessage = 0;
    unsigned int m_nParam = 0;  ///< The code to post when the state is entered again.
};

/// A view that is also the input tool, and adds commands, selection, snapping, view tools and layers to it.
///
/// It keeps no drawing. A host derives from it, overrides `GetContain` and `GetBeiJin`, and in its own `OnDraw` draws
/// the components and then calls this one. The main frame's status bar gets the prompt, the step and the cursor point
/// in panes 0, 1 and 2; without such a bar they are not shown.
class CORVANE_API CDtView : public CView, public CDrawTool {
    DECLARE_DYNCREATE(CDtView)

public:
    using ComponentList = CList<CGouJian*, CGouJian*>;

    /// The hints of `OnUpdate`. Any other, 0 included, repaints NOTHING.
    enum UpdateHint { UpdateEverything = 1, UpdateComponent, UpdateComponents };
    /// The modes of the hit tests.
    enum HitMode { HitTouching = 0, HitInside = 1 };
    /// The component types that the one-time catch asks: for its node, and for its midpoint and third points.
    enum CatchType { NodeType = 1, MemberType = 2 };
    /// The catch bit for nodes of the axis grid, beside those of `CGouJian::CatchKind`.
    static constexpr unsigned int CatchGridNodes = 8;
    /// The `m_dwFilter` that admits every type.
    static constexpr DWORD AllTypes = 0xFFFFFFFF;
    /// `m_nCurCommand` while no command runs, and `m_nSelectMode` before a selection mode is chosen.
    static constexpr int NoCommand = -1;
    static constexpr int NoSelectMode = -1;

    ~CDtView() override;

    // The host's data.

    /// The container of the components; without one nothing is selected or caught. Borrowed.
    virtual CObjectUndoContain* GetContain() { return nullptr; }
    /// The background (beijing) axis grid, or null.
    virtual CBeiJing* GetBeiJin() { return nullptr; }
    /// Components for which this gives 0 can't be selected.
    virtual int IsVisible(CGouJian*) { return 1; }

    // Painting.

    /// Gives the tool its window; it is mute until then.
    void OnInitialUpdate() override;
    /// The object of `UpdateComponent` is a `CGouJian*` passed through reinterpret_cast, that of `UpdateComponents` a
    /// `ComponentList`.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    /// Draws the axis triad and the tool's overlays, which must lie on top.
    void OnDraw(CDC* pDC) override;
    /// Draws the axis triad in the lower left corner, larger on paper.
    void Draw_Axis(CDC* pDC);
    /// Invalidates the area of a component.
    void InvalObj(CGouJian* component);
    /// Shows a prompt in pane 0 of the main frame's status bar.
    virtual void SetPromptText(CString text);

    // Commands.

    /// Takes a command over and runs it. The previous one is deleted, once none of its operations is running.
    void DoWork(CDtWork* pWork);
    /// Queues the tool's state, to come back with the code `param`, and enters another.
    void PushMessage(DRAWTYPE type, unsigned int message, unsigned int param);
    /// Goes back to the OLDEST queued state, with its code or as cancelled; with none, enters the given state.
    void PopMessage(DRAWTYPE type, unsigned int message, int cancel);
    /// Forgets the queued states.
    void ClearMessageStack() { m_MessageStack.RemoveAll(); }

    // The selection.

    /// `m_pSelectedList` without the components that have left the container or lost their selected status.
    ComponentList& GetSelection() const;
    /// Deselects every selected component, repaints it and empties the list.
    virtual void Clearm_pSelectedList();
    /// Draws the selected components, with their grips.
    virtual void Drawm_pSelectedList(CDC* pDC, CFCoor* pCoor) const;
    /// Whether `m_dwFilter` admits the component's type.
    virtual int InFilter(CGouJian* component);
    /// Both toggle, in `list` and in their status, the components that a shape of the view plane hits; without `all`
    /// only the first. Layers are never hit. 1 when any was toggled.
    virtual int HitTest(CFRegion& region, ComponentList*& list, int mode);
    virtual int HitTest(CFRect& rect, ComponentList*& list, int mode, int all);
    /// Interrupts the tool's state for a selection, whose confirmation comes back to that state as the code `param`.
    void PushSelectMessage(int param);
    /// Enters the present selection mode.
    void AutoSelect();
    /// Saves the selection mode, and enters the one saved last, which stays saved.
    void PushSelectENV();
    void PopSelectENV();

    // Snapping. Points are compared as the view shows them.

    /// Moves the point to the nearest catch point of the kinds in the mask, however far. 0 when there is none.
    virtual int GetCatchPointAll(unsigned int mask, CFPoint& point);
    /// Moves the point to the last catch point that a rectangle of the view plane finds. 0 when there is none.
    virtual int GetCatchPointOne(CFRect rect, unsigned int mode, CFPoint& point);
    /// Arms the one-time catch of an ID_CATCH_ command. Returns 1.
    afx_msg BOOL OnCatchOne(UINT id);

    // The view tools.

    /// Enlarge (fangda) divides the scale by the factor and reduce (suoxiao) multiplies it, about the centre.
    /// 0, and no change, when that gives no usable scale.
    int FangDa(float factor);
    int ShuoXiao(float factor);
    /// The view tool's share of the mouse handlers.
    void LButtonDown(UINT flags, CPoint point);
    void MouseMove(UINT flags, CPoint point);
    void LButtonUp(UINT flags, CPoint point);
    /// Pops up the menu of view tools, unless an input is in progress. Only a host calls it.
    void RButtonDown(UINT flags, CPoint point);
    /// Shows or hides the view-angle dialog. Rotating by mouse works only while it is shown.
    void ShowRotateDlg(int show);

    /// Between world units and the metres that the user sees.
    float ToMetres(float length) const { return static_cast<float>(m_nUnit) * length / 1000; }
    float FromMetres(float metres) const { return metres / static_cast<float>(m_nUnit) * 1000; }
    CFPoint ToMetres(const CFPoint& p) const { return {ToMetres(p.x), ToMetres(p.y), ToMetres(p.z)}; }
    CFPoint FromMetres(const CFPoint& p) const { return {FromMetres(p.x), FromMetres(p.y), FromMetres(p.z)}; }

    // What the tool leaves to its owner.

    int SetStep(float& step, int mode) override;
    int SetLocate(CFPoint& point) override;
    int SetOffset(CFPoint& offset) override;
    void SetCatchAllObject() override;
    void SetCatchOneObject() override;
    int GetCatchAll(CFPoint& point) override;
    int GetCatchOne(CFPoint& point) override;
    void ShowStep() const override;
    void ShowLocate() const override;
    void ShowOffset() const override {}
    void SwitchCursor() override;
    /// A cross-hair over the whole window with a pick box, crossed out while snapping is on.
    void DrawCursor(CDC& dc, int n) override;

    BYTE m_bFocus = 0;                 ///< The view has the keyboard focus.
    int m_nUnit = 1;                   ///< Millimetres per world unit.
    CDtWork* m_pWork = nullptr;        ///< The running command. Owned.
    CArray<int, int> m_SelectENV;      ///< Saved selection modes, the newest first.
    int m_nCurCommand = NoCommand;     ///< The id of the running command.
    int m_nSelectMode = NoSelectMode;  ///< One of the three WM_DTVIEW_SELECT messages.
    DWORD m_dwFilter = AllTypes;       ///< Bit t - 1 admits components of type t.

    /// The input that a pan or a window zoom has interrupted: its points, its count and flags, its state and message.
    CFPoint m_ptSaveInput[MostPoints];
    short m_nSaveInputNum = 0;
    BYTE m_bSaveInputting = 0;
    BYTE m_bSaveCatchAll = 0;
    BYTE m_bSaveCatchOne = 0;
    DRAWTYPE m_SaveDrawType = DRAW_NONE;
    unsigned int m_nSaveMessage = 0;

    CList<SMessage> m_MessageStack;  ///< A queue, the oldest first.
    /// What the running snap catches: bits of `CGouJian::CatchKind` and `CatchGridNodes`.
    unsigned int m_nCatchAllMask = CGouJian::CatchEnds | CatchGridNodes;
    /// What the one-time catch catches: one such bit.
    unsigned int m_nCatchOneMode = CGouJian::CatchEnds;
    ComponentList* m_pSelectedList;      ///< The list is owned. Read it through `GetSelection`.
    CPoint m_ptShowStart;                ///< A view tool's first press.
    CPoint m_ptShowEnd;                  ///< Its second click or its release.
    CPoint m_ptShowLast;                 ///< Where its rubber band ends.
    int m_bCatch2D = 0;                  ///< Snapped points get z = 0.
    CDlg3DTool* m_pDlg3DTool = nullptr;  ///< Owned; made on first use.

protected:
    CDtView();

    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint screenPoint);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    afx_msg void OnShowZoomOut() { ShowZoomOut(); }
    afx_msg void OnShowZoomIn() { ShowZoomIn(); }
    afx_msg void OnShowAll() { ShowAll(); }
    afx_msg void OnShowAgain() { RedrawView(); }
    afx_msg void OnShowPre() { ShowPre(); }
    afx_msg void OnShowMove() { InterruptInput(DRAW_LINE); }
    afx_msg void OnShowRect() { InterruptInput(DRAW_RECT); }
    afx_msg void OnUpdateShowPre(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowMove(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowRect(CCmdUI* pCmdUI);
    afx_msg LRESULT OnWmShow(WPARAM code, LPARAM);

    afx_msg void OnBtnshowAll() { ShowAll(); }
    afx_msg void OnBtnshowPre() { ShowPre(); }
    afx_msg void OnBtnshowWin() { ChooseShowTool(WindowZoomTool); }
    afx_msg void OnBtnshowPan() { ChooseShowTool(PanTool); }
    afx_msg void OnBtnshowZoom() { ChooseShowTool(DragZoomTool); }
    afx_msg void OnBtnshowRot();
    afx_msg void OnBtnshowExit();

    afx_msg void OnLayerManage();
    afx_msg void OnLayerChange();
    afx_msg void OnUpdateLayerChange(CCmdUI* pCmdUI);
    afx_msg LRESULT OnWmDtviewWork(WPARAM code, LPARAM);

    // Locating a single point (DD): absolutely (juedui), relatively (xiangdui), by step (buchang); what is snapped to
    // (duixiang), and the snapping state (zhuangtai). They take the same road as their keys.
    afx_msg void OnDDJueDui() { PostMessage(WM_KEYDOWN, VK_F4); }
    afx_msg void OnDDXiangDui() { PostMessage(WM_KEYDOWN, VK_F5); }
    afx_msg void OnDDBuChang() { PostMessage(WM_KEYDOWN, VK_F7); }
    afx_msg void OnDDDuiXiang() { PostMessage(WM_KEYDOWN, VK_F8); }
    afx_msg void OnDDZhuangTai() { PostMessage(WM_KEYDOWN, VK_F9); }
    afx_msg void OnUpdateDDJueDui(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDDXiangDui(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDDBuChang(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDDDuiXiang(CCmdUI*) {}
    afx_msg void OnUpdateDDZhuangTai(CCmdUI* pCmdUI);

    // Selecting singly (S), by window (W) and by polygon (M).
    afx_msg void OnEditSselect() { EnterSelectMode(WM_DTVIEW_SELECT); }
    afx_msg void OnEditWselect() { EnterSelectMode(WM_DTVIEW_SELECTRECT); }
    afx_msg void OnEditMselect() { EnterSelectMode(WM_DTVIEW_SELECTPOLY); }
    afx_msg void OnUpdateEditSselect(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditWselect(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditMselect(CCmdUI* pCmdUI);
    afx_msg LRESULT On_EDIT_SSELECT(WPARAM code, LPARAM);
    afx_msg LRESULT On_EDIT_WSELECT(WPARAM code, LPARAM);
    afx_msg LRESULT On_EDIT_MSELECT(WPARAM code, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    bool WantsCrossHair() const { return IsDrawingState() && !m_bCatchAll && !m_bCatchOne; }

    // running_command.cpp
    class WorkCall;
    void RetireWork();
    void DispatchProgress(CDtWork& work, WPARAM code);

    // selection.cpp
    int Toggle(ComponentList& list, bool all, const std::function<bool(CGouJian&)>& isHit);
    void SetStatus(CGouJian& component, CGouJian::Status status);
    void EnterSelectMode(UINT mode);
    void SelectByPick();
    void SelectByWindow();
    void SelectByPolygon();
    void EndSelection(WPARAM code, DRAWTYPE state, UINT message);
    void ProjectInput();

    // snapping.cpp
    CFRect PickBox(const CFPoint& point) const;

    // view_tools.cpp
    void ChooseShowTool(ShowTool tool);
    void SetShowCursor() const;
    void SuspendInput();
    bool ZoomCentre(float scale);
    void ZoomAbout(CPoint anchor, float scale);
    void FinishDragZoom();
    void FinishRotation(CSize drag);
    bool IsRotateDlgShown() const;
    void InterruptInput(DRAWTYPE type);
    void ResumeInput();

    int m_nWorkCalls = 0;  ///< How many operations of commands are running.
    std::vector<std::unique_ptr<CDtWork>> m_retiredWork;
    bool m_bMiddlePan = false;
};
