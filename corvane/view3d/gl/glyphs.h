// What the two kinds of OpenGL text have in common. Internal to the 3D views.
#pragma once

#include <corvane/framework/core/format.h>

#include <GL/gl.h>

namespace Corvane {

/// The formatted text, cut to the 255 characters that a label can have.
inline std::wstring FormatLabel(const wchar_t* format, FormatArguments arguments) {
    constexpr std::size_t LongestLabel = 255;
    std::wstring text;
    AppendFormatted(text, format, arguments);
    return text.substr(0, LongestLabel);
}

/// Outline glyphs choose the front face for themselves; this gives the host its own back.
class ScopedGlyphState {
public:
    ScopedGlyphState() { glPushAttrib(GL_POLYGON_BIT); }
    ScopedGlyphState(const ScopedGlyphState&) = delete;
    ScopedGlyphState& operator=(const ScopedGlyphState&) = delete;
    ~ScopedGlyphState() { glPopAttrib(); }
};

}  // namespace Corvane
