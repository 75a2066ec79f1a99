// A typeset formula as a Windows metafile.
#pragma once

#include <companions/formula/box.h>

namespace Corvane::Companion {

/// The bytes of a metafile that shows the page, whose origin is its top left corner, within that size.
std::vector<BYTE> Record(const Box& page, SIZE size);

}  // namespace Corvane::Companion
