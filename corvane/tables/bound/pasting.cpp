// Pasting text that a spreadsheet has copied.
#include <corvane/foundation/text/clipboard.h>
#include <corvane/foundation/text/string_lists.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <algorithm>
#include <vector>

namespace {

CStringArray Cut(const CString& text, const wchar_t* separator) {
    CStringArray pieces;
    CompartString2(text, pieces, separator);
    return pieces;
}

/// The lines of a text, which end in CR LF, LF or CR alike, since programs copy text with any of them. A line end at
/// the very end starts no further line.
CStringArray LinesOf(const CString& text) {
    CStringArray lines;
    const wchar_t* const characters = text.GetString();
    const int length = text.GetLength();
    int start = 0;
    for (int i = 0; i < length; ++i) {
        if (characters[i] != L'\r' && characters[i] != L'\n') continue;
        lines.Add(text.Mid(start, i - start));
        if (characters[i] == L'\r' && i + 1 < length && characters[i + 1] == L'\n') ++i;
        start = i + 1;
    }
    if (start < length) lines.Add(text.Mid(start));
    return lines;
}

}  // namespace

int CEasyTableWnd::DealMenuCmdPaste_New() {
    CloseEditor();
    const std::optional<CString> text = Corvane::ClipboardText();
    if (!text || text->IsEmpty()) return 0;
    const CStringArray lines = LinesOf(*text);

    const auto pass = BeginCellPass();
    const int firstHang = m_nCurHang, firstLie = m_nCurLie;
    const int width = std::max(AddedColumnCount() - firstLie + 1, 0);
    // In a sorted table the targets are settled first, since a host that updates it after each change moves the rows.
    std::vector<const void*> variables;
    for (int line = 0; m_bTitleSort && line < lines.GetSize(); ++line) {
        for (int i = 0; i < width; ++i) variables.push_back(VariableAt(firstHang + line, firstLie + i));
    }

    for (int line = 0; line < lines.GetSize(); ++line) {
        const CStringArray pieces = Cut(lines[line], L"\t");
        for (int i = 0; i < std::min(pieces.GetSize(), width); ++i) {
            int hang = firstHang + line, lie = firstLie + i;
            if (!variables.empty()) {
                const void* const variable = variables[line * width + i];
                if (!variable) continue;
                FollowVariable(variable, hang, lie);
            }
            PastePiece(hang, lie, pieces[i]);
        }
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
