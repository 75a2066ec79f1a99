// The check that a BMP file can be handed to the system, which trusts its sizes and offsets.
#pragma once

#include <corvane/export.h>

namespace Corvane {

/// Whether the file holds all the colours and pixels that its headers announce.
CORVANE_API bool IsSoundBitmapFile(const wchar_t* path);

}  // namespace Corvane
