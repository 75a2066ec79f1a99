// Splitting texts and choosing their font.
#include <corvane/drawing/entities/text_helpers.h>

#include <corvane/drawing/entities/render/shx.h>
#include <corvane/drawing/entities/tables/style.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr const wchar_t* TrueTypeFaces[] = {L"宋体", L"黑体", L"楷体_GB2312", L"仿宋_GB2312"};
constexpr wchar_t FirstBigFontCode = 161;

}  // namespace

int SplitString(CString text, wchar_t separator, CStringArray& pieces, int trim) {
    pieces.RemoveAll();
    text.Trim();
    if (text.IsEmpty()) return 0;

    int start = 0;
    for (int end = text.Find(separator); end >= 0; end = text.Find(separator, start)) {
        pieces.Add(text.Mid(start, end - start).Trim());
        start = end + 1;
    }
    CString last = text.Mid(start);
    if (trim) last.TrimLeft();
    pieces.Add(last);
    return 1;
}

int IsTrueTypeStyle(const Corvane::ACAD_STYLE* style, CString* face) {
    const auto named = std::ranges::find_if(
        TrueTypeFaces, [&](const wchar_t* name) { return style && _wcsicmp(style->m_szFontFile, name) == 0; });
    const bool found = named != std::end(TrueTypeFaces);
    if (face) *face = found ? *named : TrueTypeFaces[0];
    return found || !G_ShapeFont.m_bTxtLoaded || !G_ShapeFont.m_bHzLoaded;
}

int HasHzChar(const wchar_t* text) {
    return text && std::ranges::any_of(std::wstring_view(text), [](wchar_t unit) { return unit >= FirstBigFontCode; });
}
