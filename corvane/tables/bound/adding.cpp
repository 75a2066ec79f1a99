// Adding cells, and the lists of choices that they share.
#include <corvane/foundation/text/string_lists.h>
#include <corvane/tables/bound/easy_table_wnd.h>

#include <algorithm>
#include <memory>

using Corvane::TextBuffer;

namespace {

template <class Entry>
CArray<Entry> FirstEntries(const Entry* entries, int count) {
    CArray<Entry> list;
    // Null `entries` give an empty list whatever the count, so optional arrays can be passed
    // straight on. Otherwise the array must hold at least `count` entries.
    for (int i = 0; entries && i < count; ++i) list.Add(entries[i]);
    return list;
}

// Cells share a list, so all that tells lists apart must be compared here: a difference left out
// would hand a cell the wrong choices.
bool SameList(const CETControl& a, const CETControl& b) {
    return a.m_nType == b.m_nType && a.m_bEdit == b.m_bEdit && IsSameStringArray(a.m_arText, b.m_arText) &&
           IsSameStringArray(a.m_arValue, b.m_arValue) && IsSameIntArray(a.m_arBmpID, b.m_arBmpID);
}

// A CString cell is made by the virtual operation for buffers, so that a subclass sees every text cell there. The
// buffer has no room, and is never read or written as one.
TextBuffer StandInFor(CString* text) {
    return {reinterpret_cast<wchar_t*>(text), 0};
}

// The flag marks m_pData as pointing at a CString instead of characters. A null cell is passed on
// as it is.
CETCell* BoundToCString(CETCell* cell) {
    if (cell) cell->m_bCString = 1;
    return cell;
}

}  // namespace

int IsSameStringArray(const CStringArray& a, const CStringArray& b) {
    return std::ranges::equal(a, b);
}

int IsSameIntArray(const CArray<int>& a, const CArray<int>& b) {
    return std::ranges::equal(a, b);
}

// The cell keeps the address of the variable, not its value, so the variable must live as long as
// the cell is used.
CETCell* CEasyTableWnd::AddCell(int hang, int lie, int type, void* variable, const wchar_t* format, CETControl* list) {
    auto cell = std::make_unique<CETCell>();
    cell->m_nHang = hang;
    cell->m_nLie = lie;
    cell->m_nType = type;
    cell->m_pData = variable;
    cell->SetFormat(format);
    cell->m_pControl = list;
    cell->SetComb(list != nullptr);
    // Row and column must be set by now, because the index files the cell under them. If a place
    // is already taken, the earlier cell remains the one that is found.
    m_index.Append(m_arCell, cell.get());
    return cell.release();
}

// Returns an existing list with the same content, or adds a new one. Since several cells may hold
// the same list, a change to it shows in all of them. Texts take precedence when bitmaps are given
// as well.
CETControl* CEasyTableWnd::AddOneCombo(const CStringArray* texts, const CArray<int>* bitmapIds, const CString* values,
                                       int bEdit) {
    if (!texts && !bitmapIds) return nullptr;
    auto wanted = std::make_unique<CETControl>();
    if (texts) {
        wanted->m_nType = CETControl::TextList;
        wanted->m_bEdit = bEdit;
        wanted->m_arText.Copy(*texts);
    } else {
        wanted->m_nType = CETControl::BitmapList;
        wanted->m_arBmpID.Copy(*bitmapIds);
        // Bitmaps have no texts of their own, so each entry is named by its index: three bitmaps
        // give "0", "1" and "2". GetComboCurSel finds the entry again by that text.
        for (int i = 0; i < bitmapIds->GetSize(); ++i) wanted->m_arText.Add(Corvane::Format(L"%d", i));
    }
    // `values` runs parallel to the texts, so when given it must have as many entries as there are
    // texts, including texts that were split from one string.
    wanted->m_arValue = FirstEntries(values, wanted->m_arText.GetSize());

    for (void* const entry : m_arControl) {
        // On a match the newly built list is freed by its unique_ptr.
        if (auto* const list = static_cast<CETControl*>(entry); SameList(*list, *wanted)) return list;
    }
    m_arControl.Add(wanted.get());
    return wanted.release();
}

CETControl* CEasyTableWnd::TextList(int n, const CString* texts, const CString* values, int bEdit) {
    // Null means a cell without a list, and AddCell then switches its combo off.
    if (!texts || n < 1) return nullptr;
    const CStringArray entries = FirstEntries(texts, n);
    return AddOneCombo(&entries, nullptr, values, bEdit);
}

CETControl* CEasyTableWnd::NumberList(int n, const CString* texts, const int* bitmapIds, const CString* values,
                                      int bEdit) {
    // With texts but a count below 1, texts[0] is one string that holds all the entries and is
    // split here.
    if (texts && n < 1) {
        CStringArray entries;
        StringListToStringArray(texts[0], entries);
        return AddOneCombo(&entries, nullptr, values, bEdit);
    }
    // Bitmaps are used just when there are no texts. With neither, TextList returns null. A bitmap
    // list is never editable, so bEdit is dropped below.
    if (texts || !bitmapIds || n < 1) return TextList(n, texts, values, bEdit);
    const CArray<int> ids = FirstEntries(bitmapIds, n);
    return AddOneCombo(nullptr, &ids, values, 0);
}

CETCell* CEasyTableWnd::AddText(int hang, int lie, const wchar_t* format, Corvane::FormatArguments arguments) {
    std::wstring buffer;
    Corvane::AppendFormatted(buffer, format, arguments);
    // Goes through AddChar so that an override sees fixed texts too. The size includes the
    // terminating zero.
    CETCell* const cell = AddChar(hang, lie, {buffer.data(), buffer.size() + 1});
    if (!cell) return nullptr;
    cell->m_nType = CETCell::FixedText;
    // The buffer ends with this method, so the cell takes a copy of the text and its pointer is
    // cleared.
    cell->m_strText = std::wstring_view(buffer);
    cell->m_pData = nullptr;
    return cell;
}

CETCell* CEasyTableWnd::AddInt(int hang, int lie, int* value, int n, const CString* texts, const int* bitmapIds,
                               const CString* values, int bEdit) {
    return AddCell(hang, lie, CETCell::Int, value, L"%d", NumberList(n, texts, bitmapIds, values, bEdit));
}

CETCell* CEasyTableWnd::AddShort(int hang, int lie, short* value, int n, const CString* texts, const int* bitmapIds,
                                 const CString* values, int bEdit) {
    return AddCell(hang, lie, CETCell::Short, value, L"%d", NumberList(n, texts, bitmapIds, values, bEdit));
}

CETCell* CEasyTableWnd::AddFloat(int hang, int lie, float* value, const wchar_t* format, int n, const CString* texts,
                                 int bEdit) {
    // No bitmaps and no values for this type, but the rule for a count below 1 still holds:
    // texts[0] is then split.
    return AddCell(hang, lie, CETCell::Float, value, format, NumberList(n, texts, nullptr, nullptr, bEdit));
}

CETCell* CEasyTableWnd::AddDouble(int hang, int lie, double* value, const wchar_t* format, int n, const CString* texts,
                                  int bEdit) {
    return AddCell(hang, lie, CETCell::Double, value, format, NumberList(n, texts, nullptr, nullptr, bEdit));
}

CETCell* CEasyTableWnd::AddChar(int hang, int lie, TextBuffer text, int n, const CString* texts, int bEdit) {
    // The qualified name calls this class's version directly, so a subclass that overrides both
    // methods does not meet the same cell twice.
    return CEasyTableWnd::AddCharEx(hang, lie, text, n, texts, nullptr, bEdit);
}

CETCell* CEasyTableWnd::AddCharEx(int hang, int lie, TextBuffer text, int n, const CString* texts,
                                  const CString* values, int bEdit) {
    // Text cells use TextList, not NumberList, so here a count below 1 means no list, even with
    // texts.
    CETCell* const cell = AddCell(hang, lie, CETCell::Text, text.characters, L"%s", TextList(n, texts, values, bEdit));
    cell->m_nCapacity = text.capacity;
    return cell;
}

CETCell* CEasyTableWnd::AddCString(int hang, int lie, CString* text, int n, const CString* texts, int bEdit) {
    return BoundToCString(AddChar(hang, lie, StandInFor(text), n, texts, bEdit));
}

CETCell* CEasyTableWnd::AddCStringEx(int hang, int lie, CString* text, int n, const CString* texts,
                                     const CString* values, int bEdit) {
    return BoundToCString(AddCharEx(hang, lie, StandInFor(text), n, texts, values, bEdit));
}

CETCell* CEasyTableWnd::AddCheck(int hang, int lie, int* value, const CString* texts) {
    CETCell* const cell = AddCell(hang, lie, CETCell::Check, value, L"%s", nullptr);
    // When given, `texts` must have two entries: first the one for unchecked, then the one for
    // checked.
    cell->m_strUnCheck = texts ? texts[0] : CString(L"ㄨ");
    cell->m_strCheck = texts ? texts[1] : CString(L"√");
    return cell;
}
