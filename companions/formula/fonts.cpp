// The fonts of a formula.
#include <companions/formula/fonts.h>

namespace Corvane::Companion {

Face FaceOf(wchar_t character) {
    if (character < 0x100 || character == L'–') return Face::Latin;
    return character >= L'Α' && character <= L'ω' ? Face::Greek : Face::Chinese;
}

const Typeface& TypefaceOf(Face face) {
    static constexpr Typeface Latin = {L"Times New Roman", ANSI_CHARSET, 1252};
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
