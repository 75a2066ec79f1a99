// Pasting text that a spreadsheet has copied.
#include <corvane/foundation/text/clipboard.h>
#include <corvane/foundation/text/string_lists.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <vector>

namespace {

struct Piece {
    int hang;
    int lie;
    CString text;
    const void* variable = nullptr;
};

/// The text's lines and tab-separated cells, laid out from a place on.
std::vector<Piece> PiecesOf(const CString& text, int hang, int lie) {
    CStringArray lines;
    CompartString2(text, lines, L"\r\n");
    if (lines[lines.GetUpperBound()].IsEmpty()) lines.RemoveAt(lines.GetUpperBound());

    std::vector<Piece> pieces;
    for (int row = 0; row < lines.GetSize(); ++row) {
        CStringArray cells;
        CompartString2(lines[row], cells, L"\t");
        for (int i = 0; i < cells.GetSize(); ++i) pieces.push_back({hang + row, lie + i, std::move(cells[i])});
    }
    return pieces;
}

}  // namespace

int CEasyTableWnd::DealMenuCmdPaste_New() {
    CloseEditor();
    const std::optional<CString> text = Corvane::ClipboardText();
    if (!text || text->IsEmpty()) return 0;

    // The targets are settled first: a host that updates the table after each change also sorts it again.
    const auto pass = BeginCellPass();
    std::vector<Piece> pieces = PiecesOf(*text, m_nCurHang, m_nCurLie);
    for (Piece& piece : pieces) piece.variable = VariableAt(piece.hang, piece.lie);
    for (Piece& piece : pieces) {
        FollowVariable(piece.variable, piece.hang, piece.lie);
        PastePiece(piece.hang, piece.lie, piece.text);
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
