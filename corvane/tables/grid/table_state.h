// The members of a grid that `CTableWnd::ResetData` puts back to their defaults.
#pragma once

#include <corvane/framework/core/array.h>
#include <corvane/framework/core/string.h>

class CPopupTip;
class CTabEditButton;
class CWnd;

namespace Corvane {

/// A base of `CTableWnd`. Hang is a row and lie a column; both count from 1, and lengths are pixels.
struct TableState {
    // Size. The subclass sets the first three in InitialAllData.
    int m_nHangNum = 0;  ///< Data rows.
    CUIntArray m_LieWidth;
    int m_nHangHeight = 20;
    int m_nMinWidth = 0;  ///< The least that `GetNeedWidth` answers.

    // The current cell, and the cell on which an editor was last placed.
    int m_nCurHang = 1;
    int m_nCurLie = 1;
    int m_nEditHang = 1;
    int m_nEditLie = 1;

    // Behaviour.
    CWnd* m_pNotifyWnd = nullptr;  ///< Gets the notifications; `Create` makes it the parent. Borrowed.
    int m_bMutiSelect = 0;         ///< Ctrl and Shift select several rows.
    int m_bSelHangInFirstLie = 1;  ///< Only a click in column 1 selects.
    int m_bConctrlESC = 0;         ///< Esc reaches neither the editors nor the dialog.
    int m_bEditFollowScroll = 1;   ///< The vertical bar leaves the editor at its place in the window, on another row.
    int m_bIfInvalidate = 0;       ///< Scrolling erases the background.
    int m_bCheckClicked = 0;       ///< Becomes 1 when a click toggles a check cell.
    int m_nInplaceKey = 0;         ///< The key of the viewer's in-place input that the table serves.

    // Hints and other windows over a cell; all three are owned.
    int m_bTableTip = 1;
    int m_bTipAbove = 0;
    CPopupTip* m_pPopupTip = nullptr;
    CWnd* m_pPickWnd = nullptr;  ///< What a subclass made in `Disp_Pick`.
    CTabEditButton* m_pCellButton = nullptr;

    // Buttons.
    int m_bCellButton = 0;    ///< Button cells show their ">" at all times.
    int m_bOnCellButton = 0;  ///< The mouse is over such a button.
    int m_bBtnDown = 0;       ///< The whole-cell button in the cell below is held down.
    int m_nBtnHang = 0;
    int m_nBtnLie = 0;

    // Looks.
    int m_bDrawGrib = 1;  ///< Grid lines.
    int m_bDrawBorder = 1;
    int m_nBorderStyle = 1;   ///< 1 rounded, 2 sunken, 3 with a shadow.
    int m_bShowSelTag = 1;    ///< Selected rows are marked in column 1.
    int m_bShowBckClor = 0;   ///< Their editable cells are highlighted.
    int m_nFontHeight = -12;  ///< As in LOGFONT; set it before `Create`.
    HFONT m_hFont = nullptr;  ///< The editors' font. Owned.
    COLORREF m_crEditBk = RGB(255, 255, 255);
    COLORREF m_crReadOnlyBk = RGB(220, 220, 220);  ///< A cell of this colour is painted as a button face.
    COLORREF m_crFirstLieBk = RGB(192, 192, 192);  ///< A cell of this colour is painted as a header.
    COLORREF m_crBorderDark = RGB(80, 80, 80);
    COLORREF m_crBorderLight = RGB(255, 255, 255);
    COLORREF m_crBorderFill = RGB(192, 192, 192);
    COLORREF m_crGrib = RGB(128, 128, 128);

    // Scrolling: vertically in rows, horizontally in units of GetHUnitPoint pixels.
    int m_bEnableHScroll = 1;  ///< Only answered by `EnableHScroll`.
    int m_bHaveHScroll = 0;
    int m_bHaveVScroll = 0;
    int m_nVScrollMin = 0;
    int m_nVScrollMax = 0;
    int m_nVScrollPos = 0;
    int m_nHScrollMin = 0;
    int m_nHScrollMax = 0;
    int m_nHScrollPos = 0;
    int m_nXOffset = 0;  ///< Where column 1 starts: 0 or less.

    // The right-button menu, and which of its items are offered.
    int m_bRowMenu = 0;
    int m_bMenuAdd = 1;
    int m_bMenuDel = 1;
    int m_bMenuIns = 1;
    int m_bMenuCopy = 1;
    int m_bMenuPaste = 0;
    CString m_strUnit = L"行";  ///< What the menu calls a row.
};

}  // namespace Corvane
