// The drawing viewer with selection, background drawings, rubber bands and in-place tables.
#pragma once

#include <corvane/display/advanced/inplace_input.h>
#include <corvane/display/components/rubber_bands.h>
#include <corvane/display/viewer/dxf_wnd.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CPopupTip;

/// The stock rubber bands, and values of `CAdvDxfWnd::m_nRuberMode`.
enum DXFW_RUBERTYPE : int {
    DXFW_RUBER_LINE = 1,
    DXFW_RUBER_LINES = 2,
    DXFW_RUBER_RECT = 3,
    DXFW_RUBER_ARC = 4,
    DXFW_RUBER_POLY = 5,
    DXFW_RUBER_USER = 6,  ///< As a mode only: `m_pUserRuber`.
};

/// A viewer for input. It reports with the `DXFW_NOTIFY` codes from 101. An int result is 1 unless said otherwise.
class CORVANE_API CAdvDxfWnd : public CDxfWnd {
public:
    /// Values of `m_nSelMode`. A window dragged to the right, or a counter-clockwise polygon, takes what lies wholly
    /// inside; the other way round, whatever it touches. The right button ends a polygon.
    enum SelMode { SelNone = 0, SelSingle = 1, SelRect = 2, SelSingleOrRect = 3, SelPolygon = 4 };
    /// Values of `m_nBakDxfPos`. Any other hides the background drawings.
    enum BakDxfPos { BakUnder = 0, BakOver = 1 };

    CAdvDxfWnd();
    ~CAdvDxfWnd() override;

    // Background drawings

    /// Puts a borrowed drawing, or null, into a slot. 0 for a negative or absurd slot.
    int SetDispDxf(DXF* pDxf, int slot);
    void DrawBakDxf(CDC* pDC);
    /// Draws them with the opacity `m_nBakDxfAlpha`.
    void DrawBakDxfBlend(CDC* pDC);
    CFRect GetMaxRect() override;
    void AdditionalDrawBefore(CDC* pDC) override;
    void AdditionalDrawAfter(CDC* pDC) override;
    /// The drawing or slide that is shown, merged with the background drawings.
    DXF* NewCombinedDxf() override;

    // Selection

    /// Toggles the first entity within 3 pixels of the point.
    void SingleSel(UINT nFlags, CPoint point);
    /// Toggles what `m_RectRuber` picks or, with `bRect` 0, `m_PolyRuber`.
    void RectPolySel(UINT nFlags, CPoint point, int bRect);
    /// Select and deselect one entity. It enters `m_aSelList` only while `m_bSelByID` is 0.
    int AddSelEnt(Corvane::ACAD_ENTITY* pEntity);
    int DelSelEnt(Corvane::ACAD_ENTITY* pEntity);
    /// Select and deselect all entities of an ID.
    int AddSelEnt(int id);
    int DelSelEnt(int id);
    /// Toggles an entity, with all of its ID while `m_bSelByID` is set.
    void TangleSel(Corvane::ACAD_ENTITY* pEntity);
    /// Deselects every entity, listed or not.
    int ClearSelList();
    /// 1 when `m_aSelList` holds this ID or entity address, else 0.
    int IfEntSelected(INT_PTR value) const;
    /// Starts a selection that the right button confirms with this code, from 1. The host resets `m_nOneTimeSel`.
    void BeginOneTimeMutipleSelect(int code);
    /// Limits picking to the layers added, whatever their case.
    void AddOneSelLayer(CString name);
    void RemoveAllSelLayer() { m_aSelLayer.RemoveAll(); }
    /// 1 when the entity's layer may be picked, else 0.
    int IsInSelLayer(Corvane::ACAD_ENTITY* pEntity) const;
    /// Invalidates an entity's area.
    int RedrawEnt(Corvane::ACAD_ENTITY* pEntity);

    // Rubber bands

    /// May move a world point onto a snap point, and then returns nonzero.
    virtual int GetCatchPointAll(CFPoint& /*point*/) { return 0; }
    /// Lets a grip of a borrowed band follow the mouse; null ends that. Only a `CDxfWndRuberLine` is ever completed.
    int SetRuberLine(CGouJian* pBand, int index);
    /// Starts a stock band at the last mouse position. It keeps its points until it is started again.
    int BeginStockRuber(DXFW_RUBERTYPE type);
    /// Shows a hint in place of the open one.
    int Disp_Hint(CPoint screenPoint, const CString& text);
    /// Closes the hint.
    int Clear_Dirty();

    // In-place tables

    /// Has a table shown over the entities whose ID is `key`, in place of that key's earlier one. With `bOwn` the
    /// window deletes the table. The record stays the window's.
    CInplaceInput* AddInplaceInput(int key, CEasyTableWnd* pTable, int bOwn);
    /// Destroys the records and the tables that they own.
    int ClearInplaceInput();
    /// 1 when the cursor is over the table that is shown, else 0.
    int bMouseInTableWindow();

    int m_nBakDxfPos = BakUnder;       ///< A `BakDxfPos`: the background (bak) drawings lie under or over.
    int m_nBakDxfAlpha = 0;            ///< Below 1 opaque; otherwise its low byte is the opacity, of 255.
    int m_nRuberMode = 0;              ///< The `DXFW_RUBERTYPE` that a click starts, or 0.
    CGouJian* m_pUserRuber = nullptr;  ///< Borrowed.
    int m_bSingleSel = 1;              ///< A pick replaces the selection, and a window takes one entity only.
    int m_nSelMode = SelNone;          ///< A `SelMode`: what a left click picks.
    int m_bSelByID = 1;                ///< The entities of one ID are picked together, and listed by the ID.
    CArray<INT_PTR> m_aSelList;        ///< IDs or, while `m_bSelByID` is 0, entity addresses, in the order selected.
    CStringArray m_aSelLayer;          ///< In upper case. Empty for all layers.
    CPtrArray m_aBakDxf;               ///< Borrowed `DXF` pointers, or null, by slot.
    int m_nOneTimeSel = 0;             ///< The code that the right button confirms a selection with, or 0.
    CGouJian* m_pRuber = nullptr;      ///< The active band. Borrowed.
    int m_nRuberIndex = 0;             ///< Its grip that follows the mouse.
    int m_bRuberErased = 1;            ///< Its image is not on screen.
    int m_nOutTicks = 0;               ///< Seconds that the cursor has been off the in-place table.
    /// The stock bands (ruber: rubber). The owner reads a finished input from them.
    CRectRuber m_RectRuber;
    CLineRuber m_LineRuber;
    CPolyRuber m_PolyRuber;
    CLinesRuber m_LinesRuber;
    CArcRuber m_ArcRuber;
    CPopupTip* m_pHint = nullptr;              ///< The hint of a band, which closes itself.
    CString m_strTipClass;                     ///< The window class of the hints.
    CEasyTableWnd* m_pInplaceTable = nullptr;  ///< The table last shown, until the mouse leaves its entities.
    CPtrArray m_aInplace;                      ///< Owned `CInplaceInput` records.

protected:
    /// Whether no view tool is chosen or at work.
    bool IsIdle() const { return m_nMouseOp == OpNone && !m_bDragging; }

    int OnCreate(CREATESTRUCT* cs);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<DXF*> BackgroundDrawings() const;
    void DrawBackgroundAt(BakDxfPos position, CDC* pDC);

    Corvane::ACAD_ENTITY* EntityAt(CPoint point, const std::function<bool(const Corvane::ACAD_ENTITY&)>& isWanted);
    void ClickToSelect(UINT nFlags, CPoint point);
    template <class Area>
    void PickArea(const Area& area, bool wholly, UINT nFlags);
    void ToggleAll(std::span<Corvane::ACAD_ENTITY* const> entities);
    void RedrawAll(std::span<Corvane::ACAD_ENTITY* const> entities);
    int SetSelected(Corvane::ACAD_ENTITY* pEntity, bool selected);
    int SetSelected(int id, bool selected);
    void SelListAdd(INT_PTR value);
    void SelListDel(INT_PTR value);

    CFPoint Snapped(CFPoint point);
    void StartOrCompleteBand();
    void ClickBand(CPoint point);
    void DragBand(CPoint point);
    CString MoveBandGrip(CFPoint delta);
    void EndOpenBand();
    void CompleteBand();

    CInplaceInput* GetInplaceInput(int key) const;
    CInplaceInput* HitInplace(CPoint point, UINT nFlags);
    int ShowInplaceInput(int key, CPoint point);
    void HideInplaceInput();
    CEasyTableWnd* ShownTable();
    void FollowWithTable(UINT nFlags, CPoint point);
    void CountTickOffTable();

    HWND m_hInplaceWnd = nullptr;                                  ///< Tells whether `m_pInplaceTable` still exists.
    std::vector<std::unique_ptr<CInplaceInput>> m_replacedInputs;  ///< Their tables may be at work when replaced.
};

/// `CreateDxfWnd` for the advanced viewer.
CORVANE_API int CreateAdvDxfWnd(CWnd* pParent, CAdvDxfWnd* pWnd, unsigned long nID, int nCmdShow);
