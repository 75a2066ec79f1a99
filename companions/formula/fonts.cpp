// The fonts of a formula.
#include <companions/formula/fonts.h>

namespace Corvane::Companion {

Face FaceOf(wchar_t character) {
    if (character < 0x100 || character == L'–') return Face::Latin;
    return character >= L'Α' && character <= L'ω' ? Face::Greek : Face::Chinese;
}

Owned<HFONT> MakeFont(const Font& font) {
    const bool chinese = font.face == Face::Chinese;
    const DWORD characterSet = chinese ? GB2312_CHARSET : font.face == Face::Greek ? GREEK_CHARSET : ANSI_CHARSET;
    return Owned<HFONT>(CreateFontW(-font.size, 0, 0, 0, FW_NORMAL, font.italic, FALSE, FALSE, characterSet,
                                    OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN,
                                    chinese ? L"宋体" : L"Times New Roman"));
}

int TextWidth(const std::wstring& text, const Font& font) {
    // Fonts disagree on whether signs such as ≤ are half or full width, and the reader's font may not be ours.
    if (font.face == Face::Chinese) return static_cast<int>(text.size()) * font.size;
    const Owned<HFONT> handle = MakeFont(font);
    const Owned<HDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), handle.get());
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), text.data(), text.size(), &size);
    return size.cx;
}

}  // namespace Corvane::Companion
