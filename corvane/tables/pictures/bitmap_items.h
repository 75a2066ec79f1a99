// The items of owner-drawn lists whose item data is the id of a bitmap resource. Internal to the library.
#pragma once

#include <corvane/framework/core/win32.h>

namespace Corvane::Tables {

/// Draws the bitmap, with a blue frame while the item is selected. An id of 0 or less draws nothing.
void DrawBitmapItem(const DRAWITEMSTRUCT& item);

/// Gives the item its bitmap's height. One without a bitmap keeps the height that the system proposes.
void MeasureBitmapItem(MEASUREITEMSTRUCT& item);

/// -1, 0 or 1, by the ids as signed numbers.
int CompareBitmapItems(const COMPAREITEMSTRUCT& items);

}  // namespace Corvane::Tables
