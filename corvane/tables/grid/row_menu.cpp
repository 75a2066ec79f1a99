// The right-button menu that adds, deletes, copies and pastes rows.
#include <corvane/foundation/startup/resource_switch.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/windows/image_menu.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/resource_ids.h>

using Corvane::Format;

// The menu is loaded afresh each time, so texts and greyed items from an earlier call never
// linger. If the resource or its third submenu is missing, no menu appears.
void CTableWnd::ShowRowMenu() {
    constexpr int RowPopup = 2;
    // From the library itself: a host may have a menu with the same id.
    const HINSTANCE library = Corvane::LibraryModule();
    CNewMenu menus;
    if (!menus.Attach(::LoadMenuW(library, MAKEINTRESOURCEW(IDR_POPUP_MENUS)))) return;
    // The popup belongs to `menus` and is valid only while that lives.
    CMenu* const popup = menus.GetSubMenu(RowPopup);
    if (!popup) return;

    const int row = m_nCurHang;
    const CString& unit = m_strUnit;
    // False in an empty table, where the current row is 0. Adding needs no row and stays possible.
    const bool onRow = row >= 1 && row <= m_nHangNum;
    const struct {
        UINT command;
        CString text;
        bool offered;
    } items[] = {
        {ID_TABLE_ADD, Format(L"新增第%d%s", m_nHangNum + 1, unit), m_bMenuAdd != 0},
        {ID_TABLE_DELETE, Format(L"删除第%d%s", row, unit), m_bMenuDel && onRow},
        {ID_TABLE_INSERT, Format(L"插入一%s到第%d%s前", unit, row, unit), m_bMenuIns && onRow},
        {ID_TABLE_COPY, Format(L"拷贝第%d%s到剪贴板", row, unit), m_bMenuCopy && onRow},
        {ID_TABLE_PASTE, Format(L"剪贴板粘贴到第%d%s前", row, unit), m_bMenuPaste && onRow},
        {ID_TABLE_PASTE_TEXT, Format(L"剪贴板粘贴到第%d%s前(从Excel拷贝)", row, unit),
         m_bMenuPaste && IsEditable(row, m_nCurLie)},
    };
    // A command that isn't offered still gets its text and is greyed, not removed.
    for (const auto& item : items) {
        popup->SetMenuText(item.command, item.text, MF_BYCOMMAND);
        if (!item.offered) popup->EnableMenuItem(item.command, MF_BYCOMMAND | MF_GRAYED);
    }
    menus.LoadToolBar(IDR_MENU_IMAGES, library);

    // TrackPopupMenu takes screen coordinates, so the cursor's position needs no conversion.
    const CPoint cursor = Corvane::CursorPosition();
    popup->TrackPopupMenu(0, cursor.x, cursor.y, this);
}

// Each command closes the editor first, or its text would land on whatever row the command moves under it.

void CTableWnd::OnTableBtnAdd() {
    CloseEditor();
    // A result of 1 means that the rows changed, and only then is the table rebuilt.
    if (DealMenuCmdAdd() == 1) UpdateTable();
}

void CTableWnd::OnTableBtnDel() {
    CloseEditor();
    // The current row is read after the editor has closed, because handing over its text may
    // rebuild the table.
    if (DealMenuCmdDel(m_nCurHang) == 1) UpdateTable();
}

void CTableWnd::OnTableBtnIns() {
    CloseEditor();
    if (DealMenuCmdIns(m_nCurHang) == 1) UpdateTable();
}

void CTableWnd::OnTableBtnCopy() {
    CloseEditor();
    // The rows stay as they were, so nothing is rebuilt. The flag makes later menus offer both
    // paste commands, subject to their own conditions on the row.
    if (DealMenuCmdCopy(m_nCurHang) == 1) m_bMenuPaste = 1;
}

void CTableWnd::OnTableBtnPaste() {
    CloseEditor();
    if (DealMenuCmdPaste(m_nCurHang) == 1) UpdateTable();
}

void CTableWnd::OnTableBtnPaste_New() {
    CloseEditor();
    // Unlike the other paste command, this one is not told the row.
    if (DealMenuCmdPaste_New() == 1) UpdateTable();
}
