// The cell-bound table: its frame of rows, columns and states, and its initialisation.
#include <corvane/tables/bound/easy_table_wnd.h>
#include <corvane/tables/grid/input_dialog.h>
#include <corvane/tables/pictures/picture.h>
#include <corvane/tables/resource_ids.h>

#include <algorithm>
#include <numeric>
#include <utility>

using Corvane::SaturatedInt;

namespace {

// Keeps the table's frame in lists counted from 1, where -1 ends a host's list or marks an unset
// entry. IniEasyTable turns boundaries and width overrides into m_LiePos, whose last index is the
// column count that FindCell checks against, so cells can be found only after it has run.
// InitialAllData lets ReSetCellData rebuild the cells, then settles sizes, row count and sort
// order, and last the open editor. Lookups take displayed columns while states are stored by
// column as added; OldLie and NewLie convert.
constexpr int EndOfList = -1;
constexpr int NotSet = -1;

/// Settings for rows and columns beyond this are ignored rather than given room.
constexpr int LastSettable = 1 << 22;

// The list is emptied before the first record is deleted, so code that a destructor reaches finds
// no pointer to a deleted record in it.
template <class Record>
void DeleteAll(CPtrArray& records) {
    for (void* const record : std::exchange(records, {})) delete static_cast<Record*>(record);
}

// Copies up to the terminator, which is cast because in a UINT list it is the largest value, not
// -1. A null list gives an empty one.
template <class Entry>
CArray<Entry> EntriesOf(const Entry* list) {
    CArray<Entry> entries;
    for (; list && *list != static_cast<Entry>(EndOfList); ++list) entries.Add(*list);
    return entries;
}

int SettingAt(const CArray<int>& settings, int position) {
    return position >= 1 && position <= settings.GetSize() ? settings[position - 1] : NotSet;
}

// Fills a gap with unset entries: position 3 on an empty list gives -1, -1, value.
void SetSettingAt(CArray<int>& settings, int position, int value) {
    if (position < 1 || position > LastSettable) return;
    while (settings.GetSize() < position) settings.Add(NotSet);
    settings[position - 1] = value;
}

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CEasyTableWnd, CTableWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_EASY_TABLE_PASTE_TEXT, &CEasyTableWnd::OnTableBtnPaste_New)
END_MESSAGE_MAP()
// clang-format on

CEasyTableWnd::~CEasyTableWnd() {
    // The variables may be gone already, so the cells go before the editors lose the focus.
    ClearEasyTable();
    DiscardEditor();
    DeleteAll<CETControl>(m_arControl);
}

int CEasyTableWnd::IniEasyTable(int nHang, UINT nTitleBmpID, const int* pos, const CString* titles) {
    m_nEasyHangNum = nHang;
    m_nTitleBmpID = nTitleBmpID;
    m_bTextTitle = m_bCanDragLie = nTitleBmpID == 0 && titles;

    const CArray<int> boundaries = EntriesOf(pos);
    std::vector<double> widths;
    for (int lie = 1; lie < boundaries.GetSize(); ++lie) {
        const int setWidth = GetSetedLieWidth(lie);
        widths.push_back(setWidth != NotSet ? setWidth : 1.0 * boundaries[lie] - boundaries[lie - 1]);
    }
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Boundaries 0, 50, 120 and a kept table width of 240 give a stretch of 240 / 120 = 2 and
    // m_LiePos 0, 100, 240. A total of zero stays unstretched, which avoids dividing by it.
    const double stretch = m_bKeepWidth && m_nTableWidth != 0 && total != 0 ? m_nTableWidth / total : 1;
    m_LiePos = {0};
    for (const double width : widths) m_LiePos.Add(SaturatedInt(m_LiePos[AddedColumnCount()] + width * stretch));

    // The title is an argument of %s, so a percent sign in it is not read as a format. The host's
    // array needs a text for each column.
    for (int lie = 1; m_bTextTitle && lie <= AddedColumnCount(); ++lie) AddText(0, lie, L"%s", titles[lie - 1]);
    SetConctrlESC(1);
    return 1;
}

// Each width becomes the sum up to it: 0, 50, 70, -1 turns into 0, 50, 120, -1. The terminator is
// left out of the count, so the result can go straight to IniEasyTable.
int CEasyTableWnd::LieWid2LiePos(int* list) {
    const int count = EntriesOf(list).GetSize();
    std::partial_sum(list, list + count, list, Corvane::WrappingSum);
    return 1;
}

void CEasyTableWnd::SetLieWidth(int lie, int width) {
    SetSettingAt(m_arSetLieWidth, lie, width);
}

int CEasyTableWnd::GetSetedLieWidth(int lie) {
    return SettingAt(m_arSetLieWidth, lie);
}

int CEasyTableWnd::ReSetLieXu(const int* order) {
    m_LieXu = EntriesOf(order);
    return 1;
}

int CEasyTableWnd::SetLieShift(const UINT* list) {
    m_LieShift = EntriesOf(list);
    return 1;
}

// With the order 3, 1, 2, displayed column 1 is added column 3, and NewLie(3) gives 1 again. An
// empty order means that both numberings agree.
int CEasyTableWnd::OldLie(int lie) {
    return m_LieXu.IsEmpty() ? lie : SettingAt(m_LieXu, lie);
}

int CEasyTableWnd::NewLie(int old) {
    if (m_LieXu.IsEmpty()) return old;
    const int* const entry = std::ranges::find(m_LieXu, old);
    return entry == m_LieXu.end() ? NotSet : static_cast<int>(entry - m_LieXu.begin()) + 1;
}

int CEasyTableWnd::ClearEasyTable() {
    DeleteAll<CETCell>(m_arCell);
    DeleteAll<CETReact>(m_arReact);
    m_nEasyHangNum = 0;
    return 1;
}

void CEasyTableWnd::ClearState_Width_LieXu() {
    for (CArray<int>* const list : {&m_arLieState, &m_arHangState, &m_arSetLieWidth, &m_LiePos, &m_LieXu}) {
        list->RemoveAll();
    }
}

// Row 0 is accepted because text titles live there. The column is checked as displayed and then
// converted, as the index knows cells by the column as added.
CETCell* CEasyTableWnd::FindCell(int hang, int lie) {
    if (hang < 0 || hang > m_nEasyHangNum || lie < 1 || lie > AddedColumnCount()) return nullptr;
    return m_index.Find(m_arCell, hang, OldLie(lie));
}

int CEasyTableWnd::SetCellColor(int hang, int lie, COLORREF colour) {
    CETCell* const cell = FindCell(hang, lie);
    return cell ? cell->SetBkColor(colour) : 0;
}

void CEasyTableWnd::SetTableState(ETCELL_STATE state) {
    m_eTableState = state;
    if (state == ETCS_GRAY) SetTableTip(0);
}

void CEasyTableWnd::SetStateAt(CArray<int>& states, int position, ETCELL_STATE state) {
    SetSettingAt(states, position, state);
    if (m_eTableState == ETCS_GRAY) SetTableTip(0);
}

void CEasyTableWnd::SetLieState(int lie, ETCELL_STATE state) {
    SetStateAt(m_arLieState, lie, state);
}

void CEasyTableWnd::SetHangState(int hang, ETCELL_STATE state) {
    SetStateAt(m_arHangState, hang, state);
}

ETCELL_STATE CEasyTableWnd::GetSetedCellState(int hang, int lie) {
    if (hang < 1 || lie < 1) return ETCS_EDIT;
    const int ofRow = SettingAt(m_arHangState, hang), ofColumn = SettingAt(m_arLieState, lie);
    if (ofRow != NotSet && ofRow != ETCS_EDIT) return ETCELL_STATE{ofRow};
    if (ofColumn != NotSet) return ETCELL_STATE{ofColumn};
    // FindCell counts displayed columns, hence NewLie. A row explicitly set to ETCS_EDIT with no
    // column state skips the cell and gives ETCS_EDIT, whatever the cell's own state is.
    const CETCell* const cell = ofRow == NotSet ? FindCell(hang, NewLie(lie)) : nullptr;
    return cell ? cell->m_eState : ETCS_EDIT;
}

int CEasyTableWnd::ReSetCellData() {
    return 1;
}

void CEasyTableWnd::InitialAllData() {
    ReSetCellData();
    if (m_hWnd) CreateCombos();
    TakeWidthsFromBoundaries();
    TakeTitleHeightFromBitmap();
    if (m_nTitleBmpID == 0 && !m_bTextTitle) m_nTitleHeight = 1;
    m_nHangNum = m_nEasyHangNum;
    if (m_bTitleSort) SortRows(m_nSortLie);

    // What was typed belongs to its variable, wherever the rebuild or the sort has put that, and goes with it.
    if (IsEditing() && m_pEditedVariable && VariableAt(m_nEditHang, m_nEditLie) != m_pEditedVariable) {
        // FollowVariable updates the edit position through its references, so CloseEditor then
        // works at the variable's new cell.
        FollowVariable(m_pEditedVariable, m_nEditHang, m_nEditLie) ? CloseEditor() : DiscardEditor();
    }
    if (m_nEditHang > m_nEasyHangNum || m_nEditLie > ColumnCount()) DiscardEditor();
}

// The variable is noted this early because a host may replace the cells before it calls UpdateTable.
void CEasyTableWnd::BeforeMoveEditTo(int hang, int lie, int bVisible) {
    CTableWnd::BeforeMoveEditTo(hang, lie, bVisible);
    m_pEditedVariable = VariableAt(hang, lie);
}

void CEasyTableWnd::BeforeMoveComboTo(int hang, int lie, int bVisible) {
    CTableWnd::BeforeMoveComboTo(hang, lie, bVisible);
    m_pEditedVariable = VariableAt(hang, lie);
}

const void* CEasyTableWnd::VariableAt(int hang, int lie) {
    const CETCell* const cell = FindCell(hang, lie);
    return cell ? cell->m_pData : nullptr;
}

/// When the variable's cell is no longer at the place but somewhere else, moves the place there and returns true.
bool CEasyTableWnd::FollowVariable(const void* variable, int& hang, int& lie) {
    if (!variable || VariableAt(hang, lie) == variable) return false;
    for (const void* const entry : std::as_const(m_arCell)) {
        const auto* const cell = static_cast<const CETCell*>(entry);
        if (!cell || cell->m_pData != variable) continue;
        hang = cell->m_nHang;
        lie = NewLie(cell->m_nLie);
        return true;
    }
    return false;
}

void CEasyTableWnd::TakeTitleHeightFromBitmap() {
    if (m_nTitleBmpID != 0) m_nTitleHeight = Corvane::Tables::Picture(m_nTitleBmpID).Size().cy;
}

void CEasyTableWnd::CreateCombos() {
    for (void* const list : m_arControl) static_cast<CETControl*>(list)->CreateCombo(this);
}

int CEasyTableWnd::OnCreate(CREATESTRUCT* cs) {
    if (CTableWnd::OnCreate(cs) == -1) return -1;
    CreateCombos();
    return 0;
}

int CEasyTableWnd::DoInput(CString title, int bCancel, int bOK, int nHangShow) {
    constexpr int BorderHeight = 4;
    CDlgTabInput dialog;
    // The cells are built before the dialog is measured, since an override may set the row count
    // and widths here. InitialAllData calls it again, so an override that adds cells must clear
    // the old ones first.
    ReSetCellData();
    TakeTitleHeightFromBitmap();

    const int shownRows = nHangShow > 0 ? nHangShow : m_nEasyHangNum;
    if (!m_LiePos.IsEmpty()) dialog.m_nTabWidth = m_LiePos[AddedColumnCount()];
    // With 20 rows, nHangShow 8, a row height of 24 and a title of 30 this is 24 * 8 + 30 + 4 =
    // 226, and the scroll bar is on because 20 > 8.
    dialog.m_nTabHeight = SaturatedInt(1.0 * m_nHangHeight * shownRows + m_nTitleHeight + BorderHeight);
    dialog.m_bVScroll = m_nEasyHangNum > shownRows;
    if (!title.IsEmpty()) dialog.m_strTitle = title;
    dialog.m_bShowCancel = bCancel;
    dialog.m_bShowOk = bOK;
    dialog.m_pTableWnd = this;
    return dialog.DoModal() == IDOK;
}
