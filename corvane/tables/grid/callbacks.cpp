// What the grid answers about a cell unless a subclass knows better.
#include <corvane/framework/core/format.h>
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>
#include <corvane/tables/pictures/painting.h>

#include <algorithm>

using namespace Corvane::Tables;

CString CTableWnd::GetHangLieString(int hang, int lie) {
    const auto letter = static_cast<wchar_t>(L'A' - 1u + lie);
    return hang == 0 ? CString(letter) : Corvane::Format(L"%d%c", hang, letter);
}

int CTableWnd::CanEdit(int hang, int lie) {
    if (hang == 0 || lie == 1 || GetHangLieString(hang, lie) == Corvane::NotApplicable) return 0;
    return VisibleHang(hang) && VisibleLie(lie);
}

COLORREF CTableWnd::GetHangLieTextColor(int hang, int lie) {
    if (lie == 1) return hang == m_nCurHang && CellRect(hang, lie).Width() > 3 ? DimGrey : Black;
    return CanEdit(hang, lie) ? Black : Grey;
}

COLORREF CTableWnd::GetHangLieBkColor(int hang, int lie) {
    constexpr COLORREF Highlight = RGB(160, 220, 230);
    if (lie == 1) return Silver;
    const bool selected = IfMutiSelection(hang);
    if (!CanEdit(hang, lie)) return m_crReadOnlyBk;
    return selected && m_bShowBckClor ? Highlight : m_crEditBk;
}

int CTableWnd::UseCombo(int hang, int lie) {
    return GetComboPtr(hang, lie) != nullptr;
}

CString CTableWnd::GetComboText(int hang, int lie, int) {
    const CComboBox* const combo = GetComboPtr(hang, lie);
    return combo ? TextOf(*combo) : CString();
}

int CTableWnd::GetComboHeight(int hang, int lie) {
    constexpr int MostLines = 15;
    const CComboBox* const combo = GetComboPtr(hang, lie);
    return combo ? std::min(combo->GetCount() + 1, MostLines) * combo->GetItemHeight(0) : 0;
}

// clang-format off
int CTableWnd::IsTextUnderLine(int, int) { return 0; }
int CTableWnd::IsTextEscape(int, int) { return 1; }
int CTableWnd::IsMutiLine(int, int) { return 0; }
int CTableWnd::IsCheck(int, int) { return 0; }
int CTableWnd::SetCheck(int, int) { return 0; }
int CTableWnd::GetCheckValue(int, int) { return 0; }
int CTableWnd::GetCheckImage(int, int, int) { return 0; }
int CTableWnd::IsButton(int, int) { return 0; }
int CTableWnd::GetButtonID(int, int) { return 0; }
int CTableWnd::DealTableButtonClick(int) { return 0; }
int CTableWnd::DealTitleClicked(int) { return 0; }
CComboBox* CTableWnd::GetComboPtr(int, int) { return nullptr; }
int CTableWnd::GetComboCurSel(int, int, CString) { return 0; }

CString CTableWnd::GetHangLieTiShi(int, int) { return {}; }
UINT CTableWnd::GetHangLieTiShi_Bmp(int, int) { return 0; }
CString CTableWnd::GetHangLieSelectList(int, int) { return {}; }
CPoint CTableWnd::TiShiShift(int, int) { return {}; }
void CTableWnd::Disp_Pick(int, int) {}

void CTableWnd::DrawTitle(CDC*) {}
void CTableWnd::DrawBmpTitle(CDC*, UINT, int*, int*) {}

int CTableWnd::DealMenuCmdAdd() { return 0; }
int CTableWnd::DealMenuCmdDel(int) { return 0; }
int CTableWnd::DealMenuCmdIns(int) { return 0; }
int CTableWnd::DealMenuCmdCopy(int) { return 0; }
int CTableWnd::DealMenuCmdPaste(int) { return 0; }
int CTableWnd::DealMenuCmdPaste_New() { return 0; }
int CTableWnd::DealMenuCmdUp() { return 0; }
int CTableWnd::DealMenuCmdDown() { return 0; }
// clang-format on
