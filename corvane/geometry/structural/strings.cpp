// Splitting, joining, reading and scanning separated lists.
#include <corvane/foundation/text/string_lists.h>
#include <corvane/foundation/text/text_stream.h>
#include <corvane/framework/controls/lists.h>
#include <corvane/geometry/structural/strings.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// Turns separated lists into items and back. Join builds a list from numbers, while Str_GetSubStr
// is the splitter that both the combo box filler and ScanSeparatedList rely on. The scanner splits
// the text and the formats alike, pairs them by position and lets TypeLetterOf choose how each
// item is stored. Reading from a stream takes a separate path, in which ReadItem collects one item
// at a time.
template <class Number>
CString Join(int count, const Number* values, const wchar_t* format, wchar_t separator) {
    CString list;
    for (int i = 0; values && i < count; ++i) {
        if (i > 0) list += separator;
        list.AppendFormat(format, values[i]);
    }
    return list;
}

// The letter under which the comma-field scanner knows the format's type.
std::optional<wchar_t> TypeLetterOf(std::wstring_view format) {
    // The two strings run in parallel: the letter at a position in Letters has its type at the
    // same position in Types. For "%5.2lf" the last match is f, which stays f.
    constexpr std::wstring_view Letters = L"CDIOUXLcdiouxlFfEGegSs";
    constexpr std::wstring_view Types = L"ddddddddddddddffggggss";
    const size_t position = format.find_last_of(Letters);
    if (position == format.npos) return std::nullopt;
    return Types[Letters.find(format[position])];
}

// Counts the delimiter as well, so an empty item gives 1 and only an exhausted stream gives 0.
// With ';' as delimiter, "ab;c" yields 3, 1 and then 0.
int ReadItem(FILE* stream, CString& item, std::wstring_view delimiters) {
    item.Empty();
    while (const auto character = Corvane::ReadCharacter(stream)) {
        if (delimiters.find(*character) != delimiters.npos) return item.GetLength() + 1;
        item += *character;
    }
    return item.GetLength();
}

}  // namespace

int Corvane::ScanSeparatedList(const wchar_t* text, const wchar_t* formats, wchar_t separator,
                               std::initializer_list<ScanTarget> targets) {
    CStringArray items, itemFormats;
    // The shorter list sets the limit, so surplus items or formats are ignored.
    const int count = std::min(QvJGFunEx::Str_GetSubStr(text, items, separator),
                               QvJGFunEx::Str_GetSubStr(formats, itemFormats, separator));
    int stored = 0;
    // The target index advances only for a format with a type letter: "5,x,2.5" with "%d,,%f"
    // fills two targets, with 5 and 2.5.
    for (int i = 0; i < count && stored < std::ssize(targets); ++i)
        if (const auto letter = TypeLetterOf(itemFormats[i].View()))
            StoreToken(targets.begin()[stored++], items[i].View(), *letter);
    return stored;
}

namespace QvJGFunEx {

CString Str_GetNumSpace(int count) {
    return CString(L' ', std::max(count, 0));
}

CString Str_GetStrSpace(const wchar_t* text) {
    return Str_GetNumSpace(CString(text).GetLength());
}

int Str_GetSubStr(const wchar_t* list, CStringArray& items, wchar_t separator) {
    const CString text = list;  // a copy, since the list may be one of the items
    items.RemoveAll();
    return list ? CompartString2(text, items, CString(separator, 1)) : 0;
}

int Str_SetComboStr(CComboBox* box, const wchar_t* list, wchar_t separator) {
    if (!box) return 0;
    CStringArray items;
    Str_GetSubStr(list, items, separator);
    box->ResetContent();
    for (const CString& item : items) box->AddString(item);
    return list != nullptr;
}

CString Str_FormatList(int count, const float* values, const wchar_t* format, wchar_t separator) {
    return Join(count, values, format ? format : L"%f", separator);
}

CString Str_FormatList(int count, const int* values, const wchar_t* format, wchar_t separator) {
    return Join(count, values, format ? format : L"%d", separator);
}

int Str_ReadFromFile(FILE* stream, CString& item, const wchar_t* delimiters, int skipComments,
                     const wchar_t* commentMark) {
    if (!stream) return 0;
    const CString ends = delimiters && *delimiters ? delimiters : L"\n";
    // An empty mark switches the filter off, so the loop below ends after its first item.
    const CString mark = skipComments ? commentMark : nullptr;
    for (;;) {
        const int count = ReadItem(stream, item, ends.View());
        // Trims a copy, so the caller's item keeps its leading blanks. At the end of the stream
        // the item is empty, cannot begin with the mark, and so ends the loop.
        if (mark.IsEmpty() || !CString(item).TrimLeft().View().starts_with(mark.View())) return count;
    }
}

}  // namespace QvJGFunEx
