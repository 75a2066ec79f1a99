// Numbers from text, whatever the locale.
//
// Like atoi and atof these pass over leading white space, take the longest number that follows, and give 0 where
// there is none. The decimal point is always ".".
#pragma once

#include <corvane/export.h>

#include <string_view>

namespace Corvane {

/// A decimal integer, limited to the range of int.
CORVANE_API int ParseInt(std::string_view text);
CORVANE_API int ParseInt(std::wstring_view text);
/// A decimal number, correctly rounded; infinite when it is too large. "nan" and "inf" are not numbers.
CORVANE_API double ParseReal(std::string_view text);
CORVANE_API double ParseReal(std::wstring_view text);

}  // namespace Corvane
