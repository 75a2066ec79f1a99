// Placing an editor on a cell, and handing what the user left in it to the subclass.
//
// Every way out of a cell ends in HandOver, often twice, because hiding an editor moves the focus. Two things make
// that safe: only m_hActiveEditor speaks for the editor cell, and a text counts as handed over before the subclass
// hears of it, whatever the subclass then does to the focus or to the table.
#include <corvane/framework/windows/window_queries.h>
#include <corvane/tables/grid/table_wnd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

using Corvane::ArrowCursor;
using Corvane::ClientRectOf;
using Corvane::TextOf;

namespace {

bool ShowsBitmaps(const CComboBox& combo) {
    const auto* const ours = dynamic_cast<const CTabCombo*>(&combo);
    return ours && ours->m_bBmpCombo;
}

bool HasEditField(const CComboBox& combo) {
    const auto* const ours = dynamic_cast<const CTabCombo*>(&combo);
    return ours && ours->m_bEditable;
}

CString EntryOf(const CComboBox& combo, int index) {
    CString text;
    combo.GetLBText(index, text);
    return text;
}

/// Unlike the system's search, this one tells upper from lower case.
int FindEntry(const CComboBox& combo, const CString& text) {
    for (int i = 0; i < combo.GetCount(); ++i) {
        if (EntryOf(combo, i) == text) return i;
    }
    return CB_ERR;
}

void WidenList(CComboBox& combo, int leastWidth, int fontHeight) {
    int width = leastWidth;
    for (int i = 0; i < combo.GetCount(); ++i) {
        width = std::max(width, EntryOf(combo, i).GetLength() * fontHeight / 2 + fontHeight / 2);
    }
    combo.SetDroppedWidth(width);
}

void GiveFont(const CWnd& editor, HFONT font) {
    editor.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace

void CTableWnd::PlaceEditor(int hang, int lie) {
    if (UseCombo(hang, lie)) {
        MoveCombo(hang, lie);
    } else {
        MoveEdit(hang, lie);
    }
}

/// Makes the cell the current one. False, with its hint shown, when it takes no editor.
bool CTableWnd::MakeCurrent(int hang, int lie) {
    if (!m_hWnd || !IsDataCell(hang == 0 ? 1 : hang, lie)) return false;
    if (hang >= m_nVScrollPos) {
        const int previous = std::exchange(m_nCurHang, hang);
        m_nCurLie = lie;
        AnnounceCurrentRow();
        InvalidateCell(previous, 1);
        InvalidateCell(hang, 1);
    }
    if (IsEditable(hang, lie)) return true;
    if (hang <= m_nHangNum) Disp_Hint(hang, lie);
    return false;
}

/// Frees the editor after its hand-over. False when the value handed over has locked or removed the next cell.
bool CTableWnd::MayStillEdit(int hang, int lie) {
    if (m_hWnd && IsEditable(hang, lie)) {
        m_hActiveEditor = nullptr;
        return true;
    }
    DiscardEditor();
    return false;
}

CRect CTableWnd::EditorRect(int hang, int lie) {
    CRect rect = CellRect(hang, lie);
    rect.DeflateRect(1, 2, 2, 0);
    rect.right = std::min(rect.right, ClientRectOf(*this).right);
    return rect;
}

void CTableWnd::TakeEditor(HWND editor, int hang, int lie) {
    m_hActiveEditor = editor;
    m_nEditHang = hang;
    m_nEditLie = lie;
}

void CTableWnd::MoveEdit(int hang, int lie) {
    if (!MakeCurrent(hang, lie)) return;
    ScrollIntoView(hang, lie);
    if (IsEditing() && m_hActiveEditor != m_edit.m_hWnd) CloseEditor();
    BeforeMoveEditTo(hang, lie, m_edit.IsWindowVisible());
    if (!MayStillEdit(hang, lie)) return;

    // On a check cell the edit only holds the focus, unseen, and has nothing to hand over.
    const bool check = IsCheck(hang, lie);
    CRect rect = EditorRect(hang, lie);
    if (check) {
        rect.right = rect.left + 1;
        m_edit.m_bInputNum = 0;
    }
    m_edit.m_bMutiLine = IsMutiLine(hang, lie) != 0;
    m_edit.m_bButton = !check && IsButton(hang, lie);
    m_edit.MoveWindow(rect);
    m_edit.SetWindowText(check ? L"" : m_strEditString.GetString());
    m_edit.CreateButton();
    m_edit.CreateInputNum();
    m_edit.ShowWindow(SW_SHOW);
    m_edit.SetFocus();
    m_edit.SetSel(0, -1, TRUE);
    TakeEditor(check ? nullptr : m_edit.m_hWnd, hang, lie);
    if (IsPushButton(hang, lie) || (check && GetCheckImage(hang, lie, 0) != 0)) m_edit.ShowWindow(SW_HIDE);

    Notify(WM_TABLE_EDITORMOVED, hang, lie);
    if (check) Disp_Button(hang, lie);
    Disp_Hint(hang, lie);
    Disp_Pick(hang, lie);
    ::SetCursor(ArrowCursor());
}

void CTableWnd::MoveCombo(int hang, int lie) {
    if (!MakeCurrent(hang, lie)) return;
    ScrollIntoView(hang, lie);
    // Even a shared box is closed first: the hand-over may give the cell another list, or none.
    CloseEditor();
    CComboBox* const combo = MayStillEdit(hang, lie) ? GetComboPtr(hang, lie) : nullptr;
    if (!combo) return;
    BeforeMoveComboTo(hang, lie, combo->IsWindowVisible());

    CRect rect = EditorRect(hang, lie);
    rect.bottom += GetComboHeight(hang, lie);
    combo->MoveWindow(rect);
    ChooseInCombo(*combo, hang, lie);
    combo->ShowWindow(SW_SHOW);
    combo->SetFocus();
    if (!ShowsBitmaps(*combo)) WidenList(*combo, rect.Width(), std::abs(m_nFontHeight));
    TakeEditor(combo->m_hWnd, hang, lie);

    Notify(WM_TABLE_EDITORMOVED, hang, lie);
    Disp_Hint(hang, lie);
    ::SetCursor(ArrowCursor());
}

// A shared combo box must not keep the choice of the cell that it served before.
void CTableWnd::ChooseInCombo(CComboBox& combo, int hang, int lie) {
    const bool bitmaps = ShowsBitmaps(combo);
    combo.SetCurSel(bitmaps ? GetComboCurSel(hang, lie, m_strEditString) : FindEntry(combo, m_strEditString));
    if (!bitmaps && HasEditField(combo)) combo.SetWindowText(m_strEditString);
}

void CTableWnd::BeforeMoveEditTo(int hang, int lie, int) {
    ClearDirty(0);
    GiveFont(m_edit, m_hFont);
    if (m_hActiveEditor == m_edit.m_hWnd) HandOver();
    ReadEditString(hang, lie);
}

void CTableWnd::BeforeMoveComboTo(int hang, int lie, int) {
    ClearDirty(0);
    if (const CComboBox* const combo = IsDataCell(hang, lie) ? GetComboPtr(hang, lie) : nullptr) {
        GiveFont(*combo, m_hFont);
        if (m_hActiveEditor == combo->m_hWnd) HandOver();
    }
    ReadEditString(hang, lie);
}

void CTableWnd::ReadEditString(int hang, int lie) {
    m_strEditString = IsDataCell(hang, lie) ? GetHangLieString(hang, lie) : CString();
}

void CTableWnd::DealChangeEditString(CString& text) {
    m_strEditString = text;
}

/// The editor cell's combo box, when that is the active editor.
CComboBox* CTableWnd::ActiveCombo() {
    if (!IsEditing() || !IsDataCell(m_nEditHang, m_nEditLie)) return nullptr;
    CComboBox* const combo = GetComboPtr(m_nEditHang, m_nEditLie);
    return combo && combo->m_hWnd == m_hActiveEditor ? combo : nullptr;
}

void CTableWnd::HandOver() {
    if (!IsEditing() || !IsDataCell(m_nEditHang, m_nEditLie)) return;
    CString text;
    if (m_hActiveEditor == m_edit.m_hWnd) {
        text = TextOf(m_edit);
    } else if (const CComboBox* const combo = ActiveCombo();
               combo && (HasEditField(*combo) || combo->GetCurSel() != CB_ERR)) {
        text = GetComboText(m_nEditHang, m_nEditLie, combo->GetCurSel());
    } else {
        return;
    }
    // An untouched editor must not undo a change that the host has made meanwhile.
    if (std::exchange(m_strEditString, text) != text) DealChangeData(m_nEditHang, m_nEditLie, text);
}

void CTableWnd::CloseEditor() {
    ClearDirty(0);
    if (ActiveCombo()) {
        BeforeMoveComboTo(m_nEditHang, m_nEditLie, 0);
    } else if (IsEditing() && m_hActiveEditor == m_edit.m_hWnd) {
        BeforeMoveEditTo(m_nEditHang, m_nEditLie, 0);
    }
    DiscardEditor();
}

bool CTableWnd::IsEditorOpen() const {
    return IsEditing() &&
           (::IsWindowVisible(m_hActiveEditor) || ::SendMessageW(m_hActiveEditor, CB_GETDROPPEDSTATE, 0, 0));
}

// What the pointer rests on in an open list is its selection, and would be taken for a choice.
void CTableWnd::CloseListUnchosen() {
    CComboBox* const combo = ActiveCombo();
    if (!combo || !combo->GetDroppedState()) return;
    const CString typed = TextOf(*combo);
    ChooseInCombo(*combo, m_nEditHang, m_nEditLie);
    if (HasEditField(*combo)) combo->SetWindowText(typed);
    combo->ShowDropDown(FALSE);
}

void CTableWnd::DiscardEditor() {
    const HWND editor = std::exchange(m_hActiveEditor, nullptr);
    if (editor && editor != m_edit.m_hWnd) {
        ::SendMessageW(editor, CB_SHOWDROPDOWN, FALSE, 0);
        ::ShowWindow(editor, SW_HIDE);
    }
    m_edit.ShowWindow(SW_HIDE);
}

LRESULT CTableWnd::OnEditLostFocus(WPARAM, LPARAM) {
    ClearDirty(1);
    // The edit stays the active editor, because a click on the hint's choices may still fill it.
    if (m_hActiveEditor == m_edit.m_hWnd) HandOver();
    m_edit.ShowWindow(SW_HIDE);
    return 0;
}

LRESULT CTableWnd::OnComboLostFocus(WPARAM, LPARAM) {
    CTableWnd::DealComboCloseUp();
    return 0;
}

LRESULT CTableWnd::OnComboCloseUp(WPARAM, LPARAM) {
    DealComboCloseUp();
    return 0;
}

void CTableWnd::DealComboCloseUp() {
    ClearDirty(1);
    if (!IsEditing() || m_hActiveEditor == m_edit.m_hWnd) return;
    const HWND combo = m_hActiveEditor;
    const CComboBox* const active = ActiveCombo();
    const bool editable = active && HasEditField(*active);
    HandOver();
    DiscardEditor();
    if (editable) ::SendMessageW(combo, WM_KILLFOCUS, 0, 0);
}
