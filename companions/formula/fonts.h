// The fonts of a formula. All lengths are in 0.01 mm.
#pragma once

#include <companions/common/system.h>

namespace Corvane::Companion {

/// Each face has a character set of its own, so that its text survives in a Windows metafile, which holds bytes.
enum class Face { Latin, Greek, Chinese };

struct Font {
    Face face = Face::Latin;
    bool italic = false;
    int size = 0;
};

struct Typeface {
    const wchar_t* name;
    BYTE characterSet;
    UINT codePage;
};

Face FaceOf(wchar_t character);
const Typeface& TypefaceOf(Face face);
int TextWidth(const std::wstring& text, const Font& font);

}  // namespace Corvane::Companion
