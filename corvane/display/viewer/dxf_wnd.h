// The drawing viewer.
#pragma once

#include <corvane/display/viewer/notifications.h>
#include <corvane/export.h>
#include <corvane/framework/controls/tool_tip.h>
#include <corvane/framework/frames/tool_bar.h>
#include <corvane/framework/windows/wnd.h>
#include <corvane/geometry/shapes/coor.h>

class CChang;
class CNewMenu;
class CQvMetaFile;
class CQvSlide;
class CRoZiz;
class DXF;

/// A child window that shows a slide, else a metafile, else a drawing, with an optional picture and colour map.
///
/// All five are borrowed. After changing one, call `Invalidate`, or `All` to fit it. Unless said otherwise, an int
/// result is always 1, points are in client coordinates, and a view operation first saves the view in `m_PrevCoor`.
class CORVANE_API CDxfWnd : public CWnd {
public:
    /// The view tools: values of `m_nMouseOp`.
    enum MouseOp { OpNone = 0, OpWindowZoom = 1, OpPan = 2, OpZoom = 3, OpRotate = 4 };

    CDxfWnd() = default;
    ~CDxfWnd() override;

    /// Creates the window, hidden, and makes the parent its owner. Zero on failure.
    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Drawing

    /// The world extent of what is shown, without picture and field; 0, 0, 0, 0 when there is nothing.
    virtual CFRect GetMaxRect();
    /// Draws background, a picture that lies underneath, colour map and source.
    virtual void Draw(CDC* pDC);
    /// Called before the colour map and the source are drawn.
    virtual void AdditionalDrawBefore(CDC* /*pDC*/) {}
    /// Called after the source is drawn.
    virtual void AdditionalDrawAfter(CDC* /*pDC*/) {}
    /// Draws the axes of the 3D view into the lower left corner.
    virtual void Draw_Axis(CDC* pDC);
    /// Writes the world coordinates of a point into the lower right corner.
    virtual void Draw_Coordinate(CPoint& point);
    /// A new drawing to print or save in place of `m_pDxf`, for the caller to delete. Here a converted slide, or null.
    virtual DXF* NewCombinedDxf();
    /// Invalidates the area of a drawing's extent. 0 for null.
    int Invalidate_DxfRect(DXF* pDxf);

    // The view. A degenerate extent, factor or client area leaves it as it is.

    /// Fits the source with a margin of 1 %. Except the first time, the fitted view also becomes the previous one.
    /// No repaint.
    virtual void DispAll();
    /// Zooms about the centre, dividing the scale by the factor: below 1 it enlarges (FangDa).
    virtual int FangDa(float factor);
    /// Zooms about the centre, multiplying the scale by the factor: below 1 it shrinks (ShuoXiao).
    virtual int ShuoXiao(float factor);
    /// These move the picture by a fifth of the window.
    virtual int Up();
    virtual int Down();
    virtual int Left();
    virtual int Right();
    /// Fits the world rectangle between two corners. No repaint.
    virtual void ShowRect(const CFPoint& corner1, const CFPoint& corner2);
    /// Brings one world point to where another is shown. No repaint.
    virtual void ShowMove(const CFPoint& from, const CFPoint& to);
    /// Fits the source unless the scale is locked, and repaints.
    int All();

    // The mouse. Dialogs and derived windows may feed events in.

    /// These four do what the window's own handlers do: without a view tool they tell the owner, else they work the
    /// tool. A right click then opens the view menu, where `m_bRightMenu` allows it.
    virtual void MouseMove(UINT nFlags, CPoint point);
    void LButtonDown(UINT nFlags, CPoint point);
    void LButtonUp(UINT nFlags, CPoint point);
    void RButtonDown(UINT nFlags, CPoint point);
    /// With Ctrl it loads a file, with Shift it toggles the scale lock.
    void LButtonDblClk(UINT nFlags, CPoint point);
    /// Zooms about the cursor, without saving the view. With Ctrl, or Ctrl and Shift, it pans.
    void MouseWheel(UINT nFlags, short zDelta, CPoint screenPoint);
    /// The world point of the last mouse event that the owner was told of.
    CFPoint GetCursorPos() const { return m_Coor.DPtoFP(m_ptMouse); }

    // Files and printing

    /// Asks for a file and reads it into the source that is shown. 0 on cancel or failure, or without a source.
    int LoadDxf();
    /// Opens the print preview of the drawing.
    int PrintDxf();
    /// Saves the client area in the format that the extension names. 0 on failure.
    int SavePic(const wchar_t* path);

    int m_bFirstDraw = 1;           ///< The next draw of a drawing fits it.
    int m_bFirstPaint = 1;          ///< The next paint first clears the window on screen.
    CToolBar m_wndToolBar;          ///< The view tools, which `Create` makes where `m_bToolBar` asks for them.
    CFCoor m_PrevCoor;              ///< The view before the last view operation, which "恢复前屏" brings back.
    DXF* m_pCombinedDxf = nullptr;  ///< What `NewCombinedDxf` gave for the last print. Owned.
    COLORREF m_BackColor = RGB(0, 0, 0);  ///< A slide or a metafile shows what has this colour inverted.
    CWnd* m_pOwner = nullptr;             ///< Gets `WM_DXFWND_NOTIFY`.
    DXF* m_pDxf = nullptr;                ///< Shown when there is neither slide nor metafile.
    CChang* m_pChang = nullptr;           ///< A field, whose coordinates are multiplied by 1000.
    CQvSlide* m_pSlide = nullptr;         ///< Shown in place of the metafile and the drawing.
    CQvMetaFile* m_pMetaFile = nullptr;   ///< Shown in place of the drawing.
    CRoZiz* m_pPic = nullptr;             ///< A picture over, or with `m_bPicUnder` under, what is shown.
    CFCoor m_Coor;                        ///< The view. Each draw sets its angles.
    float m_fAngle1 = 15;                 ///< The angles of the 3D view, in degrees.
    float m_fAngle2 = 30;
    int m_b3D = 0;              ///< The drawing is shown in an axonometric view, not in plan.
    int m_bLockScale = 0;       ///< `All` keeps the view.
    int m_bDispCoordinate = 0;  ///< The cursor's world coordinates are shown.
    int m_bToolBar = 0;         ///< `Create` makes a toolbar, provided that `m_bCanZoom` is set.
    int m_bRightMenu = 1;       ///< The right button opens the view menu.
    int m_bMenuLockScale = 1;   ///< This and the other `m_bMenu` flags each offer one menu item.
    int m_bCanZoom = 0;         ///< While 0, the view commands are hidden and every draw fits the drawing.
    int m_bMenuNewWnd = 1;
    int m_bMenuPrint = 1;
    int m_bMenuSaveDxf = 1;
    int m_bMenuSavePic = 1;
    int m_bDrawTuLi = 1;      ///< The colour map may draw its legend (TuLi).
    int m_bPicUnder = 0;      ///< The picture lies under the drawing, not over it.
    int m_bSaveHatch = 1;     ///< Hatches go into a saved R12 file.
    UINT m_nFlags = 0;        ///< The key flags of the last mouse event that the owner was told of.
    CPoint m_ptMouse;         ///< Its point, or the start of a rotation.
    int m_nMouseOp = OpNone;  ///< The chosen view tool, a `MouseOp`, which stays after each use.
    int m_bDragging = 0;      ///< The tool has its first point.
    CPoint m_ptAnchor;        ///< That point.
    CPoint m_ptSecond;        ///< Where the tool ended.
    CPoint m_ptPrev;          ///< The moving end of the tool's line or box on screen.
    CToolTipCtrl m_ToolTip;   ///< Tells over the whole window that the right button opens a menu.

protected:
    /// Called after `Draw` in each paint, and again after a picture that lies on top.
    virtual void ProcessPaint(CDC* /*pDC*/) {}
    /// Called after `MouseMove`.
    virtual void ProcessMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}
    /// These two are called first by `LButtonDown` and `LButtonUp`.
    virtual void ProcessLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {}
    virtual void ProcessLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {}

    /// The view angles in radians: those of the 3D view, or of the plan.
    double ViewAngle1() const;
    double ViewAngle2() const;
    /// The extent of a drawing or an entity in the present view.
    template <class Drawn>
    CFRect ExtentInView(Drawn& drawn) const {
        return m_b3D ? drawn.GetFRect3D(ViewAngle1(), ViewAngle2()) : drawn.GetFRect();
    }
    /// Draws a drawing in the present view; in plan only what lies in the area, or with 0, 0, 0, 0 everything.
    void DrawInView(CDC* pDC, DXF& drawing, const CRect& area);
    /// Invalidates the area of an extent and 2 pixels around it.
    void InvalidateExtent(const CFRect& extent);
    /// The owner's answer; 0 without an owner.
    LRESULT NotifyOwner(DXFW_NOTIFY code, LPARAM lParam) const;

    void OnDestroy();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint screenPoint);
    void OnCaptureChanged(CWnd* pWnd);

    void OnBtnshowExit();
    void OnBtnshowAll();
    void OnBtnshowWin() { ChooseTool(OpWindowZoom); }
    void OnBtnshowPan() { ChooseTool(OpPan); }
    void OnBtnshowZoom() { ChooseTool(OpZoom); }
    void OnBtnshowRot() { ChooseTool(OpRotate); }
    void OnBtnshowPre();
    void OnBtnshowCanall() { m_bLockScale = !m_bLockScale; }
    void OnBtnsaveDxf();
    void OnBtnsavePic();
    void OnNewDlckck();
    void OnBtnshowPrint() { PrintDxf(); }

    DECLARE_MESSAGE_MAP()

private:
    bool HasSource() const { return m_pDxf || m_pSlide || m_pMetaFile; }
    void CreateToolBar();
    void PlaceToolBar();
    void DrawField(CDC* pDC, CRect client);
    void DrawSource(CDC* pDC, const CRect& client);

    bool Fit(const CFRect& extent, double enlargement);
    bool PinView(double x, double y, double clientX, double clientY, double scale);
    void ZoomAbout(CPoint point, double scale);
    int ZoomAboutCentre(double scale);
    int MovePicture(int right, int up);

    void ChooseTool(MouseOp tool);
    LRESULT ReportMouse(DXFW_NOTIFY code, UINT nFlags, CPoint point);
    void SetToolCursor() const;
    void StretchToolShape(CPoint point);
    void FinishRotation(CPoint point);
    void FinishDrag(CPoint point);
    void ZoomByDrag(float rise);
    void ShowViewMenu(CPoint point);
};

/// Creates the viewer, with the view commands on, over a control of the parent and with that control's id, and shows
/// it. 0 when there is no such control or the window cannot be made.
CORVANE_API int CreateDxfWnd(CWnd* pParent, CDxfWnd* pWnd, DWORD nID, int nCmdShow);

/// The viewer's menu with all its items, for the caller to delete.
CORVANE_API CNewMenu* NewDxfWndMenu();
/// Sets the `CNewMenu::DrawMode` of every menu of the process.
CORVANE_API void SetMenuMode(int mode);
