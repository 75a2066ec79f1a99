// The private messages between a table, its editors, its popups and the host. All of them are sent, never posted.
#pragma once

#include <corvane/framework/core/win32.h>

// From an editor or a hint to its table; both parameters are 0.
inline constexpr UINT WM_TABLE_EDITLOSTFOCUS = 0x1602;
inline constexpr UINT WM_TABLE_EDITRETURN = 0x1603;    ///< On to the next cell.
inline constexpr UINT WM_TABLE_EDITSHIFTTAB = 0x1604;  ///< Back to the previous cell.
inline constexpr UINT WM_TABLE_EDITUPKEY = 0x1605;
inline constexpr UINT WM_TABLE_EDITDOWNKEY = 0x1606;
inline constexpr UINT WM_TABLE_COMBOLOSTFOCUS = 0x1607;
inline constexpr UINT WM_TABLE_COMBOSELCHANGE = 0x1608;
inline constexpr UINT WM_TABLE_EDITLDBCLICK = 0x1612;
inline constexpr UINT WM_TABLE_COMBOLDBCLICK = 0x1613;
inline constexpr UINT WM_TABLE_COMBOCLOSEUP = 0x1616;
inline constexpr UINT WM_TABLE_CLEARHINT = 0x1618;

// From a table to its notification window.
inline constexpr UINT WM_TABLE_EDITORMOVED = 0x1609;     ///< wParam the row, lParam the column.
inline constexpr UINT WM_TABLE_CELLCHANGED = 0x1610;     ///< A bound value changed.
inline constexpr UINT WM_TABLE_CURHANGCHANGED = 0x1611;  ///< wParam the current row, lParam the `CTableWnd*`.
inline constexpr UINT WM_TABLE_DBLCLICK = 0x1614;        ///< wParam the editor's row, lParam its column.
/// Esc, or any typed character. It comes from an editor, and the table passes it on.
inline constexpr UINT WM_TABLE_EDITESCAPE = 0x1615;
/// lParam is the button's id. For a ">" button wParam has the row in its high word and the column in its low word;
/// for a whole-cell button it is the other way round.
inline constexpr UINT WM_TABLE_BUTTONCLICK = 0x1617;

/// From the in-cell edit to the table's parent: the text changed.
inline constexpr UINT WM_TABLE_EDITCHANGE = 0x1619;
