// Cutting texts into lists.
#include <corvane/foundation/messages/messages.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/foundation/text/scanner.h>
#include <corvane/foundation/text/string_lists.h>

#include <algorithm>
#include <string_view>

namespace {

std::wstring_view WithoutLeading(std::wstring_view text, std::wstring_view characters) {
    // A text made up wholly of these characters becomes empty. With no characters to skip, the
    // text stays whole.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

int Cut(const wchar_t* text, const wchar_t* separatorText, std::wstring_view skipped, CStringArray& out) {
    // Copies, because either may be an element of the array that grows.
    const CString whole(text), separator(separatorText);
    std::wstring_view rest = whole.View();
    // An empty separator would match at the start for ever; instead the text becomes a single
    // item.
    while (!separator.IsEmpty()) {
        const std::size_t end = rest.find(separator.View());
        if (end == rest.npos) break;
        // Blanks are skipped only after a separator, so " a, b" cut at commas by CompartString
        // gives " a" and "b".
        out.Add(rest.substr(0, end));
        rest = WithoutLeading(rest.substr(end + separator.View().size()), skipped);
    }
    // Adds an item even when nothing is left, so the array is never empty afterwards. The result
    // counts items that were there before, too.
    out.Add(WithoutLeading(rest, skipped));
    return out.GetSize();
}

}  // namespace

int CompartString(const wchar_t* text, CStringArray& out, const wchar_t* separator) {
    return Cut(text, separator, L" \t", out);
}

int CompartString2(const wchar_t* text, CStringArray& out, const wchar_t* separator) {
    return Cut(text, separator, L"", out);
}

int StringListToStringArray(CString list, CStringArray& out) {
    const int last = CompartString2(list, out, L",") - 1;
    // Drops one empty item at the end: "1,2," gives two items and an empty list none, while "1,,2"
    // keeps its empty middle, which StringListToIntArray turns into 0.
    if (out[last].IsEmpty()) out.RemoveAt(last);
    return out.GetSize();
}

int StringListToIntArray(CString list, CArray<int, int>& out) {
    CStringArray items;
    StringListToStringArray(list, items);
    for (const CString& item : items) out.Add(Corvane::ParseInt(item.View()));
    return out.GetSize();
}

void FenXi_String1(const wchar_t* text, CArray<int, int>* out) {
    constexpr long long LongestRange = 1'000'000;
    // The position is shared, so an earlier scan would otherwise decide where this one starts.
    sscanf_next_begin();
    for (CString item; out && sscanf_next(text, L"%s", &item);) {
        // "3~5" becomes "3 5", which the scanner splits at the blank into both bounds.
        const bool isRange = item.Replace(L'~', L' ') > 0;
        int first = 0, last = 0;
        YDVsscanf::vsscanf(item, L"%d,%d", &first, &last);
        if (!isRange) last = first;
        if (first > last) std::swap(first, last);
        // Subtracted as long long because the distance between two ints can exceed int. 1~1000000
        // is still expanded, 0~1000000 is not.
        if (static_cast<long long>(last) - first >= LongestRange) {
            tell_error1(Corvane::Report::Warning, L"范围 %d~%d 太大, 未展开 !", first, last);
            continue;
        }
        // An int counter could not pass a range that ends at INT_MAX.
        for (long long number = first; number <= last; ++number) out->Add(static_cast<int>(number));
    }
}

CString DelFrontEmpty(const CString& text) {
    return CString(text).TrimLeft(L" \t");
}
