// The input tool: the state machine that turns mouse and keys into world points.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/windows/window_dc.h>
#include <corvane/geometry/shapes/coor.h>
#include <corvane/platform/tool/draw_type.h>

#include <optional>
#include <span>

class CDrawMethod;

/// Collects the points of an input, shows its rubber band, and POSTS its progress (`Corvane::InputProgress`) to the
/// owner window. It also keeps that window's view. What needs dialogs or the drawing is left to the virtual operations.
///
/// The points of an ended input stay until the next one starts, so the owner reads them when the report arrives.
class CORVANE_API CDrawTool {
public:
    /// The most points of one input, views in the history, and strategies.
    static constexpr int MostPoints = 30;
    static constexpr int MostViews = 10;
    static constexpr int MostMethods = 20;

    /// The values of `m_nShowTool`.
    enum ShowTool { NoShowTool = 0, WindowZoomTool, PanTool, DragZoomTool, RotateTool };
    /// The modes of `SetStep`.
    enum StepMode { AskForStep = 0, LargerStep, SmallerStep };

    CDrawTool();
    CDrawTool(const CDrawTool&) = delete;
    CDrawTool& operator=(const CDrawTool&) = delete;
    virtual ~CDrawTool();

    /// Enters a state that reports with `message`, and posts `param` as its first code. With 0 the points are dropped.
    void SwitchState(DRAWTYPE type, unsigned int message, unsigned int param);
    /// Arms the one-time catch for the next point.
    void SwitchToCatchOne();
    /// Replaces the last entered point, if there is one.
    void ModifyLastLocate(const CFPoint& point);
    /// Posts `m_nMessage` with a progress code.
    void PostProgress(unsigned int code) const;

    /// The points of the present or the last input.
    std::span<const CFPoint> InputPoints() const;
    /// The point that would be entered now.
    CFPoint CursorPoint() const { return m_ptCursor + m_ptOffset; }
    CPoint CursorOnDevice() const { return m_Coor.FPtoDP(CursorPoint()); }
    bool IsDrawingState() const { return m_DrawType >= DRAW_POINT; }

    /// Draws the cursor mark and the rubber band, or erases them when they are there. Nothing goes on paper.
    void OnDraw(CDC& dc, int n);

    // The owner's input, in client coordinates.

    /// Enters a point.
    void OnLButtonDown(unsigned int flags, const CPoint& point);
    /// Offers the one-time catch in a drawing state.
    void OnMButtonDown(unsigned int flags, const CPoint& point);
    /// Ends or confirms an input; with Shift it stands for the middle button.
    void OnRButtonDown(unsigned int flags, const CPoint& point);
    /// Moves the cursor point; with Shift only along one axis from the last point.
    void OnMouseMove(unsigned int flags, const CPoint& point);
    /// Enter takes the cursor point and Esc cancels. Arrows and page keys step, keypad + and - change the step, F7 asks
    /// for it. F4 asks for a point, F5 for an offset, F8 for what to snap to, and F9 switches snapping.
    void OnKeyDown(unsigned int key, unsigned int repeat, unsigned int flags);

    // The view. Each change first saves the old view, then repaints.

    /// Appends the view to the history, whose oldest entry gives way.
    void SaveCoor();
    /// ENLARGES the drawing by a tenth about the centre.
    void ShowZoomOut();
    /// REDUCES it likewise.
    void ShowZoomIn();
    /// Fits the extent that `GetMaxRect` answers.
    void ShowAll();
    /// Moves the drawing so that what lay at `a` of the view plane lies at `b`.
    void ShowMove(const CFPoint& a, const CFPoint& b);
    /// Fits a rectangle of the view plane, unless it has no area.
    void ShowRect(const CFPoint& a, const CFPoint& b);
    /// Goes back to the previous view.
    void ShowPre();
    int CanShowPre() const { return m_nHistoryNum > 0; }

    // For the owner. Those that ask or search give nonzero when they have written an answer.

    /// Changes a step in the way that a `StepMode` names.
    virtual int SetStep(float& /*step*/, int /*mode*/) { return 0; }
    /// Asks for absolute coordinates, starting from the point.
    virtual int SetLocate(CFPoint&) { return 0; }
    /// Asks for an offset from the last entered point.
    virtual int SetOffset(CFPoint&) { return 0; }
    /// Lets the user choose what snapping catches.
    virtual void SetCatchAllObject() {}
    /// Offers the one-time catch, to be armed with `SwitchToCatchOne`.
    virtual void SetCatchOneObject() {}
    /// Moves the point to its snap point.
    virtual int GetCatchAll(CFPoint&) { return 0; }
    /// Moves the point to what the armed catch finds there.
    virtual int GetCatchOne(CFPoint&) { return 0; }
    /// The extent of all that is shown, in the view plane.
    virtual int GetMaxRect(CFPoint& /*low*/, CFPoint& /*high*/) { return 0; }
    /// These show the step, the cursor point and the offset to the user.
    virtual void ShowStep() const {}
    virtual void ShowLocate() const {}
    virtual void ShowOffset() const {}
    /// Sets the mouse cursor for the present state.
    virtual void SwitchCursor() {}
    /// Draws the cursor mark so that a second call erases it; here a small cross while snapping is on.
    virtual void DrawCursor(CDC& dc, int n);
    /// The view has changed and is about to be repainted. Both pointers are null.
    virtual void PrepareDraw(const CPoint*, const CPoint*) {}

    int m_nShowTool = NoShowTool;  ///< The view tool that the owner runs beside the input.
    int m_bShowPressed = 0;        ///< That tool has had its first press.
    /// The strategy of each state. Those of the `DRAWTYPE` values are owned; the rest are null, for a host to lend.
    CDrawMethod* m_pDrawMethod[MostMethods] = {};
    CFPoint m_ptInput[MostPoints];  ///< The points of the present or the last input, in world units.
    short m_nInputNum = 0;
    CFCoor m_CoorHistory[MostViews];  ///< Oldest first.
    short m_nHistoryNum = 0;          ///< How many of them are kept.
    HWND m_hOwnerWnd = nullptr;       ///< Without it nothing is drawn or posted.
    BYTE m_bInputting = 0;            ///< Points are being collected.
    BYTE m_bCatchAll = 0;             ///< Snapping is on.
    BYTE m_bCatchOne = 0;             ///< A one-time catch is armed.
    DRAWTYPE m_DrawType = DRAW_NONE;  ///< The state, which chooses the strategy.
    unsigned int m_nMessage = 0;      ///< What progress is posted with.
    float m_fStep = 1000;             ///< Of the arrow and page keys, in world units.
    CFPoint m_ptCursor;               ///< Stays on a snap point while snapping is on.
    CFPoint m_ptOffset;               ///< What keys or a catch have added to that snap point.
    CFCoor m_Coor;                    ///< The view: world units to the window's pixels.

protected:
    /// Keeps the cursor mark and the rubber band off the screen while it lives. Hold one while changing what they show.
    class CORVANE_API OverlayChange {
    public:
        explicit OverlayChange(CDrawTool& tool);
        ~OverlayChange();

    private:
        CDrawTool& m_tool;
        std::optional<CClientDC> m_dc;
    };

    /// Empty without a window.
    CRect OwnerClientRect() const;
    /// Calls `PrepareDraw` and invalidates the window.
    void RedrawView();

private:
    // draw_tool.cpp
    CDrawMethod& Method() const;
    bool IsInputFull() const { return m_bInputting && m_nInputNum >= MostPoints; }
    bool IsInView(const CFPoint& point) const;
    void PlacePointer(const CFPoint& point) const;
    void PlaceCursor(const CFPoint& point);
    void AppendPoint(const CFPoint& point);
    bool EnterCursorPoint();
    bool CatchOnce(CFPoint& point);
    void FollowSnapPoint(CFPoint point);
    void FollowFreely(const CFPoint& point);
    void LockToAxis();

    // keyboard.cpp
    void OnDrawingKey(unsigned int key);
    void Escape();
    void SwitchSnapping();
    void StepCursor(const CFPoint& step);
    void ChangeStep(StepMode mode);
    void AskForPoint();
    void AskForOffset();
    void EnterTypedPoint(const CFPoint& point);

    // view_history.cpp
    void ZoomAboutCentre(float scale);
    void BringIntoView(const CFPoint& point);
};
