// Reads the formula notation of docs/formats/formula.md.
#pragma once

#include <companions/formula/box.h>

namespace Corvane::Companion {

/// Sets a formula at a font size. A text that can't be parsed is set as it stands, so that nothing of it is lost.
Box Typeset(const std::wstring& formula, int size);

}  // namespace Corvane::Companion
