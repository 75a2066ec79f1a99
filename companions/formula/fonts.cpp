// The fonts of a formula.
#include <companions/formula/fonts.h>

namespace Corvane::Companion {

namespace {

// Readers take the bytes of a face of the ANSI character set by their own system's code page, which in China turns ±
// and × into halves of Chinese characters. So Latin text is written in a set of a fixed code page, which holds those
// signs and all of ASCII.
constexpr UINT LatinCodePage = 1254;

bool IsLatin(wchar_t character) {
    if (character < 0x80) return true;
    BOOL lost = FALSE;
    char bytes[2];
    return WideCharToMultiByte(LatinCodePage, WC_NO_BEST_FIT_CHARS, &character, 1, bytes, sizeof bytes, nullptr,
                               &lost) == 1 &&
           !lost;
}

}  // namespace

Face FaceOf(wchar_t character) {
    if (character >= L'Α' && character <= L'ω') return Face::Greek;
    return IsLatin(character) ? Face::Latin : Face::Chinese;
}

const Typeface& TypefaceOf(Face face) {
    static constexpr Typeface Latin = {L"Times New Roman", TURKISH_CHARSET, LatinCodePage};
    static constexpr Typeface Greek = {L"Times New Roman", GREEK_CHARSET, 1253};
    static constexpr Typeface Chinese = {L"宋体", GB2312_CHARSET, 936};
    return face == Face::Latin ? Latin : face == Face::Greek ? Greek : Chinese;
}

int TextWidth(const std::wstring& text, const Font& font) {
    // Fonts disagree on whether signs such as ≤ are half or full width, and the reader's font may not be ours.
    if (font.face == Face::Chinese) return static_cast<int>(text.size()) * font.size;
    const Typeface& face = TypefaceOf(font.face);
    const Owned<HFONT> handle(CreateFontW(-font.size, 0, 0, 0, FW_NORMAL, font.italic, FALSE, FALSE, face.characterSet,
                                          OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, face.name));
    const Owned<HDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), handle.get());
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), text.data(), text.size(), &size);
    return size.cx;
}

}  // namespace Corvane::Companion
