// How the cell-bound table answers the grid's questions.
#include <corvane/tables/bound/easy_table_wnd.h>
#include <corvane/tables/pictures/painting.h>

#include <algorithm>

using Corvane::NotApplicable;

namespace {

// Null counts as no check cell, so the result of FindCell can be passed in untested.
bool IsCheckCell(const CETCell* cell) {
    return cell && cell->m_nType == CETCell::Check;
}

/// The entries of the cell's list when that is a list of bitmaps, or null.
const CStringArray* BitmapEntriesOf(const CETCell* cell) {
    const CETControl* const list = cell ? cell->m_pControl : nullptr;
    return list && list->m_nType == CETControl::BitmapList ? &list->m_arText : nullptr;
}

}  // namespace

CString CEasyTableWnd::GetHangLieString(int hang, int lie) {
    CETCell* cell = ShownCell(hang, lie);
    // The rules run before anything is read from the cell, and the cell they return is the one
    // used from here on. Null gives an empty text.
    if (cell) cell = RunStateRules(hang, lie, *cell);
    if (!cell) return {};

    cell->m_pMsgWnd = m_pNotifyWnd;
    // Returned before the state checks, so fixed texts stay visible when the table or the cell is
    // in state ETCS_NONE.
    if (cell->m_nType == CETCell::FixedText) return cell->GetDispString();
    const CString text = cell->GetDispString();
    // Either state is enough to hide the text. The state of a cell is looked up by the column that
    // OldLie gives, not by the shown one.
    const bool hidden = m_eTableState == ETCS_NONE || GetSetedCellState(hang, OldLie(lie)) == ETCS_NONE;
    return hidden ? CString(NotApplicable) : text;
}

int CEasyTableWnd::CanEdit(int hang, int lie) {
    // Row 0 and column 1 are never editable. Asking for the text also runs the state rules, so the
    // cell's m_eState read below is up to date; the order of these lines matters.
    if (hang == 0 || lie == 1 || GetHangLieString(hang, lie) == NotApplicable) return 0;
    const CETCell* const cell = FindCell(hang, lie);
    if (cell && (cell->m_nType == CETCell::FixedText || cell->m_eState == ETCS_GRAY)) return 0;
    // Grey blocks editing at three levels: the cell's own state above, then the whole table, then
    // the state set for the place.
    return m_eTableState != ETCS_GRAY && GetSetedCellState(hang, OldLie(lie)) != ETCS_GRAY;
}

COLORREF CEasyTableWnd::GetHangLieTextColor(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    // The cell's own colour comes first, then the defaults for fixed text, then the base class.
    if (cell && cell->m_crText != CETCell::NoColour) return cell->m_crText;
    if (cell && cell->m_nType == CETCell::FixedText)
        return lie == 1 ? Corvane::Tables::Black : Corvane::Tables::DimGrey;
    return CTableWnd::GetHangLieTextColor(hang, lie);
}

COLORREF CEasyTableWnd::GetHangLieBkColor(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    return cell && cell->m_crBk != CETCell::NoColour ? cell->m_crBk : CTableWnd::GetHangLieBkColor(hang, lie);
}

int CEasyTableWnd::IsTextUnderLine(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    return cell ? cell->m_bUnderLine : 0;
}

int CEasyTableWnd::IsTextEscape(int hang, int lie) {
    // Titles have no say of their own: one flag of the table answers for the whole of row 0.
    if (hang == 0) return m_bTitleEscape;
    const CETCell* const cell = FindCell(hang, lie);
    return cell ? cell->m_bEscape : 0;
}

int CEasyTableWnd::IsMutiLine(int hang, int lie) {
    const CETCell* const cell = ShownCell(hang, lie);
    return cell ? cell->m_bMutiLine : 0;
}

int CEasyTableWnd::IsCheck(int hang, int lie) {
    return IsCheckCell(FindCell(hang, lie));
}

int CEasyTableWnd::GetCheckValue(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    // A check cell bound to no variable reads as unchecked.
    return IsCheckCell(cell) && cell->m_pData ? *static_cast<const int*>(cell->m_pData) : 0;
}

int CEasyTableWnd::SetCheck(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    // Returns 0 without a change when there is nothing to switch, so the caller can tell whether
    // the click had an effect.
    if (!IsCheckCell(cell) || !cell->m_pData) return 0;
    int& value = *static_cast<int*>(cell->m_pData);
    // Any value but zero counts as checked: 5 becomes 0, and the next click makes it 1.
    value = !value;
    // A check cell stores no text, but all that follows an edit applies to it.
    DealChangeData(hang, lie, CString());
    return 1;
}

int CEasyTableWnd::GetCheckImage(int hang, int lie, int value) {
    const CETCell* const cell = FindCell(hang, lie);
    // The comparison keeps the index at 0 or 1, so a value of 7 picks the checked image.
    return IsCheckCell(cell) ? cell->m_nCheckImage[value != 0] : 0;
}

int CEasyTableWnd::IsButton(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    // A cell with a list is not a button, even when m_bButton is set. GetButtonID does not look at
    // the list and still returns the ID.
    return cell && !cell->m_pControl && cell->m_bButton;
}

int CEasyTableWnd::GetButtonID(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    return cell && cell->m_bButton ? cell->m_nButtonID : 0;
}

CComboBox* CEasyTableWnd::GetComboPtr(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    const CETControl* const list = cell ? cell->m_pControl : nullptr;
    if (!list || list->m_nType == CETControl::Unfilled || !list->m_pCombo) return nullptr;
    // A combo box whose window has not been created, or is gone, is not handed out.
    return list->m_pCombo->m_hWnd ? list->m_pCombo : nullptr;
}

int CEasyTableWnd::GetComboCurSel(int hang, int lie, CString text) {
    const CStringArray* const entries = BitmapEntriesOf(FindCell(hang, lie));
    if (!entries) return 0;
    const CString* const entry = std::ranges::find(*entries, text);
    // 0 stands both for the first entry and for a text that is not in the list. With "0", "1" and
    // "2", the text "2" gives 2.
    return entry == entries->end() ? 0 : static_cast<int>(entry - entries->begin());
}

CString CEasyTableWnd::GetComboText(int hang, int lie, int index) {
    const CStringArray* const entries = BitmapEntriesOf(FindCell(hang, lie));
    if (!entries) return CTableWnd::GetComboText(hang, lie, index);
    // A combo box without a selection reports -1, which gives an empty text here.
    return index >= 0 && index < entries->GetSize() ? (*entries)[index] : CString();
}

// Reads the choice in the cell being edited. When 0 is returned, because there is no combo box or
// the cell is hidden or grey, `out` is untouched.
int CEasyTableWnd::GetComboText(CString& out) {
    const CComboBox* const combo = GetComboPtr(m_nCurHang, m_nEditLie);
    const CETCell* const cell = FindCell(m_nCurHang, m_nEditLie);
    if (!combo || !cell || cell->m_eState == ETCS_NONE || cell->m_eState == ETCS_GRAY) return 0;
    out = GetComboText(m_nCurHang, m_nEditLie, combo->GetCurSel());
    return 1;
}

CString CEasyTableWnd::GetHangLieTiShi(int hang, int lie) {
    const CETCell* const cell = ShownCell(hang, lie);
    return cell ? cell->m_strTiShi + cell->m_strTiShiEx : CString();
}

UINT CEasyTableWnd::GetHangLieTiShi_Bmp(int hang, int lie) {
    const CETCell* const cell = ShownCell(hang, lie);
    return cell ? cell->m_nTiShiBmp : 0;
}

CString CEasyTableWnd::GetHangLieSelectList(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    // A cell with a list offers its choices there, so its selection text is left out.
    return cell && !cell->m_pControl ? cell->m_strSelectList + cell->m_strSelectListEx : CString();
}

CPoint CEasyTableWnd::TiShiShift(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    return cell ? cell->m_ptTiShi : CPoint();
}

void CEasyTableWnd::DrawContent(CDC* pDC) {
    // The local must live until drawing ends, as it marks the span of the pass. CatchUp then
    // checks the index once, and during the pass Find accepts a miss without going through the
    // whole list again, as long as the list is not written to. Without this, each empty place
    // would cost a full check.
    const auto pass = BeginCellPass();
    m_index.CatchUp(m_arCell);
    CTableWnd::DrawContent(pDC);
}
