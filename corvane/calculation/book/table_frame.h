// The measures of a book's tables.
#pragma once

#include <corvane/framework/core/numbers.h>

namespace Corvane::Book {

/// A little more than the true 56.69 twips a millimetre; the layout of existing books depends on it.
inline int TableTwips(float millimetres) {
    return SaturatedInt(millimetres * 100 / 1.76f);
}

}  // namespace Corvane::Book
