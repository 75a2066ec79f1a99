// The percent codes of a TEXT. Internal to the entities.
#pragma once

#include <string>
#include <string_view>

namespace Corvane {

/// Turns "%%130" to "%%143" into the characters with those codes, and "%%p" into character 128, which the shape
/// fonts draw as plus-minus.
std::wstring DecodeSymbols(std::wstring_view text);

/// The reverse.
std::wstring EncodeSymbols(std::wstring_view text);

/// Makes every run of percent signs one sign.
std::wstring CollapsePercentSigns(std::wstring_view text);

}  // namespace Corvane
