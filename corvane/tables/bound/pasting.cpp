// Pasting text that a spreadsheet has copied.
#include <corvane/foundation/text/clipboard.h>
#include <corvane/foundation/text/string_lists.h>
#include <corvane/tables/bound/easy_table_wnd.h>

int CEasyTableWnd::DealMenuCmdPaste_New() {
    CloseEditor();
    const std::optional<CString> text = Corvane::ClipboardText();
    if (!text || text->IsEmpty()) return 0;
    CStringArray lines;
    CompartString2(*text, lines, L"\r\n");
    if (lines[lines.GetUpperBound()].IsEmpty()) lines.RemoveAt(lines.GetUpperBound());

    const auto pass = BeginCellPass();
    const int firstLie = m_nCurLie;
    int hang = m_nCurHang;
    for (const CString& line : lines) {
        CStringArray pieces;
        CompartString2(line, pieces, L"\t");
        for (int i = 0; i < pieces.GetSize(); ++i) PastePiece(hang, firstLie + i, pieces[i]);
        ++hang;
    }
    Invalidate();
    return 1;
}

// A piece that its place can't take is dropped, so that the others stay in their columns.
void CEasyTableWnd::PastePiece(int hang, int lie, const CString& text) {
    if (text == Corvane::NotApplicable || !CanEdit(hang, lie) || IsCheck(hang, lie) || IsButton(hang, lie)) return;
    CETCell* const cell = FindCell(hang, lie);
    if (!cell || cell->m_bComb) return;
    cell->DealChangeData(text);
    AfterDataChange(hang, OldLie(lie));
    SetSameLieValue(hang, lie);
}
