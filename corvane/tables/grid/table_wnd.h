// The grid window: rows and columns whose contents a subclass supplies.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/controls/tool_tip.h>
#include <corvane/framework/core/array.h>
#include <corvane/tables/editors/tab_combo.h>
#include <corvane/tables/editors/tab_edit.h>
#include <corvane/tables/grid/table_state.h>
#include <corvane/tables/messages.h>

#include <cstdio>

namespace Corvane {

class ACAD_ENTITY;

/// The text of a cell that does not apply: it is shown, and never edited.
inline constexpr wchar_t NotApplicable[] = L"---";

}  // namespace Corvane

/// A child window that shows, scrolls and edits a table, and holds no cell data itself.
///
/// Rows (hang) count from 1, and row 0 is the title row. Columns (lie) count from 1, and column 1 holds the row
/// headers. The table area keeps its size: a scroll bar makes the window larger. More members are in `TableState`.
class CORVANE_API CTableWnd : public CWnd, public Corvane::TableState {
public:
    CTableWnd();
    ~CTableWnd() override;

    /// Creates the window, hidden and unscrolled, in place of an earlier one. Zero on failure.
    virtual BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    /// Closes the popups and puts the members of `TableState` back to their defaults.
    virtual void ResetData();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    /// These four set `m_bConctrlESC`, `m_bTableTip`, `m_bIfInvalidate` and `m_bShowBckClor` (the background colour of
    /// selected cells).
    virtual void SetConctrlESC(int on);
    virtual void SetTableTip(int on);
    virtual void SetIfInvalidate(int on);
    virtual void SetShowBckClor(int on);
    /// Makes `m_logFont` and `m_hFont` from `m_nFontHeight`.
    virtual void SetDefaultFont();

    // What a subclass supplies.

    /// Sets the row count, the column widths and the title height. It may be called without a window.
    virtual void InitialAllData() = 0;
    /// Takes the text that the user left in a cell.
    virtual void DealChangeData(int hang, int lie, CString text) = 0;
    /// The text of a cell; here a sample such as "3B".
    virtual CString GetHangLieString(int hang, int lie);
    /// Here 0 for titles, headers, "---" and rows out of sight.
    virtual int CanEdit(int hang, int lie);
    virtual COLORREF GetHangLieTextColor(int hang, int lie);
    virtual COLORREF GetHangLieBkColor(int hang, int lie);
    virtual int IsTextUnderLine(int hang, int lie);  ///< In calculation books.
    virtual int IsTextEscape(int hang, int lie);     ///< The text is marked up for `Draw_Text_Ext`; here 1.
    virtual int IsMutiLine(int hang, int lie);       ///< Lines end in CR LF.

    /// A check cell toggles on a click, through `SetCheck`. Here 0.
    virtual int IsCheck(int hang, int lie);
    /// Toggles a clicked check cell.
    virtual int SetCheck(int hang, int lie);
    virtual int GetCheckValue(int hang, int lie);
    /// A bitmap resource, -1 - i for entry i of `m_arBmpFile`, or 0. Without one for value 0 the text is shown;
    /// without one for the present value, that of value 0 in a red frame.
    virtual int GetCheckImage(int hang, int lie, int value);

    /// The cell has a button of the kind that `GetButtonID` tells. Here 0.
    virtual int IsButton(int hang, int lie);
    /// Negative: the whole cell is a push button. Positive: it has a ">" button.
    virtual int GetButtonID(int hang, int lie);
    virtual int DealTableButtonClick(int id);
    virtual int DealTitleClicked(int lie);

    /// The cell's combo box, a child of the table that the subclass owns and cells may share; or null.
    virtual CComboBox* GetComboPtr(int hang, int lie);
    virtual int UseCombo(int hang, int lie);
    /// The entry of a bitmap list that stands for a text.
    virtual int GetComboCurSel(int hang, int lie, CString text);
    /// The cell text for a chosen entry; here what the combo box shows.
    virtual CString GetComboText(int hang, int lie, int index);
    /// The height of the opened list.
    virtual int GetComboHeight(int hang, int lie);

    // The parts of a cell's hint (tishi): text, bitmap resource, comma-separated choices and an offset of its place.
    virtual CString GetHangLieTiShi(int hang, int lie);
    virtual UINT GetHangLieTiShi_Bmp(int hang, int lie);
    virtual CString GetHangLieSelectList(int hang, int lie);
    virtual CPoint TiShiShift(int hang, int lie);

    // The row menu's commands, given the current row. A result of 1 updates the table; after a copy it enables pasting.
    virtual int DealMenuCmdAdd();
    virtual int DealMenuCmdDel(int hang);
    virtual int DealMenuCmdIns(int hang);
    virtual int DealMenuCmdCopy(int hang);
    virtual int DealMenuCmdPaste(int hang);
    virtual int DealMenuCmdPaste_New();  ///< Text copied from a spreadsheet.
    virtual int DealMenuCmdUp();         ///< For a host's own commands; the menu has no such item.
    virtual int DealMenuCmdDown();       ///< Likewise.

    // Telling the table of changes.

    /// Runs `InitialAllData` again, adjusts the current row and the scroll bars, and repaints.
    virtual void UpdateTable();
    /// Both ignore a row that can't have been added or deleted.
    virtual void UpdateAfterAddHang(int hang);
    virtual void UpdateAfterDeleteHang(int hang);
    /// These four redraw the visible data cells at once.
    virtual void InvalidateCell(int hang, int lie);
    virtual void InvalidateHang(int hang);
    virtual void InvalidateLie(int lie);
    virtual void Invalidate_AllContentCell();

    // Selected rows, 1 to 65535.

    /// Redraws nothing.
    virtual void ClearSelHang();
    /// Whether the row is selected. Rows that no longer exist leave the selection first.
    virtual int IfMutiSelection(int hang);
    /// Toggles a row; needs `m_bMutiSelect`.
    virtual void TangleSelectHang(int hang);
    /// Selects from the anchor to this row; needs `m_bMutiSelect`.
    virtual void RangeSelectHang(int hang);
    /// Selects this row alone.
    virtual void DirectSelectHang(int hang);

    // Editing.

    /// Both make the cell current and place an editor on it, or only show its hint when it can't be edited.
    virtual void MoveEdit(int hang, int lie);
    virtual void MoveCombo(int hang, int lie);
    /// Both hand a changed text to the cell that the editor stands on, then read the text of the given cell.
    virtual void BeforeMoveEditTo(int hang, int lie, int bVisible);
    virtual void BeforeMoveComboTo(int hang, int lie, int bVisible);
    virtual void DealChangeEditString(CString& text);
    /// A combo box closed its list; here its value is handed over and it is hidden.
    virtual void DealComboCloseUp();
    /// Hands a changed text over and hides the editor. Call it before reading or moving the data where the focus may
    /// still be in the table, as in a menu command.
    void CloseEditor();
    /// Whether an editor is shown on a cell, or the list of its combo box is open.
    bool IsEditorOpen() const;
    /// Closes an open list of the editor's combo box, choosing nothing: the box shows the cell's value again, and an
    /// editable box keeps the text typed into it. The editor then hands that over and is hidden, as on any close.
    void CloseListUnchosen();

    // Windows over a cell.

    /// Shows a cell's hint, where `m_bTableTip` allows it.
    virtual void Disp_Hint(int hang, int lie);
    /// Shows a text at a screen point, whatever `m_bTableTip` says.
    virtual void Disp_Hint(CPoint ptScreen, CString text);
    /// Called when the edit is placed; a subclass may put a window into `m_pPickWnd`.
    virtual void Disp_Pick(int hang, int lie);
    virtual void Disp_Button(int hang, int lie);
    /// Closes all three. With a nonzero argument a hint stays while the mouse is on its choices.
    virtual void ClearDirty(int bKeepIfMouseIn);

    // Geometry, in client pixels.

    /// The number of columns.
    int ColumnCount() const { return m_LieWidth.GetSize(); }
    /// A column beyond the last counts as the last; one below 1 has no width.
    virtual void GetHangLieRect(int hang, int lie, RECT& rect);
    virtual int GetNeedWidth();
    virtual int GetNeedHeight();
    /// The client area below the title row.
    virtual void GetCanScrollRect(RECT& rect);
    virtual int VisibleHang(int hang);
    virtual int VisibleLie(int lie);
    virtual int IsLieShifted(int lie);
    /// Whether the point's x lies on the cell's centred text, at 8 pixels a character.
    virtual int HitCheckString(int hang, int lie, CPoint point);

    // Scroll bars.

    /// Starts again, unscrolled, with a table area of this size, or with `bSubtractBars` a window of this size.
    virtual void ResetSize(int cx, int cy, int bSubtractBars);
    virtual void InitialScrollBar();
    /// Both show, update or hide their bar. One that is scrolled stays.
    virtual void DealVScrollBarChange();
    virtual void DealHScrollBarChange();
    /// Whether the width (shuiping), or the height (chuizhi), is enough without a bar; both work the range out.
    virtual int ShuiPingEnough();
    virtual int ChuiZhiEnough();
    virtual int EnableHScroll();
    virtual int bHaveHScroll();
    virtual int bHaveVScroll();
    virtual int GetHUnitPoint();
    virtual int GetSysVScrollWidth();
    virtual int GetSysHScrollHeight();
    /// Sets the window's outer size.
    virtual void _MoveWindowEX(int cx, int cy);
    /// These four fit the window around the table area, with or without the named bar.
    virtual void _MoveForAddVScroll();
    virtual void _MoveForNoVScroll();
    virtual void _MoveForAddHScroll();
    virtual void _MoveForNoHScroll();

    // Drawing. Any mapping may be in effect, and the context is left as it was.

    /// The whole table, then its grid lines (grib), its data cells, one cell, and one cell's centred text.
    virtual void DrawTable(CDC* pDC);
    virtual void DrawGrib(CDC* pDC);
    virtual void DrawContent(CDC* pDC);
    virtual void DrawACell(CDC* pDC, int hang, int lie, CString text);
    virtual void CenterText(CDC* pDC, int hang, int lie, CString text);
    /// Draws an image (see `GetCheckImage`) in the cell's top left corner.
    virtual void CenterImage(CDC* pDC, int hang, int lie, UINT id);
    /// A red frame inside the cell.
    virtual void DrawSelectTag(CDC* pDC, int hang, int lie);
    /// Here these two draw nothing.
    virtual void DrawTitle(CDC* pDC);
    virtual void DrawBmpTitle(CDC* pDC, UINT nBitmapID, int*, int*);
    /// Copies a bitmap resource to the top of the window, scrolled with the columns.
    virtual void DrawBmpTitle(CDC* pDC, UINT nBitmapID);
    virtual void DrawBorder(CDC* pDC);
    virtual void DrawBorder1(CDC* pDC);
    virtual void DrawBorder2(CDC* pDC);
    virtual void DrawBorder3(CDC* pDC);

    // Text export. Columns share the character positions `start` to `end` in proportion to their widths.

    /// Writes to the stream, or without one to `m_strOutPut`, which it empties first. 0 when a write failed.
    virtual int OutPutTable(FILE* fp, int start, int end, int bWithTitle);
    virtual int OutPutTitle(FILE* fp, int start, int end);
    /// A column's width in characters; `pos` receives its first position.
    virtual int GetOutPutLen(int start, int end, int lie, int& pos);
    /// The most lines that a cell of the row has, and at least 1.
    virtual int GetTitleLineNumber(int hang);
    /// Replaces `lines` by the text's lines, cut at line feeds, and returns their number.
    virtual int FormLineArray(CString text, CStringArray& lines);
    /// Pads with blanks and never cuts. Returns 1.
    virtual int SetToLen(CString& text, int length);

    int m_nTitleHeight = 0;  ///< Of row 0, in pixels.
    int m_bKeepWidth = 0;    ///< `Create` keeps the given width even when the columns need less.
    int m_nTableWidth = 0;   ///< The size of the table area, without scroll bars.
    int m_nTableHeight = 0;
    CRect m_rcWnd;          ///< Where `Create` put the window.
    CRect m_rcContent;      ///< The client area, moved up by the rows that are scrolled off.
    int m_nHOverflow = 0;   ///< The width left to the columns less what they need, as last worked out.
    int m_nHRemainder = 0;  ///< What is left of an overflow after whole scroll units.

    CUIntArray m_LieShift;  ///< Columns drawn half a row lower, which show one cell less.
    CArray<int> m_LiePos;   ///< The column boundaries of a cell-bound table, in the order added, from 0.
    CArray<int> m_LieXu;    ///< Its display order (xu) of columns; empty for the order added.
    int m_bCanDragLie = 0;  ///< The boundaries can be dragged in the title row.
    int m_bDragLie = 0;     ///< A boundary is being dragged: entry `m_nDragLie` of `m_LiePos`.
    int m_nDragLie = 0;

    CWordArray m_arSelHang;  ///< In the order selected.
    int m_nSelAnchor = 0;    ///< Where a range selection starts.

    CTabEdit m_edit;                                   ///< The in-cell edit.
    CString m_strEditString;                           ///< The editor's text when it was placed or last handed over.
    CToolTipCtrl m_toolTip;                            ///< Tells of the row menu.
    CString m_strTipClass;                             ///< The window class of the hints.
    LOGFONTW m_logFont{};                              ///< The font of the cells.
    CStringArray m_arBmpFile;                          ///< The bitmap files of the image ids -1, -2, ...
    CString m_strOutPut;                               ///< What the text export writes without a stream.
    Corvane::ACAD_ENTITY* m_pInplaceEntity = nullptr;  ///< What an in-place table serves. Borrowed.

protected:
    /// `hang` becomes -1 where there is no cell, which includes the grid lines.
    virtual void PointInWhichHangLie(CPoint point, int& hang, int& lie);
    /// Whether the point lies strictly inside.
    virtual int PointInRECT(CPoint point, const RECT& rect);
    /// These four give the nearest visible, editable cell in their direction, wrapping round; else the given cell.
    virtual void GetNextEditPos(int hang, int lie, int& outHang, int& outLie);
    virtual void GetLastEditPos(int hang, int lie, int& outHang, int& outLie);
    virtual void GetUpEditPos(int hang, int lie, int& outHang, int& outLie);
    virtual void GetDownEditPos(int hang, int lie, int& outHang, int& outLie);
    virtual int GetVPageSize();
    virtual int GetHPageSize();

    CRect CellRect(int hang, int lie);
    /// Horizontal grid lines, a row apart, from `top` to the bottom of the window, with the selected pen.
    void DrawRowLines(CDC& dc, int left, int right, int top);
    /// Rebuilds `m_LieWidth` from `m_LiePos`, in the order of `m_LieXu`.
    void TakeWidthsFromBoundaries();
    /// Whether an editor holds the text of the cell (`m_nEditHang`, `m_nEditLie`).
    bool IsEditing() const { return m_hActiveEditor != nullptr; }
    /// Hides the editor and drops its text.
    void DiscardEditor();

    int OnCreate(CREATESTRUCT* cs);
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTableBtnAdd();
    void OnTableBtnDel();
    void OnTableBtnIns();
    void OnTableBtnCopy();
    void OnTableBtnPaste();
    void OnTableBtnPaste_New();
    LRESULT OnEditLostFocus(WPARAM, LPARAM);
    LRESULT OnEditGetReturn(WPARAM, LPARAM);
    LRESULT OnEditGetShiftTab(WPARAM, LPARAM);
    LRESULT OnEditGetUpKey(WPARAM, LPARAM);
    LRESULT OnEditGetDownKey(WPARAM, LPARAM);
    LRESULT OnEditGetEscape(WPARAM, LPARAM);
    LRESULT OnEditLDBClick(WPARAM, LPARAM);
    LRESULT OnComboLostFocus(WPARAM, LPARAM);
    LRESULT OnComboCloseUp(WPARAM, LPARAM);
    LRESULT OnComboLDBClick(WPARAM, LPARAM);
    LRESULT OnTableButtonClick(WPARAM, LPARAM);
    LRESULT OnTableClearHint(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    using Step = void (CTableWnd::*)(int, int, int&, int&);
    struct ScrollAxis;

    bool IsDataCell(int hang, int lie) const;
    bool IsEditable(int hang, int lie) { return IsDataCell(hang, lie) && CanEdit(hang, lie); }
    bool IsPushButton(int hang, int lie) { return IsButton(hang, lie) && GetButtonID(hang, lie) < 0; }
    bool HangsBelowTable(int hang, int lie) { return hang == m_nHangNum && IsLieShifted(lie); }
    void Notify(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void AnnounceCurrentRow();
    void ReleaseFont();

    // drawing.cpp
    void DrawCellBackground(CDC& dc, const CRect& face, COLORREF colour);
    void DrawCellContent(CDC& dc, int hang, int lie, const CString& text);
    void DrawCellText(CDC& dc, int hang, int lie, const CString& text);
    bool ShowsSelectionMark(int hang, int lie) const;

    // layout.cpp, scrolling.cpp
    void InvalidateCells(int firstHang, int lastHang, int firstLie, int lastLie);
    void RedrawCurrentRow(int previousHang);
    void Unscroll();
    void FitWindow(bool withVerticalBar, bool withHorizontalBar);
    ScrollAxis Axis(int bar);
    void ShowBar(const ScrollAxis& axis);
    void UpdateBar(const ScrollAxis& axis);
    int PositionAfter(int bar, UINT code, UINT thumb);
    int MoveBar(int bar, UINT code, UINT thumb);
    int MoveBarTo(int bar, int position);
    int ScrollRows(UINT code, UINT thumb);
    void OffsetColumns(int units);
    /// Scrolls the cell wholly into view, as far as the client area holds it, so that no editor opens half hidden.
    void ScrollIntoView(int hang, int lie);

    // selection.cpp
    void AddToSelection(int hang);
    void EmptySelection();
    void SelectByClick(int hang, UINT keys);

    // editing.cpp, navigation.cpp
    void PlaceEditor(int hang, int lie);
    bool MakeCurrent(int hang, int lie);
    bool MayStillEdit(int hang, int lie);
    CRect EditorRect(int hang, int lie);
    void TakeEditor(HWND editor, int hang, int lie);
    void ChooseInCombo(CComboBox& combo, int hang, int lie);
    CComboBox* ActiveCombo();
    void HandOver();
    void ReadEditString(int hang, int lie);
    void FindEditableCell(int& hang, int& lie, int rowStep, int columnStep);
    void StepEditor(Step step);

    // mouse.cpp, row_menu.cpp
    /// Whether a press lies beyond the client area; one on a scroll bar is carried out there.
    bool PressOffTheCells(CPoint point);
    void ClickTitle(CPoint point);
    void ClickCell(int hang, int lie, CPoint point);
    void BeginBoundaryDrag(int x);
    void DragBoundary(int x);
    CRect InPlaceButtonRect(int hang, int lie);
    void ShowRowMenu();

    // text_export.cpp
    CString TextLine(int start, int end, const CStringArray& cells);

    /// The editor whose text belongs to the editor cell; null when no text may be handed over.
    HWND m_hActiveEditor = nullptr;
};

/// Creates the table over the dialog control `nID`, with the same id, and shows it. 0 when there is no such control or
/// the window can't be created.
CORVANE_API int CreateEasyTable(CWnd* pParent, CTableWnd* pTable, unsigned long nID, int nCmdShow);

/// Gives the text from `pos` up to the next CR LF, as the result and in `line`, and moves `pos` past it.
CORVANE_API CString GetNextLine(int& pos, const CString& text, CString& line);
