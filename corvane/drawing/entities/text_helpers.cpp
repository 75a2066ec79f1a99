// Splitting texts and choosing their font.
#include <corvane/drawing/entities/text_helpers.h>

#include <corvane/drawing/entities/render/shx.h>
#include <corvane/drawing/entities/render/true_type.h>
#include <corvane/drawing/entities/tables/style.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string_view>

namespace {

// Splits strings at a separator and decides which kind of font a text style gets. IsTrueTypeStyle
// and ShapeFontStandInHeight both rest on NamedFace and ShapeFontsLoaded, so they agree on when
// TrueType stands in for missing SHX fonts. The order of these faces matters: the first is the
// fallback for a style that names none of them.
constexpr const wchar_t* TrueTypeFaces[] = {L"宋体", L"黑体", L"楷体_GB2312", L"仿宋_GB2312"};
// The symbol characters 128 and 130 to 143 lie below this code, so they alone do not make a text
// Chinese.
constexpr wchar_t FirstBigFontCode = 161;

}  // namespace

int SplitString(CString text, wchar_t separator, CStringArray& pieces, int trim) {
    pieces.RemoveAll();
    text.Trim();
    if (text.IsEmpty()) return 0;

    int start = 0;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    for (int end = text.Find(separator); end >= 0; end = text.Find(separator, start)) {
        pieces.Add(text.Mid(start, end - start).Trim());
        start = end + 1;
    }
    CString last = text.Mid(start);
    if (trim) last.TrimLeft();
    pieces.Add(last);
    return 1;
}

namespace {

// Points at the matching entry, or at the end of the table when there is none or the style is
// null.
const wchar_t* const* NamedFace(const Corvane::ACAD_STYLE* style) {
    if (!style) return std::end(TrueTypeFaces);
    // Names of other lengths never compare equal, and the run-time's comparison that ignores case costs more than
    // drawing a short text.
    const std::size_t length = wcsnlen(style->m_szFontFile, std::size(style->m_szFontFile));
    return std::ranges::find_if(TrueTypeFaces, [&](const wchar_t* name) {
        return std::wcslen(name) == length && _wcsicmp(style->m_szFontFile, name) == 0;
    });
}

bool ShapeFontsLoaded() {
    return G_ShapeFont.m_bTxtLoaded && G_ShapeFont.m_bHzLoaded;
}

}  // namespace

int IsTrueTypeStyle(const Corvane::ACAD_STYLE* style, CString* face) {
    const auto named = NamedFace(style);
    const bool found = named != std::end(TrueTypeFaces);
    if (face) *face = found ? *named : TrueTypeFaces[0];
    return found || !ShapeFontsLoaded();
}

double Corvane::ShapeFontStandInHeight(const ACAD_STYLE* style, const wchar_t* text, double height) {
    if (ShapeFontsLoaded() || NamedFace(style) != std::end(TrueTypeFaces) || !HasHzChar(text)) return height;
    const TrueTypeDraw* drawer = GetObjectManager()->GetTTDraw();
    // The em size for a height of 1. If it is 1.4, a height of 10 becomes 10 / 1.4, about 7.14,
    // whose em size is 10 again. Without a drawer it is 0, and the height stays as it is.
    const double emPerHeight = drawer ? drawer->GetFontSize(1, style ? style->m_szFontFile : TrueTypeFaces[0]) : 0;
    return emPerHeight > 0 ? height / emPerHeight : height;
}

int HasHzChar(const wchar_t* text) {
    // The null test must come first, as a string view cannot be made from a null pointer.
    return text && std::ranges::any_of(std::wstring_view(text), [](wchar_t unit) { return unit >= FirstBigFontCode; });
}
